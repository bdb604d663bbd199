// The result file for the Austrian sailing federation (OeSV): one series
// result as the XML its web service takes, written line by line, and where
// the file goes. The federation window (gui/federation) shows and sends it;
// the series comes from the list window's last build or trg-cli.
#pragma once

#include "core/scoring/race_calculation_types.h"
#include "core/store/race_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

struct FederationResultFile {
  QString text;                  // the XML lines, each ended by CR LF
  bool noRegattaNumber = false;  // "<RH_No>NULL</RH_No>": no federation regatta number is stored
};

// Which series "zum OeSV senden" writes, from the kept series build: its
// `starters` (0: none built), whether it was listed by groups and the items
// of its checked groups ("G 1;Laser"). A list of all entries goes out from
// the master data at once; a list by groups needs exactly one group with an
// ID, and the user is asked first.
struct FederationSource {
  std::optional<QString> refusal;  // why nothing is written
  QString groupId{};               // empty: the master data
  QString question{};              // to ask before writing (Yes goes on); empty: ask nothing
};
FederationSource FederationSourceOf(int starters, bool grouped, const QStringList& checkedGroups);

// The XML of the series `series`/`rows` (a successful series calculation) of
// the group `groupId`, or of the master data when it is empty (the list of all
// entries), under the list name `listName` ("Ergebnis", as the page's heading
// says). Every text is escaped; points have a "." and two decimals; a race
// goes out with its own number and, when one is stored, its own name.
FederationResultFile FederationResultXml(const TData_RaceFile& store, const QString& groupId, const gDataType& series,
                                         const gErgType& rows, const QString& listName);

// The file's bytes: ISO-8859-1 as its first line declares, characters beyond
// it as numeric references.
QByteArray FederationResultBytes(const FederationResultFile& file);

// Whether the text of a federation result file says that it carries no
// federation regatta number ("<RH_No>NULL</RH_No>" or the element empty):
// the federation window does not send such a file. A text without the
// element is not judged.
bool FederationFileLacksRegattaNumber(const QString& xml);

// The file's path: the folder "oesv" of the program folder (ending in "/"),
// the regatta file's name up to its first "." and the time `now`
// ("regatta_20260613_142501.xml").
QString FederationResultPath(const QString& programFolder, const QString& regattaFile, const QDateTime& now);

}  // namespace trg::core
