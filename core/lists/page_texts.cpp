/*
 * Turns the German words of list pages and the results website into English by exact lookup in one
 * table of pairs. PageText scans the table in order and returns the English of the first German
 * text equal to its input, with spaces, colons and letter case counting, so "Gruppe", "Gruppe: "
 * and "Startzeit", "Startzeit:" are separate entries. ColumnCaption builds on PageText for
 * captions that carry a part in brackets. German, and English without a match, come back as the
 * German text.
 */
#include "core/lists/page_texts.h"

#include <array>
#include <utility>

namespace trg::core {
namespace {

// German and English, each pair once. Spaces and colons belong to the text:
// the pages put them where they always stood.
constexpr std::pair<QStringView, QStringView> kTexts[] = {
    // Headings and the page head.
    {u"Startzeit: ", u"Start time: "},
    {u"Gruppe", u"Group"},
    {u"Gruppe: ", u"Group: "},
    {u"(Zielzeit)", u"(Finish time)"},
    {u"ORC-Leistungskurve: ", u"ORC performance curve: "},
    {u"Wettfahrten: ", u"Races: "},
    {u"Streicher:", u"Discards:"},
    {u"SM Faktor", u"NM factor"},
    {u"Tonne ", u"Mark "},
    {u"Tonne:  ", u"Mark:  "},
    {u"Statistik: ", u"Statistics: "},
    {u"Statistik:  ", u"Statistics:  "},
    {u"gemeldet: ", u"entered: "},
    {u"gestartet: ", u"started: "},
    {u"gezeitet: ", u"timed: "},
    {u"Protokoll::", u"Record::"},
    {u"Wettfahrt:", u"Race:"},
    {u"Känguruh", u"Pursuit"},
    {u"Unterschriften Haftungsausschluss", u"Signatures waiver"},
    {u"Meldeliste nach Startgruppen", u"Entry list by start groups"},
    {u"Meldeliste", u"Entry list"},
    {u"Zielliste", u"Finish list"},
    {u"wettfahrt ", u"races "},
    {u"Startliste", u"Start list"},
    {u"Bootsklasse:: ", u"Boat class:: "},
    {u"ausgesch. Wettfahrten: ", u"discarded races: "},
    {u"Zwischenergbnis", u"Provisional result"},
    {u"Zieldurchgang", u"Finish order"},
    {u"Wettfahrtergebnis", u"Race result"},
    {u"Gesamtergebnis", u"Overall result"},
    {u"ORCint Handicapberechung", u"ORCint handicap calculation"},
    {u"Team Ergebnis", u"Team result"},
    {u"vorläufige Ergebnisliste", u"provisional result list"},
    {u"Ergebnis", u"Result"},
    {u"Gesamtrangliste", u"Overall ranking"},
    {u"Zwischenergebnis", u"Intermediate result"},
    // The protocol.
    {u"Startzeit", u"Start time"},
    {u"Startzeit:", u"Start time:"},
    {u"Erster::", u"First::"},
    {u"letzer::", u"last::"},
    {u"Letzter::", u"Last::"},
    {u"Bahnlänge::", u"Course length::"},
    {u"Windst::", u"Wind speed::"},
    {u"Windrichtung::", u"Wind direction::"},
    {u"Wetter::", u"Weather::"},
    // The press report and the notes on ties.
    {u"Platz ", u"Place "},
    {u" Punkte", u" points"},
    {u" und ", u" and "},
    {u" vor ", u" ahead of "},
    {u" (punktgleich ", u" (tied on "},
    {u"t) punktgleich; die Reihenfolge entscheidet Anhang A8: A8.1 die besseren gewerteten Ergebnisse, sonst A8.2 "
     u"die letzten Wettfahrten",
     u"t) tied on points; the order follows Appendix A8: A8.1 the better kept scores, else A8.2 the last races"},
    // Entry lists.
    {u" Meldungen", u" entries"},
    {u"Startzeit Känguruh:: ", u"Pursuit start time:: "},
    // Column captions of the result and entry lists.
    {u"Laufende Nr", u"Running no"},
    {u"PL", u"Pos"},
    {u"G-PL", u"Total pos"},
    {u"G-PKT", u"Total pts"},
    {u"T-PL", u"Team pos"},
    {u"PKT", u"Pts"},
    {u"PL/PKT", u"Pos/Pts"},
    {u"PKT-Nor.", u"Pts-norm."},
    {u"ges.Zeit", u"Elapsed"},
    {u"ber.Zeit", u"Corrected"},
    {u"ges/ber.Zeit", u"Elapsed/corrected"},
    {u"Zielzeit", u"Finish"},
    {u"Punkte", u"Points"},
    {u"Tonne", u"Mark"},
    {u"Lfnr", u"No"},
    {u"Meldedatum", u"Entry date"},
    {u"Fällig", u"Due"},
    {u"Nachmeldung", u"Late entry"},
    {u"Bezahlt", u"Paid"},
    {u"TQ Rechnung", u"TQ invoice"},
    {u"Segelanweisung", u"Sailing instructions"},
    {u"Kategorie", u"Category"},
    {u"Wettfahrten", u"Races"},
    {u"Kaenguruh Startzeit", u"Pursuit start time"},
    {u"Unterschrift", u"Signature"},
    {u"Flaggen", u"Flags"},
    {u"Startnr", u"Start no"},
    {u"Segelnr", u"Sail no"},
    {u"Bootsname", u"Boat name"},
    {u"Steuermann/-frau", u"Helm"},
    {u"Akkreditierung", u"Accreditation"},
    {u"Akkredtierng", u"Accreditation"},
    {u"Jahrgang", u"Born"},
    {u"Eigner", u"Owner"},
    {u"Mannschaft", u"Crew"},
    {u"Bootsklasse", u"Boat class"},
    {u"Schiffsfarbe", u"Hull colour"},
    {u"amtl. Kz", u"Reg. mark"},
    {u"Clubnr", u"Club no"},
    {u"Clubno", u"Club no"},
    {u"Clubname", u"Club name"},
    {u"Heimat/Home", u"Home"},
    {u"Gruppen", u"Groups"},
    {u"Ranglistenplatz", u"Ranking"},
    // The results website.
    {u"Letzte Änderung: ", u"Last change: "},
    {u"Ergebnisse", u"Results"},
    {u". Wettfahrt läuft", u". race running"},
    {u". Wettfahrt", u". race"},
    {u". Wettfahrt – läuft: ", u". race – running: "},
    {u" von ", u" of "},
    {u" im Ziel", u" finished"},
    {u"noch nicht im Ziel", u"not finished yet"},
    {u"Fehler: ", u"Error: "},
    {u"Noch keine Wettfahrt gewertet.", u"No race scored yet."},
    {u"Noch keine Ergebnisse.", u"No results yet."},
    {u"Listen als PDF", u"Lists as PDF"},
    {u"Anzeigetafel", u"Scoreboard"},
    {u"Pl.", u"Pos."},
    {u"Segelnr.", u"Sail no."},
    {u"Ges.", u"Total"},
    {u"Gesegelt", u"Elapsed"},
    {u"Berechnet", u"Corrected"},
    {u"Pkt.", u"Pts."},
    {u"Nr.", u"No."},
};

}  // namespace

// Any language but English skips the table and returns `german` unchanged.
QString PageText(QStringView german, Language language) {
  if (language == Language::English) {
    // A linear search in table order; when a German text stood twice, only its first English text
    // could ever be returned.
    for (const auto& [de, en] : kTexts) {
      // An exact, case-sensitive comparison: "letzer::" and "Letzter::" are separate entries, and
      // "Gruppe  " with two trailing spaces matches nothing.
      if (de == german) {
        return en.toString();
      }
    }
  }
  // Reached as well for English when no entry matches, so an untranslated text shows in German.
  return german.toString();
}

QString ColumnCaption(const QString& german, Language language) {
  // German captions are returned as given, without any lookup.
  if (language == Language::German) {
    return german;
  }
  // The whole caption first: "PL/PKT" is an entry of its own and gives "Pos/Pts" without
  // splitting.
  const QString whole = PageText(german, language);
  // Any change means the table held the whole caption; an unchanged result means no entry was
  // found, so the bracket split is tried.
  if (whole != german) {
    return whole;
  }
  // The split is at the first "(" only; the part from there on is kept in German, as it stands.
  const qsizetype open = german.indexOf(u'(');
  // "PL(1.Wf)" gives "Pos" plus "(1.Wf)", that is "Pos(1.Wf)". A "(" at index 0 or none at all
  // returns the caption unchanged, and so does an unknown part before it. That part is not
  // trimmed, so "PL (1.Wf)" looks up "PL " and finds nothing.
  return open > 0 ? PageText(QStringView(german).left(open), language) + german.mid(open) : german;
}

}  // namespace trg::core
