// The controls are made from the editor's tables in core, so each value has
// one control and one key; the window only moves texts between them.
#include "gui/certificates/TRG_IMSORCEdit.h"
#include "gui/base/translation.h"

#include "core/certificates/certificate_editor.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <map>

namespace trg::gui {
namespace {

// Column 0 holds the row name, columns 1 to kCertificateWindCount hold one wind each, and the sum
// follows them. With seven winds, for example, the sum sits in column 8 of nine, as many columns
// as the header captions below.
constexpr int kSumColumn = core::kCertificateWindCount + 1;

// A table cell takes a number only; anything else leaves the cell as it was.
class NumberCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The editor's raw text goes in only when the core accepts it. Otherwise setData is never
  // called, so the cell keeps its old text and no cellChanged follows.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const QString text = static_cast<QLineEdit*>(editor)->text();
    if (core::IsCertificateCellText(text)) {
      model->setData(index, text);
    }
  }
};

}  // namespace

// Fields are keyed by their object name, which is the core field's name, so fill and accept move
// values by name. The radio maps turn enum values into buttons and back.
struct TtrgIMSORCEdit::Controls {
  std::map<QString, QLineEdit*> fields;  // by control name
  std::map<core::CertificateKind, QRadioButton*> kinds;
  std::map<core::YachtType, QRadioButton*> yachtTypes;
  QButtonGroup* kindGroup = nullptr;
  QLineEdit* date = nullptr;
  QLineEdit* time = nullptr;
  std::array<QLineEdit*, 3> triOff{};
  std::array<QLineEdit*, 3> triIn{};
  QLabel* version = nullptr;
  QTableWidget* wind = nullptr;
};

// The title is worded from the certificate kind stored for the entry; build must make the controls
// before fill loads the stored values into them.
TtrgIMSORCEdit::TtrgIMSORCEdit(IMSORCEditContext context, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Controls>()), context_(std::move(context)) {
  setObjectName(QStringLiteral("TtrgIMSORCEdit"));
  setWindowTitle(
      core::CertificateEditorCaption(core::CertificateKindOf(context_.store.GetCertificateType(context_.meldungID))));
  build();
  fill();
}

TtrgIMSORCEdit::~TtrgIMSORCEdit() = default;

