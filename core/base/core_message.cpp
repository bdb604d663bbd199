#include "core/base/core_message.h"

namespace trg::core {
namespace {

// " (M 3)" after a line's reason: the boat it was read for.
QString forEntry(const QString& entry) { return QStringLiteral(" (") + entry + u')'; }

}  // namespace

QString GermanText(const CoreMessage& message) {
  const QStringList& v = message.values;
  switch (message.code) {
    case MessageCode::ExportDone:
      return QStringLiteral("Export erfolgreich:") + (v.isEmpty() ? QString() : u' ' + v[0]);
    case MessageCode::NoGroupSelected:
      return QStringLiteral("Keine Gruppe selektiert !");
    case MessageCode::ExchangeUnreadableFile:
      return QStringLiteral("Datei kann nicht gelesen werden: ") + v.value(0);
    case MessageCode::ExchangeCodeNotImported:
      return QStringLiteral("ACHTUNG Status ") + v.value(0) + QStringLiteral(" kann nicht importiert werden!") +
             QStringLiteral("\rSegelnummer:") + v.value(1) + forEntry(v.value(2));
    case MessageCode::ExchangeLineWithoutField:
      return QStringLiteral("Error in Line ") + v.value(0) + u'/' + v.value(1) + QStringLiteral("\r") + v.value(2);
    case MessageCode::ExchangeBadPlace:
      return QStringLiteral("Kein gültiger Platz: ") + v.value(0) + forEntry(v.value(1));
    case MessageCode::ExchangePlaceInTimedRace:
      return QStringLiteral("Platz %1 angegeben, aber %2 wird in dieser Wettfahrt nach Zielzeit gewertet")
                 .arg(v.value(0),
                      v.value(1).isEmpty() ? QStringLiteral("das Boot") : QStringLiteral("die Gruppe ") + v.value(1)) +
             forEntry(v.value(2));
    case MessageCode::ExchangeBadFinishTime:
      return QStringLiteral("Keine gültige Zielzeit: ") + v.value(0) + forEntry(v.value(1));
    case MessageCode::ExchangeBadDay:
      return QStringLiteral("Kein gültiger Tag: ") + v.value(0) + forEntry(v.value(1));
    case MessageCode::ExchangeUnknownSail:
      return QStringLiteral("Keine Segelnummer dieser Wettfahrt: ") + v.value(0);
    case MessageCode::ExchangeAmbiguousSail:
      return QStringLiteral("Segelnummer %1 passt auf mehrere Boote: %2").arg(v.value(0), v.value(1));
    case MessageCode::ExchangeBoatNotInRace:
      return QStringLiteral("Das Boot segelt diese Wettfahrt nicht: ") + v.value(0);
    case MessageCode::ExchangeUnknownId:
      return QStringLiteral("Unbekannte ID: ") + v.value(0);
    case MessageCode::FinishBeforeStart: {
      const QString warning =
          QStringLiteral(
              "Achtung: Die Zielzeit %1 liegt vor dem Start %2.\nSie wurde gespeichert; solange sie "
              "oder der Start nicht berichtigt ist, kann die Gruppe dieser Wettfahrt nicht gewertet werden.")
              .arg(v.value(v.size() - 2), v.value(v.size() - 1));
      // The race exchange import names the boat, on one line.
      return v.size() > 2 ? v[0] + forEntry(v[1]) + QStringLiteral(": ") + QString(warning).replace(u'\n', u' ')
                          : warning;
    }
    case MessageCode::PortalAccountUnreadable:
      return QStringLiteral(
          "Login oder Passwort ist gespeichert, aber nicht lesbar (nicht Base64-kodiert)! Bitte neu eingeben.");
    case MessageCode::PortalLoginMissing:
      return QStringLiteral("Login oder Passwort nicht definiert!");
    case MessageCode::PortalEventIdMissing:
      return QStringLiteral("Es gibt keine RaceOffice Event ID");
    case MessageCode::PortalNoSeriesList:
      return QStringLiteral("Bitte zuerste eine Gesamtergebnisliste erzeugen!");
    case MessageCode::PortalResultFileMissing:
      return QStringLiteral("Ergebnisdatei existiert nicht! Bitte zuerst Ergebnis erzeugen.");
    case MessageCode::PortalChooseSeriesList:
      return QStringLiteral("Bitte wähle Gesamtergebnisliste für die Übertragung zu ") + v.value(0) + u'!';
    case MessageCode::PortalOneGroupOnly:
      return QStringLiteral("ACHTUNG: Es kann immer nur eine Wertungsgruppe gewählt werden für die Übertragung zu ") +
             v.value(0) + u'!';
    case MessageCode::PortalAborted:
      return QStringLiteral("ABBRUCH: Bitte wenden Sie sich an den Hersteller (trg-regatta.org).");
    case MessageCode::PortalNotSent:
      return QStringLiteral("Ergebnisdatei ist nicht übertragen: ") + v.value(0);
    case MessageCode::FleetSplitNoEntryList:
      return QStringLiteral("Bitte zuerste eine Meldeliste erzeugen!");
    case MessageCode::FleetSplitNoResultList:
      return QStringLiteral("Bitte zuerste eine Ergebnisliste erzeugen!");
    case MessageCode::FleetSplitGroupMissing:
      return QStringLiteral("Gruppe%1 ist nicht belegt").arg(v.value(0));
    case MessageCode::EntryFileOtherEvent:
      return QStringLiteral(
                 "Die Regatta gehört zum RaceOffice Event \"%1\", die Datei zum Event \"%2\".\r"
                 "Event ID ersetzen und Meldungen übernehmen?")
          .arg(v.value(0), v.value(1));
    case MessageCode::Text:
      return v.value(0);
  }
  return {};
}

}  // namespace trg::core
