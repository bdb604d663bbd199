/*
 * The entry window for one race's finishes: the race chosen at the top, boats without a result on
 * the left, result-code buttons and a corrected clock in the middle, placed boats on the right,
 * then the "Protokoll" and "Optionen" tabs. reload fills the race selector from the store and the
 * ini index, then raceChosen refills every list and page for that race. Finishes arrive through
 * eventFilter (Enter in the search or the list, dated by the key's own timestamp), a double click
 * or the code buttons and menus, and each change is written through core functions and ends in
 * afterChange. The loading_ flag stays set while controls are filled from the store, so that their
 * change signals write nothing back.
 */
#include "gui/races/TRG_Wettfahrt.h"

#include "core/races/finish_taking.h"
#include "core/races/race_exchange.h"
#include "core/races/race_settings.h"
#include "core/settings/command_switches.h"
#include "core/store/master_data.h"
#include "gui/base/fit_widgets.h"
#include "gui/base/flow_layout.h"
#include "gui/base/translation.h"
#include "gui/base/window_helpers.h"
#include "gui/races/TRG_wettf_korrektur.h"
#include "gui/races/race_record_page.h"
#include "gui/races/race_result_lists.h"
#include "gui/races/race_standing_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// Used as the object name and handed to StoreWindow; kSection is the ini section that holds the
// keys "Wf" (chosen race) and "Sort" (placed sort).
const QString kComponentName = QStringLiteral("TRGWettfahrt");
const QString kSection = QStringLiteral("Wettfahrt");
// Filter given to every file request here, for the two exports and the import alike.
const QString kExchangeFilter = QStringLiteral("Export *.csv|*.csv");

// code is the button's caption, its object name, its key in codeButtons and the value passed to
// setCode; hint becomes its tooltip.
struct CodeButton {
  const char* code;
  const char* hint;
};
// The result codes and commands beside the lists, in the order shown.
constexpr CodeButton kCodeButtons[] = {
    {"DNC", "DNC Nicht ins Startgebiet gekommen"},
    {"DNS", "DNS Nicht gestartet (nicht OCS oder BFD)"},
    {"OCS", "OCS Auf der Bahnseite der Startlinie und Regel 29.1 oder 30.1 nicht befolgt"},
    {"BFD", "BFD Ausgeschlossen nach Regel 30.3"},
    {"DNF", "DNF Nicht durchs Ziel gegangen"},
    {"RET", "RET - aufgegeben"},
    {"DSQ", "DSQ Disqualifikation"},
    {"DNE", "DNE Disqualification kann nach Regel 89.3(b) nicht gestrichen werden"},
    {"DGM", "DGM Disqualification nach Regel 69.1(b)(2); nicht streichbar"},
    {"UFD", "UFD U-Flag Disqualifikation"},
    {"NSC", "NSC - Did not sail the course"},
    {"RDG", "RDG wiedergutmachung gewährt"},
    {"DPI", "DPI beliebige individuelle Strafe"},
    {"SCP", "SCP - Punkte Strafe nach Regel 44.3"},
    {"ZFP", "ZFP Z-Flaggen-Strafe Regel 30.2"},
    {"COR", "Teilnehmer Ergebnis korrigieren"},
    {"DEL", "Teilnehmer Ergebnis löschen !!!"},
};
// The codes of the two pop-up menus; "RAF" sets "RET".
const QStringList kUnplacedMenuCodes{"DNC", "DNS", "OCS", "BFD", "DNF", "RAF", "DSQ", "DNE"};
// The placed-boat menu offers the unplaced list's codes plus DGM, RDG, SCP, ZFP and DPI; build
// puts "Löschen" and "Zeit/Platz korrigieren" above them.
const QStringList kPlacedMenuCodes{"DNC", "DNS", "OCS", "BFD", "DNF", "RAF", "DSQ",
                                   "DNE", "DGM", "RDG", "SCP", "ZFP", "DPI"};
// Codes that need the result details dialog.
const QStringList kDialogCodes{"RDG", "DPI", "SCP", "ZFP", "COR"};

}  // namespace

// Holds pointers only; each widget is owned by its Qt parent, while the timer and the map live in
// the struct and go with ui.
struct TTRGWettfahrt::Controls {
  QComboBox* races = nullptr;
  QTabWidget* pages = nullptr;
  QPushButton* startGroups = nullptr;
  QPushButton* orcIntCourses = nullptr;
  QPushButton* orcCourses = nullptr;
  QPushButton* yardstickCourses = nullptr;
  // Page "Wettfahrt".
  QLineEdit* search = nullptr;
  QComboBox* unplacedSort = nullptr;
  QSpinBox* columns = nullptr;
  QCheckBox* boatInfo = nullptr;
  UnplacedView* unplaced = nullptr;
  QComboBox* placedSort = nullptr;
  PlacedView* placed = nullptr;
  QLabel* clock = nullptr;
  QWidget* clockCorrection = nullptr;
  QCheckBox* pcTime = nullptr;
  // Keyed by code text, so the placed-selection handler can switch ZFP, SCP and RDG by name.
  std::map<QString, QPushButton*> codeButtons;
  // Ticks once a second to redraw the clock; it is a member, so it stops when the window and ui
  // go.
  QTimer timer;
  RaceRecordPage* record = nullptr;  // page "Protokoll"
  RaceStandingBar* standing = nullptr;
  // Page "Optionen".
  QComboBox* oneDay = nullptr;
  QComboBox* markScoring = nullptr;
  QComboBox* discardable = nullptr;
  QComboBox* pursuit = nullptr;
  QLineEdit* pointsFactor = nullptr;
  QLineEdit* raceMark = nullptr;
};

