/*
 * Turns a CoreMessage, a code with its list of text values, into a format and the values that fill
 * it, and into the German text made from them. GermanWording covers the general, portal,
 * fleet-split and entry-file codes and hands every other code to exchangeWording, whose default
 * shows the first value alone. GermanText fills the format in one pass with FillMessage. A value
 * missing from the list reads as an empty text, as QStringList::value gives for an index out of
 * range, so a short list never breaks a wording.
 */
#include "core/base/core_message.h"
#include "core/base/message_wording.h"

#include <QtGlobal>

namespace trg::core {

namespace {

// The formats are marked for the desktop program's translation (context
// "CoreMessage"); the German ones are the windows' texts byte for byte.

MessageWording exchangeWording(const CoreMessage& message) {
  const QStringList& v = message.values;
  // Codes of the race exchange import and the finish-before-start check; each case passes, in
  // order, the values its format's places take.
  switch (message.code) {
    case MessageCode::ExchangeUnreadableFile:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Datei kann nicht gelesen werden: %1"), {v.value(0)}};
    case MessageCode::ExchangeCodeNotImported:
      return {QT_TRANSLATE_NOOP("CoreMessage", "ACHTUNG Status %1 kann nicht importiert werden!\rSegelnummer:%2 (%3)"),
              {v.value(0), v.value(1), v.value(2)}};
    case MessageCode::ExchangeLineWithoutField:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Error in Line %1/%2\r%3"), {v.value(0), v.value(1), v.value(2)}};
    case MessageCode::ExchangeBadPlace:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Kein gültiger Platz: %1 (%2)"), {v.value(0), v.value(1)}};
    // The second value picks the wording: when it is empty the boat wording is used, and %2 there
    // takes the third value. For example, {"3", "", "GER 12"} reads "Platz 3 angegeben, aber das
    // Boot wird ... gewertet (GER 12)".
    case MessageCode::ExchangePlaceInTimedRace:
      if (v.value(1).isEmpty()) {
        return {
            QT_TRANSLATE_NOOP("CoreMessage",
                              "Platz %1 angegeben, aber das Boot wird in dieser Wettfahrt nach Zielzeit gewertet (%2)"),
            {v.value(0), v.value(2)}};
      }
      return {QT_TRANSLATE_NOOP(
                  "CoreMessage",
                  "Platz %1 angegeben, aber die Gruppe %2 wird in dieser Wettfahrt nach Zielzeit gewertet (%3)"),
              {v.value(0), v.value(1), v.value(2)}};
    case MessageCode::ExchangeBadFinishTime:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Keine gültige Zielzeit: %1 (%2)"), {v.value(0), v.value(1)}};
    case MessageCode::ExchangeBadDay:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Kein gültiger Tag: %1 (%2)"), {v.value(0), v.value(1)}};
    case MessageCode::ExchangeUnknownSail:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Keine Segelnummer dieser Wettfahrt: %1"), {v.value(0)}};
    case MessageCode::ExchangeAmbiguousSail:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Segelnummer %1 passt auf mehrere Boote: %2"), {v.value(0), v.value(1)}};
    case MessageCode::ExchangeBoatNotInRace:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Das Boot segelt diese Wettfahrt nicht: %1"), {v.value(0)}};
    case MessageCode::ExchangeUnknownId:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Unbekannte ID: %1"), {v.value(0)}};
    // With more than two values, the first two lead the line and the last two are the finish and
    // the start, whatever lies between. For example, {"GER 1", "X", "10:05", "10:10"} gives "GER 1
    // (X): Achtung: Die Zielzeit 10:05 liegt vor dem Start 10:10. ...".
    case MessageCode::FinishBeforeStart:
      // The race exchange import names the boat, on one line.
      if (v.size() > 2) {
        return {QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "%1 (%2): Achtung: Die Zielzeit %3 liegt vor dem Start %4. Sie wurde gespeichert; solange "
                    "sie oder der Start nicht berichtigt ist, kann die Gruppe dieser Wettfahrt nicht gewertet "
                    "werden."),
                {v[0], v[1], v[v.size() - 2], v[v.size() - 1]}};
      }
      // With one value, value(-1) is empty, so the finish is blank and that value is taken as the
      // start; with none, both are blank.
      return {
          QT_TRANSLATE_NOOP("CoreMessage",
                            "Achtung: Die Zielzeit %1 liegt vor dem Start %2.\nSie wurde gespeichert; solange sie oder "
                            "der Start nicht berichtigt ist, kann die Gruppe dieser Wettfahrt nicht gewertet werden."),
          {v.value(v.size() - 2), v.value(v.size() - 1)}};
    // Any code not worded here shows its first value unchanged.
    default:
      return {QT_TRANSLATE_NOOP("CoreMessage", "%1"), {v.value(0)}};
  }
}

}  // namespace

