/*
 * Checks the XML file a result goes to the federation in. A scored group, or a hand-built series,
 * is written as text and compared with a reference file. Its encoded bytes are then read back with
 * a stream reader to check escaping and character references. Further cases cover which group or
 * master data is the source, with each refusal and question, and the path the file is saved under.
 */
#include "core/publishing/federation_result.h"
#include "core/scoring/scoring_request.h"
#include "lists/list_test_support.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

using core::FederationResultBytes;
using core::FederationResultXml;

// The texts of every element named `name`, read back from the file's bytes
// as the federation's service would; a malformed file fails the test.
QStringList readBack(const QByteArray& bytes, QStringView name) {
  // Each start element with the given name adds its text. The EXPECT reports a malformed file, but
  // the texts read before the error are still returned.
  QXmlStreamReader reader(bytes);
  QStringList texts;
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name) {
      texts.append(reader.readElementText());
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return texts;
}

TEST(FederationResult, GroupSeriesWithCrewsAndTextsThatNeedEscaping) {
  RegattaBuilder regatta = resultsRegatta();
  const QString group = QStringLiteral("G 1");
  regatta.set(group, u"Name", 0, 1, QStringLiteral("4711"));
  // The ampersand in this title, and in the club below, must come out as &amp;.
  regatta.set(group, u"Name", 0, 3, QStringLiteral("Herbstpreis der Segel- & Yachtclubs am See"));
  regatta.set(group, u"Name", 0, 5, QStringLiteral("19.09.2026"));
  regatta.set(group, u"Name", 0, 6, QStringLiteral("20.09.2026"));
  regatta.set(group, u"Name", 0, 7, QStringLiteral("Yardstick"));
  regatta.master(u"Zentral_Verbandsclub", QStringLiteral("SYC"));
  // Only race 2 gets a name, yet the read-back at the end expects four Name elements, each with
  // this text.
  regatta.raceMaster(u"wettfahrtname", 2, QStringLiteral("Lauf Süd"));
  regatta.set(u"M 1", u"Club", 0, 0, QStringLiteral("Segel- & Yachtclub Österreich"));
  regatta.set(u"M 1", u"Bootsklasse", 0, 0, QStringLiteral("Dyas"));
  regatta.set(u"M 1", u"Yardstick", 0, 1, QStringLiteral("102"));
  regatta.set(u"M 1", u"SwissSailingMitgliedsID", 0, 0, QStringLiteral("A-17"));
  regatta.set(u"M 1", u"Steuermann", 0, 1, QStringLiteral("M"));
  // Two words, one word, a leading blank; the third crew member only has a club.
  regatta.set(u"M 1", u"Vorschoter", 1, 0, QStringLiteral("Anna Maria Maier"));
  regatta.set(u"M 1", u"Vorschoter", 1, 3, QStringLiteral("B-5"));
  regatta.set(u"M 1", u"VorschoterJG", 1, 0, QStringLiteral("2001"));
  regatta.set(u"M 1", u"Vorschoter", 2, 0, QStringLiteral("Solo€"));
  regatta.set(u"M 1", u"VorschoterClub", 3, 0, QStringLiteral("UYCAs"));
  // Index 4 stays empty, so this crew member after the gap must not reach the file.
  regatta.set(u"M 1", u"Vorschoter", 5, 0, QStringLiteral("after the gap: not written"));

  core::ScoringRequest request;
  request.races = QStringLiteral("1-3");
  const core::ScoredGroup scored = core::ScoreGroup(regatta.store(), group, request);
  ASSERT_EQ(scored.error, QString());
  const core::FederationResultFile file =
      FederationResultXml(regatta.store(), group, scored.series, scored.seriesBoats, QStringLiteral("Ergebnis"));
  EXPECT_FALSE(file.noRegattaNumber);
  TempFolder folder;
  expectMatchesReference(file.text, QStringLiteral("federation-group.xml"), folder.path());

  const QByteArray bytes = FederationResultBytes(file);
  // The bytes hold Ö as the single byte 0xD6, as in Latin-1, with the ampersand escaped.
  EXPECT_TRUE(bytes.contains("<RC_Club>Segel- &amp; Yachtclub \xD6sterreich</RC_Club>"));
  // The euro sign has no such byte, so it comes out as a character reference: U+20AC is 8364 in
  // decimal.
  EXPECT_TRUE(bytes.contains("<RC_Nachname>Solo&#8364;</RC_Nachname>"));
  // Reading the bytes back undoes both forms, giving the original club text.
  EXPECT_TRUE(readBack(bytes, u"RC_Club").contains(QStringLiteral("Segel- & Yachtclub Österreich")));
  EXPECT_EQ(readBack(bytes, u"Name"), QStringList(4, QStringLiteral("Lauf Süd")));
}

