// The federation commands: the classes, yardsticks, calendar and members of
// the federation's web service (core/federation/oesv_connector), taking a
// calendar entry over into the regatta (core/federation/oesv_calendar, as
// the federation window does) and sending a federation result file. Only
// federation-take writes the regatta file; the others read it for its
// account. The endpoint and time-outs come from trg.ini's Network section.
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "core/base/codepages.h"
#include "core/base/program_folder.h"
#include "core/base/program_folder_files.h"
#include "core/federation/oesv_calendar.h"
#include "core/federation/oesv_connector.h"
#include "core/publishing/federation_result.h"
#include "core/store/master_data.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace trg::cli {
namespace {

using Value = std::variant<QString, std::int64_t>;
using Record = std::vector<std::pair<const char*, Value>>;

// The connector of an account, with its log.
struct Federation {
  // Members are built in declaration order, so log, declared first, already exists when
  // connector's constructor receives it. Swapping the two declarations would hand the connector a
  // log not yet constructed.
  Federation(const core::NetworkSettings& settings, const QString& account, const QString& password)
      : connector(settings, account, password, log) {}
  core::ErrLogger log;  // on standard error
  core::COeSVConnector connector;
};

// The connector of the regatta's account, or why there is none: the file
// holds no account, or trg.ini names no endpoint.
struct FederationAccess {
  // Null exactly when problem holds the reason, as federationOf returns it.
  std::unique_ptr<Federation> federation;
  QString problem{};
};

// Checks in order: the account stored in the regatta, then trg.ini from the program folder (its
// name matched ignoring case), then whether its Network settings name a usable endpoint. The first
// problem found is returned.
FederationAccess federationOf(const core::TData_RaceFile& store) {
  const core::FederationAccount account = core::ReadFederationAccount(store);
  if (!account.isSet()) {
    return {nullptr, QStringLiteral("the regatta file holds no federation account (\"OeSV_Account\" and \"OeSV_PW\" "
                                    "of STAMMDATEN)")};
  }
  const QString programFolder = core::ResolveProgramFolder(QCoreApplication::applicationFilePath());
  const core::NetworkSettings settings =
      core::ReadNetworkSettings(core::IniFile(core::FindPathIgnoringCase(programFolder, u"trg.ini"_qs)));
  if (const auto problem = core::FederationEndpointProblem(settings)) {
    return {nullptr, *problem};
  }
  // problem stays empty when a connector is made.
  return {std::make_unique<Federation>(settings, account.name, account.password)};
}

// The connector of the regatta's account, or a usage error.
std::unique_ptr<Federation> connect(const Invocation& invocation) {
  // The store from openForReading is a temporary released at the end of this statement. Only the
  // account read from it is used afterwards.
  FederationAccess access = federationOf(*openForReading(invocation, requireArgument(invocation, 0, "FILE")));
  if (!access.federation) {
    throw CommandError(kExitUsage, access.problem);
  }
  return std::move(access.federation);
}

// Ends the command unless the service answered: exit 2 for a search text
// too short, else 1.
void requireAnswer(int result) {
  // Maps the connector's result to an exit. Only the parameter error counts as a usage error;
  // every other result other than kOesvOk ends with kExitFailure.
  switch (result) {
    case core::kOesvOk:
      return;
    case core::kOesvParameterError:
      throw CommandError(kExitUsage, QStringLiteral("the federation finds the search text too short (3 characters "
                                                    "at least)"));
    case core::kOesvLoginError:
      throw CommandError(kExitFailure, QStringLiteral("the federation refused the account of the regatta file"));
    case core::kOesvUnreadable:
      throw CommandError(kExitFailure, QStringLiteral("the federation's answer could not be read (result 3)"));
    default:
      throw CommandError(kExitFailure,
                         QStringLiteral("no answer from the federation (result %1); see the log above").arg(result));
  }
}

// A string field as it is; a number field as decimal text.
QString text(const Value& value) {
  return std::holds_alternative<QString>(value) ? std::get<QString>(value)
                                                : QString::number(std::get<std::int64_t>(value));
}

// JSON {"NAME": [records]} or a tab-separated heading line of the keys,
// one line per record and the count.
void printRecords(const char* name, const std::vector<Record>& records, const Record& heading, bool json) {
  // Text form: a tab-separated heading of the keys, one tab-separated line per record, then for
  // example "Count:2" for two records. An empty list still prints the heading and "Count:0".
  if (!json) {
    QStringList keys;
    for (const auto& field : heading) {
      keys.append(QLatin1String(field.first));
    }
    printLine(keys.join(u'\t'));
    for (const Record& record : records) {
      QStringList cells;
      for (const auto& field : record) {
        cells.append(text(field.second));
      }
      printLine(cells.join(u'\t'));
    }
    printLine(QStringLiteral("Count:") + QString::number(records.size()));
    return;
  }
  JsonWriter writer(stdout);
  writer.beginObject();
  writer.key(name);
  writer.beginArray();
  for (const Record& record : records) {
    writer.beginObject();
    for (const auto& [key, value] : record) {
      writer.key(key);
      if (std::holds_alternative<QString>(value)) {
        writer.value(std::get<QString>(value));
      } else {
        writer.value(std::get<std::int64_t>(value));
      }
    }
    writer.endObject();
  }
  writer.endArray();
  writer.endObject();
  writer.finish();
}

// Converts every item to a Record. The heading is taken from converting a default-constructed
// List::value_type, so only its keys are used and its values are ignored. The element type must
// therefore be default-constructible.
template <class List, class Convert>
void printList(const char* name, const List& list, Convert convert, bool json) {
  std::vector<Record> records;
  for (const auto& item : list) {
    records.push_back(convert(item));
  }
  printRecords(name, records, convert(typename List::value_type{}), json);
}

// An invalid date becomes an empty string rather than ISO text.
QString isoDate(const QDate& date) { return date.isValid() ? date.toString(Qt::ISODate) : QString(); }

// The calendar entry numbered `number`: from the federation's calendar when
// the regatta holds an account and trg.ini an endpoint, as the federation
// window refreshes it when it opens; else, or when the service does not
// answer, from the offline calendar the window keeps.
core::CalendarLine calendarEntry(const core::TData_RaceFile& store, const QString& number) {
  // Asks the online calendar only when federationOf gave a connector.
  const FederationAccess access = federationOf(store);
  const auto notFound = [&](const QString& calendar) {
    return CommandError(kExitUsage, QStringLiteral("%1 holds no regatta %2 (trg-cli federation-calendar lists the "
                                                   "federation's regattas)")
                                        .arg(calendar, quoted(number)));
  };
  if (access.federation) {
    core::Coesv_RegattaListe regattas;
    // The online calendar is requested from CalendarStart(), as federation-calendar requests it.
    const int result = access.federation->connector.requestRegatten(core::CalendarStart(), &regattas);
    if (result == core::kOesvOk) {
      if (auto found = core::FindCalendarEntry(core::CalendarLinesOf(regattas), number)) {
        return *found;
      }
      // When the service answered but lacks the number, the offline calendar is not tried.
      throw notFound(QStringLiteral("the federation's calendar"));
    }
    // Any other result falls back to the offline calendar and says so on standard error.
    printErrorLine(QStringLiteral("trg-cli federation-take: the federation's calendar could not be asked (result "
                                  "%1); the offline calendar is used")
                       .arg(result));
  }
  const QString programFolder = core::ResolveProgramFolder(QCoreApplication::applicationFilePath());
  // The calendar path is the program folder joined directly with kCalendarFile. No separator is
  // added here.
  const QString path = programFolder + QString::fromUtf16(core::kCalendarFile);
  const core::CalendarFile calendar = core::ReadCalendarFile(path);
  // An unreadable calendar file ends with kExitFailure. A missing one is a usage error below.
  if (calendar.error) {
    throw CommandError(kExitFailure, *calendar.error);
  }
  if (!calendar.exists) {
    // Without a connector the message starts with why there is none, for example the missing
    // account followed by ", and there is no offline calendar PATH". When the connector existed
    // but the service did not answer, only the missing calendar is named.
    throw CommandError(kExitUsage, (access.federation ? QString() : access.problem + QStringLiteral(", and ")) +
                                       QStringLiteral("there is no offline calendar ") + path);
  }
  if (auto found = core::FindCalendarEntry(calendar.lines, number)) {
    return *found;
  }
  throw notFound(QStringLiteral("the offline calendar ") + path);
}

// Builds the usage message for a refused take-over. OtherClub with a blank club asks the user to
// set Zentral_Verbandsclub first. OtherClub with a club names both clubs, and NoData falls out of
// the switch to the generic message. entry.fields[0] is used as the regatta number and fields[2]
// as its club.
QString refusalText(const core::CalendarRefusal& refusal, const core::CalendarLine& entry) {
  switch (refusal.kind) {
    case core::CalendarRefusal::Kind::OtherClub:
      // trimmed() makes a club of only spaces count as none.
      if (refusal.club.trimmed().isEmpty()) {
        return QStringLiteral(
            "the regatta names no federation club (\"Zentral_Verbandsclub\" of STAMMDATEN), and "
            "only the own club's regattas are taken over; set it first: trg-cli set FILE "
            "STAMMDATEN Zentral_Verbandsclub 0 0 CLUB");
      }
      return QStringLiteral(
                 "regatta %1 is run by the club %2, not by the regatta's federation club %3 "
                 "(\"Zentral_Verbandsclub\"): only the own club's regattas are taken over")
          .arg(quoted(entry.fields[0]), quoted(entry.fields[2]), quoted(refusal.club));
    case core::CalendarRefusal::Kind::NoData:
      break;
  }
  return QStringLiteral("the calendar line of regatta %1 holds no data").arg(quoted(entry.fields[0]));
}

}  // namespace

