// The window keeps no regatta data: every control maps to one field of
// `core::ListViewSettings`, which is read from the controls for each build
// and written back to them when the window is activated. Settings no control
// shows (sort order, free fields of the entry list) ride along in `loaded`.
#include "gui/lists/TRG_view.h"

#include "gui/settings/trg_Logos.h"

#include "core/app/help_page.h"
#include "core/base/atomic_file.h"
#include "core/base/program_folder_files.h"
#include "core/lists/entry_lists.h"
#include "core/lists/kangaroo_start.h"
#include "core/lists/list_groups.h"
#include "core/lists/list_options.h"
#include "core/lists/list_selection.h"
#include "core/lists/list_view_settings_save.h"
#include "core/lists/result_lists.h"
#include "core/lists/scratch_sheet_pieces.h"
#include "core/settings/regatta_settings.h"
#include "gui/app/window_helpers.h"
#include "gui/widgets/html_printing.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <array>
#include <vector>

namespace trg::gui {
namespace {

using core::DataFields;
using core::ListKind;

const QString kComponentName = QStringLiteral("TRGView");
const QString kCaption = QStringLiteral("Talvo RS Listen");

const char* const kColorNames[] = {"Schwarz",  "Kastanienbraun", "Grün",   "Oliv", "Marineblau", "Purpur",
                                   "Blaugrün", "Grau",           "Silber", "Rot",  "Hellgrün",   "Gelb",
                                   "Blau",     "Fuchsia",        "Aqua",   "Weiß"};

// A check box of the list window and the list option it shows.
struct BoxControl {
  QCheckBox* box;
  const core::ListOption* option;
};

// Adds the boxes of the options of `group` (list_options.h) to `controls`,
// laid out along the rows of `columns` columns by their places.
void addBoxes(std::vector<BoxControl>& controls, core::OptionBox group, QWidget* parent, QGridLayout* grid,
              int columns) {
  for (const core::ListOption* option : core::OptionsInWindowOrder()) {
    if (option->box.group == group) {
      auto* check = new QCheckBox(option->box.caption.toString(), parent);
      check->setObjectName(check->text());
      grid->addWidget(check, option->box.place / columns, option->box.place % columns);
      controls.push_back({check, option});
    }
  }
}

template <class Member>
QCheckBox* boxOf(const std::vector<BoxControl>& controls, Member member) {
  for (const BoxControl& control : controls) {
    const Member* shown = std::get_if<Member>(&control.option->member);
    if (shown != nullptr && *shown == member) {
      return control.box;
    }
  }
  return nullptr;
}

QListWidget* checkList(const QString& name, const QStringList& items, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  return list;
}

QComboBox* fontSizeBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (int i = 0; i < 6; ++i) {
    box->addItem(core::FontSizeText(i));
  }
  return box;
}

QComboBox* colorBox(const QString& name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (int i = 0; i < 16; ++i) {
    QPixmap swatch(16, 16);
    swatch.fill(QColor(core::StandardColorHtml(i)));
    box->addItem(QIcon(swatch), QString::fromUtf8(kColorNames[i]));
  }
  return box;
}

// Two or more choices of which one holds; the index is the stored item index.
QButtonGroup* radioGroup(const QString& title, const QStringList& captions, QWidget* parent, QGroupBox** frame) {
  *frame = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(*frame);
  auto* group = new QButtonGroup(*frame);
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QRadioButton(captions[i], *frame);
    button->setObjectName(captions[i]);
    group->addButton(button, i);
    layout->addWidget(button);
  }
  return group;
}

void checkId(QButtonGroup* group, int id) {
  if (QAbstractButton* button = group->button(id)) {
    button->setChecked(true);
  } else if (QAbstractButton* first = group->button(0)) {
    first->setChecked(true);
  }
}

}  // namespace

class TTRGView::Private {
 public:
  // What the PDF the browser is writing is for: a file the user chose, the
  // printer (sent once written), or the preview.
  enum class PdfUse { File, Printer, Preview };

  Private(TTRGView& window, ListWindowContext context) : q(window), c(std::move(context)), store(c.store) {}

  void buildToolBar(QVBoxLayout* layout);
  QWidget* buildListsTab();
  QWidget* buildFieldsTab();
  QWidget* buildPageTab();
  QWidget* buildBrowserTab();
  QWidget* buildSpecialTab();

  // The state of the window's controls as settings, over `loaded`.
  core::ListViewSettings settingsFromControls() const;
  void showSettings(const core::ListViewSettings& settings);
  ListKind currentList() const;
  core::Grouping wantedGrouping() const;

  // Handlers.
  void FormActivate();
  void FormDeactivate();
  void CheckListBoxlistenClick();
  void CheckListBoxMeldungenClick();
  void RefreshGroupList();
  void CheckListBoxgruppenClick(QTreeWidgetItem* item);
  void checkAllGroups(bool checked);
  void SpinEditstreicherChange(int value);
  void memoChanged(QPlainTextEdit* memo, QStringView key);
  void CheckBoxTQClick(bool checked);
  void ButtonSchriftartClick();
  void OeSVYSClick(int id);
  void TabSheetSpezialShow();
  void ActionRefreshExecute();
  // Builds `settings` into its page file and shows it; false when nothing was built.
  bool buildAndShow(const core::ListViewSettings& settings);
  void ActionDruckenExecute();
  void printScratchSheets();
  void ActionVorschauExecute();
  // The page shown as a PDF at `path`, text kept as text, laid out as the
  // list's orientation says on the paper of `layout`.
  void writePdf(const QString& path, PdfUse use, QPageLayout layout);
  void pdfFinished(const QString& path, bool ok);
  bool writePdfAndWait(const QString& path, const QPageLayout& layout);
  QPageLayout listLayout(QPageLayout layout) const;
  QString pdfPath(const QString& suffix) const;
  bool sendToPrinter(const QString& pdf);
  void ActionhtmlExecute();
  void ActionHilfeExecute();
  void ActionSchliessenExecute();
  void ShowPage();

  // trg.ini read once, for a load or a build.
  core::IniDocument trgIniDocument() const {
    return core::IniDocument::parse(core::ReadWholeFile(c.trgIni.path()).bytes);
  }
  void saveViewSettings(const core::ListViewSettings& settings);

  TTRGView& q;
  ListWindowContext c;
  core::TData_RaceFile& store;

  core::ListViewSettings loaded;
  QStringList selectedGroups;
  QString htmlDateiName;
  bool scratchSheetsShown = false;  // the page holds scratch sheets, printed sheet by sheet
  QStringList logoFiles;            // of the page shown
  bool applying = false;            // the controls are being set from settings, not by the user
  bool activatedOnce = false;
  // The settings as shown when the window came to the front or as stored
  // since: leaving the window without a change stores nothing, so looking at
  // a list never changes the regatta.
  core::ListViewSettings lastStored;
  QMdiSubWindow* mdiFrame = nullptr;
  QPrinter printer{QPrinter::HighResolution};
  bool printing = false;
  PdfUse pdfUse = PdfUse::File;
  QString printerName;
  int copies = 1;