// build must come before everything else here, since the sort, reload and focus all reach into ui.
TTRGWettfahrt::TTRGWettfahrt(WettfahrtContext context, QWidget* parent)
    : StoreWindow(context.store, context.trgIni, kComponentName, parent),
      ui(std::make_unique<Controls>()),
      context_(std::move(context)) {
  setObjectName(kComponentName);
  setWindowTitle(QObject::tr("Talvo RS Wettfahrt"));
  build();
  // The sort kept at the last close; coming back to the window keeps the one chosen since.
  ui->placedSort->setCurrentIndex(
      std::clamp(context_.trgIni.readInteger(kSection, QStringLiteral("Sort"), 0), 0, ui->placedSort->count() - 1));
  // Fills the race selector and then every list, after the placed sort above, so the first fill
  // already uses that sort.
  reload();
  // Ready for the first sail number.
  ui->search->setFocus();
  // Between ticks the clock is only redrawn by reload and correctClock, which is why both call
  // showClock themselves.
  connect(&ui->timer, &QTimer::timeout, this, [this] { showClock(); });
  ui->timer.start(1000);
}

TTRGWettfahrt::~TTRGWettfahrt() = default;

// Races count from 1: index 0 is race 1, and an empty selector (index -1) gives 0, which each
// race() < 1 guard below treats as no race.
int TTRGWettfahrt::race() const { return ui->races->currentIndex() + 1; }

void TTRGWettfahrt::build() {
  auto* layout = new QVBoxLayout(this);
  auto* top = new FlowLayout;
  top->addWidget(new QLabel(QObject::tr("Wettfahrt:"), this));
  ui->races = new QComboBox(this);
  ui->races->setObjectName(QStringLiteral("races"));
  ui->races->setMinimumContentsLength(24);
  top->addWidget(ui->races);
  // The object name is the trimmed caption, so "Start Gruppen " is named without its trailing
  // space.
  const auto topButton = [&](const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(caption.trimmed());
    top->addWidget(button);
    return button;
  };
  QPushButton* definition = topButton(QObject::tr("Wettfahrt Definition"));
  ui->orcIntCourses = topButton(QObject::tr("ORCint"));
  ui->orcCourses = topButton(QObject::tr("ORC Spez"));
  ui->yardstickCourses = topButton(QStringLiteral("YS"));
  QPushButton* start = topButton(QObject::tr("Startzeit"));
  ui->startGroups = topButton(QObject::tr("Start Gruppen "));
  // The standing bar puts its controls into the same top row; its callback notifies the owner and
  // refills the lists.
  ui->standing = new RaceStandingBar(
      context_.store, context_.dialogs,
      [this] {
        notifyChanged();
        fillLists();
      },
      *top, this);
  layout->addLayout(top);
  layout->addWidget(ui->standing);

  ui->pages = new QTabWidget(this);
  ui->pages->setObjectName(QStringLiteral("pages"));
  ui->pages->addTab(buildEntryPage(), QObject::tr("Wettfahrt"));
  // The page gets race() as a function, so it always reads the current choice, and afterChange, so
  // its edits write the standing and notify like this window's own.
  ui->record = new RaceRecordPage(
      context_.store, context_.dialogs, context_.language, [this] { return race(); }, [this] { afterChange(); }, this);
  ui->pages->addTab(ScrolledPage(ui->record, ui->pages), QObject::tr("Protokoll"));
  ui->pages->addTab(buildOptionsPage(), QObject::tr("Optionen"));
  layout->addWidget(ui->pages, 1);

  // reload clears and refills the selector, which fires this signal several times; loading_ skips
  // those, and reload calls raceChosen once itself.
  connect(ui->races, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) {
      raceChosen();
    }
  });
  // Tab indices follow the addTab order above: 2 is "Optionen", 1 is "Protokoll".
  connect(definition, &QPushButton::clicked, this, [this] { ui->pages->setCurrentIndex(2); });
  connect(start, &QPushButton::clicked, this, [this] { ui->pages->setCurrentIndex(1); });
  // Each course button flushes the store before it calls its opener; with no opener set, a click
  // only flushes.
  const auto opens = [this](QPushButton* button, const std::function<void()>& open) {
    connect(button, &QPushButton::clicked, this, [this, open] {
      context_.store.flushfile();
      if (open) {
        open();
      }
    });
  };
  opens(ui->orcIntCourses, context_.openOrcIntCourses);
  opens(ui->orcCourses, context_.openOrcCourses);
  opens(ui->yardstickCourses, context_.openYardstickCourses);
  // Same pattern as the course buttons: flush first, then open only if the callback is set.
  connect(ui->startGroups, &QPushButton::clicked, this, [this] {
    context_.store.flushfile();
    if (context_.openStartTimes) {
      context_.openStartTimes();
    }
  });
  // Any tab change refills the record page and the options, so both show the store's current state
  // when shown.
  connect(ui->pages, &QTabWidget::currentChanged, this, [this] {
    ui->record->fill();
    fillOptions();
  });
  resize(1100, 700);
}