// A hand-made series shows what the engine rarely gives: half points, a
// number past a thousand and races that are not 1, 2, 3.
TEST(FederationResult, MasterDataOfAClassRegattaWithoutRegattaNumber) {
  RegattaBuilder regatta(4);
  // This master value makes NurKlassenwertungen true, which is checked just below.
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  regatta.master(u"regatta", QStringLiteral("Pokal <Mondsee>"));
  regatta.master(u"ueberschrift", QStringLiteral("Juni 2026"));
  regatta.master(u"HeaderBoatType", QStringLiteral("Optimist"));
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("7"));
  regatta.set(u"M 1", u"Steuermann", 0, 0, QStringLiteral("Huber"));
  ASSERT_TRUE(regatta.store().NurKlassenwertungen());

  // Hand-built series: one entry, two races numbered 2 and 4, and one discard. The row places
  // first with 1234.5 points, from 0.5 in the first race and a discarded 1234 in the second.
  core::gDataType series;
  series.gesamtzahl = 1;
  series.wettfahrtanzahl = 2;
  series.anzstreicher = 1;
  series.wettfahrtnummern = {2, 4};
  core::gErgInhType row;
  row.ID = QStringLiteral("M 1");
  row.gPlatz = 1;
  row.gPunkte = 1234.5f;
  row.wErgs.resize(2);
  row.wErgs[0].wPlatz = 1;
  row.wErgs[0].wPunkte = 0.5f;
  row.wErgs[1].wPlatz = 9;
  row.wErgs[1].wPunkte = 1234.0f;
  row.wErgs[1].gestrichen = core::Streichung::_ja;
  const core::FederationResultFile file =
      FederationResultXml(regatta.store(), QString(), series, {row}, QStringLiteral("vorläufige Ergebnisliste"));
  EXPECT_TRUE(file.noRegattaNumber);
  TempFolder folder;
  expectMatchesReference(file.text, QStringLiteral("federation-master.xml"), folder.path());
  // The angle brackets in the regatta name read back as plain text.
  EXPECT_EQ(readBack(FederationResultBytes(file), u"RH_Bezeichnung"), QStringList{QStringLiteral("Pokal <Mondsee>")});
}

// Checked items have the form id;name.
TEST(FederationResult, SourceIsTheMasterDataOrTheOneCheckedGroupAskedFor) {
  const struct {
    const char* name;
    int starters;
    bool grouped;
    QStringList checked;
    core::FederationSource expected;
  } cases[] = {
      {"no series built", 0, false, {}, {QStringLiteral("Bitte zuerste eine Ergebnisliste erzeugen!")}},
      {"all entries: the master data, asked nothing", 5, false, {QStringLiteral("G 1;Laser")}, {}},
      {"one group",
       5,
       true,
       {QStringLiteral("G 2;Yardstick & Co")},
       {std::nullopt, QStringLiteral("G 2"),
        QStringLiteral("Die Gruppe: Yardstick & Co soll zum OeSV übertragen werden!")}},
      {"two groups",
       5,
       true,
       {QStringLiteral("G 1;Laser"), QStringLiteral("G 2;Yardstick")},
       {QStringLiteral("Es darf nur einen Gruppe markiert sein!")}},
      {"none checked", 5, true, {}, {QStringLiteral("Gruppenergebnisse nicht gefunden [ERROR OesV Execute 1] ]!")}},
      {"an item without ID",
       5,
       true,
       {QStringLiteral(";Laser")},
       {QStringLiteral("GruppenID ist leer, Übertragung nicht möglich!")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A starter count of 0 refuses first. When not grouped, the checked list is ignored and
    // nothing is asked. When grouped, exactly one checked item with an id is needed, and its name
    // after the semicolon goes into the question.
    const core::FederationSource source = core::FederationSourceOf(c.starters, c.grouped, c.checked);
    EXPECT_EQ(source.refusal, c.expected.refusal);
    EXPECT_EQ(source.groupId, c.expected.groupId);
    EXPECT_EQ(source.question, c.expected.question);
  }
}

TEST(FederationResult, FileGoesIntoTheOesvFolderNamedAfterTheRegatta) {
  // The name is the regatta file's name up to its first dot, then date and time as
  // yyyyMMdd_HHmmss, placed in the oesv folder under the given path.
  EXPECT_EQ(core::FederationResultPath(QStringLiteral("/p/"), QStringLiteral("/r/Herbst.preis.trg"),
                                       QDateTime(QDate(2026, 6, 13), QTime(14, 25, 1))),
            QStringLiteral("/p/oesv/Herbst_20260613_142501.xml"));
}

}  // namespace
}  // namespace trg::test