  QTabWidget* PageControlSelect = nullptr;
  QWidget* listsTab = nullptr;
  QWidget* viewTab = nullptr;
  QListWidget* CheckListBoxlisten = nullptr;
  QListWidget* CheckListBoxMeldungen = nullptr;
  QComboBox* ComboBoxFilterWertung = nullptr;
  QTreeWidget* CheckListBoxgruppen = nullptr;
  QLabel* groupsNotOffered = nullptr;  // why a group of the filter is missing
  QWidget* groupBox = nullptr;
  QWidget* racePanel = nullptr;
  QComboBox* ComboBoxWettfahrt = nullptr;
  QWidget* racesPanel = nullptr;
  QLineEdit* EditWfs = nullptr;
  QSpinBox* SpinEditstreicher = nullptr;
  QCheckBox* vorgezogenenAuswertung = nullptr;
  QComboBox* ComboBoxListenname = nullptr;
  QWidget* sortPanel = nullptr;
  QComboBox* ComboBoxSortMeldungen = nullptr;
  QWidget* signaturePanel = nullptr;
  QCheckBox* CheckBoxHaftung = nullptr;
  std::array<QLineEdit*, 6> EditFreiesfeld{};
  QButtonGroup* GPHorCDL = nullptr;
  QWidget* spezialTab = nullptr;
  QLineEdit* EditWfDauer = nullptr;
  QLineEdit* EditYSTNullboot = nullptr;
  QLineEdit* TimeStartzeitKaenguruh = nullptr;
  QComboBox* ComboBoxWfSpezial = nullptr;
  QGroupBox* oesvFrame = nullptr;
  QButtonGroup* OeSVYS = nullptr;
  QButtonGroup* FormatTimeKanguruh = nullptr;
  QCheckBox* CheckBoxNullboot = nullptr;
  std::vector<BoxControl> boxes;
  QCheckBox* CheckBoxTQ = nullptr;
  QSpinBox* normierungWert = nullptr;
  QButtonGroup* RadioGroupAusrichtung = nullptr;
  QButtonGroup* RadioGroupSonderzeichen = nullptr;
  QButtonGroup* RadioGroupSeitenumbruch = nullptr;
  QComboBox* ComboBoxGross = nullptr;
  QComboBox* ComboBoxNormal = nullptr;
  QComboBox* ComboBoxKlein = nullptr;
  QPushButton* ButtonSchriftart = nullptr;
  QString fontName;
  QLineEdit* Editcharset = nullptr;
  QComboBox* ColorBox1 = nullptr;
  QComboBox* ColorBox2 = nullptr;
  QCheckBox* CheckBoxLiniePlatz = nullptr;
  QSpinBox* SpinEditLinieAb = nullptr;
  QPlainTextEdit* MemoTop = nullptr;
  QPlainTextEdit* MemoButton = nullptr;
  QWebEngineView* WebBrowserTalvo = nullptr;
};

void TTRGView::Private::buildToolBar(QVBoxLayout* layout) {
  auto* bar = new QToolBar(&q);
  bar->setObjectName(QStringLiteral("toolBar"));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto add = [&](const QString& caption, void (Private::*handler)(), const QKeySequence& key = {}) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(caption);
    action->setShortcut(key);
    connect(action, &QAction::triggered, &q, [this, handler] { (this->*handler)(); });
    return action;
  };
  add(QStringLiteral("Aktualisieren"), &Private::ActionRefreshExecute, QKeySequence::Refresh);
  add(QStringLiteral("Drucken"), &Private::ActionDruckenExecute, QKeySequence::Print);
  add(QStringLiteral("Druckvorschau"), &Private::ActionVorschauExecute);
  auto* exportMenu = new QMenu(&q);
  QAction* html = exportMenu->addAction(QStringLiteral("html"));
  html->setObjectName(QStringLiteral("html"));
  connect(html, &QAction::triggered, &q, [this] { ActionhtmlExecute(); });
  auto* exportButton = new QToolButton(bar);
  exportButton->setText(QStringLiteral("Export"));
  exportButton->setMenu(exportMenu);
  exportButton->setPopupMode(QToolButton::InstantPopup);
  bar->addWidget(exportButton);
  QAction* logos = bar->addAction(QStringLiteral("Logos"));
  logos->setObjectName(QStringLiteral("SpeedButtonLogo"));
  logos->setToolTip(QStringLiteral("Logos"));
  connect(logos, &QAction::triggered, &q, [this] { TtrgLogos({c.trgIni, c.dialogs, c.programFolder}, &q).exec(); });
  bar->addSeparator();
  add(QStringLiteral("Hilfe"), &Private::ActionHilfeExecute);
  add(QStringLiteral("Schliessen"), &Private::ActionSchliessenExecute);
  layout->addWidget(bar);
}

