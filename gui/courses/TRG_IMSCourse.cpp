/*
 * Shows and stores the ORCint course settings of each group and race: handicap kind, method, wind,
 * scratch boat, course length and mark. A constructed course of legs is edited in a
 * CourseGridTable with a leg count and commands. showCourseSettings fills the choices from the
 * store, refilling the method list for the stored kind before it selects the method, and then
 * shows the stored course. A kind change runs storeKind, which rebuilds the method list, reloads
 * the grid for a constructed course and ends in storeMethod; that stores the method and calls
 * showFields. Leg-count and grid changes are stored through storeLegCount and storeGrid, and
 * copyTo and viewRow serve the frame's copy and view.
 */
#include "gui/courses/TRG_IMSCourse.h"

#include "core/base/value_text.h"
#include "gui/base/flow_layout.h"
#include "gui/courses/course_commands.h"
#include "gui/courses/course_grid_table.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

using core::CourseField;

// The kind text that means a course of legs; showStoredCourse, storeKind and viewRow compare
// against it.
const QString kConstructedCourse = QStringLiteral("Constructed Course");

// The object name is the caption, so each command button can be found by its caption.
QPushButton* button(QWidget* parent, QLayout* layout, const QString& caption) {
  auto* made = new QPushButton(caption, parent);
  made->setObjectName(caption);
  layout->addWidget(made);
  return made;
}

}  // namespace

TTRGIMSCourseSpez::TTRGIMSCourseSpez(WindowServices services, QWidget* parent)
    : CourseSettingsFrame(
          {core::CourseKind::OrcInt, QStringLiteral("TRGIMSCourseSpez"), QObject::tr("Talvo RS ORCInt Course Settings"),
           QObject::tr("ORCint-Class:"), QObject::tr("Race:")},
          std::move(services), parent) {
  build();
  addCopyAndView(QObject::tr("ORCint Course"), QObject::tr("  ORCint-Class:"), QObject::tr("Copy to"), true,
                 {QStringLiteral("Handicap"), QStringLiteral("Calc. Methode"), QStringLiteral("Windspeed"),
                  QStringLiteral("Scratch Boat"), QStringLiteral("Course Length / No. legs")});
  addButtons(QObject::tr("Help"), QStringLiteral("races.htm#imscoursesettings"), QObject::tr("Close"));
  setNoGroupsMessage(QObject::tr("No ORCint classes defined!"));
  reload();
  grid_->setCurrentCell(2, 1);
  resize(1250, 720);
}

void TTRGIMSCourseSpez::build() {
  // Kind and method get no field key, unlike the other choices; storeKind and storeMethod store
  // them after mapping the shown text to the stored form.
  kind_ = addChoice(QObject::tr("Handicap"), core::OrcIntKinds());
  // Starts empty; its entries depend on the kind and are refilled whenever the kind is shown or
  // changed.
  method_ = addChoice(QObject::tr("IMS Calculation Method"), {});
  scratchBoat_ = addChoice(QObject::tr("Scratch Boat"), {QStringLiteral("Real"), QStringLiteral("Standard")},
                           CourseField::ScratchBoat);
  addLengthRow(QObject::tr("Course-Length (nm)"), QStringLiteral("0,00"));
  windRange_ = addChoice(QObject::tr("Wind"), {QStringLiteral("lo"), QStringLiteral("med"), QStringLiteral("hi")},
                         CourseField::WindRange);
  windSpeed_ = addChoice(QObject::tr("Windspeed"),
                         {QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                          QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("20")},
                         CourseField::WindSpeed);
  addMarkRow(QObject::tr("Mark"));
  buildLegs();
  // activated fires only on a user's choice, not on setCurrentIndex, so showing a group's settings
  // never stores the kind or method.
  connect(kind_, &QComboBox::activated, this, [this] { storeKind(); });
  connect(method_, &QComboBox::activated, this, [this] { storeMethod(); });
}

