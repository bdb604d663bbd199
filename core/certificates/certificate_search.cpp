// A search reads every checked file once and sorts each line into the pass
// that lists it, so the best matches come first without reading a file four
// times. Only the fields a pass compares are cut from a line.
#include "core/certificates/certificate_search.h"

#include "core/base/value_text.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace trg::core {
namespace {

using R = RMSdatatype;

// TrimControl first, then upper case, so criteria and line fields compare without regard to case.
QString upperTrimmed(QStringView text) { return TrimControl(text).toString().toUpper(); }

// Sail numbers, names and classes are compared without blanks and "-".
QString squeezed(QStringView text) {
  QString result = upperTrimmed(text);
  result.remove(u' ');
  result.remove(u'-');
  return result;
}

// Prepares the criteria once and gives each line the pass it falls into. The passes are tried in
// order, so a line that matches by identity and also by sail number goes to pass 1 only.
class Matcher {
 public:
  explicit Matcher(const RMSSearchCriteria& c)
      : nation_(upperTrimmed(c.nat)),
        fileId_(upperTrimmed(c.fileId)),
        certNo_(upperTrimmed(c.certNo)),
        sailNo_(squeezed(c.sailNo)),
        name_(squeezed(c.name)),
        boatClass_(squeezed(c.boatClass)) {}

  // 1 identity, 2 sail number, 3 name and class, 4 no criteria at all; 0 no match.
  int pass(QStringView line) const {
    if (identityMatches(line)) {
      return 1;
    }
    // The searched sail number only has to be part of the line's, so "GER 12" (squeezed to
    // "GER12") also finds "GER-123".
    if (!sailNo_.isEmpty() && squeezed(RMSFieldText(line, &R::sailnumb)).contains(sailNo_)) {
      return 2;
    }
    // An empty name or class is not compared (contains returns true), so either one alone is
    // enough for pass 3.
    if ((!name_.isEmpty() || !boatClass_.isEmpty()) && contains(line, &R::name, name_) &&
        contains(line, &R::type_, boatClass_)) {
      return 3;
    }
    // With only a nation given, no pass matches: identity needs a file ID or a number, and the
    // nation is no criterion of its own.
    const bool noCriteria = nation_.isEmpty() && fileId_.isEmpty() && certNo_.isEmpty() && sailNo_.isEmpty() &&
                            name_.isEmpty() && boatClass_.isEmpty();
    return noCriteria ? 4 : 0;
  }

 private:
  bool identityMatches(QStringView line) const {
    // A line without a certificate kind never matches by identity.
    if ((fileId_.isEmpty() && certNo_.isEmpty()) || TrimControl(RMSFieldText(line, &R::c_type)).isEmpty()) {
      return false;
    }
    // With a nation the joined texts are compared, as the certificate's own
    // identity joins them.
    const QString nation = nation_.isEmpty() ? QString() : upperTrimmed(RMSFieldText(line, &R::nat));
    // Without a searched nation both sides leave it out, and only the file ID or the number is
    // compared. With "GER" and file ID "123", the text "GER123" is compared with the line's nation
    // joined to its file ID.
    return (!fileId_.isEmpty() && nation_ + fileId_ == nation + upperTrimmed(RMSFieldText(line, &R::fileID))) ||
           (!certNo_.isEmpty() && nation_ + certNo_ == nation + upperTrimmed(RMSFieldText(line, &R::certnr)));
  }

  static bool contains(QStringView line, QString RMSdatatype::*field, const QString& searched) {
    return searched.isEmpty() || squeezed(RMSFieldText(line, field)).contains(searched);
  }