QWidget* TTRGView::Private::buildListsTab() {
  auto* tab = new QWidget(&q);
  auto* columns = new QHBoxLayout(tab);

  // The selection stays narrow; the group list takes the rest of the width.
  auto* leftColumn = new QWidget(tab);
  leftColumn->setMaximumWidth(leftColumn->fontMetrics().horizontalAdvance(QStringLiteral("ORCint Handicapberechung")) *
                              2);
  auto* left = new QVBoxLayout(leftColumn);
  left->setContentsMargins(0, 0, 0, 0);
  CheckListBoxlisten = checkList(QStringLiteral("CheckListBoxlisten"), core::ListItemTexts(), tab);
  left->addWidget(new QLabel(QStringLiteral("Listen"), tab));
  left->addWidget(CheckListBoxlisten);
  CheckListBoxMeldungen = checkList(QStringLiteral("CheckListBoxMeldungen"), core::GroupingItemTexts(), tab);
  left->addWidget(CheckListBoxMeldungen);
  auto* nameForm = new QFormLayout;
  ComboBoxListenname = new QComboBox(tab);
  ComboBoxListenname->setObjectName(QStringLiteral("ComboBoxListenname"));
  for (int i = 0; i < 5; ++i) {
    ComboBoxListenname->addItem(core::ListNameText(i));
  }
  nameForm->addRow(QStringLiteral("Listenname"), ComboBoxListenname);
  left->addLayout(nameForm);

  racePanel = new QWidget(tab);
  auto* raceForm = new QFormLayout(racePanel);
  raceForm->setContentsMargins(0, 0, 0, 0);
  ComboBoxWettfahrt = new QComboBox(racePanel);
  ComboBoxWettfahrt->setObjectName(QStringLiteral("ComboBoxWettfahrt"));
  raceForm->addRow(QStringLiteral("Wettfahrt"), ComboBoxWettfahrt);
  left->addWidget(racePanel);

  racesPanel = new QWidget(tab);
  auto* racesForm = new QFormLayout(racesPanel);
  racesForm->setContentsMargins(0, 0, 0, 0);
  EditWfs = new QLineEdit(racesPanel);
  EditWfs->setObjectName(QStringLiteral("EditWfs"));
  EditWfs->setPlaceholderText(QStringLiteral("1-3 oder 2,4-6"));
  SpinEditstreicher = new QSpinBox(racesPanel);
  SpinEditstreicher->setObjectName(QStringLiteral("SpinEditstreicher"));
  racesForm->addRow(QStringLiteral("Wettfahrten"), EditWfs);
  racesForm->addRow(QStringLiteral("Streicher"), SpinEditstreicher);
  left->addWidget(racesPanel);

  vorgezogenenAuswertung = new QCheckBox(QStringLiteral("Vorgezogene Wertung"), tab);
  vorgezogenenAuswertung->setObjectName(QStringLiteral("vorgezogenenAuswertung"));
  left->addWidget(vorgezogenenAuswertung);

  sortPanel = new QWidget(tab);
  auto* sortForm = new QFormLayout(sortPanel);
  sortForm->setContentsMargins(0, 0, 0, 0);
  ComboBoxSortMeldungen = new QComboBox(sortPanel);
  ComboBoxSortMeldungen->setObjectName(QStringLiteral("ComboBoxSortMeldungen"));
  sortForm->addRow(QStringLiteral("Sortierung"), ComboBoxSortMeldungen);
  left->addWidget(sortPanel);

  auto* signatureFrame = new QGroupBox(QStringLiteral("Unterschriften-Liste"), tab);
  signaturePanel = signatureFrame;
  auto* signatureLayout = new QVBoxLayout(signatureFrame);
  CheckBoxHaftung = new QCheckBox(QStringLiteral("Haftungsausschluß"), signatureFrame);
  CheckBoxHaftung->setObjectName(QStringLiteral("CheckBoxHaftung"));
  signatureLayout->addWidget(CheckBoxHaftung);
  left->addWidget(signaturePanel);
  left->addStretch(1);
  columns->addWidget(leftColumn, 0, Qt::AlignLeft);

  groupBox = new QWidget(tab);
  auto* groups = new QVBoxLayout(groupBox);
  groups->setContentsMargins(0, 0, 0, 0);
  auto* filterForm = new QFormLayout;
  ComboBoxFilterWertung = new QComboBox(groupBox);
  ComboBoxFilterWertung->setObjectName(QStringLiteral("ComboBoxFilterWertung"));
  filterForm->addRow(QStringLiteral("Wertung"), ComboBoxFilterWertung);
  groups->addLayout(filterForm);
  CheckListBoxgruppen = new QTreeWidget(groupBox);
  CheckListBoxgruppen->setObjectName(QStringLiteral("CheckListBoxgruppen"));
  CheckListBoxgruppen->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Gruppe")});
  CheckListBoxgruppen->setRootIsDecorated(false);
  CheckListBoxgruppen->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  groups->addWidget(CheckListBoxgruppen, 1);
  groupsNotOffered = new QLabel(groupBox);
  groupsNotOffered->setObjectName(QStringLiteral("groupsNotOffered"));
  groupsNotOffered->setWordWrap(true);
  groups->addWidget(groupsNotOffered);
  auto* buttons = new QHBoxLayout;
  auto* all = new QPushButton(QStringLiteral("Alle Gruppen wählen"), groupBox);
  all->setObjectName(QStringLiteral("ButtonAlleGruppen"));
  auto* none = new QPushButton(QStringLiteral("Keine Gruppen wählen"), groupBox);
  none->setObjectName(QStringLiteral("ButtonkeineGruppen"));
  buttons->addWidget(all);
  buttons->addWidget(none);
  groups->addLayout(buttons);
  columns->addWidget(groupBox, 1);

  connect(CheckListBoxlisten, &QListWidget::currentRowChanged, &q, [this] { CheckListBoxlistenClick(); });
  connect(CheckListBoxMeldungen, &QListWidget::currentRowChanged, &q, [this] { CheckListBoxMeldungenClick(); });
  connect(ComboBoxFilterWertung, &QComboBox::currentIndexChanged, &q, [this] { RefreshGroupList(); });
  connect(ComboBoxWettfahrt, &QComboBox::currentIndexChanged, &q, [this] {
    if (wantedGrouping() != core::Grouping::AlleMeldungen) {
      RefreshGroupList();
    }
  });
  connect(EditWfs, &QLineEdit::editingFinished, &q, [this] { RefreshGroupList(); });
  connect(CheckListBoxgruppen, &QTreeWidget::itemChanged, &q,
          [this](QTreeWidgetItem* item) { CheckListBoxgruppenClick(item); });
  connect(all, &QPushButton::clicked, &q, [this] { checkAllGroups(true); });
  connect(none, &QPushButton::clicked, &q, [this] { checkAllGroups(false); });
  connect(SpinEditstreicher, &QSpinBox::valueChanged, &q, [this](int value) { SpinEditstreicherChange(value); });
  return tab;
}

QWidget* TTRGView::Private::buildFieldsTab() {
  auto* scroll = new QScrollArea(&q);
  scroll->setWidgetResizable(true);
  auto* tab = new QWidget(scroll);
  auto* layout = new QVBoxLayout(tab);

  auto* fields = new QGroupBox(QStringLiteral("Datenfelder"), tab);
  addBoxes(boxes, core::OptionBox::Fields, fields, new QGridLayout(fields), 4);
  layout->addWidget(fields);

  auto* row = new QHBoxLayout;
  auto* handicaps = new QGroupBox(QStringLiteral("Handicap"), tab);
  addBoxes(boxes, core::OptionBox::Handicap, handicaps, new QGridLayout(handicaps), 2);
  row->addWidget(handicaps);

  auto* results = new QGroupBox(QStringLiteral("Ergebnis"), tab);
  auto* resultGrid = new QGridLayout(results);
  addBoxes(boxes, core::OptionBox::Result, results, resultGrid, 3);
  normierungWert = new QSpinBox(results);
  normierungWert->setObjectName(QStringLiteral("normierungWert"));
  normierungWert->setRange(1, 10000);
  resultGrid->addWidget(normierungWert, resultGrid->rowCount() - 1, 1);
  row->addWidget(results);

  auto* protocol = new QGroupBox(QStringLiteral("Protokoll"), tab);
  addBoxes(boxes, core::OptionBox::Protocol, protocol, new QGridLayout(protocol), 2);
  row->addWidget(protocol);
  layout->addLayout(row);

  auto* lower = new QHBoxLayout;
  auto* free = new QGroupBox(QStringLiteral("freie Felder"), tab);
  auto* freeGrid = new QGridLayout(free);
  for (int i = 0; i < 6; ++i) {
    QLineEdit*& edit = EditFreiesfeld[static_cast<std::size_t>(i)];
    edit = new QLineEdit(free);
    edit->setObjectName(QStringLiteral("EditFreiesfeld%1").arg(i + 1));
    edit->setPlaceholderText(QStringLiteral("freieSpalte"));
    freeGrid->addWidget(edit, i / 3, i % 3);
  }
  lower->addWidget(free, 1);
  QGroupBox* orcFrame = nullptr;
  GPHorCDL =
      radioGroup(QStringLiteral("ORC Meldeliste"), {QStringLiteral("GPH"), QStringLiteral("CDL")}, tab, &orcFrame);
  lower->addWidget(orcFrame);
  layout->addLayout(lower);
  layout->addStretch(1);

  // The two crew boxes exclude each other.
  QCheckBox* below = boxOf(boxes, &DataFields::crewBelowHelm);
  QCheckBox* columns = boxOf(boxes, &DataFields::crewColumns);
  below->setToolTip(QStringLiteral("unter dem Steuermann"));
  columns->setToolTip(QStringLiteral("als Spalten"));
  connect(below, &QCheckBox::toggled, &q, [columns](bool on) { columns->setChecked(columns->isChecked() && !on); });
  connect(columns, &QCheckBox::toggled, &q, [below](bool on) { below->setChecked(below->isChecked() && !on); });
  scroll->setWidget(tab);
  return scroll;
}