void TTRGIMSCourseSpez::buildLegs() {
  legsPanel_ = new QWidget(this);
  legsPanel_->setObjectName(QStringLiteral("legsPanel"));
  auto* legsLayout = new QVBoxLayout(legsPanel_);
  legsLayout->setContentsMargins(0, 0, 0, 0);
  auto* legsTop = new QHBoxLayout;
  legsTop->addWidget(new QLabel(QObject::tr("# of Legs."), legsPanel_));
  legs_ = new QSpinBox(legsPanel_);
  legs_->setObjectName(QStringLiteral("# of Legs."));
  // Zero is allowed and means no legs; storeLegCount then disables the grid.
  legs_->setRange(0, core::kMaxConstructedLegs);
  legsTop->addWidget(legs_);
  legsTop->addStretch();
  legsLayout->addLayout(legsTop);
  // Wraps onto a second row at a large font.
  auto* commands = new FlowLayout;
  QPushButton* calculateLegs = button(legsPanel_, commands, QObject::tr("Calculate Legs"));
  QPushButton* calculatePoints = button(legsPanel_, commands, QObject::tr("Calculate GPS"));
  QPushButton* rotate = button(legsPanel_, commands, QObject::tr("Rotate Course"));
  QPushButton* scale = button(legsPanel_, commands, QObject::tr("Scale Course"));
  QPushButton* save = button(legsPanel_, commands, QObject::tr("Save Course"));
  QPushButton* load = button(legsPanel_, commands, QObject::tr("Load Course"));
  legsLayout->addLayout(commands);
  grid_ = new CourseGridTable(true, legsPanel_);
  legsLayout->addWidget(grid_, 1);
  addToColumn(legsPanel_, 1);

  // valueChanged also fires on the setValue calls in showStoredCourse and showFields; the
  // loading() guard keeps a reload from writing the leg count back.
  connect(legs_, &QSpinBox::valueChanged, this, [this](int legs) {
    if (!loading()) {
      storeLegCount(legs);
    }
  });
  connect(grid_, &CourseGridTable::edited, this, [this] { storeGrid(); });
  // Works on a copy of the grid's course: the calculation edits it in place, the grid takes it
  // back and storeGrid stores it; the calculation's int result is ignored.
  const auto computed = [this](int (*calculate)(core::CourseGrid&)) {
    core::CourseGrid course = grid_->course();
    calculate(course);
    grid_->setCourse(course);
    storeGrid();
  };
  connect(calculatePoints, &QPushButton::clicked, this, [computed] { computed(core::CalculateCoursePoints); });
  connect(calculateLegs, &QPushButton::clicked, this, [computed] { computed(core::CalculateCourseLegs); });
  // Rotate and scale store the grid only when their helper reports a change.
  connect(rotate, &QPushButton::clicked, this, [this] {
    if (RotateCourseGrid(context(), *grid_, true)) {
      storeGrid();
    }
  });
  connect(scale, &QPushButton::clicked, this, [this] {
    if (ScaleCourseGrid(context(), *grid_)) {
      storeGrid();
    }
  });
  // Saving writes a course file only; nothing goes to the store here.
  connect(save, &QPushButton::clicked, this, [this] { SaveCourseGrid(context(), *grid_, true); });
  connect(load, &QPushButton::clicked, this, [this] {
    if (LoadCourseGrid(context(), *grid_)) {
      // Blocked, so setting the spin box does not run storeLegCount and resize the just-loaded
      // grid; the whole grid is stored by storeGrid instead.
      const QSignalBlocker quiet(legs_);
      legs_->setValue(grid_->legCount());
      grid_->setEnabled(grid_->legCount() > 0);
      storeGrid();
    }
  });
}

void TTRGIMSCourseSpez::showCourseSettings() {
  // The stored handicap is mapped to its shown kind before it is selected, and that shown kind
  // decides the method list.
  const QString kind = core::ShownOrcIntKind(storedSetting(CourseField::Handicap));
  selectText(*kind_, kind);
  // The method list is refilled before the method is selected, because the stored method can only
  // be found among its kind's methods.
  method_->clear();
  method_->addItems(core::OrcIntMethods(kind));
  selectText(*method_, core::ShownOrcIntMethod(kind, storedSetting(CourseField::Method)));
  selectText(*windSpeed_, storedSetting(CourseField::WindSpeed));
  selectText(*scratchBoat_, storedSetting(CourseField::ScratchBoat));
  selectText(*windRange_, storedSetting(CourseField::WindRange));
  showStoredCourse();
}

// The legs of a constructed course; none for another kind.
void TTRGIMSCourseSpez::showStoredCourse() {
  // Any kind other than a constructed course shows an empty CourseGrid, so the leg count shows 0
  // and the grid is disabled.
  const core::CourseGrid course = kind_->currentText() == kConstructedCourse
                                      ? core::ReadStoredCourse(context().store, groupId(), race())
                                      : core::CourseGrid();
  grid_->setCourse(course);
  legs_->setValue(static_cast<int>(course.legs.size()));
  grid_->setEnabled(!course.legs.empty());
}

