#include "core/store/change_note.h"

namespace trg::core {

bool FlushNoted(TData_RaceFile& store, const ChangeNote& note) {
  static_cast<void>(note);  // the result journal's change set takes it
  return store.flushfile();
}

bool SaveNoted(TData_RaceFile& store, const ChangeNote& note) {
  static_cast<void>(note);  // the result journal's change set takes it
  return store.savefile();
}

}  // namespace trg::core