QWidget* TTRGView::Private::buildPageTab() {
  auto* scroll = new QScrollArea(&q);
  scroll->setWidgetResizable(true);
  auto* tab = new QWidget(scroll);
  auto* grid = new QGridLayout(tab);

  QGroupBox* frame = nullptr;
  RadioGroupAusrichtung = radioGroup(QStringLiteral("Ausrichtung"),
                                     {QStringLiteral("Hochformat"), QStringLiteral("Querformat")}, tab, &frame);
  grid->addWidget(frame, 0, 0);
  RadioGroupSeitenumbruch =
      radioGroup(QStringLiteral("Seitenumbruch"),
                 {QStringLiteral("kein Seitenumbruch"), QStringLiteral("nach jeder Gruppe")}, tab, &frame);
  grid->addWidget(frame, 0, 1);
  RadioGroupSonderzeichen = radioGroup(QStringLiteral("Sonderzeichen"),
                                       {QStringLiteral("ASCII-konformen Umwandlung, z.B. ö=ouml; ... ä=auml;"),
                                        QStringLiteral("originale Darstellung von öäüÖÄÜß")},
                                       tab, &frame);
  grid->addWidget(frame, 1, 0, 1, 2);

  auto* fonts = new QGroupBox(QStringLiteral("Schrift"), tab);
  auto* fontForm = new QFormLayout(fonts);
  ComboBoxGross = fontSizeBox(fonts);
  ComboBoxGross->setObjectName(QStringLiteral("ComboBoxGross"));
  ComboBoxNormal = fontSizeBox(fonts);
  ComboBoxNormal->setObjectName(QStringLiteral("ComboBoxNormal"));
  ComboBoxKlein = fontSizeBox(fonts);
  ComboBoxKlein->setObjectName(QStringLiteral("ComboBoxKlein"));
  fontForm->addRow(QStringLiteral("Groß"), ComboBoxGross);
  fontForm->addRow(QStringLiteral("Normal"), ComboBoxNormal);
  fontForm->addRow(QStringLiteral("Klein"), ComboBoxKlein);
  ButtonSchriftart = new QPushButton(QStringLiteral("Schrift: Default"), fonts);
  ButtonSchriftart->setObjectName(QStringLiteral("ButtonSchriftart"));
  fontForm->addRow(ButtonSchriftart);
  Editcharset = new QLineEdit(fonts);
  Editcharset->setObjectName(QStringLiteral("Editcharset"));
  fontForm->addRow(QStringLiteral("Charset"), Editcharset);
  grid->addWidget(fonts, 2, 0);

  auto* table = new QGroupBox(QStringLiteral("Tabelle"), tab);
  auto* tableForm = new QFormLayout(table);
  ColorBox1 = colorBox(QStringLiteral("ColorBox1"), table);
  ColorBox2 = colorBox(QStringLiteral("ColorBox2"), table);
  tableForm->addRow(QStringLiteral("Zeile 1,3,5..."), ColorBox1);
  tableForm->addRow(QStringLiteral("Zeile 2,4,6..."), ColorBox2);
  CheckBoxLiniePlatz = new QCheckBox(QStringLiteral("Linien bei Platz"), table);
  CheckBoxLiniePlatz->setObjectName(QStringLiteral("CheckBoxLiniePlatz"));
  SpinEditLinieAb = new QSpinBox(table);
  SpinEditLinieAb->setObjectName(QStringLiteral("SpinEditLinieAb"));
  SpinEditLinieAb->setRange(1, 999);
  tableForm->addRow(CheckBoxLiniePlatz, SpinEditLinieAb);
  grid->addWidget(table, 2, 1);

  auto* head = new QGroupBox(QStringLiteral("Kopf und Fuß"), tab);
  addBoxes(boxes, core::OptionBox::Page, head, new QGridLayout(head), 2);
  CheckBoxTQ = boxOf(boxes, &core::PageSettings::logoTQ);
  grid->addWidget(head, 3, 0, 1, 2);

  auto* memos = new QGroupBox(QStringLiteral("Memo"), tab);
  auto* memoForm = new QFormLayout(memos);
  MemoTop = new QPlainTextEdit(memos);
  MemoTop->setObjectName(QStringLiteral("MemoTop"));
  MemoButton = new QPlainTextEdit(memos);
  MemoButton->setObjectName(QStringLiteral("MemoButton"));
  for (QPlainTextEdit* memo : {MemoTop, MemoButton}) {
    memo->setMaximumHeight(memo->fontMetrics().lineSpacing() * 6);
  }
  memoForm->addRow(QStringLiteral("Memo Kopfzeile"), MemoTop);
  memoForm->addRow(QStringLiteral("Memo Fußzeile"), MemoButton);
  grid->addWidget(memos, 4, 0, 1, 2);
  grid->setRowStretch(5, 1);

  connect(ButtonSchriftart, &QPushButton::clicked, &q, [this] { ButtonSchriftartClick(); });
  connect(CheckBoxTQ, &QCheckBox::toggled, &q, [this](bool checked) { CheckBoxTQClick(checked); });
  connect(MemoTop, &QPlainTextEdit::textChanged, &q, [this] { memoChanged(MemoTop, u"memoTop"); });
  connect(MemoButton, &QPlainTextEdit::textChanged, &q, [this] { memoChanged(MemoButton, u"memoBottom"); });
  scroll->setWidget(tab);
  return scroll;
}

QWidget* TTRGView::Private::buildSpecialTab() {
  auto* tab = new QWidget(&q);
  tab->setObjectName(QStringLiteral("TabSheetSpezial"));
  auto* layout = new QHBoxLayout(tab);
  auto* frame = new QGroupBox(QStringLiteral("Känguruh-Start"), tab);
  auto* form = new QFormLayout(frame);
  ComboBoxWfSpezial = new QComboBox(frame);
  ComboBoxWfSpezial->setObjectName(QStringLiteral("ComboBoxWfSpezial"));
  form->addRow(QStringLiteral("Wettfahrt"), ComboBoxWfSpezial);
  EditWfDauer = new QLineEdit(frame);
  EditWfDauer->setObjectName(QStringLiteral("EditWfDauer"));
  form->addRow(QStringLiteral("Wettfahrtdauer (Minuten)"), EditWfDauer);
  EditYSTNullboot = new QLineEdit(frame);
  EditYSTNullboot->setObjectName(QStringLiteral("EditYSTNullboot"));
  form->addRow(QStringLiteral("Yardstick Nullboot"), EditYSTNullboot);
  TimeStartzeitKaenguruh = new QLineEdit(frame);
  TimeStartzeitKaenguruh->setObjectName(QStringLiteral("TimeStartzeitKaenguruh"));
  TimeStartzeitKaenguruh->setPlaceholderText(QStringLiteral("hh:mm:ss"));
  form->addRow(QStringLiteral("Startzeit"), TimeStartzeitKaenguruh);
  CheckBoxNullboot = new QCheckBox(QStringLiteral("Startzeit bei Nullboot belassen"), frame);
  CheckBoxNullboot->setObjectName(QStringLiteral("CheckBoxNullboot"));
  form->addRow(CheckBoxNullboot);
  layout->addWidget(frame);

  auto* choices = new QVBoxLayout;
  OeSVYS = radioGroup(QStringLiteral("Yardstick"),
                      {QStringLiteral("Yardstick"), QStringLiteral("YS provisorisch (600)")}, tab, &oesvFrame);
  choices->addWidget(oesvFrame);
  QGroupBox* formatFrame = nullptr;
  FormatTimeKanguruh = radioGroup(QStringLiteral("Zeitformat"), {QStringLiteral("hh:mm"), QStringLiteral("hh:mm:ss")},
                                  tab, &formatFrame);
  choices->addWidget(formatFrame);
  choices->addStretch(1);
  layout->addLayout(choices);
  layout->addStretch(1);
  connect(OeSVYS, &QButtonGroup::idClicked, &q, [this](int id) { OeSVYSClick(id); });
  return tab;
}

