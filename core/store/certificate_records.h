// Certificate records: one ORC data set (`RMSdatatype`) and one IRC data set
// (`IRCdatatype`) as the certificate readers fill them, the certificate kinds,
// and the text helpers shared by those readers and by the store's copying of
// a record into an entry (race_file_certificates.cpp).
#pragma once

#include <QString>
#include <QStringList>

namespace trg::core {

// One ORC certificate data set, all fields as texts in certificate-line
// order. The series fields (`wl` .. `down`, `TriOff`, `TriIn`) hold their
// numbers side by side, separated by blanks.
struct RMSdatatype {
  QString nat, certnr, fileID, sailnumb, name, type_, builder, designer, yr1999, club;
  QString owner, adrs1, adrs2, c_type, d, crew, dd_mm_yyyy, hh_mm_ss, loa, imsl;
  QString draft, bmax, dspl, index, da, gph, tmf, ilcga, pltO, pldO;
  QString pltI, pldI, wl, ol, cr, nsp, oc, uangle, dangle, up;
  QString r52, r60, r75, r90, r110, r120, r135, r150, down, TriOff;
  QString TriIn, OTNLOW, OTNMED, OTNHIG, ITNLOW, ITNMED, ITNHIG, DHToD, DHToT, tmf_off;
  QString PLT2H, PLD2H, osn, referenceno, cdl, dsps, wss, main, genoa, sys;
  QString asym, OTDLOW, OTDMED, OTDHIG, ITDLOW, ITDMED, ITDHIG, NS_TOD, NS_TOT, GNSTOD;
  QString GNSTOT, GDHTOD, GDHTOT;
};

// One IRC certificate data set, in the column order of an IRC list line.
struct IRCdatatype {
  QString BoatName, SailNo, CertNo, ValidDate, CertYear, TCC, E, tccShortHanded;
  QString TCCNonspi, Crew, HullFactor, DLR, LOA, Beam, Draft, Headsails;
  QString SeriesDate, AgeDate, Racingarea, SSSBaseValue, STIX, AVS, Category;
};

// The kind of ORC data an entry holds. No stored version text leads to the
// double-handed or non-spinnaker kinds; they name scoring variants only.
enum class certificateType : int { _NoCertificate, _IMSCertificate, _ClubCertificate, _DHCertificate, _NSCertificate };

// One line of an IRC list: the 23 fields in record order, separated by ",",
// each trimmed; missing trailing fields stay empty and further fields are
// ignored. A field that starts with a double quote runs to its closing quote
// ("" inside stands for one quote), so a quoted "," stays in its field.
IRCdatatype ReadIRCLine(const QString& line);

// The n-th (from 1) run of characters that are ASCII digits or "." in `text`;
// empty when there are fewer than n runs or n < 1.
QString NthNumberOfText(const QString& text, int n);

// The items of a series (a wind row, three triple numbers) joined by one
// blank as a series field holds them, so that NthNumberOfText gives item i
// back as item i. It ends with the last non-empty item; an earlier item that
// is not a plain run of digits and "." (an empty one included) is written as
// "0", as it would otherwise move every later item one place.
QString JoinSeriesItems(const QStringList& items);

struct PostCodeAndTown {
  QString postCode;
  QString town;
};
// Splits an address line after its first run of at least four digits: the
// post code is everything up to the end of that run, the town the rest. With
// no such run the post code is empty and the town is the whole line. Both
// parts come back trimmed.
PostCodeAndTown SplitPostCode(const QString& text);

struct NationAndSailNumber {
  QString nation;  // a code of the nation table, or empty
  QString sailNumber;
};
// A certificate sail number (trimmed first) whose first three characters,
// upper-cased, are a nation code gives that code and the rest, trimmed, with
// leading "-" removed ("GER-1234" gives "GER" and "1234"). Otherwise the
// nation is empty and the sail number is the whole trimmed text.
NationAndSailNumber SplitSailNumber(const QString& certificateSailNumber);

// The certificate's date and time as one text for the date-time reader of
// trg_datetime.h: "hh:mm:ss dd.mm.yyyy" cut from the fixed character
// positions of `hh_mm_ss` and `dd_mm_yyyy`. Whether it reads is the reader's
// business.
QString CertificateDateTimeText(const RMSdatatype& RMSdata);
// The same from the two fields' texts.
QString CertificateDateTimeText(QStringView hh_mm_ss, QStringView dd_mm_yyyy);

}  // namespace trg::core
