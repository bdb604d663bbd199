#include "gui/courses/TRG_IMSCourse.h"

#include "core/app/help_page.h"
#include "core/base/value_text.h"
#include "core/courses/course_settings.h"
#include "gui/base/fit_widgets.h"
#include "gui/base/flow_layout.h"
#include "gui/base/window_helpers.h"
#include "gui/courses/course_commands.h"
#include "gui/courses/course_copy_panel.h"
#include "gui/courses/course_grid_table.h"
#include "gui/courses/course_lists.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGIMSCourseSpez");
const QString kMethod = QStringLiteral("IMS");

// Selects the item with `text`, none when there is no such item.
void selectText(QComboBox& box, const QString& text) {
  const QSignalBlocker quiet(box);
  box.setCurrentIndex(box.findText(text));
}

QPushButton* button(QWidget* parent, QLayout* layout, const QString& caption) {
  auto* made = new QPushButton(caption, parent);
  made->setObjectName(caption);
  layout->addWidget(made);
  return made;
}

}  // namespace

struct TTRGIMSCourseSpez::Controls {
  QTabWidget* pages = nullptr;
  GroupRaceLists* lists = nullptr;
  QComboBox* kind = nullptr;
  QComboBox* method = nullptr;
  QComboBox* scratchBoat = nullptr;
  QLineEdit* length = nullptr;
  QComboBox* windRange = nullptr;
  QComboBox* windSpeed = nullptr;
  QSpinBox* mark = nullptr;
  QFormLayout* fields = nullptr;
  QWidget* legsPanel = nullptr;
  QSpinBox* legs = nullptr;
  CourseGridTable* grid = nullptr;
  CourseCopyPanel* copy = nullptr;
  QTableWidget* view = nullptr;
};

TTRGIMSCourseSpez::TTRGIMSCourseSpez(IMSCourseSpezContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), ui(std::make_unique<Controls>()) {
  setObjectName(kComponentName);
  setWindowTitle(QStringLiteral("Talvo RS ORCInt Course Settings"));
  build();
  reload();
  if (ui->lists->groupIds().isEmpty()) {
    context_.dialogs.message(QStringLiteral("No ORCint classes defined!"));
  }
  ui->grid->setCurrentCell(2, 1);
  resize(1250, 720);
}

TTRGIMSCourseSpez::~TTRGIMSCourseSpez() = default;