QWidget* TTRGView::Private::buildBrowserTab() {
  WebBrowserTalvo = new QWebEngineView(&q);
  WebBrowserTalvo->setObjectName(QStringLiteral("WebBrowserTalvo"));
  // A list page is data from the regatta file: nothing in it may run.
  WebBrowserTalvo->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  connect(WebBrowserTalvo, &QWebEngineView::loadStarted, &q, [] { QApplication::setOverrideCursor(Qt::WaitCursor); });
  connect(WebBrowserTalvo, &QWebEngineView::loadFinished, &q, [this](bool ok) {
    QApplication::restoreOverrideCursor();
    Q_EMIT q.pageShown(ok);
  });
  connect(WebBrowserTalvo->page(), &QWebEnginePage::pdfPrintingFinished, &q,
          [this](const QString& path, bool ok) { pdfFinished(path, ok); });
  return WebBrowserTalvo;
}

ListKind TTRGView::Private::currentList() const {
  return static_cast<ListKind>(qBound(0, CheckListBoxlisten->currentRow(), core::kListKindCount - 1));
}

core::Grouping TTRGView::Private::wantedGrouping() const {
  return static_cast<core::Grouping>(qBound(0, CheckListBoxMeldungen->currentRow(), 3));
}

core::ListViewSettings TTRGView::Private::settingsFromControls() const {
  core::ListViewSettings s = loaded;
  s.list = currentList();
  s.grouping = core::ComputeListSelectionView(store, s.list, wantedGrouping()).grouping;
  s.selectedGroups = selectedGroups;
  s.filterIndex = qMax(0, ComboBoxFilterWertung->currentIndex());
  s.race = qMax(0, ComboBoxWettfahrt->currentIndex()) + 1;
  s.races = EditWfs->text().trimmed();
  s.discards = SpinEditstreicher->value();
  s.vorgezogeneWertung = vorgezogenenAuswertung->isChecked();
  for (const BoxControl& control : boxes) {
    core::FlagOf(s, *control.option) = control.box->isChecked();
  }
  s.fields.normierungWert = normierungWert->value();
  s.page.landscape = RadioGroupAusrichtung->checkedId() == 1;
  s.page.pageBreakPerGroup = RadioGroupSeitenumbruch->checkedId() == 1;
  s.page.sonderzeichen = qMax(0, RadioGroupSonderzeichen->checkedId());
  s.page.fontBig = ComboBoxGross->currentIndex();
  s.page.fontNormal = ComboBoxNormal->currentIndex();
  s.page.fontSmall = ComboBoxKlein->currentIndex();
  s.page.fontName = fontName;
  s.page.charset = Editcharset->text().trimmed();
  s.page.color1 = ColorBox1->currentIndex();
  s.page.color2 = ColorBox2->currentIndex();
  s.page.linieAb = CheckBoxLiniePlatz->isChecked();
  s.page.linieAbWert = SpinEditLinieAb->value();
  s.page.listenname = qMax(0, ComboBoxListenname->currentIndex());
  s.page.haftung = CheckBoxHaftung->isChecked();
  if (ComboBoxSortMeldungen->count() > 0) {
    s.sortIndex = qMax(0, ComboBoxSortMeldungen->currentIndex());
    s.sortKey = ComboBoxSortMeldungen->itemText(s.sortIndex);
  }
  for (std::size_t i = 0; i < EditFreiesfeld.size(); ++i) {
    s.fields.freeFields[i] = EditFreiesfeld[i]->text().trimmed();
  }
  s.fields.cdl = GPHorCDL->checkedId() == 1;
  core::KangarooInputs& k = s.kangarooInputs;
  k.duration = EditWfDauer->text().trimmed();
  k.zeroYardstick = EditYSTNullboot->text().trimmed();
  k.start = TimeStartzeitKaenguruh->text().trimmed();
  k.race = qMax(0, ComboBoxWfSpezial->currentIndex()) + 1;
  k.provisional = OeSVYS->checkedId() == 1;
  k.seconds = FormatTimeKanguruh->checkedId() == 1;
  k.keepZeroBoat = CheckBoxNullboot->isChecked();
  return s;
}