QWidget* TTRGWettfahrt::buildEntryPage() {
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QObject::tr("Meldungen (nicht gezeitet):"), page));
  auto* filters = new QFormLayout;
  ui->search = new QLineEdit(page);
  ui->search->setObjectName(QStringLiteral("search"));
  // The filter catches Enter and the up and down arrows here; see eventFilter.
  ui->search->installEventFilter(this);
  filters->addRow(QObject::tr("Suchen / Filtern"), ui->search);
  ui->unplacedSort = new QComboBox(page);
  ui->unplacedSort->setObjectName(QStringLiteral("unplacedSort"));
  ui->unplacedSort->addItems({QObject::tr("Nat + Segelnummer"), QObject::tr("Segelnummer"), QObject::tr("Startnummer"),
                              QObject::tr("Bootsname"), QObject::tr("Steuermann")});
  filters->addRow(QObject::tr("Sortierung:"), ui->unplacedSort);
  ui->columns = new QSpinBox(page);
  ui->columns->setObjectName(QStringLiteral("columns"));
  // The count goes to showLines each time the unplaced list is filled; it is one of the inputs
  // that refill that list.
  ui->columns->setRange(1, 6);
  filters->addRow(QObject::tr("Spalten"), ui->columns);
  filters->setRowWrapPolicy(QFormLayout::WrapLongRows);  // captions above the fields when narrow
  left->addLayout(filters);
  ui->boatInfo = new QCheckBox(QObject::tr("Teilnehmer-Infos anzeigen"), page);
  ui->boatInfo->setObjectName(QStringLiteral("boatInfo"));
  left->addWidget(ui->boatInfo);
  ui->unplaced = new UnplacedView(page);
  ui->unplaced->setObjectName(QStringLiteral("unplaced"));
  ui->unplaced->setContextMenuPolicy(Qt::CustomContextMenu);
  ui->unplaced->installEventFilter(this);
  left->addWidget(ui->unplaced, 1);
  auto* exchange = new QHBoxLayout;
  auto* exportBoats = new QPushButton(QObject::tr("Export"), page);
  exportBoats->setObjectName(QStringLiteral("exportUnplaced"));
  exportBoats->setToolTip(QObject::tr("Export all yacht without results"));
  auto* import = new QPushButton(QObject::tr("Import"), page);
  import->setObjectName(QStringLiteral("import"));
  exchange->addWidget(exportBoats);
  exchange->addWidget(import);
  left->addLayout(exchange);
  layout->addLayout(left, 3);

  auto* middle = new QVBoxLayout;
  auto* codes = new QGridLayout;
  int index = 0;
  // Two per row: DNC at row 0 column 0, DNS at row 0 column 1, OCS at row 1 column 0; the 17th,
  // DEL, sits alone in row 8.
  for (const CodeButton& button : kCodeButtons) {
    const QString code = QString::fromUtf8(button.code);
    auto* widget = new QPushButton(code, page);
    widget->setObjectName(code);
    widget->setToolTip(QString::fromUtf8(button.hint));
    // Without focus, a click leaves the focus in the search or list, so typing the next sail
    // number goes on at once.
    widget->setFocusPolicy(Qt::NoFocus);
    codes->addWidget(widget, index / 2, index % 2);
    ++index;
    ui->codeButtons[code] = widget;
    connect(widget, &QPushButton::clicked, this, [this, code] { setCode(code); });
  }
  middle->addLayout(codes);
  middle->addSpacing(12);
  middle->addWidget(new QLabel(QObject::tr("Uhrzeit"), page));
  ui->clock = new QLabel(page);
  ui->clock->setObjectName(QStringLiteral("clock"));
  QFont clockFont = ui->clock->font();
  clockFont.setBold(true);
  clockFont.setPointSize(clockFont.pointSize() + 6);
  ui->clock->setFont(clockFont);
  ui->clock->setStyleSheet(QStringLiteral("color: blue"));
  middle->addWidget(ui->clock);
  ui->clockCorrection = new QWidget(page);
  auto* correction = new QHBoxLayout(ui->clockCorrection);
  correction->setContentsMargins(0, 0, 0, 0);
  // "+" and "-" move the clock correction by one second, "=" sets it back to 0 (see correctClock).
  for (const auto& [caption, step] : {std::pair{"+", 1}, std::pair{"=", 0}, std::pair{"-", -1}}) {
    auto* button = new QPushButton(QString::fromLatin1(caption), ui->clockCorrection);
    button->setObjectName(QStringLiteral("clock") + QString::fromLatin1(caption));
    button->setFocusPolicy(Qt::NoFocus);
    correction->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, step = step] { correctClock(step); });
  }
  middle->addWidget(ui->clockCorrection);
  ui->pcTime = new QCheckBox(QObject::tr("autom. PC-Zeit Vergabe"), page);
  ui->pcTime->setObjectName(QStringLiteral("pcTime"));
  // Checked, a timed race takes the current time on Enter; unchecked, takeFinish opens the details
  // dialog instead.
  ui->pcTime->setChecked(true);
  middle->addWidget(ui->pcTime);
  middle->addStretch();
  layout->addWidget(new ScrolledColumn(middle, page), 1);

  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QObject::tr("platzierte Meldungen:"), page));
  auto* sortRow = new QFormLayout;
  ui->placedSort = new QComboBox(page);
  ui->placedSort->setObjectName(QStringLiteral("placedSort"));
  ui->placedSort->addItems({QObject::tr("Ergebnis"), QObject::tr("Nat + Segelnr"), QObject::tr("Segelnr"),
                            QObject::tr("Startnr"), QObject::tr("Bootsname"), QObject::tr("Steuermann")});
  sortRow->addRow(QObject::tr("Sortierung"), ui->placedSort);
  right->addLayout(sortRow);
  ui->placed = new PlacedView(page);
  ui->placed->setObjectName(QStringLiteral("placed"));
  ui->placed->setContextMenuPolicy(Qt::CustomContextMenu);
  ui->placed->installEventFilter(this);
  right->addWidget(ui->placed, 1);
  auto* exportResults = new QPushButton(QObject::tr("Export Race"), page);
  exportResults->setObjectName(QStringLiteral("exportRace"));
  right->addWidget(exportResults);
  layout->addLayout(right, 3);

  connect(ui->search, &QLineEdit::textChanged, this, [this] { fillUnplaced(); });
  connect(ui->unplacedSort, &QComboBox::currentIndexChanged, this, [this] { fillUnplaced(); });
  connect(ui->placedSort, &QComboBox::currentIndexChanged, this, [this] { fillPlaced(); });
  connect(ui->columns, &QSpinBox::valueChanged, this, [this] { fillUnplaced(); });
  // A double click times the selected boat at the moment of the double click, with no key
  // timestamp involved.
  connect(ui->unplaced, &QListView::doubleClicked, this, [this] { takeFinish(selectedUnplaced(), context_.now()); });
  // Clearing the placed selection makes setCode act on this boat; the tooltip shows only while
  // "Teilnehmer-Infos anzeigen" is checked.
  connect(ui->unplaced, &QListView::clicked, this, [this](const QModelIndex& item) {
    ui->placed->clearSelection();
    if (ui->boatInfo->isChecked()) {
      const QString id = item.data(Qt::UserRole).toString();
      const core::TData_RaceFile& store = context_.store;
      QStringList info;
      // The first three values are trimmed; the five appended after them are joined as the store
      // returns them.
      for (QStringView key : {u"Nat+Segelnr", u"StartNr", u"Bootsname"}) {
        info.append(store.Getkey(id, key, 0, 0).trimmed());
      }
      info << store.Getkey(id, u"Steuermann", 0, 0) << store.Getkey(id, u"Steuermann", 1, 0)
           << store.Getkey(id, u"Bootsklasse", 0, 0) << store.Getkey(id, u"Bootsfarbe", 0, 0)
           << store.Getkey(id, u"ClubKz", 0, 0);
      QToolTip::showText(QCursor::pos(), info.join(QStringLiteral(", ")), ui->unplaced);
    }
  });
  // A placed selection clears the unplaced one; ZFP, SCP and RDG are usable only while a placed
  // boat is selected.
  connect(ui->placed->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    const bool placedBoat = !selectedPlaced().isEmpty();
    if (placedBoat) {
      ui->unplaced->clearSelection();
    }
    for (const char* code : {"ZFP", "SCP", "RDG"}) {
      ui->codeButtons[QString::fromLatin1(code)]->setEnabled(placedBoat);
    }
  });
  // RAF in the menu sets RET; every other entry passes its own code to setCode.
  connect(ui->unplaced, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    for (const QString& code : kUnplacedMenuCodes) {
      menu.addAction(code, this, [this, code] { setCode(code == u"RAF" ? QStringLiteral("RET") : code); });
    }
    menu.exec(ui->unplaced->viewport()->mapToGlobal(at));
  });
  // Delete goes straight to deleteResult; the correction entry sends COR, which opens the details
  // dialog with no preset.
  connect(ui->placed, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    menu.addAction(QObject::tr("Löschen"), this, [this] { deleteResult(); });
    menu.addAction(QObject::tr("Zeit/Platz korrigieren"), this, [this] { setCode(QStringLiteral("COR")); });
    menu.addSeparator();
    for (const QString& code : kPlacedMenuCodes) {
      menu.addAction(code, this, [this, code] { setCode(code == u"RAF" ? QStringLiteral("RET") : code); });
    }
    menu.exec(ui->placed->viewport()->mapToGlobal(at));
  });
  connect(exportBoats, &QPushButton::clicked, this, [this] { exportUnplaced(); });
  connect(exportResults, &QPushButton::clicked, this, [this] { exportRace(); });
  connect(import, &QPushButton::clicked, this, [this] { importResults(); });
  return page;
}

