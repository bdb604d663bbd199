// The automatic group assignment: entries put into one scoring group, or
// taken out of it, by a rating range that follows the group's method, the
// kind of ORC certificate, a boat-type text and a club text. The window
// (gui/races/TRG_GruppenAutoZuord.cpp) and `trg-cli assign` fill the options
// and show the log; the bounds are kept with the group ("grenzeLo",
// "grenzeHi").
#pragma once

#include "core/base/services.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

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

enum class AssignmentOutcome { Done, Stopped, Failed };

struct AssignmentRun {
  AssignmentOutcome outcome = AssignmentOutcome::Stopped;
  QStringList log;  // the log box's lines, "Log data:" first
  int changed = 0;  // entries whose group list was written
};

// "Jetzt Ausführen!": checks the selection ("Please select a class to
// assign to!" to `reporter`, Stopped), asks `questioner` "This will assign
// all yachts to this class! Continue?" when nothing limits the run (No:
// Stopped), then decides every entry and only then writes the changed group
// lists. A certificate error fails the run before anything is written: its
// message names the boat (to `reporter`), the outcome is Failed.
[[nodiscard]] AssignmentRun RunAssignment(TData_RaceFile& store, const AssignmentOptions& options, Reporter& reporter,
                                          Questioner& questioner);

}  // namespace trg::core