void TTRGView::Private::showSettings(const core::ListViewSettings& s) {
  const bool wasApplying = applying;
  applying = true;
  loaded = s;
  selectedGroups = s.selectedGroups;

  const QSignalBlocker filterBlock(ComboBoxFilterWertung);
  ComboBoxFilterWertung->clear();
  ComboBoxFilterWertung->addItems(core::GroupFilterChoices(store));
  ComboBoxFilterWertung->setCurrentIndex(s.filterIndex < ComboBoxFilterWertung->count() ? s.filterIndex : 0);
  const QSignalBlocker raceBlock(ComboBoxWettfahrt);
  ComboBoxWettfahrt->clear();
  ComboBoxWettfahrt->addItems(core::RaceChoiceTexts(store));
  ComboBoxWettfahrt->setCurrentIndex(qMin(s.race - 1, ComboBoxWettfahrt->count() - 1));
  EditWfs->setText(s.races);
  SpinEditstreicher->setRange(0, qMax(0, store.AnzWf()));
  SpinEditstreicher->setValue(s.discards);
  vorgezogenenAuswertung->setChecked(s.vorgezogeneWertung);

  const std::vector<bool DataFields::*> hidden = core::HiddenFieldBoxes(store);
  for (const BoxControl& control : boxes) {
    const auto* field = std::get_if<bool DataFields::*>(&control.option->member);
    const bool offered = field == nullptr || std::find(hidden.begin(), hidden.end(), *field) == hidden.end();
    control.box->setVisible(offered);
    control.box->setChecked(offered && core::FlagOf(s, *control.option));
  }
  normierungWert->setValue(qRound(s.fields.normierungWert));
  checkId(RadioGroupAusrichtung, s.page.landscape ? 1 : 0);
  checkId(RadioGroupSeitenumbruch, s.page.pageBreakPerGroup ? 1 : 0);
  checkId(RadioGroupSonderzeichen, s.page.sonderzeichen);
  ComboBoxGross->setCurrentIndex(s.page.fontBig);
  ComboBoxNormal->setCurrentIndex(s.page.fontNormal);
  ComboBoxKlein->setCurrentIndex(s.page.fontSmall);
  fontName = s.page.fontName;
  ButtonSchriftart->setText(fontName.isEmpty() ? QStringLiteral("Schrift: Default") : fontName);
  Editcharset->setText(s.page.charset);
  ColorBox1->setCurrentIndex(qBound(0, s.page.color1, 15));
  ColorBox2->setCurrentIndex(qBound(0, s.page.color2, 15));
  CheckBoxLiniePlatz->setChecked(s.page.linieAb);
  SpinEditLinieAb->setValue(s.page.linieAbWert);
  ComboBoxListenname->setCurrentIndex(qBound(0, s.page.listenname, ComboBoxListenname->count() - 1));
  CheckBoxHaftung->setChecked(s.page.haftung);
  ComboBoxSortMeldungen->clear();
  ComboBoxSortMeldungen->addItems(core::EntrySortChoices(store));
  ComboBoxSortMeldungen->setCurrentIndex(s.sortIndex < ComboBoxSortMeldungen->count() ? s.sortIndex : 0);
  for (std::size_t i = 0; i < EditFreiesfeld.size(); ++i) {
    EditFreiesfeld[i]->setText(s.fields.freeFields[i]);
  }
  checkId(GPHorCDL, s.fields.cdl ? 1 : 0);
  const core::KangarooInputs& k = s.kangarooInputs;
  EditWfDauer->setText(k.duration);
  EditYSTNullboot->setText(k.zeroYardstick);
  TimeStartzeitKaenguruh->setText(k.start);
  CheckBoxNullboot->setChecked(k.keepZeroBoat);
  ComboBoxWfSpezial->clear();
  ComboBoxWfSpezial->addItems(core::RaceChoiceTexts(store));
  ComboBoxWfSpezial->setCurrentIndex(qMin(k.race - 1, ComboBoxWfSpezial->count() - 1));
  checkId(OeSVYS, k.provisional ? 1 : 0);
  EditYSTNullboot->setEnabled(!k.provisional);
  checkId(FormatTimeKanguruh, k.seconds ? 1 : 0);
  PageControlSelect->setTabVisible(PageControlSelect->indexOf(spezialTab), core::HasKangarooRace(store));

  {
    const QSignalBlocker groupingBlock(CheckListBoxMeldungen);
    CheckListBoxMeldungen->setCurrentRow(static_cast<int>(s.grouping));
  }
  // A list the regatta does not offer gives way to the entry list.
  const core::ListSelectionView view = core::ComputeListSelectionView(store, s.list, s.grouping);
  const int row = static_cast<int>(s.list);
  {
    const QSignalBlocker listBlock(CheckListBoxlisten);
    CheckListBoxlisten->setCurrentRow(view.listEnabled[static_cast<std::size_t>(row)] ? row : 0);
  }
  CheckListBoxlistenClick();
  applying = wasApplying;
}

void TTRGView::Private::FormActivate() {
  const core::IniDocument ini = trgIniDocument();
  core::ListViewSettings settings = core::LoadWindowViewSettings(store, ini);
  if (activatedOnce) {
    // Choices that are not stored (list options kept by neither file are
    // check boxes) keep what the user set in this window.
    const core::ListViewSettings current = settingsFromControls();
    for (const core::ListOption& option : core::ListOptions()) {
      if (!core::IsStored(option)) {
        core::FlagOf(settings, option) = core::FlagOf(current, option);
      }
    }
    settings.fields.normierungWert = current.fields.normierungWert;
    settings.fields.cdl = current.fields.cdl;
    settings.kangarooInputs.race = current.kangarooInputs.race;
    settings.kangarooInputs.provisional = current.kangarooInputs.provisional;
    settings.kangarooInputs.seconds = current.kangarooInputs.seconds;
    settings.pressCount = current.pressCount;
  }
  activatedOnce = true;
  showSettings(settings);

  const bool wasApplying = applying;
  applying = true;
  MemoTop->setPlainText(core::ReadMemoLines(store, u"memoTop").join(u'\n'));
  MemoButton->setPlainText(core::ReadMemoLines(store, u"memoBottom").join(u'\n'));
  applying = wasApplying;
  lastStored = settingsFromControls();
}

void TTRGView::Private::FormDeactivate() {
  if (const core::ListViewSettings chosen = settingsFromControls(); activatedOnce && chosen != lastStored) {
    saveViewSettings(chosen);
  }
}

void TTRGView::Private::saveViewSettings(const core::ListViewSettings& settings) {
  const core::FileBytes current = core::ReadWholeFile(c.trgIni.path());
  if (current.error) {
    c.dialogs.error(*current.error);
    return;
  }
  core::IniDocument ini = core::IniDocument::parse(current.bytes);
  core::SaveListViewSettings(settings, ini, store);
  lastStored = settings;
  if (const std::optional<QString> error = core::WriteFileAtomically(c.trgIni.path(), ini.serialize())) {
    c.dialogs.error(*error);
  }
}

void TTRGView::Private::CheckListBoxlistenClick() {
  const ListKind list = currentList();
  const core::ListSelectionView view = core::ComputeListSelectionView(store, list, wantedGrouping());
  for (int i = 0; i < CheckListBoxlisten->count(); ++i) {
    QListWidgetItem* item = CheckListBoxlisten->item(i);
    const bool enabled = view.listEnabled[static_cast<std::size_t>(i)];
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    item->setCheckState(i == CheckListBoxlisten->currentRow() ? Qt::Checked : Qt::Unchecked);
  }
  if (QListWidgetItem* item = CheckListBoxlisten->currentItem()) {
    q.setWindowTitle(item->text());
  }
  CheckListBoxMeldungenClick();
}

void TTRGView::Private::CheckListBoxMeldungenClick() {
  const core::ListSelectionView view = core::ComputeListSelectionView(store, currentList(), wantedGrouping());
  {
    const QSignalBlocker block(CheckListBoxMeldungen);
    for (int i = 0; i < CheckListBoxMeldungen->count(); ++i) {
      QListWidgetItem* item = CheckListBoxMeldungen->item(i);
      const bool enabled = view.groupingEnabled[static_cast<std::size_t>(i)];
      item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
      item->setCheckState(i == static_cast<int>(view.grouping) ? Qt::Checked : Qt::Unchecked);
    }
    CheckListBoxMeldungen->item(0)->setText(view.allEntriesText);
    CheckListBoxMeldungen->setCurrentRow(static_cast<int>(view.grouping));
  }
  racePanel->setVisible(view.raceChoice);
  racesPanel->setVisible(view.raceSelection);
  vorgezogenenAuswertung->setVisible(view.vorgezogeneWertung);
  groupBox->setVisible(view.groupList);
  sortPanel->setVisible(view.sortPanel);
  signaturePanel->setVisible(view.signaturePanel);
  RefreshGroupList();
}

