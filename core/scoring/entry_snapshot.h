// The race data of one entry, read from the store once per calculation and
// then indexed by race without reading or decoding again. The values read
// exactly as `Getkey` would read them.
#pragma once

#include "core/store/entry_participation.h"
#include "core/store/packed_value.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace trg::core {

// The per-entry keys the engine reads for every race.
enum class EntryKey {
  Zielzeit,
  Status,
  Zielplatz,
  Zeitkorr,
  TonnenBisZumZiel,
  StreichenErlaubt,
  SCPCount,
  SCPPlacesPercentage,
  ZFPCount,
  ZFPPlacesPercentage,
  RDGType,
  RDGcPoints,
  DPIPoints,
  Yardstick,
  Count
};

// The stored key an EntryKey stands for ("Zielzeit").
QStringView EntryKeyName(EntryKey key);

// The keys of a boat's result in a race: a place, a finish time or a code.
inline constexpr EntryKey kResultKeys[] = {EntryKey::Zielplatz, EntryKey::Zielzeit, EntryKey::Status};

// The number after "M " of an entry ID (8191 when it is not a number), for
// tie orders.
int EntryNumber(QStringView id);

class EntrySnapshot {
 public:
  // Participation in races 0..kMaxRaceCount is kept as bits; others are
  // read from the stored text.
  static constexpr int kMaskedRaces = kMaxRaceCount + 1;

  // `serial` numbers the snapshots of one file content from 0, so that
  // per-entry data can be kept in vectors.
  EntrySnapshot(const TData_RaceFile& store, const QString& id, std::size_t serial);

  const QString& id() const { return id_; }
  // `EntryNumber` of the ID: results are ordered by it in every race.
  int number() const { return number_; }
  std::size_t serial() const { return serial_; }
  // "Nat+Segelnr", as error texts name the boat.
  const QString& sail() const { return sail_; }
  const QStringList& assignedGroups() const { return assignedGroups_; }

  // The key at (idx1, idx2), with the catalogue default for an empty item.
  // Inline: the engine reads several keys of every boat in every race.
  QStringView value(EntryKey key, int idx1, int idx2 = 0) const {
    const QStringView item = stored(key, idx1, idx2);
    return item.isEmpty() ? defaultOf(key) : item;
  }
  // The same without the default: empty when nothing is stored.
  QStringView stored(EntryKey key, int idx1, int idx2 = 0) const {
    return values_[static_cast<std::size_t>(key)].item(idx1, idx2);
  }

  // Whether the entry sails race r at all, and for group `group` (when it is
  // assigned to it).
  bool takesPart(const QString& group, int race) const;
  // Whether one of kResultKeys holds more than blanks in `race`.
  bool hasResult(int race) const;
  const EntryParticipation& participation() const { return participation_; }

  EntrySnapshot(const EntrySnapshot&) = delete;
  EntrySnapshot& operator=(const EntrySnapshot&) = delete;

 private:
  static QStringView defaultOf(EntryKey key);
  // `takesPart` for races 0..kMaxRaceCount as bits (bit r for race r).
  std::uint64_t racesSailed(const QString& group) const;

  // What every race reads first, together.
  QString id_;
  int number_ = 0;
  std::size_t serial_;
  std::array<PackedValue, static_cast<std::size_t>(EntryKey::Count)> values_;
  QString sail_;
  QStringList assignedGroups_;
  EntryParticipation participation_;
  // Participation for races 0..kMaxRaceCount in bits, asked for every boat
  // in every race: overall, and for each group of the participation lists.
  std::uint64_t sails_ = 0;
  std::vector<std::pair<QString, std::uint64_t>> sailsFor_;
};

}  // namespace trg::core