QWidget* TTRGWettfahrt::buildOptionsPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* box = new QGroupBox(QObject::tr("weitere Optionen"), page);
  auto* form = new QFormLayout(box);
  const auto yesNo = [&](const QString& caption, const QString& name) {
    auto* combo = new QComboBox(box);
    combo->setObjectName(name);
    combo->addItems({QObject::tr("Ja"), QObject::tr("Nein")});
    form->addRow(WrappedCaption(caption, box), combo);
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { writeOptions(); });
    return combo;
  };
  ui->oneDay = yesNo(QObject::tr("Eintägig Wettfahrt (nur Zeiteingabe, ansonsten Datum und Zeiteingabe)"),
                     QStringLiteral("oneDay"));
  ui->markScoring = yesNo(QStringLiteral("Tonnenwertung (Tonne 0->Ziel; Tonne 1->eine Tonne vor dem Ziel;  Tonne x-> "
                                         "x.te Tonne vor dem Ziel, bis 9 Tonnen)"),
                          QStringLiteral("markScoring"));
  ui->discardable =
      yesNo(QObject::tr("streichbare Wettfahrt (wenn Nein -> werden Streicher nicht für diese Wettfahrt angewendet)"),
            QStringLiteral("discardable"));
  ui->pursuit = yesNo(QObject::tr("Wettfahrt wird nach dem Känguruh Modus gestartet"), QStringLiteral("pursuit"));
  ui->pointsFactor = new QLineEdit(box);
  ui->pointsFactor->setObjectName(QStringLiteral("pointsFactor"));
  form->addRow(QObject::tr("Gewichtung der Wettfahrt normal 1,0"), ui->pointsFactor);
  ui->raceMark = new QLineEdit(box);
  ui->raceMark->setObjectName(QStringLiteral("raceMark"));
  ui->raceMark->setMaxLength(5);
  form->addRow(QObject::tr("Kurzername der Wettfahrt (max. 5 Zeichen)"), ui->raceMark);
  for (QLineEdit* edit : {ui->pointsFactor, ui->raceMark}) {
    connect(edit, &QLineEdit::textEdited, this, [this] { writeOptions(); });
  }
  layout->addWidget(box);
  layout->addStretch();
  return page;
}

