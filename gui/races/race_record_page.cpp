/*
 * Builds the race record page from a form of masked and plain line edits, a grid with one column
 * per group, and an average-speed line with a refresh button. fill() copies the store's record and
 * group columns into the controls while loading_ is set, so the signals that raises write nothing
 * back. Plain texts go to the store on each user edit through writeRecord(). The six date and time
 * edits go only when editing finishes, through commitRecordTimes(), which checks the whole typed
 * record first and refills on an error. Grid cells from the start row down are written one at a
 * time by writeGroupCell().
 */
#include "gui/races/race_record_page.h"

#include "core/base/edit_masks.h"
#include "core/base/value_text.h"
#include "core/races/race_record.h"
#include "core/races/race_settings.h"
#include "core/store/master_data.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// Row indexes of the group grid. Their order must match the vertical header labels in build() and
// the cells list in fill(); kGroupRows is the count, 9. Rows before kGroupStart are read-only and
// never written.
enum GroupRow {
  kGroupName,
  kGroupId,
  kGroupMethod,
  kGroupDay,
  kGroupTime,
  kGroupOffset,
  kGroupStart,
  kGroupFirst,
  kGroupLast,
  kGroupRows
};

// The mask's blanks stay in displayText(), which typedRecord() relies on.
QLineEdit* maskedEdit(QWidget* parent, const QString& name, const QString& mask) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setInputMask(mask);
  return edit;
}

}  // namespace

// Widgets are owned by Qt's parent tree. record is the form layout, kept so that followRegatta()
// can hide the day-race row.
struct RaceRecordPage::Controls {
  QLineEdit* name = nullptr;
  QLineEdit* startDate = nullptr;
  QLineEdit* startTime = nullptr;
  QLineEdit* firstDate = nullptr;
  QLineEdit* firstTime = nullptr;
  QLineEdit* lastDate = nullptr;
  QLineEdit* lastTime = nullptr;
  QLineEdit* windDirection = nullptr;
  QLineEdit* windSpeed = nullptr;
  QLineEdit* weather = nullptr;
  QLineEdit* courseLength = nullptr;
  QLineEdit* dayRace = nullptr;
  QFormLayout* record = nullptr;
  QLineEdit* fixedPoints = nullptr;
  QTableWidget* groups = nullptr;
  QLabel* speed = nullptr;
};

// race is called each time it is needed rather than stored, so the page always works on the race
// the window shows at that moment.
RaceRecordPage::RaceRecordPage(core::TData_RaceFile& store, core::Reporter& dialogs, core::Language language,
                               std::function<int()> race, std::function<void()> changed, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Controls>()),
      store_(store),
      dialogs_(dialogs),
      language_(language),
      race_(std::move(race)),
      changed_(std::move(changed)) {
  build();
}

RaceRecordPage::~RaceRecordPage() = default;

// Shows the grid only when the master switch "Zentral_Gruppen" is on, and the day-race row only
// when NurKlassenwertungen() is false.
void RaceRecordPage::followRegatta() {
  ui->groups->setVisible(core::MasterSwitch(store_, u"Zentral_Gruppen"));
  ui->record->setRowVisible(ui->dayRace, !store_.NurKlassenwertungen());
}

