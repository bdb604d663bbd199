/*
 * Provides the jury decision window. Its form takes a hearing number, race, sail number, decision
 * kind, result code, points and redress method. decision() checks these and turns them into a
 * core::JuryDecision. preview() shows what the decision would do: a summary line and, for each
 * group concerned, a table of places and points without and with it. apply() asks for a reason
 * when the race is final, reopens such races, applies the decision, flushes the store with a
 * change note and then refreshes the list of decisions. print() prints the jury list page.
 * reload() refills the race choice and keeps the chosen race where it can.
 */
#include "gui/races/TRG_Entscheidung.h"

#include "core/base/value_text.h"
#include "core/lists/jury_list.h"
#include "core/races/final_races.h"
#include "core/races/finish_taking.h"
#include "core/scoring/points_text.h"
#include "gui/base/help_close_row.h"
#include "gui/base/translation.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGEntscheidung");

// Makes a read-only table with the given column headings and no row header.
QTableWidget* table(const QStringList& headings, QWidget* parent) {
  auto* grid = new QTableWidget(0, static_cast<int>(headings.size()), parent);
  grid->setHorizontalHeaderLabels(headings);
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return grid;
}

// A rank of 0 is shown as "-".
QString rankText(int rank) { return rank == 0 ? QStringLiteral("-") : QString::number(rank); }

}  // namespace

struct TTRGEntscheidung::Controls {
  QLineEdit* hearing = nullptr;
  QComboBox* race = nullptr;
  QLineEdit* sail = nullptr;
  QComboBox* kind = nullptr;
  QComboBox* code = nullptr;
  QLineEdit* points = nullptr;
  QComboBox* redress = nullptr;
  QLabel* summary = nullptr;
  QHBoxLayout* groups = nullptr;  // one table per group concerned, side by side
  QWidget* groupArea = nullptr;
  QTableWidget* list = nullptr;
};

// build() must run before reload(), which fills ui->race and the decision list.
TTRGEntscheidung::TTRGEntscheidung(EntscheidungContext context, QWidget* parent)
    : StoreWindow(context.store, context.trgIni, kComponentName, parent),
      ui(std::make_unique<Controls>()),
      context_(std::move(context)) {
  setObjectName(kComponentName);
  setWindowTitle(tr("Talvo RS Jury-Entscheidung"));
  build();
  reload();
  resize(1000, 700);
}

TTRGEntscheidung::~TTRGEntscheidung() = default;

void TTRGEntscheidung::build() {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QGridLayout;
  ui->hearing = new QLineEdit(this);
  ui->hearing->setObjectName(QStringLiteral("hearing"));
  ui->race = new QComboBox(this);
  ui->race->setObjectName(QStringLiteral("race"));
  ui->sail = new QLineEdit(this);
  ui->sail->setObjectName(QStringLiteral("sail"));
  ui->kind = new QComboBox(this);
  ui->kind->setObjectName(QStringLiteral("kind"));
  // The item index is cast straight to core::DecisionKind in decision(), so the item order must
  // follow that enum.
  ui->kind->addItems({tr("Ergebniscode"), tr("Strafpunkte (DPI)"), tr("Wiedergutmachung (RDG)")});
  ui->code = new QComboBox(this);
  ui->code->setObjectName(QStringLiteral("code"));
  ui->code->addItems(core::DecisionCodes());
  ui->code->setCurrentText(QStringLiteral("DSQ"));
  ui->points = new QLineEdit(this);
  ui->points->setObjectName(QStringLiteral("points"));
  ui->redress = new QComboBox(this);
  ui->redress->setObjectName(QStringLiteral("redress"));
  // As with the kind, the index is cast to core::RedressKind, and "c" is the Individual case that
  // needs points.
  ui->redress->addItems({tr("a: Mittel aller Wf."), tr("b: Mittel der Wf. davor"), tr("c: Punkte angeben")});
  // Two columns, so that the preview below has the room.
  const std::pair<QString, QWidget*> fields[] = {
      {tr("Verhandlung Nr.:"), ui->hearing}, {tr("Segelnummer:"), ui->sail}, {tr("Wettfahrt:"), ui->race},
      {tr("Entscheidung:"), ui->kind},       {tr("Code:"), ui->code},        {tr("Punkte:"), ui->points},
      {tr("Wiedergutmachung:"), ui->redress}};
  // Fields are laid out in pairs: `at` 3 (the decision kind) goes to row 1, with its label in
  // column 2 and its field in column 3. The seven fields fill four rows, and the last row has only
  // its left pair.
  int at = 0;
  for (const auto& [caption, field] : fields) {
    form->addWidget(new QLabel(caption, this), at / 2, at % 2 * 2);
    form->addWidget(field, at / 2, at % 2 * 2 + 1);
    ++at;
  }
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  // Adds a named push button to the row and connects its click to the given member function.
  const auto button = [&](const QString& caption, const QString& name, void (TTRGEntscheidung::*action)()) {
    auto* push = new QPushButton(caption, this);
    push->setObjectName(name);
    buttons->addWidget(push);
    connect(push, &QPushButton::clicked, this, action);
  };
  button(tr("Vorschau"), QStringLiteral("preview"), &TTRGEntscheidung::preview);
  button(tr("Anwenden"), QStringLiteral("apply"), &TTRGEntscheidung::apply);
  button(tr("Liste drucken"), QStringLiteral("print"), &TTRGEntscheidung::print);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  ui->summary = new QLabel(this);
  ui->summary->setObjectName(QStringLiteral("summary"));
  layout->addWidget(ui->summary);
  ui->groupArea = new QWidget(this);
  ui->groups = new QHBoxLayout(ui->groupArea);
  ui->groups->setContentsMargins(0, 0, 0, 0);
  // The preview area gets three shares of the height and the decision list one.
  layout->addWidget(ui->groupArea, 3);
  layout->addWidget(new QLabel(tr("Entscheidungen der Jury"), this));
  ui->list = table(Translated(core::JuryListHeadings()), this);
  ui->list->setObjectName(QStringLiteral("decisions"));
  layout->addWidget(ui->list, 1);
  AddHelpCloseRow(*layout, *this, context_, QStringLiteral("races.htm"));
}