void TTRGView::Private::RefreshGroupList() {
  const QSignalBlocker block(CheckListBoxgruppen);
  CheckListBoxgruppen->clear();
  const core::ListViewSettings settings = settingsFromControls();
  const QString notOffered = core::GroupsNotOfferedText(store, settings);
  groupsNotOffered->setText(notOffered);
  groupsNotOffered->setVisible(!notOffered.isEmpty());
  for (const core::ListGroupItem& group : core::ListGroupItems(store, settings)) {
    auto* item = new QTreeWidgetItem(CheckListBoxgruppen, {group.id, group.text.section(u';', 1)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, group.checked ? Qt::Checked : Qt::Unchecked);
  }
  if (CheckListBoxgruppen->currentItem() == nullptr && CheckListBoxgruppen->topLevelItemCount() > 0) {
    CheckListBoxgruppen->setCurrentItem(CheckListBoxgruppen->topLevelItem(0));
  }
}

void TTRGView::Private::CheckListBoxgruppenClick(QTreeWidgetItem* item) {
  const QString id = item->text(0);
  if (item->checkState(0) == Qt::Checked) {
    if (!selectedGroups.contains(id)) {
      selectedGroups.append(id);
    }
  } else {
    selectedGroups.removeOne(id);
  }
}

void TTRGView::Private::checkAllGroups(bool checked) {
  for (int i = 0; i < CheckListBoxgruppen->topLevelItemCount(); ++i) {
    CheckListBoxgruppen->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  }
  if (checked && CheckListBoxgruppen->topLevelItemCount() > 0) {
    CheckListBoxgruppen->setCurrentItem(CheckListBoxgruppen->topLevelItem(0));
  }
}

void TTRGView::Private::SpinEditstreicherChange(int value) {
  if (!applying) {
    core::WriteDiscardCount(store, value);
  }
}

void TTRGView::Private::memoChanged(QPlainTextEdit* memo, QStringView key) {
  if (!applying) {
    core::WriteMemoLines(store, key, memo->toPlainText().split(u'\n'));
  }
}

void TTRGView::Private::CheckBoxTQClick(bool checked) {
  if (!checked && !applying) {
    c.dialogs.message(
        QStringLiteral("Bitte unterstütz mit dem Banner unsere Arbeit.\n\nDanke Dein Talvo Regatta Team"));
  }
}

void TTRGView::Private::ButtonSchriftartClick() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, QFont(fontName), &q);
  if (ok) {
    fontName = font.family();
    ButtonSchriftart->setText(fontName);
  }
}

void TTRGView::Private::OeSVYSClick(int id) {
  if (id != 1) {
    EditYSTNullboot->setEnabled(true);
    return;
  }
  if (ComboBoxWfSpezial->currentIndex() < 0) {
    c.dialogs.message(QStringLiteral("Bitte zuerst die Wettfahrt wählen!"));
    return;
  }
  EditYSTNullboot->setEnabled(false);
  const std::optional<int> greatest = core::GreatestFederationYardstick(store);
  EditYSTNullboot->setText(greatest ? QString::number(*greatest) : QString());
}

void TTRGView::Private::TabSheetSpezialShow() {
  const bool federation = core::OffersFederationYardstick(store);
  oesvFrame->setVisible(federation);
  if (!federation) {
    checkId(OeSVYS, 0);
    EditYSTNullboot->setEnabled(true);
    checkId(FormatTimeKanguruh, 0);
  }
}

void TTRGView::Private::ActionRefreshExecute() {
  try {
    core::ListViewSettings settings = settingsFromControls();
    saveViewSettings(settings);
    RefreshGroupList();
    settings.kangaroo = PageControlSelect->currentWidget() == spezialTab;
    loaded.kangaroo = settings.kangaroo;
    if (settings.kangaroo && !core::KangarooMissingInputs(settings.kangarooInputs, store.AnzWf()).isEmpty()) {
      c.dialogs.message(QStringLiteral("Missing Data: Kanguru"));
      return;
    }
    if (!buildAndShow(settings)) {
      PageControlSelect->setCurrentWidget(listsTab);
      CheckListBoxgruppen->setFocus();
    }
  } catch (const std::exception& error) {
    qWarning().noquote() << "list refresh:" << error.what();
    c.dialogs.error(QStringLiteral("Fehler beim Erzeugen der Ansichten !"));
  }
}

bool TTRGView::Private::buildAndShow(const core::ListViewSettings& settings) {
  const core::IniDocument ini = trgIniDocument();
  const core::ListEnvironment environment{c.programFolder, QDateTime::currentDateTime(), c.language};
  const bool entryList = settings.kangaroo || settings.list == ListKind::Meldeliste;
  const core::ResultListBuild build = entryList
                                          ? core::BuildEntryList(store, settings, environment, ini, false, c.dialogs)
                                          : core::BuildResultList(store, settings, environment, ini, false, c.dialogs);
  if (!build.built) {
    return false;
  }
  const QString path = core::FindPathIgnoringCase(c.programFolder, core::PageFileName(entryList ? 0 : 1));
  if (const std::optional<QString> error = core::WriteFileAtomically(path, core::PageBytes(build.output))) {
    c.dialogs.error(*error);
    return true;
  }
  htmlDateiName = path;
  scratchSheetsShown = !entryList && settings.list == ListKind::ScratchSheets;
  logoFiles = build.output.logoFiles;
  PageControlSelect->setCurrentWidget(viewTab);
  ShowPage();
  return true;
}

void TTRGView::Private::ShowPage() {
  if (htmlDateiName.isEmpty()) {
    return;
  }
  const QUrl url = QUrl::fromLocalFile(htmlDateiName);
  // The page file keeps its name from list to list: the same address must be read anew.
  if (WebBrowserTalvo->url() == url) {
    WebBrowserTalvo->reload();
  } else {
    WebBrowserTalvo->load(url);
  }
}

void TTRGView::Private::ActionDruckenExecute() {
  if (htmlDateiName.isEmpty() || printing) {
    return;
  }
  printer.setPageOrientation(settingsFromControls().page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPrintDialog dialog(&printer, &q);
  if (dialog.exec() != QDialog::Accepted) {
    return;
  }
  if (scratchSheetsShown) {
    printScratchSheets();
  } else {
    q.printTo(printer);
  }
}

// Each sheet is a print of its own, so that every boat's sheet starts on a
// new page: the page is cut at its rules into numbered files beside it.
void TTRGView::Private::printScratchSheets() {
  QFile file(htmlDateiName);
  if (!file.open(QIODevice::ReadOnly)) {
    c.dialogs.error(QStringLiteral("Error by creating Scratch Sheets"));
    return;
  }
  const std::vector<QByteArray> pieces = core::ScratchSheetPieces(file.readAll());
  printing = true;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const QString piece = core::NumberedPiecePath(htmlDateiName, static_cast<int>(i) + 1);
    // Printed to a file: one PDF per sheet, numbered as the pieces are.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const QString pdf = toFile ? core::NumberedPiecePath(printer.outputFileName(), static_cast<int>(i) + 1)
                               : pdfPath(QStringLiteral("-druck.pdf"));
    if (core::WriteFileAtomically(piece, pieces[i]) || !LoadPageAndWait(*WebBrowserTalvo, piece) ||
        !writePdfAndWait(pdf, printer.pageLayout()) || (!toFile && !sendToPrinter(pdf))) {
      c.dialogs.error(QStringLiteral("Error by creating Scratch Sheets"));
      break;
    }
  }
  printing = false;
  ShowPage();
}

// The preview is the PDF the printer would get, shown by the desktop's PDF
// viewer: the same pages, with text that can be searched and copied.
void TTRGView::Private::ActionVorschauExecute() {
  if (htmlDateiName.isEmpty() || printing) {
    return;
  }
  writePdf(pdfPath(QStringLiteral(".pdf")), PdfUse::Preview, printer.pageLayout());
}

QString TTRGView::Private::pdfPath(const QString& suffix) const {
  const QFileInfo page(htmlDateiName);
  return page.absolutePath() + u'/' + page.completeBaseName() + suffix;
}

