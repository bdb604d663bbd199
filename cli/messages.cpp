#include "cli/messages.h"

namespace trg::cli {
namespace {

QString forEntry(const QString& entry) { return QStringLiteral(" (") + entry + u')'; }

}  // namespace

QString englishText(const core::CoreMessage& message) {
  using core::MessageCode;
  const QStringList& v = message.values;
  switch (message.code) {
    case MessageCode::ExportDone:
      return QStringLiteral("exported") + (v.isEmpty() ? QString() : u' ' + v[0]);
    case MessageCode::NoGroupSelected:
      return QStringLiteral("no scoring group chosen");
    case MessageCode::ExchangeUnreadableFile:
      return QStringLiteral("cannot read \"%1\"").arg(v.value(0));
    case MessageCode::ExchangeCodeNotImported:
      return QStringLiteral("%1%2: the code %3 is not imported: set it in the race window")
          .arg(v.value(1).simplified(), forEntry(v.value(2)), v.value(0));
    case MessageCode::ExchangeLineWithoutField:
      return QStringLiteral("line %1 of %2 has no field separator: %3").arg(v.value(0), v.value(1), v.value(2));
    case MessageCode::ExchangeBadPlace:
      return QStringLiteral("not a place: \"%1\"").arg(v.value(0)) + forEntry(v.value(1));
    case MessageCode::ExchangePlaceInTimedRace:
      return QStringLiteral("place %1 given, but %2 is scored by finish time in this race")
                 .arg(v.value(0),
                      v.value(1).isEmpty() ? QStringLiteral("the boat") : QStringLiteral("the group ") + v.value(1)) +
             forEntry(v.value(2));
    case MessageCode::ExchangeBadFinishTime:
      return QStringLiteral("not a finish time: \"%1\"").arg(v.value(0)) + forEntry(v.value(1));
    case MessageCode::ExchangeBadDay:
      return QStringLiteral("not a day: \"%1\"").arg(v.value(0)) + forEntry(v.value(1));
    case MessageCode::ExchangeUnknownSail:
      return QStringLiteral("no boat of this race has the sail number %1").arg(v.value(0));
    case MessageCode::ExchangeAmbiguousSail:
      return QStringLiteral("the sail number %1 fits several boats: %2").arg(v.value(0), v.value(1));
    case MessageCode::ExchangeBoatNotInRace:
      return QStringLiteral("the boat does not sail this race: %1").arg(v.value(0));
    case MessageCode::ExchangeUnknownId:
      return QStringLiteral("unknown ID: %1").arg(v.value(0));
    case MessageCode::FinishBeforeStart: {
      const QString warning = QStringLiteral(
                                  "the finish time %1 lies before the start %2; it was stored, but the "
                                  "boat's group cannot be scored in this race until it or the start is "
                                  "mended")
                                  .arg(v.value(v.size() - 2), v.value(v.size() - 1));
      return v.size() > 2 ? v[0] + forEntry(v[1]) + QStringLiteral(": ") + warning : warning;
    }
    case MessageCode::PortalAccountUnreadable:
      return QStringLiteral(
          "the stored portal login or password cannot be read (it is not Base64 of the text); "
          "store them with trg-cli portal-account FILE --login NAME");
    case MessageCode::PortalLoginMissing:
      return QStringLiteral("no portal login or password stored (\"TalvoUserName\" (1,0) and (2,0))");
    case MessageCode::PortalEventIdMissing:
      return QStringLiteral("no portal event ID stored (\"regatta\" (1,0))");
    case MessageCode::PortalNoSeriesList:
      return QStringLiteral("the series result has no boat: nothing to send");
    case MessageCode::PortalResultFileMissing:
      return QStringLiteral("the result page was not written: nothing to send");
    case MessageCode::PortalChooseSeriesList:
      return QStringLiteral("only the series result goes to %1").arg(v.value(0));
    case MessageCode::PortalOneGroupOnly:
      return QStringLiteral("only one scoring group at a time goes to %1").arg(v.value(0));
    case MessageCode::PortalAborted:
      return QStringLiteral("aborted: the result file cannot be written in ~/RaceOffice");
    case MessageCode::PortalNotSent:
      return QStringLiteral("the result file was not sent: ") + v.value(0);
    case MessageCode::FleetSplitNoEntryList:
      return QStringLiteral("the entry list has no boat: nothing to split");
    case MessageCode::FleetSplitNoResultList:
      return QStringLiteral("the series result has no boat: nothing to split");
    case MessageCode::FleetSplitGroupMissing:
      return QStringLiteral("target group %1 is not given").arg(v.value(0));
    case MessageCode::EntryFileOtherEvent:
      return QStringLiteral("the regatta belongs to portal event \"%1\", the file to event \"%2\"")
          .arg(v.value(0), v.value(1));
    case MessageCode::Text:
      return v.value(0);
  }
  return {};
}

const core::ExplanationWording& englishExplanationWording() {
  static const core::ExplanationWording wording{
      .decimalMark = u'.',
      .timeCorrection = u"time correction %1 s: %2 %1 s = %3"_qs,
      .timePercent = u"time correction %1 %: %2 × %1 / 100 = %3"_qs,
      .yardstick = u"Yardstick %1%4: %2 × 100 / %1 = %3"_qs,
      .yardstickAustrian = u"Yardstick OeSV %1%4: %2 × 600 / %1 = %3"_qs,
      .yardstickDistance = u"Yardstick %1%7, time on distance: %2 + %3 NM × (%4 − %1) × %5 s = %6"_qs,
      .yardstickCorrected = u" (correction %1 included)"_qs,
      .baz = u"B.A.Z. %1: %2 × 100 / %1 = %3"_qs,
      .irc = u"IRC %1: %2 × %1 = %3"_qs,
      .tcf = u"TCF %1: %2 × %1 = %3"_qs,
      .danishTime = u"DH %1: %2 × %1 = %3"_qs,
      .danishDistance = u"DH %1: %2 − %3 NM × (%1 − %4) s = %5"_qs,
      .catstick = u"Catstick: %1 = %2"_qs,
      .orcTimeOnTime = u"ORC ToT %1: %2 × %1 = %3"_qs,
      .orcTimeOnDistance = u"ORC ToD %1: %2 + %3 NM × (650 − %1) s = %4"_qs,
      .orcPerformanceLine = u"ORC PLT %1 / PLD %2: %3 × %1 − %4 NM × %2 s = %5"_qs,
      .orcCourseTimeOnTime = u"ORC %1 kn: %3 × %2 = %4"_qs,
      .orcWinnersWind = u"ORC, the winner's wind %1 kn: %2 NM × (%3 + %4 − %5) s = %6"_qs,
      .place = u"place %1"_qs,
      .placePoints = u" = %1 points"_qs,
      .sharedPlaces = u"places %1–%2 shared: %3 points"_qs,
      .codeEntries = u"%1: %2 = %3 entries + 1, A5.2"_qs,
      .codeStartArea = u"%1: %2 = %3 entries − %4 DNC + 1, A5.3"_qs,
      .codeAllListed = u"%1: %2 = %3 boats listed + 1"_qs,
      .codeFixed = u"%1: %2, the race's fixed points"_qs,
      .codeZurich = u"%1: %2 (Zurich-LC)"_qs,
      .codeBsvb = u"%1: %2 (BSVb Formel)"_qs,
      .notSailing = u"not sailing"_qs,
      .penaltyPlaces = u"%1 %2: %3 + %4 = %5"_qs,
      .penaltyPoints = u"%1 %2 of %3 DNF points: %4 + %5 = %6"_qs,
      .limited = u", at most DNF %1"_qs,
      .dpi = u"DPI: %1 + %2 = %3"_qs,
      .rdgPoints = u"RDG c: %1 points"_qs,
      .rdgAverage = u"RDG %1: average of races %2 = %3"_qs,
      .rdgNotAveraged = u"RDG %1: no race to average, %2 points as scored"_qs,
      .weight = u"weight %1: %2 × %1 = %3"_qs,
      .discard = u"discard %1 of %2"_qs,
      .notDiscardableCode = u"not discardable: %1"_qs,
      .notDiscardableRace = u"not discardable: the race is never discarded"_qs,
      .notDiscardableBoat = u"not discardable: discarding not allowed for the boat"_qs,
  };
  return wording;
}

}  // namespace trg::cli
