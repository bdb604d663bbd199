// The window keeps no regatta data: every control maps to one field of
// `core::ListViewSettings`, which is read from the controls for each build
// and written back to them when the window is activated. Settings no control
// shows (sort order, free fields of the entry list) ride along in `loaded`.
// What the controls decide is core's: which inputs a list shows and what a
// change rebuilds (list_selection.h), which builder and files a list takes
// (list_files.h), what survives the window's reload
// (list_view_settings_save.h), and the fleet split of the "Gruppensegeln"
// tab (fleet_split.h), which deals the entries of the entry list or series
// result the window built last without building again. The portal's send
// panel and the federation's result file read that same series build and
// never score again (portal_result.h, federation_result.h).
#include "gui/lists/TRG_view.h"

#include "gui/federation/TRG_OeSV.h"
#include "gui/settings/trg_Logos.h"

#include "core/app/help_page.h"
#include "core/base/atomic_file.h"
#include "core/base/held_messages.h"
#include "core/federation/network_settings.h"
#include "core/groups/fleet_split.h"
#include "core/lists/federation_result.h"
#include "core/lists/kangaroo_start.h"
#include "core/lists/list_files.h"
#include "core/lists/list_groups.h"
#include "core/lists/list_options.h"
#include "core/lists/list_page.h"
#include "core/lists/list_selection.h"
#include "core/lists/list_view_settings_save.h"
#include "core/lists/portal_result.h"
#include "core/lists/scratch_sheet_pieces.h"
#include "core/settings/command_switches.h"
#include "core/settings/regatta_settings.h"
#include "core/store/master_data.h"
#include "gui/app/window_helpers.h"
#include "gui/base/form_controls.h"
#include "gui/lists/list_language_command.h"
#include "gui/lists/series_inputs.h"
#include "gui/widgets/fit_widgets.h"
#include "gui/widgets/html_printing.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDir>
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
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextOption>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <array>
#include <utility>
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

// The fleet split's group boxes the settings keep; boxes 5 and 6 are not kept.
constexpr std::array kKeptFleetBoxes = {&core::FleetSplitChoices::box1, &core::FleetSplitChoices::box2,
                                        &core::FleetSplitChoices::box3, &core::FleetSplitChoices::box4};

// A check box of the list window and the list option it shows.
struct BoxControl {
  QCheckBox* box;
  const core::ListOption* option;
};