int runFederationClasses(const Invocation& invocation) {
  const bool json = jsonFormat(invocation.format);
  // The connector is made before any request. A missing account or endpoint ends the command with
  // a usage error.
  const auto federation = connect(invocation);
  core::Coesv_KlassenListe list;
  requireAnswer(federation->connector.requestKlassen(&list));
  printList(
      "classes", list,
      [](const core::Coesv_KlasseDO& c) {
        // Flags are widened to int64 because Value holds only QString or int64. That also makes
        // them JSON numbers rather than strings.
        return Record{{"code", c.KL_KLKBez},
                      {"name", c.KL_Bez},
                      {"squad", std::int64_t{c.KL_LKader}},
                      {"olympic", std::int64_t{c.KL_Oly}},
                      {"crew", std::int64_t{c.KL_Crew}},
                      {"youth", std::int64_t{c.KL_Jugend}}};
      },
      json);
  return kExitOk;
}

int runFederationYardsticks(const Invocation& invocation) {
  const bool json = jsonFormat(invocation.format);
  const auto federation = connect(invocation);
  core::Coesv_YardStickListe list;
  requireAnswer(federation->connector.requestYardstick(&list));
  printList(
      "yardsticks", list,
      [](const core::Coesv_YardStickDO& y) {
        return Record{{"boatClass", y.YS_Klasse},
                      {"deepWater", std::int64_t{y.YS_Tiefwasser}},
                      {"lake", std::int64_t{y.YS_NeusiedlerSee}}};
      },
      json);
  return kExitOk;
}

