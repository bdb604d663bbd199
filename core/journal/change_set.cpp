/*
 * Maps each change kind to the word the journal writes for it, and maps a word back to its kind.
 * Both directions search the same fixed table in order, so they always agree.
 */
#include "core/journal/change_set.h"

#include <array>
#include <utility>

namespace trg::core {
namespace {

// There is one row per ChangeKind. A kind with no row here would be named as an empty string and
// could not be read back.
constexpr std::array<std::pair<ChangeKind, QStringView>, 9> kNames{{
    {ChangeKind::Change, u"change"},
    {ChangeKind::Start, u"start"},
    {ChangeKind::Outside, u"outside"},
    {ChangeKind::Undo, u"undo"},
    {ChangeKind::Redo, u"redo"},
    {ChangeKind::Restore, u"restore"},
    {ChangeKind::Revert, u"revert"},
    {ChangeKind::Saved, u"saved"},
    {ChangeKind::Publish, u"publish"},
}};

}  // namespace

QString ChangeKindName(ChangeKind kind) {
  for (const auto& [each, name] : kNames) {
    if (each == kind) {
      return name.toString();
    }
  }
  return {};
}

std::optional<ChangeKind> ChangeKindNamed(QStringView name) {
  for (const auto& [kind, each] : kNames) {
    if (each == name) {
      return kind;
    }
  }
  // An unknown word gives nullopt. Words must match exactly, so letter case counts.
  return std::nullopt;
}

}  // namespace trg::core
