/*
 * Builds the series inputs panel: the race text with a "..." button, a discards spin box and the
 * press report row. It returns their pointers in a SeriesInputs struct, and the widgets belong to
 * the given parent. A double click on the text, or the button, opens TTRGSelectWfs with the
 * current text. An accepted choice replaces the text and emits editingFinished, so listeners react
 * as they do after typing. ShowSeriesInputs() and ReadSeriesInputs() copy the races, discards and
 * press count between these controls and core::ListViewSettings.
 */
#include "gui/lists/series_inputs.h"

#include "gui/lists/TRG_SelectWfs.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <functional>

namespace trg::gui {
namespace {

// Opens the race selection dialog on a double click on the text.
class DoubleClickOpens final : public QObject {
 public:
  // Parented to the watched edit, so the filter is deleted together with it.
  DoubleClickOpens(std::function<void()> open, QObject* parent) : QObject(parent), open_(std::move(open)) {}

  // A double click is consumed (returns true), so the edit does not also act on it; every other
  // event passes on.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) {
      open_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> open_;
};

// When the dialog is cancelled, the text stays as it was and no signal is emitted.
void chooseRaces(const WindowServices& services, QLineEdit* races) {
  TTRGSelectWfs dialog(services, races->text(), races->window());
  if (dialog.exec() == QDialog::Accepted) {
    races->setText(dialog.selection());
    // Emitted by hand because setText() does not emit editingFinished.
    Q_EMIT races->editingFinished();
  }
}

QWidget* pressPanel(SeriesInputs& inputs, QWidget* parent) {
  auto* panel = new QWidget(parent);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  inputs.press = new QPushButton(QObject::tr("Pressebericht"), panel);
  inputs.press->setObjectName(QStringLiteral("ButtonPresse"));
  inputs.pressCount = new QSpinBox(panel);
  inputs.pressCount->setObjectName(QStringLiteral("SpinEditPresse"));
  // Allows 1 to 999 boats, starting at 3 until ShowSeriesInputs() sets the stored count.
  inputs.pressCount->setRange(1, 999);
  inputs.pressCount->setValue(3);
  row->addWidget(inputs.press);
  row->addWidget(new QLabel(QObject::tr("Teilnehmer"), panel));
  row->addWidget(inputs.pressCount);
  row->addStretch(1);
  return panel;
}

}  // namespace

SeriesInputs BuildSeriesInputs(const WindowServices& services, QWidget* parent) {
  SeriesInputs inputs;
  inputs.panel = new QWidget(parent);
  inputs.races = new QLineEdit(inputs.panel);
  inputs.races->setObjectName(QStringLiteral("EditWfs"));
  inputs.races->setPlaceholderText(QObject::tr("1-3 oder 2,4-6"));
  auto* choose = new QToolButton(inputs.panel);
  choose->setObjectName(QStringLiteral("SpeedButtonWfs"));
  choose->setText(QStringLiteral("..."));
  choose->setToolTip(QObject::tr("Wettfahrten wählen"));
  auto* racesRow = new QHBoxLayout;
  racesRow->addWidget(inputs.races, 1);
  racesRow->addWidget(choose);
  inputs.discards = new QSpinBox(inputs.panel);
  inputs.discards->setObjectName(QStringLiteral("SpinEditstreicher"));
  inputs.pressPanel = pressPanel(inputs, inputs.panel);
  auto* form = new QFormLayout(inputs.panel);
  form->setContentsMargins(0, 0, 0, 0);
  form->addRow(QObject::tr("Wettfahrten"), racesRow);
  form->addRow(QObject::tr("Streicher"), inputs.discards);
  form->addRow(inputs.pressPanel);

  QLineEdit* races = inputs.races;
  // Captures `services` by reference, which is why `services` must outlive the panel.
  const auto open = [&services, races] { chooseRaces(services, races); };
  races->installEventFilter(new DoubleClickOpens(open, races));
  // Using `races` as the context ends the connection when the edit is destroyed.
  QObject::connect(choose, &QToolButton::clicked, races, open);
  return inputs;
}

void ShowSeriesInputs(const SeriesInputs& inputs, const core::ListViewSettings& settings, int raceCount) {
  inputs.races->setText(settings.races);
  // The range is set before the value so that the value is clamped to the new range: with
  // raceCount 4 and stored discards 6, the box shows 4. A negative raceCount gives 0 to 0.
  inputs.discards->setRange(0, qMax(0, raceCount));
  inputs.discards->setValue(settings.discards);
  inputs.pressCount->setValue(settings.pressCount);
}

void ReadSeriesInputs(const SeriesInputs& inputs, core::ListViewSettings& settings) {
  // The race text is stored trimmed.
  settings.races = inputs.races->text().trimmed();
  settings.discards = inputs.discards->value();
  settings.pressCount = inputs.pressCount->value();
}

}  // namespace trg::gui