void TTRGIMSCourseSpez::build() {
  auto* layout = new QVBoxLayout(this);
  ui->pages = new QTabWidget(this);
  ui->pages->setObjectName(QStringLiteral("pages"));
  layout->addWidget(ui->pages, 1);

  auto* page = new QWidget(ui->pages);
  auto* columns = new QHBoxLayout(page);
  ui->lists = new GroupRaceLists(context_.store, QStringLiteral("ORCint-Class:"), QStringLiteral("Race:"), page);
  columns->addWidget(ui->lists);

  auto* middle = new QVBoxLayout;
  ui->fields = new QFormLayout;
  const auto combo = [&](const QString& caption, const QStringList& items) {
    auto* box = new QComboBox(page);
    box->setObjectName(caption);
    box->addItems(items);
    ui->fields->addRow(caption, box);
    return box;
  };
  ui->kind = combo(QStringLiteral("Handicap"), core::OrcIntKinds());
  ui->method = combo(QStringLiteral("IMS Calculation Method"), {});
  ui->scratchBoat = combo(QStringLiteral("Scratch Boat"), {QStringLiteral("Real"), QStringLiteral("Standard")});
  ui->length = new QLineEdit(QStringLiteral("0,00"), page);
  ui->length->setObjectName(QStringLiteral("Course-Length (nm)"));
  ui->fields->addRow(QStringLiteral("Course-Length (nm)"), ui->length);
  ui->windRange = combo(QStringLiteral("Wind"), {QStringLiteral("lo"), QStringLiteral("med"), QStringLiteral("hi")});
  ui->windSpeed = combo(QStringLiteral("Windspeed"),
                        {QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                         QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("20")});
  ui->mark = NewMarkField(QStringLiteral("Mark"), page);
  ui->fields->addRow(QStringLiteral("Mark"), ui->mark);
  middle->addLayout(ui->fields);

  ui->legsPanel = new QWidget(page);
  ui->legsPanel->setObjectName(QStringLiteral("legsPanel"));
  auto* legsLayout = new QVBoxLayout(ui->legsPanel);
  legsLayout->setContentsMargins(0, 0, 0, 0);
  auto* legsTop = new QHBoxLayout;
  legsTop->addWidget(new QLabel(QStringLiteral("# of Legs."), ui->legsPanel));
  ui->legs = new QSpinBox(ui->legsPanel);
  ui->legs->setObjectName(QStringLiteral("# of Legs."));
  ui->legs->setRange(0, core::kMaxConstructedLegs);
  legsTop->addWidget(ui->legs);
  legsTop->addStretch();
  legsLayout->addLayout(legsTop);
  // Wraps onto a second row at a large font.
  auto* commands = new FlowLayout;
  QPushButton* calculateLegs = button(ui->legsPanel, commands, QStringLiteral("Calculate Legs"));
  QPushButton* calculatePoints = button(ui->legsPanel, commands, QStringLiteral("Calculate GPS"));
  QPushButton* rotate = button(ui->legsPanel, commands, QStringLiteral("Rotate Course"));
  QPushButton* scale = button(ui->legsPanel, commands, QStringLiteral("Scale Course"));
  QPushButton* save = button(ui->legsPanel, commands, QStringLiteral("Save Course"));
  QPushButton* load = button(ui->legsPanel, commands, QStringLiteral("Load Course"));
  legsLayout->addLayout(commands);
  ui->grid = new CourseGridTable(true, ui->legsPanel);
  legsLayout->addWidget(ui->grid, 1);
  middle->addWidget(ui->legsPanel, 1);
  middle->addStretch();
  columns->addLayout(middle, 1);
  ui->copy = new CourseCopyPanel(QStringLiteral("  ORCint-Class:"), QStringLiteral("Copy to"), true, page);
  // No wider than its captions need.
  ui->copy->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  columns->addWidget(ui->copy);
  // Scrolled where the window area is too small for it at a large font.
  ui->pages->addTab(ScrolledPage(page, ui->pages), QStringLiteral("ORCint Course"));

  ui->view = new QTableWidget(ui->pages);
  ui->view->setObjectName(QStringLiteral("view"));
  ui->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ui->view->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui->view->verticalHeader()->hide();
  ui->pages->addTab(ui->view, QStringLiteral("View"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* help = button(this, buttons, QStringLiteral("Help"));
  QPushButton* close = button(this, buttons, QStringLiteral("Close"));
  layout->addLayout(buttons);

  connect(ui->lists, &GroupRaceLists::groupChosen, this,
          [this] { ui->copy->fill(context_.store, ui->lists->groupIds(), groupId()); });
  connect(ui->lists, &GroupRaceLists::raceChosen, this, [this] {
    if (!loading_) {
      showCourseSettings();
    }
  });
  connect(ui->kind, &QComboBox::activated, this, [this] { storeKind(); });
  connect(ui->method, &QComboBox::activated, this, [this] { storeMethod(); });
  connect(ui->scratchBoat, &QComboBox::activated, this,
          [this] { storeSetting(u"Scratch_Boat", ui->scratchBoat->currentText()); });
  connect(ui->windRange, &QComboBox::activated, this,
          [this] { storeSetting(u"IMS-TriNum-Wind", ui->windRange->currentText()); });
  connect(ui->windSpeed, &QComboBox::activated, this,
          [this] { storeSetting(u"IMS_Spez_wind", ui->windSpeed->currentText()); });
  connect(ui->length, &QLineEdit::textEdited, this, [this] { storeLength(); });
  connect(ui->length, &QLineEdit::editingFinished, this, [this] { context_.store.flushfile(); });
  connect(ui->mark, &QSpinBox::valueChanged, this, [this](int mark) {
    if (!loading_ && race() > 0) {
      const QSignalBlocker quiet(ui->length);
      ui->length->setText(context_.store.Getkey(groupId(), u"IMS_Spez_Course_Length", race(), mark));
    }
  });
  connect(ui->legs, &QSpinBox::valueChanged, this, [this](int legs) {
    if (!loading_) {
      storeLegCount(legs);
    }
  });
  connect(ui->grid, &CourseGridTable::edited, this, [this] { storeGrid(); });
  connect(calculatePoints, &QPushButton::clicked, this, [this] {
    core::CourseGrid course = ui->grid->course();
    core::CalculateCoursePoints(course);
    ui->grid->setCourse(course);
    storeGrid();
  });
  connect(calculateLegs, &QPushButton::clicked, this, [this] {
    core::CourseGrid course = ui->grid->course();
    core::CalculateCourseLegs(course);
    ui->grid->setCourse(course);
    storeGrid();
  });
  connect(rotate, &QPushButton::clicked, this, [this] {
    if (RotateCourseGrid(context_, *ui->grid, true)) {
      storeGrid();
    }
  });
  connect(scale, &QPushButton::clicked, this, [this] {
    if (ScaleCourseGrid(context_, *ui->grid)) {
      storeGrid();
    }
  });
  connect(save, &QPushButton::clicked, this, [this] { SaveCourseGrid(context_, *ui->grid, true); });
  connect(load, &QPushButton::clicked, this, [this] {
    if (LoadCourseGrid(context_, *ui->grid)) {
      const QSignalBlocker quiet(ui->legs);
      ui->legs->setValue(ui->grid->legCount());
      ui->grid->setEnabled(ui->grid->legCount() > 0);
      storeGrid();
    }
  });
  connect(ui->pages, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 1) {
      fillView();
    }
  });
  connect(ui->copy, &CourseCopyPanel::copyRequested, this, [this] { copy(); });
  connect(ui->view, &QTableWidget::cellDoubleClicked, this, [this](int row) { viewChosen(row); });
  connect(help, &QPushButton::clicked, this, [this] {
    core::ShowHelpPage(context_.shell, context_.dialogs, context_.programFolder,
                       QStringLiteral("races.htm#imscoursesettings"));
  });
  connect(close, &QPushButton::clicked, this, [this] { FrameOf(*this).close(); });
}

