/*
 * Builds and drives the common body of the course windows: group and race lists, a form column
 * beside them, and optionally a copy panel and a second tab holding a table of every group's
 * races. Control starts at the lists. Choosing a race calls showSelected, which runs the
 * subclass's showCourseSettings with loading_ set and then its showFields. The user's edits reach
 * the store through storeSetting and storeLength, and both are gated by storing(). build must run
 * before any add… call, because those calls put their widgets into the column and form it creates;
 * addCopyAndView then moves the page into a tab.
 */
#include "gui/courses/course_settings_frame.h"

#include "core/app/help_page.h"
#include "core/store/master_data.h"
#include "gui/base/fit_widgets.h"
#include "gui/base/window_helpers.h"
#include "gui/courses/course_copy_panel.h"
#include "gui/courses/course_lists.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trg::gui {

CourseSettingsFrame::CourseSettingsFrame(const CourseFrameNames& names, WindowServices context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), kind_(names.kind), componentName_(names.componentName) {
  setObjectName(names.componentName);
  setWindowTitle(names.title);
  // build only creates widgets and connects the lists' signals; the handlers that reach the
  // subclass's virtual methods run only when those signals fire later.
  build(names.groups, names.races);
}

CourseSettingsFrame::~CourseSettingsFrame() = default;

void CourseSettingsFrame::build(const QString& groupsCaption, const QString& racesCaption) {
  // layout_ holds page_ for now; addCopyAndView later swaps page_ for a tab widget, and addButtons
  // appends its row below.
  layout_ = new QVBoxLayout(this);
  page_ = new QWidget(this);
  columns_ = new QHBoxLayout(page_);
  columns_->setContentsMargins(0, 0, 0, 0);
  panel_ = new QWidget(page_);
  panel_->setObjectName(QStringLiteral("panels"));
  auto* panelLayout = new QHBoxLayout(panel_);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  lists_ = new GroupRaceLists(context_.store, groupsCaption, racesCaption, panel_);
  panelLayout->addWidget(lists_);
  column_ = new QWidget(panel_);
  column_->setObjectName(QStringLiteral("fields"));
  columnLayout_ = new QVBoxLayout(column_);
  columnLayout_->setContentsMargins(0, 0, 0, 0);
  // The form gets its parent only when it is added to columnLayout_ on the next lines.
  fields_ = new QFormLayout;
  fields_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  columnLayout_->addLayout(fields_);
  // This trailing stretch keeps the form at the top; addToColumn inserts at count() - 1, before
  // the stretch, so later widgets stack below the form in call order.
  columnLayout_->addStretch();
  panelLayout->addWidget(column_, 1);
  columns_->addWidget(panel_, 1);
  layout_->addWidget(page_, 1);

  connect(lists_, &GroupRaceLists::groupChosen, this, [this] {
    // copy_ exists only after addCopyAndView; a new group refills the copy panel's lists with that
    // group as the current one.
    if (copy_ != nullptr) {
      copy_->fill(context_.store, lists_->groupIds(), groupId());
    }
  });
  connect(lists_, &GroupRaceLists::raceChosen, this, [this] {
    // Skipped while loading_ is set (during showCourseSettings, and from closeEvent on), so a race
    // change caused by showing settings or closing does not show settings again.
    if (!loading_) {
      showSelected();
    }
  });
}

void CourseSettingsFrame::addLengthRow(const QString& caption, const QString& noLength) {
  // noLength_ is put back by showLength whenever the row is hidden or no race is selected.
  noLength_ = noLength;
  length_ = new QLineEdit(noLength, column_);
  length_->setObjectName(caption);
  fields_->addRow(caption, length_);
  // textEdited fires only for typing, not for setText, so a value shown by showLength is never
  // written back.
  connect(length_, &QLineEdit::textEdited, this, [this] { storeLength(); });
  // A typed number is committed with Enter or by leaving the field.
  connect(length_, &QLineEdit::editingFinished, this, [this] { context_.store.flushfile(); });
}

void CourseSettingsFrame::addMarkRow(const QString& caption) {
  mark_ = NewMarkField(caption, column_);
  fields_->addRow(caption, mark_);
  // Re-reads the length for the new mark, reusing the last visibility flags so only the value
  // changes.
  connect(mark_, &QSpinBox::valueChanged, this, [this] {
    if (!loading_) {
      showLength(lengthShown_, markShown_);
    }
  });
}

