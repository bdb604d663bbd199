// A message of the core to its front ends as a code and the values it names.
// The desktop program shows it in German (GermanText, its texts byte for
// byte); trg-cli words it in English (cli/messages).
#pragma once

#include <QString>
#include <QStringList>

namespace trg::core {

// Each code lists its values in order.
enum class MessageCode {
  ExportDone,                // [the file written]
  NoGroupSelected,           //
  ExchangeUnreadableFile,    // path
  ExchangeCodeNotImported,   // code, sail number, entry ID
  ExchangeLineWithoutField,  // line number, line count, the line
  ExchangeBadPlace,          // place, entry ID
  ExchangePlaceInTimedRace,  // place, the boat's group names (may be empty), entry ID
  ExchangeBadFinishTime,     // time, entry ID
  ExchangeBadDay,            // day, entry ID
  ExchangeUnknownSail,       // sail number
  ExchangeAmbiguousSail,     // sail number, the entry IDs
  ExchangeBoatNotInRace,     // entry ID
  ExchangeUnknownId,         // the ID
  FinishBeforeStart,         // [sail number, entry ID,] finish, start
  PortalAccountUnreadable,   //
  PortalLoginMissing,        //
  PortalEventIdMissing,      //
  PortalNoSeriesList,        //
  PortalResultFileMissing,   //
  PortalChooseSeriesList,    // portal host
  PortalOneGroupOnly,        // portal host
  PortalAborted,             //
  PortalNotSent,             // why
  FleetSplitNoEntryList,     //
  FleetSplitNoResultList,    //
  FleetSplitGroupMissing,    // the number of the target group not chosen
  EntryFileOtherEvent,       // the regatta's portal event, the file's
  Text,                      // a text that is the same in every language: a file error, an endpoint
};

struct CoreMessage {
  MessageCode code;
  QStringList values{};
};

// The German text the windows show.
QString GermanText(const CoreMessage& message);

}  // namespace trg::core
