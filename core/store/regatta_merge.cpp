// The merge walks every section of the three documents. A section only
// `theirs` changed is taken key by key in place (a new one is added at the
// end, as its writer added it); a section both changed is merged key by key
// when both still have it, else it is one conflict, decided as a whole: half
// an entry is worse than either side's.
#include "core/store/regatta_merge.h"

#include <algorithm>
#include <set>

namespace trg::core {
namespace {

// Sections with this name, matched without regard to case, never conflict: each key keeps the
// higher of the two numbers, and they are merged key by key even when one document lacks the
// section.
constexpr QStringView kCounterSection = u"Counter";
// A question lists this many conflicts, each value cut to this length.
constexpr qsizetype kShownConflicts = 12;
// A longer value shows its first 40 characters and an ellipsis.
constexpr qsizetype kShownValueLength = 40;

using Value = std::optional<QString>;

// A null pointer becomes no value, so a key holding an empty string stays distinct from a key that
// is absent.
Value valueOf(const IniDocument& document, const QString& section, const QString& key) {
  const QString* value = document.value(section, key);
  return value == nullptr ? Value() : Value(*value);
}

// Case-insensitive order, so the set below treats "Boat" and "boat" as one name.
struct NameOrder {
  bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

// Names in the order first met, each once without regard to case.
class NameList {
 public:
  // The first spelling met is kept; a later spelling that differs only in case is dropped.
  void add(const QString& name) {
    if (seen_.insert(name).second) {
      names_.append(name);
    }
  }
  const QStringList& names() const { return names_; }