// loading_ keeps the selector's signals from calling raceChosen while it refills; it is cleared
// before the one explicit call below.
void TTRGWettfahrt::reload() {
  const core::TData_RaceFile& store = context_.store;
  loading_ = true;
  ui->races->clear();
  ui->races->addItems(core::RaceSelectorItems(store));
  const int stored = context_.trgIni.readInteger(kSection, QStringLiteral("Wf"), 0);
  // A stored index out of range falls back to the first race: "Wf" = 7 with 5 races shows race 1.
  ui->races->setCurrentIndex(stored >= 0 && stored < ui->races->count() ? stored : 0);
  loading_ = false;
  // The start-group button shows only when the master switch "Zentral_Gruppen" is on; clock
  // correction is hidden when NurKlassenwertungen holds.
  ui->startGroups->setVisible(core::MasterSwitch(store, u"Zentral_Gruppen"));
  ui->clockCorrection->setVisible(!store.NurKlassenwertungen());
  ui->record->followRegatta();
  raceChosen();
  showClock();
}

void TTRGWettfahrt::raceChosen() {
  // Place mode counts only for a real race; with none selected the PC-time box and course buttons
  // stay visible.
  const bool placeMode = race() >= 1 && core::IsPlaceMode(context_.store, race());
  ui->pcTime->setVisible(!placeMode);
  // The course windows are for timed races.
  const core::CommandSwitches switches = core::ReadCommandSwitches(context_.store);
  for (const auto& [button, on] :
       {std::pair{ui->orcIntCourses, switches.orcInt}, std::pair{ui->orcCourses, switches.orc},
        std::pair{ui->yardstickCourses, switches.yardstick}}) {
    button->setVisible(!placeMode);
    // Visibility follows the race's mode, enabling follows the command switches, so a timed race
    // can show a course button that is disabled.
    button->setEnabled(on);
  }
  fillLists();
  ui->record->fill();
  fillOptions();
}

void TTRGWettfahrt::fillLists() {
  fillUnplaced();
  fillPlaced();
  ui->standing->showRace(race());
}

// The sort index is cast straight to core::UnplacedSort, so the combo's item order must match that
// enum's order.
void TTRGWettfahrt::fillUnplaced() {
  ui->unplaced->showLines(
      race() < 1
          ? std::vector<core::RaceListLine>()
          : core::UnplacedLines(context_.store, race(),
                                static_cast<core::UnplacedSort>(ui->unplacedSort->currentIndex()), ui->search->text()),
      ui->columns->value());
}

