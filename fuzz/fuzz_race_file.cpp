// libFuzzer target for the regatta file reader and the store. Any bytes are a
// possible regatta file (hand-edited, truncated, another encoding): reading
// them, every key access and a few edits must not crash, and whatever the
// store writes must read back to the very same bytes.
#include "core/base/codepages.h"
#include "core/base/services.h"
#include "core/base/value_text.h"
#include "core/scoring/series_calculation.h"
#include "core/scoring/single_race.h"
#include "core/store/ini_document.h"
#include "core/store/key_catalogue.h"
#include "core/store/master_data.h"
#include "core/store/packed_value.h"
#include "core/store/race_file.h"
#include "core/store/race_file_lists.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using trg::core::IniDocument;
using trg::core::kMasterDataSection;
using trg::core::TData_RaceFile;

// Bounds so that a large input costs seconds of fuzzing, not minutes.
constexpr int kSectionsRead = 16;
constexpr int kKeysReadPerSection = 32;

class CountingReporter final : public trg::core::Reporter {
 public:
  void error(const QString&) override { ++errors; }
  void message(const QString&) override {}

  int errors = 0;
};

// Reports two texts that should have been equal, around their first
// difference, and stops: libFuzzer saves the input.
[[noreturn]] void fail(const char* what, const char* firstName, const QByteArray& first, const char* secondName,
                       const QByteArray& second) {
  qsizetype at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) {
    ++at;
  }
  std::fprintf(stderr, "fuzz_race_file: %s (sizes %lld and %lld, first difference at byte %lld)\n", what,
               static_cast<long long>(first.size()), static_cast<long long>(second.size()), static_cast<long long>(at));
  const qsizetype from = at > 40 ? at - 40 : 0;
  std::fprintf(stderr, "  %-9s %s\n  %-9s %s\n", firstName, first.mid(from, 80).toHex(' ').constData(), secondName,
               second.mid(from, 80).toHex(' ').constData());
  std::abort();
}

// A written document read back and written again must give the same bytes.
void checkFixedPoint(const QByteArray& written) {
  const QByteArray again = IniDocument::parse(written).serialize();
  if (again != written) {
    fail("a written document does not read back to itself", "written:", written, "re-read:", again);
  }
}

const QString& scratchFile() {
  static QTemporaryDir folder;
  static const QString path = folder.filePath(QStringLiteral("fuzz.trg"));
  return path;
}

void writeScratch(const QByteArray& bytes) {
  QFile file(scratchFile());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "fuzz_race_file: cannot write %s\n", qPrintable(scratchFile()));
    std::abort();
  }
}

// Small numbers taken from the input's last bytes (mutations there leave the
// file's structure alone), so edits land at varied places.
class InputNumbers {
 public:
  explicit InputNumbers(QByteArrayView bytes) : bytes_(bytes) {}
  int next(int bound) {
    if (bytes_.isEmpty()) {
      return 0;
    }
    const qsizetype at = bytes_.size() - 1 - (taken_++ % bytes_.size());
    return static_cast<unsigned char>(bytes_[at]) % bound;
  }

 private:
  QByteArrayView bytes_;
  qsizetype taken_ = 0;
};

// Every catalogue key of the first section (when `wholeCatalogue`) and the
// keys the first sections hold, at the usual indexes.
void readKeys(const TData_RaceFile& store, bool wholeCatalogue) {
  const int lastRace = store.AnzWf();
  const QStringList sections = store.document().sectionNames();
  qsizetype total = 0;
  const auto readAt = [&](const QString& id, QStringView key) {
    total += store.Getkey(id, key).size();
    total += store.Getkey(id, key, 1, 0).size();
    total += store.Getkey(id, key, 0, 1).size();
    total += store.Getkey(id, key, lastRace, 0).size();
  };
  for (int s = 0; s < sections.size() && s < kSectionsRead; ++s) {
    const QString& id = sections[s];
    if (s == 0 && wholeCatalogue) {
      for (const auto& row : trg::core::KeyCatalogue()) {
        readAt(id, row.name);
      }
    }
    // The keys the file itself holds, catalogued or not.
    const auto& entries = store.document().entries(id);
    for (std::size_t e = 0; e < entries.size() && e < kKeysReadPerSection; ++e) {
      readAt(id, entries[e].key);
    }
  }
  if (total < 0) {
    std::abort();
  }
}

// Setkey stores a value trimmed, with separators made blanks, in the file's
// character set; "Bootsname" is a string key with an empty default, so Getkey
// must give that back. Blanks at the ends are compared away: whether an item
// keeps them depends on where it stands in the value, which the fixed-point
// and canonical-form checks cover.
void checkReadBack(const TData_RaceFile& store, const QString& id, int idx1, int idx2, const QString& value) {
  QString expected = trg::core::TrimControl(trg::core::ClearDelimitersInString(value));
  if (!store.document().holdsAnyCharacter()) {
    expected = trg::core::ToWindows1252Repertoire(expected);
  }
  const QString read = trg::core::TrimControl(store.Getkey(id, u"Bootsname", idx1, idx2));
  if (read != expected) {
    fail("Getkey does not give back what Setkey stored", "expected:", expected.toUtf8(), "read:", read.toUtf8());
  }
}