void RaceRecordPage::build() {
  QWidget* page = this;
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  // The date mask follows the store's date format as it is when the page is built.
  const QString dateMask = core::DateEditMask(core::DateFormatOf(store_));
  const QString timeMask = core::TimeEditMask();
  const auto dateAndTime = [&](const QString& caption, const QString& name, QLineEdit*& date, QLineEdit*& time) {
    auto* row = new QHBoxLayout;
    date = maskedEdit(page, name + QStringLiteral("Date"), dateMask);
    time = maskedEdit(page, name + QStringLiteral("Time"), timeMask);
    for (QLineEdit* edit : {date, time}) {
      // The cap is one and a half times the width of "0000-00-00" in the edit's font: for 70 px,
      // at most 105 px.
      edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) * 3 / 2);
    }
    row->addWidget(date);
    row->addWidget(time);
    row->addStretch();
    form->addRow(caption, row);
  };
  const auto text = [&](const QString& caption, const QString& name) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    form->addRow(caption, edit);
    return edit;
  };
  ui->name = text(QObject::tr("Wettfahrtname:"), QStringLiteral("name"));
  dateAndTime(QObject::tr("Startzeit"), QStringLiteral("start"), ui->startDate, ui->startTime);
  dateAndTime(QObject::tr("Zielzeit Platz 1"), QStringLiteral("first"), ui->firstDate, ui->firstTime);
  dateAndTime(QObject::tr("Zielzeit Letzter"), QStringLiteral("last"), ui->lastDate, ui->lastTime);
  ui->windDirection = text(QObject::tr("Windrichtung"), QStringLiteral("windDirection"));
  ui->windSpeed = text(QObject::tr("Windstärke"), QStringLiteral("windSpeed"));
  ui->weather = text(QObject::tr("Wetter"), QStringLiteral("weather"));
  ui->courseLength = text(QObject::tr("Bahnlänge (sm)"), QStringLiteral("courseLength"));
  ui->dayRace = text(QObject::tr("Tages Wettfahrt / DayRace"), QStringLiteral("dayRace"));
  // One character only. writeRecord() then shows the normalized switch.
  ui->dayRace->setMaxLength(1);
  ui->record = form;
  ui->fixedPoints = text(QObject::tr("fester Wert (DNF, DNS, DSQ,,...)"), QStringLiteral("fixedPoints"));
  layout->addLayout(form);

  // The grid starts with no columns; fill() adds one per group.
  ui->groups = new QTableWidget(kGroupRows, 0, page);
  ui->groups->setObjectName(QStringLiteral("groupGrid"));
  ui->groups->setVerticalHeaderLabels({QObject::tr("Gruppe"), QStringLiteral("ID"), QObject::tr("Wertungsart:"),
                                       QObject::tr("Startzeit Tag:"), QObject::tr("Startzeit Zeit:"),
                                       QObject::tr("rel.Startversch.:"), QObject::tr("Startzeit"),
                                       QObject::tr("Zielzeit Platz 1"), QObject::tr("Zielzeit Letzter")});
  ui->groups->horizontalHeader()->hide();
  // Hidden, but writeGroupCell() reads this row to know which group a column belongs to.
  ui->groups->hideRow(kGroupId);
  layout->addWidget(ui->groups, 1);

  auto* speedRow = new QHBoxLayout;
  speedRow->addWidget(new QLabel(QObject::tr("Durchschn. Geschwindigkeit:"), page));
  ui->speed = new QLabel(page);
  ui->speed->setObjectName(QStringLiteral("speed"));
  speedRow->addWidget(ui->speed);
  auto* refresh = new QPushButton(QObject::tr("Aktualisieren"), page);
  refresh->setObjectName(QStringLiteral("Aktualisieren"));
  speedRow->addWidget(refresh);
  speedRow->addStretch();
  layout->addLayout(speedRow);

  // Texts are stored as they are typed. A date or time only when it is left
  // or confirmed: typed over the stored one, it passes through other times
  // that read ("10:00:00", "20:00:00", "25:00:00"); one that does not read
  // is refused and the stored one shown again.
  const QList<QLineEdit*> times{ui->startDate, ui->startTime, ui->firstDate, ui->firstTime, ui->lastDate, ui->lastTime};
  // Every line edit on the page is wired here. The six in times commit on editingFinished, and all
  // the others write on each textEdited.
  for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
    if (times.contains(edit)) {
      connect(edit, &QLineEdit::editingFinished, this, [this] { commitRecordTimes(); });
    } else {
      connect(edit, &QLineEdit::textEdited, this, [this] {
        if (!loading_) {
          writeRecord();
        }
      });
    }
  }
  // cellChanged also fires while fill() sets items, hence the loading_ check.
  connect(ui->groups, &QTableWidget::cellChanged, this, [this](int row, int column) {
    if (!loading_) {
      writeGroupCell(row, column);
    }
  });
  // The speed is recomputed for whatever race race_ gives at click time.
  connect(refresh, &QPushButton::clicked, this,
          [this] { ui->speed->setText(core::AverageSpeedText(store_, race_(), language_)); });
}