int runFederationCalendar(const Invocation& invocation) {
  const bool json = jsonFormat(invocation.format);
  const auto federation = connect(invocation);
  core::Coesv_RegattaListe list;
  // The same calendar request as calendarEntry makes, starting at CalendarStart().
  requireAnswer(federation->connector.requestRegatten(core::CalendarStart(), &list));
  printList(
      "events", list,
      [](const core::Coesv_RegattaDO& r) {
        return Record{{"id", std::int64_t{r.RH_No}},
                      {"date", isoDate(r.RH_DatVon)},
                      {"dateTo", isoDate(r.RH_DatBis)},
                      {"name", r.RH_Bezeichnung},
                      {"club", r.RH_YCKBez},
                      {"classes", r.RH_KLKBez},
                      {"type", r.RH_Type}};
      },
      json);
  return kExitOk;
}

int runFederationPerson(const Invocation& invocation) {
  const bool json = jsonFormat(invocation.format);
  // The names are arguments 1 and 2, since argument 0 is FILE for connect. They are required
  // before any connection is made.
  const QString firstName = requireArgument(invocation, 1, "FIRSTNAME");
  const QString surname = requireArgument(invocation, 2, "SURNAME");
  const auto federation = connect(invocation);
  core::Coesv_MitgliedListe list;
  requireAnswer(federation->connector.searchPerson(firstName, surname, &list));
  printList(
      "persons", list,
      [](const core::Coesv_MitgliedDO& p) {
        // birthYear keeps only the year of AD_Geburtsd, or an empty string when that date is
        // invalid.
        return Record{{"id", std::int64_t{p.AD_AdrID}},
                      {"firstName", p.AD_Vorname},
                      {"surname", p.AD_Nachname},
                      {"nation", p.AD_LandId},
                      {"birthYear", p.AD_Geburtsd.isValid() ? QString::number(p.AD_Geburtsd.year()) : QString()},
                      {"club", p.ADYC_YCKBez},
                      {"clubId", p.YC_ID}};
      },
      json);
  return kExitOk;
}

