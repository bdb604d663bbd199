<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BlwSeriesExport</name>
    <message>
        <source>Sailwave-Serie exportieren</source>
        <translation>Export Sailwave series</translation>
    </message>
</context>
<context>
    <name>BlwSeriesImport</name>
    <message>
        <source>%1 Meldungen, %2 Gruppen, %3 Wettfahrten und %4 Ergebnisse importiert.</source>
        <translation>%1 entries, %2 groups, %3 races and %4 results imported.</translation>
    </message>
    <message>
        <source>%1 in der Datei ausgeschlossene Teilnehmer nicht importiert.</source>
        <translation>%1 competitors excluded in the file not imported.</translation>
    </message>
    <message>
        <source>Gesamtwertung: %1 von %2 Teilnehmern wie in der Datei.</source>
        <translation>Series standings: %1 of %2 competitors as in the file.</translation>
    </message>
    <message>
        <source>Sailwave-Serie importieren</source>
        <translation>Import Sailwave series</translation>
    </message>
    <message>
        <source>Die Regatta hat schon Meldungen. Die Serie zu ihnen hinzufügen?</source>
        <translation>The regatta already has entries. Add the series to them?</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Datei kann nicht gelesen werden: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>ACHTUNG Status %1 kann nicht importiert werden!<byte value="xd"/>Segelnummer:%2 (%3)</source>
        <translation>WARNING status %1 cannot be imported!<byte value="xd"/>Sail number:%2 (%3)</translation>
    </message>
    <message>
        <source>Error in Line %1/%2<byte value="xd"/>%3</source>
        <translation>Error in Line %1/%2<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>Kein gültiger Platz: %1 (%2)</source>
        <translation>Not a valid place: %1 (%2)</translation>
    </message>
    <message>
        <source>Platz %1 angegeben, aber das Boot wird in dieser Wettfahrt nach Zielzeit gewertet (%2)</source>
        <translation>Place %1 given, but the boat is scored by finish time in this race (%2)</translation>
    </message>
    <message>
        <source>Platz %1 angegeben, aber die Gruppe %2 wird in dieser Wettfahrt nach Zielzeit gewertet (%3)</source>
        <translation>Place %1 given, but the group %2 is scored by finish time in this race (%3)</translation>
    </message>
    <message>
        <source>Keine gültige Zielzeit: %1 (%2)</source>
        <translation>Not a valid finish time: %1 (%2)</translation>
    </message>
    <message>
        <source>Kein gültiger Tag: %1 (%2)</source>
        <translation>Not a valid day: %1 (%2)</translation>
    </message>
    <message>
        <source>Keine Segelnummer dieser Wettfahrt: %1</source>
        <translation>No sail number of this race: %1</translation>
    </message>
    <message>
        <source>Segelnummer %1 passt auf mehrere Boote: %2</source>
        <translation>Sail number %1 fits several boats: %2</translation>
    </message>
    <message>
        <source>Das Boot segelt diese Wettfahrt nicht: %1</source>
        <translation>The boat does not sail this race: %1</translation>
    </message>
    <message>
        <source>Unbekannte ID: %1</source>
        <translation>Unknown ID: %1</translation>
    </message>
    <message>
        <source>%1 (%2): Achtung: Die Zielzeit %3 liegt vor dem Start %4. Sie wurde gespeichert; solange sie oder der Start nicht berichtigt ist, kann die Gruppe dieser Wettfahrt nicht gewertet werden.</source>
        <translation>%1 (%2): Warning: the finish time %3 lies before the start %4. It was stored; until it or the start is corrected, the group cannot be scored in this race.</translation>
    </message>
    <message>
        <source>Achtung: Die Zielzeit %1 liegt vor dem Start %2.
Sie wurde gespeichert; solange sie oder der Start nicht berichtigt ist, kann die Gruppe dieser Wettfahrt nicht gewertet werden.</source>
        <translation>Warning: the finish time %1 lies before the start %2.
It was stored; until it or the start is corrected, the group cannot be scored in this race.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Export erfolgreich:%1</source>
        <translation>Export done:%1</translation>
    </message>
    <message>
        <source>Keine Gruppe selektiert !</source>
        <translation>No group selected!</translation>
    </message>
    <message>
        <source>Login oder Passwort ist gespeichert, aber nicht lesbar (nicht Base64-kodiert)! Bitte neu eingeben.</source>
        <translation>Login or password is stored but cannot be read (not Base64-encoded)! Please enter them again.</translation>
    </message>
    <message>
        <source>Login oder Passwort nicht definiert!</source>
        <translation>Login or password not defined!</translation>
    </message>
    <message>
        <source>Es gibt keine RaceOffice Event ID</source>
        <translation>There is no RaceOffice event ID</translation>
    </message>
    <message>
        <source>Bitte zuerste eine Gesamtergebnisliste erzeugen!</source>
        <translation>Please make a series result list first!</translation>
    </message>
    <message>
        <source>Ergebnisdatei existiert nicht! Bitte zuerst Ergebnis erzeugen.</source>
        <translation>The result file does not exist! Please make the result first.</translation>
    </message>
    <message>
        <source>Bitte wähle Gesamtergebnisliste für die Übertragung zu %1!</source>
        <translation>Please choose the series result list for the transfer to %1!</translation>
    </message>
    <message>
        <source>ACHTUNG: Es kann immer nur eine Wertungsgruppe gewählt werden für die Übertragung zu %1!</source>
        <translation>WARNING: only one scoring group at a time can be chosen for the transfer to %1!</translation>
    </message>
    <message>
        <source>ABBRUCH: Bitte wenden Sie sich an den Hersteller (trg-regatta.org).</source>
        <translation>ABORTED: please contact the maker (trg-regatta.org).</translation>
    </message>
    <message>
        <source>Ergebnisdatei ist nicht übertragen: %1</source>
        <translation>The result file was not sent: %1</translation>
    </message>
    <message>
        <source>Bitte zuerste eine Meldeliste erzeugen!</source>
        <translation>Please make an entry list first!</translation>
    </message>
    <message>
        <source>Bitte zuerste eine Ergebnisliste erzeugen!</source>
        <translation>Please make a result list first!</translation>
    </message>
    <message>
        <source>Gruppe%1 ist nicht belegt</source>
        <translation>Group%1 is not filled</translation>
    </message>
    <message>
        <source>Die Regatta gehört zum RaceOffice Event &quot;%1&quot;, die Datei zum Event &quot;%2&quot;.<byte value="xd"/>Event ID ersetzen und Meldungen übernehmen?</source>
        <translation>The regatta belongs to the RaceOffice event &quot;%1&quot;, the file to the event &quot;%2&quot;.<byte value="xd"/>Replace the event ID and take the entries?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Keine Gruppen definiert!</source>
        <translation>No groups defined!</translation>
    </message>
    <message>
        <source>Sie können IMS Certifikate suchen, diese werden keinen Teilnehmer zugewiesen !</source>
        <translation>You can search IMS certificates; they will not be assigned to any entry!</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt ab dem nächsten Start des Programms.</source>
        <translation>The new language takes effect the next time the program starts.</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Live-Ergebnisse können nicht starten: </source>
        <translation>Live results cannot start: </translation>
    </message>
    <message>
        <source>Live: </source>
        <translation>Live: </translation>
    </message>
    <message>
        <source> erreichbar.</source>
        <translation> reachable.</translation>
    </message>
    <message>
        <source>Live-Ergebnisse beendet</source>
        <translation>Live results stopped</translation>
    </message>
    <message>
        <source> (läuft weiter)</source>
        <translation> (still running)</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Datei teilen</source>
        <translation>Split file</translation>
    </message>
    <message>
        <source>Regattadateien</source>
        <translation>Regatta files</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Stammdaten</source>
        <translation>&amp;Master data</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Logos</source>
        <translation>Logos</translation>
    </message>
    <message>
        <source>&amp;Meldungen</source>
        <translation>&amp;Entries</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>Meldegeld</source>
        <translation>Entry fees</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>csv Import</source>
        <translation>csv Import</translation>
    </message>
    <message>
        <source>trg Import</source>
        <translation>trg Import</translation>
    </message>
    <message>
        <source>Mondsee-Meldeportal</source>
        <translation>Mondsee entry portal</translation>
    </message>
    <message>
        <source>Import Swiss</source>
        <translation>Import Swiss</translation>
    </message>
    <message>
        <source>Refresh Certificates</source>
        <translation>Refresh Certificates</translation>
    </message>
    <message>
        <source>Suche Certificates</source>
        <translation>Search Certificates</translation>
    </message>
    <message>
        <source>Suche Club</source>
        <translation>Search Club</translation>
    </message>
    <message>
        <source>&amp;Gruppen</source>
        <translation>&amp;Groups</translation>
    </message>
    <message>
        <source>Gruppen</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Startzeiten</source>
        <translation>Start times</translation>
    </message>
    <message>
        <source>Automatische Gruppen Zuordnung</source>
        <translation>Automatic group assignment</translation>
    </message>
    <message>
        <source>PickUp Wertung</source>
        <translation>Pick-up scoring</translation>
    </message>
    <message>
        <source>&amp;Wettfahrt</source>
        <translation>&amp;Race</translation>
    </message>
    <message>
        <source>Wettfahrt</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Wettfahrt Defintion</source>
        <translation>Race definition</translation>
    </message>
    <message>
        <source>Wettfahrt kopieren / löschen</source>
        <translation>Copy / delete race</translation>
    </message>
    <message>
        <source>GPS Berechnung</source>
        <translation>GPS calculation</translation>
    </message>
    <message>
        <source>ORCint</source>
        <translation>ORCint</translation>
    </message>
    <message>
        <source>ORC Spez</source>
        <translation>ORC Spec</translation>
    </message>
    <message>
        <source>YS Spez</source>
        <translation>YS Spec</translation>
    </message>
    <message>
        <source>DH Spez</source>
        <translation>DH Spec</translation>
    </message>
    <message>
        <source>CAT Spez</source>
        <translation>CAT Spec</translation>
    </message>
    <message>
        <source>IRC Spez</source>
        <translation>IRC Spec</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Lists</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Live-Ergebnisse</source>
        <translation>Live results</translation>
    </message>
    <message>
        <source>Ergebnis-Website</source>
        <translation>Results website</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Suche Yardstick</source>
        <translation>Search Yardstick</translation>
    </message>
    <message>
        <source>Impressum</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Master data</translation>
    </message>
    <message>
        <source>Race Office</source>
        <translation>Race Office</translation>
    </message>
    <message>
        <source>Talvo Regatta Scoring - File Splitt</source>
        <translation>Talvo Regatta Scoring - File Split</translation>
    </message>
    <message>
        <source>Neue Datei nach Split öffnen</source>
        <translation>Open the new file after the split</translation>
    </message>
    <message>
        <source>Testlauf</source>
        <translation>Test run</translation>
    </message>
    <message>
        <source>Start Split</source>
        <translation>Start Split</translation>
    </message>
    <message>
        <source>Aktuelle Datei: </source>
        <translation>Current file: </translation>
    </message>
    <message>
        <source>neue Datei:</source>
        <translation>new file:</translation>
    </message>
    <message>
        <source>Gruppe: </source>
        <translation>Group: </translation>
    </message>
    <message>
        <source>keine Gruppen!</source>
        <translation>no groups!</translation>
    </message>
    <message>
        <source>No group selected</source>
        <translation>No group selected</translation>
    </message>
    <message>
        <source>Datei existiert bereits!
