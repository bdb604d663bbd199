#include "gui/courses/TRG_ORCCourse.h"

#include "core/app/help_page.h"
#include "core/courses/course_settings.h"
#include "gui/base/fit_widgets.h"
#include "gui/base/window_helpers.h"
#include "gui/courses/course_copy_panel.h"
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
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGORCCourseSpez");

// Selects the item with `text`; the first when `firstWhenMissing`, else none.
void selectText(QComboBox& box, const QString& text, bool firstWhenMissing) {
  const QSignalBlocker quiet(box);
  const int found = box.findText(text);
  box.setCurrentIndex(found < 0 && firstWhenMissing ? 0 : found);
}

}  // namespace

struct TTRGORCCourseSpez::Controls {
  QTabWidget* pages = nullptr;
  QWidget* main = nullptr;
  GroupRaceLists* lists = nullptr;
  QFormLayout* fields = nullptr;
  QComboBox* kind = nullptr;
  QComboBox* method = nullptr;
  QComboBox* windRange = nullptr;
  QLineEdit* length = nullptr;
  QSpinBox* mark = nullptr;
  CourseCopyPanel* copy = nullptr;
  QTableWidget* view = nullptr;
};

TTRGORCCourseSpez::TTRGORCCourseSpez(ORCCourseSpezContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), ui(std::make_unique<Controls>()) {
  setObjectName(kComponentName);
  setWindowTitle(QStringLiteral("Talvo Regatta ORC-Club Course Settings"));
  build();
  reload();
  resize(900, 560);
}

TTRGORCCourseSpez::~TTRGORCCourseSpez() = default;

void TTRGORCCourseSpez::build() {
  auto* layout = new QVBoxLayout(this);
  ui->pages = new QTabWidget(this);
  ui->pages->setObjectName(QStringLiteral("pages"));
  layout->addWidget(ui->pages, 1);
  auto* page = new QWidget(ui->pages);
  auto* columns = new QHBoxLayout(page);
  ui->main = new QWidget(page);
  ui->main->setObjectName(QStringLiteral("mainPanel"));
  auto* mainLayout = new QHBoxLayout(ui->main);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  ui->lists = new GroupRaceLists(context_.store, QStringLiteral("ORC-Club Classes"), QStringLiteral("Races"), ui->main);
  mainLayout->addWidget(ui->lists);
  ui->fields = new QFormLayout;
  ui->fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  const auto combo = [&](const QString& caption, const QStringList& items) {
    auto* box = new QComboBox(ui->main);
    box->setObjectName(caption);
    box->addItems(items);
    ui->fields->addRow(caption, box);
    return box;
  };
  ui->kind = combo(QStringLiteral("ORC-Club Handicap"), core::OrcClubKinds());
  ui->method = combo(QStringLiteral("ORC-Club Calculation Method"), core::OrcClubMethods());
  ui->windRange = combo(QStringLiteral("Wind"), {QStringLiteral("lo"), QStringLiteral("med"), QStringLiteral("hi")});
  ui->length = new QLineEdit(QStringLiteral("0,00"), ui->main);
  ui->length->setObjectName(QStringLiteral("Course-Length (nm)"));
  ui->fields->addRow(QStringLiteral("Course-Length (nm)"), ui->length);
  ui->mark = NewMarkField(QStringLiteral("Tonne"), ui->main);
  ui->fields->addRow(QStringLiteral("Tonne"), ui->mark);
  auto* fieldsColumn = new QVBoxLayout;
  fieldsColumn->addLayout(ui->fields);
  fieldsColumn->addStretch();
  mainLayout->addLayout(fieldsColumn, 2);
  columns->addWidget(ui->main, 3);
  ui->copy =
      new CourseCopyPanel(QStringLiteral("Class(es):"), QStringLiteral("Copy selected settings to "), false, page);
  // No wider than its captions need.
  ui->copy->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  columns->addWidget(ui->copy);
  // Scrolled where the window area is too small for it at a large font.
  ui->pages->addTab(ScrolledPage(page, ui->pages), QStringLiteral("ORC-Club Course"));
  ui->view = new QTableWidget(ui->pages);
  ui->view->setObjectName(QStringLiteral("view"));
  ui->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ui->view->verticalHeader()->hide();
  ui->pages->addTab(ui->view, QStringLiteral("View"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("Help"));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("Close"));
  buttons->addWidget(help);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  connect(ui->lists, &GroupRaceLists::groupChosen, this,
          [this] { ui->copy->fill(context_.store, ui->lists->groupIds(), groupId()); });
  connect(ui->lists, &GroupRaceLists::raceChosen, this, [this] {
    if (!loading_) {
      showCourseSettings();
    }
  });
  connect(ui->kind, &QComboBox::activated, this, [this] { store(u"ORC_Handicap", ui->kind->currentText()); });
  connect(ui->method, &QComboBox::activated, this,
          [this] { store(u"ORC_Calculation_Method", ui->method->currentText()); });
  connect(ui->windRange, &QComboBox::activated, this,
          [this] { store(u"ORC-TriNum-Wind", ui->windRange->currentText()); });
  connect(ui->length, &QLineEdit::textEdited, this, [this] {
    if (!loading_ && race() > 0) {
      const int mark = ui->fields->isRowVisible(ui->mark) ? ui->mark->value() : 0;
      context_.store.Setkey(groupId(), u"ORC_Course_Length", race(), mark, ui->length->text());
    }
  });
  connect(ui->length, &QLineEdit::editingFinished, this, [this] { context_.store.flushfile(); });
  connect(ui->mark, &QSpinBox::valueChanged, this, [this] {
    if (!loading_) {
      showFields();
    }
  });
  connect(ui->copy, &CourseCopyPanel::copyRequested, this, [this] { copy(); });
  connect(ui->pages, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 1) {
      fillView();
    }
  });
  connect(help, &QPushButton::clicked, this, [this] {
    core::ShowHelpPage(context_.shell, context_.dialogs, context_.programFolder,
                       QStringLiteral("races.htm#imscoursesettings"));
  });
  connect(close, &QPushButton::clicked, this, [this] { FrameOf(*this).close(); });
}