// Same rule as fillUnplaced: the item order of placedSort must match core::PlacedSort, which is
// also what "Sort" stores.
void TTRGWettfahrt::fillPlaced() {
  ui->placed->showTable(race() < 1 ? core::PlacedTable()
                                   : core::PlacedRows(context_.store, race(),
                                                      static_cast<core::PlacedSort>(ui->placedSort->currentIndex())));
}

// Each setCurrentIndex below fires writeOptions, which would write the controls' old values into
// the newly chosen race; loading_ stops that.
void TTRGWettfahrt::fillOptions() {
  if (race() < 1) {
    return;
  }
  loading_ = true;
  const core::RaceOptions options = core::ReadRaceOptions(context_.store, race());
  // Index 0 is "Ja" and 1 is "Nein" in every yes/no combo, as built in buildOptionsPage.
  ui->oneDay->setCurrentIndex(options.oneDay ? 0 : 1);
  ui->markScoring->setCurrentIndex(options.markScoring ? 0 : 1);
  ui->discardable->setCurrentIndex(options.discardable ? 0 : 1);
  ui->pursuit->setCurrentIndex(options.pursuitStart ? 0 : 1);
  ui->pointsFactor->setText(options.pointsFactor);
  ui->raceMark->setText(options.raceMark);
  loading_ = false;
}

// The ini correction is read on every tick and added in seconds: now 12:00:05 with correction -3
// shows 12:00:02.
void TTRGWettfahrt::showClock() {
  const QDateTime clock = context_.now().addSecs(core::ReadClockCorrection(context_.trgIni));
  ui->clock->setText(clock.time().toString(QStringLiteral("HH:mm:ss")));
}

QString TTRGWettfahrt::selectedUnplaced() const { return ui->unplaced->selectedEntry(); }

QString TTRGWettfahrt::selectedPlaced() const { return ui->placed->selectedEntry(); }

// With an empty search, Enter times the highlighted boat, and with none highlighted it beeps;
// takeFinish then returns at once for the empty entry.
void TTRGWettfahrt::finishFromSearch(const QDateTime& pressed) {
  const QString search = ui->search->text();
  if (search.trimmed().isEmpty()) {
    const QString highlighted = selectedUnplaced();
    if (highlighted.isEmpty()) {
      QApplication::beep();
    }
    takeFinish(highlighted, pressed);
    return;
  }
  // The lines are recomputed with the same sort and search as the list shows, so the chosen line
  // is one the user can see.
  const std::vector<core::RaceListLine> shown = core::UnplacedLines(
      context_.store, race(), static_cast<core::UnplacedSort>(ui->unplacedSort->currentIndex()), search);
  const std::optional<std::size_t> line = core::LineToTime(shown, search);
  if (!line) {
    // Several boats match and none exactly: guessing would time the wrong one.
    QApplication::beep();
    return;
  }
  takeFinish(shown[*line].entryId, pressed);
}

// Nothing happens without a boat, a race or the standing bar's consent.
void TTRGWettfahrt::takeFinish(const QString& entry, const QDateTime& pressed) {
  if (entry.isEmpty() || race() < 1) {
    return;
  }
  if (!ui->standing->mayChange(race(), entry)) {
    return;
  }
  // Timed race without automatic PC time: the dialog takes the time by hand instead of the key
  // moment.
  if (!core::IsPlaceMode(context_.store, race()) && !ui->pcTime->isChecked()) {
    openDetails(entry, {});
  } else {
    // The key moment gets the same clock correction as the displayed clock.
    core::TakeFinish(context_.store, race(), entry, pressed.addSecs(core::ReadClockCorrection(context_.trgIni)));
    afterChange();
    warnIfBeforeStart(entry);
  }
  // Runs even when the dialog was cancelled, so the search is cleared and the list refreshed in
  // every case.
  showTaken(entry);
}

// Ready for the next boat: the search empty and in focus, the boat just
// taken highlighted, so that COR or DEL pressed at once act on it.
void TTRGWettfahrt::showTaken(const QString& entry) {
  {
    // Blocking stops textChanged from refilling the unplaced list here; fillLists below refills it
    // once.
    const QSignalBlocker quiet(ui->search);
    ui->search->clear();
  }
  fillLists();
  // Selected after the refill, so the boat is found among the new rows.
  ui->placed->selectEntry(entry);
  ui->unplaced->clearSelection();
  ui->search->setFocus();
}

void TTRGWettfahrt::warnIfBeforeStart(const QString& entry) {
  if (const auto warning = core::FinishBeforeStartWarning(context_.store, race(), entry)) {
    context_.dialogs.message(WindowText(*warning));
  }
}