void RaceRecordPage::fill() {
  // With no race shown (below 1), the controls keep their old contents.
  if (race_() < 1) {
    return;
  }
  // loading_ is held over the whole refill so that setItem's cellChanged signals write nothing
  // back.
  loading_ = true;
  const core::RaceRecord record = core::ReadRaceRecord(store_, race_());
  ui->name->setText(record.name);
  ui->startDate->setText(record.start.date);
  ui->startTime->setText(record.start.time);
  ui->firstDate->setText(record.first.date);
  ui->firstTime->setText(record.first.time);
  ui->lastDate->setText(record.last.date);
  ui->lastTime->setText(record.last.time);
  // The finisher dates and times can be typed only when record.finishersTyped is true.
  for (QLineEdit* finisher : {ui->firstDate, ui->firstTime, ui->lastDate, ui->lastTime}) {
    finisher->setEnabled(record.finishersTyped);
  }
  ui->windDirection->setText(record.windDirection);
  ui->windSpeed->setText(record.windSpeed);
  ui->weather->setText(record.weather);
  ui->courseLength->setText(record.courseLength);
  ui->dayRace->setText(record.dayRace);
  ui->fixedPoints->setText(record.fixedPoints);

  const std::vector<core::RaceGroupColumn> columns = core::RaceGroupColumns(store_, race_());
  // Resets the column count to one per group. Old columns beyond the new count are dropped.
  ui->groups->setColumnCount(static_cast<int>(columns.size()));
  for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
    const core::RaceGroupColumn& group = columns[column];
    const QStringList cells{group.name,   group.groupId, group.method, group.startDay, group.startTime,
                            group.offset, group.start,   group.first,  group.last};
    for (int row = 0; row < kGroupRows; ++row) {
      auto* item = new QTableWidgetItem(cells[row]);
      // Rows above the start row are always read-only. The start row is also read-only for a group
      // whose starts is false; the first and last finisher rows stay editable. Such a group has
      // rows 0 to 6 locked and rows 7 and 8 open.
      if (row < kGroupStart || (!group.starts && row == kGroupStart)) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      }
      ui->groups->setItem(row, column, item);
    }
  }
  // Sized once, after all items are set.
  ui->groups->resizeColumnsToContents();
  ui->speed->setText(core::AverageSpeedText(store_, race_(), language_));
  loading_ = false;
}

// Reads the form into a RaceRecord. Plain texts use text(), and dates and times use displayText().
core::RaceRecord RaceRecordPage::typedRecord() const {
  core::RaceRecord record;
  record.name = ui->name->text();
  // Shown texts keep the mask's blanks: a half-typed time does not read.
  record.start = {ui->startDate->displayText(), ui->startTime->displayText()};
  record.first = {ui->firstDate->displayText(), ui->firstTime->displayText()};
  record.last = {ui->lastDate->displayText(), ui->lastTime->displayText()};
  record.windDirection = ui->windDirection->text();
  record.windSpeed = ui->windSpeed->text();
  record.weather = ui->weather->text();
  record.courseLength = ui->courseLength->text();
  record.dayRace = ui->dayRace->text();
  record.fixedPoints = ui->fixedPoints->text();
  return record;
}

void RaceRecordPage::writeRecord() {
  const core::RaceRecord record = typedRecord();
  core::WriteRaceRecord(store_, race_(), record);
  // Only the shown text is replaced when the normalized switch differs from what was typed.
  // setText raises no textEdited, so this causes no second write.
  const QString dayRace = core::NormalizeSwitch(record.dayRace.trimmed(), u"Y");
  if (dayRace != record.dayRace) {
    ui->dayRace->setText(dayRace);
  }
  // Runs after each record write.
  changed_();
}

void RaceRecordPage::commitRecordTimes() {
  // Nothing is checked while fill() runs or when no race is shown.
  if (loading_ || race_() < 1) {
    return;
  }
  // The whole typed record is checked before anything is written. On an error none of it is
  // written and the stored texts come back.
  if (const std::optional<QString> error = core::RaceRecordTimeError(store_, race_(), typedRecord())) {
    // Shown again before the message takes the focus, which would finish the editing once more.
    fill();
    dialogs_.message(*error);
    return;
  }
  writeRecord();
}

// Writes one time cell of a group column. The group's id comes from the hidden ID row of the same
// column.
void RaceRecordPage::writeGroupCell(int row, int column) {
  const QTableWidgetItem* id = ui->groups->item(kGroupId, column);
  const QTableWidgetItem* cell = ui->groups->item(row, column);
  // Edits to rows above the start row, or in a column that lacks items, are ignored.
  if (id == nullptr || cell == nullptr || row < kGroupStart) {
    return;
  }
  // Only rows 6 to 8 get here. The start row maps to Start, the first finisher row to First, and
  // the rest (the last finisher row) to Last.
  const core::GroupRaceTime which = row == kGroupStart   ? core::GroupRaceTime::Start
                                    : row == kGroupFirst ? core::GroupRaceTime::First
                                                         : core::GroupRaceTime::Last;
  if (const std::optional<QString> error = core::WriteGroupRaceTime(store_, race_(), id->text(), which, cell->text())) {
    dialogs_.message(*error);
    // Not from inside the table's own signal: the refill replaces its items.
    QMetaObject::invokeMethod(
        this, [this] { fill(); }, Qt::QueuedConnection);
    return;
  }
  // Reached only when the write succeeded.
  changed_();
}

}  // namespace trg::gui
