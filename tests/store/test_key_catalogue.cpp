/*
 * Checks the key catalogue that maps each key name of the regatta file to its fixed numeric ID and
 * to a row holding its default text and value type. GetKeyID matches names exactly and gives 0 for
 * an unknown name, while GetKeyIDIgnoringCase does not care about case. DoublyDefinedKeyNames
 * reports the later of two names that differ only in case. KeyCatalogueRowOf turns an ID back into
 * its row.
 */
#include "core/store/key_catalogue.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

TEST(KeyCatalogue, RowsKeepTheirFileFormatPositions) {
  struct Case {
    const char16_t* key;
    int id;
  };
  // "status" gives 0 while "Status" gives 204, so GetKeyID compares case-sensitively; the empty
  // name gives 0 as well.
  const Case cases[] = {
      {u"regatta", 1},
      {u"anzahl_wettfahrten", 4},
      {u"fee_counter", 70},
      {u"SegelNr", 78},
      {u"Nat+Segelnr", 81},
      {u"Imsbrief_Version", 133},
      {u"IRCbrief_BoatName", 175},
      {u"Zielzeit", 203},
      {u"Status", 204},
      {u"TonnenBisZumZiel", 215},
      {u"Name", 216},
      {u"Imsbrief_CDL", 263},
      {u"B.A.Z.", 272},
      {u"WertungIMS", 278},
      {u"ORCKurve", 279},
      {u"Regelwerk", 280},
      {u"DiscardsFromRaces", 281},
      {u"Protestfrist", 282},
      {u"WettfahrtEndgueltig", 284},
      {u"JuryZeitpunkt", 291},
      {u"status", 0},
      {u"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.key).toStdString());
    EXPECT_EQ(GetKeyID(c.key), c.id);
  }
  // The count equals the highest ID checked above, JuryZeitpunkt at 291.
  EXPECT_EQ(KeyCatalogue().size(), 291u);
  EXPECT_EQ(GetKeyIDIgnoringCase(u"status"), 204);
}

TEST(KeyCatalogue, NamesAreUniqueIgnoringCase) {
  // The real catalogue has no name twice, ignoring case.
  EXPECT_EQ(DoublyDefinedKeyNames(KeyCatalogue()), QStringList());
  const KeyCatalogueRow doubled[] = {{u"Status", u"", KEYTYP_type::_strkey},
                                     {u"Other", u"", KEYTYP_type::_strkey},
                                     {u"STATUS", u"", KEYTYP_type::_strkey}};
  // Only the later spelling "STATUS" is reported, not the first one, "Status".
  EXPECT_EQ(DoublyDefinedKeyNames(doubled), QStringList{QStringLiteral("STATUS")});
}

TEST(KeyCatalogue, DefaultsAndTypesOfKeysTheEngineReads) {
  struct Case {
    const char16_t* key;
    const char16_t* defaultValue;
    KEYTYP_type type;
  };
  const Case cases[] = {
      {u"anzahl_wettfahrten", u"1", KEYTYP_type::_integerkey},
      {u"wertungssystem", u"Low-Point", KEYTYP_type::_strkey},
      {u"Teilnahme", u"Y", KEYTYP_type::_strkey},
      {u"wettfahrtpunktefak", u"1.00", KEYTYP_type::_floatkey},
      {u"RelStartzeit", u"", KEYTYP_type::_integerkey},
      {u"GruppenRanglistenpkte", u"1.0", KEYTYP_type::_floatkey},
      {u"IMS_Calculation_Method_OPTION", u"PCS-Option: WindOfWinner", KEYTYP_type::_strkey},
      {u"Zeitkorr", u"", KEYTYP_type::_floatkey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.key).toStdString());
    // The row is found through the key's ID. An empty default, as for RelStartzeit or Zeitkorr,
    // reads as an empty string.
    const KeyCatalogueRow& row = KeyCatalogueRowOf(GetKeyID(c.key));
    EXPECT_EQ(row.defaultValue.toString(), QString::fromUtf16(c.defaultValue));
    EXPECT_EQ(row.type, c.type);
  }
}

}  // namespace
}  // namespace trg::core
