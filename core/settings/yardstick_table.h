// The installation's yardstick table ("yardstick/Talvongystdb.csv" in the
// program folder, not part of any regatta): reading and writing it, the
// search, imports from published lists, keywords, and the federation's list
// as the table window (gui/settings/TRG_Yardstick) shows it. Taking a chosen
// line into an entry is core/entries/yardstick_takeover.
#pragma once

#include "core/store/ini_file.h"
#include "core/store/race_file.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace trg::core {

// One line of the table: the keyword it was imported under, then five
// fields, ";"-separated, read by position.
struct YardstickRecord {
  QString keyword;
  QString boatClass;
  QString yardstick;
  QString boatName;
  QString remark;
  QString sailNumber;
};

struct YardstickColumn {
  QStringView heading;  // as the window shows it
  QStringView key;      // its name for scripts
  QString YardstickRecord::*value;
};
// The keyword, then the five fields in line order.
std::span<const YardstickColumn> YardstickColumns();
inline constexpr int kYardstickFields = 5;  // the columns after the keyword

// Missing fields are empty.
YardstickRecord ReadYardstickLine(QStringView line);

QString YardstickTablePath(const QString& programFolder);

struct YardstickTable {
  QStringList lines;             // in file order, blank lines left out
  std::optional<QString> error;  // the file exists but cannot be read
};
// A missing file is an empty table. A byte-order mark means UTF-8, else
// the single-byte code page.
YardstickTable ReadYardstickTable(const QString& path);
// Replaces the file whole (its folder made when missing), or leaves the old
// one in place and returns the error naming it.
[[nodiscard]] std::optional<QString> WriteYardstickTable(const QString& path, const QStringList& lines);

// Every keyword once, sorted without regard to case.
QStringList YardstickKeywords(const QStringList& lines);

struct YardstickSearch {
  QString keyword = {};  // "" for every keyword; else equal without regard to case
  QString text = {};     // "" finds every line
  int field = -1;        // -1: the whole line; 0..4: that field after the keyword
};
// The matching lines in file order; the text is found without regard to case.
QStringList SearchYardsticks(const QStringList& lines, const YardstickSearch& search);

// Lines whose keyword field equals `keyword` exactly get `renamed` in its
// place, or are removed. Other lines stay, whatever they hold.
QStringList RenameYardstickKeyword(const QStringList& lines, const QString& keyword, const QString& renamed);
QStringList DeleteYardstickKeyword(const QStringList& lines, const QString& keyword);

// Importing a published list, one record a line.
enum class YardstickSeparator { Tab, Semicolon, Comma, Blank };
QChar SeparatorCharacter(YardstickSeparator separator);

using YardstickTicks = std::array<bool, kYardstickFields>;
using YardstickCells = std::array<QString, kYardstickFields>;

// The cells of one line of an import file, as the preview shows them: each
// ticked field takes the next piece, trimmed; the first ticked field that
// finds no separator left takes the trimmed rest and the ticked ones after
// it stay empty. Unticked fields stay empty.
YardstickCells SplitImportLine(QStringView line, QChar separator, const YardstickTicks& ticked);

// The lines of an import file (a byte-order mark means UTF-8); nothing when
// it does not exist or cannot be read.
std::optional<QStringList> ReadImportFile(const QString& path);
// "a/b/Yst2005.neu.csv" proposes "Yst2005".
QString ProposedKeyword(const QString& path);

struct YardstickImport {
  YardstickSeparator separator = YardstickSeparator::Tab;
  YardstickTicks ticked{true, true, true, true, true};
  int startRow = 1;  // lines before it (the list's heading, counted from 0) are left out
  QString keyword = {};
};
// The table lines an import appends: the keyword and all five positions,
// unticked ones empty, a ";" inside a cell turned into ","; blank file
// lines give none.
QStringList ImportedYardstickLines(const QStringList& fileLines, const YardstickImport& import);

// The file lines (1-based) an import would take whose yardstick cell (when
// ticked) is not a number ("." or "," as decimal mark): a heading taken for
// data, a separator or a column order that does not fit the file.
QList<int> ImportRowsWithoutYardstick(const QStringList& fileLines, const YardstickImport& import);

// Reads the table at `tablePath`, appends the import and writes it whole;
// the error when that failed, the old table then unchanged.
[[nodiscard]] std::optional<QString> ImportYardsticks(const QString& tablePath, const QStringList& fileLines,
                                                      const YardstickImport& import);

// The "Filter" (last keyword filter) and "EditImport" (start row) of the
// window, trg.ini section "YardstickDB".
struct YardstickWindowSettings {
  int filter = 0;
  int startRow = 1;
  friend bool operator==(const YardstickWindowSettings&, const YardstickWindowSettings&) = default;
};
YardstickWindowSettings ReadYardstickWindowSettings(const IniFile& trgIni);
[[nodiscard]] std::optional<QString> WriteYardstickWindowSettings(const IniFile& trgIni,
                                                                  const YardstickWindowSettings& settings);

// The federation's yardstick list, one row per class.
struct FederationYardstick {
  QString boatClass;
  int deepWater = 0;
  int lake = 0;  // the shallow lake's ("Neusiedler See")
  friend bool operator==(const FederationYardstick&, const FederationYardstick&) = default;
};
// Asks the federation for its list with the account and password; nothing
// when the request failed.
using FederationYardstickSource =
    std::function<std::optional<std::vector<FederationYardstick>>(const QString& account, const QString& password)>;

struct FederationYardstickList {
  std::vector<FederationYardstick> rows;
  QString message;  // why there are none, when the list was not loaded
};
// With the regatta's account ("OeSV_Account", "OeSV_PW"); without an
// account the source is not asked.
FederationYardstickList LoadFederationYardsticks(const TData_RaceFile& store, const FederationYardstickSource& source);

}  // namespace trg::core