  QString nation_, fileId_, certNo_, sailNo_, name_, boatClass_;
};

QString trimmedField(const RMSdatatype& record, QString RMSdatatype::*field) { return TrimControl(record.*field); }

// The search window's columns in its order, each with its script key and the row member that holds
// its value.
constexpr std::array<RMSResultColumn, 13> kResultColumns = {{
    {u"File", u"file", &RMSResultRow::file},
    {u"Nation", u"nation", &RMSResultRow::nation},
    {u"FileID", u"fileId", &RMSResultRow::fileId},
    {u"CertNo", u"certNo", &RMSResultRow::certNo},
    {u"Date", u"date", &RMSResultRow::date},
    {u"CertType", u"certType", &RMSResultRow::certType},
    {u"Sailno", u"sailNumber", &RMSResultRow::sailNumber},
    {u"Name", u"boatName", &RMSResultRow::boatName},
    {u"Owner", u"owner", &RMSResultRow::owner},
    {u"Class", u"boatClass", &RMSResultRow::boatClass},
    {u"GP", u"gph", &RMSResultRow::gph},
    {u"R/C", u"racerCruiser", &RMSResultRow::racerCruiser},
    {u"ReferenceNo", u"referenceNo", &RMSResultRow::referenceNo},
}};

}  // namespace

namespace {

using Passes = std::array<std::vector<RMSSearchHit>, 4>;

// A hit keeps the path as given and its 1-based line number; pass n goes into passes[n - 1].
void searchFile(const QString& path, const RMSFileText& file, const Matcher& matcher, Passes& passes,
                QStringList& problems) {
  if (file.missing) {
    problems.append(QStringLiteral("File not found: ") + path);
  } else if (file.error) {
    problems.append(*file.error);
  }
  for (const RMSFileText::Line& at : file.lines) {
    const QStringView line = file.line(at);
    if (const int pass = matcher.pass(line); pass > 0) {
      passes[pass - 1].push_back({path, at.number, line.toString(), pass});
    }
  }
}

// Appends passes 1 to 4 in order, each in file order and then line order, so the hits come best
// first. The pass vectors are moved from.
RMSSearchResult joined(Passes& passes, QStringList problems) {
  RMSSearchResult result;
  result.problems = std::move(problems);
  for (std::vector<RMSSearchHit>& pass : passes) {
    result.hits.insert(result.hits.end(), std::make_move_iterator(pass.begin()), std::make_move_iterator(pass.end()));
  }
  return result;
}

}  // namespace

RMSSearchResult SearchRMSFiles(const QStringList& files, const RMSSearchCriteria& criteria) {
  const Matcher matcher(criteria);
  Passes passes;
  QStringList problems;
  for (const QString& path : files) {
    searchFile(path, ReadRMSFile(path), matcher, passes, problems);
  }
  return joined(passes, std::move(problems));
}

RMSSearchResult SearchRMSTexts(const QStringList& files, std::span<const RMSFileText> texts,
                               const RMSSearchCriteria& criteria) {
  const Matcher matcher(criteria);
  Passes passes;
  QStringList problems;
  // Stops at the shorter of the two lists, so a name without a text, or a text without a name, is
  // not searched.
  for (qsizetype n = 0; n < files.size() && static_cast<std::size_t>(n) < texts.size(); ++n) {
    searchFile(files[n], texts[static_cast<std::size_t>(n)], matcher, passes, problems);
  }
  return joined(passes, std::move(problems));
}

CertificateChoice ChooseCertificate(const RMSSearchResult& result) {
  CertificateChoice choice;
  for (const RMSSearchHit& hit : result.hits) {
    // Hits come best first, so those sharing the first hit's pass are the best pass. With no hits
    // the loop body never runs and front() is not reached.
    if (hit.pass == result.hits.front().pass) {
      choice.candidates.push_back(hit);
    }
  }
  if (choice.candidates.empty()) {
    return choice;
  }
  const QString identity = IdentityOfRMSLine(choice.candidates.front().raw).byFileId;
  const bool oneCertificate = std::all_of(choice.candidates.cbegin(), choice.candidates.cend(), [&](const auto& hit) {
    return IdentityOfRMSLine(hit.raw).byFileId == identity;
  });
  // Several candidates are chosen from only when they share one non-empty identity; otherwise
  // chosen stays empty. A single candidate goes on whatever its identity.
  if (choice.candidates.size() > 1 && (!oneCertificate || identity.isEmpty())) {
    return choice;
  }
  // The newest; an undated line counts as the oldest.
  const auto dated = [](const RMSSearchHit& hit) { return CertificateSeconds(hit.raw).value_or(-1); };
  // max_element keeps the first of equal dates, so of two lines with the same date the earlier hit
  // wins.
  choice.chosen = *std::max_element(choice.candidates.cbegin(), choice.candidates.cend(),
                                    [&](const auto& a, const auto& b) { return dated(a) < dated(b); });
  return choice;
}