QString TTRGIMSCourseSpez::groupId() const { return ui->lists->groupId(); }

int TTRGIMSCourseSpez::race() const { return ui->lists->race(); }

bool TTRGIMSCourseSpez::storing() const { return !loading_ && !groupId().isEmpty() && race() > 0; }

void TTRGIMSCourseSpez::reload() {
  ui->lists->fill(core::CourseGroups(context_.store, {kMethod}));
  const bool any = !ui->lists->groupIds().isEmpty();
  ui->legsPanel->setVisible(any);
  ui->copy->showLists(any);
  ui->copy->fill(context_.store, ui->lists->groupIds(), groupId());
  showCourseSettings();
  if (ui->pages->currentIndex() == 1) {
    fillView();
  }
}

void TTRGIMSCourseSpez::showCourseSettings() {
  const int r = race();
  const QString group = groupId();
  if (group.isEmpty()) {
    return;
  }
  ui->copy->setSource(ui->lists->groups().currentItem()->text(), r);
  if (r <= 0) {
    ui->legsPanel->hide();
    return;
  }
  loading_ = true;
  const core::TData_RaceFile& store = context_.store;
  const QString kind = core::ShownOrcIntKind(store.Getkey(group, u"IMS-Handicap", r, 0));
  selectText(*ui->kind, kind);
  ui->method->clear();
  ui->method->addItems(core::OrcIntMethods(kind));
  selectText(*ui->method, core::ShownOrcIntMethod(kind, store.Getkey(group, u"IMS_Calculation_Method", r, 0)));
  selectText(*ui->windSpeed, store.Getkey(group, u"IMS_Spez_wind", r, 0));
  selectText(*ui->scratchBoat, store.Getkey(group, u"Scratch_Boat", r, 0));
  selectText(*ui->windRange, store.Getkey(group, u"IMS-TriNum-Wind", r, 0));
  const core::CourseGrid course =
      kind == u"Constructed Course" ? core::ReadStoredCourse(store, group, r) : core::CourseGrid();
  ui->grid->setCourse(course);
  ui->legs->setValue(static_cast<int>(course.legs.size()));
  ui->grid->setEnabled(!course.legs.empty());
  loading_ = false;
  showFields();
}

