// The automatic group assignment: entries put into one scoring group, or
// taken out of it, by a rating range that follows the group's method, the
// kind of ORC certificate, a boat-type text and a club text. The window
// (gui/groups/TRG_GruppenAutoZuord.cpp) and `trg-cli assign` fill the options
// and show the log; the bounds are kept with the group ("grenzeLo",
// "grenzeHi").
#pragma once

#include "core/base/services.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace trg::core {

// The choices of the window, each starting at its first item.
enum class AssignChoice { AllMatching, OnlyUngrouped, None };  // "Zuordnen"
enum class UnassignChoice { AllNotMatching, None };            // "Aufheben"
enum class CertificateChoice { Any, OrcInt, OrcClub };
enum class RacerCruiserChoice { Any, Cruiser, Racer };
enum class RatingChoice { Gph, Cdl };  // "GPH / CDL"

struct AssignmentOptions {
  QString group;  // the group's ID; empty: none selected
  AssignChoice assign = AssignChoice::AllMatching;
  UnassignChoice unassign = UnassignChoice::AllNotMatching;
  CertificateChoice certificate = CertificateChoice::Any;
  RacerCruiserChoice racerCruiser = RacerCruiserChoice::Any;
  RatingChoice rating = RatingChoice::Gph;
  QString boatType;  // "Bestimmter Bootstyp"; compared trimmed and in upper case
  QString club;      // "Bestimmter Club"; matches the club number or the abbreviation
};

// A group's rating bounds as stored; -1 where the text does not read as a
// number (an unset bound, shown "<all>"), and both for no group (empty ID).
struct GroupBounds {
  float low = -1;
  float high = -1;
};
GroupBounds StoredBounds(const TData_RaceFile& store, const QString& group);

// What a range box shows for a stored bound text: the text as stored when
// it reads as a number, else "<all>".
QString BoundBoxText(const QString& stored);

// The label beside the range for a group of `method` ("Wertungsart"):
// "Yardstick", "B,A.Z.", "TCF", "Cat LW", "DH tot"/"DH tod" from the bounds,
// "GP (ORC Club)"... for ORC and IMS by `rating`; empty when the method has
// no range or a DH group has no bound of 0 or more.
QString RangeLabel(const QString& method, GroupBounds bounds, RatingChoice rating);

// Which parts of the window a group of `method` shows (a group is selected).
struct AssignmentVisibility {
  bool range = false;         // the range boxes and their label
  bool ratingChoice = false;  // "GPH / CDL"
  bool certificate = false;   // "ORCint / ORC Club Yachten"
  bool racerCruiser = false;  // "ORCint Racer/Cruiser"
};
AssignmentVisibility VisibilityFor(const QString& method, CertificateChoice certificate);

// A boat the run would put in two start groups of different start times in
// a race it sails (the engine's E:610). `sailed`: the race has results, so
// the series of the boat's groups fails now; else it fails with the race's
// first result.
struct StartConflict {
  QString sail;  // "Nat+Segelnr"
  int race = 0;
  QString first;  // the start groups, Name "[" time "]"
  QString second;
  bool sailed = false;
};

// What a run would do, decided for every entry before anything is written.
struct AssignmentPlan {
  std::vector<std::pair<QString, QString>> writes;  // entry, new group list, in list order
  QStringList log;                                  // the run's lines between "Log data:" and "Process completed."
  QStringList boatsIn;                              // "Nat+Segelnr" of each boat put into the group
  QStringList boatsOut;                             // ... taken out of it
  QStringList withResults;                          // ... of those in or out that have a result in some race
  std::vector<StartConflict> conflicts;
  int searched = 0;                // entries looked at
  std::optional<QString> failure;  // a certificate error (it names the boat): nothing may be written

  // A run that makes a group unscorable now: a start conflict in a race with results.
  bool refused() const;
};

// Decides every entry as "Jetzt Ausführen!" would, without writing or asking.
[[nodiscard]] AssignmentPlan PlanAssignment(const TData_RaceFile& store, const AssignmentOptions& options);

enum class AssignmentOutcome { Done, Stopped, Failed, Refused };

struct AssignmentRun {
  AssignmentOutcome outcome = AssignmentOutcome::Stopped;
  QStringList log;      // the log box's lines, "Log data:" first
  int changed = 0;      // entries whose group list was written
  AssignmentPlan plan;  // what was decided (Refused: why)
};

// Shown a plan that changes something; false stops the run.
using PlanConfirmation = std::function<bool(const AssignmentPlan&)>;

// "Jetzt Ausführen!": checks the selection ("Please select a class to
// assign to!" to `reporter`, Stopped), asks `questioner` "This will assign
// all yachts to this class! Continue?" when nothing limits the run (No:
// Stopped), then plans every entry. A certificate error fails the run (its
// message to `reporter`, Failed); a plan that makes a group unscorable is
// Refused (the front end names the conflict); `confirm`, when given, sees a
// plan that changes something (false: Stopped). Only then the group lists
// are written. Nothing is written unless the outcome is Done.
[[nodiscard]] AssignmentRun RunAssignment(TData_RaceFile& store, const AssignmentOptions& options, Reporter& reporter,
                                          Questioner& questioner, const PlanConfirmation& confirm = {});

}  // namespace trg::core
