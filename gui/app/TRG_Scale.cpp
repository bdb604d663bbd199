/*
 * Builds a modal font-size dialog whose slider moves through fixed positions rather than point
 * sizes, converting to and from sizes with core's font-size helpers. Each slider move re-applies
 * the size to the caption and shows it in points, and fontSize() reads the size back from the
 * slider after the dialog has closed.
 */
#include "gui/app/TRG_Scale.h"

#include "core/app/window_geometry.h"
#include "gui/base/window_helpers.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace trg::gui {

struct TTRGScale::Controls {
  QLabel* caption = nullptr;
  QSlider* slider = nullptr;
  QLabel* size = nullptr;  // the size the slider stands for
};

TTRGScale::TTRGScale(int startSize, QWidget* parent) : QDialog(parent), ui(std::make_unique<Controls>()) {
  setWindowTitle(QObject::tr("Ansicht"));
  auto* layout = new QVBoxLayout(this);
  ui->caption = new QLabel(QObject::tr("Schriftgröße"), this);
  ui->caption->setMinimumHeight(40);
  ui->slider = new QSlider(Qt::Horizontal, this);
  ui->slider->setObjectName(QStringLiteral("slider"));
  // Slider values are positions 1 to kFontSizePositions; startSize is turned into a position here,
  // and fontSize() turns the position back into a size.
  ui->slider->setRange(1, core::kFontSizePositions);
  ui->slider->setTickPosition(QSlider::TicksBelow);
  ui->slider->setValue(core::SliderPositionOfFontSize(startSize));
  ui->size = new QLabel(this);
  ui->size->setObjectName(QStringLiteral("size"));
  ui->size->setAlignment(Qt::AlignCenter);
  const auto preview = [this] {
    ApplyFontSize(*ui->caption, fontSize());
    ui->size->setText(QString::number(fontSize()) + QObject::tr(" pt"));
  };
  // Run once before the slider is connected, so the caption and the size label already show the
  // start size when the dialog opens.
  preview();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  layout->addWidget(ui->caption);
  layout->addWidget(ui->slider);
  layout->addWidget(ui->size);
  layout->addWidget(buttons);
  connect(ui->slider, &QSlider::valueChanged, this, preview);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

TTRGScale::~TTRGScale() = default;

int TTRGScale::fontSize() const { return core::FontSizeOfSliderPosition(ui->slider->value()); }

}  // namespace trg::gui
