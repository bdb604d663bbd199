/*
 * Builds the OeSV result XML as a QString. FederationSourceOf first decides from the kept series
 * build whether to write the master data's list or exactly one checked group's.
 * FederationResultXml then runs a one-shot FederationXml, which writes the info block, a regatta
 * header from that group or the master data, and one participant per result row with its crew and
 * races. FederationResultBytes encodes the finished text, FederationFileLacksRegattaNumber reads
 * the number back from a text, and FederationResultPath names the file by regatta and time.
 */
#include "core/publishing/federation_result.h"

#include "core/base/codepages.h"
#include "core/base/html_text.h"
#include "core/base/trg_datetime.h"
#include "core/store/master_data.h"

#include <QFileInfo>
#include <QRegularExpression>

// The file is built line by line, the way the federation has always read it;
// every value is escaped with XmlEscape and the bytes are made once, from the
// whole text, in the code page the first line declares.

namespace trg::core {
namespace {

// The title in RH_RTKBez and RH_Bezeichnung is cut to these 30 characters.
constexpr qsizetype kTitleLength = 30;  // the federation's field for the title is this long

// Points with a "." and two decimals, never a thousand separator, whatever
// the locale: QString::number is locale-independent.
QString pointsText(float points) { return QString::number(static_cast<double>(points), 'f', 2); }

// Holds references to its arguments and moves its text out in build, so each object serves one
// build and must not outlive the call that made it.
class FederationXml {
 public:
  FederationXml(const TData_RaceFile& store, const QString& groupId, const gDataType& series)
      : store_(store), groupId_(groupId), series_(series), classesOnly_(store.NurKlassenwertungen()) {}

  FederationResultFile build(const gErgType& rows, const QString& listName) {
    // The encoding declared here must match FederationResultBytes, which encodes as ISO-8859-1.
    line(u"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>");
    line(u"<regatten>");
    line(u"<info>");
    line(u"<User>Talvo Regatta Scoring</User>");
    line(u"<Programm>Talvo Regatta Scoring</Programm>");
    // The list's title stands with the file's own data, apart from the
    // regatta's, which the federation reads.
    element(u"", u"Listenname", listName);
    line(u"</info>");
    line(u"<regatta>");
    header();
    line(u" <re_ergebnis>");
    for (const gErgInhType& row : rows) {
      participant(row);
    }
    line(u" </re_ergebnis>");
    line(u"</regatta>");
    line(u"</regatten>");
    return {std::move(text_), noRegattaNumber_};
  }

 private:
  QString master(QStringView key, int idx1 = 0, int idx2 = 0) const {
    return store_.Getkey(kMasterDataSection, key, idx1, idx2);
  }
  // A group's fields by index, as header reads them: 1 its regatta number, 3 the title, 5 and 6
  // the dates, 7 the boat type.
  QString groupName(int idx2) const { return store_.Getkey(groupId_, u"Name", 0, idx2); }
  bool fromGroup() const { return !groupId_.isEmpty(); }

  // Every line ends in CR LF, the last one included.
  void line(QStringView text) {
    text_ += text;
    text_ += u"\r\n";
  }
  // `indent` + "<tag>" + the escaped value + "</tag>".
  void element(QStringView indent, QStringView tag, const QString& value) {
    text_ += indent;
    text_ += u'<';
    text_ += tag;
    text_ += u'>';
    text_ += XmlEscape(value);
    text_ += u"</";
    text_ += tag;
    text_ += u'>';
    line(u"");
  }
  // An empty value leaves the element out entirely, unlike element, which writes an empty pair of
  // tags.
  void elementIfSet(QStringView indent, QStringView tag, const QString& value) {
    if (!value.isEmpty()) {
      element(indent, tag, value);
    }
  }

