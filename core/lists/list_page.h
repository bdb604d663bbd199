// The list page composer: the page frame every list shares (head with style
// sheet, header block with logos, club and regatta data, memo texts, table
// and cell emitters, row colours, footer) and its CSV mode. The lists write
// through it (result_lists.h); the finished text is turned into the bytes of
// the page file with PageBytes.
#pragma once

#include "core/lists/list_view_settings.h"
#include "core/lists/print_fit.h"
#include "core/scoring/race_labels.h"
#include "core/store/ini_document.h"
#include "core/store/race_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace trg::core {

// What the page needs from outside the regatta file: the program folder
// (trg.ini, "Flaggen", logos; ends with "/"), the moment the page is made
// and the user interface language.
struct ListEnvironment {
  QString programFolder;
  QDateTime now;
  Language language = Language::German;
  // The words of the page (page_texts.h): the list language of trg.ini.
  Language pageLanguage = Language::German;
};

// The language races are named in on a page: the page's when it is English,
// else the user interface's.
inline Language RaceNameLanguage(const ListEnvironment& environment) {
  return environment.pageLanguage == Language::English ? Language::English : environment.language;
}

// The page file names of the two list modes (0 entry lists, 1 all others).
QString PageFileName(int listMode);

// The finished output of a list.
struct ListOutput {
  QString text;  // lines joined by CR LF
  bool csv = false;
  QString charset;  // as the page declares it
  // Logo files the page expects beside it (copied when the page is saved).
  QStringList logoFiles;
};

// The bytes of the output: UTF-8 for a page that declares "UTF-8" (any
// spelling), else Windows-1252, which is what browsers read for the default
// "ISO-8859-1" and every other label. CSV files are Windows-1252.
QByteArray PageBytes(const ListOutput& output);

// The lines that open the screen form of a table too wide for paper and,
// after it, the table's printed blocks. Data never forms them: its "<" is
// escaped.
inline constexpr char kScreenOnlyStart[] = "<div class=\"nurbildschirm\">";
inline constexpr char kPrintOnlyStart[] = "<div class=\"nurdruck\">";

// Blocks that paper keeps whole: one that carries room for a few lines after
// it (the browsers that print this program's pages take no "break-after:
// avoid"), so that a heading moves to the next page with the first rows of
// its table; and one that is kept together (a small table with its caption,
// the notes on ties).
inline constexpr char kKeepWithNext[] = "<div class=\"mitfolgendem\">";
inline constexpr char kKeepTogether[] = "<div class=\"zusammen\">";

// The page bytes without the screen forms of wide tables, for printing: the
// browser then lays out only what goes on paper, and a long series prints in
// about half the time. Pages without such tables come back unchanged.
QByteArray PrintRendition(const QByteArray& page);

class ListPage {
 public:
  // `trgIni` is trg.ini as read at the start of the build.
  ListPage(const TData_RaceFile& store, const ListViewSettings& settings, const ListEnvironment& environment,
           const IniDocument& trgIni, bool csv);

  bool csv() const { return csv_; }
  const ListViewSettings& settings() const { return settings_; }
  const ListEnvironment& environment() const { return environment_; }

  // A text from the regatta file or trg.ini as it may stand in this output:
  // escaped in HTML, unchanged in CSV.
  QString data(const QString& text) const;
  // A word of the page in its language (page_texts.h).
  QString word(QStringView german) const;
  // UmlautsToHtmlEntities in the page's special-character mode.
  QString converted(const QString& text) const;

  void line(const QString& text);
  void text(const QString& text);  // without a line end
  // A line that is one text of its own (a heading, a memo line): in CSV
  // one cell, quoted and guarded as WriteCsvField's values are.
  void textLine(const QString& text);
  // Between the values of one cell: "<br>" on a page; in CSV a mark that
  // WriteCsvField turns into ";", so that each value becomes a field.
  QString cellBreak() const;
  // Room for `chars` more characters, so that a long table is not copied as it grows.
  void reserveMore(qsizetype chars) { out_.reserve(out_.size() + chars); }

  // The emitters.
  void WritePageHead(int listMode);
  void WriteLogo(QStringView section, QStringView place);
  void WriteScratchSheetHead();
  void WriteMemoTop();
  void WriteMemoBottom();
  // `breaks` false keeps the text on one line (a sail number).
  void WriteCell(const QString& text, QStringView style, QStringView align, bool breaks = true);
  // The cell's values (split at cellBreak) as fields, each followed by ";".
  void WriteCsvField(const QString& text);
  void WritePageFoot();
  // The bottom logo, written before the footer.
  void WriteBottomLogo();
  static QString BackslashToSlash(QString path);

  // Table conventions shared by the lists.
  QString tableStart() const;
  QString rowStart(int rowIndex) const;  // data row k, from 0
  QString headerRowStart() const;
  QString color1() const;
  // The paper of trg.ini, and the width a table has on it in the list's
  // orientation.
  Paper paper() const { return PaperOf(trgIni_); }
  double printableWidthMm() const { return PrintableWidthMm(paper(), settings_.page.landscape); }
  // Opens the block of a table that paper shows at `zoom` (below 1 for a
  // table wider than the page); the caller closes it with "</div>".
  QString printZoomStart(double zoom) const;
  // A table too wide for paper: its screen form, then its printed blocks.
  // Each writer writes its tables; these write the two blocks around them.
  void writeScreenOnlyStart();
  void writePrintOnlyStart();
  // The rule and page break after a group.
  void writeGroupEnd();
  // The horizontal rule between blocks, unless the tables have grids.
  void writeRule();

  // Today's date in the system's short form, and the current time.
  QString todayText() const;
  QString timeText() const;
  // The regatta's dates "first - last" (or the one day); empty when unset.
  QString regattaDays() const;
  // The display name of the chosen race ("3. Wettfahrt" or its name).
  QString raceName() const;

  ListOutput finish() const;

 private:
  QString master(QStringView key, int idx1 = 0, int idx2 = 0) const;
  QString ini(QStringView section, QStringView key, const QString& fallback = {}) const;
  void writeStyleSheet(int listMode);
  void writeMetaLines(int listMode);
  void writeClubAddress(QStringView separator, bool paragraph);
  void writeOfficials();
  void writeHeading(int listMode);
  void writeMemo(QStringView key, bool top);
  QString logoPath(QStringView place) const;
  // Notes the logo of `place` among the files the page expects beside it
  // (ListOutput::logoFiles).
  void keepLogo(QStringView place);
  // The opening tag of a cell, made once per alignment and kind: a page of a
  // thousand entries has tens of thousands of cells.
  enum class CellKind { Blank, Head, Normal, Unbroken };
  const QString& cellStart(QStringView align, CellKind kind);

  const TData_RaceFile& store_;
  const ListViewSettings& settings_;
  const ListEnvironment& environment_;
  const IniDocument& trgIni_;
  bool csv_;
  QString out_;
  QStringList logoFiles_;
  struct CellStart {
    QString align;
    CellKind kind;
    QString text;
  };
  std::vector<CellStart> cellStarts_;
};

}  // namespace trg::core
