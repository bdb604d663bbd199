// The certificate commands: searching ORC certificate files and IRC lists
// (core/certificates/certificate_search, irc_list) and the installation's
// yardstick table (core/settings/yardstick_table), which take no regatta and
// write nothing, and the refresh of a regatta's certificates
// (core/certificates/certificate_refresh), saved at once.
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "core/base/program_folder.h"
#include "core/base/program_folder_files.h"
#include "core/base/value_text.h"
#include "core/certificates/certificate_refresh.h"
#include "core/certificates/certificate_search.h"
#include "core/certificates/irc_list.h"
#include "core/settings/yardstick_table.h"

#include <QCoreApplication>

namespace trg::cli {
namespace {

// Hands the name to the writer as Latin-1 bytes; the local byte array holds the storage the
// string_view points into, so it has to live until json.key returns.
void key(JsonWriter& json, QStringView name) {
  const QByteArray ascii = name.toLatin1();
  json.key(std::string_view(ascii.constData(), static_cast<std::size_t>(ascii.size())));
}

// The first two keys of every certificate object in both JSON forms: the searched file and the
// line the hit came from.
void fileAndLine(JsonWriter& json, const QString& file, int line) {
  json.key("file");
  json.value(file);
  json.key("line");
  json.value(line);
}

// A tab-separated heading line and one line per row, as the search windows
// show them, then the count.
template <class Columns, class Rows, class RowOf>
void printTable(const Columns& columns, const Rows& rows, RowOf rowOf) {
  QStringList headings;
  for (const auto& column : columns) {
    headings.append(column.heading.toString());
  }
  printLine(headings.join(u'\t'));
  for (const auto& item : rows) {
    // rowOf turns an item into a row struct, and each column's value points to one of its string
    // members, so one column list gives both the heading and the cells, in the same order.
    const auto row = rowOf(item);
    QStringList cells;
    for (const auto& column : columns) {
      cells.append(row.*column.value);
    }
    printLine(cells.join(u'\t'));
  }
  // There is no space after the colon: three rows print "Count:3", and no rows still print the
  // heading and "Count:0".
  printLine(QStringLiteral("Count:") + QString::number(rows.size()));
}

// Writes {"certificates": [...]} with one object per hit. Each object holds the file and line,
// then every result column but the first under its key, then under "fields" every column of the
// RMS line read again from the hit's raw text.
void writeCertificates(const core::RMSSearchResult& result) {
  JsonWriter json(stdout);
  json.beginObject();
  json.key("certificates");
  json.beginArray();
  for (const core::RMSSearchHit& hit : result.hits) {
    json.beginObject();
    fileAndLine(json, hit.file, hit.line);
    const core::RMSResultRow row = core::RMSResultRowOf(hit);
    for (const core::RMSResultColumn& column : core::RMSResultColumns().subspan(1)) {
      key(json, column.key);
      json.value(row.*column.value);
    }
    json.key("fields");
    json.beginObject();
    // The raw line is parsed again so that the JSON carries the whole record, not only the columns
    // the table shows.
    const core::RMSdatatype record = core::ReadRMSLine(hit.raw);
    for (const core::RMSColumn& column : core::RMSColumns()) {
      key(json, column.name);
      json.value(core::TrimControl(record.*column.field));
    }
    json.endObject();
    json.endObject();
  }
  json.endArray();
  json.endObject();
  json.finish();
}

// `found` holds indexes into file.lines, each one below its size; the line written is the number
// stored with the line, not the index.
void writeIrcCertificates(const QString& path, const core::IRCListFile& file, const std::vector<std::size_t>& found) {
  JsonWriter json(stdout);
  json.beginObject();
  json.key("certificates");
  json.beginArray();
  for (const std::size_t index : found) {
    const core::IRCListLine& line = file.lines[index];
    json.beginObject();
    fileAndLine(json, path, line.number);
    for (const core::IRCResultColumn& column : core::IRCResultColumns()) {
      key(json, column.key);
      json.value(line.record.*column.value);
    }
    json.endObject();
  }
  json.endArray();
  json.endObject();
  json.finish();
}

// Each found line is still raw table text, and it is parsed here into the record whose members the
// columns point to.
void writeYardsticks(const QStringList& lines) {
  JsonWriter json(stdout);
  json.beginObject();
  json.key("yardsticks");
  json.beginArray();
  for (const QString& line : lines) {
    const core::YardstickRecord record = core::ReadYardstickLine(line);
    json.beginObject();
    for (const core::YardstickColumn& column : core::YardstickColumns()) {
      key(json, column.key);
      json.value(record.*column.value);
    }
    json.endObject();
  }
  json.endArray();
  json.endObject();
  json.finish();
}

}  // namespace

// Every positional argument is a certificate file; requireArgument only makes sure there is at
// least one. The format is checked before any file is read, and a missing or unreadable file ends
// the command with exit 2 before the search runs.
int runCertSearch(const Invocation& invocation) {
  requireArgument(invocation, 0, "RMSFILE");
  const bool json = jsonFormatRequested(invocation.format);
  const std::vector<core::RMSFileText> texts = requireRmsFiles(invocation.arguments);
  const core::RMSSearchResult result = core::SearchRMSTexts(
      invocation.arguments, texts,
      {invocation.nat, invocation.fileId, invocation.certNo, invocation.sail, invocation.name, invocation.boatClass});
  if (json) {
    writeCertificates(result);
  } else {
    // The table shows all the result columns; the JSON form shows all but the first.
    printTable(core::RMSResultColumns(), result.hits, core::RMSResultRowOf);
  }
  return kExitOk;
}

// Both the list file and the text are required, a missing list ends with exit 2, and the one text
// is given for all three criteria of the search.
int runIrcSearch(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "LISTFILE");
  const QString text = requireArgument(invocation, 1, "TEXT");
  const bool json = jsonFormatRequested(invocation.format);
  const core::IRCListFile file = core::ReadIRCListFile(path);
  if (file.missing) {
    throw CommandError(kExitUsage, QStringLiteral("File not found: ") + path);
  }
  if (file.error) {
    throw CommandError(kExitUsage, *file.error);
  }
  const std::vector<std::size_t> found = core::SearchIRCList(file, {text, text, text});
  if (json) {
    writeIrcCertificates(path, file, found);
  } else {
    // The rows are indexes; the lambda returns a reference into file, which outlives this
    // printTable call.
    printTable(core::IRCResultColumns(), found,
               [&](std::size_t index) -> const core::IRCdatatype& { return file.lines[index].record; });
  }
  return kExitOk;
}