  void header() {
    line(u"<rh_header>");
    // An empty number is written as the literal NULL and flagged, so the federation window can
    // refuse to send the file.
    const QString number = fromGroup() ? groupName(1) : master(u"regatta", 2);
    noRegattaNumber_ = number.isEmpty();
    line(QStringLiteral(" <RH_No>") + (noRegattaNumber_ ? QStringLiteral("NULL") : XmlEscape(number)) +
         QStringLiteral("</RH_No> "));
    // The same truncated title goes into RH_RTKBez, with a leading "+", and into RH_Bezeichnung.
    const QString title = (fromGroup() ? groupName(3) : master(u"regatta")).left(kTitleLength);
    line(QStringLiteral(" <RH_RTKBez>+") + XmlEscape(title) + QStringLiteral("</RH_RTKBez>"));
    if (fromGroup()) {
      element(u" ", u"RH_Datvon", groupName(5));
      element(u" ", u"RH_Datbis", groupName(6));
    } else if (master(u"ueberschrift", 1).isEmpty() && master(u"ueberschrift", 2).isEmpty()) {
      element(u" ", u"RH_Datvon", master(u"ueberschrift"));
    } else {
      element(u" ", u"RH_Datvon", master(u"ueberschrift", 1));
      element(u" ", u"RH_Datbis", master(u"ueberschrift", 2));
    }
    element(u" ", u"RH_YCKBez", master(u"Zentral_Verbandsclub"));
    element(u" ", u"RH_Bezeichnung", title);
    element(u" ", u"RH_KLKBez", fromGroup() ? groupName(7) : master(u"HeaderBoatType"));
    // Checked on the master data even when a group is being written.
    if (!master(u"regatta", 2).isEmpty()) {
      line(u" <RH_Freigabeno></RH_Freigabeno>");
    }
    // KR when only class results are kept, otherwise YST; the same flag also drops Class, RT_YST
    // and WR_Zeit.
    line(classesOnly_ ? u" <RH_Type>KR</RH_Type>" : u" <RH_Type>YST</RH_Type>");
    element(u" ", u"RH_NoRaces", QString::number(series_.wettfahrtanzahl));
    element(u" ", u"RH_NoStreicher", QString::number(series_.anzstreicher));
    element(u" ", u"RH_NoStarters", QString::number(series_.gesamtzahl));
    line(u"</rh_header>");
  }

  void participant(const gErgInhType& row) {
    const auto entry = [&](QStringView key, int idx1 = 0, int idx2 = 0) {
      return store_.Getkey(row.ID, key, idx1, idx2);
    };
    line(u" <rt_teilnehmer>");
    element(u"  ", u"RT_Place", QString::number(row.gPlatz));
    element(u"  ", u"RT_Jurypunkte", pointsText(row.gPunkte));
    const QString nation = entry(u"Nation");
    // "AUT" and "1234" give "AUT 1234"; without a nation the sail number stands alone.
    element(u"  ", u"RT_SegelNr", nation.isEmpty() ? entry(u"SegelNr") : nation + u' ' + entry(u"SegelNr"));
    if (!classesOnly_) {
      element(u"  ", u"Class", entry(u"Bootsklasse"));
      element(u"  ", u"RT_YST", entry(u"Yardstick", 0, 1));
    }
    line(u"  <rc_crew>");
    elementIfSet(u"   ", u"RC_AdrID", entry(u"SwissSailingMitgliedsID"));
    elementIfSet(u"   ", u"RC_Vorname", entry(u"Steuermann", 1));
    elementIfSet(u"   ", u"RC_Nachname", entry(u"Steuermann"));
    elementIfSet(u"   ", u"RC_Land", nation);
    elementIfSet(u"   ", u"RC_Sex", entry(u"Steuermann", 0, 1));
    elementIfSet(u"   ", u"RC_Club", entry(u"Club"));
    line(u"  </rc_crew>");
    // Crew members are numbered from 1; the first index at which all six fields are empty ends the
    // list, so a gap ends it too.
    for (int k = 1;; ++k) {
      const QString name = entry(u"Vorschoter", k);
      const QString memberId = entry(u"Vorschoter", k, 3);
      const QString born = entry(u"VorschoterJG", k);
      const QString club = entry(u"VorschoterClubKz", k);
      if (name.isEmpty() && memberId.isEmpty() && born.isEmpty() && club.isEmpty() &&
          entry(u"CrewAkreditierungen", k).isEmpty() && entry(u"VorschoterClub", k).isEmpty()) {
        break;
      }
      // "Anna Maier": first name and surname; a name without a blank (or
      // starting with one) is all surname.
      const qsizetype blank = name.indexOf(u' ');
      // "Anna Maria Maier" gives first name "Anna" and surname "Maria Maier"; " Maier" has its
      // blank at 0 and stays whole as the surname.
      const QString firstName = blank >= 1 ? name.left(blank) : QString();
      const QString surname = blank >= 1 ? name.mid(blank + 1) : name;
      line(u"   <rc_crew>");
      elementIfSet(u"    ", u"RC_AdrID", memberId);
      elementIfSet(u"    ", u"RC_Nachname", surname);
      elementIfSet(u"    ", u"RC_Vorname", firstName);
      elementIfSet(u"    ", u"Birthday", born);
      elementIfSet(u"    ", u"RC_Club", club);
      line(u"   </rc_crew>");
    }
    // Only as many races as the series counts, the row has results for and the series has numbers
    // for; a short row writes fewer races.
    const int races = std::min<int>(series_.wettfahrtanzahl, static_cast<int>(row.wErgs.size()));
    for (int i = 0; i < races && i < static_cast<int>(series_.wettfahrtnummern.size()); ++i) {
      race(series_.wettfahrtnummern[static_cast<size_t>(i)], row.wErgs[static_cast<size_t>(i)]);
    }
    line(u" </rt_teilnehmer>");
  }

