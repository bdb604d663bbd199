// The large-regatta generator behind the benchmarks: a deterministic regatta
// file of a chosen size (entries, scoring groups, races), written through the
// store so that every value is valid by the key catalogue. trg-generate
// (generate_main.cpp) is its command line; bench_store.cpp its first user.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace trg::bench {

struct RegattaShape {
  int entries = 1000;  // sections "M 1" .. "M <entries>"
  int groups = 10;     // sections "G 1" .. "G <groups>"
  int races = 32;      // 1 .. core::kMaxRaceCount
  std::uint64_t seed = 1;
};

// Why the shape cannot be generated (a count out of range), or nothing.
std::optional<QString> shapeError(const RegattaShape& shape);

// One value of the generated regatta, as Getkey reads it back.
struct GeneratedValue {
  QString section;
  QStringView key;  // a catalogue key name
  int idx1 = 0;
  int idx2 = 0;
  QString value;
};

// Every catalogued value of the regatta, each (section, key, idx1, idx2) at
// most once, in the order they are written. Equal shapes give equal values on
// every platform. The shape must be valid (see shapeError).
std::vector<GeneratedValue> generateRegattaValues(const RegattaShape& shape);

// Writes the regatta to `path` in Windows-1252, replacing the file: the
// values above plus the "Counter" section. Returns an error text naming the
// file when the shape is invalid, a write failed or the store refused a
// value; the file is then not a complete regatta.
[[nodiscard]] std::optional<QString> writeGeneratedRegatta(const QString& path, const RegattaShape& shape);

// The values `store` does not read back as generated (the counter included),
// at most `limit` of them, each as "ID key(idx1,idx2): read '...', expected
// '...'". Empty when the store holds the regatta of `shape`.
QStringList differencesFromGenerated(const core::TData_RaceFile& store, const RegattaShape& shape, int limit = 20);

}  // namespace trg::bench
