// The commands of the main menu that open a window, and a regatta on which
// every one of them opens its window with something to show: shared by the
// window tests that walk every window.
#pragma once

#include "gui_tests.h"

#include <QByteArray>

namespace trg::test {

// Groups, teams and a fee rule switched on, so that every window has
// ticks, rows and choices to rebuild.
inline QByteArray regattaWithEverythingShown() {
  QByteArray regatta = kRegatta;
  regatta.replace("anzahl_wettfahrten=3\r\n",
                  "anzahl_wettfahrten=3\r\nZentral_Gruppen=Y\r\nZentral_Mannschaften=Y\r\nZentral_"
                  "MannschaftenYachtenProErgebnis=2\r\n");
  regatta.replace("[M 2]\r\nSegelNr=2\r\n", "[M 2]\r\nSegelNr=2\r\nMannschaftskennung=Blau\r\n");
  regatta.replace("[M 3]\r\nSegelNr=3\r\n", "[M 3]\r\nSegelNr=3\r\nMannschaftskennung=Blau\r\n");
  regatta.replace("[Counter]", "[MELDEGELD]\r\nfee_counter=1\r\nfee_group=G 2\r\nfee_amount=50\r\n\r\n[Counter]");
  return regatta;
}

// Every switch of the menu on, a race start and a boat timed against it, so
// that each command opens its window and the race window has group
// finishers to show.
inline QByteArray regattaWithEveryCommand() {
  QByteArray regatta = regattaWithEverythingShown();
  regatta.replace("Zentral_Gruppen=Y\r\n",
                  "Zentral_Gruppen=Y\r\nZentral_IMSFunktionen=Y\r\nZentral_ORCFunktionen=Y\r\n"
                  "Zentral_IRCFunktionen=Y\r\nZentral_YSZFunktionen=Y\r\nZentral_VerbandID=\xFFY\r\n"
                  "wettfahrtstart=\xFF"
                  "10:00:00\xFF"
                  "10:00:00\xFF"
                  "10:00:00\r\n");
  return regatta;
}

// The commands of the main menu that open a window, in menu order; those
// that open, save or leave a file, start the live server or the help
// browser open none.
inline const char* const kWindowCommands[] = {"Datei teilen",
                                              "Regattadateien",
                                              "Einstellungen",
                                              "Logos",
                                              "Meldungen",
                                              "Meldegeld",
                                              "Team",
                                              "csv Import",
                                              "trg Import",
                                              "Mondsee-Meldeportal",
                                              "Import Swiss",
                                              "Refresh Certificates",
                                              "Suche Certificates",
                                              "Suche Club",
                                              "Gruppen",
                                              "Startzeiten",
                                              "Automatische Gruppen Zuordnung",
                                              "PickUp Wertung",
                                              "Wettfahrt",
                                              "Wettfahrt Defintion",
                                              "Wettfahrt kopieren / löschen",
                                              "Jury-Entscheidung",
                                              "GPS Berechnung",
                                              "ORCint",
                                              "ORC Spez",
                                              "YS Spez",
                                              "DH Spez",
                                              "CAT Spez",
                                              "IRC Spez",
                                              "Listen",
                                              "Ergebnis-Website",
                                              "Ansicht",
                                              "Auswählen",
                                              "Suche Yardstick",
                                              "Impressum",
                                              "tool Race Office"};

}  // namespace trg::test