// Each case lists exactly the values its format's places use; codes with no places pass none.
MessageWording GermanWording(const CoreMessage& message) {
  const QStringList& v = message.values;
  switch (message.code) {
    case MessageCode::ExportDone:
      // The space comes only with a value, so an export without one reads "Export erfolgreich:"
      // with nothing after the colon.
      return {QT_TRANSLATE_NOOP("CoreMessage", "Export erfolgreich:%1"), {v.isEmpty() ? QString() : u' ' + v[0]}};
    case MessageCode::NoGroupSelected:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Keine Gruppe selektiert !")};
    case MessageCode::PortalAccountUnreadable:
      return {QT_TRANSLATE_NOOP(
          "CoreMessage",
          "Login oder Passwort ist gespeichert, aber nicht lesbar (nicht Base64-kodiert)! Bitte neu eingeben.")};
    case MessageCode::PortalLoginMissing:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Login oder Passwort nicht definiert!")};
    case MessageCode::PortalEventIdMissing:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Es gibt keine RaceOffice Event ID")};
    case MessageCode::PortalNoSeriesList:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Bitte zuerste eine Gesamtergebnisliste erzeugen!")};
    case MessageCode::PortalResultFileMissing:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Ergebnisdatei existiert nicht! Bitte zuerst Ergebnis erzeugen.")};
    case MessageCode::PortalChooseSeriesList:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Bitte wähle Gesamtergebnisliste für die Übertragung zu %1!"),
              {v.value(0)}};
    case MessageCode::PortalOneGroupOnly:
      return {
          QT_TRANSLATE_NOOP("CoreMessage",
                            "ACHTUNG: Es kann immer nur eine Wertungsgruppe gewählt werden für die Übertragung zu %1!"),
          {v.value(0)}};
    case MessageCode::PortalAborted:
      return {QT_TRANSLATE_NOOP("CoreMessage", "ABBRUCH: Bitte wenden Sie sich an den Hersteller (trg-regatta.org).")};
    case MessageCode::PortalNotSent:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Ergebnisdatei ist nicht übertragen: %1"), {v.value(0)}};
    case MessageCode::FleetSplitNoEntryList:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Bitte zuerste eine Meldeliste erzeugen!")};
    case MessageCode::FleetSplitNoResultList:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Bitte zuerste eine Ergebnisliste erzeugen!")};
    case MessageCode::FleetSplitGroupMissing:
      return {QT_TRANSLATE_NOOP("CoreMessage", "Gruppe%1 ist nicht belegt"), {v.value(0)}};
    case MessageCode::EntryFileOtherEvent:
      return {QT_TRANSLATE_NOOP("CoreMessage",
                                "Die Regatta gehört zum RaceOffice Event \"%1\", die Datei zum Event \"%2\".\r"
                                "Event ID ersetzen und Meldungen übernehmen?"),
              {v.value(0), v.value(1)}};
    // A free text carried as the first value, shown as it is.
    case MessageCode::Text:
      return {QT_TRANSLATE_NOOP("CoreMessage", "%1"), {v.value(0)}};
    // Every code not listed above, the exchange codes among them, is worded there.
    default:
      return exchangeWording(message);
  }
}

// Only %1 to %9 are places. A "%0", a "%" before any other character, and a final "%" are copied
// as they are, and a place beyond the arguments becomes empty. "%12" is %1 followed by "2": with
// {"a"} it reads "a2".
QString FillMessage(const QString& format, const QStringList& arguments) {
  // One pass, so that a value holding "%2" stays as it is.
  QString text;
  text.reserve(format.size());
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == u'%' && i + 1 < format.size() && format[i + 1] >= u'1' && format[i + 1] <= u'9') {
      const int index = format[i + 1].digitValue() - 1;
      // Appended as it is and never scanned again: "Gruppe%1 ist nicht belegt" filled with {"%2"}
      // reads "Gruppe%2 ist nicht belegt".
      text += arguments.value(index);
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

// The untranslated German text. No translation is looked up here; the format's bytes are read as
// UTF-8 and filled with the wording's values.
QString GermanText(const CoreMessage& message) {
  const MessageWording wording = GermanWording(message);
  return FillMessage(QString::fromUtf8(wording.format), wording.values);
}

}  // namespace trg::core
