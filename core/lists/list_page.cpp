/*
 * Builds a list page as one text of CR LF lines, as HTML or, when `csv` is set, as
 * semicolon-separated text. A ListPage reads the regatta's master data from the store, the list
 * and page choices from ListViewSettings and the club and logo keys from trg.ini, and appends
 * everything to out_ through line(), text() and textLine(). A caller writes the head
 * (WritePageHead, or WriteScratchSheetHead for scratch sheets), the memos, the cells through
 * WriteCell or WriteCsvField, the bottom logo and WritePageFoot, then takes the result with
 * finish(), which also carries the charset and the logo files the page refers to. PageBytes turns
 * that result into bytes, and PrintRendition cuts the screen-only blocks out of a finished page.
 */
#include "core/lists/list_page.h"

#include "core/base/codepages.h"
#include "core/base/csv_text.h"
#include "core/base/html_text.h"
#include "core/base/locale_service.h"
#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/lists/list_selection.h"
#include "core/lists/memo_markup.h"
#include "core/lists/page_texts.h"
#include "core/settings/officials.h"
#include "core/store/master_data.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

// The page is built as one QString of CR LF lines; the code page is chosen
// only when the bytes are made (PageBytes), from the charset the head
// declares, so the declaration and the bytes cannot disagree.

namespace trg::core {
namespace {

// Every line written by line() ends in CR LF, whatever the platform.
constexpr QStringView kCrLf = u"\r\n";
// A control character: data() takes it out of the texts of the file.
constexpr QChar kCsvValueBreak = QChar(0x1F);
// Written between sections only when the table has no grid (see writeRule).
constexpr QStringView kRule = u"<HR width=\"50%\" ALIGN=\"center\">";
// The maker's names and address in the head and the footer link.
constexpr QStringView kMakers = u"trg regatta scoring";
constexpr QStringView kVendorUrl = u"https://trg-regatta.org/";

// The name is compared case-insensitively and with surrounding spaces dropped: " UTF-8 " and
// "utf8" both count as UTF-8, any other name does not.
bool declaresUtf8(const QString& charset) {
  const QString name = charset.trimmed().toLower();
  return name == u"utf-8" || name == u"utf8";
}

}  // namespace

// List mode 0 writes tempM.html and every other mode tempE.html, so the two kinds of list keep
// separate files.
QString PageFileName(int listMode) {
  return listMode == 0 ? QStringLiteral("tempM.html") : QStringLiteral("tempE.html");
}

// CSV is always encoded as Windows-1252, whatever charset the settings name; HTML becomes UTF-8
// only when its declared charset says so, and Windows-1252 otherwise.
QByteArray PageBytes(const ListOutput& output) {
  if (!output.csv && declaresUtf8(output.charset)) {
    return output.text.toUtf8();
  }
  return EncodeWindows1252(output.text);
}

ListPage::ListPage(const TData_RaceFile& store, const ListViewSettings& settings, const ListEnvironment& environment,
                   const IniDocument& trgIni, bool csv)
    : store_(store), settings_(settings), environment_(environment), trgIni_(trgIni), csv_(csv) {
  // The page grows by many small appends, so room for 64K characters is taken at once.
  out_.reserve(64 * 1024);
}

// In CSV the break character is removed from the stored texts, so that only breaks added by
// cellBreak() can split a value in WriteCsvField; HTML escapes the text instead.
QString ListPage::data(const QString& text) const {
  return csv_ ? (text.contains(kCsvValueBreak) ? QString(text).remove(kCsvValueBreak) : text) : HtmlEscape(text);
}

// WriteCell passes every cell through this, so the sonderzeichen setting decides for all cells
// whether umlauts become entities.
QString ListPage::converted(const QString& text) const {
  return UmlautsToHtmlEntities(text, settings_.page.sonderzeichen);
}

void ListPage::line(const QString& text) {
  out_ += text;
  out_ += kCrLf;
}

void ListPage::text(const QString& text) { out_ += text; }

// In CSV the whole line becomes one field, quoted as CsvField needs for the semicolon separator;
// HTML takes the text unchanged.
void ListPage::textLine(const QString& text) { line(csv_ ? CsvField(text, u';') : text); }

// A break inside one cell: in CSV the control character, which WriteCsvField turns into separate
// fields, in HTML a <br>.
QString ListPage::cellBreak() const { return csv_ ? QString(kCsvValueBreak) : QStringLiteral("<br>"); }

QString ListPage::master(QStringView key, int idx1, int idx2) const {
  return store_.Getkey(kMasterDataSection, key, idx1, idx2);
}

// The fallback is used only when the key is missing; a key stored with an empty value gives the
// empty text.
QString ListPage::ini(QStringView section, QStringView key, const QString& fallback) const {
  const QString* value = trgIni_.value(section, key);
  return value == nullptr ? fallback : *value;
}

// Date and time both come from environment_.now, not from the clock, so every part of one page
// shows the same moment.
QString ListPage::todayText() const { return QLocale().toString(environment_.now.date(), SystemShortDateFormat()); }

QString ListPage::timeText() const { return environment_.now.time().toString(u"hh:mm:ss"); }

QString ListPage::regattaDays() const {
  // The stored days are shown in the regatta's own date form; a day that does
  // not exist ("31.02.2026") is shown as typed, not as one in March.
  const QString form = master(u"DateFormat");
  // ReadStrictDate gives a count of days; it is widened to 64 bits before the multiplication by
  // 86400, so the seconds cannot overflow an int.
  auto shown = [&form](const QString& day) {
    const std::optional<int> date = ReadStrictDate(day);
    return date ? SecondsToDateText(std::int64_t{*date} * 86400, form) : day;
  };
  // Without a first day no days line is written at all, even when a last day is stored.
  const QString first = master(u"ueberschrift", 1, 0);
  if (first.isEmpty()) {
    return {};
  }
  const QString last = master(u"ueberschrift", 2, 0);
  // A range only when the last day differs from the first: first and last both "12.05.2026" show
  // one day. The closing double break sets the days apart from the lines that follow.
  if (!last.isEmpty() && last != first) {
    return data(shown(first)) + QStringLiteral(" - ") + data(shown(last)) + QStringLiteral("<br><br>");
  }
  return data(shown(first)) + QStringLiteral("<br><br>");
}

QString ListPage::raceName() const { return RaceTitle(store_, settings_.race, RaceNameLanguage(environment_)); }

// Turns the German text into the page's language; every caption of the page goes through it.
QString ListPage::word(QStringView german) const { return PageText(german, environment_.pageLanguage); }

QString ListPage::color1() const { return StandardColorHtml(settings_.page.color1); }

// The gitter setting draws the cell borders; without it, writeRule separates the sections instead.
QString ListPage::tableStart() const {
  return settings_.page.gitter
             ? QStringLiteral("<TABLE BORDER=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">")
             : QStringLiteral("<TABLE BORDER=\"0\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">");
}

QString ListPage::headerRowStart() const { return QStringLiteral("<TR BGCOLOR=\"") + color1() + QStringLiteral("\">"); }

QString ListPage::rowStart(int rowIndex) const {
  // Odd rows take color1 and even rows color2, so row 0 has color2 and row 1 shares color1 with
  // the header row.
  const int colour = rowIndex % 2 == 1 ? settings_.page.color1 : settings_.page.color2;
  return QStringLiteral("<TR BGCOLOR=\"") + StandardColorHtml(colour) + QStringLiteral("\">");
}

// CSV keeps the rule's row, empty: the markup would be a row of its own in
// a spreadsheet.
void ListPage::writeRule() {
  // With the grid on, no rule is written, not even CSV's empty line.
  if (!settings_.page.gitter) {
    line(csv_ ? QString() : kRule.toString());
  }
}

void ListPage::writeGroupEnd() {
  writeRule();
  // The page break follows the rule and is written in HTML only, since CSV has no pages.
  if (settings_.page.pageBreakPerGroup && !csv_) {
    line(QStringLiteral("<p style=\"page-break-before:always\"></p>"));
  }
}

void ListPage::writeStyleSheet(int listMode) {
  // The shared start of the sized classes below, which differ only in size and weight.
  const QString font = QStringLiteral("{font-family: Arial, Helvetica; font-size:");
  line(QStringLiteral("<style>"));
  // The paper named too: a browser would otherwise print on its own default.
  line(QStringLiteral("@page { size: ") + PaperCssName(paper()) +
       (settings_.page.landscape ? QStringLiteral(" landscape }") : QStringLiteral(" portrait }")));
  line(QStringLiteral("body {font-family: Arial, Helvetica; font-size:10pt; font-weight:normal}"));
  line(QStringLiteral("p,td {font-family: Arial, Helvetica; font-size:10pt; font-weight:normal}"));
  line(QStringLiteral("th {font-family: Arial, Helvetica; font-size:10pt; font-weight:bold}"));
  // The three sized classes take their points from the settings: fontBig 14 gives ".big
  // {font-family: Arial, Helvetica; font-size:14pt; font-weight:bold}" if FontSizeText writes 14
  // as "14".
  line(QStringLiteral(".big ") + font + FontSizeText(settings_.page.fontBig) + QStringLiteral("pt; font-weight:bold}"));
  line(QStringLiteral(".normal ") + font + FontSizeText(settings_.page.fontNormal) +
       QStringLiteral("pt; font-weight:normal}"));
  line(QStringLiteral(".normalhead ") + font + FontSizeText(settings_.page.fontNormal) +
       QStringLiteral("pt; font-weight:bold}"));
  line(QStringLiteral(".klein ") + font + FontSizeText(settings_.page.fontSmall) +
       QStringLiteral("pt; font-weight:normal}"));
  // On paper: headers on every page and unbroken, no row cut in two, a boat's
  // values on the line of its helm, a wide table scaled to the page
  // (printZoomStart) or shown in blocks instead of its screen form, a
  // heading never alone at the foot of a page (kKeepWithNext) and a small
  // table with its caption whole (kKeepTogether).
  line(
      QStringLiteral("@media print {thead {display:table-header-group} thead td {white-space:nowrap} "
                     "tr {break-inside:avoid; page-break-inside:avoid} td {vertical-align:top} "
                     ".druckbreite {zoom:var(--druckzoom)} "
                     ".nurbildschirm {display:none} "
                     ".zusammen {break-inside:avoid; page-break-inside:avoid} "
                     ".mitfolgendem {break-inside:avoid; page-break-inside:avoid; padding-bottom:6em; "
                     "margin-bottom:-6em}}"));
  // Together with .nurbildschirm in the print rules, each medium shows only its own block of a
  // part that has a screen and a print form.
  line(QStringLiteral("@media screen {.nurdruck {display:none}}"));
  // The signature room is for the entry list only (mode 0) with the haftung setting on.
  if (listMode == 0 && settings_.page.haftung) {
    // Room for a signature.
    line(QStringLiteral("tr {height:1cm}"));
  }
  line(QStringLiteral("</style>"));
}

// A block pair is written as: screen-only start, screen content, writePrintOnlyStart, print
// content; PrintRendition finds the blocks by these exact markers.
void ListPage::writeScreenOnlyStart() { line(QString::fromLatin1(kScreenOnlyStart)); }

void ListPage::writePrintOnlyStart() {
  line(QStringLiteral("</div>"));
  line(QString::fromLatin1(kPrintOnlyStart));
}

// Each screen marker followed later by a print marker cuts the bytes from the screen marker up to
// the print marker and keeps the print marker onwards: "A<screen>x<print>y" becomes "A<print>y". A
// screen marker without a later print marker ends the search.
QByteArray PrintRendition(const QByteArray& page) {
  QByteArray printed;
  qsizetype from = 0;
  for (;;) {
    const qsizetype screen = page.indexOf(kScreenOnlyStart, from);
    const qsizetype print = screen < 0 ? -1 : page.indexOf(kPrintOnlyStart, screen);
    if (print < 0) {
      break;
    }
    printed += QByteArrayView(page).sliced(from, screen - from);
    from = print;
  }
  // No pair was found, so the page is returned unchanged.
  if (from == 0) {
    return page;
  }
  // The rest of the page from the last kept print marker.
  printed += QByteArrayView(page).sliced(from);
  return printed;
}

// The zoom is written with three decimals, 0.8 as "--druckzoom:0.800"; only the print rule of
// .druckbreite reads the variable.
QString ListPage::printZoomStart(double zoom) const {
  return QStringLiteral("<div class=\"druckbreite\" style=\"--druckzoom:") + QString::number(zoom, 'f', 3) +
         QStringLiteral("\">");
}

void ListPage::writeMetaLines(int listMode) {
  Q_UNUSED(listMode);
  // The same charset that finish() hands to PageBytes, so the declared charset and the encoded
  // bytes agree.
  line(QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=") +
       data(settings_.page.charset) + QStringLiteral("\">"));
  line(QStringLiteral("<META NAME=\"GENERATOR\" CONTENT=\"Talvo Regatta, TalvoNG\">"));
  line(QStringLiteral("<META NAME=\"AUTHOR\" CONTENT=\"") + kMakers.toString() + QStringLiteral("\">"));
  line(QStringLiteral("<META NAME=\"GENDATE\" CONTENT=\"") + todayText() + QStringLiteral("\">"));
  line(QStringLiteral("<META NAME=\"DESCRIPTION\" CONTENT=\"Sailing Races calulated by TalvoNG\">"));
  line(QStringLiteral("<META NAME=\"KEYWORDS\" CONTENT=\"Sailing Races,Regatta,TalvoNG,") + kMakers.toString() +
       QStringLiteral(",Race Management,") + kVendorUrl.toString() + data(master(u"yachtclub")) + QStringLiteral(",") +
       data(master(u"regatta", 0, 0)) + QStringLiteral(" ") + data(master(u"regatta", 0, 1)) + QStringLiteral("\">"));
  line(QStringLiteral("</HEAD>"));
  line(QStringLiteral("<BODY>"));
}

// Street, postcode and town, phone and fax are each followed by the separator even when empty; the
// link comes only for a non-blank Internet key, whose fallback " " makes a missing key count as
// blank; the mail address comes last.
void ListPage::writeClubAddress(QStringView separator, bool paragraph) {
  const QString section = QStringLiteral("Vereinsdaten");
  for (QStringView key : {u"Str", u"PlzOrt", u"Tel", u"Fax"}) {
    text(data(ini(section, key.toString())) + separator.toString());
  }
  const QString internet = ini(section, QStringLiteral("Internet"), QStringLiteral(" "));
  if (!internet.trimmed().isEmpty()) {
    text(QStringLiteral("<a href=") + data(internet) + QStringLiteral(" target=\"_blank\">  ") + data(internet) +
         QStringLiteral("</a>"));
    if (paragraph) {
      text(QStringLiteral("  "));
    }
  }
  text(data(ini(section, QStringLiteral("Mail"))));
}

void ListPage::writeOfficials() {
  const int rows = OfficialRowsToRead(store_);
  // Rows are counted from 1, up to the count OfficialRowsToRead gives.
  for (int row = 1; row <= rows; ++row) {
    const QString club = master(u"organisation", 4, row);
    const QString licence = master(u"organisation", 5, row);
    QString official = data(master(u"organisation", 1, row)) + QStringLiteral(": ") +
                       data(master(u"organisation", 2, row)) + QStringLiteral(" ") +
                       data(master(u"organisation", 3, row)) + QStringLiteral(" ");
    // Club and licence both set give "(club/licence)", only one of them gives "(it)", neither
    // gives nothing; club "SVX" with no licence gives "(SVX)".
    if (!club.isEmpty() && !licence.isEmpty()) {
      official += QStringLiteral("(") + data(club) + QStringLiteral("/") + data(licence) + QStringLiteral(")");
    } else if (!club.isEmpty() || !licence.isEmpty()) {
      official += QStringLiteral("(") + data(club + licence) + QStringLiteral(")");
    }
    line(official + QStringLiteral("<br>"));
  }
}

void ListPage::writeHeading(int listMode) {
  const QString big = QStringLiteral("<P align=\"center\" class=\"big\">");
  // The suffix is added only when the list is grouped and the regatta keeps more than class
  // scorings.
  const bool grouped = settings_.grouping != Grouping::AlleMeldungen;
  const QString suffix = !store_.NurKlassenwertungen() && grouped ? QStringLiteral("by Scoring Groups") : QString();
  const QString race = data(raceName());
  // In the entry list (mode 0) the first matching case wins: kangaroo, then haftung, then items 4
  // and 5 named by ListItemTexts, then start groups, then the sort key when the regatta has no
  // participation limit, else the race.
  if (listMode == 0) {
    const int item = static_cast<int>(settings_.list);
    // The kangaroo list lists all boats, whatever the list and grouping
    // choices of the other tab say.
    if (settings_.kangaroo) {
      line(big + u' ' + word(u"Känguruh") + QStringLiteral("  </P>"));
    } else if (settings_.page.haftung) {
      line(big + word(u"Unterschriften Haftungsausschluss") + QStringLiteral("</P>"));
    } else if (item == 4 || item == 5) {
      line(big + word(ListItemTexts().value(item)) + QStringLiteral("</P>"));
    } else if (settings_.grouping == Grouping::Startgruppen) {
      line(big + u' ' + word(u"Meldeliste nach Startgruppen") + QStringLiteral("  (") + race + QStringLiteral(")") +
           QStringLiteral(" ") + suffix + QStringLiteral("</P>"));
    } else if (IsYes(master(u"keine teilnahmen Beschraenkung"))) {
      // Without a sort key only "Meldeliste" is shown; with one its name follows in brackets.
      line(settings_.sortKey.isEmpty() ? big + u' ' + word(u"Meldeliste") + QStringLiteral(" </P>")
                                       : big + u' ' + word(u"Meldeliste") + QStringLiteral("  (") +
                                             data(settings_.sortKey) + QStringLiteral(")") + QStringLiteral("</P>"));
    } else {
      line(big + u' ' + word(u"Meldeliste") + QStringLiteral("  (") + race + QStringLiteral(")") + QStringLiteral(" ") +
           suffix + QStringLiteral("</P>"));
    }
    return;
  }
  // These three result lists write a heading of their own and return; every other list goes on to
  // the shared subtitle.
  switch (settings_.list) {
    case ListKind::Zieldurchgang:
      line(big + word(u"Zielliste") + QStringLiteral("<br>") + race + QStringLiteral("</P>"));
      return;
    case ListKind::IMSHandicap:
      line(big + QStringLiteral("IMS Handicap<br>") + race + QStringLiteral("</P>"));
      return;
    case ListKind::TeamErgebnis:
      line(big + QStringLiteral("Team<br>") + word(u"wettfahrt ") + data(settings_.races) + QStringLiteral("</P>"));
      return;
    default:
      break;
  }
  QString subtitle;
  // The overall result names the races it counts; the others name the race, adding kangaroo when
  // MasterSwitchOnUnlessN finds the KanguruhStart switch on for that race.
  if (settings_.list == ListKind::Gesamtergebnis) {
    subtitle = word(u"Wettfahrten: ") + data(settings_.races);
  } else {
    subtitle = race;
    if (MasterSwitchOnUnlessN(store_, u"KanguruhStart", settings_.race)) {
      subtitle += u' ' + word(u"Känguruh");
    }
  }
  const QString listName = word(ListNameText(settings_.page.listenname));
  if (settings_.grouping == Grouping::Wertungsgruppen) {
    line(big + listName + QStringLiteral("<br>") + subtitle + QStringLiteral("<br></P>"));
  } else if (settings_.grouping == Grouping::Startgruppen) {
    line(big + word(u"Startliste") + QStringLiteral("<br>") + subtitle + QStringLiteral("<br></P>"));
  } else {
    line(big + listName + suffix + QStringLiteral("<br>") + subtitle + QStringLiteral("</P>"));
  }
}

// The head, style sheet and meta lines come first, since writeMetaLines closes HEAD and opens
// BODY; scratch sheets stop there and take their head from WriteScratchSheetHead.
void ListPage::WritePageHead(int listMode) {
  const bool scratch = settings_.list == ListKind::ScratchSheets;
  line(QStringLiteral("<!DOCTYPE html>"));
  line(QStringLiteral("<HTML lang=\"DE\">"));
  line(QStringLiteral("<HEAD>"));
  if (listMode == 1) {
    line(QStringLiteral("<TITLE>TalvoRS - Wettfahrt</TITLE>"));
  } else if (settings_.list == ListKind::Wettfahrtergebnis && settings_.kangaroo) {
    line(QStringLiteral("<TITLE>TalvoRS -MELDELISTE </TITLE>"));
  } else if (settings_.list == ListKind::IMSHandicap) {
    line(QStringLiteral("<TITLE>TalvoRS - MELDELISTE </TITLE>"));
  } else {
    line(QStringLiteral("<TITLE>TalvoRS - MELDELISTE</TITLE>"));
  }
  writeStyleSheet(listMode);
  writeMetaLines(listMode);
  if (scratch) {
    return;
  }
  if (settings_.page.logoOben) {
    line(QStringLiteral("<div align=\"center\">"));
    WriteLogo(u"Logos", u"oben");
    line(QStringLiteral("</div>"));
  }
  line(QStringLiteral("<div align=\"center\">"));
  const QString club = master(u"yachtclub");
  if (!club.isEmpty()) {
    line(QStringLiteral("<P align=\"center\" class=\"big\">") + data(club) + QStringLiteral("</P>"));
  }
  if (settings_.page.clubadresse) {
    line(QStringLiteral("<P align=\"center\" class=\"klein\">"));
    writeClubAddress(u"  ", true);
    line(QStringLiteral("</P>"));
  }
  // Both regatta name lines, index 0 and 1, each written only when it is not empty.
  for (int idx2 = 0; idx2 <= 1; ++idx2) {
    const QString name = master(u"regatta", 0, idx2);
    if (!name.isEmpty()) {
      line(QStringLiteral("<P align=\"center\" class=\"big\">") + data(name) + QStringLiteral("</P>"));
    }
  }
  writeHeading(listMode);
  line(QStringLiteral("</div>"));
  line(QStringLiteral("<div align=\"left\">"));
  // A row of three cells: left logo, regatta details, right logo; an empty cell stands in for a
  // logo that is off, so the details keep the middle place.
  line(QStringLiteral("<TABLE BORDER=\"0\" width=\"100%\">"));
  line(QStringLiteral("<TR valign=top>"));
  if (settings_.page.logoLinks) {
    line(QStringLiteral("<TD align=\"left\">"));
    WriteLogo(u"Logos", u"links");
    line(QStringLiteral("</TD>"));
  } else {
    line(QStringLiteral("<TD align=\"left\"></TD>"));
  }
  line(QStringLiteral("<TD align=\"left\" class=\"normal\">"));
  const QString days = regattaDays();
  if (!days.isEmpty()) {
    line(days);
  }
  const QString boatType = master(u"HeaderBoatType");
  if (!boatType.isEmpty()) {
    line(word(u"Bootsklasse:: ") + data(boatType) + QStringLiteral("<br>"));
  }
  line(data(master(u"wertungssystem")) + QStringLiteral("<br>"));
  const QString discards = master(u"ausgesch_wf");
  if (!discards.isEmpty()) {
    line(word(u"ausgesch. Wettfahrten: ") + data(discards) + QStringLiteral("<br>"));
  }
  writeOfficials();
  // The interim-result line is written for result lists only (mode not 0) and only with
  // vorgezogeneWertung set.
  if (settings_.vorgezogeneWertung && listMode != 0) {
    line(word(u"Zwischenergbnis"));
  }
  line(todayText() + QStringLiteral(" - ") + timeText() + QStringLiteral("<br>"));
  line(QStringLiteral("</TD>"));
  if (settings_.page.logoRechts) {
    line(QStringLiteral("<TD align=\"right\">"));
    WriteLogo(u"Logos", u"rechts");
    line(QStringLiteral("</TD>"));
  } else {
    line(QStringLiteral("<TD align=\"right\"></TD>"));
  }
  line(QStringLiteral("</TR>"));
  line(QStringLiteral("</TABLE>"));
  line(QStringLiteral("</div>"));
  writeRule();
}

QString ListPage::logoPath(QStringView place) const { return ini(QStringLiteral("Logos"), place.toString()); }

// Each path is kept once, in the order of first use, so finish() can list the files the page's
// images need.
void ListPage::keepLogo(QStringView place) {
  const QString path = logoPath(place);
  if (!path.isEmpty() && !logoFiles_.contains(path)) {
    logoFiles_.append(path);
  }
}

void ListPage::WriteLogo(QStringView section, QStringView place) {
  // Any place other than TQ and the four of kKeys writes nothing.
  if (place == u"TQ") {
    line(QStringLiteral("<table border=\"0\" width=\"100%\">"));
    line(QStringLiteral("<img src=\"TQLogo2.jpg\" alt=\"TQLOGO\" align=\"center\">"));
    line(QStringLiteral("</tr>"));
    line(QStringLiteral("</tr>"));
    line(QStringLiteral("</table>"));
    return;
  }
  struct Keys {
    QStringView place, zoom, height, width;
  };
  constexpr Keys kKeys[] = {{u"oben", u"Zoomo", u"HoeheLo", u"BreiteLo"},
                            {u"links", u"ZoomOl", u"HoeheLol", u"BreiteLol"},
                            {u"rechts", u"ZoomOr", u"HoeheLor", u"BreiteLor"},
                            {u"unten", u"ZoomU", u"HoeheLu", u"BreiteLu"}};
  for (const Keys& keys : kKeys) {
    if (keys.place != place) {
      continue;
    }
    keepLogo(place);
    const QString logos = section.toString();
    // A missing or unreadable value counts as 100, the default given to TextToIntDef.
    auto number = [&](QStringView key) { return TextToIntDef(ini(logos, key.toString()), 100); };
    // Zoom 50 with height 200 and width 300 gives factor 0.5 and an image of 150 x 100 px; with no
    // keys stored, the logo is 100 x 100 px.
    const double factor = number(keys.zoom) / 100.0;
    const long long height = std::llround(number(keys.height) * factor);
    const long long width = std::llround(number(keys.width) * factor);
    line(QStringLiteral("<img src=\"") + data(ini(logos, place.toString())) + QStringLiteral("\" style=\"width:") +
         QString::number(width) + QStringLiteral("px;height:") + QString::number(height) +
         QStringLiteral("px;\" alt=\"+") + logos + place.toString() + QStringLiteral("\">"));
  }
}

void ListPage::WriteScratchSheetHead() {
  if (settings_.page.logoOben) {
    line(QStringLiteral("<TABLE BORDER=\"0\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">"));
    line(QStringLiteral("<TR valign=top><TD align=\"center\">"));
    WriteLogo(u"Logos", u"oben");
    line(QStringLiteral("</TD></TR>"));
    line(QStringLiteral("</TABLE>"));
  }
  line(QStringLiteral("<P align=\"center\" class=\"klein\">") + data(master(u"yachtclub")) + QStringLiteral("</P>"));
  if (settings_.page.clubadresse) {
    text(QStringLiteral("<br>"));
    writeClubAddress(u" ", false);
  }
  const QString name = master(u"regatta", 0, 0);
  const QString second = master(u"regatta", 0, 1);
  // Without a second name line the name's paragraph stays open, so the days and the time join it
  // and the time line's </P> closes it.
  if (!name.isEmpty()) {
    line(QStringLiteral("<P align=\"center\" class=\"klein\">") + data(name) +
         (second.isEmpty() ? QStringLiteral("<br>") : QStringLiteral("</P>")));
  }
  if (!second.isEmpty()) {
    line(data(second) + QStringLiteral("</P>"));
  }
  line(regattaDays());
  line(todayText() + QStringLiteral(" ") + timeText() + QStringLiteral("</P>"));
  if (settings_.page.logoLinks) {
    line(QStringLiteral("<TD valign=\"left\">"));
    WriteLogo(u"Logos", u"links");
    line(QStringLiteral("</TD>"));
  }
  if (settings_.page.logoRechts) {
    line(QStringLiteral("<TD valign=\"right\">"));
    WriteLogo(u"Logos", u"rechts");
    line(QStringLiteral("</TD>"));
  }
}

void ListPage::writeMemo(QStringView key, bool top) {
  // Memos are left out when the memo setting is off and always for scratch sheets.
  if (!settings_.page.memo || settings_.list == ListKind::ScratchSheets) {
    return;
  }
  // The window keeps at most 250 memo lines and stops at the first empty one.
  QStringList lines;
  for (int i = 0; i < 250; ++i) {
    const QString memoLine = master(key, i, 0);
    if (memoLine.isEmpty()) {
      break;
    }
    lines.append(memoLine);
  }
  // In CSV each memo line is a line of one field, with no table and no rule.
  if (csv_) {
    for (const QString& memoLine : lines) {
      textLine(memoLine);
    }
    return;
  }
  // Only the top memo begins with a break.
  line(top ? QStringLiteral("<TABLE><br>") : QStringLiteral("<TABLE>"));
  for (const QString& memoLine : lines) {
    line(QStringLiteral("<TR valign=top>"));
    WriteCell(MemoLineHtml(memoLine) + QStringLiteral("<br>"), u"normal", u"left");
    line(QStringLiteral("</TR>"));
  }
  line(QStringLiteral("</TABLE>"));
  writeRule();
}

void ListPage::WriteMemoTop() { writeMemo(u"memoTop", true); }

void ListPage::WriteMemoBottom() { writeMemo(u"memoBottom", false); }

void ListPage::WriteCell(const QString& text, QStringView style, QStringView align, bool breaks) {
  const QString shown = converted(text);
  // A text that is empty or only spaces after conversion counts as blank, and its cell gets &nbsp;
  // instead.
  const bool blank = std::all_of(shown.cbegin(), shown.cend(), [](QChar ch) { return ch.isSpace(); });
  // The normalhead style gives a bold head cell, and breaks == false gives a nowrap cell.
  const CellKind kind = blank                    ? CellKind::Blank
                        : style == u"normalhead" ? CellKind::Head
                        : breaks                 ? CellKind::Normal
                                                 : CellKind::Unbroken;
  out_ += cellStart(align, kind);
  // For a blank cell the closing tag is part of the same append.
  out_ += blank ? QStringView(u"&nbsp;</TD>\r\n") : QStringView(shown);
  if (!blank) {
    out_ += u"</TD>\r\n";
  }
}

// Cell tags are built once for each pair of alignment and kind and kept in cellStarts_; the
// reference returned points into that vector, so it is used at once, before a later call can grow
// it.
const QString& ListPage::cellStart(QStringView align, CellKind kind) {
  for (const CellStart& start : cellStarts_) {
    if (start.kind == kind && start.align == align) {
      return start.text;
    }
  }
  QString text = QStringLiteral("<TD ALIGN=\"") + align.toString();
  switch (kind) {
    case CellKind::Blank:
      text += QStringLiteral("\" class=\"normal\">");
      break;
    case CellKind::Head:
      text += QStringLiteral("\" valign=\"top\" class=\"normalhead\">");
      break;
    case CellKind::Normal:
      text += QStringLiteral("\" valign=\"top\" class=\"normal\">");
      break;
    case CellKind::Unbroken:
      text += QStringLiteral("\" valign=\"top\" class=\"normal\" nowrap>");
      break;
  }
  cellStarts_.push_back({align.toString(), kind, std::move(text)});
  return cellStarts_.back().text;
}

// Every field is followed by a semicolon, the last one too: "a" gives "a;", and "a" and "b" joined
// by cellBreak() give "a;b;".
void ListPage::WriteCsvField(const QString& text) {
  // Most cells are one value that needs no quotes: no list is made for them.
  if (!text.contains(kCsvValueBreak)) {
    out_ += CsvField(text, u';');
    out_ += u';';
    return;
  }
  for (const QString& value : text.split(kCsvValueBreak)) {
    out_ += CsvField(value, u';');
    out_ += u';';
  }
}

void ListPage::WriteBottomLogo() {
  // The bottom logo belongs to HTML only.
  if (csv_ || !settings_.page.logoUnten) {
    return;
  }
  line(QStringLiteral("<div align=\"center\">"));
  WriteLogo(u"Logos", u"unten");
  line(QStringLiteral("</div>"));
}

void ListPage::WritePageFoot() {
  // CSV has no footer; HTML ends with the date, time and a link to the makers, the TQ logo when
  // set, and the closing tags.
  if (csv_) {
    return;
  }
  line(QStringLiteral("<address class=\"klein\">") + todayText() + QStringLiteral("  ") + timeText() +
       QStringLiteral("  <a href=\"") + kVendorUrl.toString() + QStringLiteral("\" target=\"_blank\">") +
       kMakers.toString() + QStringLiteral("</a></address>"));
  if (settings_.page.logoTQ) {
    line(QStringLiteral("<div align=\"center\">"));
    WriteLogo(u"Logos", u"TQ");
    line(QStringLiteral("</div>"));
  }
  line(QStringLiteral("<P>&#160;</P>"));
  line(QStringLiteral("</body></html>"));
}

// Turns every backslash into a slash: "C:\logos\a.png" becomes "C:/logos/a.png".
QString ListPage::BackslashToSlash(QString path) { return path.replace(u'\\', u'/'); }

// Copies the page out without changing it, so calling finish() again gives the same result.
ListOutput ListPage::finish() const {
  ListOutput output;
  output.text = out_;
  output.csv = csv_;
  output.charset = settings_.page.charset;
  output.logoFiles = logoFiles_;
  return output;
}

}  // namespace trg::core
