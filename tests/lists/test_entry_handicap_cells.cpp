// The handicap column of an entry list by scoring groups shows the number
// the group scores with in the chosen race: an IRC group's TCC, non-spinnaker
// or short-handed number, a DH group's time-on-time or time-on-distance one.
#include "core/lists/entry_lists.h"

#include "list_test_support.h"

namespace trg::core {
namespace {

TEST(EntryHandicapCells, FollowTheGroupsCalculationInTheRace) {
  const struct {
    const char* name;
    const char* method;
    const char16_t* kindKey;
    const char* kind;
    const char* shown;
  } cases[] = {
      {"IRC normal", "IRC", u"IRC-Berechnungsart", "normal", "1.050"},
      {"IRC non spinnaker", "IRC", u"IRC-Berechnungsart", "non spi", "0.980"},
      {"IRC short handed", "IRC", u"IRC-Berechnungsart", "short handed", "0.990"},
      {"DH time-on-time", "DH", u"DH-Berechnungsart", "time-on-time", "0.95"},
      {"DH time-on-distance", "DH", u"DH-Berechnungsart", "time-on-distance", "612"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::RegattaBuilder regatta(2);
    regatta.master(u"Zentral_IRCFunktionen", QStringLiteral("Y")).master(u"Zentral_DHFunktionen", QStringLiteral("Y"));
    regatta.group(QStringLiteral("G 1"), QString::fromLatin1(c.method));
    for (int race = 1; race <= 2; ++race) {
      // Race 2 differs, so that the kind of the race listed counts.
      regatta.set(u"G 1", QStringView(c.kindKey), race, 0,
                  race == 1 ? QString::fromLatin1(c.kind) : QStringLiteral("x"));
    }
    regatta.entry(QStringLiteral("M 1"), QStringLiteral("7"));
    for (const auto& [key, value] : {std::pair{u"IRCbrief_TCC", u"1.050"},
                                     {u"IRCbrief_TCCNonspi", u"0.980"},
                                     {u"IRCbrief_Short_Handed", u"0.990"},
                                     {u"Dansk-TOT", u"0.95"},
                                     {u"Dansk-TOD", u"612"}}) {
      regatta.set(u"M 1", key, 0, 0, QString::fromUtf16(value));
    }
    test::TempFolder folder;
    ListViewSettings settings;
    settings.list = ListKind::Meldeliste;
    settings.grouping = Grouping::Startgruppen;
    settings.race = 1;
    settings.selectedGroups = {QStringLiteral("G 1")};
    test::RecordingReporter reporter;
    const QString page =
        BuildEntryList(regatta.store(), settings, test::fixedEnvironment(folder), IniDocument(), true, reporter)
            .output.text;
    EXPECT_TRUE(page.contains(QStringLiteral(";%1;").arg(QString::fromLatin1(c.shown)))) << page.toStdString();
  }
}

}  // namespace
}  // namespace trg::core
