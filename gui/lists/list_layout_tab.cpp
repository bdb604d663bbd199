/*
 * Builds the list window's layout tab inside a scroll area and moves its page settings to and from
 * core::ListViewSettings. readInto and showSettings handle the radio groups, the font-size and
 * colour combo boxes, the line rule and the charset, while the head-and-foot check boxes go
 * through OptionBoxes. The memo editors work differently: each change writes straight to the
 * store, and showMemos loads them from it. The showing flag marks when code, not the user, is
 * setting controls, so loading neither writes the memos back nor raises the banner message.
 */
#include "gui/lists/list_layout_tab.h"

#include "core/lists/list_view_settings_save.h"
#include "gui/base/form_controls.h"
#include "gui/lists/list_option_boxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <utility>

namespace trg::gui {
namespace {

// Sixteen captions; index i names the swatch that colorBox fills from core::StandardColorHtml(i),
// and that index is what the settings store.
const char* const kColorNames[] = {"Schwarz",  "Kastanienbraun", "Grün",   "Oliv", "Marineblau", "Purpur",
                                   "Blaugrün", "Grau",           "Silber", "Rot",  "Hellgrün",   "Gelb",
                                   "Blau",     "Fuchsia",        "Aqua",   "Weiß"};

// Six entries from core::FontSizeText, so the combo index is the stored font size.
QComboBox* fontSizeBox(const QString& name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (int i = 0; i < 6; ++i) {
    box->addItem(core::FontSizeText(i));
  }
  return box;
}

QComboBox* colorBox(const QString& name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (int i = 0; i < 16; ++i) {
    // A 16 by 16 swatch filled with the standard colour becomes each entry's icon.
    QPixmap swatch(16, 16);
    swatch.fill(QColor(core::StandardColorHtml(i)));
    box->addItem(QIcon(swatch), QString::fromUtf8(kColorNames[i]));
  }
  return box;
}

}  // namespace

// fontName holds the chosen family apart from the button's caption, which shows "Schrift: Default"
// while the name is empty.
struct ListLayoutTab::Controls {
  OptionBoxes boxes;
  QCheckBox* bannerBox = nullptr;
  QButtonGroup* orientationChoice = nullptr;
  QButtonGroup* umlautChoice = nullptr;
  QButtonGroup* pageBreakChoice = nullptr;
  QComboBox* fontBigChoice = nullptr;
  QComboBox* fontNormalChoice = nullptr;
  QComboBox* fontSmallChoice = nullptr;
  QPushButton* fontButton = nullptr;
  QString fontName;
  QLineEdit* charsetEdit = nullptr;
  QComboBox* oddRowColor = nullptr;
  QComboBox* evenRowColor = nullptr;
  QCheckBox* lineAfterBox = nullptr;
  QSpinBox* lineAfterSpin = nullptr;
  QPlainTextEdit* memoTop = nullptr;
  QPlainTextEdit* memoBottom = nullptr;
};

ListLayoutTab::ListLayoutTab(core::TData_RaceFile& store, Dialogs& dialogs, QWidget* parent)
    : QScrollArea(parent), ui(std::make_unique<Controls>()), store_(store), dialogs_(dialogs) {
  setWidgetResizable(true);
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);

  QGroupBox* frame = nullptr;
  ui->orientationChoice =
      RadioGroup(QObject::tr("Ausrichtung"), {QObject::tr("Hochformat"), QObject::tr("Querformat")}, tab, &frame);
  grid->addWidget(frame, 0, 0);
  ui->pageBreakChoice = RadioGroup(QObject::tr("Seitenumbruch"),
                                   {QObject::tr("kein Seitenumbruch"), QObject::tr("nach jeder Gruppe")}, tab, &frame);
  grid->addWidget(frame, 0, 1);
  ui->umlautChoice = RadioGroup(QObject::tr("Sonderzeichen"),
                                {QObject::tr("ASCII-konformen Umwandlung, z.B. ö=ouml; ... ä=auml;"),
                                 QObject::tr("originale Darstellung von öäüÖÄÜß")},
                                tab, &frame);
  grid->addWidget(frame, 1, 0, 1, 2);
  grid->addWidget(buildFontBox(tab), 2, 0);
  grid->addWidget(buildTableBox(tab), 2, 1);
  QGroupBox* head = ui->boxes.add(QObject::tr("Kopf und Fuß"), core::OptionBox::Page, 2, tab);
  // The banner box is the option box of PageSettings::logoTQ; it is looked up after the head box
  // is added, since boxOf only finds boxes that are already added.
  ui->bannerBox = ui->boxes.boxOf(&core::PageSettings::logoTQ);
  grid->addWidget(head, 3, 0, 1, 2);
  grid->addWidget(buildMemoBox(tab), 4, 0, 1, 2);
  // Row 5 takes the spare height, so the groups stay at the top.
  grid->setRowStretch(5, 1);

