/*
 * A standalone window for working out course legs and GPS points in a CourseGridTable, with a
 * second tab that pictures standard courses. The last course is read from the last-course file in
 * the program folder at construction and written back in closeEvent, along with the window
 * geometry. The legs spin box sets the grid's leg count; commands recompute, rotate, scale, load
 * or save the grid. showTotal refreshes the read-only total after the changes that can alter leg
 * lengths. Unlike the course settings windows, nothing here writes the store.
 */
#include "gui/courses/TRG_gpsberechnung.h"

#include "core/app/help_page.h"
#include "core/scoring/orc_course.h"
#include "gui/base/window_helpers.h"
#include "gui/courses/course_commands.h"
#include "gui/courses/course_pictures.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGGPSBerechnung");

}  // namespace

// Defined here so the header can hold it through a unique_ptr without the widget types.
struct TTRGGPSBerechnung::Controls {
  QSpinBox* legs = nullptr;
  CourseGridTable* grid = nullptr;
  QLineEdit* total = nullptr;
  QTabWidget* pages = nullptr;
  CoursePicture* picture = nullptr;
};

TTRGGPSBerechnung::TTRGGPSBerechnung(GPSBerechnungContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), ui(std::make_unique<Controls>()) {
  setObjectName(kComponentName);
  setWindowTitle(QObject::tr("Talvo RS GPS"));
  build();
  // The last course is back the next time the window opens.
  const QString last = context_.programFolder + core::kLastCourseFile.toString();
  // A missing file, or a result without a grid, leaves the grid as built.
  if (QFileInfo::exists(last)) {
    if (const core::CourseFileResult loaded = core::LoadCourseFile(last); loaded.grid) {
      ui->grid->setCourse(*loaded.grid);
    }
  }
  // At least one leg, to match the spin box minimum of 1.
  if (ui->grid->legCount() < 1) {
    ui->grid->setLegCount(1);
  }
  ui->legs->setValue(ui->grid->legCount());
  ui->grid->setCurrentCell(2, 1);
  // Called directly because the spin box emits valueChanged only when its value actually changes,
  // e.g. 1 leg against a start value of 1.
  showTotal();
  resize(780, 680);
}

// Defaulted here, where Controls is complete, as the unique_ptr needs to destroy it.
TTRGGPSBerechnung::~TTRGGPSBerechnung() = default;