// After Setkey or Truncatekey the key's value is in its one canonical form:
// it does not end with a separator and no segment ends with "þ".
void checkCanonical(const TData_RaceFile& store, const QString& id, QStringView key) {
  const QString* raw = store.document().value(id, key);
  if (raw == nullptr) {
    return;
  }
  const QString value =
      trg::core::StringFromIniFileString(*raw, trg::core::KeyCatalogueRowOf(store.GetKeyID(key)).type);
  const QString canonical = trg::core::OptimizeKeyString(value);
  if (canonical != value) {
    std::fprintf(stderr, "fuzz_race_file: section \"%s\", key \"%s\"\n", qPrintable(id), qPrintable(key.toString()));
    fail("an edited value is not in its canonical form", "canonical:", canonical.toUtf8(), "stored:", value.toUtf8());
  }
}

void editSome(TData_RaceFile& store, const CountingReporter& reporter, InputNumbers& numbers) {
  const QStringList sections = store.document().sectionNames();
  QString entry = QStringLiteral("M 1");
  QString sample = QStringLiteral("Jürgen #1");
  for (const QString& section : sections) {
    if (section.startsWith(u"M ")) {
      entry = section;
      const auto& entries = store.document().entries(section);
      if (!entries.empty()) {
        sample = entries.front().value;
      }
      break;
    }
  }
  const QString anySection = sections.isEmpty() ? entry : sections[numbers.next(static_cast<int>(sections.size()))];

  // An edit the store accepts (it reports nothing) must leave its key
  // canonical.
  const auto setkey = [&](const QString& id, QStringView key, int idx1, int idx2, const QString& value) {
    const int errorsBefore = reporter.errors;
    store.Setkey(id, key, idx1, idx2, value);
    const bool accepted = reporter.errors == errorsBefore;
    if (accepted) {
      checkCanonical(store, id, key);
    }
    return accepted;
  };
  const auto truncatekey = [&](const QString& id, QStringView key, int idx1, int idx2) {
    const int errorsBefore = reporter.errors;
    store.Truncatekey(id, key, idx1, idx2);
    if (reporter.errors == errorsBefore) {
      checkCanonical(store, id, key);
    }
  };
  // Indexes are drawn one by one: the order of evaluation of arguments is
  // unspecified, and a saved input must replay the same way.
  int idx1 = numbers.next(40);
  setkey(entry, u"Zielzeit", idx1, 0, QStringLiteral("12:34:56"));
  idx1 = numbers.next(40);
  int idx2 = numbers.next(3);
  setkey(entry, u"Status", idx1, idx2, QStringLiteral("DNF"));
  idx2 = numbers.next(3);
  setkey(entry, u"Yardstick", 0, idx2, sample);
  idx1 = numbers.next(4);
  idx2 = numbers.next(4);
  if (setkey(anySection, u"Bootsname", idx1, idx2, sample)) {
    checkReadBack(store, anySection, idx1, idx2, sample);
  }
  idx1 = numbers.next(4);
  idx2 = numbers.next(4);
  truncatekey(anySection, u"ParticipationsOfYacht", idx1, idx2);
  idx1 = numbers.next(40);
  idx2 = numbers.next(2);
  truncatekey(entry, u"Zielzeit", idx1, idx2);
  idx1 = numbers.next(6);
  idx2 = numbers.next(40);
  if (setkey(entry, u"Teilnahme", idx1, idx2, QStringLiteral("N"))) {
    checkCanonical(store, entry, u"ParticipationsOfYacht");
  }
  setkey(kMasterDataSection.toString(), u"anzahl_wettfahrten", 0, 0, QString::number(numbers.next(40)));
  store.Setkey(anySection, u"Nat+Segelnr", 0, 0, sample);
}

// Scores every group of the file (and the overall calculations): any junk
// must end in an error text, never in a crash, a hang or undefined
// behaviour. A few groups and races are enough to reach every rule.
void scoreEverything(const TData_RaceFile& store) {
  trg::core::TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  QStringList ids = groups.ids().mid(0, 4);
  ids.append(QString());
  const QString races = QStringLiteral("1-%1").arg(std::min(store.AnzWf(), 4));
  for (const QString& group : ids) {
    const QString special = group.isEmpty() ? trg::core::kSpecialClassOverall.toString() : QString();
    trg::core::gDataType series;
    trg::core::gErgType seriesResults;
    static_cast<void>(trg::core::SeriesCalculation(store, group, special, races, series, seriesResults));
    static_cast<void>(trg::core::TeamCalculation(store, group, special, races, series, seriesResults));
    trg::core::wDataType race;
    trg::core::wErgType raceResults;
    static_cast<void>(trg::core::SingleRaceCalculation(
        store, group, group.isEmpty() ? trg::core::kSpecialYardOverall.toString() : QString(), QStringLiteral("1"),
        race, raceResults, true));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  checkFixedPoint(IniDocument::parse(input).serialize());

  writeScratch(input);
  CountingReporter reporter;
  auto opened = TData_RaceFile::openDetached(scratchFile(), reporter);
  if (!opened.store) {
    std::fprintf(stderr, "fuzz_race_file: an existing file did not open: %s\n", qPrintable(opened.error));
    std::abort();
  }
  TData_RaceFile& store = *opened.store;
  readKeys(store, true);
  scoreEverything(store);
  InputNumbers numbers(input);
  editSome(store, reporter, numbers);
  readKeys(store, false);

  const QByteArray written = store.document().serialize();
  checkFixedPoint(written);

  // What the store saved must open as exactly that document again.
  writeScratch(written);
  auto reopened = TData_RaceFile::openDetached(scratchFile(), reporter);
  if (!reopened.store) {
    std::fprintf(stderr, "fuzz_race_file: the saved file did not open: %s\n", qPrintable(reopened.error));
    std::abort();
  }
  const QByteArray rewritten = reopened.store->document().serialize();
  if (rewritten != written) {
    fail("a saved regatta file opens as a different document", "saved:", written, "opened:", rewritten);
  }
  return 0;
}