void TTRGIMSCourseSpez::showFields() {
  const QString kind = ui->kind->currentText();
  const core::OrcIntFields shown =
      core::OrcIntFieldsShown(ui->kind->currentIndex() < 0 ? QString() : kind,
                              ui->method->currentIndex() < 0 ? QString() : ui->method->currentText(),
                              core::MarkScoring(context_.store, race()));
  ui->fields->setRowVisible(ui->method, shown.method);
  ui->fields->setRowVisible(ui->windRange, shown.windRange);
  ui->fields->setRowVisible(ui->windSpeed, shown.windSpeed);
  ui->fields->setRowVisible(ui->scratchBoat, shown.scratchBoat);
  ui->fields->setRowVisible(ui->length, shown.courseLength);
  ui->fields->setRowVisible(ui->mark, shown.mark);
  ui->legsPanel->setVisible(shown.legs && race() > 0);
  if (race() > 0) {
    const QSignalBlocker quiet(ui->length);
    ui->length->setText(
        context_.store.Getkey(groupId(), u"IMS_Spez_Course_Length", race(), shown.mark ? ui->mark->value() : 0));
  }
  if (!shown.legs && ui->legs->value() != 0) {
    // Another kind than a constructed course sails no legs; the leg keys stay.
    ui->legs->setValue(0);
  }
}

// Every committed edit goes into the working copy at once, as the entry
// editor's do: a program killed right after a cell loses nothing.
void TTRGIMSCourseSpez::storeSetting(QStringView key, const QString& value) {
  if (storing()) {
    context_.store.Setkey(groupId(), key, race(), 0, value);
    context_.store.flushfile();
  }
}

void TTRGIMSCourseSpez::storeKind() {
  const QString kind = ui->kind->currentText();
  storeSetting(u"IMS-Handicap", core::StoredOrcIntKind(kind));
  const QString method = ui->method->currentText();
  {
    const QSignalBlocker quiet(ui->method);
    ui->method->clear();
    ui->method->addItems(core::OrcIntMethods(kind));
    ui->method->setCurrentIndex(ui->method->findText(method));
  }
  if (kind == u"Constructed Course" && storing()) {
    const core::CourseGrid course = core::ReadStoredCourse(context_.store, groupId(), race());
    loading_ = true;
    ui->grid->setCourse(course);
    ui->legs->setValue(static_cast<int>(course.legs.size()));
    ui->grid->setEnabled(!course.legs.empty());
    loading_ = false;
  }
  storeMethod();
}

void TTRGIMSCourseSpez::storeMethod() {
  const QString kind = ui->kind->currentIndex() < 0 ? QString() : ui->kind->currentText();
  storeSetting(u"IMS_Calculation_Method",
               core::StoredOrcIntMethod(kind, ui->method->currentIndex() < 0 ? QString() : ui->method->currentText()));
  showFields();
}

void TTRGIMSCourseSpez::storeLength() {
  if (!storing() || ui->legs->value() != 0) {
    return;
  }
  const int mark = ui->fields->isRowVisible(ui->mark) ? ui->mark->value() : 0;
  context_.store.Setkey(groupId(), u"IMS_Spez_Course_Length", race(), mark, ui->length->text());
}

