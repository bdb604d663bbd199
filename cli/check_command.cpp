// trg-cli check: what a race office checks before scoring
// (core/races/regatta_check), each finding with the entries concerned, as
// text or JSON. Reads only; exit 1 when something is found.
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "core/entries/entry_record.h"
#include "core/races/regatta_check.h"

namespace trg::cli {
namespace {

using core::CheckKind;

// Names a group by its Name key, then its ID: group "G 2" named "Laser" gives "Laser (G 2)".
QString groupText(const core::TData_RaceFile& store, const QString& group) {
  return store.Getkey(group, u"Name") + QStringLiteral(" (") + group + u')';
}

// One entry gives "1 entry"; any other count takes the plural, so 0 gives "0 entries" and 3 gives
// "3 entries".
QString entryCount(const core::CheckFinding& finding) {
  return finding.entries.size() == 1 ? QStringLiteral("1 entry")
                                     : QString::number(finding.entries.size()) + QStringLiteral(" entries");
}

// The finding's line without its entries.
QString headline(const core::TData_RaceFile& store, const core::CheckFinding& finding) {
  // What value and detail hold depends on the kind; the race number is used only by the race
  // kinds.
  const QString race = QString::number(finding.race);
  switch (finding.kind) {
    case CheckKind::DuplicateSailNumber:
      return QStringLiteral("duplicate sail number %1").arg(finding.value);
    case CheckKind::NoSailNumber:
      return QStringLiteral("%1 without a sail number").arg(entryCount(finding));
    case CheckKind::InNoGroup:
      return QStringLiteral("%1 in no scoring group").arg(entryCount(finding));
    case CheckKind::MissingHandicap:
      return QStringLiteral("no %1 for the method %2 of group %3")
          .arg(finding.detail, finding.value, groupText(store, finding.group));
    case CheckKind::GroupWithoutMethod:
      // An empty value means the group has no method at all; otherwise value is a method name the
      // engine does not know.
      return finding.value.isEmpty()
                 ? QStringLiteral("group %1 has no scoring method").arg(groupText(store, finding.group))
                 : QStringLiteral(
                       "group %1 has the scoring method \"%2\", which the engine does "
                       "not know")
                       .arg(groupText(store, finding.group), finding.value);
    case CheckKind::RacePartlyTimed:
      // Here the entries are the boats without a result, so their count is the third number, while
      // value already holds the count with a result.
      return QStringLiteral("race %1 is partly timed: %2 with a result, %3 without")
          .arg(race, finding.value, QString::number(finding.entries.size()));
    case CheckKind::FinishBeforeStart:
      return QStringLiteral("race %1: finish %2 before the start %3").arg(race, finding.value, finding.detail);
    case CheckKind::UnknownResultCode:
      return QStringLiteral("race %1: result code \"%2\", which the engine does not know").arg(race, finding.value);
  }
  // Reached only for a kind value outside the enumerators.
  return {};
}

// The JSON names of the kinds; they are literals, so the returned views stay valid.
QStringView kindKey(CheckKind kind) {
  switch (kind) {
    case CheckKind::DuplicateSailNumber:
      return u"duplicateSailNumber";
    case CheckKind::NoSailNumber:
      return u"noSailNumber";
    case CheckKind::InNoGroup:
      return u"inNoGroup";
    case CheckKind::MissingHandicap:
      return u"missingHandicap";
    case CheckKind::GroupWithoutMethod:
      return u"groupWithoutMethod";
    case CheckKind::RacePartlyTimed:
      return u"racePartlyTimed";
    case CheckKind::FinishBeforeStart:
      return u"finishBeforeStart";
    case CheckKind::UnknownResultCode:
      return u"unknownResultCode";
  }
  return {};
}

// The finding's own values under their names.
void writeValues(JsonWriter& json, const core::CheckFinding& finding) {
  const auto field = [&](std::string_view name, const QString& text) {
    json.key(name);
    json.value(text);
  };
  switch (finding.kind) {
    case CheckKind::DuplicateSailNumber:
      field("sailNumber", finding.value);
      break;
    case CheckKind::MissingHandicap:
      field("method", finding.value);
      field("needs", finding.detail);
      break;
    case CheckKind::GroupWithoutMethod:
      field("method", finding.value);
      break;
    case CheckKind::RacePartlyTimed:
      json.key("withResult");
      // The count with a result is written as a number; QString::toInt gives 0 for text that is
      // not a number.
      json.value(finding.value.toInt());
      break;
    case CheckKind::FinishBeforeStart:
      field("finish", finding.value);
      field("start", finding.detail);
      break;
    case CheckKind::UnknownResultCode:
      field("code", finding.value);
      break;
    // These kinds carry nothing beyond their entries.
    case CheckKind::NoSailNumber:
    case CheckKind::InNoGroup:
      break;
  }
}

// Writes {"findings": [...], "count": n}. Each finding holds its kind and, only when above 0, its
// race. It holds its group and the group's Name only when a group is set. Then come the finding's
// own values and its entries, each with its ID, its sail number with whitespace collapsed, and its
// helm.
void writeJson(const core::TData_RaceFile& store, const std::vector<core::CheckFinding>& findings) {
  JsonWriter json(stdout);
  json.beginObject();
  json.key("findings");
  json.beginArray();
  for (const core::CheckFinding& finding : findings) {
    json.beginObject();
    json.key("kind");
    json.value(kindKey(finding.kind));
    if (finding.race > 0) {
      json.key("race");
      json.value(finding.race);
    }
    if (!finding.group.isEmpty()) {
      json.key("group");
      json.value(finding.group);
      json.key("groupName");
      json.value(store.Getkey(finding.group, u"Name"));
    }
    writeValues(json, finding);
    json.key("entries");
    json.beginArray();
    for (const QString& entry : finding.entries) {
      json.beginObject();
      json.key("id");
      json.value(entry);
      json.key("sailNumber");
      json.value(store.Getkey(entry, u"Nat+Segelnr").simplified());
      json.key("helm");
      json.value(core::HelmListName(store, entry));
      json.endObject();
    }
    json.endArray();
    json.endObject();
  }
  json.endArray();
  json.key("count");
  json.value(static_cast<int>(findings.size()));
  json.endObject();
  json.finish();
}

}  // namespace

// Reads only: the store from openForReading is never saved. The format is checked before the file
// is opened.
int runCheck(const Invocation& invocation) {
  const bool json = jsonFormat(invocation.format);
  const core::TData_RaceFile* store = openForReading(invocation, requireArgument(invocation, 0, "FILE"));
  const std::vector<core::CheckFinding> findings = core::CheckRegatta(*store);
  if (json) {
    writeJson(*store, findings);
  } else {
    for (const core::CheckFinding& finding : findings) {
      QStringList boats;
      for (const QString& entry : finding.entries) {
        boats.append(boatText(*store, entry));
      }
      // A finding without entries prints as its headline alone; otherwise a line reads, e.g.,
      // "duplicate sail number 466: AUT 466 (M 3), AUT 466 (M 7)".
      printLine(headline(*store, finding) + (boats.isEmpty() ? QString() : QStringLiteral(": ") + boats.join(u", ")));
    }
    printLine(findings.empty() ? QStringLiteral("nothing found")
                               : QString::number(findings.size()) +
                                     (findings.size() == 1 ? QStringLiteral(" finding") : QStringLiteral(" findings")));
  }
  // Exits with 1 whenever anything is found, in text and in JSON alike, so a script can test the
  // status without reading the output.
  return findings.empty() ? kExitOk : kExitFailure;
}

}  // namespace trg::cli
