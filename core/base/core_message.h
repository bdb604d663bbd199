// A message of the core to its front ends as a code and the values it names.
// The desktop program shows it in its language (GermanWording, translated by
// the windows; GermanText its German byte for byte); trg-cli words it in
// English (cli/messages).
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

// How the windows word a message: a German format with %1, %2 ... (marked
// for translation in the context "CoreMessage") and the values that fill it.
struct MessageWording {
  const char* format;
  QStringList values{};
};
MessageWording GermanWording(const CoreMessage& message);

// The format with each %1 ... %9 replaced by its value, in one pass: a value
// that holds "%1" stays as it is.
QString FillMessage(const QString& format, const QStringList& arguments);

// The German text the windows show.
QString GermanText(const CoreMessage& message);

}  // namespace trg::core