  connect(ui->bannerBox, &QCheckBox::toggled, this, [this](bool checked) { bannerToggled(checked); });
  setWidget(tab);
}

ListLayoutTab::~ListLayoutTab() = default;

QGroupBox* ListLayoutTab::buildFontBox(QWidget* tab) {
  auto* fonts = new QGroupBox(QObject::tr("Schrift"), tab);
  auto* form = new QFormLayout(fonts);
  ui->fontBigChoice = fontSizeBox(QStringLiteral("ComboBoxGross"), fonts);
  ui->fontNormalChoice = fontSizeBox(QStringLiteral("ComboBoxNormal"), fonts);
  ui->fontSmallChoice = fontSizeBox(QStringLiteral("ComboBoxKlein"), fonts);
  form->addRow(QObject::tr("Groß"), ui->fontBigChoice);
  form->addRow(QObject::tr("Normal"), ui->fontNormalChoice);
  form->addRow(QObject::tr("Klein"), ui->fontSmallChoice);
  ui->fontButton = new QPushButton(QObject::tr("Schrift: Default"), fonts);
  ui->fontButton->setObjectName(QStringLiteral("ButtonSchriftart"));
  form->addRow(ui->fontButton);
  ui->charsetEdit = new QLineEdit(fonts);
  ui->charsetEdit->setObjectName(QStringLiteral("Editcharset"));
  form->addRow(QObject::tr("Charset"), ui->charsetEdit);
  connect(ui->fontButton, &QPushButton::clicked, this, [this] { chooseFont(); });
  return fonts;
}

// The row colours and the rules drawn after every so many places.
QGroupBox* ListLayoutTab::buildTableBox(QWidget* tab) {
  auto* table = new QGroupBox(QObject::tr("Tabelle"), tab);
  auto* form = new QFormLayout(table);
  ui->oddRowColor = colorBox(QStringLiteral("ColorBox1"), table);
  ui->evenRowColor = colorBox(QStringLiteral("ColorBox2"), table);
  form->addRow(QObject::tr("Zeile 1,3,5..."), ui->oddRowColor);
  form->addRow(QObject::tr("Zeile 2,4,6..."), ui->evenRowColor);
  ui->lineAfterBox = new QCheckBox(QObject::tr("Linien bei Platz"), table);
  ui->lineAfterBox->setObjectName(QStringLiteral("CheckBoxLiniePlatz"));
  ui->lineAfterSpin = new QSpinBox(table);
  ui->lineAfterSpin->setObjectName(QStringLiteral("SpinEditLinieAb"));
  ui->lineAfterSpin->setRange(1, 999);
  // The check box labels the spin's row; linieAb and linieAbWert are read from the two widgets
  // separately.
  form->addRow(ui->lineAfterBox, ui->lineAfterSpin);
  return table;
}

// The memo texts above and below the list, kept in the regatta file as typed.
QGroupBox* ListLayoutTab::buildMemoBox(QWidget* tab) {
  auto* memos = new QGroupBox(QObject::tr("Memo"), tab);
  auto* form = new QFormLayout(memos);
  ui->memoTop = new QPlainTextEdit(memos);
  ui->memoTop->setObjectName(QStringLiteral("MemoTop"));
  ui->memoBottom = new QPlainTextEdit(memos);
  ui->memoBottom->setObjectName(QStringLiteral("MemoButton"));
  for (QPlainTextEdit* memo : {ui->memoTop, ui->memoBottom}) {
    // Each memo is at most six lines of its own font tall.
    memo->setMaximumHeight(memo->fontMetrics().lineSpacing() * 6);
  }
  form->addRow(QObject::tr("Memo Kopfzeile"), ui->memoTop);
  form->addRow(QObject::tr("Memo Fußzeile"), ui->memoBottom);
  // textChanged fires on each edit, so every keystroke writes the memo's lines to the store under
  // its key.
  connect(ui->memoTop, &QPlainTextEdit::textChanged, this, [this] { memoChanged(ui->memoTop, u"memoTop"); });
  connect(ui->memoBottom, &QPlainTextEdit::textChanged, this, [this] { memoChanged(ui->memoBottom, u"memoBottom"); });
  return memos;
}

