// IRC certificate list files: one boat per line, comma-separated
// (ReadIRCLine, core/store/certificate_records.h). Reading a file, the
// search by certificate number, sail number and boat name, the result
// columns, the file's path kept in trg.ini, and taking found lines into the
// regatta. The window is gui/certificates/TRG_IRCSearch.
#pragma once

#include "core/store/certificate_records.h"
#include "core/store/ini_file.h"
#include "core/store/race_file.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace trg::core {

struct IRCListLine {
  int number = 0;  // 1-based line number in the file
  QString raw;
  IRCdatatype record;
};

struct IRCListFile {
  std::vector<IRCListLine> lines;  // empty lines and a header line left out
  bool missing = false;
  std::optional<QString> error;  // it exists but could not be read (the text names it)
};

// Reads a list file: UTF-8 with or without byte-order mark, else
// Windows-1252. A first line whose TCC does not read as a number is a
// header and left out.
[[nodiscard]] IRCListFile ReadIRCListFile(const QString& path);
// The same for the bytes of a file.
IRCListFile ReadIRCListText(QByteArrayView bytes);

struct IRCSearchFields {
  QString certNo{};
  QString sailNo{};
  QString boatName{};
};

// Indexes into `file.lines`, best first: certificate number equal, then sail
// number equal, then sail number or boat name containing the searched text;
// compared without blanks and "-" and without regard to case. Every line in
// file order when `all` is set or no field is given.
std::vector<std::size_t> SearchIRCList(const IRCListFile& file, const IRCSearchFields& fields, bool all = false);

struct IRCResultColumn {
  QStringView heading;  // as the search window shows it
  QStringView key;      // its name for scripts
  QString IRCdatatype::*value;
};
// The result columns in the order the window shows them.
std::span<const IRCResultColumn> IRCResultColumns();

// The fields the entries window hands over: the IRC certificate number,
// nation, a blank and sail number, and the boat name.
IRCSearchFields IRCSearchFieldsOfEntry(const TData_RaceFile& store, QStringView id);

// Makes one new entry per line, filled from it; their IDs.
QStringList ApplyIRCLinesAsNewEntries(TData_RaceFile& store, const QStringList& raws);

// The list file kept in trg.ini ("TALVONG", "TRG_IRCFile").
QString ReadIRCListPath(const IniFile& settings);
[[nodiscard]] std::optional<QString> WriteIRCListPath(const IniFile& settings, const QString& path);

}  // namespace trg::core
