/*
 * Shows and stores the calculation kind of each rating group and race. The kind list, the field
 * key and the course kind all come from the group's "Wertungsart" key through setting(). The kind
 * choice stores its text under that field; for Catstick groups a period count and a table of wind
 * periods replace it, and the last period runs to the finish. showCourseSettings fills the method
 * label, kind list and periods; showPeriods rebuilds the table with loading set, and storePeriods
 * reads the table back and flushes the store. courseKind gives the frame the selected group's
 * course kind.
 */
#include "gui/courses/TRG_RatingSpez.h"

#include "gui/courses/course_lists.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>

namespace trg::gui {
TTRGRatingSpez::TTRGRatingSpez(WindowServices services, QWidget* parent)
    : CourseSettingsFrame({core::CourseKind::Irc, QStringLiteral("TRGRatingSpez"),
                           QObject::tr("Talvo RS Berechnungsart"), QObject::tr("Gruppen:"), QObject::tr("Wettfahrt:")},
                          std::move(services), parent) {
  method_ = new QLabel(this);
  method_->setObjectName(QStringLiteral("Wertungsart"));
  fields().addRow(QObject::tr("Wertungsart"), method_);
  // Starts empty; showCourseSettings fills it with the selected group's values.
  kind_ = addChoice(QObject::tr("Berechnungsart"), {});
  // Its choices change with the group: as wide as the present ones.
  kind_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  addLengthRow(QObject::tr("Kurs (nm)"), QStringLiteral("0"));
  addMarkRow(QObject::tr("Tonne"));
  periodCount_ = new QSpinBox(this);
  periodCount_->setObjectName(QStringLiteral("Windperioden"));
  // Between 1 and 20 wind periods.
  periodCount_->setRange(1, 20);
  fields().addRow(QObject::tr("Windperioden"), periodCount_);
  periods_ = new QTableWidget(0, 2, this);
  periods_->setObjectName(QStringLiteral("periods"));
  periods_->setHorizontalHeaderLabels({QObject::tr("Wind"), QObject::tr("bis (hh:mm:ss)")});
  periods_->horizontalHeader()->setStretchLastSection(true);
  addToColumn(periods_, 1);

  connect(kind_, &QComboBox::activated, this, [this] {
    // Stores only when the group has a known method and its setting has a field; otherwise a
    // choice is not stored.
    if (const std::optional<core::RatingSetting> kind = setting(); kind && kind->field) {
      storeSetting(*kind->field, kind_->currentText());
      showFields();
    }
  });
  connect(periodCount_, &QSpinBox::valueChanged, this, [this](int count) {
    if (loading()) {
      return;
    }
    // Resizing keeps the stored periods and appends "LW" periods with an empty end time, or drops
    // the later ones. Example: 2 stored, count 4 → two new LW rows.
    std::vector<core::CatstickPeriod> periods = core::ReadCatstickPeriods(context().store, groupId(), race());
    periods.resize(static_cast<std::size_t>(count), {QStringLiteral("LW"), QString()});
    showPeriods(periods);
    storePeriods();
  });
  connect(periods_, &QTableWidget::cellChanged, this, [this] {
    if (!loading()) {
      storePeriods();
    }
  });
  addButtons({}, {}, QObject::tr("Schliessen"));
  reload();
  resize(640, 420);
}

QStringList TTRGRatingSpez::courseGroups() const { return core::RatingGroups(context().store); }

// The selected group's kind; a kind without a course length when none is
// selected.
core::CourseKind TTRGRatingSpez::courseKind() const {
  const std::optional<core::RatingSetting> kind = setting();
  // Irc when no group is selected or its method is unknown.
  return kind ? kind->course : core::CourseKind::Irc;
}

std::optional<core::RatingSetting> TTRGRatingSpez::setting() const {
  if (groupId().isEmpty()) {
    return std::nullopt;
  }
  const std::optional<core::RatingKind> kind =
      core::RatingKindOfMethod(context().store.Getkey(groupId(), u"Wertungsart"));
  // An unknown "Wertungsart" gives no setting, and callers then skip the group's kind.
  return kind ? std::optional(core::RatingSettingOf(*kind)) : std::nullopt;
}

// Groups of several methods: each says its own.
void TTRGRatingSpez::listed() {
  // Assumes groupIds() is in the same order as the list rows. Example: item "A" whose Wertungsart
  // is "X" becomes "A (X)".
  for (int row = 0; row < lists().groups().count(); ++row) {
    QListWidgetItem* item = lists().groups().item(row);
    item->setText(item->text() + QStringLiteral(" (") +
                  context().store.Getkey(lists().groupIds()[row], u"Wertungsart") + u')');
  }
}

void TTRGRatingSpez::select(core::RatingKind kind) {
  const QString method = core::RatingSettingOf(kind).method;
  // The first group in list order wins; when none matches, the selection is unchanged.
  for (const QString& group : lists().groupIds()) {
    if (context().store.Getkey(group, u"Wertungsart") == method) {
      lists().selectGroup(group);
      return;
    }
  }
}

void TTRGRatingSpez::showCourseSettings() {
  const std::optional<core::RatingSetting> kind = setting();
  if (!kind) {
    return;
  }
  method_->setText(kind->method);
  kind_->clear();
  kind_->addItems(kind->values);
  // With no field, or with a stored value that is not in the list, the index is -1 and no kind
  // shows.
  kind_->setCurrentIndex(kind->field ? kind_->findText(core::ReadCourseSetting(context().store, groupId(), kind->course,
                                                                               *kind->field, race()))
                                     : -1);
  const std::vector<core::CatstickPeriod> periods = core::ReadCatstickPeriods(context().store, groupId(), race());
  // At least 1, the spin box minimum; the valueChanged handler returns early while loading()
  // holds.
  periodCount_->setValue(std::max<int>(1, static_cast<int>(periods.size())));
  // With no stored periods, a single "LW" row is shown.
  showPeriods(periods.empty() ? std::vector<core::CatstickPeriod>{{QStringLiteral("LW"), QString()}} : periods);
}

void TTRGRatingSpez::showPeriods(const std::vector<core::CatstickPeriod>& periods) {
  // The caller's loading state is saved and restored, so nested use keeps it; while set, the
  // cellChanged from setItem does not store.
  const bool wasLoading = loading();
  setLoading(true);
  periods_->setRowCount(static_cast<int>(periods.size()));
  for (int row = 0; row < periods_->rowCount(); ++row) {
    // Each row gets a new combo box each time; setCellWidget replaces the one before.
    auto* wind = new QComboBox(periods_);
    wind->addItems(core::CatstickWinds());
    wind->setCurrentIndex(wind->findText(periods[static_cast<std::size_t>(row)].wind));
    periods_->setCellWidget(row, 0, wind);
    // A wind choice stores at once; storePeriods itself checks storing().
    connect(wind, &QComboBox::activated, this, [this] { storePeriods(); });
    const bool last = row + 1 == periods_->rowCount();
    // The last row shows "Ziel" in place of its stored end time.
    auto* until = new QTableWidgetItem(last ? QObject::tr("Ziel") : periods[static_cast<std::size_t>(row)].until);
    if (last) {
      // The last wind holds until the finish.
      until->setFlags(Qt::ItemIsEnabled);
    }
    periods_->setItem(row, 1, until);
  }
  setLoading(wasLoading);
}

void TTRGRatingSpez::storePeriods() {
  if (!storing()) {
    return;
  }
  std::vector<core::CatstickPeriod> periods;
  for (int row = 0; row < periods_->rowCount(); ++row) {
    // Relies on showPeriods having put a combo box in column 0 of every row.
    const auto* wind = static_cast<QComboBox*>(periods_->cellWidget(row, 0));
    const QTableWidgetItem* until = periods_->item(row, 1);
    // The last row's end time is stored as the shown "Ziel" text.
    periods.push_back({wind->currentText(), until != nullptr ? until->text() : QString()});
  }
  core::StoreCatstickPeriods(context().store, groupId(), race(), periods);
  context().store.flushfile();
}

void TTRGRatingSpez::showFields() {
  const std::optional<core::RatingSetting> kind = setting();
  const bool catstick = kind && kind->course == core::CourseKind::Catstick;
  fields().setRowVisible(kind_, !catstick);
  // The length rows show only for the "time-on-distance" kind.
  showLength(kind_->currentText() == u"time-on-distance", core::MarkScoring(context().store, race()));
  fields().setRowVisible(periodCount_, catstick);
  periods_->setVisible(catstick);
}

}  // namespace trg::gui