void CourseSettingsFrame::addCopyAndView(const QString& tab, const QString& copyGroups, const QString& copyCaption,
                                         bool copyOptions, const QStringList& headings) {
  // These headings follow the fixed "ID", "Class" and "Race" columns that fillView puts first.
  viewHeadings_ = headings;
  copy_ = new CourseCopyPanel(copyGroups, copyCaption, copyOptions, page_);
  // No wider than its captions need.
  copy_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  columns_->addWidget(copy_);
  // Inside a tab the columns take the style's default margins again instead of the zero margins
  // build set.
  columns_->unsetContentsMargins();
  // page_ leaves the main layout and becomes the first tab's content; insertWidget(0, …) puts the
  // tabs in page_'s old place, above any button row.
  layout_->removeWidget(page_);
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("pages"));
  // Scrolled where the window area is too small for it at a large font.
  pages_->addTab(ScrolledPage(page_, pages_), tab);
  view_ = new QTableWidget(pages_);
  view_->setObjectName(QStringLiteral("view"));
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->verticalHeader()->hide();
  pages_->addTab(view_, QObject::tr("View"));
  layout_->insertWidget(0, pages_, 1);
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    // Index 1 is the View tab added above; it is filled only when it becomes current, and again by
    // reload while it stays current.
    if (index == 1) {
      fillView();
    }
  });
  connect(copy_, &CourseCopyPanel::copyRequested, this, [this] { copy(); });
  // Only the row is used; the clicked column is ignored.
  connect(view_, &QTableWidget::cellDoubleClicked, this, [this](int row) { viewChosen(row); });
}

void CourseSettingsFrame::addButtons(const QString& help, const QString& helpPage, const QString& close) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  const auto button = [&](const QString& caption) {
    auto* made = new QPushButton(caption, this);
    // Each button's object name is its caption.
    made->setObjectName(caption);
    buttons->addWidget(made);
    return made;
  };
  if (!helpPage.isEmpty()) {
    connect(button(help), &QPushButton::clicked, this, [this, helpPage] {
      core::ShowHelpPage(context_.shell, context_.dialogs, context_.programFolder, helpPage);
    });
  }
  // Closes the enclosing frame returned by FrameOf, not only this widget.
  connect(button(close), &QPushButton::clicked, this, [this] { FrameOf(*this).close(); });
  layout_->addLayout(buttons);
}

QString CourseSettingsFrame::groupId() const { return lists_->groupId(); }

int CourseSettingsFrame::race() const { return lists_->race(); }

QStringList CourseSettingsFrame::courseGroups() const {
  return core::CourseGroups(context_.store, core::CourseKindMethods(courseKind()));
}

void CourseSettingsFrame::addToColumn(QWidget* widget, int stretch) {
  // count() - 1 is the stretch added in build.
  columnLayout_->insertWidget(columnLayout_->count() - 1, widget, stretch);
}

void CourseSettingsFrame::selectText(QComboBox& box, const QString& text, bool firstWhenMissing) {
  // Signals stay blocked while the index is set from stored data, so handlers such as
  // currentIndexChanged do not run.
  const QSignalBlocker quiet(box);
  const int found = box.findText(text);
  // Example: with no matching item, findText gives -1; firstWhenMissing true selects item 0, false
  // leaves the box with no selection.
  box.setCurrentIndex(found < 0 && firstWhenMissing ? 0 : found);
}

QComboBox* CourseSettingsFrame::addChoice(const QString& caption, const QStringList& items,
                                          std::optional<core::CourseField> field) {
  auto* box = new QComboBox(column_);
  box->setObjectName(caption);
  box->addItems(items);
  fields_->addRow(caption, box);
  if (field) {
    // activated fires only on a user's choice, so selectText never stores; showFields then shows
    // or hides the rows that depend on the new choice.
    connect(box, &QComboBox::activated, this, [this, box, field = *field] {
      storeSetting(field, box->currentText());
      showFields();
    });
  }
  return box;
}

void CourseSettingsFrame::reload() {
  lists_->fill(courseGroups());
  // listed() runs right after the fill, before visibility and the copy panel are updated.
  listed();
  const bool any = !lists_->groupIds().isEmpty();
  // Without any group the lists and fields are hidden.
  panel_->setVisible(any);
  if (copy_ != nullptr) {
    copy_->showLists(any);
    copy_->fill(context_.store, lists_->groupIds(), groupId());
  }
  // Said on opening without a group, and once when the last group went, not
  // again on every activation.
  if (!any && listedGroups_ && !noGroups_.isEmpty()) {
    context_.dialogs.message(noGroups_);
  }
  listedGroups_ = any;
  // Runs after the lists and the copy panel are refreshed, so the copy source set here matches
  // them.
  showSelected();
  if (pages_ != nullptr && pages_->currentIndex() == 1) {
    fillView();
  }
}

// A group that sails no race has no settings to show.
void CourseSettingsFrame::showSelected() {
  const int r = race();
  // race() is 0 without a selected race, and the field column is hidden then.
  column_->setVisible(r > 0);
  if (r <= 0) {
    return;
  }
  if (copy_ != nullptr) {
    copy_->setSource(lists_->groups().currentItem()->text(), r);
  }
  // loading_ is set only around the subclass's filling of its widgets; showFields runs after it is
  // cleared.
  loading_ = true;
  showCourseSettings();
  loading_ = false;
  showFields();
}

