/*
 * Builds the list window's data-fields tab inside a scroll area. OptionBoxes makes and tracks the
 * check boxes of the fields, handicap, result and protocol groups and moves them to and from the
 * settings. The tab adds its own controls: the normierungWert spin beside the result box, six free
 * column headings and a two-button ORC cell choice, which it reads and shows itself.
 */
#include "gui/lists/list_fields_tab.h"

#include "gui/base/form_controls.h"
#include "gui/lists/list_option_boxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace trg::gui {

struct ListFieldsTab::Controls {
  OptionBoxes boxes;
  QSpinBox* normValueSpin = nullptr;
  std::array<QLineEdit*, 6> freeFieldEdits{};
  QButtonGroup* orcCellChoice = nullptr;
};

ListFieldsTab::ListFieldsTab(const core::TData_RaceFile& store, QWidget* parent)
    : QScrollArea(parent), ui(std::make_unique<Controls>()), store_(store) {
  setWidgetResizable(true);
  auto* tab = new QWidget(this);
  auto* layout = new QVBoxLayout(tab);
  // The number passed to add is how many columns the group box lays its check boxes along.
  layout->addWidget(ui->boxes.add(QObject::tr("Datenfelder"), core::OptionBox::Fields, 4, tab));
  auto* row = new QHBoxLayout;
  row->addWidget(ui->boxes.add(QObject::tr("Handicap"), core::OptionBox::Handicap, 2, tab));
  row->addWidget(buildResultBox(tab));
  row->addWidget(ui->boxes.add(QObject::tr("Protokoll"), core::OptionBox::Protocol, 2, tab));
  layout->addLayout(row);
  auto* lower = new QHBoxLayout;
  lower->addWidget(buildFreeFieldsBox(tab), 1);
  QGroupBox* orcFrame = nullptr;
  ui->orcCellChoice =
      RadioGroup(QObject::tr("ORC Meldeliste"), {QStringLiteral("GPH"), QStringLiteral("CDL")}, tab, &orcFrame);
  lower->addWidget(orcFrame);
  layout->addLayout(lower);
  layout->addStretch(1);

  // The two crew boxes share their caption.
  ui->boxes.boxOf(&core::DataFields::crewBelowHelm)->setToolTip(QObject::tr("unter dem Steuermann"));
  ui->boxes.boxOf(&core::DataFields::crewColumns)->setToolTip(QObject::tr("als Spalten"));
  // This runs after every add, so each excluded option's box can already be found.
  ui->boxes.untickExcluded(this);
  setWidget(tab);
}

ListFieldsTab::~ListFieldsTab() = default;

// The result boxes, with the value the "BSVb Normierung" scales to beside its box.
QGroupBox* ListFieldsTab::buildResultBox(QWidget* tab) {
  QGroupBox* results = ui->boxes.add(QObject::tr("Ergebnis"), core::OptionBox::Result, 3, tab);
  auto* grid = static_cast<QGridLayout*>(results->layout());
  ui->normValueSpin = new QSpinBox(results);
  ui->normValueSpin->setObjectName(QStringLiteral("normierungWert"));
  ui->normValueSpin->setRange(1, 10000);
  // The spin goes in column 1 of the grid's last row, next to the last row of result boxes.
  grid->addWidget(ui->normValueSpin, grid->rowCount() - 1, 1);
  return results;
}

// The headings of the entry list's free columns.
QGroupBox* ListFieldsTab::buildFreeFieldsBox(QWidget* tab) {
  auto* free = new QGroupBox(QObject::tr("freie Felder"), tab);
  auto* grid = new QGridLayout(free);
  for (int i = 0; i < 6; ++i) {
    QLineEdit*& edit = ui->freeFieldEdits[static_cast<std::size_t>(i)];
    edit = new QLineEdit(free);
    edit->setObjectName(QStringLiteral("EditFreiesfeld%1").arg(i + 1));
    edit->setPlaceholderText(QObject::tr("freieSpalte"));
    // Two rows of three: i / 3 is the row and i % 3 the column, e.g. i = 4 lands in row 1, column
    // 1.
    grid->addWidget(edit, i / 3, i % 3);
  }
  return free;
}

void ListFieldsTab::readInto(core::ListViewSettings& s) const {
  ui->boxes.readInto(s);
  s.fields.normierungWert = ui->normValueSpin->value();
  for (std::size_t i = 0; i < ui->freeFieldEdits.size(); ++i) {
    s.fields.freeFields[i] = ui->freeFieldEdits[i]->text().trimmed();
  }
  // cdl is true only when the second button, CDL (id 1), is checked; GPH or no checked button
  // reads as false.
  s.fields.cdl = ui->orcCellChoice->checkedId() == 1;
}

void ListFieldsTab::showSettings(const core::ListViewSettings& s) {
  ui->boxes.showSettings(s, store_);
  // The spin holds whole numbers, so the stored value is rounded, e.g. 99.5 shows as 100.
  ui->normValueSpin->setValue(qRound(s.fields.normierungWert));
  for (std::size_t i = 0; i < ui->freeFieldEdits.size(); ++i) {
    ui->freeFieldEdits[i]->setText(s.fields.freeFields[i]);
  }
  CheckId(ui->orcCellChoice, s.fields.cdl ? 1 : 0);
}

}  // namespace trg::gui