</source>
        <translation>File already exists!
</translation>
    </message>
    <message>
        <source>Gesamt Teilnehmer: </source>
        <translation>Total entries: </translation>
    </message>
    <message>
        <source>Anzahl Teilnehmer: </source>
        <translation>Number of entries: </translation>
    </message>
    <message>
        <source>Datei gesplitet!
Orginaldatei: </source>
        <translation>File split!
Original file: </translation>
    </message>
    <message>
        <source>
Splittdatei: </source>
        <translation>
Split file: </translation>
    </message>
    <message>
        <source>
Datei wird geöffnet: </source>
        <translation>
Opening file: </translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Live-Ergebnisse beenden</source>
        <translation>Stop live results</translation>
    </message>
    <message>
        <source>Nachrichten schließen</source>
        <translation>Close messages</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen speichern? 
</source>
        <translation>Do you want to save the changes? 
</translation>
    </message>
    <message>
        <source>Datei exisistiert! Datei öffnen</source>
        <translation>File exists! Open the file</translation>
    </message>
    <message>
        <source>Neue Regatta könnte nicht geöffnet werden!</source>
        <translation>The new regatta could not be opened!</translation>
    </message>
    <message>
        <source>Neue Regatta eröffnet: </source>
        <translation>New regatta opened: </translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen in 
</source>
        <translation>Do you want to save the changes in 
</translation>
    </message>
    <message>
        <source> speichern?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen speichern?
</source>
        <translation>Do you want to save the changes?
</translation>
    </message>
    <message>
        <source>Datei: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source> existiert nicht mehr !</source>
        <translation> no longer exists!</translation>
    </message>
    <message>
        <source>Soll Datei überschrieben werden ?
</source>
        <translation>Overwrite the file?
</translation>
    </message>
    <message>
        <source>Datei gespeichert als :</source>
        <translation>File saved as:</translation>
    </message>
    <message>
        <source>Datei existiert nicht: </source>
        <translation>File does not exist: </translation>
    </message>
    <message>
        <source>Schriftgröße</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Tallvo Regatta Scoring</source>
        <translation>Tallvo Regatta Scoring</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Talvo RS Files</source>
        <translation>Talvo RS Files</translation>
    </message>
    <message>
        <source> Dateien </source>
        <translation> Files </translation>
    </message>
    <message>
        <source>*.trg TALVO ng </source>
        <translation>*.trg TALVO ng </translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Keine Datei markiert !</source>
        <translation>No file selected!</translation>
    </message>
    <message>
        <source>Es konnte kein Programm gestartet werden, das diese Seite anzeigt:
</source>
        <translation>No program could be started to show this page:
</translation>
    </message>
    <message>
        <source>German (DE)</source>
        <translation>German (DE)</translation>
    </message>
    <message>
        <source>English (EN)</source>
        <translation>English (EN)</translation>
    </message>
    <message>
        <source>No certificate was selected.</source>
        <translation>No certificate was selected.</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Triple Number Offshore (low, med, high)</source>
        <translation>Triple Number Offshore (low, med, high)</translation>
    </message>
    <message>
        <source>Triple Number Inshore (low, med, high)</source>
        <translation>Triple Number Inshore (low, med, high)</translation>
    </message>
    <message>
        <source>Wind Speed:</source>
        <translation>Wind Speed:</translation>
    </message>
    <message>
        <source>6kt</source>
        <translation>6kt</translation>
    </message>
    <message>
        <source>8kt</source>
        <translation>8kt</translation>
    </message>
    <message>
        <source>10kt</source>
        <translation>10kt</translation>
    </message>
    <message>
        <source>12kt</source>
        <translation>12kt</translation>
    </message>
    <message>
        <source>14kt</source>
        <translation>14kt</translation>
    </message>
    <message>
        <source>16kt</source>
        <translation>16kt</translation>
    </message>
    <message>
        <source>20kt</source>
        <translation>20kt</translation>
    </message>
    <message>
        <source>(CS)</source>
        <translation>(CS)</translation>
    </message>
    <message>
        <source>Talvo RS  IRC Search</source>
        <translation>Talvo RS  IRC Search</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Search All</source>
        <translation>Search All</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>File not found: </translation>
    </message>
    <message>
        <source>Talvo Regatta Certificate Search (ORCInt &amp; ORC Club)</source>
        <translation>Talvo Regatta Certificate Search (ORCInt &amp; ORC Club)</translation>
    </message>
    <message>
        <source>RMS Links</source>
        <translation>RMS Links</translation>
    </message>
    <message>
        <source>RMS Add/Remove</source>
        <translation>RMS Add/Remove</translation>
    </message>
    <message>
        <source>Clear Values</source>
        <translation>Clear Values</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>ORC certificate files (RMS) download</source>
        <translation>ORC certificate files (RMS) download</translation>
    </message>
    <message>
        <source>No *.rms files in list!</source>
        <translation>No *.rms files in list!</translation>
    </message>
    <message>
        <source>Talvo Regatta Certificate Refresh (ORCInt &amp; ORC Club)</source>
        <translation>Talvo Regatta Certificate Refresh (ORCInt &amp; ORC Club)</translation>
    </message>
    <message>
        <source>Add/Remove</source>
        <translation>Add/Remove</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Update all</translation>
    </message>
    <message>
        <source>Refresh </source>
        <translation>Refresh </translation>
    </message>
    <message>
        <source>Talvo RS add/remove rms</source>
        <translation>Talvo RS add/remove rms</translation>
    </message>
    <message>
        <source>Add    </source>
        <translation>Add    </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Rotate course by angle</source>
        <translation>Rotate course by angle</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Scale length by factor</source>
        <translation>Scale length by factor</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Scale factor</translation>
    </message>
    <message>
        <source>Copy these settings to</source>
        <translation>Copy these settings to</translation>
    </message>
    <message>
        <source>selected class(es) + selected race(s)</source>
        <translation>selected class(es) + selected race(s)</translation>
    </message>
    <message>
        <source>selected class(es) + all races</source>
        <translation>selected class(es) + all races</translation>
    </message>
    <message>
        <source>all classes + selected race(s)</source>
        <translation>all classes + selected race(s)</translation>
    </message>
    <message>
        <source>   Race(s):</source>
        <translation>   Race(s):</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Copy settings from class:</source>
        <translation>Copy settings from class:</translation>
    </message>
    <message>
        <source> and race:</source>
        <translation> and race:</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>Seemeilenfaktor</source>
        <translation>Nautical mile factor</translation>
    </message>
    <message>
        <source>Kurs (nm)</source>
        <translation>Course (nm)</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Talvo RS GPS</source>
        <translation>Talvo RS GPS</translation>
    </message>
    <message>
        <source>Anzahl Schenkel</source>
        <translation>Number of legs</translation>
    </message>
    <message>
        <source>Gesamt Kurslänge</source>
        <translation>Total course length</translation>
    </message>
    <message>
        <source>Seemeilen</source>
        <translation>Nautical miles</translation>
    </message>
    <message>
        <source>GPS-Calculation</source>
        <translation>GPS-Calculation</translation>
    </message>
    <message>
        <source>Kurse</source>
        <translation>Courses</translation>
    </message>
    <message>
        <source>ORCint Course</source>
        <translation>ORCint Course</translation>
    </message>
    <message>
        <source>  ORCint-Class:</source>
        <translation>  ORCint-Class:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>No ORCint classes defined!</source>
        <translation>No ORCint classes defined!</translation>
    </message>
    <message>
        <source>Course-Length (nm)</source>
        <translation>Course-Length (nm)</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source># of Legs.</source>
        <translation># of Legs.</translation>
    </message>
    <message>
        <source>Calculate Legs</source>
        <translation>Calculate Legs</translation>
    </message>
    <message>
        <source>Calculate GPS</source>
        <translation>Calculate GPS</translation>
    </message>
    <message>
        <source>Rotate Course</source>
        <translation>Rotate Course</translation>
    </message>
    <message>
        <source>Scale Course</source>
        <translation>Scale Course</translation>
    </message>
    <message>
        <source>Save Course</source>
        <translation>Save Course</translation>
    </message>
    <message>
        <source>Load Course</source>
        <translation>Load Course</translation>
    </message>
    <message>
        <source>ORC-Club Course</source>
        <translation>ORC-Club Course</translation>
    </message>
    <message>
        <source>Class(es):</source>
        <translation>Class(es):</translation>
    </message>
    <message>
        <source>Copy selected settings to </source>
        <translation>Copy selected settings to </translation>
    </message>
    <message>
        <source>No ORC-Club classes defined!</source>
        <translation>No ORC-Club classes defined!</translation>
    </message>
    <message>
        <source>Wertungsart</source>
        <translation>Scoring method</translation>
    </message>
    <message>
        <source>Windperioden</source>
        <translation>Wind periods</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>bis (hh:mm:ss)</source>
        <translation>until (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Certificat is wrong</source>
        <translation>Certificate is wrong</translation>
    </message>
    <message>
        <source>Aktuelles Certificat löschen ?</source>
        <translation>Delete the current certificate?</translation>
    </message>
    <message>
        <source>Neue Crew</source>
        <translation>New crew</translation>
    </message>
    <message>
        <source>OeSV Segler suchen und hinzufügen</source>
        <translation>Search and add OeSV sailor</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Club Datenbank</source>
        <translation>Club database</translation>
    </message>
    <message>
        <source>Crew entfernen</source>
        <translation>Remove crew</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Boat</translation>
    </message>
    <message>
        <source>Crew</source>
        <translation>Crew</translation>
    </message>
    <message>
        <source>Messbrief</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Yardstick suchen</source>
        <translation>Search yardstick</translation>
    </message>
    <message>
        <source>Steuermann/-frau</source>
        <translation>Helm</translation>
    </message>
    <message>
        <source>OeSV Segler Suchen</source>
        <translation>Search OeSV sailor</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>fällig</source>
        <translation>due</translation>
    </message>
    <message>
        <source>Nachmeldung</source>
        <translation>Late entry</translation>
    </message>
    <message>
        <source>registriert /Segelanw.</source>
        <translation>registered / sailing instr.</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Steuermann</source>
        <translation>Helm</translation>
    </message>
    <message>
        <source>Eigner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Eingabetaste: „Name, Vorname“ in Name und Vorname teilen</source>
        <translation>Enter: split „Name, First name“ into name and first name</translation>
    </message>
    <message>
        <source>Eingabetaste: Club und Clubname aus der Club Datenbank</source>
        <translation>Enter: club and club name from the club database</translation>
    </message>
    <message>
        <source>Teilnahmen an Wettfahrten</source>
        <translation>Races sailed</translation>
    </message>
    <message>
        <source>SetAll</source>
        <translation>SetAll</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Alle Markierungen löschen</source>
        <translation>Clear all selections</translation>
    </message>
    <message>
        <source>Internal error: Class unidentified. Data could not be saved!</source>
        <translation>Internal error: Class unidentified. Data could not be saved!</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>Tabellen Ansicht: Handicaps</source>
        <translation>Table view: Handicaps</translation>
    </message>
    <message>
        <source>Regatta</source>
        <translation>Regatta</translation>
    </message>
    <message>
        <source>Vorbelegung Nation</source>
        <translation>Default nation</translation>
    </message>
    <message>
        <source>Crew (minimum)</source>
        <translation>Crew (minimum)</translation>
    </message>
    <message>
        <source>Prüfen doppelte Segelnummer</source>
        <translation>Check duplicate sail numbers</translation>
    </message>
    <message>
        <source>hier klicken, um den Dateinamen zu ändern</source>
        <translation>click here to change the file name</translation>
    </message>
    <message>
        <source>Sofort Drucken ohne Vorschau</source>
        <translation>Print at once without preview</translation>
    </message>
    <message>
        <source>Quittung</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Seriendruck (Alle Quittungen aller Teilnehmer)</source>
        <translation>Mail merge (all receipts of all entries)</translation>
    </message>
    <message>
        <source>Haftungsausschluss</source>
        <translation>Waiver</translation>
    </message>
    <message>
        <source>Seriendruck (Alle Haftungen aller Teilnehmer)</source>
        <translation>Mail merge (all waivers of all entries)</translation>
    </message>
    <message>
        <source>Variablen</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Talvo RS Meldegeld</source>
        <translation>Talvo RS Entry fees</translation>
    </message>
    <message>
        <source>Meldeliste</source>
        <translation>Entry list</translation>
    </message>
    <message>
        <source>Tabellen Ansicht</source>
        <translation>Table view</translation>
    </message>
    <message>
        <source>Neue Meldung</source>
        <translation>New entry</translation>
    </message>
    <message>
        <source>Neu ORC</source>
        <translation>New ORC</translation>
    </message>
    <message>
        <source>ORC Club</source>
        <translation>ORC Club</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>auto. Gr</source>
        <translation>auto. Gr</translation>
    </message>
    <message>
        <source>automatische Gruppeneinteilung</source>
        <translation>automatic group assignment</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Haftung</source>
        <translation>Waiver</translation>
    </message>
    <message>
        <source>Mail an Segler</source>
        <translation>Mail to sailors</translation>
    </message>
    <message>
        <source>OeSV Update</source>
        <translation>OeSV Update</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Suchen (F3)</source>
        <translation>Search (F3)</translation>
    </message>
    <message>
        <source>Anzahl Meldungen.: %1</source>
        <translation>Number of entries: %1</translation>
    </message>
    <message>
        <source>Kein Teilnehmer selektiert !</source>
        <translation>No entry selected!</translation>
    </message>
    <message>
        <source>Teilnehmer löschen ?</source>
        <translation>Delete the entry?</translation>
    </message>
    <message>
        <source>RaceOffice</source>
        <translation>RaceOffice</translation>
    </message>
    <message>
        <source>RaceOffice ist leider abgeschaltet!</source>
        <translation>RaceOffice is switched off, sorry!</translation>
    </message>
    <message>
        <source>Seriendrucken Quittung</source>
        <translation>Mail merge receipt</translation>
    </message>
    <message>
        <source>Vorlage nicht gefunden: </source>
        <translation>Template not found: </translation>
    </message>
    <message>
        <source>Talvo RS Meldungen</source>
        <translation>Talvo RS Entries</translation>
    </message>
    <message>
        <source>Meldungen pro Team</source>
        <translation>Entries per team</translation>
    </message>
    <message>
        <source>Sortierung:</source>
        <translation>Sort order:</translation>
    </message>
    <message>
        <source>Talvo RS Team</source>
        <translation>Talvo RS Team</translation>
    </message>
    <message>
        <source>Account: ?</source>
        <translation>Account: ?</translation>
    </message>
    <message>
        <source>XML an OeSV senden</source>
        <translation>Send XML to OeSV</translation>
    </message>
    <message>
        <source>OeSV Kalender</source>
        <translation>OeSV calendar</translation>
    </message>
    <message>
        <source>Update Teilnehmer</source>
        <translation>Update entries</translation>
    </message>
    <message>
        <source>schliessen</source>
        <translation>close</translation>
    </message>
    <message>
        <source>Internet: an</source>
        <translation>Internet: on</translation>
    </message>
    <message>
        <source>Internet: aus</source>
        <translation>Internet: off</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Kalender Aktualisieren</source>
        <translation>Update calendar</translation>
    </message>
    <message>
        <source>übernehmen</source>
        <translation>take over</translation>
    </message>
    <message>
        <source>Ergebnis zum OeSV senden</source>
        <translation>Send result to OeSV</translation>
    </message>
    <message>
        <source>%1 Meldungen</source>
        <translation>%1 entries</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Alle Überschreiben</source>
        <translation>Overwrite all</translation>
    </message>
    <message>
        <source>Update Rückfrage</source>
        <translation>Ask before update</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Start Update</translation>
    </message>
    <message>
        <source>alte Daten übernehmen</source>
        <translation>keep old data</translation>
    </message>
    <message>
        <source>neu Daten übernehmen</source>
        <translation>take new data</translation>
    </message>
    <message>
        <source>OeSV Kalender ist offline verfügbar (..\oesv\OeSVKalender.csv).[Datum der Datei:</source>
        <translation>OeSV calendar is available offline (..\oesv\OeSVKalender.csv).[Date of the file:</translation>
    </message>
    <message>
        <source>OeSV Kalender ist nicht verfügbar und muss aktualisiert werden.</source>
        <translation>OeSV calendar is not available and must be updated.</translation>
    </message>
    <message>
        <source>Keine Internetverbindung! Abgleich nicht möglich</source>
        <translation>No internet connection! Comparison not possible</translation>
    </message>
    <message>
        <source>Account: aus</source>
        <translation>Account: off</translation>
    </message>
    <message>
        <source>OeSV ZUgriff ist nicht möglich! (Returncode:%1)</source>
        <translation>OeSV access is not possible! (Return code:%1)</translation>
    </message>
    <message>
        <source>Account: ein</source>
        <translation>Account: on</translation>
    </message>
    <message>
        <source>ERROR: Kalender erzeugen! (ActionKalExecute)
</source>
        <translation>ERROR: creating the calendar! (ActionKalExecute)
</translation>
    </message>
    <message>
        <source>Der OeSV Kalender steht nicht zur Verfügung</source>
        <translation>The OeSV calendar is not available</translation>
    </message>
    <message>
        <source>Kein Suchergebnis erhalten!</source>
        <translation>No search result received!</translation>
    </message>
    <message>
        <source>OeSV Kalender ist aktualisiert!</source>
        <translation>OeSV calendar is updated!</translation>
    </message>
    <message>
        <source>Keine Regatta ausgewählt!</source>
        <translation>No regatta chosen!</translation>
    </message>
    <message>
        <source>Regatta wurde übernommen</source>
        <translation>Regatta taken over</translation>
    </message>
    <message>
        <source>Fehler: xml-Datei (</source>
        <translation>Error: xml file (</translation>
    </message>
    <message>
        <source>) existiert nicht!</source>
        <translation>) does not exist!</translation>
    </message>
    <message>
        <source>xml-Datei:
(</source>
        <translation>xml file:
(</translation>
    </message>
    <message>
        <source>) konnte nicht an den OeSV gesendet werden!
 (Returncode:%1)</source>
        <translation>) could not be sent to the OeSV!
 (Return code:%1)</translation>
    </message>
    <message>
        <source>) an den OeSV gesendet!
 (Returncode:0)</source>
        <translation>) sent to the OeSV!
 (Return code:0)</translation>
    </message>
    <message>
        <source>Keine abweichenden Daten zu übernehmen.</source>
        <translation>No differing data to take over.</translation>
    </message>
    <message>
        <source>1 Meldung wurde aktualisiert.</source>
        <translation>1 entry was updated.</translation>
    </message>
    <message>
        <source>%1 Meldungen wurden aktualisiert.</source>
        <translation>%1 entries were updated.</translation>
    </message>
    <message>
        <source>Talvo RS OeSV </source>
        <translation>Talvo RS OeSV </translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>OeSV Nr.</source>
        <translation>OeSV No.</translation>
    </message>
    <message>
        <source>Jahrgang</source>
        <translation>Year of birth</translation>
    </message>
    <message>
        <source>Lizenzen</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Take over</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vorname und Name dürfen nicht leer sein!</source>
        <translation>First name and name must not be empty!</translation>
    </message>
    <message>
        <source>Keine Internetverbindung! Suche nicht möglich</source>
        <translation>No internet connection! Search not possible</translation>
    </message>
    <message>
        <source>Talvo RS OeSV Mitglied suchen</source>
        <translation>Talvo RS Search OeSV member</translation>
    </message>
    <message>
        <source>Talvo RS Gruppen</source>
        <translation>Talvo RS Groups</translation>
    </message>
    <message>
        <source>OeSV</source>
        <translation>OeSV</translation>
    </message>
    <message>
        <source>Platz Offset </source>
        <translation>Place offset </translation>
    </message>
    <message>
        <source>(Gruppensegeln)</source>
        <translation>(fleet racing)</translation>
    </message>
    <message>
        <source>Ranglistenfaktor</source>
        <translation>Ranking factor</translation>
    </message>
    <message>
        <source>freigegebene Wettfahrten</source>
        <translation>released races</translation>
    </message>
    <message>
        <source>Gruppenverknüpfung</source>
        <translation>Group link</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Segelnummer</source>
        <translation>Sail number</translation>
    </message>
    <message>
        <source>Bootsklasse</source>
        <translation>Boat class</translation>
    </message>
    <message>
        <source>Vergütung</source>
        <translation>Handicap</translation>
    </message>
    <message>
        <source>Teilnehmer</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>Gruppendefinition</source>
        <translation>Group definition</translation>
    </message>
    <message>
        <source>&lt;ENTF&gt;: Zeit oder Datum löschen</source>
        <translation>&lt;DEL&gt;: delete time or date</translation>
    </message>
    <message>
        <source>Startzeitdefinition</source>
        <translation>Start time definition</translation>
    </message>
    <message>
        <source>TalvoNG ng Gruppe Neu</source>
        <translation>TalvoNG ng New group</translation>
    </message>
    <message>
        <source>TalvoNG ng Gruppe ändern</source>
        <translation>TalvoNG ng Change group</translation>
    </message>
    <message>
        <source>Soll die Gruppe gelöscht werden ?<byte value="xd"/></source>
        <translation>Delete the group?<byte value="xd"/></translation>
    </message>
    <message>
        <source>Gruppe kann nicht gelöscht werden; ID-Fehler</source>
        <translation>The group cannot be deleted; ID error</translation>
    </message>
    <message>
        <source>ACHTUNG Gruppe hat keine  ? </source>
        <translation>WARNING group has no  ? </translation>
    </message>
    <message>
        <source>ACHTUNG mindestens eine Gruppe hat keine  ?</source>
        <translation>WARNING at least one group has no  ?</translation>
    </message>
    <message>
        <source>Übereinstimmung  mit Suchtext</source>
        <translation>Match  with search text</translation>
    </message>
    <message>
        <source>Talvo RS Automatische Gruppen Zuordnung</source>
        <translation>Talvo RS Automatic group assignment</translation>
    </message>
    <message>
        <source>Wertungsgruppe</source>
        <translation>Scoring group</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Jetzt Ausführen!</source>
        <translation>Run now!</translation>
    </message>
    <message>
        <source>Zuordnen</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>Alle Zutreffenden</source>
        <translation>All matching</translation>
    </message>
    <message>
        <source>Nur Yachten die in keiner anderen Gruppe sind</source>
        <translation>Only yachts that are in no other group</translation>
    </message>
    <message>
        <source>Keine Zuordnen</source>
        <translation>Assign none</translation>
    </message>
    <message>
        <source>Aufheben</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Alle Nicht-Zutreffenden</source>
        <translation>All not matching</translation>
    </message>
    <message>
        <source>Keine Zuordnung aufheben</source>
        <translation>Remove no assignment</translation>
    </message>
    <message>
        <source>Bestimmter Bootstyp</source>
        <translation>Particular boat type</translation>
    </message>
    <message>
        <source>Bestimmter Club</source>
        <translation>Particular club</translation>
    </message>
    <message>
        <source>ORCint / ORC Club Yachten</source>
        <translation>ORCint / ORC Club yachts</translation>
    </message>
    <message>
        <source>Yachten beider Arten von Zertifikaten zugeordnen</source>
        <translation>Assign yachts with either kind of certificate</translation>
    </message>
    <message>
        <source>Nur Yachten mit ORCint Zertifikaten</source>
        <translation>Only yachts with ORCint certificates</translation>
    </message>
    <message>
        <source>Nur Yachten mit ORC Club Zertifikaten</source>
        <translation>Only yachts with ORC Club certificates</translation>
    </message>
    <message>
        <source>ORCint Racer/Cruiser</source>
        <translation>ORCint Racer/Cruiser</translation>
    </message>
    <message>
        <source>Cruiser und Racer sollen zugeordnet werden</source>
        <translation>Assign cruisers and racers</translation>
    </message>
    <message>
        <source>Nur Cruiser</source>
        <translation>Cruisers only</translation>
    </message>
    <message>
        <source>Nur Racer</source>
        <translation>Racers only</translation>
    </message>
    <message>
        <source>Talvo Regatta Einstellungen PickUp Wertungen</source>
        <translation>Talvo Regatta Settings pick-up scoring</translation>
    </message>
    <message>
        <source>Gruppe:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>FormActivate </source>
        <translation>FormActivate </translation>
    </message>
    <message>
        <source> trg_pickUpSpez</source>
        <translation> trg_pickUpSpez</translation>
    </message>
    <message>
        <source>Internal error: Situation with componentname &quot;%1&quot; invalid. Data not saved.</source>
        <translation>Internal error: Situation with componentname &quot;%1&quot; invalid. Data not saved.</translation>
    </message>
    <message>
        <source>Datenbank:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>ClubID:</source>
        <translation>ClubID:</translation>
    </message>
    <message>
        <source>Abk:</source>
        <translation>Abbr:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>ClubNO</source>
        <translation>ClubNO</translation>
    </message>
    <message>
        <source>ClubABK</source>
        <translation>ClubABBR</translation>
    </message>
    <message>
        <source>ClubNAME</source>
        <translation>ClubNAME</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>IDS_NoID</source>
        <translation>No ID</translation>
    </message>
    <message>
        <source>ready!</source>
        <translation>ready!</translation>
    </message>
    <message>
        <source>Talvo RS Clubs</source>
        <translation>Talvo RS Clubs</translation>
    </message>
    <message>
        <source>Club Namen</source>
        <translation>Club names</translation>
    </message>
    <message>
        <source>Club Liste bearbeiten</source>
        <translation>Edit club list</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>Texttrennzeichen</source>
        <translation>Field separator</translation>
    </message>
    <message>
        <source>Datenimport ab Zeile:</source>
        <translation>Import data from line:</translation>
    </message>
    <message>
        <source>Texterkennungszeichen: </source>
        <translation>Text qualifier: </translation>
    </message>
    <message>
        <source>Spaltenüberschrift</source>
        <translation>Column heading</translation>
    </message>
    <message>
        <source>Spaltenüberschrift den Spalten zuweisen</source>
        <translation>Assign column headings to the columns</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>nur Neu</source>
        <translation>new only</translation>
    </message>
    <message>
        <source>Suchen von (und):</source>
        <translation>Search for (and):</translation>
    </message>
    <message>
        <source>Import Dateien</source>
        <translation>Import files</translation>
    </message>
    <message>
        <source>keine markieren</source>
        <translation>select none</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Gemeldet</source>
        <translation>Entered</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Nat</source>
        <translation>Nat</translation>
    </message>
    <message>
        <source>Sailno</source>
        <translation>Sailno</translation>
    </message>
    <message>
        <source>Yachtname</source>
        <translation>Yacht name</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source> Keine Spalten ausgewählt!</source>
        <translation> No columns chosen!</translation>
    </message>
    <message>
        <source>%1  Yachten importiert !</source>
        <translation>%1  yachts imported!</translation>
    </message>
    <message>
        <source>%1 der markierten Boote sind schon gemeldet:
</source>
        <translation>%1 of the selected boats are entered already:
</translation>
    </message>
    <message>
        <source>

Ja: trotzdem hinzufügen
Nein: nur die neuen hinzufügen
Abbrechen: nichts importieren</source>
        <translation>

Yes: add them anyway
No: add only the new ones
Cancel: import nothing</translation>
    </message>
    <message>
        <source>Talvo NG Import</source>
        <translation>Talvo NG Import</translation>
    </message>
    <message>
        <source>Text/CSV</source>
        <translation>Text/CSV</translation>
    </message>
    <message>
        <source>CAM-Talvo-Meldeportal</source>
        <translation>CAM-Talvo entry portal</translation>
    </message>
    <message>
        <source>TalvoNG (*.TRG)</source>
        <translation>TalvoNG (*.TRG)</translation>
    </message>
    <message>
        <source>Datei laden</source>
        <translation>Load file</translation>
    </message>
    <message>
        <source>Datei aktualisieren</source>
        <translation>Update file</translation>
    </message>
    <message>
        <source>Anzahl Klassen:</source>
        <translation>Number of classes:</translation>
    </message>
    <message>
        <source>Anzahl Segler:</source>
        <translation>Number of sailors:</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Event:</translation>
    </message>
    <message>
        <source>Klassen / Gruppen</source>
        <translation>Classes / Groups</translation>
    </message>
    <message>
        <source>Import Talvo Regatta</source>
        <translation>Import Talvo Regatta</translation>
    </message>
    <message>
        <source>Datei existiert nicht!</source>
        <translation>File does not exist!</translation>
    </message>
    <message>
        <source>Anzahl Klassen: %1</source>
        <translation>Number of classes: %1</translation>
    </message>
    <message>
        <source>Anzahl Segler: %1</source>
        <translation>Number of sailors: %1</translation>
    </message>
    <message>
        <source>eingelesen</source>
        <translation>read</translation>
    </message>
    <message>
        <source>Talvo Import </source>
        <translation>Talvo Import </translation>
    </message>
    <message>
        <source>Talvo RS Swiss Sailing</source>
        <translation>Talvo RS Swiss Sailing</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Import XML</source>
        <translation>Import XML</translation>
    </message>
    <message>
        <source>Export XML</source>
        <translation>Export XML</translation>
    </message>
    <message>
        <source>Version 2012</source>
        <translation>Version 2012</translation>
    </message>
    <message>
        <source>Veranstaltenden Club in den Einstellungen ersetzen?
Bisher: </source>
        <translation>Replace the organising club in the settings?
So far: </translation>
    </message>
    <message>
        <source>
Neu: </source>
        <translation>
New: </translation>
    </message>
    <message>
        <source>Gruppensegeln  </source>
        <translation>Fleet racing  </translation>
    </message>
    <message>
        <source>Einteilung der Gruppen in </source>
        <translation>Split of the groups into </translation>
    </message>
    <message>
        <source>Einteilung Meldeliste</source>
        <translation>Split by entry list</translation>
    </message>
    <message>
        <source>Einteilung Ergebnis</source>
        <translation>Split by result</translation>
    </message>
    <message>
        <source>Anz. Gruppen:</source>
        <translation>No. of groups:</translation>
    </message>
    <message>
        <source>Gold Platz 1 - </source>
        <translation>Gold place 1 - </translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>1-2-3-4...(6)  1-2-3-4...(6) (Zick-Zack)</source>
        <translation>1-2-3-4...(6)  1-2-3-4...(6) (zigzag)</translation>
    </message>
    <message>
        <source>1-2-3-4...(6)  (6) ...4-3-2-1 (Schleife)</source>
        <translation>1-2-3-4...(6)  (6) ...4-3-2-1 (loop)</translation>
    </message>
    <message>
        <source>Sort: Rangliste</source>
        <translation>Sort: ranking</translation>
    </message>
    <message>
        <source>Meldung einteilen</source>
        <translation>Assign entries</translation>
    </message>
    <message>
        <source>Gruppe %1:</source>
        <translation>Group %1:</translation>
    </message>
    <message>
        <source>Gruppen neu eingeteilt!</source>
        <translation>Groups assigned anew!</translation>
    </message>
    <message>
        <source>ORC Meldeliste</source>
        <translation>ORC entry list</translation>
    </message>
    <message>
        <source>unter dem Steuermann</source>
        <translation>below the helm</translation>
    </message>
    <message>
        <source>als Spalten</source>
        <translation>as columns</translation>
    </message>
    <message>
        <source>freie Felder</source>
        <translation>free fields</translation>
    </message>
    <message>
        <source>freieSpalte</source>
        <translation>freeColumn</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Seitenumbruch</source>
        <translation>Page break</translation>
    </message>
    <message>
        <source>kein Seitenumbruch</source>
        <translation>no page break</translation>
    </message>
    <message>
        <source>nach jeder Gruppe</source>
        <translation>after each group</translation>
    </message>
    <message>
        <source>Sonderzeichen</source>
        <translation>Special characters</translation>
    </message>
    <message>
        <source>ASCII-konformen Umwandlung, z.B. ö=ouml; ... ä=auml;</source>
        <translation>ASCII conversion, e.g. ö=ouml; ... ä=auml;</translation>
    </message>
    <message>
        <source>originale Darstellung von öäüÖÄÜß</source>
        <translation>original form of öäüÖÄÜß</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Groß</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Klein</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Schrift: Default</source>
        <translation>Font: Default</translation>
    </message>
    <message>
        <source>Charset</source>
        <translation>Charset</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Zeile 1,3,5...</source>
        <translation>Row 1,3,5...</translation>
    </message>
    <message>
        <source>Zeile 2,4,6...</source>
        <translation>Row 2,4,6...</translation>
    </message>
    <message>
        <source>Linien bei Platz</source>
        <translation>Lines at place</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Memo Kopfzeile</source>
        <translation>Memo header</translation>
    </message>
    <message>
        <source>Memo Fußzeile</source>
        <translation>Memo footer</translation>
    </message>
    <message>
        <source>Bitte unterstütz mit dem Banner unsere Arbeit.

Danke Dein Talvo Regatta Team</source>
        <translation>Please support our work with the banner.

Thank you, your Talvo Regatta Team</translation>
    </message>
    <message>
        <source>Error by creating Scratch Sheets</source>
        <translation>Error by creating Scratch Sheets</translation>
    </message>
    <message>
        <source>Kein Programm zum Anzeigen von PDF gefunden: </source>
        <translation>No program found to show PDF: </translation>
    </message>
    <message>
        <source>Drucken fehlgeschlagen: </source>
        <translation>Printing failed: </translation>
    </message>
    <message>
        <source>Overwrite existing file:<byte value="xd"/></source>
        <translation>Overwrite existing file:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Fehler beim Erzeugen des Exports csv !
</source>
        <translation>Error while creating the csv export!
</translation>
    </message>
    <message>
        <source>Fehler beim Erzeugen des Exports csv !</source>
        <translation>Error while creating the csv export!</translation>
    </message>
    <message>
        <source>Regattaportal</source>
        <translation>Regatta portal</translation>
    </message>
    <message>
        <source>Listentyp</source>
        <translation>List type</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>Event ID</translation>
    </message>
    <message>
        <source>Ergebnisliste zu RO senden</source>
        <translation>Send result list to RO</translation>
    </message>
    <message>
        <source>Ergebnis erfolgreich zu RaceOffice übertragen!</source>
        <translation>Result sent to RaceOffice!</translation>
    </message>
    <message>
        <source>Ergebnis nicht erfolgreich übertragen!
</source>
        <translation>Result not sent!
</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht angelegt werden: </source>
        <translation>The folder cannot be created: </translation>
    </message>
    <message>
        <source>Listenname</source>
        <translation>List name</translation>
    </message>
    <message>
        <source>Vorgezogene Wertung</source>
        <translation>Preliminary scoring</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>Unterschriften-Liste</source>
        <translation>Signature list</translation>
    </message>
    <message>
        <source>Haftungsausschluß</source>
        <translation>Waiver</translation>
    </message>
    <message>
        <source>Wertung</source>
        <translation>Scoring</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Alle Gruppen wählen</source>
        <translation>Choose all groups</translation>
    </message>
    <message>
        <source>Keine Gruppen wählen</source>
        <translation>Choose no groups</translation>
    </message>
    <message>
        <source>Yardstick</source>
        <translation>Yardstick</translation>
    </message>
    <message>
        <source>YS provisorisch (600)</source>
        <translation>YS provisional (600)</translation>
    </message>
    <message>
        <source>Zeitformat</source>
        <translation>Time format</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Känguruh-Start</source>
        <translation>Pursuit start</translation>
    </message>
    <message>
        <source>Wettfahrtdauer (Minuten)</source>
        <translation>Race duration (minutes)</translation>
    </message>
    <message>
        <source>Yardstick Nullboot</source>
        <translation>Yardstick zero boat</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Startzeit bei Nullboot belassen</source>
        <translation>Keep the start time at the zero boat</translation>
    </message>
    <message>
        <source>Bitte zuerst die Wettfahrt wählen!</source>
        <translation>Please choose the race first!</translation>
    </message>
    <message>
        <source>Pressebericht</source>
        <translation>Press report</translation>
    </message>
    <message>
        <source>1-3 oder 2,4-6</source>
        <translation>1-3 or 2,4-6</translation>
    </message>
    <message>
        <source>Wettfahrten wählen</source>
        <translation>Choose races</translation>
    </message>
    <message>
        <source>Wettfahrten</source>
        <translation>Races</translation>
    </message>
    <message>
        <source>Streicher</source>
        <translation>Discards</translation>
    </message>
    <message>
        <source>Bitte den Ordner der Ergebnis-Website angeben.</source>
        <translation>Please give the folder of the results website.</translation>
    </message>
    <message>
        <source>Ordner:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>z. B. rsync -a ./ club@webspace:ergebnisse/</source>
        <translation>e.g. rsync -a ./ club@webspace:results/</translation>
    </message>
    <message>
        <source>Befehl danach:</source>
        <translation>Command afterwards:</translation>
    </message>
    <message>
        <source>Nach jeder Änderung schreiben</source>
        <translation>Write after each change</translation>
    </message>
    <message>
        <source>Jetzt schreiben</source>
        <translation>Write now</translation>
    </message>
    <message>
        <source>Datenfelder</source>
        <translation>Data fields</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Spezial</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Gruppensegeln</source>
        <translation>Fleet racing</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Liste zu RO senden</source>
        <translation>Send list to RO</translation>
    </message>
    <message>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <source>csv</source>
        <translation>csv</translation>
    </message>
    <message>
        <source>zum OeSV senden</source>
        <translation>send to OeSV</translation>
    </message>
    <message>
        <source>Missing Data: Kanguru</source>
        <translation>Missing Data: Kanguru</translation>
    </message>
    <message>
        <source>Fehler beim Erzeugen der Ansichten !</source>
        <translation>Error while creating the views!</translation>
    </message>
    <message>
        <source>Wertungsart:</source>
        <translation>Scoring method:</translation>
    </message>
    <message>
        <source>Startzeit Tag:</source>
        <translation>Start day:</translation>
    </message>
    <message>
        <source>Startzeit Zeit:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>rel.Startversch.:</source>
        <translation>rel. start offset:</translation>
    </message>
    <message>
        <source>Zielzeit Platz 1</source>
        <translation>Finish time 1st place</translation>
    </message>
    <message>
        <source>Zielzeit Letzter</source>
        <translation>Finish time last</translation>
    </message>
    <message>
        <source>Durchschn. Geschwindigkeit:</source>
        <translation>Average speed:</translation>
    </message>
    <message>
        <source>Talvo RS Wettfahrt kopieren/löschen</source>
        <translation>Talvo RS Copy/delete race</translation>
    </message>
    <message>
        <source>kopieren oder löschen?</source>
        <translation>copy or delete?</translation>
    </message>
    <message>
        <source>Wettfahrt kopieren</source>
        <translation>Copy race</translation>
    </message>
    <message>
        <source>Wettfahrt löschen</source>
        <translation>Delete race</translation>
    </message>
    <message>
        <source>Kopieren nach:</source>
        <translation>Copy to:</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>ausgewählte Wettfahrt:</source>
        <translation>chosen race:</translation>
    </message>
    <message>
        <source>Wettfahrt gelöscht</source>
        <translation>Race deleted</translation>
    </message>
    <message>
        <source>Wettfahrt kopiert</source>
        <translation>Race copied</translation>
    </message>
    <message>
        <source>Talvo RS Ergebnis Details</source>
        <translation>Talvo RS Result details</translation>
    </message>
    <message>
        <source>Platzkorrektur</source>
        <translation>Place correction</translation>
    </message>
    <message>
        <source>aktueller Platz</source>
        <translation>current place</translation>
    </message>
    <message>
        <source>neuer Platz</source>
        <translation>new place</translation>
    </message>
    <message>
        <source>Platz tauschen oder &quot;totes&quot; Rennen?</source>
        <translation>Swap places or &quot;dead heat&quot;?</translation>
    </message>
    <message>
        <source>Platz tauschen</source>
        <translation>Swap places</translation>
    </message>
    <message>
        <source>Totes Rennen</source>
        <translation>Dead heat</translation>
    </message>
    <message>
        <source>Zeitkorrektur</source>
        <translation>Time correction</translation>
    </message>
    <message>
        <source>Tonnen vor dem Ziel:</source>
        <translation>Marks before the finish:</translation>
    </message>
    <message>
        <source>Zeitstrafen/-korrekturen</source>
        <translation>Time penalties/corrections</translation>
    </message>
    <message>
        <source>Zeit und YS Strafen/-korrekturen</source>
        <translation>Time and YS penalties/corrections</translation>
    </message>
    <message>
        <source>aktueller Status / neuer Status</source>
        <translation>current status / new status</translation>
    </message>
    <message>
        <source>RDG - Redress</source>
        <translation>RDG - Redress</translation>
    </message>
    <message>
        <source>DPI - individuelle Strafe</source>
        <translation>DPI - individual penalty</translation>
    </message>
    <message>
        <source>Punkte </source>
        <translation>Points </translation>
    </message>
    <message>
        <source>SCP / ZFP</source>
        <translation>SCP / ZFP</translation>
    </message>
    <message>
        <source>individuelle beliebige Strafe (%)</source>
        <translation>individual penalty of any size (%)</translation>
    </message>
    <message>
        <source>Anz. Strafen (SCP/ZFP)</source>
        <translation>No. of penalties (SCP/ZFP)</translation>
    </message>
    <message>
        <source>Ergebnis darf gestrichen werden</source>
        <translation>Result may be discarded</translation>
    </message>
    <message>
        <source>Zieleinlauf</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Tag / Zeit (Zieleinlauf)</source>
        <translation>Day / time (finish)</translation>
    </message>
    <message>
        <source>Talvo RS Wettfahrt</source>
        <translation>Talvo RS Race</translation>
    </message>
    <message>
        <source>Wettfahrt:</source>
        <translation>Race:</translation>
    </message>
    <message>
        <source>Wettfahrt Definition</source>
        <translation>Race definition</translation>
    </message>
    <message>
        <source>Start Gruppen </source>
        <translation>Start groups </translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Meldungen (nicht gezeitet):</source>
        <translation>Entries (not timed):</translation>
    </message>
    <message>
        <source>Suchen / Filtern</source>
        <translation>Search / filter</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Teilnehmer-Infos anzeigen</source>
        <translation>Show entry details</translation>
    </message>
    <message>
        <source>Export all yacht without results</source>
        <translation>Export all yacht without results</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Clock time</translation>
    </message>
    <message>
        <source>autom. PC-Zeit Vergabe</source>
        <translation>autom. PC time</translation>
    </message>
    <message>
        <source>platzierte Meldungen:</source>
        <translation>placed entries:</translation>
    </message>
    <message>
        <source>Export Race</source>
        <translation>Export Race</translation>
    </message>
    <message>
        <source>Zeit/Platz korrigieren</source>
        <translation>Correct time/place</translation>
    </message>
    <message>
        <source>weitere Optionen</source>
        <translation>more options</translation>
    </message>
    <message>
        <source>Eintägig Wettfahrt (nur Zeiteingabe, ansonsten Datum und Zeiteingabe)</source>
        <translation>One-day race (time only; otherwise date and time)</translation>
    </message>
    <message>
        <source>streichbare Wettfahrt (wenn Nein -&gt; werden Streicher nicht für diese Wettfahrt angewendet)</source>
        <translation>discardable race (if No -&gt; discards are not applied to this race)</translation>
    </message>
    <message>
        <source>Wettfahrt wird nach dem Känguruh Modus gestartet</source>
        <translation>Race is started as a pursuit race</translation>
    </message>
    <message>
        <source>Gewichtung der Wettfahrt normal 1,0</source>
        <translation>Weight of the race, normally 1,0</translation>
    </message>
    <message>
        <source>Kurzername der Wettfahrt (max. 5 Zeichen)</source>
        <translation>Short name of the race (max. 5 characters)</translation>
    </message>
    <message>
        <source>Strafe kann nur für gewerteten Teilnehmer vergeben werden !</source>
        <translation>A penalty can only be given to a scored entry!</translation>
    </message>
    <message>
        <source>Export Done!</source>
        <translation>Export Done!</translation>
    </message>
    <message>
        <source>Unbekanntes Importformat (erste Zeile muss mit &quot;</source>
        <translation>Unknown import format (the first line must begin with &quot;</translation>
    </message>
    <message>
        <source>&quot; beginnen):
</source>
        <translation>&quot;):
</translation>
    </message>
    <message>
        <source>Einlesen ??</source>
        <translation>Read in ??</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Import ready and result is written to file:<byte value="xd"/></source>
        <translation>Import ready and result is written to file:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Talvo RS Wettfahrt Definition</source>
        <translation>Talvo RS Race definition</translation>
    </message>
    <message>
        <source>Kein gültiges Zeitformat!</source>
        <translation>Not a valid time format!</translation>
    </message>
    <message>
        <source>Talvo RS Clubdaten</source>
        <translation>Talvo RS Club data</translation>
    </message>
    <message>
        <source>Talvo RS Logos &amp; Sponsoren</source>
        <translation>Talvo RS Logos &amp; Sponsors</translation>
    </message>
    <message>
        <source>Auswählen ...</source>
        <translation>Choose ...</translation>
    </message>
    <message>
        <source>Pfad löschen</source>
        <translation>Clear path</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Zoom %</source>
        <translation>Zoom %</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>Talvo RS Offizielle</source>
        <translation>Talvo RS Officials</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Lizenznr</source>
        <translation>Licence no.</translation>
    </message>
    <message>
        <source>OeSV Mitgleid suchen</source>
        <translation>Search OeSV member</translation>
    </message>
    <message>
        <source>Talvo RS Einstellungen</source>
        <translation>Talvo RS Settings</translation>
    </message>
    <message>
        <source>Datum der Regatta</source>
        <translation>Date of the regatta</translation>
    </message>
    <message>
        <source>Anzahl der Streichergebnisse der Serie</source>
        <translation>Number of discards of the series</translation>
    </message>
    <message>
        <source>Die Streicher gelten, sobald so viele Wettfahrten gesegelt sind</source>
        <translation>The discards apply once this many races are sailed</translation>
    </message>
    <message>
        <source>Wertungsarten</source>
        <translation>Scoring methods</translation>
    </message>
    <message>
        <source>Wettfahrtleitung und Offizielle</source>
        <translation>Race committee and officials</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>RMS Files</source>
        <translation>RMS Files</translation>
    </message>
    <message>
        <source>Fehler Getkey Stammdaten:</source>
        <translation>Error Getkey master data:</translation>
    </message>
    <message>
        <source>Keiner Markiert</source>
        <translation>None selected</translation>
    </message>
    <message>
        <source>Talvo RS Yardstick</source>
        <translation>Talvo RS Yardstick</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Liste der Schlüsselwörter</source>
        <translation>List of keywords</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Verwalten</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>Import Datei</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>Schlüsselwort:</source>
        <translation>Keyword:</translation>
    </message>
    <message>
        <source>OeSV aktualisieren</source>
        <translation>Update OeSV</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>YS Tiefwasser</source>
        <translation>YS deep water</translation>
    </message>
    <message>
        <source>YS NeusiedlerSee</source>
        <translation>YS Lake Neusiedl</translation>
    </message>
    <message>
        <source>OeSV Import</source>
        <translation>OeSV Import</translation>
    </message>
    <message>
        <source>Schlüsselwort ändern</source>
        <translation>Change keyword</translation>
    </message>
    <message>
        <source>Schlüsselwort</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>Sollen das Schlüsselwort ersetzt werden ?</source>
        <translation>Replace the keyword?</translation>
    </message>
    <message>
        <source>Sollen alle Einträge mit gelöscht werden ?</source>
        <translation>Delete all entries with it?</translation>
    </message>
    <message>
        <source>Datei exisistiert nicht !</source>
        <translation>File does not exist!</translation>
    </message>
    <message>
        <source>Bitte ein Schlüsselwort (Gruppierung) eingeben !<byte value="xd"/>z.B. Yst2005, Bodensee2005, ...</source>
        <translation>Please enter a keyword (grouping)!<byte value="xd"/>e.g. Yst2005, Bodensee2005, ...</translation>
    </message>
    <message>
        <source>Import erfolgreich!</source>
        <translation>Import successful!</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Anzeigetafel im Clubhaus: &lt;a href=&quot;%1board&quot;&gt;%1board&lt;/a&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;Scoreboard in the clubhouse: &lt;a href=&quot;%1board&quot;&gt;%1board&lt;/a&gt;</translation>
    </message>
    <message>
        <source>gemeldete Teilnehmer: %1</source>
        <translation>entries: %1</translation>
    </message>
    <message>
        <source>gemeldete Teilnehmer: nicht möglich</source>
        <translation>entries: not possible</translation>
    </message>
    <message>
        <source>TALVO ng Neue Datei</source>
        <translation>TALVO ng New file</translation>
    </message>
    <message>
        <source>TALVO ng Datei öffnen</source>
        <translation>TALVO ng Open file</translation>
    </message>
    <message>
        <source>TALVO ng Speichern als</source>
        <translation>TALVO ng Save as</translation>
    </message>
    <message>
        <source>Cert. No:</source>
        <translation>Cert. No:</translation>
    </message>
    <message>
        <source>Sailno:</source>
        <translation>Sailno:</translation>
    </message>
    <message>
        <source>Boatname</source>
        <translation>Boatname</translation>
    </message>
    <message>
        <source>Start / Ziel</source>
        <translation>Start / Finish</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>TalvoNG YST Kurseinstellungen</source>
        <translation>TalvoNG YST Course settings</translation>
    </message>
    <message>
        <source>Gruppen:</source>
        <translation>Groups:</translation>
    </message>
    <message>
        <source>Berechnungsmethode</source>
        <translation>Calculation method</translation>
    </message>
    <message>
        <source>Berechne GPS</source>
        <translation>Calculate GPS</translation>
    </message>
    <message>
        <source>Berechne Schenkel</source>
        <translation>Calculate legs</translation>
    </message>
    <message>
        <source>Drehe Kurs</source>
        <translation>Rotate course</translation>
    </message>
    <message>
        <source>Skaliere Kurs</source>
        <translation>Scale course</translation>
    </message>
    <message>
        <source>Lade Kurs</source>
        <translation>Load course</translation>
    </message>
    <message>
        <source>Speichere Kurs</source>
        <translation>Save course</translation>
    </message>
    <message>
        <source>Talvo RS ORCInt Course Settings</source>
        <translation>Talvo RS ORCInt Course Settings</translation>
    </message>
    <message>
        <source>ORCint-Class:</source>
        <translation>ORCint-Class:</translation>
    </message>
    <message>
        <source>Race:</source>
        <translation>Race:</translation>
    </message>
    <message>
        <source>Handicap</source>
        <translation>Handicap</translation>
    </message>
    <message>
        <source>IMS Calculation Method</source>
        <translation>IMS Calculation Method</translation>
    </message>
    <message>
        <source>Scratch Boat</source>
        <translation>Scratch Boat</translation>
    </message>
    <message>
        <source>Windspeed</source>
        <translation>Windspeed</translation>
    </message>
    <message>
        <source>Talvo Regatta ORC-Club Course Settings</source>
        <translation>Talvo Regatta ORC-Club Course Settings</translation>
    </message>
    <message>
        <source>ORC-Club Classes</source>
        <translation>ORC-Club Classes</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Races</translation>
    </message>
    <message>
        <source>ORC-Club Handicap</source>
        <translation>ORC-Club Handicap</translation>
    </message>
    <message>
        <source>ORC-Club Calculation Method</source>
        <translation>ORC-Club Calculation Method</translation>
    </message>
    <message>
        <source>Talvo RS Berechnungsart</source>
        <translation>Talvo RS Calculation kind</translation>
    </message>
    <message>
        <source>Berechnungsart</source>
        <translation>Calculation kind</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Nation  Segelnr.</source>
        <translation>Nation  Sail no.</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Länge von [m]</source>
        <translation>Length from [m]</translation>
    </message>
    <message>
        <source>Länge bis [m]</source>
        <translation>Length to [m]</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Nachmeldegebühr</source>
        <translation>Late entry fee</translation>
    </message>
    <message>
        <source>OeSV No</source>
        <translation>OeSV No</translation>
    </message>
    <message>
        <source>Datum (von)</source>
        <translation>Date (from)</translation>
    </message>
    <message>
        <source>Datum (Bis)</source>
        <translation>Date (to)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Leider fehlt der Infotext!</source>
        <translation>Sorry, the info text is missing!</translation>
    </message>
    <message>
        <source>alte Daten</source>
        <translation>old data</translation>
    </message>
    <message>
        <source>neue OeSV Daten</source>
        <translation>new OeSV data</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Auto. Gruppenzuordnung</source>
        <translation>Auto. group assignment</translation>
    </message>
    <message>
        <source>Löschen Datum/Zeit</source>
        <translation>Delete date/time</translation>
    </message>
    <message>
        <source>Kopieren in Zeile</source>
        <translation>Copy into row</translation>
    </message>
    <message>
        <source>Kopieren in Spalte</source>
        <translation>Copy into column</translation>
    </message>
    <message>
        <source> und %1 weitere</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>%1 in Wettfahrt %2: %3, %4</source>
        <translation>%1 in race %2: %3, %4</translation>
    </message>
    <message>
        <source>Die Zuordnung ändert:</source>
        <translation>The assignment changes:</translation>
    </message>
    <message>
        <source>In die Gruppe (%1): </source>
        <translation>Into the group (%1): </translation>
    </message>
    <message>
        <source>Aus der Gruppe (%1): </source>
        <translation>Out of the group (%1): </translation>
    </message>
    <message>
        <source>Davon mit Ergebnissen, die die Gruppe wechseln (%1): </source>
        <translation>Of these, with results that change group (%1): </translation>
    </message>
    <message>
        <source>Startzeit-Konflikt (Wettfahrt noch ohne Ergebnisse): </source>
        <translation>Start time conflict (race without results yet): </translation>
    </message>
    <message>
        <source>Jetzt ausführen?</source>
        <translation>Run now?</translation>
    </message>
    <message>
        <source>Zuordnung abgelehnt: zwei verschiedene Startzeiten für </source>
        <translation>Assignment refused: two different start times for </translation>
    </message>
    <message>
        <source>Segelnr</source>
        <translation>Sail no</translation>
    </message>
    <message>
        <source>Bootstyp</source>
        <translation>Boat type</translation>
    </message>
    <message>
        <source>Bootsname</source>
        <translation>Boat name</translation>
    </message>
    <message>
        <source>Regatta: </source>
        <translation>Regatta: </translation>
    </message>
    <message>
        <source>Datum von: </source>
        <translation>Date from: </translation>
    </message>
    <message>
        <source>Datum bis: </source>
        <translation>Date to: </translation>
    </message>
    <message>
        <source>Datei von </source>
        <translation>Load file from </translation>
    </message>
    <message>
        <source> laden</source>
        <translation></translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Kopf und Fuß</source>
        <translation>Header and footer</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Save to</translation>
    </message>
    <message>
        <source>CSV-Export</source>
        <translation>CSV-Export</translation>
    </message>
    <message>
        <source>Connect To </source>
        <translation>Connect To </translation>
    </message>
    <message>
        <source>Der Befehl startet nicht: </source>
        <translation>The command does not start: </translation>
    </message>
    <message>
        <source>Der Befehl ist abgestürzt.</source>
        <translation>The command crashed.</translation>
    </message>
    <message>
        <source>Der Befehl lief zu lange und wurde beendet.</source>
        <translation>The command ran too long and was stopped.</translation>
    </message>
    <message>
        <source>Der Befehl endete mit %1.</source>
        <translation>The command ended with %1.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>unverändert</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>geschrieben: </source>
        <translation>written: </translation>
    </message>
    <message>
        <source>entfernt: </source>
        <translation>removed: </translation>
    </message>
    <message>
        <source>Talvo RS Listen</source>
        <translation>Talvo RS Lists</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>zu RO senden</source>
        <translation>send to RO</translation>
    </message>
    <message>
        <source>Wettfahrtname:</source>
        <translation>Race name:</translation>
    </message>
    <message>
        <source>Windrichtung</source>
        <translation>Wind direction</translation>
    </message>
    <message>
        <source>Windstärke</source>
        <translation>Wind strength</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Bahnlänge (sm)</source>
        <translation>Course length (nm)</translation>
    </message>
    <message>
        <source>Tages Wettfahrt / DayRace</source>
        <translation>Day race / DayRace</translation>
    </message>
    <message>
        <source>fester Wert (DNF, DNS, DSQ,,...)</source>
        <translation>fixed value (DNF, DNS, DSQ,,...)</translation>
    </message>
    <message>
        <source>in Prozent (100% = Neutral)</source>
        <translation>in percent (100% = neutral)</translation>
    </message>
    <message>
        <source>in Sekunden</source>
        <translation>in seconds</translation>
    </message>
    <message>
        <source>in YS Punkte</source>
        <translation>in YS points</translation>
    </message>
    <message>
        <source>Durchschnittswert aller Wettfahrten A 10 (a)</source>
        <translation>Average of all races A 10 (a)</translation>
    </message>
    <message>
        <source>Durchschnittswert vorangegangener Wettfahrten A 10 (b)</source>
        <translation>Average of the races before A 10 (b)</translation>
    </message>
    <message>
        <source>Individuelle Punktzahl A 10 (c)</source>
        <translation>Individual points A 10 (c)</translation>
    </message>
    <message>
        <source>Nat + Segelnummer</source>
        <translation>Nat + sail number</translation>
    </message>
    <message>
        <source>Startnummer</source>
        <translation>Start number</translation>
    </message>
    <message>
        <source>Nat + Segelnr</source>
        <translation>Nat + sail no</translation>
    </message>
    <message>
        <source>Startnr</source>
        <translation>Start no</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nichts übernommen, die Datei ist unverändert:
</source>
        <translation>Nothing taken, the file is unchanged:
</translation>
    </message>
    <message>
        <source>
Zeile </source>
        <translation>
Line </translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Choose logo</translation>
    </message>
    <message>
        <source>Wertungssystem</source>
        <translation>Point system</translation>
    </message>
    <message>
        <source>Regelwerk</source>
        <translation>Racing rules</translation>
    </message>
    <message>
        <source>Wettfahrt Typ</source>
        <translation>Race type</translation>
    </message>
    <message>
        <source>ab Wettfahrten</source>
        <translation>from races</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>ORC-Leistungskurve</source>
        <translation>ORC performance curve</translation>
    </message>
    <message>
        <source>Import Yardstick</source>
        <translation>Import Yardstick</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Änderungsliste</source>
        <translation>Change list</translation>
    </message>
    <message>
        <source>Live-Ergebnisse gestartet</source>
        <translation>Live results started</translation>
    </message>
    <message>
        <source>.blw</source>
        <translation>.blw</translation>
    </message>
    <message>
        <source>Jury-Entscheidung</source>
        <translation>Jury decision</translation>
    </message>
    <message>
        <source>Verhandlung</source>
        <translation>Hearing</translation>
    </message>
    <message>
        <source>Segelnr.</source>
        <translation>Sail no.</translation>
    </message>
    <message>
        <source>vorher</source>
        <translation>before</translation>
    </message>
    <message>
        <source>Entscheidung</source>
        <translation>Decision</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>trg::gui::ListPageTab</name>
    <message>
        <source>Liste gedruckt</source>
        <translation>List printed</translation>
    </message>
</context>
<context>
    <name>trg::gui::RaceStandingBar</name>
    <message>
        <source>Protestfrist fest:</source>
        <translation>Fixed protest time:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Uhrzeit, die für diese Wettfahrt die Minuten nach dem letzten Zieldurchgang ersetzt</source>
        <translation>Clock time that replaces the minutes after the last finish for this race</translation>
    </message>
    <message>
        <source>Wettfahrt endgültig</source>
        <translation>Race final</translation>
    </message>
    <message>
        <source>Wiedereröffnen</source>
        <translation>Reopen</translation>
    </message>
    <message>
        <source>Endgültige Wettfahrt ändern</source>
        <translation>Change a final race</translation>
    </message>
    <message>
        <source> ist endgültig. Grund der Änderung:</source>
        <translation> is final. Reason for the change:</translation>
    </message>
    <message>
        <source>: es fehlen noch Ergebnisse, die Wettfahrt bleibt vorläufig.</source>
        <translation>: results are still missing, the race stays provisional.</translation>
    </message>
    <message>
        <source>Wettfahrt: endgültig</source>
        <translation>Race: final</translation>
    </message>
    <message>
        <source>Keine Uhrzeit: </source>
        <translation>Not a clock time: </translation>
    </message>
</context>
<context>
    <name>trg::gui::TTRGAenderungsliste</name>
    <message>
        <source>Wettfahrt</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Boot (Segelnummer oder ID)</source>
        <translation>Boat (sail number or ID)</translation>
    </message>
    <message>
        <source>seit</source>
        <translation>since</translation>
    </message>
    <message>
        <source>seit der letzten Veröffentlichung</source>
        <translation>since the last publication</translation>
    </message>
    <message>
        <source>Änderungsliste</source>
        <translation>Change list</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Änderung</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Die Änderungsliste kann nicht gedruckt werden.</source>
        <translation>The change list cannot be printed.</translation>
    </message>
</context>
<context>
    <name>trg::gui::TTRGEntscheidung</name>
    <message>
        <source>Talvo RS Jury-Entscheidung</source>
        <translation>Talvo RS Jury decision</translation>
    </message>
    <message>
        <source>Ergebniscode</source>
        <translation>Result code</translation>
    </message>
    <message>
        <source>Strafpunkte (DPI)</source>
        <translation>Penalty points (DPI)</translation>
    </message>
    <message>
        <source>Wiedergutmachung (RDG)</source>
        <translation>Redress (RDG)</translation>
    </message>
    <message>
        <source>a: Mittel aller Wf.</source>
        <translation>a: average of all races</translation>
    </message>
    <message>
        <source>b: Mittel der Wf. davor</source>
        <translation>b: average of the races before</translation>
    </message>
    <message>
        <source>c: Punkte angeben</source>
        <translation>c: give points</translation>
    </message>
    <message>
        <source>Verhandlung Nr.:</source>
        <translation>Hearing no.:</translation>
    </message>
    <message>
        <source>Segelnummer:</source>
        <translation>Sail number:</translation>
    </message>
    <message>
        <source>Wettfahrt:</source>
        <translation>Race:</translation>
    </message>
    <message>
        <source>Entscheidung:</source>
        <translation>Decision:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Wiedergutmachung:</source>
        <translation>Redress:</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Liste drucken</source>
        <translation>Print list</translation>
    </message>
    <message>
        <source>Entscheidungen der Jury</source>
        <translation>Jury decisions</translation>
    </message>
    <message>
        <source>Bitte die Nummer der Verhandlung angeben.</source>
        <translation>Please give the hearing number.</translation>
    </message>
    <message>
        <source>Kein Boot hat diese Segelnummer.</source>
        <translation>No boat has this sail number.</translation>
    </message>
    <message>
        <source>Mehrere Boote haben diese Segelnummer; bitte mit Nation angeben.</source>
        <translation>Several boats have this sail number; please give it with the nation.</translation>
    </message>
    <message>
        <source>Das Boot segelt diese Wettfahrt nicht.</source>
        <translation>The boat does not sail this race.</translation>
    </message>
    <message>
        <source>Bitte die Punkte als Zahl angeben.</source>
        <translation>Please give the points as a number.</translation>
    </message>
    <message>
        <source>, Wettfahrt </source>
        <translation>, race </translation>
    </message>
    <message>
        <source> (Wettfahrt endgültig: Anwenden fragt nach dem Grund)</source>
        <translation> (race final: Apply asks for the reason)</translation>
    </message>
    <message>
        <source>Segelnr.</source>
        <translation>Sail no.</translation>
    </message>
    <message>
        <source>Pl. ohne</source>
        <translation>Pos. without</translation>
    </message>
    <message>
        <source>Pkt. ohne</source>
        <translation>Pts. without</translation>
    </message>
    <message>
        <source>Pl. mit</source>
        <translation>Pos. with</translation>
    </message>
    <message>
        <source>Pkt. mit</source>
        <translation>Pts. with</translation>
    </message>
    <message>
        <source>Jury-Entscheidung</source>
        <translation>Jury decision</translation>
    </message>
    <message>
        <source>Endgültige Wettfahrt ändern</source>
        <translation>Change a final race</translation>
    </message>
    <message>
        <source> ist endgültig. Grund der Änderung:</source>
        <translation> is final. Reason for the change:</translation>
    </message>
    <message>
        <source>Verhandlung </source>
        <translation>Hearing </translation>
    </message>
    <message>
        <source>Angewendet: Verhandlung </source>
        <translation>Applied: hearing </translation>
    </message>
</context>
<context>
    <name>trg::gui::TTRGStammdaten</name>
    <message>
        <source>Protestfrist (Min.)</source>
        <translation>Protest time (min.)</translation>
    </message>
    <message>
        <source>Minuten nach dem letzten Zieldurchgang einer Gruppe</source>
        <translation>Minutes after the last finish of a group</translation>
    </message>
</context>
</TS>
