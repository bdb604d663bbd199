#include "gui/courses/TRG_RatingSpez.h"

#include "gui/base/window_helpers.h"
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
#include <QTableWidget>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGRatingSpez");

}  // namespace

struct TTRGRatingSpez::Controls {
  QWidget* panels = nullptr;
  GroupRaceLists* lists = nullptr;
  QFormLayout* fields = nullptr;
  QLabel* method = nullptr;
  QComboBox* kind = nullptr;
  QLineEdit* length = nullptr;
  QSpinBox* mark = nullptr;
  QSpinBox* periodCount = nullptr;
  QTableWidget* periods = nullptr;
};

TTRGRatingSpez::TTRGRatingSpez(RatingSpezContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), ui(std::make_unique<Controls>()) {
  setObjectName(kComponentName);
  setWindowTitle(QStringLiteral("Talvo RS Berechnungsart"));
  build();
  reload();
  resize(640, 420);
}

TTRGRatingSpez::~TTRGRatingSpez() = default;

void TTRGRatingSpez::build() {
  auto* layout = new QVBoxLayout(this);
  ui->panels = new QWidget(this);
  auto* columns = new QHBoxLayout(ui->panels);
  columns->setContentsMargins(0, 0, 0, 0);
  ui->lists = new GroupRaceLists(context_.store, QStringLiteral("Gruppen:"), QStringLiteral("Wettfahrt:"), ui->panels);
  columns->addWidget(ui->lists);
  auto* right = new QVBoxLayout;
  ui->fields = new QFormLayout;
  ui->fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  ui->method = new QLabel(ui->panels);
  ui->method->setObjectName(QStringLiteral("Wertungsart"));
  ui->fields->addRow(QStringLiteral("Wertungsart"), ui->method);
  ui->kind = new QComboBox(ui->panels);
  ui->kind->setObjectName(QStringLiteral("Berechnungsart"));
  // Its choices change with the group: as wide as the present ones.
  ui->kind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  ui->fields->addRow(QStringLiteral("Berechnungsart"), ui->kind);
  ui->length = new QLineEdit(ui->panels);
  ui->length->setObjectName(QStringLiteral("Kurs (nm)"));
  ui->fields->addRow(QStringLiteral("Kurs (nm)"), ui->length);
  ui->mark = NewMarkField(QStringLiteral("Tonne"), ui->panels);
  ui->fields->addRow(QStringLiteral("Tonne"), ui->mark);
  ui->periodCount = new QSpinBox(ui->panels);
  ui->periodCount->setObjectName(QStringLiteral("Windperioden"));
  ui->periodCount->setRange(1, 20);
  ui->fields->addRow(QStringLiteral("Windperioden"), ui->periodCount);
  right->addLayout(ui->fields);
  ui->periods = new QTableWidget(0, 2, ui->panels);
  ui->periods->setObjectName(QStringLiteral("periods"));
  ui->periods->setHorizontalHeaderLabels({QStringLiteral("Wind"), QStringLiteral("bis (hh:mm:ss)")});
  ui->periods->horizontalHeader()->setStretchLastSection(true);
  right->addWidget(ui->periods, 1);
  columns->addLayout(right, 1);
  layout->addWidget(ui->panels, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* close = new QPushButton(QStringLiteral("Schliessen"), this);
  close->setObjectName(QStringLiteral("Schliessen"));
  buttons->addWidget(close);
  layout->addLayout(buttons);

  connect(ui->lists, &GroupRaceLists::raceChosen, this, [this] {
    if (!loading_) {
      showCourseSettings();
    }
  });
  connect(ui->kind, &QComboBox::activated, this, [this] {
    const std::optional<core::RatingKind> kind =
        core::RatingKindOfMethod(context_.store.Getkey(groupId(), u"Wertungsart"));
    if (!loading_ && race() > 0 && kind) {
      context_.store.Setkey(groupId(), core::RatingSettingOf(*kind).key, race(), 0, ui->kind->currentText());
      // Every committed edit goes into the working copy at once: a program
      // killed right after loses nothing.
      context_.store.flushfile();
      showFields();
    }
  });
  connect(ui->length, &QLineEdit::textEdited, this, [this] {
    if (!loading_ && race() > 0) {
      const int mark = ui->fields->isRowVisible(ui->mark) ? ui->mark->value() : 0;
      context_.store.Setkey(groupId(), u"DH_Course_Length", race(), mark, ui->length->text());
    }
  });
  connect(ui->length, &QLineEdit::editingFinished, this, [this] { context_.store.flushfile(); });
  connect(ui->mark, &QSpinBox::valueChanged, this, [this] {
    if (!loading_) {
      showFields();
    }
  });
  connect(ui->periodCount, &QSpinBox::valueChanged, this, [this](int count) {
    if (loading_) {
      return;
    }
    std::vector<core::CatstickPeriod> periods = core::ReadCatstickPeriods(context_.store, groupId(), race());
    periods.resize(static_cast<std::size_t>(count), {QStringLiteral("LW"), QString()});
    showPeriods(periods);
    storePeriods();
  });
  connect(ui->periods, &QTableWidget::cellChanged, this, [this] {
    if (!loading_) {
      storePeriods();
    }
  });
  connect(close, &QPushButton::clicked, this, [this] { FrameOf(*this).close(); });
}

QString TTRGRatingSpez::groupId() const { return ui->lists->groupId(); }

int TTRGRatingSpez::race() const { return ui->lists->race(); }

void TTRGRatingSpez::reload() {
  ui->lists->fill(core::RatingGroups(context_.store));
  // Groups of several methods: each says its own.
  for (int row = 0; row < ui->lists->groups().count(); ++row) {
    QListWidgetItem* item = ui->lists->groups().item(row);
    item->setText(item->text() + QStringLiteral(" (") +
                  context_.store.Getkey(ui->lists->groupIds()[row], u"Wertungsart") + u')');
  }
  ui->panels->setVisible(!ui->lists->groupIds().isEmpty());
  showCourseSettings();
}

void TTRGRatingSpez::select(core::RatingKind kind) {
  const QString method = core::RatingSettingOf(kind).method;
  for (const QString& group : ui->lists->groupIds()) {
    if (context_.store.Getkey(group, u"Wertungsart") == method) {
      ui->lists->selectGroup(group);
      return;
    }
  }
}

void TTRGRatingSpez::showCourseSettings() {
  const QString method = context_.store.Getkey(groupId(), u"Wertungsart");
  const std::optional<core::RatingKind> kind = core::RatingKindOfMethod(method);
  if (!kind || race() <= 0) {
    return;
  }
  loading_ = true;
  const core::RatingSetting setting = core::RatingSettingOf(*kind);
  ui->method->setText(method);
  ui->kind->clear();
  ui->kind->addItems(setting.values);
  ui->kind->setCurrentIndex(
      setting.key.isEmpty() ? -1 : ui->kind->findText(context_.store.Getkey(groupId(), setting.key, race(), 0)));
  const std::vector<core::CatstickPeriod> periods = core::ReadCatstickPeriods(context_.store, groupId(), race());
  ui->periodCount->setValue(std::max<int>(1, static_cast<int>(periods.size())));
  showPeriods(periods.empty() ? std::vector<core::CatstickPeriod>{{QStringLiteral("LW"), QString()}} : periods);
  loading_ = false;
  showFields();
}

void TTRGRatingSpez::showPeriods(const std::vector<core::CatstickPeriod>& periods) {
  const bool wasLoading = loading_;
  loading_ = true;
  ui->periods->setRowCount(static_cast<int>(periods.size()));
  for (int row = 0; row < ui->periods->rowCount(); ++row) {
    auto* wind = new QComboBox(ui->periods);
    wind->addItems(core::CatstickWinds());
    wind->setCurrentIndex(wind->findText(periods[static_cast<std::size_t>(row)].wind));
    ui->periods->setCellWidget(row, 0, wind);
    connect(wind, &QComboBox::activated, this, [this] { storePeriods(); });
    const bool last = row + 1 == ui->periods->rowCount();
    auto* until = new QTableWidgetItem(last ? QStringLiteral("Ziel") : periods[static_cast<std::size_t>(row)].until);
    if (last) {
      // The last wind holds until the finish.
      until->setFlags(Qt::ItemIsEnabled);
    }
    ui->periods->setItem(row, 1, until);
  }
  loading_ = wasLoading;
}

void TTRGRatingSpez::storePeriods() {
  if (loading_ || race() <= 0) {
    return;
  }
  std::vector<core::CatstickPeriod> periods;
  for (int row = 0; row < ui->periods->rowCount(); ++row) {
    const auto* wind = static_cast<QComboBox*>(ui->periods->cellWidget(row, 0));
    const QTableWidgetItem* until = ui->periods->item(row, 1);
    periods.push_back({wind->currentText(), until != nullptr ? until->text() : QString()});
  }
  core::StoreCatstickPeriods(context_.store, groupId(), race(), periods);
  context_.store.flushfile();
}

void TTRGRatingSpez::showFields() {
  const std::optional<core::RatingKind> kind =
      core::RatingKindOfMethod(context_.store.Getkey(groupId(), u"Wertungsart"));
  const bool catstick = kind == core::RatingKind::Catstick;
  const QString lengthKey = kind ? core::RatingSettingOf(*kind).lengthKey : QString();
  const bool length = !lengthKey.isEmpty() && ui->kind->currentText() == u"time-on-distance";
  const bool mark = length && core::MarkScoring(context_.store, race());
  ui->fields->setRowVisible(ui->kind, !catstick);
  ui->fields->setRowVisible(ui->length, length);
  ui->fields->setRowVisible(ui->mark, mark);
  ui->fields->setRowVisible(ui->periodCount, catstick);
  ui->periods->setVisible(catstick);
  if (length) {
    const QSignalBlocker quiet(ui->length);
    ui->length->setText(context_.store.Getkey(groupId(), lengthKey, race(), mark ? ui->mark->value() : 0));
  }
}

void TTRGRatingSpez::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FollowActivation(
      *this, [this] { reload(); }, [this] { context_.store.flushfile(); });
}

void TTRGRatingSpez::closeEvent(QCloseEvent* event) {
  loading_ = true;
  SaveWindowGeometry(context_.trgIni, *this, kComponentName);
  context_.store.flushfile();
  event->accept();
}

}  // namespace trg::gui