RMSResultRow RMSResultRowOf(const RMSSearchHit& hit) {
  const RMSdatatype record = ReadRMSLine(hit.raw);
  const QString& date = record.dd_mm_yyyy;
  const QString& time = record.hh_mm_ss;
  // A line with neither date nor time shows an empty date.
  const bool undated = TrimControl(date).isEmpty() && TrimControl(time).isEmpty();
  RMSResultRow row;
  row.file = QFileInfo(hit.file).fileName();
  row.nation = trimmedField(record, &R::nat);
  row.fileId = trimmedField(record, &R::fileID);
  row.certNo = trimmedField(record, &R::certnr);
  // The record holds "dd.mm.yyyy" and "hh:mm:ss"; the fixed cuts rearrange them into "yyyy-mm-dd
  // hh:mm:ss".
  row.date = undated ? QString()
                     : TrimControl(date.mid(6, 4) + u'-' + date.mid(3, 2) + u'-' + date.mid(0, 2) + u' ' +
                                   time.mid(0, 2) + u':' + time.mid(3, 2) + u':' + time.mid(6, 2));
  row.certType = trimmedField(record, &R::c_type);
  row.sailNumber = trimmedField(record, &R::sailnumb);
  row.boatName = trimmedField(record, &R::name);
  row.owner = trimmedField(record, &R::owner);
  row.boatClass = trimmedField(record, &R::type_);
  row.gph = trimmedField(record, &R::gph);
  row.racerCruiser = trimmedField(record, &R::d);
  row.referenceNo = trimmedField(record, &R::referenceno);
  return row;
}

std::span<const RMSResultColumn> RMSResultColumns() { return kResultColumns; }

// The blank between nation and sail number is removed again by Matcher's squeezing, so "GER" and
// "123" search for "GER123".
RMSSearchCriteria SearchCriteriaOfEntry(const TData_RaceFile& store, QStringView id, CertificateSearchKind kind) {
  RMSSearchCriteria criteria;
  criteria.sailNo = store.Getkey(id, u"Nation") + u' ' + store.Getkey(id, u"SegelNr");
  if (kind == CertificateSearchKind::OrcInt) {
    criteria.nat = TrimControl(store.Getkey(id, u"Imsbrief_nat"));
    criteria.fileId = TrimControl(store.Getkey(id, u"Imsbrief_fileID"));
    criteria.certNo = TrimControl(store.Getkey(id, u"Imsbrief_certnr"));
    // Only when all three identity fields are set is the search by identity alone. The sail number
    // is cleared and class and name are never set, so pass 1 is the only pass that can match.
    if (!criteria.nat.isEmpty() && !criteria.fileId.isEmpty() && !criteria.certNo.isEmpty()) {
      criteria.sailNo.clear();
      return criteria;
    }
  }
  // Reached for ORC Club, and for ORCint with an identity field missing. In that case any identity
  // fields that are set stay beside sail number, class and name.
  criteria.boatClass = store.Getkey(id, u"Bootsklasse");
  criteria.name = store.Getkey(id, u"Bootsname");
  return criteria;
}

void ApplyRMSLine(TData_RaceFile& store, QStringView id, const QString& raw) {
  store.SetRMSDataToID(ReadRMSLine(raw), id);
}

QStringList ApplyRMSLinesAsNewEntries(TData_RaceFile& store, const QStringList& raws) {
  QStringList ids;
  for (const QString& raw : raws) {
    // Each entry is made before it is filled, so ids.back() is the ID just made.
    ids.append(store.NewMeldungID());
    ApplyRMSLine(store, ids.back(), raw);
  }
  return ids;
}

}  // namespace trg::core
