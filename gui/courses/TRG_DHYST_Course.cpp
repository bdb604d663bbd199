#include "gui/courses/TRG_DHYST_Course.h"

#include "core/app/help_page.h"
#include "core/courses/course_settings.h"
#include "gui/base/window_helpers.h"
#include "gui/courses/course_lists.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("trg_Spez_DHYST");

}  // namespace

struct Ttrg_Spez_DHYST::Controls {
  QWidget* panels = nullptr;
  GroupRaceLists* lists = nullptr;
  QFormLayout* fields = nullptr;
  QComboBox* method = nullptr;
  QLineEdit* factor = nullptr;
  QLineEdit* length = nullptr;
  QSpinBox* mark = nullptr;
  QPlainTextEdit* note = nullptr;
};

Ttrg_Spez_DHYST::Ttrg_Spez_DHYST(SpezDHYSTContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), ui(std::make_unique<Controls>()) {
  setObjectName(kComponentName);
  setWindowTitle(QStringLiteral("TalvoNG YST Kurseinstellungen"));
  build();
  reload();
  resize(640, 380);
}

Ttrg_Spez_DHYST::~Ttrg_Spez_DHYST() = default;

void Ttrg_Spez_DHYST::build() {
  auto* layout = new QVBoxLayout(this);
  ui->panels = new QWidget(this);
  ui->panels->setObjectName(QStringLiteral("panels"));
  auto* columns = new QHBoxLayout(ui->panels);
  columns->setContentsMargins(0, 0, 0, 0);
  ui->lists = new GroupRaceLists(context_.store, QStringLiteral("Gruppen:"), QStringLiteral("Wettfahrt:"), ui->panels);
  columns->addWidget(ui->lists);
  auto* right = new QVBoxLayout;
  ui->fields = new QFormLayout;
  ui->fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  ui->method = new QComboBox(ui->panels);
  ui->method->setObjectName(QStringLiteral("Berechnungsmethode"));
  ui->method->addItems(core::YardstickCourseMethods());
  ui->fields->addRow(QStringLiteral("Berechnungsmethode"), ui->method);
  ui->factor = new QLineEdit(ui->panels);
  ui->factor->setObjectName(QStringLiteral("Seemeilenfaktor"));
  ui->fields->addRow(QStringLiteral("Seemeilenfaktor"), ui->factor);
  ui->length = new QLineEdit(ui->panels);
  ui->length->setObjectName(QStringLiteral("Kurs (nm)"));
  ui->fields->addRow(QStringLiteral("Kurs (nm)"), ui->length);
  ui->mark = NewMarkField(QStringLiteral("Tonne"), ui->panels);
  ui->fields->addRow(QStringLiteral("Tonne"), ui->mark);
  right->addLayout(ui->fields);
  ui->note = new QPlainTextEdit(QStringLiteral("8 s/sm für <3Bft\n7 s/sm für 3-4 Bft\n6 s/sm für >4 Bft"), ui->panels);
  ui->note->setObjectName(QStringLiteral("note"));
  ui->note->setReadOnly(true);
  ui->note->setMaximumHeight(ui->note->fontMetrics().lineSpacing() * 4 + 12);
  right->addWidget(ui->note);
  right->addStretch();
  columns->addLayout(right, 1);
  layout->addWidget(ui->panels, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* help = new QPushButton(QStringLiteral("Hilfe"), this);
  help->setObjectName(QStringLiteral("Hilfe"));
  auto* close = new QPushButton(QStringLiteral("Schliessen"), this);
  close->setObjectName(QStringLiteral("Schliessen"));
  buttons->addWidget(help);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  connect(ui->lists, &GroupRaceLists::raceChosen, this, [this] {
    if (!loading_) {
      showCourseSettings();
    }
  });
  connect(ui->method, &QComboBox::activated, this, [this] {
    if (!loading_ && race() > 0) {
      context_.store.Setkey(groupId(), u"YS_Spez_Berechnungsart", race(), 0, ui->method->currentText());
      // Every committed edit goes into the working copy at once: a program
      // killed right after loses nothing.
      context_.store.flushfile();
      showFields();
    }
  });
  connect(ui->factor, &QLineEdit::textEdited, this, [this] {
    if (!loading_ && race() > 0) {
      context_.store.Setkey(groupId(), u"YS_Seemeilenzeitfaktor", race(), 0, ui->factor->text());
    }
  });
  connect(ui->length, &QLineEdit::textEdited, this, [this] {
    if (!loading_ && race() > 0) {
      const int mark = ui->fields->isRowVisible(ui->mark) ? ui->mark->value() : 0;
      context_.store.Setkey(groupId(), u"YS_Spez_Course_Length", race(), mark, ui->length->text());
    }
  });
  // A typed number is committed with Enter or by leaving the field.
  for (QLineEdit* field : {ui->factor, ui->length}) {
    connect(field, &QLineEdit::editingFinished, this, [this] { context_.store.flushfile(); });
  }
  connect(ui->mark, &QSpinBox::valueChanged, this, [this] {
    if (!loading_) {
      showFields();
    }
  });
  connect(help, &QPushButton::clicked, this, [this] {
    core::ShowHelpPage(context_.shell, context_.dialogs, context_.programFolder,
                       QStringLiteral("races.htm#yardstickcoursesettings"));
  });
  connect(close, &QPushButton::clicked, this, [this] { FrameOf(*this).close(); });
}

QString Ttrg_Spez_DHYST::groupId() const { return ui->lists->groupId(); }

int Ttrg_Spez_DHYST::race() const { return ui->lists->race(); }

void Ttrg_Spez_DHYST::reload() {
  ui->lists->fill(core::CourseGroups(
      context_.store, {QStringLiteral("Yardstick"), QStringLiteral("Yardstick ÖSV"), QStringLiteral("B.A.Z.")}));
  ui->panels->setVisible(!ui->lists->groupIds().isEmpty());
  showCourseSettings();
}

void Ttrg_Spez_DHYST::showCourseSettings() {
  const int r = race();
  loading_ = true;
  const QString stored = r > 0 ? context_.store.Getkey(groupId(), u"YS_Spez_Berechnungsart", r, 0) : QString();
  ui->method->setCurrentIndex(stored == u"time-on-time" ? 0 : 1);
  ui->factor->setText(stored == u"time-on-distance" ? context_.store.Getkey(groupId(), u"YS_Seemeilenzeitfaktor", r, 0)
                                                    : QString());
  loading_ = false;
  showFields();
}

void Ttrg_Spez_DHYST::showFields() {
  const int r = race();
  const core::YardstickFields shown =
      core::YardstickFieldsShown(ui->method->currentText(), r > 0 && core::MarkScoring(context_.store, r));
  ui->fields->setRowVisible(ui->factor, shown.factor);
  ui->fields->setRowVisible(ui->length, shown.factor);
  ui->fields->setRowVisible(ui->mark, shown.mark);
  ui->note->setVisible(shown.factor);
  const QSignalBlocker quiet(ui->length);
  ui->length->setText(r > 0 && shown.factor ? context_.store.Getkey(groupId(), u"YS_Spez_Course_Length", r,
                                                                    shown.mark ? ui->mark->value() : 0)
                                            : QStringLiteral("0"));
}

void Ttrg_Spez_DHYST::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FollowActivation(
      *this, [this] { reload(); }, [this] { context_.store.flushfile(); });
}

void Ttrg_Spez_DHYST::closeEvent(QCloseEvent* event) {
  loading_ = true;
  SaveWindowGeometry(context_.trgIni, *this, kComponentName);
  context_.store.flushfile();
  event->accept();
}

}  // namespace trg::gui