  void race(int number, const gErgWfErg& result) {
    line(u"   <rw-wettfahrt>");
    // Looked up by the race's own number, not its position, so a series of races 2 and 5 names
    // them from wettfahrtname 2 and 5.
    elementIfSet(u"    ", u"Name", master(u"wettfahrtname", number));
    element(u"    ", u"Number", QString::number(number));
    if (!classesOnly_) {
      // A boat without a time (-1) gets an empty element, not "-00:00:01".
      element(u"    ", u"WR_Zeit", result.wGesZeit < 0 ? QString() : SecondsToTimeText(result.wGesZeit));
    }
    element(u"    ", u"WR_Place", QString::number(result.wPlatz));
    element(u"    ", u"WR_Punkte", pointsText(result.wPunkte));
    // Only Streichung::_ja counts as discarded; any other value writes false.
    line(result.gestrichen == Streichung::_ja ? u"    <WR_Streicher>true</WR_Streicher>"
                                              : u"    <WR_Streicher>false</WR_Streicher>");
    line(u"   </rw-wettfahrt>");
  }

  const TData_RaceFile& store_;
  const QString& groupId_;
  const gDataType& series_;
  const bool classesOnly_;
  QString text_;
  bool noRegattaNumber_ = false;
};

}  // namespace

// The checks run in this order: no build, then an ungrouped list (master data, no question), then
// more than one group, no group, and an empty ID. An item "G 1;Laser" gives the ID "G 1" and asks
// about "Laser"; everything after the first ";" is kept in the question.
FederationSource FederationSourceOf(int starters, bool grouped, const QStringList& checkedGroups) {
  if (starters == 0) {
    return {QStringLiteral("Bitte zuerste eine Ergebnisliste erzeugen!")};
  }
  if (!grouped) {
    return {};
  }
  if (checkedGroups.size() > 1) {
    return {QStringLiteral("Es darf nur einen Gruppe markiert sein!")};
  }
  if (checkedGroups.isEmpty()) {
    return {QStringLiteral("Gruppenergebnisse nicht gefunden [ERROR OesV Execute 1] ]!")};
  }
  const QString id = checkedGroups[0].section(u';', 0, 0).trimmed();
  if (id.isEmpty()) {
    return {QStringLiteral("GruppenID ist leer, Übertragung nicht möglich!")};
  }
  return {std::nullopt, id,
          QStringLiteral("Die Gruppe: ") + checkedGroups[0].section(u';', 1) +
              QStringLiteral(" soll zum OeSV übertragen werden!")};
}

FederationResultFile FederationResultXml(const TData_RaceFile& store, const QString& groupId, const gDataType& series,
                                         const gErgType& rows, const QString& listName) {
  return FederationXml(store, groupId, series).build(rows, listName);
}

QByteArray FederationResultBytes(const FederationResultFile& file) { return EncodeLatin1WithReferences(file.text); }

bool FederationFileLacksRegattaNumber(const QString& xml) {
  // The lazy group between the optional blanks drops surrounding whitespace, so "<RH_No> NULL
  // </RH_No>" counts as missing; only the first RH_No is read.
  static const QRegularExpression number(QStringLiteral("<RH_No>\\s*([^<]*?)\\s*</RH_No>"));
  const QRegularExpressionMatch found = number.match(xml);
  return found.hasMatch() && (found.captured(1).isEmpty() || found.captured(1) == u"NULL");
}

QString FederationResultPath(const QString& programFolder, const QString& regattaFile, const QDateTime& now) {
  const QString name = QFileInfo(regattaFile).fileName();
  // The name is cut at its first ".", so "regatta.2024.trg" becomes "regatta"; a name without a
  // dot is kept whole, since left(-1) returns all of it.
  return programFolder + QStringLiteral("oesv/") + name.left(name.indexOf(u'.')) + u'_' +
         now.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".xml");
}

}  // namespace trg::core