void ListLayoutTab::readInto(core::ListViewSettings& s) const {
  ui->boxes.readInto(s);
  // Landscape and a page break per group are the second button (id 1); sonderzeichen stores the
  // checked id, with no checked button stored as 0.
  s.page.landscape = ui->orientationChoice->checkedId() == 1;
  s.page.pageBreakPerGroup = ui->pageBreakChoice->checkedId() == 1;
  s.page.sonderzeichen = qMax(0, ui->umlautChoice->checkedId());
  s.page.fontBig = ui->fontBigChoice->currentIndex();
  s.page.fontNormal = ui->fontNormalChoice->currentIndex();
  s.page.fontSmall = ui->fontSmallChoice->currentIndex();
  s.page.fontName = ui->fontName;
  s.page.charset = ui->charsetEdit->text().trimmed();
  s.page.color1 = ui->oddRowColor->currentIndex();
  s.page.color2 = ui->evenRowColor->currentIndex();
  s.page.linieAb = ui->lineAfterBox->isChecked();
  s.page.linieAbWert = ui->lineAfterSpin->value();
}

void ListLayoutTab::showSettings(const core::ListViewSettings& s) {
  // std::exchange keeps the earlier flag, so a nested call puts it back instead of clearing it;
  // while the flag is set, banner toggles caused by loading raise no message.
  const bool wasShowing = std::exchange(showing, true);
  ui->boxes.showSettings(s, store_);
  CheckId(ui->orientationChoice, s.page.landscape ? 1 : 0);
  CheckId(ui->pageBreakChoice, s.page.pageBreakPerGroup ? 1 : 0);
  CheckId(ui->umlautChoice, s.page.sonderzeichen);
  ui->fontBigChoice->setCurrentIndex(s.page.fontBig);
  ui->fontNormalChoice->setCurrentIndex(s.page.fontNormal);
  ui->fontSmallChoice->setCurrentIndex(s.page.fontSmall);
  ui->fontName = s.page.fontName;
  ui->fontButton->setText(ui->fontName.isEmpty() ? QObject::tr("Schrift: Default") : ui->fontName);
  ui->charsetEdit->setText(s.page.charset);
  // Colour indices are clamped to the 16 entries, e.g. 20 shows as 15 and -1 as 0.
  ui->oddRowColor->setCurrentIndex(qBound(0, s.page.color1, 15));
  ui->evenRowColor->setCurrentIndex(qBound(0, s.page.color2, 15));
  ui->lineAfterBox->setChecked(s.page.linieAb);
  ui->lineAfterSpin->setValue(s.page.linieAbWert);
  showing = wasShowing;
}

void ListLayoutTab::showMemos() {
  const bool wasShowing = std::exchange(showing, true);
  // The lines are joined with newlines for the editor; memoChanged splits them again on '\n' when
  // it writes.
  ui->memoTop->setPlainText(core::ReadMemoLines(store_, u"memoTop").join(u'\n'));
  ui->memoBottom->setPlainText(core::ReadMemoLines(store_, u"memoBottom").join(u'\n'));
  showing = wasShowing;
}

void ListLayoutTab::memoChanged(QPlainTextEdit* memo, QStringView key) {
  // Changes made by showMemos or showSettings are skipped, so loading does not write the same text
  // back.
  if (!showing) {
    core::WriteMemoLines(store_, key, memo->toPlainText().split(u'\n'));
  }
}

void ListLayoutTab::bannerToggled(bool checked) {
  // The message shows only when the banner is unticked while no settings are being shown.
  if (!checked && !showing) {
    dialogs_.message(QObject::tr("Bitte unterstütz mit dem Banner unsere Arbeit.\n\nDanke Dein Talvo Regatta Team"));
  }
}

void ListLayoutTab::chooseFont() {
  bool ok = false;
  // The dialog starts at the current family; on cancel, the name and the caption stay as they
  // were.
  const QFont font = QFontDialog::getFont(&ok, QFont(ui->fontName), this);
  if (ok) {
    ui->fontName = font.family();
    ui->fontButton->setText(ui->fontName);
  }
}

}  // namespace trg::gui
