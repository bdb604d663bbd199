// Builds a small regatta file through the store itself, so scoring tests can
// state a fleet in a few lines: groups, entries and their race results.
#pragma once

#include "core/store/race_file.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <memory>

namespace trg::test {

class RegattaBuilder {
 public:
  explicit RegattaBuilder(int races) {
    folder_.write(QStringLiteral("r.trg"), QByteArray());
    store_ = core::TData_RaceFile::openDetached(folder_.path(QStringLiteral("r.trg")), reporter_).store;
    master(u"anzahl_wettfahrten", QString::number(races));
    for (int race = 1; race <= races; ++race) {
      raceMaster(u"wettfahrtstart", race, QStringLiteral("10:00:00"));
    }
  }

  RegattaBuilder& master(QStringView key, const QString& value) { return set(u"STAMMDATEN", key, 0, 0, value); }
  RegattaBuilder& raceMaster(QStringView key, int race, const QString& value) {
    return set(u"STAMMDATEN", key, race, 0, value);
  }
  RegattaBuilder& group(const QString& id, const QString& method, const QString& offset = QStringLiteral("00:00:00")) {
    set(id, u"Name", 0, 0, QStringLiteral("Gruppe ") + id);
    set(id, u"Wertungsart", 0, 0, method);
    for (int race = 1; race <= store_->AnzWf(); ++race) {
      set(id, u"RelStartzeit", race, 0, offset);
    }
    return *this;
  }
  // An entry with sail number `sail` assigned to `groups` ("G 1;G 2;").
  RegattaBuilder& entry(const QString& id, const QString& sail, const QString& groups = QStringLiteral("G 1;")) {
    set(id, u"SegelNr", 0, 0, sail);
    set(id, u"ClassesAssignedToYacht", 0, 0, groups);
    int k = 0;
    for (const QString& group : groups.split(u';', Qt::SkipEmptyParts)) {
      set(id, u"ParticipationsOfYacht", ++k, 0, group);
    }
    return *this;
  }
  // Finishing times "hh:mm:ss" (or places in a class-only regatta) per race;
  // a text that is a code sets the status instead.
  RegattaBuilder& results(const QString& id, const QStringList& perRace) {
    const bool places = store_->NurKlassenwertungen();
    for (int race = 1; race <= perRace.size(); ++race) {
      const QString& value = perRace[race - 1];
      if (!value.isEmpty() && value.front().isLetter()) {
        set(id, u"Status", race, 0, value);
      } else {
        set(id, places ? u"Zielplatz" : u"Zielzeit", race, 0, value);
      }
    }
    return *this;
  }
  RegattaBuilder& set(QStringView id, QStringView key, int idx1, int idx2, const QString& value) {
    store_->Setkey(id, key, idx1, idx2, value);
    return *this;
  }

  const core::TData_RaceFile& store() const { return *store_; }
  core::TData_RaceFile& store() { return *store_; }
  const RecordingReporter& reporter() const { return reporter_; }

 private:
  TempFolder folder_;
  RecordingReporter reporter_;
  std::unique_ptr<core::TData_RaceFile> store_;
};

}  // namespace trg::test