void TTRGEntscheidung::reload() {
  // The chosen race is kept when it still exists; otherwise the last race is chosen. Index 4 with
  // three races gives 2, and with no races the index is -1.
  const int chosen = ui->race->currentIndex();
  ui->race->clear();
  ui->race->addItems(core::RaceSelectorItems(context_.store));
  ui->race->setCurrentIndex(chosen >= 0 && chosen < ui->race->count() ? chosen : ui->race->count() - 1);
  showList();
}

// Checks in order the hearing, a unique boat, that the boat sails the race, and the points. The
// first failure shows its message and yields nothing.
std::optional<core::JuryDecision> TTRGEntscheidung::decision() {
  core::JuryDecision decision;
  decision.hearing = ui->hearing->text().trimmed();
  // The race is 1-based; with no race chosen it is 0.
  decision.race = ui->race->currentIndex() + 1;
  if (decision.hearing.isEmpty()) {
    context_.dialogs.message(tr("Bitte die Nummer der Verhandlung angeben."));
    return std::nullopt;
  }
  // Looks up the sail number among the store's sections named with the "M " prefix. Exactly one
  // match is needed.
  const QStringList boats =
      core::BoatsWithSailNumber(context_.store, context_.store.document().sectionNames(u"M "), ui->sail->text());
  if (boats.size() != 1) {
    context_.dialogs.message(boats.isEmpty() ? tr("Kein Boot hat diese Segelnummer.")
                                             : tr("Mehrere Boote haben diese Segelnummer; bitte mit Nation angeben."));
    return std::nullopt;
  }
  decision.entryId = boats.front();
  // No group for this boat in this race means that the boat does not sail it.
  if (core::DecisionGroups(context_.store, decision).isEmpty()) {
    context_.dialogs.message(tr("Das Boot segelt diese Wettfahrt nicht."));
    return std::nullopt;
  }
  decision.kind = static_cast<core::DecisionKind>(ui->kind->currentIndex());
  decision.code = ui->code->currentText();
  decision.redress = static_cast<core::RedressKind>(ui->redress->currentIndex());
  decision.points = ui->points->text().trimmed();
  // Points are checked only for a points penalty or for individual redress. Otherwise the text is
  // carried along unchecked.
  const bool needsPoints =
      decision.kind == core::DecisionKind::Points ||
      (decision.kind == core::DecisionKind::Redress && decision.redress == core::RedressKind::Individual);
  double points = 0;
  // A decimal comma is accepted ("2,5" reads as 2.5) on a copy, so decision.points keeps the text
  // as typed. A non-zero result from TryTextToFloat, or a negative number, is rejected.
  if (needsPoints && (core::TryTextToFloat(QString(decision.points).replace(u',', u'.'), points) != 0 || points < 0)) {
    context_.dialogs.message(tr("Bitte die Punkte als Zahl angeben."));
    return std::nullopt;
  }
  return decision;
}

