/*
 * Puts a wrapping status line in the bar and adds the fixed protest time edit and the final/reopen
 * buttons to the window's controls layout. showRace() rebuilds the line from each group's name,
 * state and protest deadline and shows the race's fixed protest time. markFinal, reopen and
 * writeFixedTime change the store, then write() flushes it as one noted change and changed_ runs.
 * mayChange() can reopen final races after asking for a reason. It leaves that reason in pending_
 * for the next write().
 */
#include "gui/races/race_standing_bar.h"

#include "core/base/trg_datetime.h"
#include "core/races/final_races.h"
#include "core/scoring/race_status.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace trg::gui {
namespace {

// The source text of change notes made here.
const QString kSource = QStringLiteral("Wettfahrt");

}  // namespace

RaceStandingBar::RaceStandingBar(core::TData_RaceFile& store, Dialogs& dialogs, std::function<void()> changed,
                                 QLayout& controls, QWidget* parent)
    : QWidget(parent), store_(store), dialogs_(dialogs), changed_(std::move(changed)) {
  setObjectName(QStringLiteral("standing"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  groups_ = new QLabel(this);
  groups_->setObjectName(QStringLiteral("protest"));
  groups_->setTextFormat(Qt::PlainText);
  // One line that wraps: at a large font the window keeps its size.
  groups_->setWordWrap(true);
  layout->addWidget(groups_, 1);
  // The controls take parent, not the bar, because they live in the window's layout.
  controls.addWidget(new QLabel(tr("Protestfrist fest:"), parent));
  fixedTime_ = new QLineEdit(parent);
  fixedTime_->setObjectName(QStringLiteral("fixedProtestTime"));
  fixedTime_->setPlaceholderText(tr("hh:mm"));
  fixedTime_->setToolTip(tr("Uhrzeit, die für diese Wettfahrt die Minuten nach dem letzten Zieldurchgang ersetzt"));
  fixedTime_->setMaximumWidth(fixedTime_->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) * 2);
  controls.addWidget(fixedTime_);
  auto* final = new QPushButton(tr("Wettfahrt endgültig"), parent);
  final->setObjectName(QStringLiteral("markFinal"));
  auto* reopen = new QPushButton(tr("Wiedereröffnen"), parent);
  reopen->setObjectName(QStringLiteral("reopen"));
  controls.addWidget(final);
  controls.addWidget(reopen);
  connect(final, &QPushButton::clicked, this, &RaceStandingBar::markFinal);
  connect(reopen, &QPushButton::clicked, this, &RaceStandingBar::reopen);
  connect(fixedTime_, &QLineEdit::editingFinished, this, &RaceStandingBar::writeFixedTime);
}

void RaceStandingBar::showRace(int race) {
  race_ = race;
  QStringList lines;
  // With no race the line is empty. A group with a deadline reads "deadline line (state)", one
  // without reads "name: state", and the groups are joined by " · ".
  for (const QString& group : race < 1 ? QStringList() : core::GroupsOfRace(store_, race)) {
    const QString name = store_.Getkey(group, u"Name");
    const QString state = core::RaceStateText(core::CurrentRaceState(store_, group, race));
    const std::optional<std::int64_t> deadline = core::GroupProtestDeadline(store_, group, race);
    lines.append(deadline ? core::ProtestDeadlineLine(name, *deadline) + QStringLiteral(" (") + state + u')'
                          : name + QStringLiteral(": ") + state);
  }
  groups_->setText(lines.join(QStringLiteral(" · ")));
  const std::optional<std::int64_t> fixed = race < 1 ? std::nullopt : core::FixedProtestTime(store_, race);
  fixedTime_->setText(fixed ? core::ProtestDeadlineText(*fixed) : QString());
}

bool RaceStandingBar::mayChange(int race, const QString& entry) {
  // An empty entry looks at the race's final races, otherwise only those concerning that boat.
  const std::vector<core::FinalRace> finals =
      entry.isEmpty() ? core::FinalRacesOfRace(store_, race) : core::FinalRacesOfEntry(store_, entry, race);
  if (finals.empty()) {
    return true;
  }
  const std::optional<QString> reason =
      dialogs_.askText(tr("Endgültige Wettfahrt ändern"),
                       core::FinalRacesText(store_, finals, true) + tr(" ist endgültig. Grund der Änderung:"), {});
  // Cancel or a blank reason refuses the change, and nothing is reopened.
  if (!reason || reason->trimmed().isEmpty()) {
    return false;
  }
  core::ReopenRaces(store_, finals);
  // The trimmed reason waits in pending_ for the next write().
  pending_ = {kSource, {}, reason->trimmed()};
  return true;
}

void RaceStandingBar::write() {
  // With no pending note a bare note with kSource is used. pending_ is cleared so that a reason
  // goes into one write only.
  const core::ChangeNote note = pending_.source.isEmpty() ? core::ChangeNote{kSource, {}, {}} : pending_;
  pending_ = {};
  // A write that fails has been reported by the store; the change stays in
  // memory for the next one.
  static_cast<void>(core::FlushNoted(store_, note));
}

void RaceStandingBar::markFinal() {
  if (race_ < 1) {
    return;
  }
  QStringList groups;
  for (const QString& group : core::GroupsOfRace(store_, race_)) {
    // Running groups are reported and skipped, and the rest are marked final. With three groups
    // and one running, two are marked and one message is shown.
    if (core::CurrentRaceState(store_, group, race_) == core::RaceState::Running) {
      dialogs_.message(store_.Getkey(group, u"Name") +
                       tr(": es fehlen noch Ergebnisse, die Wettfahrt bleibt vorläufig."));
    } else {
      groups.append(group);
    }
  }
  if (groups.isEmpty()) {
    return;
  }
  core::SetRaceFinal(store_, race_, groups, true);
  pending_ = {tr("Wettfahrt: endgültig"), {}, {}};
  write();
  changed_();
}

void RaceStandingBar::reopen() {
  // Does nothing unless some group has the race final.
  if (race_ < 1 || core::FinalRacesOfRace(store_, race_).empty()) {
    return;
  }
  if (mayChange(race_, {})) {
    write();
    changed_();
  }
}

void RaceStandingBar::writeFixedTime() {
  const std::optional<std::int64_t> stored = race_ < 1 ? std::nullopt : core::FixedProtestTime(store_, race_);
  // A text equal to the stored time's text writes nothing, so leaving the edit untouched makes no
  // change.
  if (race_ < 1 || fixedTime_->text() == (stored ? core::ProtestDeadlineText(*stored) : QString())) {
    return;
  }
  // On a text that does not read as a time, the message is shown and showRace() puts the stored
  // value back.
  if (!core::WriteFixedProtestTime(store_, race_, fixedTime_->text())) {
    dialogs_.message(tr("Keine Uhrzeit: ") + fixedTime_->text());
    showRace(race_);
    return;
  }
  write();
  changed_();
}

}  // namespace trg::gui
