// A change the race office or the jury makes on purpose (a race marked
// final, a final race reopened, a jury decision) is written as one change
// with a note saying why. FlushNoted and SaveNoted are the store's write
// path with that note: the place where the result journal takes it.
#pragma once

#include "core/store/race_file.h"

#include <QString>

namespace trg::core {

struct ChangeNote {
  QString source;   // the window or command: "Wettfahrt: endgültig", "trg-cli decision"
  QString hearing;  // the jury's hearing number; empty for none
  QString reason;   // why a final race was changed; empty for none
};

// flushfile() (the desktop program's working copy, the window named by the
// note's source) and savefile() (a command's detached store), each as one
// change whose journal entry carries the hearing and the reason. False when
// the write failed, as flushfile and savefile.
[[nodiscard]] bool FlushNoted(TData_RaceFile& store, const ChangeNote& note);
[[nodiscard]] bool SaveNoted(TData_RaceFile& store, const ChangeNote& note);

}  // namespace trg::core