void TTRGEntscheidung::preview() {
  if (const std::optional<core::JuryDecision> chosen = decision()) {
    // Here a final race only adds a note to the summary; apply() is where the reason is asked.
    const bool final = !core::FinalRacesOfEntry(context_.store, chosen->entryId, chosen->race).empty();
    ui->summary->setText(context_.store.Getkey(chosen->entryId, u"Nat+Segelnr").simplified() + tr(", Wettfahrt ") +
                         QString::number(chosen->race) + QStringLiteral(": ") +
                         core::StoredResultText(context_.store, chosen->entryId, chosen->race) + QStringLiteral(" → ") +
                         core::DecisionText(*chosen) +
                         (final ? tr(" (Wettfahrt endgültig: Anwenden fragt nach dem Grund)") : QString()));
    showPreview(core::PreviewDecision(context_.store, *chosen));
  }
}

void TTRGEntscheidung::showPreview(const std::vector<core::GroupPreview>& groups) {
  // Removes the previous preview's tables before the new groups are added.
  while (QLayoutItem* item = ui->groups->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const core::GroupPreview& group : groups) {
    auto* box = new QWidget(ui->groupArea);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // A group's error, if any, follows its name.
    column->addWidget(new QLabel(group.name + (group.error.isEmpty() ? QString() : u": "_qs + group.error), box));
    QTableWidget* grid = table({tr("Segelnr."), tr("Pl. ohne"), tr("Pkt. ohne"), tr("Pl. mit"), tr("Pkt. mit")}, box);
    grid->setObjectName(QStringLiteral("preview ") + group.groupId);
    grid->setRowCount(static_cast<int>(group.rows.size()));
    for (int row = 0; row < grid->rowCount(); ++row) {
      const core::PreviewRow& boat = group.rows[static_cast<std::size_t>(row)];
      const QStringList cells{boat.sail, rankText(boat.rankBefore), core::PointsFigure(boat.totalBefore, u','),
                              rankText(boat.rankAfter), core::PointsFigure(boat.totalAfter, u',')};
      for (int cell = 0; cell < cells.size(); ++cell) {
        auto* item = new QTableWidgetItem(cells[cell]);
        // Rows whose result would change with the decision are bold with a yellow background.
        if (boat.moved()) {
          QFont font = item->font();
          font.setBold(true);
          item->setFont(font);
          item->setBackground(QColor(255, 236, 153));
        }
        grid->setItem(row, cell, item);
      }
    }
    column->addWidget(grid);
    ui->groups->addWidget(box);
  }
}

void TTRGEntscheidung::apply() {
  // The form is checked again, so edits made after a preview take effect.
  const std::optional<core::JuryDecision> chosen = decision();
  if (!chosen) {
    return;
  }
  core::ChangeNote note{tr("Jury-Entscheidung"), chosen->hearing, {}};
  const std::vector<core::FinalRace> finals = core::FinalRacesOfEntry(context_.store, chosen->entryId, chosen->race);
  // A final race needs a non-blank reason. Cancelling or leaving it blank ends the command before
  // the store is changed.
  if (!finals.empty()) {
    const std::optional<QString> reason = context_.dialogs.askText(
        tr("Endgültige Wettfahrt ändern"),
        core::FinalRacesText(context_.store, finals, true) + tr(" ist endgültig. Grund der Änderung:"),
        tr("Verhandlung ") + chosen->hearing);
    if (!reason || reason->trimmed().isEmpty()) {
      return;
    }
    // The races are reopened before the decision is applied to them.
    core::ReopenRaces(context_.store, finals);
    note.reason = reason->trimmed();
  }
  core::ApplyDecision(context_.store, *chosen, QDateTime::currentDateTime());
  // A write that fails has been reported by the store.
  static_cast<void>(core::FlushNoted(context_.store, note));
  // The summary and list are refreshed even when the flush failed, since the store has reported
  // that failure itself.
  ui->summary->setText(tr("Angewendet: Verhandlung ") + chosen->hearing);
  showList();
  // The `changed` callback is optional.
  if (context_.changed) {
    context_.changed();
  }
}

void TTRGEntscheidung::print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  // Cancelling the print dialog prints nothing.
  if (dialog.exec() != QDialog::Accepted) {
    return;
  }
  QTextDocument page;
  page.setHtml(core::JuryListPage(context_.store));
  page.print(&printer);
}

void TTRGEntscheidung::showList() {
  const std::vector<QStringList> rows = core::JuryListRows(context_.store);
  // Rows beyond the new count are dropped, and each cell gets a fresh item that replaces the old
  // one.
  ui->list->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < ui->list->rowCount(); ++row) {
    const QStringList& cells = rows[static_cast<std::size_t>(row)];
    for (int cell = 0; cell < cells.size(); ++cell) {
      ui->list->setItem(row, cell, new QTableWidgetItem(cells[cell]));
    }
  }
}

}  // namespace trg::gui