// DEL ignores the unplaced selection; deleteResult works only on a placed boat.
void TTRGWettfahrt::setCode(const QString& code) {
  if (code == u"DEL") {
    deleteResult();
    return;
  }
  const QString unplaced = selectedUnplaced();
  // The unplaced selection wins; the click and selection handlers keep at most one of the two
  // lists selected.
  const QString entry = unplaced.isEmpty() ? selectedPlaced() : unplaced;
  if (entry.isEmpty() || race() < 1) {
    return;
  }
  // The points penalties need a boat already placed; chosen on an unplaced boat, they only show a
  // message.
  if ((code == u"SCP" || code == u"ZFP") && !unplaced.isEmpty()) {
    context_.dialogs.message(QObject::tr("Strafe kann nur für gewerteten Teilnehmer vergeben werden !"));
    return;
  }
  if (!ui->standing->mayChange(race(), entry)) {
    return;
  }
  // Codes needing details open the dialog, COR with no preset code; the rest are written directly.
  if (kDialogCodes.contains(code)) {
    openDetails(entry, code == u"COR" ? QString() : code);
  } else {
    core::SetResultCode(context_.store, race(), entry, code);
    afterChange();
  }
  showTaken(entry);
}

// The dialog gets this window's context, the boat, the race and the preset; only an accepted
// dialog writes the standing, notifies and checks the start time.
void TTRGWettfahrt::openDetails(const QString& entryId, const QString& preset) {
  TTRGWf_Korrektur dialog({context_, entryId, race(), preset}, this);
  ApplyFontSize(dialog, context_.fontSize());
  if (dialog.exec() == QDialog::Accepted) {
    afterChange();
    warnIfBeforeStart(entryId);
  }
}

// The row is taken before the delete so that after the refill the selection lands near it, letting
// Delete be pressed again for the next boat.
void TTRGWettfahrt::deleteResult() {
  const QString entry = selectedPlaced();
  if (entry.isEmpty() || !ui->standing->mayChange(race(), entry)) {
    return;
  }
  const int row = ui->placed->currentRowIndex();
  core::DeleteResult(context_.store, race(), entry);
  afterChange();
  fillLists();
  ui->placed->selectRowNear(row);
}

// Only for timed races; on success only the placed list is refilled, as the unplaced one is
// unchanged.
void TTRGWettfahrt::shiftTime(int seconds) {
  const QString entry = selectedPlaced();
  if (entry.isEmpty() || core::IsPlaceMode(context_.store, race()) || !ui->standing->mayChange(race(), entry)) {
    return;
  }
  if (core::ShiftFinishTime(context_.store, race(), entry, seconds)) {
    afterChange();
    fillPlaced();
  }
}

// "=" sets 0; "+" or "-" adds one to the stored value: stored 4 and "-" gives 3. The clock is
// redrawn even if the write failed.
void TTRGWettfahrt::correctClock(int step) {
  const std::int64_t correction = step == 0 ? 0 : core::ReadClockCorrection(context_.trgIni) + step;
  if (const std::optional<QString> error = core::WriteClockCorrection(context_.trgIni, correction)) {
    context_.dialogs.error(*error);
  }
  showClock();
}

// All six controls are read on every change, so one edit rewrites the race's whole option set.
void TTRGWettfahrt::writeOptions() {
  if (loading_ || race() < 1) {
    return;
  }
  core::RaceOptions options;
  options.oneDay = ui->oneDay->currentIndex() == 0;
  options.markScoring = ui->markScoring->currentIndex() == 0;
  options.discardable = ui->discardable->currentIndex() == 0;
  options.pursuitStart = ui->pursuit->currentIndex() == 0;
  options.pointsFactor = ui->pointsFactor->text();
  options.raceMark = ui->raceMark->text();
  core::WriteRaceOptions(context_.store, race(), options);
  // An empty factor is written as empty, then the field shows "1" with loading_ set, so that
  // display does not write again.
  if (options.pointsFactor.trimmed().isEmpty()) {
    loading_ = true;
    ui->pointsFactor->setText(QStringLiteral("1"));
    loading_ = false;
  }
  afterChange();
  // The switches decide between places and times.
  ui->pcTime->setVisible(!core::IsPlaceMode(context_.store, race()));
  fillLists();
}

void TTRGWettfahrt::exportUnplaced() {
  exportLines(QStringLiteral("Export"),
              core::ExportUnplacedLines(context_.store, race(),
                                        static_cast<core::UnplacedSort>(ui->unplacedSort->currentIndex())));
}

void TTRGWettfahrt::exportRace() {
  exportLines(QStringLiteral("Export Race"), core::ExportRaceLines(context_.store, race()));
}

// Only the first chosen file is used; "Export Done!" appears only after a write with no error.
void TTRGWettfahrt::exportLines(const QString& title, const QStringList& lines) {
  if (race() < 1) {
    return;
  }
  const QStringList chosen =
      context_.dialogs.chooseFiles({FileRequest::Mode::Save, title, context_.programFolder, kExchangeFilter});
  if (chosen.isEmpty()) {
    return;
  }
  if (const std::optional<QString> error = core::WriteExchangeFile(chosen.front(), lines)) {
    context_.dialogs.error(*error);
    return;
  }
  context_.dialogs.message(QObject::tr("Export Done!"));
}

