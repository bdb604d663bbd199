// The window keeps no regatta data: every control is filled from the store
// by reload() and every edit goes to the store at once. `loading_` keeps
// the filling from being taken for edits.
#include "gui/settings/TRG_Stammdaten.h"
#include "gui/base/translation.h"

#include "core/app/command_guard.h"
#include "core/app/help_page.h"
#include "core/races/final_races.h"
#include "core/scoring/race_status.h"
#include "core/settings/officials.h"
#include "core/settings/regatta_days.h"
#include "core/settings/regatta_settings.h"
#include "core/settings/settings_rules.h"
#include "core/store/master_data.h"
#include "gui/base/EnhEdit.h"
#include "gui/base/window_helpers.h"
#include "gui/certificates/TRG_rmsFileAddRemove.h"
#include "gui/federation/TRG_OeSV.h"
#include "gui/federation/TRG_oesvSucheMitglied.h"
#include "gui/settings/TRG_RaceOffice.h"
#include "gui/settings/trg_DatenVerein.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <map>

namespace trg::gui {
namespace {

// The name handed to StoreWindow together with the store and trg.ini; kUnit below is the last
// argument of all three core::RunGuarded calls in this window.
const QString kComponentName = QStringLiteral("TRGStammdaten");
// Section of trg.ini that holds the two splitter sizes: restoreSplitters reads them and closing
// writes them, under the keys "oben" and "unten".
const QString kLayoutSection = QStringLiteral("TRG_Stamm");
constexpr QStringView kUnit = u"TRG_Stammdaten";
// "oben": width of the master data beside the scoring settings; "unten":
// height of the officials table below them.
constexpr int kDefaultLeftWidth = 500;
constexpr int kDefaultOfficialsHeight = 300;
// Floor for the table height: restoreSplitters never gives the officials less than this, even when
// the settings above would need the whole window.
constexpr int kMinimumOfficialsHeight = 120;

// Only marked for translation here; the texts are translated when build sets the header. The
// column order is the order of the cells that showOfficials writes.
const QStringList kOfficialColumns{QT_TRANSLATE_NOOP("QObject", "Nr."),     QT_TRANSLATE_NOOP("QObject", "Aufgabe"),
                                   QT_TRANSLATE_NOOP("QObject", "Vorname"), QT_TRANSLATE_NOOP("QObject", "Name"),
                                   QT_TRANSLATE_NOOP("QObject", "Club"),    QT_TRANSLATE_NOOP("QObject", "Lizenznr")};
// One width per entry of kOfficialColumns: build indexes this array by the column count, so both
// must keep six entries.
constexpr int kOfficialWidths[] = {30, 200, 150, 150, 80, 80};

// Controls are named after the key they show: "regatta", "regatta 0 1".
QString KeyName(const core::MasterDataKey& key) {
  QString name = key.key.toString();
  // Example: key "regatta" with idx1 0 and idx2 1 gives "regatta 0 1"; when both indexes are zero
  // the name is just "regatta".
  if (key.idx1 != 0 || key.idx2 != 0) {
    name += QStringLiteral(" %1 %2").arg(key.idx1).arg(key.idx2);
  }
  return name;
}

// Wraps a group box so that its content scrolls instead of forcing a minimum window size;
// widgetResizable lets the content grow with the area.
QScrollArea* scrolled(QWidget* content, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setWidget(content);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  return area;
}

}  // namespace

// Pointers to the controls that build creates; their Qt parents own them, and this struct only
// finds them again. The maps are keyed by the core settings ids, so connectControls and reload
// walk the same sets that build filled.
struct TTRGStammdaten::Controls {
  std::map<core::SettingsText, QLineEdit*> texts;
  // Keyed like texts, so reload can hide a field's caption together with its edit.
  std::map<core::SettingsText, QLabel*> textLabels;
  QDateEdit* firstDay = nullptr;
  QDateEdit* lastDay = nullptr;
  std::map<core::SettingsChoice, QComboBox*> choices;
  QWidget* orcCurve = nullptr;  // the curve's label and box, shown with an ORC rating
  QSpinBox* races = nullptr;
  QSpinBox* discards = nullptr;
  QSpinBox* discardsFrom = nullptr;
  QSpinBox* protestMinutes = nullptr;
  std::map<core::SettingsSwitch, QCheckBox*> switches;
  QTableWidget* officials = nullptr;
  QPushButton* club = nullptr;
  QPushButton* federation = nullptr;
  QPushButton* certificateFiles = nullptr;
  QSplitter* outer = nullptr;  // scoring settings above, officials below
  QSplitter* inner = nullptr;  // master data left, scoring right
};

// The order matters: build creates every control, connectControls wires them, and reload fills
// them. The handlers already exist during that first reload, so loading_ and the use of signals
// that only the user raises keep the filling from being written back.
TTRGStammdaten::TTRGStammdaten(StammdatenContext context, QWidget* parent)
    : StoreWindow(context.store, context.trgIni, kComponentName, parent),
      ui(std::make_unique<Controls>()),
      context_(std::move(context)) {
  setWindowTitle(QObject::tr("Talvo RS Einstellungen"));
  build();
  connectControls();
  reload();
}

TTRGStammdaten::~TTRGStammdaten() = default;

void TTRGStammdaten::build() {
  using core::SettingsText;
  auto* layout = new QVBoxLayout(this);
  ui->outer = new QSplitter(Qt::Vertical, this);
  ui->outer->setObjectName(QStringLiteral("outerSplitter"));
  ui->inner = new QSplitter(Qt::Horizontal, ui->outer);
  ui->inner->setObjectName(QStringLiteral("innerSplitter"));
  layout->addWidget(ui->outer, 1);

  // Master data.
  auto* master = new QGroupBox(QObject::tr("Regatta"));
  auto* grid = new QGridLayout(master);
  int row = 0;
  // Creates a line edit, or adopts the one given, and names it after its key. It is read-only when
  // the store says the field can't be edited, and the edit and its label go into the maps so they
  // can be found by id. Placing them in a grid is left to the caller.
  const auto textField = [&](SettingsText id, QWidget* field = nullptr) {
    const core::SettingsTextField& declared = core::TextField(id);
    auto* edit = field != nullptr ? static_cast<QLineEdit*>(field) : new QLineEdit(master);
    edit->setObjectName(KeyName(declared.key));
    edit->setReadOnly(!core::IsEditable(context_.store, id));
    if (id == SettingsText::FederationPassword) {
      edit->setEchoMode(QLineEdit::Password);
    }
    auto* label = new QLabel(Translated(declared.caption.toString()), master);
    ui->texts[id] = edit;
    ui->textLabels[id] = label;
    return std::pair{label, edit};
  };
  const auto addRow = [&](std::pair<QLabel*, QLineEdit*> field, QWidget* beside = nullptr) {
    grid->addWidget(field.first, row, 0);
    // Without a widget beside it the field spans columns 1 and 2; otherwise the field takes column
    // 1 and the widget takes column 2. Each call then moves on to the next row.
    grid->addWidget(field.second, row, 1, 1, beside == nullptr ? 2 : 1);
    if (beside != nullptr) {
      grid->addWidget(beside, row, 2);
    }
    ++row;
  };
  ui->club = new QPushButton(QObject::tr("Club"), master);
  ui->club->setObjectName(QStringLiteral("ClubButton"));
  addRow(textField(SettingsText::Club), ui->club);
  addRow(textField(SettingsText::Regatta));
  addRow(textField(SettingsText::RegattaSecondLine));

  ui->firstDay = new QDateEdit(master);
  ui->lastDay = new QDateEdit(master);
  auto* days = new QHBoxLayout;
  // Both pickers share the display format from core::RegattaDayFormat and open a calendar.
  for (QDateEdit* day : {ui->firstDay, ui->lastDay}) {
    day->setCalendarPopup(true);
    day->setDisplayFormat(core::RegattaDayFormat());
  }
  ui->firstDay->setObjectName(QStringLiteral("firstDay"));
  ui->lastDay->setObjectName(QStringLiteral("lastDay"));
  days->addWidget(ui->firstDay);
  days->addWidget(new QLabel(QObject::tr("bis"), master));
  days->addWidget(ui->lastDay);
  days->addStretch();
  grid->addWidget(new QLabel(QObject::tr("Datum der Regatta"), master), row, 0);
  // The pair of dates spans columns 1 and 2, like a field that has no button beside it.
  grid->addLayout(days, row++, 1, 1, 2);

  // The long caption stands above its field.
  const auto description = textField(SettingsText::Description);
  description.first->setWordWrap(true);
  grid->addWidget(description.first, row++, 0, 1, 3);
  grid->addWidget(description.second, row++, 0, 1, 3);
  addRow(textField(SettingsText::BoatClass));

  // Built with the master data fields, so it is recorded, connected and reloaded like them, but it
  // is placed in the scoring grid beside the date format.
  const auto ranking = textField(SettingsText::RankingFactor, new TEnhancedEdit(master));
  addRow(textField(SettingsText::Federation));
  // The account first: typing it shows the club rows, which then appear
  // below the password field instead of moving it.
  addRow(textField(SettingsText::FederationAccount));
  addRow(textField(SettingsText::FederationPassword));
  addRow(textField(SettingsText::ClubCode));
  addRow(textField(SettingsText::ClubId));
  ui->federation = new QPushButton(QObject::tr("OeSV"), master);
  ui->federation->setObjectName(QStringLiteral("OeSV"));
  addRow(textField(SettingsText::FederationRegattaId), ui->federation);
  const auto keyWord = textField(SettingsText::KeyWord);
  keyWord.first->setWordWrap(true);
  addRow(keyWord);
  // Column 1 holds the fields and takes the spare width; the stretch on the empty row after the
  // last one keeps all rows at the top when the area is taller.
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(row, 1);
  ui->inner->addWidget(scrolled(master, ui->inner));

  // Scoring.
  auto* scoring = new QGroupBox(QObject::tr("Wertung"));
  auto* scoringLayout = new QVBoxLayout(scoring);
  auto* numbers = new QGridLayout;
  int numberRow = 0;
  // Two fields a row, so that the window fits a laptop screen.
  const auto place = [&](QWidget* label, QWidget* field, int column, int span = 1) {
    numbers->addWidget(label, numberRow, column);
    numbers->addWidget(field, numberRow, column + 1, 1, span);
  };
  const auto choice = [&](core::SettingsChoice id, const QString& caption) {
    auto* box = new QComboBox(scoring);
    box->setObjectName(caption);
    box->addItems(core::ChoiceItems(id));
    ui->choices[id] = box;
    return std::pair{new QLabel(caption, scoring), box};
  };
  // Spin boxes start at zero and are capped by maximum; the caller stores them in Controls.
  const auto spin = [&](const QString& caption, int maximum) {
    auto* box = new QSpinBox(scoring);
    box->setObjectName(caption);
    box->setRange(0, maximum);
    return std::pair{new QLabel(caption, scoring), box};
  };
  const auto points = choice(core::SettingsChoice::PointSystem, QObject::tr("Wertungssystem"));
  place(points.first, points.second, 0, 3);
  ++numberRow;
  const auto rules = choice(core::SettingsChoice::RacingRules, QObject::tr("Regelwerk"));
  place(rules.first, rules.second, 0, 3);
  ++numberRow;
  const auto type = choice(core::SettingsChoice::RegattaType, QObject::tr("Wettfahrt Typ"));
  place(type.first, type.second, 0, 3);
  ++numberRow;
  const auto races = spin(QObject::tr("Wettfahrten"), core::kMaxRaceCount);
  const auto discards = spin(QObject::tr("Streicher"), core::kMaxRaceCount);
  const auto discardsFrom = spin(QObject::tr("ab Wettfahrten"), core::kMaxRaceCount);
  ui->races = races.second;
  ui->discards = discards.second;
  ui->discardsFrom = discardsFrom.second;
  ui->discards->setToolTip(QObject::tr("Anzahl der Streichergebnisse der Serie"));
  // Unlike the other numbers, this one can't be set to zero.
  ui->discardsFrom->setMinimum(1);
  ui->discardsFrom->setToolTip(QObject::tr("Die Streicher gelten, sobald so viele Wettfahrten gesegelt sind"));
  place(races.first, races.second, 0);
  place(discards.first, discards.second, 2);
  place(discardsFrom.first, discardsFrom.second, 4);
  races.second->setMaximumWidth(80);
  discards.second->setMaximumWidth(80);
  discardsFrom.second->setMaximumWidth(80);
  ++numberRow;
  // The maximum allows up to a full day, counted in minutes.
  const auto protest = spin(tr("Protestfrist (Min.)"), 24 * 60);
  ui->protestMinutes = protest.second;
  ui->protestMinutes->setToolTip(tr("Minuten nach dem letzten Zieldurchgang einer Gruppe"));
  place(protest.first, protest.second, 0);
  protest.second->setMaximumWidth(80);
  ++numberRow;
  const auto dateFormat = choice(core::SettingsChoice::DateFormat, QObject::tr("Datumsformat"));
  // Wide enough for its longest form, which would else be cut.
  dateFormat.second->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  place(dateFormat.first, dateFormat.second, 0);
  place(ranking.first, ranking.second, 2);
  numbers->setColumnStretch(1, 1);
  numbers->setColumnStretch(3, 1);
  scoringLayout->addLayout(numbers);
  auto* general = new QGridLayout;
  int generalIndex = 0;
  // Collected first and added after the loop, so they land below all the short switches of the
  // general grid.
  std::vector<QCheckBox*> longSwitches;

  auto* ratings = new QGroupBox(QObject::tr("Wertungsarten"), scoring);
  auto* ratingsLayout = new QGridLayout(ratings);
  int ratingIndex = 0;
  // Each switch from core::SettingsSwitches gets a check box recorded by id; the switch statement
  // sorts it into the ratings box, the list of long captions or the general grid. Both grids fill
  // three across: index 4 goes to row 1, column 1.
  for (const core::SettingsSwitchField& field : core::SettingsSwitches()) {
    auto* box = new QCheckBox(Translated(field.caption.toString()), scoring);
    box->setObjectName(KeyName(field.key));
    ui->switches[field.id] = box;
    switch (field.id) {
      case core::SettingsSwitch::Yardstick:
      case core::SettingsSwitch::YardstickOesv:
      case core::SettingsSwitch::Tcf:
      case core::SettingsSwitch::OrcClub:
      case core::SettingsSwitch::OrcInt:
      case core::SettingsSwitch::Baz:
      case core::SettingsSwitch::Catstick:
      case core::SettingsSwitch::Dh:
      case core::SettingsSwitch::Irc:
        box->setParent(ratings);
        ratingsLayout->addWidget(box, ratingIndex / 3, ratingIndex % 3);
        ++ratingIndex;
        break;
      case core::SettingsSwitch::FreeParticipation:
      case core::SettingsSwitch::UserDiscards:
      case core::SettingsSwitch::AssumeDnc:
      case core::SettingsSwitch::RuleA9:
        // Long captions get a row of their own, below the short ones.
        longSwitches.push_back(box);
        break;
      default:
        general->addWidget(box, generalIndex / 3, generalIndex % 3);
        ++generalIndex;
        break;
    }
  }
  const auto curve = choice(core::SettingsChoice::OrcCurve, QObject::tr("ORC-Leistungskurve"));
  // The label and the box share one widget, so reload can show or hide the pair with a single
  // call.
  ui->orcCurve = new QWidget(ratings);
  auto* curveLayout = new QHBoxLayout(ui->orcCurve);
  curveLayout->setContentsMargins(0, 0, 0, 0);
  curve.first->setParent(ui->orcCurve);
  curve.second->setParent(ui->orcCurve);
  curveLayout->addWidget(curve.first);
  curveLayout->addWidget(curve.second, 1);
  // One row past ratingIndex / 3 keeps the curve below the last row of switches, even when that
  // row is only partly filled. Example: 8 rating switches take rows 0 to 2, and the curve goes to
  // row 3.
  ratingsLayout->addWidget(ui->orcCurve, ratingIndex / 3 + 1, 0, 1, 3);
  for (QCheckBox* box : longSwitches) {
    // Each long switch is appended in a new row that spans all three columns.
    general->addWidget(box, general->rowCount(), 0, 1, 3);
  }
  scoringLayout->addLayout(general);
  scoringLayout->addWidget(ratings);
  scoringLayout->addStretch();
  ui->inner->addWidget(scrolled(scoring, ui->inner));
  // The scoring side takes the extra width; restoreSplitters sets the actual split later.
  ui->inner->setStretchFactor(1, 1);

  // Officials.
  auto* officials = new QGroupBox(QObject::tr("Wettfahrtleitung und Offizielle"), ui->outer);
  auto* officialsLayout = new QHBoxLayout(officials);
  ui->officials = new QTableWidget(0, static_cast<int>(kOfficialColumns.size()), officials);
  ui->officials->setObjectName(QStringLiteral("officials"));
  ui->officials->setHorizontalHeaderLabels(Translated(kOfficialColumns));
  for (int column = 0; column < kOfficialColumns.size(); ++column) {
    ui->officials->setColumnWidth(column, kOfficialWidths[column]);
  }
  ui->officials->horizontalHeader()->setStretchLastSection(true);
  ui->officials->verticalHeader()->hide();
  // Cells are never edited in place: every change goes through TFormRaceOffice, is written to the
  // store, and then the table is rebuilt.
  ui->officials->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ui->officials->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui->officials->setSelectionMode(QAbstractItemView::SingleSelection);
  officialsLayout->addWidget(ui->officials, 1);
  auto* officialButtons = new QVBoxLayout;
  // Used for buttons whose handler is a member function without arguments; up and down need a
  // step, so they are connected with lambdas below.
  const auto officialButton = [&](const QString& caption, const char* name, void (TTRGStammdaten::*handler)()) {
    auto* button = new QPushButton(caption, officials);
    button->setObjectName(QLatin1String(name));
    officialButtons->addWidget(button);
    connect(button, &QPushButton::clicked, this, handler);
  };
  officialButton(QObject::tr("Hinzufügen"), "officialAdd", &TTRGStammdaten::addOfficial);
  officialButton(QObject::tr("Bearbeiten"), "officialEdit", &TTRGStammdaten::editOfficial);
  officialButton(QObject::tr("Löschen"), "officialDelete", &TTRGStammdaten::deleteOfficial);
  auto* up = new QPushButton(QObject::tr("Nach oben"), officials);
  up->setObjectName(QStringLiteral("officialUp"));
  auto* down = new QPushButton(QObject::tr("Nach unten"), officials);
  down->setObjectName(QStringLiteral("officialDown"));
  officialButtons->addWidget(up);
  officialButtons->addWidget(down);
  officialButtons->addStretch();
  officialsLayout->addLayout(officialButtons);
  connect(up, &QPushButton::clicked, this, [this] { moveOfficial(-1); });
  connect(down, &QPushButton::clicked, this, [this] { moveOfficial(1); });
  // A double-click goes through editOfficial, so it works on the current row, just as the edit
  // button does.
  connect(ui->officials, &QTableWidget::cellDoubleClicked, this, [this] { editOfficial(); });
  ui->outer->addWidget(officials);
  ui->outer->setStretchFactor(0, 1);

  // Windows of their own; those not built yet stay disabled.
  auto* buttons = new QHBoxLayout;
  const auto windowButton = [&](const QString& caption) {
    auto* button = new QPushButton(caption, this);
    // The object name drops the mnemonic marker, so "&Hilfe" is named "Hilfe".
    button->setObjectName(QString(caption).remove(u'&'));
    buttons->addWidget(button);
    return button;
  };
  QPushButton* raceDefinition = windowButton(QObject::tr("Wettfahrt Definition"));
  // Enabled only when the context carries a callback for that window; a click flushes the store
  // before handing over.
  raceDefinition->setEnabled(static_cast<bool>(context_.openRaceDefinition));
  connect(raceDefinition, &QPushButton::clicked, this, [this] {
    context_.store.flushfile();
    context_.openRaceDefinition();
  });
  QPushButton* fees = windowButton(QObject::tr("Meldegeld"));
  fees->setEnabled(static_cast<bool>(context_.openFees));
  connect(fees, &QPushButton::clicked, this, [this] {
    context_.store.flushfile();
    context_.openFees();
  });
  ui->certificateFiles = windowButton(QObject::tr("RMS Files"));
  connect(ui->certificateFiles, &QPushButton::clicked, this, [this] {
    // Modal and on the stack, so the dialog is gone when the click handler returns.
    TTRGrmsFileAddRemove files(context_, this);
    ApplyFontSize(files, context_.fontSize());
    files.exec();
  });
  buttons->addStretch();
  QPushButton* help = windowButton(QObject::tr("&Hilfe"));
  connect(help, &QPushButton::clicked, this, [this] {
    core::ShowHelpPage(context_.shell, context_.dialogs, context_.programFolder, QStringLiteral("settings.htm#global"));
  });
  layout->addLayout(buttons);
  // Takes the whole child area unless a size was kept.
  resize(1200, 900);
}

// Text edits, choice boxes and check boxes listen to textEdited, activated and clicked, which only
// the user raises, so reload's setters don't write back. Dates and spin boxes listen to
// dateChanged and valueChanged, which setDate and setValue also raise, so those handlers check
// loading_.
void TTRGStammdaten::connectControls() {
  core::TData_RaceFile& store = context_.store;
  for (const auto& [id, edit] : ui->texts) {
    // The id is copied into the capture. Each keystroke writes the whole text to the store at once
    // and then reports the change.
    connect(edit, &QLineEdit::textEdited, this, [this, &store, id = id](const QString& text) {
      core::WriteText(store, id, text);
      if (id == core::SettingsText::FederationAccount || id == core::SettingsText::FederationPassword) {
        // This reload runs while the user is typing; reload only calls setText when the stored
        // text differs, so the field being typed in keeps its cursor unless the store changed its
        // text.
        reload();  // the account decides what the federation fields offer
      }
      edited();
    });
  }
  // Wires one picker to one of the two stored days; both pickers share this handler shape.
  const auto day = [this, &store](QDateEdit* picker, core::RegattaDay which) {
    connect(picker, &QDateEdit::dateChanged, this, [this, &store, which](const QDate& date) {
      if (!loading_) {
        core::WriteRegattaDay(store, which, date);
        edited();
      }
    });
  };
  day(ui->firstDay, core::RegattaDay::First);
  day(ui->lastDay, core::RegattaDay::Last);
  for (const auto& [id, box] : ui->choices) {
    connect(box, &QComboBox::activated, this, [this, &store, id = id](int index) {
      core::WriteChoice(store, id, index);
      // The type rules depend on the regatta type, so core::ApplySettingsRules is run on the
      // store, and reload then redraws the controls whose visibility comes from those rules.
      if (id == core::SettingsChoice::RegattaType) {
        core::ApplySettingsRules(store);
        reload();
      }
      edited();
    });
  }
  // Pairs a spin box with its store write; write is copied into both handlers.
  const auto number = [this](QSpinBox* box, const std::function<void(int)>& write) {
    // valueChanged fires on every arrow step and on setValue in reload, hence the loading_ check;
    // only this handler reports the change.
    connect(box, &QSpinBox::valueChanged, this, [this, write](int value) {
      if (!loading_) {
        write(value);
        edited();
      }
    });
    // Leaving the field writes the number again.
    connect(box, &QSpinBox::editingFinished, this, [this, box, write] {
      // Writes the same value again when focus leaves or Enter is pressed, without reporting a
      // change.
      if (!loading_) {
        write(box->value());
      }
    });
  };
  number(ui->races, [&store](int count) { core::WriteRaceCount(store, count); });
  number(ui->discards, [&store](int count) { core::WriteDiscardCount(store, count); });
  number(ui->discardsFrom, [&store](int races) { core::WriteDiscardsFromRaces(store, races); });
  number(ui->protestMinutes, [&store](int minutes) { core::WriteProtestMinutes(store, minutes); });
  connectSwitchesAndButtons();
}

void TTRGStammdaten::connectSwitchesAndButtons() {
  core::TData_RaceFile& store = context_.store;
  for (const auto& [id, box] : ui->switches) {
    connect(box, &QCheckBox::clicked, this, [this, &store, id = id](bool on) {
      // clicked has already toggled the box. Whether or not core::WriteSwitch gave a refusal, the
      // rules are applied and reload sets every box from the store, so the box ends up showing
      // whatever value the store holds.
      const core::SwitchWrite result = core::WriteSwitch(store, id, on);
      if (!result.refusal.isEmpty()) {
        context_.dialogs.message(result.refusal);
      }
      core::ApplySettingsRules(store);
      reload();
      edited();
    });
  }
  connect(ui->club, &QPushButton::clicked, this, &TTRGStammdaten::openClubData);
  // The federation window starts with the stored regatta id as its search text; after it closes,
  // the controls are reloaded from the store and a change is reported.
  connect(ui->federation, &QPushButton::clicked, this, [this] {
    context_.store.flushfile();
    OeSVContext federation{context_};
    federation.searchText = core::ReadText(context_.store, core::SettingsText::FederationRegattaId);
    TTRGOeSV window(std::move(federation), this);
    ApplyFontSize(window, context_.fontSize());
    window.exec();
    reload();
    edited();
  });
}

void TTRGStammdaten::edited() {
  // The changed callback may be empty; edits are still written to the store, only no one is told.
  if (context_.changed) {
    context_.changed();
  }
}

void TTRGStammdaten::reload() {
  using core::SettingsText;
  core::TData_RaceFile& store = context_.store;
  // Set for the whole fill so that the date and spin box handlers ignore the signals the setters
  // raise; it is cleared after the try block, also when a read threw.
  loading_ = true;
  try {
    const core::SettingsView view = core::SettingsViewOf(store);
    for (const auto& [id, edit] : ui->texts) {
      edit->setReadOnly(!core::IsEditable(store, id));
      const QString text = core::ReadText(store, id);
      // Comparing first keeps setText from resetting the cursor and selection in the edit being
      // typed in, because reload also runs from that edit's own textEdited handler.
      if (edit->text() != text) {
        edit->setText(text);
      }
    }
    const QDate today = QDate::currentDate();
    // A day the store doesn't hold shows as today; setDate raises dateChanged, but loading_ keeps
    // today from being written.
    ui->firstDay->setDate(core::ReadRegattaDay(store, core::RegattaDay::First).value_or(today));
    ui->lastDay->setDate(core::ReadRegattaDay(store, core::RegattaDay::Last).value_or(today));
    for (const auto& [id, box] : ui->choices) {
      box->setCurrentIndex(core::ReadChoice(store, id));
    }
    ui->races->setValue(store.AnzWf());
    ui->discards->setValue(core::ReadDiscardCount(store));
    ui->discardsFrom->setValue(core::ReadDiscardsFromRaces(store));
    ui->protestMinutes->setValue(core::ProtestMinutes(store));
    for (const auto& [id, box] : ui->switches) {
      box->setChecked(core::ReadSwitch(store, id));
    }
    const core::TypeRules& rules = view.rules;
    // Which rating switches show follows the type rules, and the four group methods share one
    // flag. A hidden switch keeps the checked state set by the loop above.
    const std::pair<core::SettingsSwitch, bool> shown[] = {{core::SettingsSwitch::OrcClub, rules.orcClub},
                                                           {core::SettingsSwitch::OrcInt, rules.orcInt},
                                                           {core::SettingsSwitch::Tcf, rules.tcf},
                                                           {core::SettingsSwitch::Yardstick, rules.yardstick},
                                                           {core::SettingsSwitch::YardstickOesv, rules.yardstickOesv},
                                                           {core::SettingsSwitch::Baz, rules.groupMethods},
                                                           {core::SettingsSwitch::Catstick, rules.groupMethods},
                                                           {core::SettingsSwitch::Dh, rules.groupMethods},
                                                           {core::SettingsSwitch::Irc, rules.groupMethods},
                                                           {core::SettingsSwitch::GroupSailing, rules.groupSailing}};
    for (const auto& [id, visible] : shown) {
      ui->switches[id]->setVisible(visible);
    }
    ui->orcCurve->setVisible(rules.orcClub || rules.orcInt);
    const std::pair<SettingsText, bool> fields[] = {{SettingsText::ClubCode, view.clubCode},
                                                    {SettingsText::ClubId, view.clubId},
                                                    {SettingsText::FederationRegattaId, view.federation}};
    // Club code, club id and the federation regatta id appear only when the view offers them; the
    // label and the edit are hidden together.
    for (const auto& [id, visible] : fields) {
      ui->texts[id]->setVisible(visible);
      ui->textLabels[id]->setVisible(visible);
    }
    ui->federation->setVisible(view.federation);
    ui->certificateFiles->setVisible(view.certificateFiles);
    showOfficials();
  } catch (const std::exception& error) {
    // A failed read is shown with the exception's text; controls not reached yet keep their
    // previous values.
    context_.dialogs.error(QObject::tr("Fehler Getkey Stammdaten:") + QString::fromUtf8(error.what()));
  }
  loading_ = false;
}

void TTRGStammdaten::showOfficials() {
  // Rebuilds every cell from the store. The current row is remembered by index and selected again
  // only if it still exists: with three rows and row 2 deleted, two rows remain, index 2 is out of
  // range, and no row is selected.
  const std::vector<core::Official> rows = core::ReadOfficials(context_.store);
  const int current = ui->officials->currentRow();
  ui->officials->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const core::Official& official = rows[row];
    // The first column numbers the rows from 1, not from 0.
    const QString cells[] = {QString::number(row + 1), official.role, official.firstName, official.name, official.club,
                             official.licence};
    for (int column = 0; column < kOfficialColumns.size(); ++column) {
      ui->officials->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
  }
  if (current >= 0 && current < ui->officials->rowCount()) {
    ui->officials->selectRow(current);
  }
}

void TTRGStammdaten::addOfficial() {
  core::RunGuarded(
      context_.dialogs, QStringLiteral("Create/Add RaceOffice ERROR"),
      [this] {
        TFormRaceOffice dialog(this);
        ApplyFontSize(dialog, context_.fontSize());
        offerMemberSearch(dialog);
        if (dialog.exec() != QDialog::Accepted) {
          return;
        }
        // The list is read after the dialog closes and the new official is appended at the end;
        // the new last row is then selected.
        std::vector<core::Official> rows = core::ReadOfficials(context_.store);
        rows.push_back(dialog.official());
        storeOfficials(rows);
        showOfficials();
        ui->officials->selectRow(static_cast<int>(rows.size()) - 1);
        edited();
      },
      kUnit.toString());
}

void TTRGStammdaten::offerMemberSearch(TFormRaceOffice& dialog) {
  // Without a federation account set, the dialog gets no search callback.
  if (!core::ReadFederationAccount(context_.store).isSet()) {
    return;
  }
  // The callback holds the dialog by reference, so it must only run while that dialog lives; the
  // search window is parented to it.
  dialog.setMemberSearch([this, &dialog](const QString& firstName, const QString& surname) {
    MemberSearchContext opening{context_};
    opening.firstName = firstName;
    opening.surname = surname;
    TTRGoesvsuchemitglied search(std::move(opening), &dialog);
    ApplyFontSize(search, context_.fontSize());
    // Cancelling the search yields std::nullopt; accepting yields the chosen member.
    return search.exec() == QDialog::Accepted ? std::optional(search.chosen()) : std::nullopt;
  });
}

void TTRGStammdaten::editOfficial() {
  // The rows and the index are read before the dialog opens and the lambda captures both by
  // reference; the edited official replaces rows[row] and the whole list is stored.
  std::vector<core::Official> rows = core::ReadOfficials(context_.store);
  const int row = ui->officials->currentRow();
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    // With no row selected this gives a message, while deleteOfficial just returns.
    context_.dialogs.message(QObject::tr("Keiner Markiert"));
    return;
  }
  core::RunGuarded(
      context_.dialogs, QStringLiteral("Create/Add RaceOffice ERROR"),
      [&] {
        TFormRaceOffice dialog(this);
        ApplyFontSize(dialog, context_.fontSize());
        offerMemberSearch(dialog);
        dialog.setOfficial(rows[row]);
        if (dialog.exec() == QDialog::Accepted) {
          rows[row] = dialog.official();
          storeOfficials(rows);
          showOfficials();
          edited();
        }
      },
      kUnit.toString());
}