void TTRGView::Private::writePdf(const QString& path, PdfUse use, QPageLayout layout) {
  printing = true;
  pdfUse = use;
  WebBrowserTalvo->page()->printToPdf(path, listLayout(layout));
}

// The paper the printer has, in the list's orientation, with the 10 mm
// margins the pages are laid out for.
QPageLayout TTRGView::Private::listLayout(QPageLayout layout) const {
  layout.setOrientation(settingsFromControls().page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  layout.setUnits(QPageLayout::Millimeter);
  layout.setMargins(QMarginsF(10, 10, 10, 10));
  return layout;
}

void TTRGView::Private::pdfFinished(const QString& path, bool ok) {
  if (!printing) {
    return;  // a sheet of the scratch sheets, waited for where it was asked
  }
  printing = false;
  switch (pdfUse) {
    case PdfUse::File:
      break;
    case PdfUse::Printer:
      ok = ok && sendToPrinter(path);
      QFile::remove(path);
      break;
    case PdfUse::Preview:
      if (ok && !c.shell.openUrl(QUrl::fromLocalFile(path).toString())) {
        c.dialogs.message(QStringLiteral("Kein Programm zum Anzeigen von PDF gefunden: ") + path);
      }
      break;
  }
  if (!ok) {
    c.dialogs.error(QStringLiteral("Drucken fehlgeschlagen: ") + path);
  }
  Q_EMIT q.printFinished(ok);
}

bool TTRGView::Private::writePdfAndWait(const QString& path, const QPageLayout& layout) {
  QEventLoop loop;
  bool written = false;
  const QMetaObject::Connection done =
      connect(WebBrowserTalvo->page(), &QWebEnginePage::pdfPrintingFinished, &loop, [&](const QString&, bool ok) {
        written = ok;
        loop.quit();
      });
  WebBrowserTalvo->page()->printToPdf(path, listLayout(layout));
  loop.exec();
  disconnect(done);
  return written;
}

// The print system takes PDF as it is; the printed text stays text.
bool TTRGView::Private::sendToPrinter(const QString& pdf) {
  QStringList arguments;
  if (!printerName.isEmpty()) {
    arguments << QStringLiteral("-d") << printerName;
  }
  arguments << QStringLiteral("-n") << QString::number(qMax(1, copies)) << pdf;
  QProcess lp;
  lp.start(QStringLiteral("lp"), arguments);
  if (!lp.waitForFinished(30000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
    qWarning().noquote() << "lp" << arguments.join(u' ') << ":" << lp.errorString() << lp.readAllStandardError();
    return false;
  }
  return true;
}

void TTRGView::Private::ActionhtmlExecute() {
  if (htmlDateiName.isEmpty() || !QFileInfo::exists(htmlDateiName)) {
    return;
  }
  const QStringList chosen =
      c.dialogs.chooseFiles({FileRequest::Mode::Save, QStringLiteral("Save to"),
                             QFileInfo(store.filename()).absolutePath(), QStringLiteral("WEB; html (*.html)|*.html")});
  if (chosen.isEmpty()) {
    return;
  }
  QString target = chosen.front();
  // The save dialog adds ".trg" to a bare name; a page must never replace a regatta file.
  if (QFileInfo(target).suffix().compare(u"trg", Qt::CaseInsensitive) == 0) {
    target = target.left(target.size() - 3) + QStringLiteral("html");
  }
  if (const std::optional<QString> error = core::CopyFileAtomically(htmlDateiName, target)) {
    c.dialogs.error(*error);
    return;
  }
  const QString folder = QFileInfo(target).absolutePath() + u'/';
  QString note = QStringLiteral(
                     "HINWEIS:\nZur Weitergabe der fehlerfreien html-Seite\nmüssen folgende Dateien übergeben "
                     "werden:\n") +
                 target + u'\n' + c.programFolder + QStringLiteral("Flaggen/*.jpg");
  for (const QString& logo : logoFiles) {
    const QString copy = folder + QFileInfo(logo).fileName();
    if (const std::optional<QString> error = core::CopyFileAtomically(logo, copy)) {
      c.dialogs.error(*error);
      continue;
    }
    note += u'\n' + copy;
  }
  c.dialogs.message(note);
}

void TTRGView::Private::ActionHilfeExecute() {
  core::ShowHelpPage(c.shell, c.dialogs, c.programFolder, QStringLiteral("view.htm"));
}

void TTRGView::Private::ActionSchliessenExecute() { FrameOf(q).close(); }

TTRGView::TTRGView(const ListWindowContext& context, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Private>(*this, context)) {
  setObjectName(QStringLiteral("TTRGView"));
  setWindowTitle(kCaption);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  d->buildToolBar(layout);
  d->PageControlSelect = new QTabWidget(this);
  d->PageControlSelect->setObjectName(QStringLiteral("PageControlSelect"));
  d->listsTab = d->buildListsTab();
  d->PageControlSelect->addTab(d->listsTab, QStringLiteral("Listen"));
  d->PageControlSelect->addTab(d->buildFieldsTab(), QStringLiteral("Datenfelder"));
  d->PageControlSelect->addTab(d->buildPageTab(), QStringLiteral("Layout"));
  d->spezialTab = d->buildSpecialTab();
  d->PageControlSelect->addTab(d->spezialTab, QStringLiteral("Spezial"));
  connect(d->PageControlSelect, &QTabWidget::currentChanged, this, [this](int index) {
    if (d->PageControlSelect->widget(index) == d->spezialTab) {
      d->TabSheetSpezialShow();
    }
  });
  d->viewTab = d->buildBrowserTab();
  d->PageControlSelect->addTab(d->viewTab, QStringLiteral("Ansicht"));
  layout->addWidget(d->PageControlSelect, 1);
  d->FormActivate();
  d->PageControlSelect->setCurrentWidget(d->listsTab);
}

TTRGView::~TTRGView() = default;

QString TTRGView::pageFileName() const { return d->htmlDateiName; }

void TTRGView::printTo(QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    d->writePdf(printer.outputFileName(), Private::PdfUse::File, printer.pageLayout());
    return;
  }
  d->printerName = printer.printerName();
  d->copies = printer.copyCount();
  d->writePdf(d->pdfPath(QStringLiteral("-druck.pdf")), Private::PdfUse::Printer, printer.pageLayout());
}

void TTRGView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (frame != nullptr && frame != d->mdiFrame) {
    d->mdiFrame = frame;
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
      if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive)) {
        d->FormActivate();
      } else if (before.testFlag(Qt::WindowActive) && !now.testFlag(Qt::WindowActive)) {
        d->FormDeactivate();
      }
    });
  }
}

void TTRGView::closeEvent(QCloseEvent* event) {
  d->FormDeactivate();
  SaveWindowGeometry(d->c.trgIni, *this, kComponentName);
  event->accept();
}

TTRGView* OpenListWindow(QMdiArea& area, const ListWindowContext& context, int fontSize) {
  auto* window = new TTRGView(context);
  QMdiSubWindow* frame = area.addSubWindow(window);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  const QRect workArea = area.viewport()->rect();
  frame->setGeometry(0, 0, workArea.width(), workArea.height());
  RestoreWindowGeometry(context.trgIni, *window, kComponentName, workArea);
  ApplyFontSize(*window, fontSize);
  window->show();
  return window;
}

}  // namespace trg::gui