// Order: choose the file, read it, check its header, confirm, ask the standing bar with no boat
// (the whole race), then import at the corrected current time.
void TTRGWettfahrt::importResults() {
  if (race() < 1) {
    return;
  }
  const QStringList chosen = context_.dialogs.chooseFiles(
      {FileRequest::Mode::Open, QObject::tr("Import"), context_.programFolder, kExchangeFilter});
  if (chosen.isEmpty()) {
    return;
  }
  const QString name = chosen.front();
  const core::ExchangeFile file = core::ReadExchangeFile(name);
  if (file.error) {
    context_.dialogs.error(WindowText(*file.error));
    return;
  }
  const QStringList& lines = file.lines;
  if (!core::IsExchangeFile(lines)) {
    context_.dialogs.message(QObject::tr("Unbekanntes Importformat (erste Zeile muss mit \"") +
                             core::kExchangeFileHeader.toString() + QObject::tr("\" beginnen):\n") + name);
    return;
  }
  // Declining, or a refusal by the standing bar, ends the import before anything is written.
  if (!context_.dialogs.askYesNo(QObject::tr("Einlesen ??")) || !ui->standing->mayChange(race(), {})) {
    return;
  }
  const core::ExchangeImport import = core::ImportExchangeLines(
      context_.store, race(), lines, context_.now().addSecs(core::ReadClockCorrection(context_.trgIni)));
  // Any line error stops here: no afterChange, no refill and no rewrite of the file, and every
  // error is listed.
  if (!import.errors.isEmpty()) {
    QString text = QObject::tr("Nichts übernommen, die Datei ist unverändert:\n") + name;
    for (const core::ExchangeLineError& error : import.errors) {
      // Each error on its own line, as "Zeile 3: " followed by its message.
      text += QObject::tr("\nZeile ") + QString::number(error.line) + QStringLiteral(": ") + WindowText(error.message);
    }
    context_.dialogs.error(text);
    return;
  }
  for (const core::CoreMessage& message : import.messages) {
    context_.dialogs.message(WindowText(message));
  }
  afterChange();
  fillLists();
  context_.dialogs.message(QObject::tr("Done!"));
  // The import's resulting lines are written back to the same file the data was read from.
  if (const std::optional<QString> error = core::WriteExchangeFile(name, import.lines)) {
    context_.dialogs.error(*error);
    return;
  }
  context_.dialogs.message(QObject::tr("Import ready and result is written to file:\r") + name);
}

// The standing bar writes first, then the owner is told of the change.
void TTRGWettfahrt::afterChange() {
  ui->standing->write();
  notifyChanged();
}

void TTRGWettfahrt::notifyChanged() {
  if (context_.changed) {
    context_.changed();
  }
}

// Writes only when the value differs; the default -1 means a missing key is always written.
void TTRGWettfahrt::saveRaceIndex() {
  if (context_.trgIni.readInteger(kSection, QStringLiteral("Wf"), -1) == ui->races->currentIndex()) {
    return;
  }
  if (const std::optional<QString> error =
          context_.trgIni.writeInteger(kSection, QStringLiteral("Wf"), ui->races->currentIndex())) {
    context_.dialogs.error(*error);
  }
}

// The key's timestamp sets the finish time, so a backlog of key presses does not shift a finish to
// when the event was handled.
bool TTRGWettfahrt::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == ui->search || watched == ui->unplaced) {
      // Every key press teaches the clock how late keys arrive; a finish is
      // the moment Enter went down, even while earlier ones kept the window busy.
      const QDateTime pressed = keyClock_.pressedAt(key->timestamp(), context_.now());
      // Enter is consumed: in the search it times the matched boat, in the list the selected one.
      if (enter) {
        if (watched == ui->search) {
          finishFromSearch(pressed);
        } else {
          takeFinish(selectedUnplaced(), pressed);
        }
        return true;
      }
    }
    if (watched == ui->search && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
      // The arrows move through the list while the search keeps the focus.
      ui->unplaced->moveCurrent(key->key() == Qt::Key_Down ? 1 : -1);
      return true;
    }
    // In the placed list Delete removes the selected result and Shift with plus or minus moves its
    // time by one second.
    if (watched == ui->placed) {
      if (key->key() == Qt::Key_Delete) {
        deleteResult();
        return true;
      }
      if ((key->modifiers() & Qt::ShiftModifier) && (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Minus)) {
        shiftTime(key->key() == Qt::Key_Plus ? 1 : -1);
        return true;
      }
    }
  }
  // Every event not consumed above goes on to the base class.
  return QWidget::eventFilter(watched, event);
}

// The race stored as "Wf" here is the one reload selects next time.
void TTRGWettfahrt::leaving() { saveRaceIndex(); }

// The placed sort stored as "Sort" is read back by the constructor; a write error is shown but
// never stops the close.
bool TTRGWettfahrt::closing() {
  if (const std::optional<QString> error =
          context_.trgIni.writeInteger(kSection, QStringLiteral("Sort"), ui->placedSort->currentIndex())) {
    context_.dialogs.error(*error);
  }
  return true;
}

}  // namespace trg::gui