void TTRGIMSCourseSpez::storeLegCount(int legs) {
  ui->grid->setLegCount(legs);
  ui->grid->setEnabled(legs > 0);
  storeSetting(u"IMS_Spez_schenkelanzahl", QString::number(legs));
}

void TTRGIMSCourseSpez::storeGrid() {
  if (storing()) {
    core::StoreCourse(context_.store, groupId(), race(), ui->grid->course());
    context_.store.flushfile();
  }
}

void TTRGIMSCourseSpez::copy() {
  const std::optional<core::CourseCopyTargets> targets = ui->copy->targets(context_.dialogs);
  if (!targets || race() <= 0) {
    return;
  }
  const core::OrcIntCourseSettings shown{
      ui->kind->currentText(),      ui->method->currentText(),
      ui->windSpeed->currentText(), ui->scratchBoat->currentText(),
      ui->windRange->currentText(), ui->legs->value() > 0 ? ui->grid->course() : core::CourseGrid()};
  core::CopyOrcIntCourseSettings(context_.store, groupId(), race(), shown, *targets);
  context_.store.flushfile();
  context_.dialogs.message(QStringLiteral("Done."));
}

void TTRGIMSCourseSpez::fillView() {
  const core::TData_RaceFile& store = context_.store;
  const QStringList headings{QStringLiteral("ID"),
                             QStringLiteral("Class"),
                             QStringLiteral("Race"),
                             QStringLiteral("Handicap"),
                             QStringLiteral("Calc. Methode"),
                             QStringLiteral("Windspeed"),
                             QStringLiteral("Scratch Boat"),
                             QStringLiteral("Course Length / No. legs")};
  std::vector<QStringList> rows;
  for (const QString& group : ui->lists->groupIds()) {
    for (const int r : core::SailedRaces(store, group)) {
      const QString kind = store.Getkey(group, u"IMS-Handicap", r, 0);
      const QString course =
          kind == u"Variable Course" || kind == u"Constructed Course"
              ? QString::number(core::TextToIntDef(store.Getkey(group, u"IMS_Spez_schenkelanzahl", r, 0), 0)) +
                    QStringLiteral(" legs")
              : store.Getkey(group, u"IMS_Spez_Course_Length", r, 0) + QStringLiteral(" n.m.");
      rows.push_back({group, store.Getkey(group, u"Name"), store.Getkey(u"STAMMDATEN", u"wettfahrtname", r, 0), kind,
                      store.Getkey(group, u"IMS_Calculation_Method", r, 0), store.Getkey(group, u"IMS_Spez_wind", r, 0),
                      store.Getkey(group, u"Scratch_Boat", r, 0), course});
    }
  }
  FillCourseSettingsView(*ui->view, headings, rows);
}

void TTRGIMSCourseSpez::viewChosen(int row) {
  const QString group = ui->view->item(row, 0)->text();
  const QString raceName = ui->view->item(row, 2)->text();
  ui->pages->setCurrentIndex(0);
  ui->lists->selectGroup(group);
  const std::vector<int> races = core::SailedRaces(context_.store, group);
  for (std::size_t i = 0; i < races.size(); ++i) {
    if (context_.store.Getkey(u"STAMMDATEN", u"wettfahrtname", races[i], 0) == raceName) {
      ui->lists->races().setCurrentRow(static_cast<int>(i));
      break;
    }
  }
}

void TTRGIMSCourseSpez::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FollowActivation(
      *this, [this] { reload(); }, [this] { context_.store.flushfile(); });
}

void TTRGIMSCourseSpez::closeEvent(QCloseEvent* event) {
  loading_ = true;
  SaveWindowGeometry(context_.trgIni, *this, kComponentName);
  context_.store.flushfile();
  event->accept();
}

}  // namespace trg::gui
