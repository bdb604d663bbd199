/*
 * Turns a core message into the command line's English text by its code, filling each text's
 * placeholders from the message's values in a fixed order per code. The one helper appends an
 * entry in parentheses after a text. The cases that do not check the size of the values read them
 * with QStringList::value, which gives an empty string for a missing position, so a message with
 * too few values still yields a text.
 */
#include "cli/messages.h"

namespace trg::cli {
namespace {

// Gives " (entry)" with a leading space, so callers can append it straight after a text; entry "4"
// gives " (4)".
QString forEntry(const QString& entry) { return QStringLiteral(" (") + entry + u')'; }

}  // namespace

QString englishText(const core::CoreMessage& message) {
  using core::MessageCode;
  const QStringList& v = message.values;
  switch (message.code) {
    case MessageCode::ExportDone:
      // The first value, when there is one, follows after a space: {"list.html"} gives "exported
      // list.html", and no values give "exported".
      return QStringLiteral("exported") + (v.isEmpty() ? QString() : u' ' + v[0]);
    case MessageCode::NoGroupSelected:
      return QStringLiteral("no scoring group chosen");
    case MessageCode::ExchangeUnreadableFile:
      return QStringLiteral("cannot read \"%1\"").arg(v.value(0));
    case MessageCode::ExchangeCodeNotImported:
      // The values are used out of order: value 1, with its whitespace collapsed, comes first,
      // value 2 follows in parentheses, and value 0 is the code. The multi-argument arg fills all
      // three in one pass, so a value holding "%1" is not substituted again.
      return QStringLiteral("%1%2: the code %3 is not imported: set it in the race window")
          .arg(v.value(1).simplified(), forEntry(v.value(2)), v.value(0));
    case MessageCode::ExchangeLineWithoutField:
      return QStringLiteral("line %1 of %2 has no field separator: %3").arg(v.value(0), v.value(1), v.value(2));
    case MessageCode::ExchangeBadPlace:
      // The entry is added after arg, so it is never scanned for placeholders.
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
      // The finish and the start are the last two values. With more than two, the first two are
      // put before the warning, so {a, b, "10:05", "10:20"} gives "a (b): the finish time 10:05
      // lies before the start 10:20; …". With exactly two, only the warning is returned.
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
      // Free text: the first value is returned as it is, or an empty string when there is none.
      return v.value(0);
  }
  // Reached only for a code value that no case names; the text is then empty.
  return {};
}

}  // namespace trg::cli
