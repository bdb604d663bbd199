// What IniDocument keeps for the journal: each changed section as it stood
// before its first change, and the inserts that put a key or a section back
// where it stood.
#include "core/store/ini_document.h"

#include <algorithm>

namespace trg::core {

// Replaces whatever was kept before, so a second call starts an empty record while changes stay
// kept.
void IniDocument::keepChanges() { kept_ = std::make_unique<KeptChanges>(); }

const std::vector<IniDocument::SectionBefore>& IniDocument::changedSections() const {
  static const std::vector<SectionBefore> none;
  // Without keepChanges there is nothing kept, and an empty list is returned instead.
  return kept_ ? kept_->sections : none;
}

void IniDocument::forgetChanges() {
  if (kept_) {
    kept_->sections.clear();
    kept_->order.clear();
    kept_->byName.clear();
  }
}

void IniDocument::noteChange(QStringView section) {
  // Only the first change of a section since keepChanges or forgetChanges is kept; names match
  // without regard to case.
  if (!kept_ || kept_->byName.contains(section)) {
    return;
  }
  // The section order is taken at the first kept change only, so each position is counted among
  // the sections as they stood then, e.g. with A, B, C a change of B keeps position 1.
  if (kept_->sections.empty()) {
    kept_->order.reserve(sections_.size());
    for (const auto& each : sections_) {
      kept_->order.push_back(each->name);
    }
  }
  SectionBefore before;
  const Section* found = findSection(section);
  before.name = found != nullptr ? found->name : section.toString();
  if (found != nullptr) {
    before.existed = true;
    before.entries = found->entries;
    const CaseInsensitiveEqual equal;
    const auto at = std::find_if(kept_->order.begin(), kept_->order.end(),
                                 [&](const QString& name) { return equal(name, section); });
    before.position = static_cast<int>(at - kept_->order.begin());
  }
  kept_->byName.emplace(before.name, kept_->sections.size());
  kept_->sections.push_back(std::move(before));
}

void IniDocument::insertSection(int position, const QString& section) {
  if (hasSection(section)) {
    return;
  }
  noteChange(section);
  sectionForWrite(section);
  // sectionForWrite appends the new section; the rotate moves it from the end to the cut position,
  // e.g. position 1 among A, B, C gives A, new, B, C.
  const auto at = sections_.begin() + std::clamp<qsizetype>(position, 0, qsizetype(sections_.size()) - 1);
  std::rotate(at, sections_.end() - 1, sections_.end());
}

void IniDocument::insertValue(QStringView section, int position, const QString& key, const QString& value) {
  noteChange(section);
  Section* existing = findSection(section);
  Section& target = existing != nullptr ? *existing : sectionForWrite(section.toString());
  touch();
  const int found = positionOf(target, key);
  if (found != kAbsentKey) {
    target.entries[static_cast<std::size_t>(found)].value = value;
    return;
  }
  // The inserted entry shifts the positions after it, so the key index is dropped.
  target.index.reset();
  // A negative position inserts first; one past the last entry appends.
  const std::size_t at =
      std::clamp<std::size_t>(static_cast<std::size_t>(std::max(position, 0)), 0, target.entries.size());
  target.entries.insert(target.entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{key, value});
}

}  // namespace trg::core