void TTRGIMSCourseSpez::showFields() {
  const core::OrcIntFields shown = core::OrcIntFieldsShown(
      kind_->currentIndex() < 0 ? QString() : kind_->currentText(),
      method_->currentIndex() < 0 ? QString() : method_->currentText(), core::MarkScoring(context().store, race()));
  fields().setRowVisible(method_, shown.method);
  fields().setRowVisible(windRange_, shown.windRange);
  fields().setRowVisible(windSpeed_, shown.windSpeed);
  fields().setRowVisible(scratchBoat_, shown.scratchBoat);
  showLength(shown.courseLength, shown.mark);
  // The legs panel needs both a kind with legs and race() above 0, so race 0 never shows it.
  legsPanel_->setVisible(shown.legs && race() > 0);
  // Setting 0 emits valueChanged; outside loading it runs storeLegCount(0).
  if (!shown.legs && legs_->value() != 0) {
    // Another kind than a constructed course sails no legs; the leg keys stay.
    legs_->setValue(0);
  }
}

void TTRGIMSCourseSpez::storeKind() {
  const QString kind = kind_->currentText();
  storeSetting(CourseField::Handicap, core::StoredOrcIntKind(kind));
  // The old method stays selected when the new kind's list holds it; otherwise findText gives -1,
  // nothing is selected, and storeMethod stores for an empty method.
  const QString method = method_->currentText();
  {
    const QSignalBlocker quiet(method_);
    method_->clear();
    method_->addItems(core::OrcIntMethods(kind));
    method_->setCurrentIndex(method_->findText(method));
  }
  // loading is set around showStoredCourse so that its legs_->setValue does not store the leg
  // count back.
  if (kind == kConstructedCourse && storing()) {
    setLoading(true);
    showStoredCourse();
    setLoading(false);
  }
  // Every kind change ends here, so the method is stored again and the fields are redrawn for the
  // new kind.
  storeMethod();
}

void TTRGIMSCourseSpez::storeMethod() {
  const QString kind = kind_->currentIndex() < 0 ? QString() : kind_->currentText();
  storeSetting(CourseField::Method,
               core::StoredOrcIntMethod(kind, method_->currentIndex() < 0 ? QString() : method_->currentText()));
  showFields();
}

void TTRGIMSCourseSpez::storeLegCount(int legs) {
  grid_->setLegCount(legs);
  grid_->setEnabled(legs > 0);
  storeSetting(CourseField::LegCount, QString::number(legs));
}

void TTRGIMSCourseSpez::storeGrid() {
  if (storing()) {
    // The whole course is stored and the file flushed at once, only while storing() holds.
    core::StoreCourse(context().store, groupId(), race(), grid_->course());
    context().store.flushfile();
  }
}

void TTRGIMSCourseSpez::copyTo(const core::CourseCopyTargets& targets) {
  // With 0 legs an empty grid is copied, so the targets get no legs.
  const core::OrcIntCourseSettings shown{
      kind_->currentText(),      method_->currentText(),
      windSpeed_->currentText(), scratchBoat_->currentText(),
      windRange_->currentText(), legs_->value() > 0 ? grid_->course() : core::CourseGrid()};
  core::CopyOrcIntCourseSettings(context().store, groupId(), race(), shown, targets);
}

QStringList TTRGIMSCourseSpez::viewRow(const QString& groupId, int race) const {
  const auto stored = [&](core::CourseField field) { return storedSetting(groupId, race, field); };
  const QString kind = stored(CourseField::Handicap);
  // Example: a constructed course with LegCount "5" gives "5 legs", and a LegCount that is not a
  // number gives "0 legs"; another kind with Length "3,50" gives "3,50 n.m.".
  const QString course =
      core::ShownOrcIntKind(kind) == kConstructedCourse
          ? QString::number(core::TextToIntDef(stored(CourseField::LegCount), 0)) + QStringLiteral(" legs")
          : stored(CourseField::Length) + QStringLiteral(" n.m.");
  // The first column is the stored handicap text, not the shown kind it maps to.
  return {kind, stored(CourseField::Method), stored(CourseField::WindSpeed), stored(CourseField::ScratchBoat), course};
}

}  // namespace trg::gui