QString TTRGORCCourseSpez::groupId() const { return ui->lists->groupId(); }

int TTRGORCCourseSpez::race() const { return ui->lists->race(); }

void TTRGORCCourseSpez::reload() {
  ui->lists->fill(core::CourseGroups(context_.store, {QStringLiteral("ORC")}));
  const bool any = !ui->lists->groupIds().isEmpty();
  ui->main->setVisible(any);
  ui->copy->showLists(any);
  if (!any) {
    context_.dialogs.message(QStringLiteral("No ORC-Club classes defined!"));
    return;
  }
  ui->copy->fill(context_.store, ui->lists->groupIds(), groupId());
  showCourseSettings();
  if (ui->pages->currentIndex() == 1) {
    fillView();
  }
}

void TTRGORCCourseSpez::showCourseSettings() {
  const int r = race();
  if (r <= 0) {
    return;
  }
  loading_ = true;
  const QString group = groupId();
  selectText(*ui->kind, context_.store.Getkey(group, u"ORC_Handicap", r, 0), false);
  selectText(*ui->method, context_.store.Getkey(group, u"ORC_Calculation_Method", r, 0), true);
  selectText(*ui->windRange, context_.store.Getkey(group, u"ORC-TriNum-Wind", r, 0), true);
  loading_ = false;
  showFields();
}

void TTRGORCCourseSpez::showFields() {
  const int r = race();
  const core::OrcClubFields shown =
      core::OrcClubFieldsShown(ui->kind->currentIndex() < 0 ? QString() : ui->kind->currentText(),
                               ui->method->currentText(), core::MarkScoring(context_.store, r));
  ui->fields->setRowVisible(ui->method, shown.method);
  ui->fields->setRowVisible(ui->windRange, shown.windRange);
  ui->fields->setRowVisible(ui->length, shown.courseLength);
  ui->fields->setRowVisible(ui->mark, shown.mark);
  if (r > 0) {
    const QSignalBlocker quiet(ui->length);
    ui->length->setText(context_.store.Getkey(groupId(), u"ORC_Course_Length", r, shown.mark ? ui->mark->value() : 0));
  }
}

void TTRGORCCourseSpez::store(QStringView key, const QString& value) {
  if (!loading_ && race() > 0) {
    context_.store.Setkey(groupId(), key, race(), 0, value);
    // Into the working copy at once, as every committed edit.
    context_.store.flushfile();
    showFields();
  }
}

void TTRGORCCourseSpez::copy() {
  const std::optional<core::CourseCopyTargets> targets = ui->copy->targets(context_.dialogs);
  if (!targets || race() <= 0) {
    return;
  }
  core::CopyOrcClubCourseSettings(context_.store, groupId(), race(),
                                  {ui->kind->currentText(), ui->method->currentText(), ui->windRange->currentText()},
                                  *targets);
  context_.store.flushfile();
  context_.dialogs.message(QStringLiteral("Done."));
}

void TTRGORCCourseSpez::fillView() {
  const core::TData_RaceFile& store = context_.store;
  std::vector<QStringList> rows;
  for (const QString& group : ui->lists->groupIds()) {
    for (const int r : core::SailedRaces(store, group)) {
      rows.push_back({group, store.Getkey(group, u"Name"), store.Getkey(u"STAMMDATEN", u"wettfahrtname", r, 0),
                      store.Getkey(group, u"ORC_Handicap", r, 0), store.Getkey(group, u"ORC_Calculation_Method", r, 0),
                      store.Getkey(group, u"ORC_Course_Length", r, 0) + QStringLiteral(" n.m."),
                      store.Getkey(group, u"ORC-TriNum-Wind", r, 0)});
    }
  }
  FillCourseSettingsView(
      *ui->view,
      {QStringLiteral("ID"), QStringLiteral("Class"), QStringLiteral("Race"), QStringLiteral("Handicap"),
       QStringLiteral("Calc. Methode"), QStringLiteral("Course Length"), QStringLiteral("TriNumWind")},
      rows);
}

void TTRGORCCourseSpez::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (FollowActivation(
          *this, [this] { reload(); }, [this] { context_.store.flushfile(); })) {
    ui->pages->setCurrentIndex(0);
  }
}

void TTRGORCCourseSpez::closeEvent(QCloseEvent* event) {
  loading_ = true;
  SaveWindowGeometry(context_.trgIni, *this, kComponentName);
  context_.store.flushfile();
  event->accept();
}

}  // namespace trg::gui