 private:
  std::set<QString, NameOrder> seen_;
  QStringList names_;
};

QStringList keysOf(const IniDocument& document, const QString& section) {
  QStringList keys;
  for (const IniDocument::Entry& entry : document.entries(section)) {
    keys.append(entry.key);
  }
  return keys;
}

// Keys of the first document come first in their own order, then keys new in each later document
// in turn, so a key only `theirs` added lands after base's keys.
QStringList keyUnion(const QString& section, std::initializer_list<const IniDocument*> documents) {
  NameList keys;
  for (const IniDocument* document : documents) {
    for (const QString& key : keysOf(*document, section)) {
      keys.add(key);
    }
  }
  return keys.names();
}

bool sameSection(const IniDocument& a, const IniDocument& b, const QString& section) {
  if (a.hasSection(section) != b.hasSection(section)) {
    return false;
  }
  const QStringList keys = keyUnion(section, {&a, &b});
  return std::all_of(keys.begin(), keys.end(),
                     [&](const QString& key) { return valueOf(a, section, key) == valueOf(b, section, key); });
}

// A missing or unreadable number counts as 0, and a tie returns `a`: "7" against " 12 " gives `b`,
// while "5" against "5" gives `a`.
Value higherCounter(const Value& a, const Value& b) {
  const qint64 first = a ? a->trimmed().toLongLong() : 0;
  const qint64 second = b ? b->trimmed().toLongLong() : 0;
  return first >= second ? a : b;
}

// One change to make in `ours`: a key set or removed, or (empty key) a whole
// section made like theirs.
struct Step {
  QString section;
  QString key;
  // What `theirs` holds: the key's value, or for a whole-section step "" if `theirs` has the
  // section and none if it lacks it.
  Value value;
  // The same for `ours`; it is shown in a conflict's question.
  Value ours;
  bool conflict = false;
};

// Runs on unchanged documents, so MergeConflicts and MergeOtherWriter see the same steps in the
// same order.
QList<Step> plan(const IniDocument& ours, const IniDocument& base, const IniDocument& theirs) {
  NameList sections;
  for (const IniDocument* document : {&ours, &base, &theirs}) {
    for (const QString& name : document->sectionNames()) {
      sections.add(name);
    }
  }
  QList<Step> steps;
  for (const QString& section : sections.names()) {
    // Nothing to take when `theirs` left the section as in `base`, or already matches `ours`.
    if (sameSection(base, theirs, section) || sameSection(ours, theirs, section)) {
      continue;
    }
    const bool oursChanged = !sameSection(base, ours, section);
    const auto presence = [&](const IniDocument& document) {
      return document.hasSection(section) ? Value(QString()) : Value();
    };
    const bool counters = section.compare(kCounterSection, Qt::CaseInsensitive) == 0;
    const bool everywhere = base.hasSection(section) && ours.hasSection(section) && theirs.hasSection(section);
    // If `ours` left the section untouched, it is taken whole. If `ours` changed it and the
    // section is missing from any of the three documents, it becomes one whole-section conflict,
    // unless it is the counter section.
    if (!oursChanged || (!everywhere && !counters)) {
      steps.append({section, QString(), presence(theirs), presence(ours), oursChanged});
      continue;
    }
    for (const QString& key : keyUnion(section, {&base, &theirs, &ours})) {
      const Value before = valueOf(base, section, key);
      const Value mine = valueOf(ours, section, key);
      const Value other = valueOf(theirs, section, key);
      // `theirs` kept the base value or made the same change as `ours`.
      if (other == before || other == mine) {
        continue;
      }
      if (mine == before) {
        steps.append({section, key, other, mine, false});
      } else if (counters) {
        // Takes `theirs` only when its number is strictly higher: mine "5" and other "8" give a
        // step, while "8" against "5" or a tie gives none.
        if (higherCounter(mine, other) != mine) {
          steps.append({section, key, other, mine, false});
        }
      } else {
        steps.append({section, key, other, mine, true});
      }
    }
  }
  return steps;
}

// No value removes the key, which is how a key deleted by `theirs` is carried over.
void setKey(IniDocument& document, const QString& section, const QString& key, const Value& value) {
  if (value) {
    document.setValue(section, key, *value);
  } else {
    document.removeKey(section, key);
  }
}

// Makes `section` of `document` hold what it holds in `theirs`, keys in place.
void takeSection(IniDocument& document, const IniDocument& theirs, const QString& section) {
  if (!theirs.hasSection(section)) {
    document.removeSection(section);
    return;
  }
  // Keys that only `document` has get no value from `theirs` and are removed, so the section ends
  // up with exactly the keys of `theirs`.
  document.addSection(section);
  for (const QString& key : keyUnion(section, {&document, &theirs})) {
    setKey(document, section, key, valueOf(theirs, section, key));
  }
}

}  // namespace

// Collects only the conflicting steps, in plan order: sections in the order first met, then keys.
QList<MergeConflict> MergeConflicts(const IniDocument& ours, const IniDocument& base, const IniDocument& theirs) {
  QList<MergeConflict> conflicts;
  for (const Step& step : plan(ours, base, theirs)) {
    if (step.conflict) {
      conflicts.append({step.section, step.key, step.ours, step.value});
    }
  }
  return conflicts;
}

// Fifteen conflicts give twelve lines plus a closing count of 3.
QString OtherWriterQuestion(const QList<MergeConflict>& conflicts) {
  const auto shown = [](const std::optional<QString>& value) {
    if (!value) {
      return QStringLiteral("fehlt");
    }
    const QString text = value->size() > kShownValueLength ? value->left(kShownValueLength) + u'…' : *value;
    return u'"' + text + u'"';
  };
  QString text = QStringLiteral(
      "Die Regattadatei wurde von einem anderen Programm geändert, seit sie hier geöffnet oder gespeichert wurde. "
      "Seine übrigen Änderungen werden übernommen; hier und dort verschieden geändert wurde:");
  for (qsizetype i = 0; i < conflicts.size() && i < kShownConflicts; ++i) {
    const MergeConflict& conflict = conflicts.at(i);
    text += QStringLiteral("\n[") + conflict.section + u']';
    // A whole-section conflict has no values to show; whether `theirs` still has the section picks
    // the sentence.
    if (conflict.key.isEmpty()) {
      text += conflict.theirs ? QStringLiteral(": in der Datei neu oder geändert, hier gelöscht oder anders angelegt")
                              : QStringLiteral(": hier geändert, in der Datei gelöscht");
    } else {
      text += u' ' + conflict.key + QStringLiteral(": hier ") + shown(conflict.ours) +
              QStringLiteral(", in der Datei ") + shown(conflict.theirs);
    }
  }
  if (conflicts.size() > kShownConflicts) {
    text += QStringLiteral("\n... und %1 weitere").arg(conflicts.size() - kShownConflicts);
  }
  return text + QStringLiteral("\nJA übernimmt die Werte aus der Datei, NEIN behält die Werte von hier.");
}

// The plan is made before `ours` is touched, so applying a step cannot change which later steps
// run. Every step applied differs from `ours`, so `changed` means that `ours` was really altered.
bool MergeOtherWriter(IniDocument& ours, const IniDocument& base, const IniDocument& theirs, bool theirsWinConflicts) {
  bool changed = false;
  for (const Step& step : plan(ours, base, theirs)) {
    if (step.conflict && !theirsWinConflicts) {
      continue;
    }
    if (step.key.isEmpty()) {
      takeSection(ours, theirs, step.section);
    } else {
      setKey(ours, step.section, step.key, step.value);
    }
    changed = true;
  }
  return changed;
}

}  // namespace trg::core