int runFederationSend(const Invocation& invocation) {
  // The result file is argument 1. It is read and checked before connecting, so a bad file fails
  // without needing an account or the network.
  const QString path = requireArgument(invocation, 1, "RESULTFILE");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw CommandError(kExitUsage, QStringLiteral("cannot read the result file \"%1\"").arg(path));
  }
  // The file's bytes are decoded as UTF-8 or Windows-1252, as DecodeUtf8OrWindows1252 decides.
  const QString xml = core::DecodeUtf8OrWindows1252(file.readAll());
  // A file whose regatta number is still NULL is refused before any sending.
  if (core::FederationFileLacksRegattaNumber(xml)) {
    throw CommandError(kExitUsage, QStringLiteral("the file holds no federation regatta number "
                                                  "(<RH_No>NULL</RH_No>), so it cannot be sent: choose the "
                                                  "federation's regatta first (trg-cli federation-take FILE "
                                                  "CALENDAR-ID [--group ID]), then write the file again with "
                                                  "export-federation"));
  }
  const auto federation = connect(invocation);
  requireAnswer(federation->connector.sendRegatta(xml, false));
  printLine(QStringLiteral("sent: ") + path);
  return kExitOk;
}

// Opens FILE for writing, resolves the optional group, then finds the calendar entry online or
// offline. The file is saved only when TakeOverCalendarEntry returns no refusal, so a refused
// take-over leaves the file unsaved.
int runFederationTake(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const QString number = requireArgument(invocation, 1, "CALENDAR-ID");
  if (invocation.groups.size() > 1) {
    throw CommandError(kExitUsage, u"a calendar entry goes into one scoring group: give --group once"_qs);
  }
  const auto store = openForWriting(invocation, path);
  // Without --group the group is empty, and the entry goes into the master data, as the final
  // message reports.
  const QString group = invocation.groups.isEmpty() ? QString() : existingRecord(*store, invocation.groups[0], u"G ");
  const core::CalendarLine entry = calendarEntry(*store, number);
  if (const auto refusal = core::TakeOverCalendarEntry(*store, entry, {group})) {
    throw CommandError(kExitUsage, refusalText(*refusal, entry));
  }
  saveOrFail(*store);
  // Prints the entry's number and quoted name, then either "the master data" or "group" and the
  // group.
  printLine(QStringLiteral("regatta %1 %2 taken over into %3")
                .arg(entry.fields[0], quoted(entry.fields[1]),
                     group.isEmpty() ? QStringLiteral("the master data") : QStringLiteral("group ") + group));
  return kExitOk;
}

}  // namespace trg::cli
