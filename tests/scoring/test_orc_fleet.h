// A one-race regatta with one "ORC" or "IMS" group and boats carrying ORC
// certificate keys, for the ORC scoring tests: state the group's settings
// and each boat's certificate values and elapsed time, then score race 1.
#pragma once

#include "core/scoring/single_race.h"
#include "core/store/master_data.h"
#include "support/regatta_builder.h"

#include <QTime>

#include <initializer_list>

namespace trg::test {

struct OrcRace {
  QString error;
  core::wDataType data;
  core::wErgType results;
  std::vector<core::ScoreExplanation> why;  // by scoreExplained, in the order of results

  const core::ScoreExplanation& explanation(const QString& id) const {
    for (std::size_t i = 0; i < results.size() && i < why.size(); ++i) {
      if (results[i].ID == id) {
        return why[i];
      }
    }
    static const core::ScoreExplanation missing;
    return missing;
  }

  const core::wErgInhType& boat(const QString& id) const {
    for (const core::wErgInhType& boat : results) {
      if (boat.ID == id) {
        return boat;
      }
    }
    static const core::wErgInhType missing;
    return missing;
  }
};

class OrcFleet {
 public:
  explicit OrcFleet(const QString& method) : regatta_(1) { regatta_.group(QStringLiteral("G 1"), method); }

  // A group setting for race 1 at (1, idx2).
  OrcFleet& setting(QStringView key, const QString& value, int idx2 = 0) {
    regatta_.set(u"G 1", key, 1, idx2, value);
    return *this;
  }
  OrcFleet& master(QStringView key, const QString& value) {
    regatta_.raceMaster(key, 1, value);
    return *this;
  }
  // A setting of the whole regatta.
  OrcFleet& regattaSetting(QStringView key, const QString& value) {
    regatta_.set(core::kMasterDataSection, key, 0, 0, value);
    return *this;
  }

  // Boat "M n" with sail number n of nation GER and certificate data of
  // `version` ("ORC1.1", "IMS1.1" or "" for none), starting at 10:00:00 and
  // sailing `elapsed` seconds (negative: no finish, a code instead).
  OrcFleet& boat(int n, const QString& version, int elapsed) {
    const QString id = QStringLiteral("M %1").arg(n);
    regatta_.entry(id, QString::number(n));
    regatta_.set(id, u"Nation", 0, 0, QStringLiteral("GER"));
    regatta_.set(id, u"Imsbrief_Version", 0, 0, version);
    if (elapsed >= 0) {
      regatta_.results(id, {QTime(10, 0).addSecs(elapsed).toString(QStringLiteral("hh:mm:ss"))});
    }
    return *this;
  }
  OrcFleet& code(int n, const QString& status) {
    regatta_.results(QStringLiteral("M %1").arg(n), {status});
    return *this;
  }
  OrcFleet& value(int n, QStringView key, const QString& text, int idx1 = 0, int idx2 = 0) {
    regatta_.set(QStringLiteral("M %1").arg(n), key, idx1, idx2, text);
    return *this;
  }
  // A series of the certificate at (0, 1) .. (0, 7), one per wind speed.
  OrcFleet& winds(int n, QStringView key, std::initializer_list<double> values) {
    int k = 0;
    for (double v : values) {
      value(n, key, QString::number(v, 'g', 10), 0, ++k);
    }
    return *this;
  }

  OrcRace score(const QString& special = {}) const {
    OrcRace race;
    race.error = core::SingleRaceCalculation(regatta_.store(), QStringLiteral("G 1"), special, QStringLiteral("1"),
                                             race.data, race.results, false);
    return race;
  }
  // Scored with every boat's score explained.
  OrcRace scoreExplained() const {
    OrcRace race;
    race.error = core::SingleRaceCalculation(regatta_.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"),
                                             race.data, race.results, false, &race.why);
    return race;
  }

  const core::TData_RaceFile& store() const { return regatta_.store(); }
  RegattaBuilder& regatta() { return regatta_; }

 private:
  RegattaBuilder regatta_;
};

}  // namespace trg::test
