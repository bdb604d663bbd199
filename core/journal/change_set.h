// One change set of the result journal: who changed the regatta when, from
// where, and every section and key it changed with the old and the new raw
// value and their places. Written and read as text by journal_text.h; made
// from the store's changed sections and applied to a document by
// journal_diff.h.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace trg::core {

enum class ChangeKind {
  Change,   // a user's change
  Start,    // the regatta as it stood when the journal began
  Outside,  // the file was changed by a program that keeps no journal
  Undo,     // the old values of change set `ref` applied again
  Redo,     // the old values of undo `ref` applied again
  Restore,  // back to the state after change set `ref`
  Revert,   // unsaved changes dropped when the desktop program closed
  Saved,    // the desktop program saved its working state into the file
  Publish,  // results published, a list printed, the live results started
};

// A section created (oldPosition -1), removed (newPosition -1) or moved.
struct SectionChange {
  QString section;
  int oldPosition = -1;
  int newPosition = -1;
};

// A key's raw value (INI-escaped and packed, as in the file) before and
// after; none where the key was absent. Positions count the section's keys.
struct KeyChange {
  QString section;
  QString key;
  std::optional<QString> oldValue;
  std::optional<QString> newValue;
  int oldPosition = -1;
  int newPosition = -1;
};

struct ChangeSet {
  int id = 0;
  ChangeKind kind = ChangeKind::Change;
  QString utc;    // "2026-12-14T09:52:10Z"
  QString local;  // "2026-12-14T10:52:10+01:00"
  QString user;
  QString host;
  QString source;  // "trg-cli import-text meldungen.csv", "Wettfahrt: Zielzeit"
  QString note;
  int ref = 0;              // the change set an undo, redo or restore goes back to
  QString fingerprint;      // of the regatta's bytes after this change set
  QString fileFingerprint;  // of the regatta file as last written (the desktop's flushes go elsewhere)
  QString format;           // how the bytes are written: encoding and line ends (journal_diff.h)
  std::vector<SectionChange> sections;
  std::vector<KeyChange> keys;
};

// The names kinds are written with ("change", "start", ...).
QString ChangeKindName(ChangeKind kind);
std::optional<ChangeKind> ChangeKindNamed(QStringView name);

}  // namespace trg::core
