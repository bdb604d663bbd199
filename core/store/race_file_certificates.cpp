// Certificate operations of TData_RaceFile: copying an ORC or IRC record into
// an entry's keys. Identity keys are only filled where the entry has nothing
// yet, so a certificate never overwrites what the race office typed; the
// certificate keys are always rewritten in full, so no value of an earlier
// certificate survives beside the new one.
#include "core/store/race_file.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/store/certificate_records.h"

#include <array>
#include <cstdint>
#include <vector>

namespace trg::core {
namespace {

// Stored in "Imsbrief_Version" for the kind letters D and I. GetCertificateType and kindOfVersion
// compare the stored text with it exactly, so any other text, including an empty one, counts as no
// certificate.
constexpr QStringView kImsVersion = u"IMS1.1";
constexpr QStringView kClubVersion = u"ORC1.1";

// Pairs a key name with a pointer to the RMSdatatype member holding its value, so one loop writes
// every key through RMSdata.*field and GetRMSDataOfID reads them back through the same table.
struct RmsKey {
  QStringView key;
  QString RMSdatatype::*field;
};

// Plain values at (0, 0); "Imsbrief_datum" needs a conversion and is written
// on its own.
constexpr std::array<RmsKey, 22> kRmsSingleValues = {{
    {u"Imsbrief_YachtTyp", &RMSdatatype::d},     {u"Imsbrief_nat", &RMSdatatype::nat},
    {u"Imsbrief_certnr", &RMSdatatype::certnr},  {u"Imsbrief_fileID", &RMSdatatype::fileID},
    {u"Imsbrief_baujahr", &RMSdatatype::yr1999}, {u"Imsbrief_crwgt", &RMSdatatype::crew},
    {u"Imsbrief_da", &RMSdatatype::da},          {u"Imsbrief_gp", &RMSdatatype::gph},
    {u"Imsbrief_CDL", &RMSdatatype::cdl},        {u"Imsbrief_ilcga", &RMSdatatype::ilcga},
    {u"Imsbrief_tmf", &RMSdatatype::tmf},        {u"Imsbrief_tmfoff", &RMSdatatype::tmf_off},
    {u"Imsbrief_pltO", &RMSdatatype::pltO},      {u"Imsbrief_pldO", &RMSdatatype::pldO},
    {u"Imsbrief_pltI", &RMSdatatype::pltI},      {u"Imsbrief_pldI", &RMSdatatype::pldI},
    {u"Imsbrief_plt2h", &RMSdatatype::PLT2H},    {u"Imsbrief_pld2h", &RMSdatatype::PLD2H},
    {u"Imsbrief_osn", &RMSdatatype::osn},        {u"Imsbrief_referenceNo", &RMSdatatype::referenceno},
    {u"Imsbrief_DHToD", &RMSdatatype::DHToD},    {u"Imsbrief_DHToT", &RMSdatatype::DHToT},
}};

// Series of the seven true wind speeds, one number per item (0, 1..7).
constexpr std::array<RmsKey, 16> kRmsWindSeries = {{
    {u"Imsbrief_HandicapWindwardLeeward", &RMSdatatype::wl},
    {u"Imsbrief_HandicapOlympic", &RMSdatatype::ol},
    {u"Imsbrief_HandicapCircularRandom", &RMSdatatype::cr},
    {u"Imsbrief_HandicapOceanCourse", &RMSdatatype::oc},
    {u"Imsbrief_AngleVariableUp", &RMSdatatype::uangle},
    {u"Imsbrief_AngleVariableDown", &RMSdatatype::dangle},
    {u"Imsbrief_HandicapVariableBeat", &RMSdatatype::up},
    {u"Imsbrief_HandicapVariable52", &RMSdatatype::r52},
    {u"Imsbrief_HandicapVariable60", &RMSdatatype::r60},
    {u"Imsbrief_HandicapVariable75", &RMSdatatype::r75},
    {u"Imsbrief_HandicapVariable90", &RMSdatatype::r90},
    {u"Imsbrief_HandicapVariable110", &RMSdatatype::r110},
    {u"Imsbrief_HandicapVariable120", &RMSdatatype::r120},
    {u"Imsbrief_HandicapVariable135", &RMSdatatype::r135},
    {u"Imsbrief_HandicapVariable150", &RMSdatatype::r150},
    {u"Imsbrief_HandicapVariableRun", &RMSdatatype::down},
}};

// The same key name appears several times with different idx1, for example "Imsbrief_TriNumOff" at
// segments 1 to 6, so each row names its own segment of that key.
struct RmsIndexedKey {
  QStringView key;
  int idx1;
  QString RMSdatatype::*field;
};

// Triple-number details and the non-spinnaker and double-handed values, each
// at (idx1, 0).
constexpr std::array<RmsIndexedKey, 18> kRmsIndexedValues = {{
    {u"Imsbrief_TriNumOff", 1, &RMSdatatype::OTNLOW},
    {u"Imsbrief_TriNumOff", 2, &RMSdatatype::OTNMED},
    {u"Imsbrief_TriNumOff", 3, &RMSdatatype::OTNHIG},
    {u"Imsbrief_TriNumOff", 4, &RMSdatatype::OTDLOW},
    {u"Imsbrief_TriNumOff", 5, &RMSdatatype::OTDMED},
    {u"Imsbrief_TriNumOff", 6, &RMSdatatype::OTDHIG},
    {u"Imsbrief_TriNumIn", 1, &RMSdatatype::ITNLOW},
    {u"Imsbrief_TriNumIn", 2, &RMSdatatype::ITNMED},
    {u"Imsbrief_TriNumIn", 3, &RMSdatatype::ITNHIG},
    {u"Imsbrief_TriNumIn", 4, &RMSdatatype::ITDLOW},
    {u"Imsbrief_TriNumIn", 5, &RMSdatatype::ITDMED},
    {u"Imsbrief_TriNumIn", 6, &RMSdatatype::ITDHIG},
    {u"Imsbrief_HandicapNonSpi", 1, &RMSdatatype::NS_TOD},
    {u"Imsbrief_HandicapNonSpi", 2, &RMSdatatype::NS_TOT},
    {u"GNSTOD", 2, &RMSdatatype::GNSTOD},
    {u"GNSTOT", 2, &RMSdatatype::GNSTOT},
    {u"GDHTOD", 2, &RMSdatatype::GDHTOD},
    {u"GDHTOT", 2, &RMSdatatype::GDHTOT},
}};

// The writes of a certificate's values.
constexpr std::size_t kRmsCertificateWrites =
    2 + kRmsSingleValues.size() + 7 * kRmsWindSeries.size() + 6 + kRmsIndexedValues.size();

// Like RmsKey, for IRCdatatype; every IRC key is written at (0, 0).
struct IrcKey {
  QStringView key;
  QString IRCdatatype::*field;
};

// Each call writes all 23 keys. Setkeys takes a key out of its section when its item is stored
// empty, so an empty field clears whatever an earlier certificate left in that key.
constexpr std::array<IrcKey, 23> kIrcKeys = {{
    {u"IRCbrief_BoatName", &IRCdatatype::BoatName},
    {u"IRCbrief_SailNo", &IRCdatatype::SailNo},
    {u"IRCbrief_CertNo", &IRCdatatype::CertNo},
    {u"IRCbrief_ValidDate", &IRCdatatype::ValidDate},
    {u"IRCbrief_CertYear", &IRCdatatype::CertYear},
    {u"IRCbrief_TCC", &IRCdatatype::TCC},
    {u"IRCbrief_E", &IRCdatatype::E},
    {u"IRCbrief_Short_Handed", &IRCdatatype::tccShortHanded},
    {u"IRCbrief_TCCNonspi", &IRCdatatype::TCCNonspi},
    {u"IRCbrief_Crew", &IRCdatatype::Crew},
    {u"IRCbrief_HullFactor", &IRCdatatype::HullFactor},
    {u"IRCbrief_DLR", &IRCdatatype::DLR},
    {u"IRCbrief_LOA", &IRCdatatype::LOA},
    {u"IRCbrief_Beam", &IRCdatatype::Beam},
    {u"IRCbrief_Draft", &IRCdatatype::Draft},
    {u"IRCbrief_Headsails", &IRCdatatype::Headsails},
    {u"IRCbrief_SeriesDate", &IRCdatatype::SeriesDate},
    {u"IRCbrief_AgeDate", &IRCdatatype::AgeDate},
    {u"IRCbrief_Racingarea", &IRCdatatype::Racingarea},
    {u"IRCbrief_SSSBaseValue", &IRCdatatype::SSSBaseValue},
    {u"IRCbrief_STIX", &IRCdatatype::STIX},
    {u"IRCbrief_AVS", &IRCdatatype::AVS},
    {u"IRCbrief_Category", &IRCdatatype::Category},
}};

// An entry counts as having nothing only when Getkey gives empty text for it.
bool keyIsEmpty(const TData_RaceFile& store, QStringView id, QStringView key) {
  return store.Getkey(id, key).isEmpty();
}

// Uses the single Setkey rather than the batch, and only on an empty key, so a value already typed
// into the entry always wins over the certificate's.
void setWhenEmpty(TData_RaceFile& store, QStringView id, QStringView key, const QString& value) {
  if (keyIsEmpty(store, id, key)) {
    store.Setkey(id, key, 0, 0, value);
  }
}

// Nation, sail number and boat name, both certificate kinds alike.
void setBoatIdentity(TData_RaceFile& store, QStringView id, const QString& sailNumber, const QString& boatName) {
  // The nation is written only when the split found one, so a sail number without a nation leaves
  // any stored "Nation" as it is.
  const NationAndSailNumber split = SplitSailNumber(sailNumber);
  if (!split.nation.isEmpty()) {
    setWhenEmpty(store, id, u"Nation", split.nation);
  }
  setWhenEmpty(store, id, u"SegelNr", split.sailNumber);
  setWhenEmpty(store, id, u"Bootsname", boatName);
}

// The "Imsbrief_Version" a certificate kind text stands for, or empty when
// the text names no kind the scoring knows.
QStringView versionOfKind(const QString& c_type) {
  // Only the first character counts, after TrimControl and upper-casing, so "d", "D" and "dual"
  // all give "D". An empty c_type gives an empty kind, and so no version.
  const QString kind = TrimControl(c_type).left(1).toUpper();
  if (kind == u"D" || kind == u"I") {
    return kImsVersion;
  }
  if (kind == u"C") {
    return kClubVersion;
  }
  return {};
}

// The kind letter of a stored version: the inverse of versionOfKind.
QString kindOfVersion(const QString& version) {
  if (version == kImsVersion) {
    return QStringLiteral("I");
  }
  if (version == kClubVersion) {
    return QStringLiteral("C");
  }
  return {};
}

// Empty unless the date and time exist: "31 02 2026" must not become March.
QString storedCertificateDate(const RMSdatatype& RMSdata) {
  // ReadStrictDateTime gives no value for a date or time that does not exist. The stored date is
  // then empty, and writing it removes the date of any earlier certificate.
  const std::optional<std::int64_t> seconds = ReadStrictDateTime(CertificateDateTimeText(RMSdata));
  return seconds ? SecondsToDateTimeDisplay(*seconds, kStoredDateForm) : QString();
}

}  // namespace

// Identity and address keys are filled one by one, and only where empty. After that, when the kind
// is known, all certificate keys are rewritten together in one Setkeys batch.
void TData_RaceFile::SetRMSDataToID(const RMSdatatype& RMSdata, QStringView id) {
  setBoatIdentity(*this, id, RMSdata.sailnumb, RMSdata.name);
  setWhenEmpty(*this, id, u"Bootsklasse", RMSdata.type_);
  setWhenEmpty(*this, id, u"Bootslaenge", RMSdata.loa);
  setWhenEmpty(*this, id, u"ClubKz", RMSdata.club);
  setWhenEmpty(*this, id, u"Eigner", RMSdata.owner);
  setWhenEmpty(*this, id, u"Strasse", RMSdata.adrs1);
  // Post code and town are taken only when both are empty, so a half-filled address is never mixed
  // with certificate parts. Both are then written, even if the split leaves one of them empty.
  if (keyIsEmpty(*this, id, u"PLZ") && keyIsEmpty(*this, id, u"Ort")) {
    const PostCodeAndTown address = SplitPostCode(RMSdata.adrs2);
    Setkey(id, u"PLZ", 0, 0, address.postCode);
    Setkey(id, u"Ort", 0, 0, address.town);
  }

  // An unknown kind returns only after the identity keys were filled, so only the certificate keys
  // keep their old values.
  const QStringView version = versionOfKind(RMSdata.c_type);
  if (version.isEmpty()) {
    return;  // without a kind the values cannot be scored: keep the old certificate
  }
  std::vector<KeyWrite> writes;
  // 2 + 22 + 7 × 16 + 6 + 18 = 160 writes: version and date, single values, wind series, the six
  // TriNum items and the indexed values.
  writes.reserve(kRmsCertificateWrites);
  writes.push_back({u"Imsbrief_Version", 0, 0, version.toString()});
  for (const RmsKey& single : kRmsSingleValues) {
    writes.push_back({single.key, 0, 0, RMSdata.*single.field});
  }
  // Written even when empty, so the date of an older certificate cannot survive next to the new
  // values.
  writes.push_back({u"Imsbrief_datum", 0, 0, storedCertificateDate(RMSdata)});
  for (const RmsKey& series : kRmsWindSeries) {
    // NthNumberOfText picks the wind-th number out of the field's text into item (0, wind). Item
    // (0, 0) of these keys is not written here.
    for (int wind = 1; wind <= 7; ++wind) {
      writes.push_back({series.key, 0, wind, NthNumberOfText(RMSdata.*series.field, wind)});
    }
  }
  // The three TriNum numbers go to items (0, 1..3). kRmsIndexedValues fills segments 1 to 6 of the
  // same two keys. Setkeys matches pending keys by key id, so every write to one key lands on the
  // same pending value.
  for (int range = 1; range <= 3; ++range) {
    writes.push_back({u"Imsbrief_TriNumOff", 0, range, NthNumberOfText(RMSdata.TriOff, range)});
    writes.push_back({u"Imsbrief_TriNumIn", 0, range, NthNumberOfText(RMSdata.TriIn, range)});
  }
  for (const RmsIndexedKey& indexed : kRmsIndexedValues) {
    writes.push_back({indexed.key, indexed.idx1, 0, RMSdata.*indexed.field});
  }
  Setkeys(id, writes);
}

// Inverse of SetRMSDataToID. Nation and sail number are joined with a space only when a nation is
// stored, and post code and town are joined and then trimmed, so two empty keys give an empty
// adrs2.
RMSdatatype TData_RaceFile::GetRMSDataOfID(QStringView id) const {
  RMSdatatype record;
  const QString nation = Getkey(id, u"Nation");
  record.sailnumb = nation.isEmpty() ? Getkey(id, u"SegelNr") : nation + u' ' + Getkey(id, u"SegelNr");
  record.name = Getkey(id, u"Bootsname");
  record.type_ = Getkey(id, u"Bootsklasse");
  record.loa = Getkey(id, u"Bootslaenge");
  record.club = Getkey(id, u"ClubKz");
  record.owner = Getkey(id, u"Eigner");
  record.adrs1 = Getkey(id, u"Strasse");
  record.adrs2 = TrimControl(Getkey(id, u"PLZ") + u' ' + Getkey(id, u"Ort"));
  record.c_type = kindOfVersion(Getkey(id, u"Imsbrief_Version"));

  for (const RmsKey& single : kRmsSingleValues) {
    record.*single.field = Getkey(id, single.key);
  }
  std::int64_t seconds = 0;
  // A result of 0 means the stored text was read. Otherwise dd_mm_yyyy and hh_mm_ss keep the
  // values of a fresh RMSdatatype.
  if (DateTimeTextToSeconds(Getkey(id, u"Imsbrief_datum"), seconds) == 0) {
    record.dd_mm_yyyy = SecondsToDateText(seconds, u"dd.mm.yyyy");
    record.hh_mm_ss = SecondsToTimeText(seconds);
  }
  // Reads items 1..count of segment 0, the positions SetRMSDataToID filled with NthNumberOfText,
  // and joins them into one text with JoinSeriesItems.
  const auto series = [&](QStringView key, int count) {
    QStringList items;
    for (int i = 1; i <= count; ++i) {
      items.append(Getkey(id, key, 0, i));
    }
    return JoinSeriesItems(items);
  };
  for (const RmsKey& wind : kRmsWindSeries) {
    record.*wind.field = series(wind.key, 7);
  }
  record.TriOff = series(u"Imsbrief_TriNumOff", 3);
  record.TriIn = series(u"Imsbrief_TriNumIn", 3);
  for (const RmsIndexedKey& indexed : kRmsIndexedValues) {
    record.*indexed.field = Getkey(id, indexed.key, indexed.idx1, 0);
  }
  return record;
}

// Does no kind check and sets no "Imsbrief_Version". GetCertificateType reads only that key, so it
// does not report an IRC record.
void TData_RaceFile::SetIRCDataToID(const IRCdatatype& IRCdata, QStringView id) {
  setBoatIdentity(*this, id, IRCdata.SailNo, IRCdata.BoatName);
  std::vector<KeyWrite> writes;
  writes.reserve(kIrcKeys.size());
  for (const IrcKey& irc : kIrcKeys) {
    writes.push_back({irc.key, 0, 0, IRCdata.*irc.field});
  }
  Setkeys(id, writes);
}

// Compares the stored version text exactly against the two known versions.
certificateType TData_RaceFile::GetCertificateType(QStringView id) const {
  const QString version = Getkey(id, u"Imsbrief_Version");
  if (version == kImsVersion) {
    return certificateType::_IMSCertificate;
  }
  if (version == kClubVersion) {
    return certificateType::_ClubCertificate;
  }
  return certificateType::_NoCertificate;
}

}  // namespace trg::core