// The older single fields the table was first read from are emptied with
// the user's first change of it (core::MigrateOfficials), so that a table
// emptied later does not come back from them; never on showing the window.
void TTRGStammdaten::storeOfficials(const std::vector<core::Official>& rows) {
  core::MigrateOfficials(context_.store);
  core::WriteOfficials(context_.store, rows);
}

void TTRGStammdaten::deleteOfficial() {
  std::vector<core::Official> rows = core::ReadOfficials(context_.store);
  const int row = ui->officials->currentRow();
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    return;
  }
  // Removes the row without asking; the table is then stored and rebuilt.
  rows.erase(rows.begin() + row);
  storeOfficials(rows);
  showOfficials();
  edited();
}

void TTRGStammdaten::moveOfficial(int step) {
  std::vector<core::Official> rows = core::ReadOfficials(context_.store);
  const int row = ui->officials->currentRow();
  // core::MoveOfficial decides whether the move can be made; when it returns false, nothing is
  // stored or redrawn.
  if (!core::MoveOfficial(rows, row, step)) {
    return;
  }
  storeOfficials(rows);
  showOfficials();
  // The selection follows the moved row: row 2 moved with step -1 is selected at index 1.
  ui->officials->selectRow(row + step);
  edited();
}

void TTRGStammdaten::openClubData() {
  core::RunGuarded(
      context_.dialogs, QStringLiteral("Create Vereinsdata"),
      [this] {
        TtrgDatenVerein dialog(context_.trgIni, context_.dialogs,
                               core::ReadText(context_.store, core::SettingsText::Club), this);
        ApplyFontSize(dialog, context_.fontSize());
        dialog.exec();
      },
      kUnit.toString());
  // Runs after core::RunGuarded returns, whatever happened inside it.
  context_.store.flushfile();
}

