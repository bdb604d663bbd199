/*
 * Reads IRC list files into parsed lines and searches them. The text is decoded and split into
 * lines, and blank lines and a header are dropped. Each kept line keeps its 1-based number in the
 * file, its raw text and the record ReadIRCLine makes of it. SearchIRCList returns indexes into
 * those lines: the window and scripts show them through the result columns, and
 * ApplyIRCLinesAsNewEntries takes raw lines back into the regatta. The list's path is read from
 * and written to the settings under one fixed section and key.
 */
#include "core/certificates/irc_list.h"

#include "core/base/codepages.h"
#include "core/base/text_lines.h"
#include "core/base/value_text.h"
#include "core/certificates/certificate_file.h"

#include <array>

namespace trg::core {
namespace {

const QString kSection = QStringLiteral("TALVONG");
const QString kPathKey = QStringLiteral("TRG_IRCFile");

constexpr std::array<IRCResultColumn, 7> kResultColumns = {{
    {u"CertNo", u"certNo", &IRCdatatype::CertNo},
    {u"SailNo", u"sailNumber", &IRCdatatype::SailNo},
    {u"BoatName", u"boatName", &IRCdatatype::BoatName},
    {u"ValidDate", u"validDate", &IRCdatatype::ValidDate},
    {u"TCC", u"tcc", &IRCdatatype::TCC},
    {u"ShortHanded", u"shortHanded", &IRCdatatype::tccShortHanded},
    {u"NonSpi", u"nonSpi", &IRCdatatype::TCCNonspi},
}};

QString squeezed(const QString& text) {
  QString result = TrimControl(text).toUpper();
  result.remove(u' ');
  result.remove(u'-');
  return result;
}

// A record is taken as a header when TryTextToFloat cannot read its TCC as a number.
bool isHeader(const IRCdatatype& record) {
  double tcc = 0;
  return TryTextToFloat(record.TCC, tcc) != 0;
}

}  // namespace

IRCListFile ReadIRCListFile(const QString& path) {
  return ReadCertificateFile<IRCListFile>(path, [](QByteArrayView bytes) { return ReadIRCListText(bytes); });
}

IRCListFile ReadIRCListText(QByteArrayView bytes) {
  IRCListFile file;
  const QStringList lines = TextLines(DecodeUtf8OrWindows1252(bytes));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& raw = lines[i];
    if (TrimControl(raw).isEmpty()) {
      continue;
    }
    IRCdatatype record = ReadIRCLine(raw);
    // Only the file's very first line (i == 0) is tested, so a header after a leading blank line
    // is kept as a boat.
    if (i == 0 && isHeader(record)) {
      continue;
    }
    // i + 1 counts blank lines too, so the number is the line's place in the file.
    file.lines.push_back({static_cast<int>(i + 1), std::move(raw), std::move(record)});
  }
  return file;
}

std::vector<std::size_t> SearchIRCList(const IRCListFile& file, const IRCSearchFields& fields, bool all) {
  const QString certNo = squeezed(fields.certNo);
  const QString sailNo = squeezed(fields.sailNo);
  const QString boatName = squeezed(fields.boatName);
  std::array<std::vector<std::size_t>, 3> passes;
  // With no field given, every line goes into the first pass and the result is the file in order.
  const bool everyLine = all || (certNo.isEmpty() && sailNo.isEmpty() && boatName.isEmpty());
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const IRCdatatype& record = file.lines[i].record;
    const QString lineSail = squeezed(record.SailNo);
    // The branches are tried in order, so each line lands in one pass at most. Searching "GER 12"
    // (squeezed to "GER12") puts "GER-12" in the second pass and "GER123" in the third.
    if (everyLine || (!certNo.isEmpty() && squeezed(record.CertNo) == certNo)) {
      passes[0].push_back(i);
    } else if (!sailNo.isEmpty() && lineSail == sailNo) {
      passes[1].push_back(i);
    } else if ((!sailNo.isEmpty() && lineSail.contains(sailNo)) ||
               (!boatName.isEmpty() && squeezed(record.BoatName).contains(boatName))) {
      passes[2].push_back(i);
    }
  }
  std::vector<std::size_t> found = std::move(passes[0]);
  for (std::size_t pass = 1; pass < passes.size(); ++pass) {
    found.insert(found.end(), passes[pass].begin(), passes[pass].end());
  }
  return found;
}

std::span<const IRCResultColumn> IRCResultColumns() { return kResultColumns; }

IRCSearchFields IRCSearchFieldsOfEntry(const TData_RaceFile& store, QStringView id) {
  // The blank in the sail number is removed again by squeezed in SearchIRCList.
  return {store.Getkey(id, u"IRCbrief_CertNo"), store.Getkey(id, u"Nation") + u' ' + store.Getkey(id, u"SegelNr"),
          store.Getkey(id, u"Bootsname")};
}

QStringList ApplyIRCLinesAsNewEntries(TData_RaceFile& store, const QStringList& raws) {
  QStringList ids;
  for (const QString& raw : raws) {
    ids.append(store.NewMeldungID());
    store.SetIRCDataToID(ReadIRCLine(raw), ids.back());
  }
  return ids;
}

QString ReadIRCListPath(const IniFile& settings) { return settings.readString(kSection, kPathKey); }

// Returns whatever writeString returns for the fixed section and key.
std::optional<QString> WriteIRCListPath(const IniFile& settings, const QString& path) {
  return settings.writeString(kSection, kPathKey, path);
}

}  // namespace trg::core