void TtrgIMSORCEdit::build() {
  auto* layout = new QVBoxLayout(this);
  // The entry's own fields three to a row; the allowances in a box per course kind.
  auto* top = new QGridLayout;
  auto* allowances = new QHBoxLayout;
  std::map<QString, QGridLayout*> groups;
  int topIndex = 0;
  for (const core::CertificateEditorField& field : core::CertificateEditorFields()) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(field.name.toString());
    // A field whose `field` is null is shown but cannot be typed in.
    edit->setEnabled(field.field != nullptr);
    ui->fields[edit->objectName()] = edit;
    auto* label = new QLabel(Translated(field.caption.toString()), this);
    if (field.group.isEmpty()) {
      // Top fields go three to a row, each label and edit taking two grid columns; the fifth field
      // (index 4) lands in row 1, columns 2 and 3.
      top->addWidget(label, topIndex / 3, (topIndex % 3) * 2);
      top->addWidget(edit, topIndex / 3, (topIndex % 3) * 2 + 1);
      ++topIndex;
      continue;
    }
    // Through the map reference, the first field of a group creates its box and grid and later
    // fields of that group reuse them; boxes appear in the order their groups first occur.
    QGridLayout*& grid = groups[field.group.toString()];
    if (grid == nullptr) {
      auto* box = new QGroupBox(field.group.toString(), this);
      grid = new QGridLayout(box);
      allowances->addWidget(box);
    }
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
  }
  layout->addLayout(top);
  layout->addLayout(allowances);

  auto* choices = new QHBoxLayout;
  auto* kindBox = new QGroupBox(QObject::tr("Certificate"), this);
  auto* kindRow = new QHBoxLayout(kindBox);
  ui->kindGroup = new QButtonGroup(this);
  // Only these two kinds get buttons; a stored kind with no button leaves both unchecked in fill.
  for (const core::CertificateKind kind : {core::CertificateKind::OrcInt, core::CertificateKind::OrcClub}) {
    auto* button = new QRadioButton(core::CertificateKindLabel(kind), kindBox);
    button->setObjectName(button->text());
    ui->kindGroup->addButton(button);
    ui->kinds[kind] = button;
    kindRow->addWidget(button);
  }
  ui->version = new QLabel(kindBox);
  ui->version->setObjectName(QStringLiteral("version"));
  kindRow->addWidget(ui->version);
  choices->addWidget(kindBox);
  auto* typeBox = new QGroupBox(QObject::tr("Typ"), this);
  auto* typeRow = new QHBoxLayout(typeBox);
  // The type buttons are in no QButtonGroup; they exclude one another because they share typeBox
  // as their parent.
  for (const core::YachtType type : {core::YachtType::Racer, core::YachtType::Cruiser, core::YachtType::Sportboat}) {
    auto* button = new QRadioButton(core::YachtTypeCaption(type), typeBox);
    button->setObjectName(button->text());
    ui->yachtTypes[type] = button;
    typeRow->addWidget(button);
  }
  choices->addWidget(typeBox);
  auto* dateBox = new QGroupBox(QObject::tr("Date"), this);
  auto* dateRow = new QHBoxLayout(dateBox);
  ui->date = new QLineEdit(dateBox);
  ui->date->setObjectName(QStringLiteral("EditDate"));
  ui->date->setInputMask(core::CertificateDateMask());
  ui->time = new QLineEdit(dateBox);
  ui->time->setObjectName(QStringLiteral("EditTime"));
  ui->time->setInputMask(core::CertificateTimeMask());
  // The widths come from sample texts measured in the edit's own font, plus room for the frame, so
  // they follow the font size.
  ui->date->setMinimumWidth(ui->date->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
  ui->time->setMinimumWidth(ui->time->fontMetrics().horizontalAdvance(QStringLiteral("00:00:000")) + 12);
  dateRow->addWidget(ui->date);
  dateRow->addWidget(ui->time);
  choices->addWidget(dateBox);
  // Makes a box of three edits named after `name` with 1 to 3 appended, such as EditTriOff1 to
  // EditTriOff3, and stores them in `edits`.
  const auto tripleBox = [&](const QString& title, const QString& name, std::array<QLineEdit*, 3>& edits) {
    auto* box = new QGroupBox(title, this);
    auto* row = new QHBoxLayout(box);
    for (std::size_t i = 0; i < edits.size(); ++i) {
      edits[i] = new QLineEdit(box);
      edits[i]->setObjectName(name + QString::number(i + 1));
      row->addWidget(edits[i]);
    }
    choices->addWidget(box);
  };
  tripleBox(QObject::tr("Triple Number Offshore (low, med, high)"), QStringLiteral("EditTriOff"), ui->triOff);
  tripleBox(QObject::tr("Triple Number Inshore (low, med, high)"), QStringLiteral("EditTriIn"), ui->triIn);
  layout->addLayout(choices);

  const std::span<const core::CertificateEditorRow> rows = core::CertificateEditorRows();
  // One table row per core editor row, so the row indices match values.wind in fill and accept.
  ui->wind = new QTableWidget(static_cast<int>(rows.size()), kSumColumn + 1, this);
  ui->wind->setObjectName(QStringLiteral("windTable"));
  ui->wind->setHorizontalHeaderLabels({QObject::tr("Wind Speed:"), QObject::tr("6kt"), QObject::tr("8kt"),
                                       QObject::tr("10kt"), QObject::tr("12kt"), QObject::tr("14kt"),
                                       QObject::tr("16kt"), QObject::tr("20kt"), QObject::tr("(CS)")});
  ui->wind->verticalHeader()->hide();
  ui->wind->setItemDelegate(new NumberCellDelegate(ui->wind));
  // Wide enough for the row names on one line and for a handicap such as
  // "1234.5" in every cell.
  const QFontMetrics metrics = ui->wind->fontMetrics();
  ui->wind->setWordWrap(false);
  ui->wind->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("Windward-Leeward")) + 16);
  for (int column = 1; column < kSumColumn; ++column) {
    ui->wind->setColumnWidth(column, metrics.horizontalAdvance(QStringLiteral("1234.5")) + 12);
  }
  ui->wind->setColumnWidth(kSumColumn, metrics.horizontalAdvance(QStringLiteral("12345.6")) + 16);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    auto* caption = new QTableWidgetItem(rows[static_cast<std::size_t>(row)].caption.toString());
    // With only the enabled flag, the caption can be neither selected nor edited.
    caption->setFlags(Qt::ItemIsEnabled);
    ui->wind->setItem(row, 0, caption);
    for (int column = 1; column < kSumColumn; ++column) {
      ui->wind->setItem(row, column, new QTableWidgetItem);
    }
    auto* sum = new QTableWidgetItem;
    sum->setFlags(Qt::ItemIsEnabled);  // the sum is neither typed nor chosen
    sum->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui->wind->setItem(row, kSumColumn, sum);
  }
  layout->addWidget(ui->wind, 1);
  // Typing a wind value sums its row again; the column check skips the caption column and the sum
  // column.
  connect(ui->wind, &QTableWidget::cellChanged, this, [this](int row, int column) {
    if (column > 0 && column < kSumColumn) {
      sumRow(row);
    }
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &TtrgIMSORCEdit::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // In view mode every edit, radio button and the wind table is disabled; the OK and Cancel
  // buttons stay usable, so the dialog can still be left.
  if (context_.view) {
    for (QWidget* input : findChildren<QWidget*>()) {
      if (qobject_cast<QLineEdit*>(input) != nullptr || qobject_cast<QRadioButton*>(input) != nullptr ||
          input == ui->wind) {
        input->setEnabled(false);
      }
    }
  }
  resize(1100, 760);
}

// build made an edit for every field from the same table, so `at` finds each field here.
void TtrgIMSORCEdit::fill() {
  const core::CertificateEditorValues values = core::ReadCertificateEditor(context_.store, context_.meldungID);
  for (const core::CertificateEditorField& field : core::CertificateEditorFields()) {
    const QString text = values.fields.value(field.name.toString());
    QLineEdit* edit = ui->fields.at(field.name.toString());
    // A value longer than may be typed is shown and kept whole, not cut.
    if (field.maxLength > 0) {
      // A limit of 8 with a stored value of 10 characters, for example, raises the limit to 10; a
      // limit of 0 or less keeps the edit's own limit.
      edit->setMaxLength(std::max(field.maxLength, static_cast<int>(text.size())));
    }
    edit->setText(text);
    edit->setCursorPosition(0);
  }
  if (const auto kind = ui->kinds.find(values.kind); kind != ui->kinds.end()) {
    kind->second->setChecked(true);
  }
  ui->version->setText(core::CertificateVersionLabel(values.kind));
  // The stored type must be Racer, Cruiser or Sportboat, the three that have a button, or `at`
  // throws.
  ui->yachtTypes.at(values.yachtType)->setChecked(true);
  ui->date->setText(values.date);
  ui->time->setText(values.time);
  for (std::size_t i = 0; i < 3; ++i) {
    ui->triOff[i]->setText(values.triOff[i]);
    ui->triIn[i]->setText(values.triIn[i]);
  }
  // Blocking the signals stops cellChanged from summing the row as each cell is set; each row is
  // summed once, after all its cells are filled.
  const QSignalBlocker quiet(ui->wind);
  for (int row = 0; row < ui->wind->rowCount(); ++row) {
    for (int column = 1; column < kSumColumn; ++column) {
      // Table column c takes wind value c - 1, because column 0 holds the row name; column 1 takes
      // values.wind[row][0].
      ui->wind->item(row, column)->setText(values.wind[static_cast<std::size_t>(row)][column - 1]);
    }
    sumRow(row);
  }
}

// Gathers the row's wind texts and writes the core's sum into the sum column, with signals blocked
// so that this write raises no cellChanged.
void TtrgIMSORCEdit::sumRow(int row) {
  core::CertificateWindCells cells;
  for (int column = 1; column < kSumColumn; ++column) {
    cells[static_cast<std::size_t>(column - 1)] = ui->wind->item(row, column)->text();
  }
  const QSignalBlocker quiet(ui->wind);
  ui->wind->item(row, kSumColumn)->setText(core::CertificateRowSum(cells));
}

// In view mode nothing is written. Otherwise every control is read back into values that start at
// their defaults, and the core stores them for the entry.
void TtrgIMSORCEdit::accept() {
  if (!context_.view) {
    core::CertificateEditorValues values;
    for (const auto& [name, edit] : ui->fields) {
      values.fields.insert(name, edit->text());
    }
    // With neither kind button checked, values.kind keeps its default.
    for (const auto& [kind, button] : ui->kinds) {
      if (button->isChecked()) {
        values.kind = kind;
      }
    }
    for (const auto& [type, button] : ui->yachtTypes) {
      if (button->isChecked()) {
        values.yachtType = type;
      }
    }
    values.date = ui->date->text();
    values.time = ui->time->text();
    for (std::size_t i = 0; i < 3; ++i) {
      values.triOff[i] = ui->triOff[i]->text();
      values.triIn[i] = ui->triIn[i]->text();
    }
    for (int row = 0; row < ui->wind->rowCount(); ++row) {
      // Rows are appended in table order, one cell array per row, matching the rows fill read
      // from.
      core::CertificateWindCells& cells = values.wind.emplace_back();
      for (int column = 1; column < kSumColumn; ++column) {
        cells[static_cast<std::size_t>(column - 1)] = ui->wind->item(row, column)->text();
      }
    }
    core::WriteCertificateEditor(context_.store, context_.meldungID, values);
  }
  QDialog::accept();
}

// Closing the window keeps what was typed, as "OK" does.
void TtrgIMSORCEdit::closeEvent(QCloseEvent* event) {
  // The close goes through accept, so view mode still writes nothing.
  accept();
  event->accept();
}

}  // namespace trg::gui