QCheckBox* boxOf(const std::vector<BoxControl>& controls, const core::ListOption* option) {
  for (const BoxControl& control : controls) {
    if (control.option == option) {
      return control.box;
    }
  }
  return nullptr;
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

// The file a printer set to print to PDF writes; empty for a real printer.
QString pdfFileOf(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

}  // namespace

class TTRGView::Private {
 public:
  // What the PDF the browser is writing is for: a file the user chose, the
  // printer (sent once written), or the preview.
  enum class PdfUse { File, Printer, Preview };

  Private(TTRGView& window, ListWindowContext context) : q(window), c(std::move(context)), store(c.store) {}

  void build();
  QToolBar* buildToolBar();
  QWidget* buildListsTab();
  QWidget* buildSelectionColumn(QWidget* tab);
  void buildRaceInputs(QWidget* column, QVBoxLayout* layout);
  void buildEntryListInputs(QWidget* column, QVBoxLayout* layout);
  QWidget* buildGroupPanel(QWidget* tab);
  QWidget* buildFieldsTab();
  // A group box of the check boxes of the list options of `group`
  // (list_options.h), laid out along `columns` columns by their places.
  QGroupBox* optionBox(const QString& title, core::OptionBox group, int columns, QWidget* parent);
  QGroupBox* buildResultBox(QWidget* tab);
  QGroupBox* buildFreeFieldsBox(QWidget* tab);
  QWidget* buildPageTab();
  QGroupBox* buildFontBox(QWidget* tab);
  QGroupBox* buildTableBox(QWidget* tab);
  QGroupBox* buildMemoBox(QWidget* tab);
  QWidget* buildSpecialTab();
  QGroupBox* buildKangarooBox(QWidget* tab);
  QWidget* buildFleetSplitTab();
  QFormLayout* buildFleetGroupBoxes(QWidget* box);
  QWidget* buildBrowserTab();
  QGroupBox* buildSendPanel(QWidget* tab);

  // The state of the window's controls as settings, over `loaded`.
  core::ListViewSettings settingsFromControls() const;
  core::KangarooInputs kangarooFromControls() const;
  void showSettings(const core::ListViewSettings& settings);
  ListKind currentList() const;
  core::Grouping wantedGrouping() const;

  // Handlers.
  void activate();
  void deactivate();
  // Rebuilds what a change of `choice` rebuilds (RebuildAfterChange).
  void selectionChanged(core::SelectionChoice choice);
  void showLists();
  void showPanel();
  void refreshGroupList();
  void groupTicked(QTreeWidgetItem* item);
  void checkAllGroups(bool checked);
  void discardsChanged(int value);
  void memoChanged(QPlainTextEdit* memo, QStringView key);
  void bannerToggled(bool checked);
  void chooseFont();
  void yardstickChosen(int id);
  void showSpecialTab();
  // On every change of tab: the "Gruppensegeln" tab only with the regatta's
  // switch; its group boxes refilled when it is the one shown.
  void showFleetSplitTab();
  void fillFleetGroupBoxes();
  void showFleetSplitControls();
  core::FleetSplitOptions fleetSplitFromControls() const;
  void splitFleet();
  void refresh();
  // Builds `settings` into its page file and shows it; false when nothing was built.
  bool buildAndShow(const core::ListViewSettings& settings);
  void print();
  void printScratchSheets();
  void preview();
  // The page shown as a PDF at `path`, text kept as text, laid out as the
  // list's orientation says on the paper of `layout`.
  void writePdf(const QString& path, PdfUse use, QPageLayout layout);
  void pdfFinished(const QString& path, bool ok);
  bool writePdfAndWait(const QString& path, const QPageLayout& layout);
  QPageLayout listLayout(QPageLayout layout) const;
  bool sendToPrinter(const QString& pdf);
  void exportHtml();
  void exportCsv();
  // The commands that publish the kept series, offered as the master data says.
  void showPublishing();
  // The kept series build as the portal and the federation name it.
  core::PortalListChoice keptSeriesChoice() const;
  void openSendPanel();
  void sendToPortal();
  void sendToFederation();
  void showHelp();
  void closeWindow();
  void showPage();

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
  QString pageFile;
  // The last series list built: its build (the series the engine scored,
  // read by the fleet split, the portal and the federation), the settings it
  // was built with, and its page file while that still holds it.
  core::ResultListBuild seriesBuild;
  core::ListViewSettings seriesSettings;
  QString seriesPage;
  core::ErrLogger transferLog;      // the upload's own log lines, on standard error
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

  QTabWidget* tabs = nullptr;
  QWidget* listsTab = nullptr;
  QWidget* viewTab = nullptr;
  QListWidget* listChoice = nullptr;
  QListWidget* groupingChoice = nullptr;
  QComboBox* groupFilter = nullptr;
  QTreeWidget* groupList = nullptr;
  QLabel* groupsNotOffered = nullptr;  // why a group of the filter is missing
  QWidget* groupPanel = nullptr;
  QWidget* racePanel = nullptr;
  QComboBox* raceChoice = nullptr;
  SeriesInputs series;
  bool pressPrint = false;  // the next refresh builds the press report
  QCheckBox* preliminaryBox = nullptr;
  QComboBox* listNameChoice = nullptr;
  QWidget* sortPanel = nullptr;
  QComboBox* sortChoice = nullptr;
  QWidget* signaturePanel = nullptr;
  QCheckBox* waiverBox = nullptr;
  std::array<QLineEdit*, 6> freeFieldEdits{};
  QButtonGroup* orcCellChoice = nullptr;
  QWidget* specialTab = nullptr;
  QLineEdit* durationEdit = nullptr;
  QLineEdit* zeroYardstickEdit = nullptr;
  QLineEdit* startTimeEdit = nullptr;
  QComboBox* kangarooRaceChoice = nullptr;
  QGroupBox* yardstickFrame = nullptr;
  QButtonGroup* yardstickChoice = nullptr;
  QButtonGroup* timeFormatChoice = nullptr;
  QCheckBox* keepZeroBoatBox = nullptr;
  QWidget* fleetTab = nullptr;
  QButtonGroup* fleetSourceChoice = nullptr;
  QSpinBox* fleetCountSpin = nullptr;
  QFormLayout* fleetGroupForm = nullptr;
  std::array<QComboBox*, 6> fleetGroupBoxes{};
  QGroupBox* fleetOrderFrame = nullptr;
  QButtonGroup* fleetOrderChoice = nullptr;
  QWidget* goldPanel = nullptr;
  QSpinBox* goldSpin = nullptr;
  QLabel* fleetSortLabel = nullptr;
  QPlainTextEdit* fleetLog = nullptr;
  // What the split deals: the entries of the entry list built last, in
  // list order, or the boats of the series built last (seriesBuild).
  QStringList builtEntries;
  std::vector<BoxControl> boxes;
  QCheckBox* bannerBox = nullptr;
  QSpinBox* normValueSpin = nullptr;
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
  QWebEngineView* browser = nullptr;
  QAction* portalAction = nullptr;
  QAction* federationAction = nullptr;
  QGroupBox* sendPanel = nullptr;
  QPlainTextEdit* sendLog = nullptr;
  QComboBox* listTypeChoice = nullptr;
  QLineEdit* loginEdit = nullptr;
  QLineEdit* passwordEdit = nullptr;
  QLineEdit* eventIdEdit = nullptr;
  // Loads the page as printed (core::PrintRendition); never shown.
  QWebEngineView* printView = nullptr;
};

void TTRGView::Private::build() {
  auto* layout = new QVBoxLayout(&q);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(buildToolBar());
  tabs = new QTabWidget(&q);
  tabs->setObjectName(QStringLiteral("PageControlSelect"));
  listsTab = buildListsTab();
  tabs->addTab(listsTab, QStringLiteral("Listen"));
  tabs->addTab(buildFieldsTab(), QStringLiteral("Datenfelder"));
  tabs->addTab(buildPageTab(), QStringLiteral("Layout"));
  specialTab = buildSpecialTab();
  tabs->addTab(specialTab, QStringLiteral("Spezial"));
  fleetTab = buildFleetSplitTab();
  tabs->addTab(fleetTab, QStringLiteral("Gruppensegeln"));
  connect(tabs, &QTabWidget::currentChanged, &q, [this](int index) {
    if (tabs->widget(index) == specialTab) {
      showSpecialTab();
    }
    showFleetSplitTab();
  });
  viewTab = buildBrowserTab();
  tabs->addTab(viewTab, QStringLiteral("Ansicht"));
  layout->addWidget(tabs, 1);
}

QToolBar* TTRGView::Private::buildToolBar() {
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
  add(QStringLiteral("Aktualisieren"), &Private::refresh, QKeySequence::Refresh);
  add(QStringLiteral("Drucken"), &Private::print, QKeySequence::Print);
  add(QStringLiteral("Druckvorschau"), &Private::preview);
  auto* exportMenu = new QMenu(&q);
  QAction* html = exportMenu->addAction(QStringLiteral("html"));
  html->setObjectName(QStringLiteral("html"));
  connect(html, &QAction::triggered, &q, [this] { exportHtml(); });
  QAction* csv = exportMenu->addAction(QStringLiteral("csv"));
  csv->setObjectName(QStringLiteral("Actioncsv"));
  connect(csv, &QAction::triggered, &q, [this] { exportCsv(); });
  federationAction = exportMenu->addAction(QStringLiteral("zum OeSV senden"));
  federationAction->setObjectName(QStringLiteral("ActionSendtoOeSV"));
  connect(federationAction, &QAction::triggered, &q, [this] { sendToFederation(); });
  auto* exportButton = new QToolButton(bar);
  exportButton->setText(QStringLiteral("Export"));
  exportButton->setMenu(exportMenu);
  exportButton->setPopupMode(QToolButton::InstantPopup);
  bar->addWidget(exportButton);
  portalAction = add(QStringLiteral("zu RO senden"), &Private::openSendPanel);
  portalAction->setObjectName(QStringLiteral("ActionSenttoRO"));
  portalAction->setToolTip(QStringLiteral("Liste zu RO senden"));
  bar->addAction(federationAction);
  AddListLanguageCommand(*bar, c, &q);
  QAction* logos = bar->addAction(QStringLiteral("Logos"));
  logos->setObjectName(QStringLiteral("SpeedButtonLogo"));
  logos->setToolTip(QStringLiteral("Logos"));
  connect(logos, &QAction::triggered, &q, [this] { TtrgLogos({c.trgIni, c.dialogs, c.programFolder}, &q).exec(); });
  bar->addSeparator();
  add(QStringLiteral("Hilfe"), &Private::showHelp);
  add(QStringLiteral("Schliessen"), &Private::closeWindow);
  return bar;
}

QWidget* TTRGView::Private::buildListsTab() {
  auto* tab = new QWidget(&q);
  auto* columns = new QHBoxLayout(tab);
  columns->addWidget(new ScrolledColumn(buildSelectionColumn(tab), tab), 0, Qt::AlignLeft);
  columns->addWidget(buildGroupPanel(tab), 1);
  return tab;
}

// The list, its grouping and the inputs the list asks for. The column stays
// narrow; the group list takes the rest of the width.
QWidget* TTRGView::Private::buildSelectionColumn(QWidget* tab) {
  auto* column = new QWidget(tab);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  listChoice = CheckList(QStringLiteral("CheckListBoxlisten"), core::ListItemTexts(), column);
  layout->addWidget(new QLabel(QStringLiteral("Listen"), column));
  layout->addWidget(listChoice);
  groupingChoice = CheckList(QStringLiteral("CheckListBoxMeldungen"), core::GroupingItemTexts(), column);
  layout->addWidget(groupingChoice);
  auto* nameForm = new QFormLayout;
  listNameChoice = new QComboBox(column);
  listNameChoice->setObjectName(QStringLiteral("ComboBoxListenname"));
  for (int i = 0; i < 5; ++i) {
    listNameChoice->addItem(core::ListNameText(i));
  }
  nameForm->addRow(QStringLiteral("Listenname"), listNameChoice);
  layout->addLayout(nameForm);
  buildRaceInputs(column, layout);
  buildEntryListInputs(column, layout);
  layout->addStretch(1);

  connect(listChoice, &QListWidget::currentRowChanged, &q, [this] { selectionChanged(core::SelectionChoice::List); });
  connect(groupingChoice, &QListWidget::currentRowChanged, &q,
          [this] { selectionChanged(core::SelectionChoice::Grouping); });
  return column;
}

// The race of a race list, the races and discards of a series, and the
// preliminary scoring: each shows only for the lists that take it.
void TTRGView::Private::buildRaceInputs(QWidget* column, QVBoxLayout* layout) {
  raceChoice = ChoicePanel(QStringLiteral("Wettfahrt"), QStringLiteral("ComboBoxWettfahrt"), racePanel, column, layout);

  series = BuildSeriesInputs(c, column);
  layout->addWidget(series.panel);

  preliminaryBox = new QCheckBox(QStringLiteral("Vorgezogene Wertung"), column);
  preliminaryBox->setObjectName(QStringLiteral("vorgezogenenAuswertung"));
  layout->addWidget(preliminaryBox);

  connect(raceChoice, &QComboBox::currentIndexChanged, &q, [this] { selectionChanged(core::SelectionChoice::Race); });
  connect(series.races, &QLineEdit::editingFinished, &q, [this] { selectionChanged(core::SelectionChoice::Races); });
  connect(series.discards, &QSpinBox::valueChanged, &q, [this](int value) { discardsChanged(value); });
  connect(series.press, &QPushButton::clicked, &q, [this] {
    pressPrint = true;
    refresh();
  });
}

// The sort of the entry list and its signature list.
void TTRGView::Private::buildEntryListInputs(QWidget* column, QVBoxLayout* layout) {
  sortChoice =
      ChoicePanel(QStringLiteral("Sortierung"), QStringLiteral("ComboBoxSortMeldungen"), sortPanel, column, layout);

  auto* signatureBox = new QGroupBox(QStringLiteral("Unterschriften-Liste"), column);
  signaturePanel = signatureBox;
  auto* signatureLayout = new QVBoxLayout(signatureBox);
  waiverBox = new QCheckBox(QStringLiteral("Haftungsausschluß"), signatureBox);
  waiverBox->setObjectName(QStringLiteral("CheckBoxHaftung"));
  signatureLayout->addWidget(waiverBox);
  layout->addWidget(signaturePanel);
}

// The scoring groups a list by groups takes, filtered by scoring method.
QWidget* TTRGView::Private::buildGroupPanel(QWidget* tab) {
  groupPanel = new QWidget(tab);
  auto* layout = new QVBoxLayout(groupPanel);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* filterForm = new QFormLayout;
  groupFilter = new QComboBox(groupPanel);
  groupFilter->setObjectName(QStringLiteral("ComboBoxFilterWertung"));
  filterForm->addRow(QStringLiteral("Wertung"), groupFilter);
  layout->addLayout(filterForm);
  groupList = new QTreeWidget(groupPanel);
  groupList->setObjectName(QStringLiteral("CheckListBoxgruppen"));
  groupList->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Gruppe")});
  groupList->setRootIsDecorated(false);
  groupList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  layout->addWidget(groupList, 1);
  groupsNotOffered = new QLabel(groupPanel);
  groupsNotOffered->setObjectName(QStringLiteral("groupsNotOffered"));
  groupsNotOffered->setWordWrap(true);
  layout->addWidget(groupsNotOffered);
  auto* buttons = new QHBoxLayout;
  auto* all = new QPushButton(QStringLiteral("Alle Gruppen wählen"), groupPanel);
  all->setObjectName(QStringLiteral("ButtonAlleGruppen"));
  auto* none = new QPushButton(QStringLiteral("Keine Gruppen wählen"), groupPanel);
  none->setObjectName(QStringLiteral("ButtonkeineGruppen"));
  buttons->addWidget(all);
  buttons->addWidget(none);
  layout->addLayout(buttons);

  connect(groupFilter, &QComboBox::currentIndexChanged, &q,
          [this] { selectionChanged(core::SelectionChoice::GroupFilter); });
  connect(groupList, &QTreeWidget::itemChanged, &q, [this](QTreeWidgetItem* item) { groupTicked(item); });
  connect(all, &QPushButton::clicked, &q, [this] { checkAllGroups(true); });
  connect(none, &QPushButton::clicked, &q, [this] { checkAllGroups(false); });
  return groupPanel;
}

QGroupBox* TTRGView::Private::optionBox(const QString& title, core::OptionBox group, int columns, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* grid = new QGridLayout(box);
  for (const core::ListOption* option : core::OptionsInWindowOrder()) {
    if (option->box.group == group) {
      auto* check = new QCheckBox(option->box.caption.toString(), box);
      check->setObjectName(check->text());
      grid->addWidget(check, option->box.place / columns, option->box.place % columns);
      boxes.push_back({check, option});
    }
  }
  return box;
}

QWidget* TTRGView::Private::buildFieldsTab() {
  auto* scroll = new QScrollArea(&q);
  scroll->setWidgetResizable(true);
  auto* tab = new QWidget(scroll);
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(optionBox(QStringLiteral("Datenfelder"), core::OptionBox::Fields, 4, tab));
  auto* row = new QHBoxLayout;
  row->addWidget(optionBox(QStringLiteral("Handicap"), core::OptionBox::Handicap, 2, tab));
  row->addWidget(buildResultBox(tab));
  row->addWidget(optionBox(QStringLiteral("Protokoll"), core::OptionBox::Protocol, 2, tab));
  layout->addLayout(row);
  auto* lower = new QHBoxLayout;
  lower->addWidget(buildFreeFieldsBox(tab), 1);
  QGroupBox* orcFrame = nullptr;
  orcCellChoice =
      RadioGroup(QStringLiteral("ORC Meldeliste"), {QStringLiteral("GPH"), QStringLiteral("CDL")}, tab, &orcFrame);
  lower->addWidget(orcFrame);
  layout->addLayout(lower);
  layout->addStretch(1);

  // The two crew boxes share their caption.
  boxOf(boxes, &DataFields::crewBelowHelm)->setToolTip(QStringLiteral("unter dem Steuermann"));
  boxOf(boxes, &DataFields::crewColumns)->setToolTip(QStringLiteral("als Spalten"));
  for (const BoxControl& control : boxes) {
    if (const core::ListOption* excluded = core::ExcludedOption(*control.option)) {
      QCheckBox* other = boxOf(boxes, excluded);
      connect(control.box, &QCheckBox::toggled, &q, [other](bool on) {
        if (on) {
          other->setChecked(false);
        }
      });
    }
  }
  scroll->setWidget(tab);
  return scroll;
}

// The result boxes, with the value the "BSVb Normierung" scales to beside its box.
QGroupBox* TTRGView::Private::buildResultBox(QWidget* tab) {
  QGroupBox* results = optionBox(QStringLiteral("Ergebnis"), core::OptionBox::Result, 3, tab);
  auto* grid = static_cast<QGridLayout*>(results->layout());
  normValueSpin = new QSpinBox(results);
  normValueSpin->setObjectName(QStringLiteral("normierungWert"));
  normValueSpin->setRange(1, 10000);
  grid->addWidget(normValueSpin, grid->rowCount() - 1, 1);
  return results;
}

// The headings of the entry list's free columns.
QGroupBox* TTRGView::Private::buildFreeFieldsBox(QWidget* tab) {
  auto* free = new QGroupBox(QStringLiteral("freie Felder"), tab);
  auto* grid = new QGridLayout(free);
  for (int i = 0; i < 6; ++i) {
    QLineEdit*& edit = freeFieldEdits[static_cast<std::size_t>(i)];
    edit = new QLineEdit(free);
    edit->setObjectName(QStringLiteral("EditFreiesfeld%1").arg(i + 1));
    edit->setPlaceholderText(QStringLiteral("freieSpalte"));
    grid->addWidget(edit, i / 3, i % 3);
  }
  return free;
}

QWidget* TTRGView::Private::buildPageTab() {
  auto* scroll = new QScrollArea(&q);
  scroll->setWidgetResizable(true);
  auto* tab = new QWidget(scroll);
  auto* grid = new QGridLayout(tab);

  QGroupBox* frame = nullptr;
  orientationChoice = RadioGroup(QStringLiteral("Ausrichtung"),
                                 {QStringLiteral("Hochformat"), QStringLiteral("Querformat")}, tab, &frame);
  grid->addWidget(frame, 0, 0);
  pageBreakChoice =
      RadioGroup(QStringLiteral("Seitenumbruch"),
                 {QStringLiteral("kein Seitenumbruch"), QStringLiteral("nach jeder Gruppe")}, tab, &frame);
  grid->addWidget(frame, 0, 1);
  umlautChoice = RadioGroup(QStringLiteral("Sonderzeichen"),
                            {QStringLiteral("ASCII-konformen Umwandlung, z.B. ö=ouml; ... ä=auml;"),
                             QStringLiteral("originale Darstellung von öäüÖÄÜß")},
                            tab, &frame);
  grid->addWidget(frame, 1, 0, 1, 2);
  grid->addWidget(buildFontBox(tab), 2, 0);
  grid->addWidget(buildTableBox(tab), 2, 1);
  QGroupBox* head = optionBox(QStringLiteral("Kopf und Fuß"), core::OptionBox::Page, 2, tab);
  bannerBox = boxOf(boxes, &core::PageSettings::logoTQ);
  grid->addWidget(head, 3, 0, 1, 2);
  grid->addWidget(buildMemoBox(tab), 4, 0, 1, 2);
  grid->setRowStretch(5, 1);

  connect(bannerBox, &QCheckBox::toggled, &q, [this](bool checked) { bannerToggled(checked); });
  scroll->setWidget(tab);
  return scroll;
}

QGroupBox* TTRGView::Private::buildFontBox(QWidget* tab) {
  auto* fonts = new QGroupBox(QStringLiteral("Schrift"), tab);
  auto* form = new QFormLayout(fonts);
  fontBigChoice = fontSizeBox(fonts);
  fontBigChoice->setObjectName(QStringLiteral("ComboBoxGross"));
  fontNormalChoice = fontSizeBox(fonts);
  fontNormalChoice->setObjectName(QStringLiteral("ComboBoxNormal"));
  fontSmallChoice = fontSizeBox(fonts);
  fontSmallChoice->setObjectName(QStringLiteral("ComboBoxKlein"));
  form->addRow(QStringLiteral("Groß"), fontBigChoice);
  form->addRow(QStringLiteral("Normal"), fontNormalChoice);
  form->addRow(QStringLiteral("Klein"), fontSmallChoice);
  fontButton = new QPushButton(QStringLiteral("Schrift: Default"), fonts);
  fontButton->setObjectName(QStringLiteral("ButtonSchriftart"));
  form->addRow(fontButton);
  charsetEdit = new QLineEdit(fonts);
  charsetEdit->setObjectName(QStringLiteral("Editcharset"));
  form->addRow(QStringLiteral("Charset"), charsetEdit);
  connect(fontButton, &QPushButton::clicked, &q, [this] { chooseFont(); });
  return fonts;
}

// The row colours and the rules drawn after every so many places.
QGroupBox* TTRGView::Private::buildTableBox(QWidget* tab) {
  auto* table = new QGroupBox(QStringLiteral("Tabelle"), tab);
  auto* form = new QFormLayout(table);
  oddRowColor = colorBox(QStringLiteral("ColorBox1"), table);
  evenRowColor = colorBox(QStringLiteral("ColorBox2"), table);
  form->addRow(QStringLiteral("Zeile 1,3,5..."), oddRowColor);
  form->addRow(QStringLiteral("Zeile 2,4,6..."), evenRowColor);
  lineAfterBox = new QCheckBox(QStringLiteral("Linien bei Platz"), table);
  lineAfterBox->setObjectName(QStringLiteral("CheckBoxLiniePlatz"));
  lineAfterSpin = new QSpinBox(table);
  lineAfterSpin->setObjectName(QStringLiteral("SpinEditLinieAb"));
  lineAfterSpin->setRange(1, 999);
  form->addRow(lineAfterBox, lineAfterSpin);
  return table;
}

// The memo texts above and below the list, kept in the regatta file as typed.
QGroupBox* TTRGView::Private::buildMemoBox(QWidget* tab) {
  auto* memos = new QGroupBox(QStringLiteral("Memo"), tab);
  auto* form = new QFormLayout(memos);
  memoTop = new QPlainTextEdit(memos);
  memoTop->setObjectName(QStringLiteral("MemoTop"));
  memoBottom = new QPlainTextEdit(memos);
  memoBottom->setObjectName(QStringLiteral("MemoButton"));
  for (QPlainTextEdit* memo : {memoTop, memoBottom}) {
    memo->setMaximumHeight(memo->fontMetrics().lineSpacing() * 6);
  }
  form->addRow(QStringLiteral("Memo Kopfzeile"), memoTop);
  form->addRow(QStringLiteral("Memo Fußzeile"), memoBottom);
  connect(memoTop, &QPlainTextEdit::textChanged, &q, [this] { memoChanged(memoTop, u"memoTop"); });
  connect(memoBottom, &QPlainTextEdit::textChanged, &q, [this] { memoChanged(memoBottom, u"memoBottom"); });
  return memos;
}

QWidget* TTRGView::Private::buildSpecialTab() {
  auto* tab = new QWidget(&q);
  tab->setObjectName(QStringLiteral("TabSheetSpezial"));
  auto* layout = new QHBoxLayout(tab);
  layout->addWidget(buildKangarooBox(tab));
  auto* choices = new QVBoxLayout;
  yardstickChoice =
      RadioGroup(QStringLiteral("Yardstick"), {QStringLiteral("Yardstick"), QStringLiteral("YS provisorisch (600)")},
                 tab, &yardstickFrame);
  choices->addWidget(yardstickFrame);
  QGroupBox* formatFrame = nullptr;
  timeFormatChoice = RadioGroup(QStringLiteral("Zeitformat"), {QStringLiteral("hh:mm"), QStringLiteral("hh:mm:ss")},
                                tab, &formatFrame);
  choices->addWidget(formatFrame);
  choices->addStretch(1);
  layout->addLayout(choices);
  layout->addStretch(1);
  connect(yardstickChoice, &QButtonGroup::idClicked, &q, [this](int id) { yardstickChosen(id); });
  return tab;
}

// The inputs of the kangaroo start list.
QGroupBox* TTRGView::Private::buildKangarooBox(QWidget* tab) {
  auto* frame = new QGroupBox(QStringLiteral("Känguruh-Start"), tab);
  auto* form = new QFormLayout(frame);
  kangarooRaceChoice = new QComboBox(frame);
  kangarooRaceChoice->setObjectName(QStringLiteral("ComboBoxWfSpezial"));
  form->addRow(QStringLiteral("Wettfahrt"), kangarooRaceChoice);
  durationEdit = new QLineEdit(frame);
  durationEdit->setObjectName(QStringLiteral("EditWfDauer"));
  form->addRow(QStringLiteral("Wettfahrtdauer (Minuten)"), durationEdit);
  zeroYardstickEdit = new QLineEdit(frame);
  zeroYardstickEdit->setObjectName(QStringLiteral("EditYSTNullboot"));
  form->addRow(QStringLiteral("Yardstick Nullboot"), zeroYardstickEdit);
  startTimeEdit = new QLineEdit(frame);
  startTimeEdit->setObjectName(QStringLiteral("TimeStartzeitKaenguruh"));
  startTimeEdit->setPlaceholderText(QStringLiteral("hh:mm:ss"));
  form->addRow(QStringLiteral("Startzeit"), startTimeEdit);
  keepZeroBoatBox = new QCheckBox(QStringLiteral("Startzeit bei Nullboot belassen"), frame);
  keepZeroBoatBox->setObjectName(QStringLiteral("CheckBoxNullboot"));
  form->addRow(keepZeroBoatBox);
  return frame;
}

// The fleet split: where the entries come from and into how many groups,
// the groups, the direction of dealing, and the log of the last split.
QWidget* TTRGView::Private::buildFleetSplitTab() {
  fleetTab = new QWidget(&q);
  fleetTab->setObjectName(QStringLiteral("TabSheetGruppensegeln"));
  auto* outer = new QHBoxLayout(fleetTab);
  auto* frame = new QGroupBox(QStringLiteral("Gruppensegeln  "), fleetTab);
  auto* columns = new QHBoxLayout(frame);
  // The choices as wide as their captions need in any font; the log takes the rest.
  auto* choicesPanel = new QWidget(frame);
  const QString widest = QStringLiteral("Einteilung Gold/Silber (z.B. Platz 1 - x in Gold!)");
  choicesPanel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  auto* choices = new QVBoxLayout(choicesPanel);
  choices->setContentsMargins(0, 0, 0, 0);
  QGroupBox* sourceFrame = nullptr;
  fleetSourceChoice =
      RadioGroup(QStringLiteral("Einteilung der Gruppen in "),
                 {QStringLiteral("Einteilung Meldeliste"), QStringLiteral("Einteilung Ergebnis"), widest}, choicesPanel,
                 &sourceFrame);
  sourceFrame->setObjectName(QStringLiteral("RadioGroupListe"));
  choices->addWidget(sourceFrame);
  auto* countForm = new QFormLayout;
  fleetCountSpin = new QSpinBox(choicesPanel);
  fleetCountSpin->setObjectName(QStringLiteral("SpinEditAntGruppen"));
  fleetCountSpin->setRange(2, 6);
  countForm->addRow(QStringLiteral("Anz. Gruppen:"), fleetCountSpin);
  choices->addLayout(countForm);
  goldPanel = new QWidget(choicesPanel);
  goldSpin = new QSpinBox(goldPanel);
  goldSpin->setObjectName(QStringLiteral("SpinEditTeilnehmer"));
  goldSpin->setRange(1, 9999);
  PanelForm(goldPanel)->addRow(QStringLiteral("Gold Platz 1 - "), goldSpin);
  choices->addWidget(goldPanel);
  choices->addLayout(buildFleetGroupBoxes(choicesPanel));
  fleetOrderChoice = RadioGroup(QStringLiteral("Richtung"),
                                {QStringLiteral("1-2-3-4...(6)  1-2-3-4...(6) (Zick-Zack)"),
                                 QStringLiteral("1-2-3-4...(6)  (6) ...4-3-2-1 (Schleife)")},
                                choicesPanel, &fleetOrderFrame);
  fleetOrderFrame->setObjectName(QStringLiteral("RadioGroupEinteilung"));
  choices->addWidget(fleetOrderFrame);
  fleetSortLabel = new QLabel(QStringLiteral("Sort: Rangliste"), choicesPanel);
  fleetSortLabel->setObjectName(QStringLiteral("LabelSort"));
  choices->addWidget(fleetSortLabel);
  auto* split = new QPushButton(QStringLiteral("Meldung einteilen"), choicesPanel);
  split->setObjectName(QStringLiteral("ButtonMeldung"));
  choices->addWidget(split, 0, Qt::AlignLeft);
  choices->addStretch(1);
  columns->addWidget(choicesPanel, 0, Qt::AlignLeft);
  fleetLog = new QPlainTextEdit(frame);
  fleetLog->setObjectName(QStringLiteral("MemoInfo"));
  fleetLog->setReadOnly(true);
  fleetLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  fleetLog->hide();
  columns->addWidget(fleetLog, 1);
  outer->addWidget(ScrolledPage(frame, fleetTab), 1);

  connect(fleetSourceChoice, &QButtonGroup::idClicked, &q, [this] { showFleetSplitControls(); });
  connect(fleetCountSpin, &QSpinBox::valueChanged, &q, [this] { showFleetSplitControls(); });
  connect(split, &QPushButton::clicked, &q, [this] { splitFleet(); });
  return fleetTab;
}

QFormLayout* TTRGView::Private::buildFleetGroupBoxes(QWidget* box) {
  fleetGroupForm = new QFormLayout;
  for (std::size_t i = 0; i < fleetGroupBoxes.size(); ++i) {
    QComboBox*& choice = fleetGroupBoxes[i];
    choice = new QComboBox(box);
    choice->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
    choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fleetGroupForm->addRow(QStringLiteral("Gruppe %1:").arg(i + 1), choice);
  }
  return fleetGroupForm;
}

// The page, and beside it the portal's send panel, hidden until "zu RO senden" opens it.
QWidget* TTRGView::Private::buildBrowserTab() {
  auto* tab = new QWidget(&q);
  auto* layout = new QHBoxLayout(tab);
  layout->setContentsMargins(0, 0, 0, 0);
  browser = new QWebEngineView(tab);
  browser->setObjectName(QStringLiteral("WebBrowserTalvo"));
  // A list page is data from the regatta file: nothing in it may run.
  browser->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  connect(browser, &QWebEngineView::loadStarted, &q, [] { QApplication::setOverrideCursor(Qt::WaitCursor); });
  connect(browser, &QWebEngineView::loadFinished, &q, [this](bool ok) {
    QApplication::restoreOverrideCursor();
    Q_EMIT q.pageShown(ok);
  });
  layout->addWidget(browser, 1);
  layout->addWidget(buildSendPanel(tab));
  return tab;
}

// The account, the event and the log of a transfer to the portal. Each edit
// stores what is typed at once; filling them in stores nothing.
QGroupBox* TTRGView::Private::buildSendPanel(QWidget* tab) {
  sendPanel = new QGroupBox(QStringLiteral("Regattaportal"), tab);
  sendPanel->setObjectName(QStringLiteral("GroupBoxSichtRO"));
  sendPanel->setMaximumWidth(sendPanel->fontMetrics().horizontalAdvance(u'x') * 60);
  auto* layout = new QVBoxLayout(sendPanel);
  auto* form = new QFormLayout;
  listTypeChoice = new QComboBox(sendPanel);
  listTypeChoice->setObjectName(QStringLiteral("ComboBoxListentyp"));
  listTypeChoice->setEnabled(false);  // the list name the kept series was built with
  form->addRow(QStringLiteral("Listentyp"), listTypeChoice);
  loginEdit = new QLineEdit(sendPanel);
  loginEdit->setObjectName(QStringLiteral("EditLogin"));
  form->addRow(QStringLiteral("Login"), loginEdit);
  passwordEdit = new QLineEdit(sendPanel);
  passwordEdit->setObjectName(QStringLiteral("EditPW"));
  passwordEdit->setEchoMode(QLineEdit::Password);
  form->addRow(QStringLiteral("Passwort"), passwordEdit);
  eventIdEdit = new QLineEdit(sendPanel);
  eventIdEdit->setObjectName(QStringLiteral("EditEventID"));
  form->addRow(QStringLiteral("Event ID"), eventIdEdit);
  layout->addLayout(form);
  auto* send = new QPushButton(QStringLiteral("Ergebnisliste zu RO senden"), sendPanel);
  send->setObjectName(QStringLiteral("BitBtnSend"));
  layout->addWidget(send);
  sendLog = new QPlainTextEdit(sendPanel);
  sendLog->setObjectName(QStringLiteral("MemoSend"));
  sendLog->setReadOnly(true);
  // The panel is narrow: the notes and each step's line wrap at its width
  // rather than being cut; scrolling to the end still shows the last one.
  sendLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  sendLog->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->addWidget(sendLog, 1);
  sendPanel->hide();

  connect(loginEdit, &QLineEdit::textEdited, &q, [this](const QString& text) { core::StorePortalLogin(store, text); });
  connect(passwordEdit, &QLineEdit::textEdited, &q,
          [this](const QString& text) { core::StorePortalPassword(store, text); });
  connect(eventIdEdit, &QLineEdit::textEdited, &q,
          [this](const QString& text) { core::StorePortalEventId(store, text); });
  connect(send, &QPushButton::clicked, &q, [this] { sendToPortal(); });
  return sendPanel;
}

ListKind TTRGView::Private::currentList() const {
  return static_cast<ListKind>(qBound(0, listChoice->currentRow(), core::kListKindCount - 1));
}

core::Grouping TTRGView::Private::wantedGrouping() const {
  return static_cast<core::Grouping>(qBound(0, groupingChoice->currentRow(), 3));
}

core::ListViewSettings TTRGView::Private::settingsFromControls() const {
  core::ListViewSettings s = loaded;
  s.list = currentList();
  s.grouping = core::ComputeListSelectionView(store, s.list, wantedGrouping()).grouping;
  s.selectedGroups = selectedGroups;
  s.filterIndex = qMax(0, groupFilter->currentIndex());
  s.race = qMax(0, raceChoice->currentIndex()) + 1;
  ReadSeriesInputs(series, s);
  s.vorgezogeneWertung = preliminaryBox->isChecked();
  for (const BoxControl& control : boxes) {
    core::FlagOf(s, *control.option) = control.box->isChecked();
  }
  s.fields.normierungWert = normValueSpin->value();
  s.page.landscape = orientationChoice->checkedId() == 1;
  s.page.pageBreakPerGroup = pageBreakChoice->checkedId() == 1;
  s.page.sonderzeichen = qMax(0, umlautChoice->checkedId());
  s.page.fontBig = fontBigChoice->currentIndex();
  s.page.fontNormal = fontNormalChoice->currentIndex();
  s.page.fontSmall = fontSmallChoice->currentIndex();
  s.page.fontName = fontName;
  s.page.charset = charsetEdit->text().trimmed();
  s.page.color1 = oddRowColor->currentIndex();
  s.page.color2 = evenRowColor->currentIndex();
  s.page.linieAb = lineAfterBox->isChecked();
  s.page.linieAbWert = lineAfterSpin->value();
  s.page.listenname = qMax(0, listNameChoice->currentIndex());
  s.page.haftung = waiverBox->isChecked();
  if (sortChoice->count() > 0) {
    s.sortIndex = qMax(0, sortChoice->currentIndex());
    s.sortKey = sortChoice->itemText(s.sortIndex);
  }
  for (std::size_t i = 0; i < freeFieldEdits.size(); ++i) {
    s.fields.freeFields[i] = freeFieldEdits[i]->text().trimmed();
  }
  s.fields.cdl = orcCellChoice->checkedId() == 1;
  s.kangarooInputs = kangarooFromControls();
  core::FleetSplitChoices& split = s.fleetSplit;
  for (std::size_t i = 0; i < kKeptFleetBoxes.size(); ++i) {
    split.*kKeptFleetBoxes[i] = fleetGroupBoxes[i]->currentIndex();
  }
  split.source = qMax(0, fleetSourceChoice->checkedId());
  split.order = qMax(0, fleetOrderChoice->checkedId());
  split.count = fleetCountSpin->value();
  return s;
}

core::KangarooInputs TTRGView::Private::kangarooFromControls() const {
  core::KangarooInputs k;
  k.duration = durationEdit->text().trimmed();
  k.zeroYardstick = zeroYardstickEdit->text().trimmed();
  k.start = startTimeEdit->text().trimmed();
  k.race = qMax(0, kangarooRaceChoice->currentIndex()) + 1;
  k.provisional = yardstickChoice->checkedId() == 1;
  k.seconds = timeFormatChoice->checkedId() == 1;
  k.keepZeroBoat = keepZeroBoatBox->isChecked();
  return k;
}

void TTRGView::Private::showSettings(const core::ListViewSettings& s) {
  const bool wasApplying = applying;
  applying = true;
  loaded = s;
  selectedGroups = s.selectedGroups;

  const QSignalBlocker filterBlock(groupFilter);
  groupFilter->clear();
  groupFilter->addItems(core::GroupFilterChoices(store));
  groupFilter->setCurrentIndex(s.filterIndex < groupFilter->count() ? s.filterIndex : 0);
  const QSignalBlocker raceBlock(raceChoice);
  raceChoice->clear();
  raceChoice->addItems(core::RaceChoiceTexts(store));
  raceChoice->setCurrentIndex(qMin(s.race - 1, raceChoice->count() - 1));
  ShowSeriesInputs(series, s, store.AnzWf());
  preliminaryBox->setChecked(s.vorgezogeneWertung);

  const std::vector<bool DataFields::*> hidden = core::HiddenFieldBoxes(store);
  for (const BoxControl& control : boxes) {
    const auto* field = std::get_if<bool DataFields::*>(&control.option->member);
    const bool offered = field == nullptr || std::find(hidden.begin(), hidden.end(), *field) == hidden.end();
    control.box->setVisible(offered);
    control.box->setChecked(offered && core::FlagOf(s, *control.option));
  }
  normValueSpin->setValue(qRound(s.fields.normierungWert));
  CheckId(orientationChoice, s.page.landscape ? 1 : 0);
  CheckId(pageBreakChoice, s.page.pageBreakPerGroup ? 1 : 0);
  CheckId(umlautChoice, s.page.sonderzeichen);
  fontBigChoice->setCurrentIndex(s.page.fontBig);
  fontNormalChoice->setCurrentIndex(s.page.fontNormal);
  fontSmallChoice->setCurrentIndex(s.page.fontSmall);
  fontName = s.page.fontName;
  fontButton->setText(fontName.isEmpty() ? QStringLiteral("Schrift: Default") : fontName);
  charsetEdit->setText(s.page.charset);
  oddRowColor->setCurrentIndex(qBound(0, s.page.color1, 15));
  evenRowColor->setCurrentIndex(qBound(0, s.page.color2, 15));
  lineAfterBox->setChecked(s.page.linieAb);
  lineAfterSpin->setValue(s.page.linieAbWert);
  listNameChoice->setCurrentIndex(qBound(0, s.page.listenname, listNameChoice->count() - 1));
  waiverBox->setChecked(s.page.haftung);
  sortChoice->clear();
  sortChoice->addItems(core::EntrySortChoices(store));
  sortChoice->setCurrentIndex(s.sortIndex < sortChoice->count() ? s.sortIndex : 0);
  for (std::size_t i = 0; i < freeFieldEdits.size(); ++i) {
    freeFieldEdits[i]->setText(s.fields.freeFields[i]);
  }
  CheckId(orcCellChoice, s.fields.cdl ? 1 : 0);
  const core::KangarooInputs& k = s.kangarooInputs;
  durationEdit->setText(k.duration);
  zeroYardstickEdit->setText(k.zeroYardstick);
  startTimeEdit->setText(k.start);
  keepZeroBoatBox->setChecked(k.keepZeroBoat);
  kangarooRaceChoice->clear();
  kangarooRaceChoice->addItems(core::RaceChoiceTexts(store));
  kangarooRaceChoice->setCurrentIndex(qMin(k.race - 1, kangarooRaceChoice->count() - 1));
  CheckId(yardstickChoice, k.provisional ? 1 : 0);
  zeroYardstickEdit->setEnabled(!k.provisional);
  CheckId(timeFormatChoice, k.seconds ? 1 : 0);
  tabs->setTabVisible(tabs->indexOf(specialTab), core::HasKangarooRace(store));
  const core::FleetSplitChoices& split = s.fleetSplit;
  fillFleetGroupBoxes();
  for (std::size_t i = 0; i < kKeptFleetBoxes.size(); ++i) {
    const int kept = split.*kKeptFleetBoxes[i];
    fleetGroupBoxes[i]->setCurrentIndex(kept < fleetGroupBoxes[i]->count() ? kept : -1);
  }
  CheckId(fleetSourceChoice, split.source);
  CheckId(fleetOrderChoice, split.order);
  {
    const QSignalBlocker countBlock(fleetCountSpin);
    fleetCountSpin->setValue(split.count);
  }
  showFleetSplitTab();

  {
    const QSignalBlocker groupingBlock(groupingChoice);
    groupingChoice->setCurrentRow(static_cast<int>(s.grouping));
  }
  {
    const QSignalBlocker listBlock(listChoice);
    listChoice->setCurrentRow(static_cast<int>(core::OfferedList(store, s.list)));
  }
  selectionChanged(core::SelectionChoice::List);
  applying = wasApplying;
}

void TTRGView::Private::activate() {
  const core::IniDocument ini = trgIniDocument();
  const core::ListViewSettings stored = core::LoadWindowViewSettings(store, ini);
  // What no file keeps stays as the user set it in this window.
  showSettings(activatedOnce ? core::WithUnstoredChoices(stored, settingsFromControls()) : stored);
  activatedOnce = true;

  const bool wasApplying = applying;
  applying = true;
  memoTop->setPlainText(core::ReadMemoLines(store, u"memoTop").join(u'\n'));
  memoBottom->setPlainText(core::ReadMemoLines(store, u"memoBottom").join(u'\n'));
  applying = wasApplying;
  lastStored = settingsFromControls();
  showPublishing();
}

void TTRGView::Private::showPublishing() {
  portalAction->setVisible(core::ReadCommandSwitches(store).portal);
  federationAction->setVisible(core::HasFederationClub(store));
}

void TTRGView::Private::deactivate() {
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

void TTRGView::Private::selectionChanged(core::SelectionChoice choice) {
  const core::SelectionRebuild rebuild = core::RebuildAfterChange(choice, wantedGrouping());
  if (rebuild.lists) {
    showLists();
  }
  if (rebuild.panel) {
    showPanel();
  }
  if (rebuild.groups) {
    refreshGroupList();
  }
}

void TTRGView::Private::showLists() {
  const core::ListSelectionView view = core::ComputeListSelectionView(store, currentList(), wantedGrouping());
  for (int i = 0; i < listChoice->count(); ++i) {
    QListWidgetItem* item = listChoice->item(i);
    const bool enabled = view.listEnabled[static_cast<std::size_t>(i)];
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    item->setCheckState(i == listChoice->currentRow() ? Qt::Checked : Qt::Unchecked);
  }
  if (QListWidgetItem* item = listChoice->currentItem()) {
    q.setWindowTitle(item->text());
  }
}

void TTRGView::Private::showPanel() {
  const core::ListSelectionView view = core::ComputeListSelectionView(store, currentList(), wantedGrouping());
  {
    const QSignalBlocker block(groupingChoice);
    for (int i = 0; i < groupingChoice->count(); ++i) {
      QListWidgetItem* item = groupingChoice->item(i);
      const bool enabled = view.groupingEnabled[static_cast<std::size_t>(i)];
      item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
      item->setCheckState(i == static_cast<int>(view.grouping) ? Qt::Checked : Qt::Unchecked);
    }
    groupingChoice->item(0)->setText(view.allEntriesText);
    groupingChoice->setCurrentRow(static_cast<int>(view.grouping));
  }
  racePanel->setVisible(view.raceChoice);
  series.panel->setVisible(view.raceSelection);
  series.pressPanel->setVisible(view.pressReport);
  preliminaryBox->setVisible(view.vorgezogeneWertung);
  groupPanel->setVisible(view.groupList);
  sortPanel->setVisible(view.sortPanel);
  signaturePanel->setVisible(view.signaturePanel);
}

void TTRGView::Private::refreshGroupList() {
  const QSignalBlocker block(groupList);
  groupList->clear();
  const core::ListViewSettings settings = settingsFromControls();
  const QString notOffered = core::GroupsNotOfferedText(store, settings);
  groupsNotOffered->setText(notOffered);
  groupsNotOffered->setVisible(!notOffered.isEmpty());
  for (const core::ListGroupItem& group : core::ListGroupItems(store, settings)) {
    auto* item = new QTreeWidgetItem(groupList, {group.id, group.text.section(u';', 1)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, group.checked ? Qt::Checked : Qt::Unchecked);
  }
  if (groupList->currentItem() == nullptr && groupList->topLevelItemCount() > 0) {
    groupList->setCurrentItem(groupList->topLevelItem(0));
  }
}

void TTRGView::Private::groupTicked(QTreeWidgetItem* item) {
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
  for (int i = 0; i < groupList->topLevelItemCount(); ++i) {
    groupList->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  }
  if (checked && groupList->topLevelItemCount() > 0) {
    groupList->setCurrentItem(groupList->topLevelItem(0));
  }
}

void TTRGView::Private::discardsChanged(int value) {
  if (!applying) {
    core::WriteDiscardCount(store, value);
  }
}

void TTRGView::Private::memoChanged(QPlainTextEdit* memo, QStringView key) {
  if (!applying) {
    core::WriteMemoLines(store, key, memo->toPlainText().split(u'\n'));
  }
}

void TTRGView::Private::bannerToggled(bool checked) {
  if (!checked && !applying) {
    c.dialogs.message(
        QStringLiteral("Bitte unterstütz mit dem Banner unsere Arbeit.\n\nDanke Dein Talvo Regatta Team"));
  }
}

void TTRGView::Private::chooseFont() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, QFont(fontName), &q);
  if (ok) {
    fontName = font.family();
    fontButton->setText(fontName);
  }
}

void TTRGView::Private::yardstickChosen(int id) {
  const bool provisional = id == 1;
  if (provisional && kangarooRaceChoice->currentIndex() < 0) {
    c.dialogs.message(QStringLiteral("Bitte zuerst die Wettfahrt wählen!"));
    return;
  }
  zeroYardstickEdit->setEnabled(!provisional);
  if (provisional) {
    zeroYardstickEdit->setText(core::ProvisionalZeroYardstick(store));
  }
}

void TTRGView::Private::showSpecialTab() {
  yardstickFrame->setVisible(core::HasFederationClub(store));
  const core::KangarooInputs offered = core::OfferedKangarooInputs(store, kangarooFromControls());
  CheckId(yardstickChoice, offered.provisional ? 1 : 0);
  zeroYardstickEdit->setEnabled(!offered.provisional);
  CheckId(timeFormatChoice, offered.seconds ? 1 : 0);
}

void TTRGView::Private::showFleetSplitTab() {
  const core::FleetSplitPage page =
      core::FleetSplitPageOf(store, core::SplitSource::EntryList, fleetCountSpin->value(), sortChoice->currentText());
  tabs->setTabVisible(tabs->indexOf(fleetTab), page.shown);
  fleetSortLabel->setText(page.sortLabel);
  if (tabs->currentWidget() == fleetTab) {
    fillFleetGroupBoxes();
  }
  showFleetSplitControls();
}

// Every group in each box; each box keeps the item it had.
void TTRGView::Private::fillFleetGroupBoxes() {
  const QStringList items = core::FleetSplitGroupItems(store);
  for (QComboBox* choice : fleetGroupBoxes) {
    const int kept = choice->currentIndex();
    choice->clear();
    for (const QString& item : items) {
      choice->addItem(item, item.section(u';', 0, 0));
    }
    choice->setCurrentIndex(kept < choice->count() ? kept : -1);
  }
}

void TTRGView::Private::showFleetSplitControls() {
  const auto source = static_cast<core::SplitSource>(qMax(0, fleetSourceChoice->checkedId()));
  const core::FleetSplitPage page =
      core::FleetSplitPageOf(store, source, fleetCountSpin->value(), sortChoice->currentText());
  {
    const QSignalBlocker countBlock(fleetCountSpin);
    fleetCountSpin->setValue(page.groupCount);
  }
  for (std::size_t i = 2; i < fleetGroupBoxes.size(); ++i) {
    fleetGroupForm->setRowVisible(fleetGroupBoxes[i], static_cast<int>(i) < page.groupCount);
  }
  goldPanel->setVisible(page.goldShown);
  fleetOrderFrame->setVisible(page.orderShown);
  fleetSortLabel->setVisible(page.sortShown);
}

core::FleetSplitOptions TTRGView::Private::fleetSplitFromControls() const {
  core::FleetSplitOptions options;
  options.source = static_cast<core::SplitSource>(qMax(0, fleetSourceChoice->checkedId()));
  options.order = static_cast<core::SplitOrder>(qMax(0, fleetOrderChoice->checkedId()));
  options.gold = goldSpin->value();
  for (int i = 0; i < fleetCountSpin->value(); ++i) {
    options.targets.append(fleetGroupBoxes[static_cast<std::size_t>(i)]->currentData().toString());
  }
  return options;
}

void TTRGView::Private::splitFleet() {
  const core::FleetSplitOptions options = fleetSplitFromControls();
  const QStringList source = options.source == core::SplitSource::EntryList
                                 ? builtEntries
                                 : core::SeriesOrder(seriesBuild.series, seriesBuild.seriesBoats);
  if (const auto problem = core::FleetSplitProblem(static_cast<int>(source.size()), options)) {
    c.dialogs.message(core::GermanText(*problem));
    return;
  }
  const bool cleanUp = c.dialogs.askYesNo(core::FleetSplitQuestion());
  fleetLog->show();
  fleetLog->setPlainText(core::SplitFleet(store, source, options, cleanUp).join(u'\n'));
  c.dialogs.message(QStringLiteral("Gruppen neu eingeteilt!"));
}

void TTRGView::Private::refresh() {
  try {
    core::ListViewSettings settings = settingsFromControls();
    saveViewSettings(settings);
    refreshGroupList();
    settings.kangaroo = tabs->currentWidget() == specialTab;
    settings.pressReport = std::exchange(pressPrint, false);
    loaded.kangaroo = settings.kangaroo;
    if (settings.kangaroo && !core::KangarooMissingInputs(settings.kangarooInputs, store.AnzWf()).isEmpty()) {
      c.dialogs.message(QStringLiteral("Missing Data: Kanguru"));
      return;
    }
    if (!buildAndShow(settings)) {
      tabs->setCurrentWidget(listsTab);
      groupList->setFocus();
    }
  } catch (const std::exception& error) {
    qWarning().noquote() << "list refresh:" << error.what();
    c.dialogs.error(QStringLiteral("Fehler beim Erzeugen der Ansichten !"));
  }
}

bool TTRGView::Private::buildAndShow(const core::ListViewSettings& settings) {
  const core::IniDocument ini = trgIniDocument();
  const core::ListEnvironment environment{c.programFolder, QDateTime::currentDateTime(), c.language};
  const core::ResultListBuild build = core::BuildList(store, settings, environment, ini, false, c.dialogs);
  if (!build.built) {
    return false;
  }
  const QString path = core::WindowPageFile(c.programFolder, settings);
  if (const std::optional<QString> error = core::WriteFileAtomically(path, core::PageBytes(build.output))) {
    c.dialogs.error(*error);
    return true;
  }
  pageFile = path;
  // Kept only with their page written, and only for the lists they stand
  // for: a kangaroo list built from either tab is neither.
  if (settings.list == ListKind::Meldeliste && !settings.kangaroo) {
    builtEntries = build.entries;
  }
  if (settings.list == ListKind::Gesamtergebnis && !core::IsEntryList(settings) && !settings.pressReport) {
    seriesBuild = build;
    seriesSettings = settings;
    seriesPage = path;
  } else if (path == seriesPage) {
    seriesPage.clear();  // another list took the series' page file
  }
  scratchSheetsShown = core::PrintsSheetBySheet(settings);
  logoFiles = build.output.logoFiles;
  tabs->setCurrentWidget(viewTab);
  showPage();
  return true;
}

void TTRGView::Private::showPage() {
  if (pageFile.isEmpty()) {
    return;
  }
  const QUrl url = QUrl::fromLocalFile(pageFile);
  // The page file keeps its name from list to list: the same address must be read anew.
  if (browser->url() == url) {
    browser->reload();
  } else {
    browser->load(url);
  }
}

void TTRGView::Private::print() {
  if (pageFile.isEmpty() || printing) {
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
  QFile file(pageFile);
  if (!file.open(QIODevice::ReadOnly)) {
    c.dialogs.error(QStringLiteral("Error by creating Scratch Sheets"));
    return;
  }
  const std::vector<QByteArray> pieces = core::ScratchSheetPieces(file.readAll());
  const QString printedTo = pdfFileOf(printer);
  printing = true;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const int sheet = static_cast<int>(i) + 1;
    const QString piece = core::NumberedPiecePath(pageFile, sheet);
    const QString pdf = core::SheetPdfPath(pageFile, printedTo, sheet);
    if (core::WriteFileAtomically(piece, pieces[i]) || !LoadPageAndWait(*browser, piece) ||
        !writePdfAndWait(pdf, printer.pageLayout()) || (printedTo.isEmpty() && !sendToPrinter(pdf))) {
      c.dialogs.error(QStringLiteral("Error by creating Scratch Sheets"));
      break;
    }
  }
  printing = false;
  showPage();
}

// The preview is the PDF the printer would get, shown by the desktop's PDF
// viewer: the same pages, with text that can be searched and copied.
void TTRGView::Private::preview() {
  if (pageFile.isEmpty() || printing) {
    return;
  }
  writePdf(core::PreviewPdfPath(pageFile), PdfUse::Preview, printer.pageLayout());
}

// Printed from the page without the screen forms of tables too wide for
// paper (their printed blocks stay), in a view of its own, so that the list
// shown stays as it is.
void TTRGView::Private::writePdf(const QString& path, PdfUse use, QPageLayout layout) {
  printing = true;
  pdfUse = use;
  if (printView == nullptr) {
    // Made on the first print: most list windows never print.
    printView = new QWebEngineView(&q);
    printView->hide();
    printView->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    connect(printView->page(), &QWebEnginePage::pdfPrintingFinished, &q,
            [this](const QString& done, bool ok) { pdfFinished(done, ok); });
  }
  QFile page(pageFile);
  const QString printed = core::PrintRenditionPath(pageFile);
  if (!page.open(QIODevice::ReadOnly) || core::WriteFileAtomically(printed, core::PrintRendition(page.readAll())) ||
      !LoadPageAndWait(*printView, printed)) {
    pdfFinished(path, false);
    return;
  }
  printView->page()->printToPdf(path, listLayout(layout));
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
      connect(browser->page(), &QWebEnginePage::pdfPrintingFinished, &loop, [&](const QString&, bool ok) {
        written = ok;
        loop.quit();
      });
  browser->page()->printToPdf(path, listLayout(layout));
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

void TTRGView::Private::exportHtml() {
  if (pageFile.isEmpty() || !QFileInfo::exists(pageFile)) {
    return;
  }
  const QStringList chosen =
      c.dialogs.chooseFiles({FileRequest::Mode::Save, QStringLiteral("Save to"),
                             QFileInfo(store.filename()).absolutePath(), QStringLiteral("WEB; html (*.html)|*.html")});
  if (chosen.isEmpty()) {
    return;
  }
  if (const std::optional<QString> note =
          core::ExportPage(pageFile, chosen.front(), logoFiles, c.programFolder, c.dialogs)) {
    c.dialogs.message(*note);
  }
}

void TTRGView::Private::exportCsv() {
  const core::CsvExportChoice choice = core::CsvExportOf(currentList(), tabs->currentWidget() == specialTab);
  tabs->setCurrentWidget(viewTab);
  if (choice.refusal) {
    c.dialogs.message(*choice.refusal);
    return;
  }
  if (choice.resetsChoice) {
    listChoice->setCurrentRow(static_cast<int>(choice.list));
  }
  try {
    core::ListViewSettings settings = settingsFromControls();
    settings.list = choice.list;
    settings.kangaroo = false;
    const QStringList chosen =
        c.dialogs.chooseFiles({FileRequest::Mode::Save, QStringLiteral("CSV-Export"),
                               QFileInfo(store.filename()).absolutePath(), QStringLiteral("CSV-Export (*.csv)|*.csv")});
    if (chosen.isEmpty()) {
      return;
    }
    const QString file = core::ExportTarget(chosen.front(), u"csv");
    if (QFileInfo::exists(file) && !c.dialogs.askYesNo(QStringLiteral("Overwrite existing file:\r") + file)) {
      return;
    }
    const core::ListEnvironment environment{c.programFolder, QDateTime::currentDateTime(), c.language};
    core::HeldMessages held(c.dialogs);
    const core::ResultListBuild build = core::BuildList(store, settings, environment, trgIniDocument(), true, held);
    if (!build.built) {
      held.release();
      return;
    }
    if (const std::optional<QString> error = core::WriteFileAtomically(file, core::PageBytes(build.output))) {
      c.dialogs.error(QStringLiteral("Fehler beim Erzeugen des Exports csv !\n") + *error);
      return;
    }
    held.release(file);
  } catch (const std::exception& error) {
    qWarning().noquote() << "csv export:" << error.what();
    c.dialogs.error(QStringLiteral("Fehler beim Erzeugen des Exports csv !"));
  }
}

core::PortalListChoice TTRGView::Private::keptSeriesChoice() const {
  return core::PortalChoiceOf(store, seriesSettings, seriesBuild.series.gesamtzahl, seriesPage);
}

void TTRGView::Private::openSendPanel() {
  sendPanel->hide();
  const QString host = core::PortalHost(core::ReadNetworkSettings(c.trgIni).portalUrl);
  const core::PortalListChoice chosen =
      core::PortalChoiceOf(store, settingsFromControls(), seriesBuild.series.gesamtzahl, seriesPage);
  if (const auto refusal = core::PortalPanelRefusal(chosen, host)) {
    c.dialogs.message(core::GermanText(*refusal));
    return;
  }
  sendLog->setPlainText(
      QStringLiteral("HINWEIS:\n"
                     "1.) Ein Abgleich der Meldedaten mit RO ist noch nicht möglich\n"
                     "2.) Es wird nur die Ergebnisliste übertragen"));
  listTypeChoice->clear();
  for (int i = 0; i < listNameChoice->count(); ++i) {
    listTypeChoice->addItem(listNameChoice->itemText(i));
  }
  // The list name the kept series was built with: it is what is sent.
  listTypeChoice->setCurrentIndex(seriesSettings.page.listenname);
  const core::PortalAccount account = core::ReadPortalAccount(store);
  loginEdit->setText(account.login);
  passwordEdit->setText(account.password);
  eventIdEdit->setText(account.eventId);
  tabs->setCurrentWidget(viewTab);
  sendPanel->show();
}

void TTRGView::Private::sendToPortal() {
  const core::NetworkSettings network = core::ReadNetworkSettings(c.trgIni);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const core::PortalSendResult sent = core::SendPortalResult(
      store, keptSeriesChoice(), core::ReadPortalAccount(store), network, transferLog, QDir::homePath(),
      QDateTime::currentDateTime(), [this](const QString& line) { sendLog->appendPlainText(line); });
  QApplication::restoreOverrideCursor();
  // The last line, which says how it ended, in view.
  sendLog->verticalScrollBar()->setValue(sendLog->verticalScrollBar()->maximum());
  if (sent.refused) {
    return;  // the panel's log says why
  }
  const QString caption = QStringLiteral("Connect To ") + core::PortalHost(network.portalUrl) + QStringLiteral("\n\n");
  if (sent.sent) {
    c.dialogs.message(caption + QStringLiteral("Ergebnis erfolgreich zu RaceOffice übertragen!"));
  } else {
    c.dialogs.error(caption + QStringLiteral("Ergebnis nicht erfolgreich übertragen!\n") +
                    core::GermanText(sent.failure));
  }
}

void TTRGView::Private::sendToFederation() {
  const core::PortalListChoice kept = keptSeriesChoice();
  const core::FederationSource source = core::FederationSourceOf(
      kept.starters, seriesSettings.grouping != core::Grouping::AlleMeldungen, kept.checkedGroups);
  if (source.refusal) {
    c.dialogs.message(*source.refusal);
    return;
  }
  if (!source.question.isEmpty() && !c.dialogs.askYesNo(source.question)) {
    return;
  }
  const core::FederationResultFile file =
      core::FederationResultXml(store, source.groupId, seriesBuild.series, seriesBuild.seriesBoats, kept.listName);
  const QString path = core::FederationResultPath(c.programFolder, store.filename(), QDateTime::currentDateTime());
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    c.dialogs.error(QStringLiteral("Der Ordner kann nicht angelegt werden: ") + QFileInfo(path).absolutePath());
    return;
  }
  if (const std::optional<QString> error = core::WriteFileAtomically(path, core::FederationResultBytes(file))) {
    c.dialogs.error(*error);
    return;
  }
  OeSVContext opening{c};
  opening.page = OeSVContext::Page::Send;
  opening.sendFile = path;
  opening.sendFileWithoutNumber = file.noRegattaNumber;
  TTRGOeSV window(std::move(opening), &q);
  window.exec();
}

void TTRGView::Private::showHelp() {
  core::ShowHelpPage(c.shell, c.dialogs, c.programFolder, QStringLiteral("view.htm"));
}

void TTRGView::Private::closeWindow() { FrameOf(q).close(); }

TTRGView::TTRGView(const ListWindowContext& context, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Private>(*this, context)) {
  setObjectName(QStringLiteral("TTRGView"));
  setWindowTitle(kCaption);
  d->build();
  d->activate();
  d->tabs->setCurrentWidget(d->listsTab);
}

TTRGView::~TTRGView() = default;

QString TTRGView::pageFileName() const { return d->pageFile; }

void TTRGView::printTo(QPrinter& printer) {
  if (const QString printedTo = pdfFileOf(printer); !printedTo.isEmpty()) {
    d->writePdf(printedTo, Private::PdfUse::File, printer.pageLayout());
    return;
  }
  d->printerName = printer.printerName();
  d->copies = printer.copyCount();
  d->writePdf(core::PrinterPdfPath(d->pageFile), Private::PdfUse::Printer, printer.pageLayout());
}

void TTRGView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (frame != nullptr && frame != d->mdiFrame) {
    d->mdiFrame = frame;
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
      if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive)) {
        d->activate();
      } else if (before.testFlag(Qt::WindowActive) && !now.testFlag(Qt::WindowActive)) {
        d->deactivate();
      }
    });
  }
}

void TTRGView::closeEvent(QCloseEvent* event) {
  d->deactivate();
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