void TTRGStammdaten::showEvent(QShowEvent* event) {
  StoreWindow::showEvent(event);
  QWidget& frame = FrameOf(*this);
  // First the whole area it is shown in (a size kept in trg.ini replaces
  // that), never larger than the area.
  if (const QWidget* area = frame.parentWidget(); area != nullptr) {
    // On the first show the frame takes the whole area, unless it is maximized; on later shows it
    // keeps its size, cut down to the area. Example: area 1000×700 and frame 1200×900 give
    // 1000×700.
    frame.resize(shownOnce_ || frame.isMaximized() ? frame.size().boundedTo(area->size()) : area->size());
  }
  if (shownOnce_) {
    return;
  }
  // Only the first show restores the splitters; the zero-delay timer runs the restore from the
  // event loop, after the layout has its final size.
  shownOnce_ = true;
  // Once the layout has its final size.
  QTimer::singleShot(0, this, &TTRGStammdaten::restoreSplitters);
}

void TTRGStammdaten::restoreSplitters() {
  // The left width comes from trg.ini, default 500, and the right side gets the rest, at least 1.
  // Example: an inner width of 1200 gives 500 and 700.
  const int left = context_.trgIni.readInteger(kLayoutSection, QStringLiteral("oben"), kDefaultLeftWidth);
  ui->inner->setSizes({left, qMax(1, ui->inner->width() - left)});
  // The settings above keep the room they need; the table takes the rest.
  int needed = 0;
  // needed is the taller of the two scroll contents' size hints, plus the height of a horizontal
  // scroll bar.
  for (int i = 0; i < ui->inner->count(); ++i) {
    if (const auto* area = qobject_cast<QScrollArea*>(ui->inner->widget(i)); area != nullptr) {
      needed = qMax(needed, area->widget()->sizeHint().height() + area->horizontalScrollBar()->sizeHint().height());
    }
  }
  // The stored height is clamped between 120 and the room left once the settings have theirs, and
  // never goes below 120. Example: outer height 900, needed 650, stored 300: the upper bound is
  // 250, so the table gets 250 and the settings 650; with needed 850 the bound becomes 120.
  const int officialsHeight =
      qBound(kMinimumOfficialsHeight,
             context_.trgIni.readInteger(kLayoutSection, QStringLiteral("unten"), kDefaultOfficialsHeight),
             qMax(kMinimumOfficialsHeight, ui->outer->height() - needed));
  ui->outer->setSizes({qMax(1, ui->outer->height() - officialsHeight), officialsHeight});
}

bool TTRGStammdaten::closing() {
  const auto report = [this](const std::optional<QString>& error) {
    if (error) {
      context_.dialogs.error(*error);
    }
  };
  // sizes().value gives 0 for a missing entry. A failed write is shown as an error but doesn't
  // stop the close, since closing always returns true.
  report(context_.trgIni.writeInteger(kLayoutSection, QStringLiteral("oben"), ui->inner->sizes().value(0)));
  report(context_.trgIni.writeInteger(kLayoutSection, QStringLiteral("unten"), ui->outer->sizes().value(1)));
  return true;
}

}  // namespace trg::gui
