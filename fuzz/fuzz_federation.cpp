// libFuzzer target for the federation's answers, which come from a server
// outside the program, and for the offline calendar file, which a user may
// edit by hand: any bytes read by the five answer readers give result 0 or
// 3, and every regatta read, written as a calendar line, reads back as one
// line of eight fields with its number and name.
#include "core/federation/oesv_calendar.h"
#include "core/federation/oesv_data.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_federation: %s\n", what);
  std::abort();
}

void expectCode(int result) {
  if (result != trg::core::kOesvOk && result != trg::core::kOesvUnreadable) {
    fail("a reader gave a result other than 0 or 3");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace trg::core;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Coesv_KlassenListe classes;
  expectCode(ReadKlassen(text, classes));
  Coesv_YardStickListe yardsticks;
  expectCode(ReadYardsticks(text, yardsticks));
  Coesv_ClubListe clubs;
  expectCode(ReadClubs(text, clubs));
  Coesv_MitgliedListe persons;
  expectCode(ReadPersonen(text, persons));
  Coesv_RegattaListe regattas;
  expectCode(ReadRegatten(text, regattas));
  for (const Coesv_RegattaDO& regatta : regattas) {
    const QString line = CalendarLineText(regatta);
    const CalendarLine read = ReadCalendarLine(line);
    if (line.contains(u'\n') || read.fields.size() != 8 || read.fields[0] != QString::number(regatta.RH_No) ||
        read.fields[1].size() != regatta.RH_Bezeichnung.size()) {
      fail("a calendar line does not read back");
    }
  }
  for (const QString& line : text.split(u'\n')) {
    if (ReadCalendarLine(line).fields.size() != 8) {
      fail("a calendar line does not read as eight fields");
    }
  }
  return 0;
}