QString CourseSettingsFrame::storedSetting(const QString& groupId, int race, core::CourseField field) const {
  return core::ReadCourseSetting(context_.store, groupId, courseKind(), field, race);
}

// Every committed edit goes into the working copy at once: a program killed
// right after loses nothing.
void CourseSettingsFrame::storeSetting(core::CourseField field, const QString& value) {
  // storing() is false while loading or without a selected race, so nothing is written then.
  if (storing()) {
    core::WriteCourseSetting(context_.store, groupId(), courseKind(), field, race(), value);
    context_.store.flushfile();
  }
}

void CourseSettingsFrame::showLength(bool length, bool mark) {
  const core::CourseKind kind = courseKind();
  // The length row shows only when the kind has a length key, and the mark row only together with
  // the length row.
  lengthShown_ = length && !core::CourseKey(kind, core::CourseField::Length).isEmpty();
  markShown_ = lengthShown_ && mark;
  fields_->setRowVisible(length_, lengthShown_);
  fields_->setRowVisible(mark_, markShown_);
  // Blocks the field's signals while its text is set.
  const QSignalBlocker quiet(length_);
  // With the mark row shown, the length is read for the spin box's mark; otherwise for mark 0,
  // which is the finish.
  length_->setText(lengthShown_ && race() > 0
                       ? core::ReadCourseSetting(context_.store, groupId(), kind, core::CourseField::Length, race(),
                                                 markShown_ ? mark_->value() : 0)
                       : noLength_);
}

// Typed digit by digit into the working data; written when committed.
void CourseSettingsFrame::storeLength() {
  // Writes only into the working data; the flush happens on editingFinished, connected in
  // addLengthRow.
  if (storing() && lengthShown_) {
    core::WriteCourseSetting(context_.store, groupId(), courseKind(), core::CourseField::Length, race(),
                             length_->text(), markShown_ ? mark_->value() : 0);
  }
}

void CourseSettingsFrame::copy() {
  // An empty result from the copy panel ends the copy without writing or a message.
  const std::optional<core::CourseCopyTargets> targets = copy_->targets(context_.dialogs);
  if (!targets || race() <= 0) {
    return;
  }
  // copyTo is the subclass's; the base version copies nothing.
  copyTo(*targets);
  context_.store.flushfile();
  context_.dialogs.message(QObject::tr("Done."));
}

void CourseSettingsFrame::fillView() {
  const core::TData_RaceFile& store = context_.store;
  std::vector<QStringList> rows;
  for (const QString& group : lists_->groupIds()) {
    // One row per race each listed group sails; the race name comes from the master data by race
    // number.
    for (const int r : core::SailedRaces(store, group)) {
      rows.push_back(QStringList{group, store.Getkey(group, u"Name"),
                                 store.Getkey(core::kMasterDataSection, u"wettfahrtname", r, 0)} +
                     viewRow(group, r));
    }
  }
  FillCourseSettingsView(
      *view_, QStringList{QStringLiteral("ID"), QObject::tr("Class"), QObject::tr("Race")} + viewHeadings_, rows);
}

// Back to the settings of the row's group and the first race it sails of
// the row's name.
void CourseSettingsFrame::viewChosen(int row) {
  // Columns 0 and 2 hold the ID and the race name as fillView wrote them; the race is matched by
  // name, so of two races with the same name the first is chosen.
  const QString group = view_->item(row, 0)->text();
  const QString raceName = view_->item(row, 2)->text();
  pages_->setCurrentIndex(0);
  lists_->selectGroup(group);
  const std::vector<int> races = core::SailedRaces(context_.store, group);
  for (std::size_t i = 0; i < races.size(); ++i) {
    if (context_.store.Getkey(core::kMasterDataSection, u"wettfahrtname", races[i], 0) == raceName) {
      // The row taken is the race's position in SailedRaces, which assumes the races list shows
      // them in that order.
      lists_->races().setCurrentRow(static_cast<int>(i));
      break;
    }
  }
}

void CourseSettingsFrame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Hands FollowActivation two steps: reload, and a flush of the store tagged with the window
  // title.
  FollowActivation(
      *this, [this] { reload(); }, [this] { context_.store.flushfile(windowTitle()); });
}

void CourseSettingsFrame::closeEvent(QCloseEvent* event) {
  // Set first, so list changes while closing neither show nor store anything.
  loading_ = true;
  // The geometry is kept in trg.ini under the component name given at construction.
  SaveWindowGeometry(context_.trgIni, *this, componentName_);
  context_.store.flushfile();
  event->accept();
}

}  // namespace trg::gui