void TTRGGPSBerechnung::build() {
  auto* layout = new QVBoxLayout(this);
  ui->pages = new QTabWidget(this);
  ui->pages->setObjectName(QStringLiteral("pages"));
  layout->addWidget(ui->pages, 1);

  auto* calculation = new QWidget(ui->pages);
  auto* page = new QVBoxLayout(calculation);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QObject::tr("Anzahl Schenkel"), calculation));
  ui->legs = new QSpinBox(calculation);
  ui->legs->setObjectName(QStringLiteral("Anzahl Schenkel"));
  // The minimum is 1 here, while the ORCint legs start at 0.
  ui->legs->setRange(1, core::kMaxConstructedLegs);
  top->addWidget(ui->legs);
  top->addStretch();
  page->addLayout(top);
  auto* commands = new QHBoxLayout;
  // Captures the layout and page by reference; it is used only within build.
  const auto command = [&](const QString& caption) {
    auto* button = new QPushButton(caption, calculation);
    button->setObjectName(caption);
    commands->addWidget(button);
    return button;
  };
  QPushButton* points = command(QObject::tr("Berechne GPS"));
  QPushButton* legs = command(QObject::tr("Berechne Schenkel"));
  QPushButton* rotate = command(QObject::tr("Drehe Kurs"));
  QPushButton* scale = command(QObject::tr("Skaliere Kurs"));
  QPushButton* load = command(QObject::tr("Lade Kurs"));
  QPushButton* save = command(QObject::tr("Speichere Kurs"));
  page->addLayout(commands);
  ui->grid = new CourseGridTable(false, calculation);
  page->addWidget(ui->grid, 1);
  auto* totalRow = new QHBoxLayout;
  totalRow->addWidget(new QLabel(QObject::tr("Gesamt Kurslänge"), calculation));
  ui->total = new QLineEdit(calculation);
  ui->total->setObjectName(QStringLiteral("total"));
  ui->total->setReadOnly(true);
  ui->total->setMaximumWidth(100);
  totalRow->addWidget(ui->total);
  totalRow->addWidget(new QLabel(QObject::tr("Seemeilen"), calculation));
  totalRow->addStretch();
  page->addLayout(totalRow);
  ui->pages->addTab(calculation, QObject::tr("GPS-Calculation"));

  auto* courses = new QWidget(ui->pages);
  auto* coursesLayout = new QVBoxLayout(courses);
  auto* list = new QListWidget(courses);
  list->setObjectName(QStringLiteral("courses"));
  list->addItems({QStringLiteral("Up & Down 1-2-3"), QStringLiteral("Triangle 1-2-3")});
  // High enough for the two entries plus the frame.
  list->setMaximumHeight(list->sizeHintForRow(0) * 2 + 2 * list->frameWidth() + 4);
  coursesLayout->addWidget(list);
  ui->picture = new CoursePicture(courses);
  coursesLayout->addWidget(ui->picture, 1);
  ui->pages->addTab(courses, QObject::tr("Kurse"));
  list->setCurrentRow(0);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* help = new QPushButton(QObject::tr("Hilfe"), this);
  help->setObjectName(QStringLiteral("Hilfe"));
  auto* close = new QPushButton(QObject::tr("Schließen"), this);
  close->setObjectName(QStringLiteral("Schliessen"));
  buttons->addWidget(help);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  connect(ui->legs, &QSpinBox::valueChanged, this, [this](int count) {
    ui->grid->setLegCount(count);
    showTotal();
  });
  connect(ui->grid, &CourseGridTable::edited, this, [this] { showTotal(); });
  connect(points, &QPushButton::clicked, this, [this] {
    core::CourseGrid course = ui->grid->course();
    core::CalculateCoursePoints(course);
    ui->grid->setCourse(course);
  });
  connect(legs, &QPushButton::clicked, this, [this] {
    core::CourseGrid course = ui->grid->course();
    core::CalculateCourseLegs(course);
    ui->grid->setCourse(course);
    showTotal();
  });
  // The result is ignored and the total is not refreshed after a rotation.
  connect(rotate, &QPushButton::clicked, this, [this] { RotateCourseGrid(context_, *ui->grid, false); });
  connect(scale, &QPushButton::clicked, this, [this] {
    if (ScaleCourseGrid(context_, *ui->grid)) {
      showTotal();
    }
  });
  connect(save, &QPushButton::clicked, this, [this] { SaveCourseGrid(context_, *ui->grid, false); });
  connect(load, &QPushButton::clicked, this, [this] {
    // A loaded course with no legs gets one; the blocker stops setValue from running setLegCount
    // over the loaded course, so the total is shown explicitly.
    if (LoadCourseGrid(context_, *ui->grid)) {
      if (ui->grid->legCount() < 1) {
        ui->grid->setLegCount(1);
      }
      const QSignalBlocker quiet(ui->legs);
      ui->legs->setValue(ui->grid->legCount());
      showTotal();
    }
  });
  connect(list, &QListWidget::currentRowChanged, this,
          [this](int row) { ui->picture->show(row == 1 ? StandardCourse::Triangle123 : StandardCourse::UpDown123); });
  connect(help, &QPushButton::clicked, this, [this] {
    core::ShowHelpPage(context_.shell, context_.dialogs, context_.programFolder, QStringLiteral("races.htm#gps"));
  });
  connect(close, &QPushButton::clicked, this, [this] { FrameOf(*this).close(); });
}

// The computed total is trimmed before it is shown.
void TTRGGPSBerechnung::showTotal() { ui->total->setText(core::CourseTotalLength(ui->grid->course()).trimmed()); }

void TTRGGPSBerechnung::closeEvent(QCloseEvent* event) {
  // An error is shown but does not stop the close.
  if (const auto error =
          core::SaveCourseFile(ui->grid->course(), context_.programFolder + core::kLastCourseFile.toString(), false)) {
    context_.dialogs.error(*error);
  }
  // The geometry is saved under the component name used as this widget's object name.
  SaveWindowGeometry(context_.trgIni, *this, kComponentName);
  event->accept();
}

}  // namespace trg::gui