// The table comes from the program folder, not from the command line, so its problems end with
// exit 1, not 2.
int runYardstickSearch(const Invocation& invocation) {
  const QString text = requireArgument(invocation, 0, "TEXT");
  const bool json = jsonFormatRequested(invocation.format);
  const QString tablePath = core::YardstickTablePath(programFolder());
  const core::YardstickTable table = core::ReadYardstickTable(tablePath);
  if (table.error) {
    throw CommandError(kExitFailure, *table.error);
  }
  if (table.lines.isEmpty()) {
    // Not an empty answer: there is nothing to search yet.
    throw CommandError(kExitFailure, QStringLiteral("the yardstick table %1 is missing or empty; fill it with "
                                                    "trg-cli yardstick-import LISTFILE (or in the desktop program: "
                                                    "Hilfe > Suche Yardstick, page Import)")
                                         .arg(tablePath));
  }
  // The first criterion is left empty; only the text is searched.
  const QStringList found = core::SearchYardsticks(table.lines, {{}, text});
  if (json) {
    writeYardsticks(found);
  } else {
    // ReadYardstickLine serves as rowOf and parses each raw line as it is printed.
    printTable(core::YardstickColumns(), found, core::ReadYardstickLine);
  }
  return kExitOk;
}

// Certificate files named after FILE must all exist and be readable, or the command ends with exit
// 2. With none named, the list kept in trg.ini is used. The report is printed before the failure
// check, so its lines show even when the refresh failed. The store is saved only when at least one
// certificate was updated, so a refresh that finds nothing new writes nothing.
int runCertRefresh(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  QStringList rmsFiles = invocation.arguments.mid(1);
  if (rmsFiles.isEmpty()) {
    // The desktop program's list; what is missing there is reported and skipped.
    rmsFiles = core::ReadRMSFileList(core::IniFile(core::FindPathIgnoringCase(programFolder(), u"trg.ini"_qs)));
  } else {
    // Called only for its refusals; the texts it reads are not used.
    requireRmsFiles(rmsFiles);
  }
  const auto store = openForWriting(invocation, path);
  const core::CertificateRefreshResult result = core::RefreshCertificates(*store, rmsFiles, invocation.updateAll);
  for (const QString& line : result.report) {
    printLine(line);
  }
  if (result.failed) {
    throw CommandError(kExitFailure, QStringLiteral("the refresh failed; the file is unchanged"));
  }
  if (result.updated > 0) {
    saveOrFail(*store);
  }
  return kExitOk;
}

}  // namespace trg::cli
