// The window holds controls only: an entry is read from the store whenever
// it is shown, and every edit is written at once. `loading` keeps the filling
// of controls from being taken for edits; `relisting` keeps a list rebuild
// during an edit from reloading the entry being typed into.
#include "gui/entries/TRG_Meldeliste.h"

#include "core/app/command_guard.h"
#include "core/app/help_page.h"
#include "core/app/window_geometry.h"
#include "core/base/flag_picture.h"
#include "core/base/locale_service.h"
#include "core/certificates/certificate_editor.h"
#include "core/certificates/certificate_search.h"
#include "core/certificates/irc_list.h"
#include "core/entries/club_lookup.h"
#include "core/entries/entry_fees.h"
#include "core/entries/entry_list.h"
#include "core/entries/entry_record.h"
#include "core/entries/receipt_template.h"
#include "core/entries/yardstick_takeover.h"
#include "core/scoring/race_labels.h"
#include "core/settings/command_switches.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"
#include "gui/base/flow_layout.h"
#include "gui/base/window_helpers.h"
#include "gui/certificates/TRG_IMSORCEdit.h"
#include "gui/certificates/TRG_IRCSearch.h"
#include "gui/certificates/TRG_Messbrief07.h"
#include "gui/certificates/TRG_MessbriefRefresh.h"
#include "gui/entries/receipt_printing.h"
#include "gui/federation/TRG_OeSV.h"
#include "gui/federation/TRG_oesvSucheMitglied.h"
#include "gui/imports/TRG_Import.h"
#include "gui/imports/TRG_SwissSailing.h"
#include "gui/imports/trg_dbimport.h"
#include "gui/settings/TRG_Yardstick.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>
#include <numeric>
#include <vector>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGMeldeliste");
const QString kLayoutSection = QStringLiteral("DefaultMeldeliste");
const QString kUnit = QStringLiteral("TRG_Meldeliste");
const QString kDuplicateCheckKey = QStringLiteral("PruefenDoppelteSegelnummer");
constexpr int kDefaultListWidth = 200;
constexpr char kDuplicateStyle[] = "QLineEdit { background: #ff6060; }";

// The fields of each panel, by control name, top to bottom.
const QStringList kHelmFields = {
    QStringLiteral("EditSteuermann"), QStringLiteral("EditVorname"),           QStringLiteral("EditJahrgang"),
    QStringLiteral("EditKV"),         QStringLiteral("EditAkreditierungISAF"), QStringLiteral("EditClubKz"),
    QStringLiteral("EditClubNr"),     QStringLiteral("EditVereinsname"),       QStringLiteral("EditHome"),
    QStringLiteral("EditMail"),       QStringLiteral("EditTeamwertung")};
const QStringList kBoatFields = {
    QStringLiteral("Editstartnr"), QStringLiteral("EditClass"),     QStringLiteral("EditBootsname"),
    QStringLiteral("EditEigner"),  QStringLiteral("EditRangliste"), QStringLiteral("EditAmtlKz"),
    QStringLiteral("EditLoA"),     QStringLiteral("EditColor"),     QStringLiteral("EditUKW"),
    QStringLiteral("EditMMSI"),    QStringLiteral("EditYSZ"),       QStringLiteral("EditYSZOeSV"),
    QStringLiteral("EditBAZ"),     QStringLiteral("EditTCF")};
const QStringList kAddressFields = {QStringLiteral("EditStrasse"), QStringLiteral("EditPlz"),
                                    QStringLiteral("EditOrt"),     QStringLiteral("EditLand"),
                                    QStringLiteral("EditTelefon"), QStringLiteral("EditMobil")};
// The fields with the yardstick table's search button beside them.
const QStringList kYardstickFields = {QStringLiteral("EditYSZ"), QStringLiteral("EditYSZOeSV")};
const QStringList kFeeFields = {QStringLiteral("EditMeldedatum"), QStringLiteral("Editbezahlt"),
                                QStringLiteral("EditNotiz"), QStringLiteral("Editkat")};

// As high as its lines (a few at least, a dozen at most), so the panels
// below stay in sight.
void fitHeight(QListWidget& list) {
  constexpr int kFewLines = 3;
  constexpr int kManyLines = 12;
  const int line = list.sizeHintForRow(0) > 0 ? list.sizeHintForRow(0) : list.fontMetrics().height() + 2;
  list.setFixedHeight(line * (qBound(kFewLines, list.count(), kManyLines) + 1) + 2 * list.frameWidth());
}

}  // namespace

class TTRGMeldeliste::Private {
 public:
  Private(TTRGMeldeliste& window, MeldelisteContext context)
      : q(window), c(std::move(context)), store(c.store), groupList(store) {}

  void build();
  QWidget* buildToolBar();
  QWidget* buildListPage();
  QWidget* buildEditPanel();
  QWidget* buildTablePage();
  QWidget* buildCertificatePage();
  QWidget* buildSettingsPage();
  QFormLayout* fieldPanel(QGroupBox* box, const QStringList& names);

  void rebuildChoices();
  void rebuildList();
  void rebuildTable();
  void showEntry();
  void showCrew();
  void showGroups();
  void showParticipation();
  void showFee();
  void showDuplicate();
  void applySwitches();
  void fieldEdited(const core::EntryField& field, const QString& text);
  void selectEntry(const QString& id);
  QString selectedId() const;
  QString participationGroup() const;
  QStringList listedIds() const;
  void openFederationUpdate();
  void searchMember(bool crew);

  void newEntry();
  void newOrcEntry(core::CertificateSearchKind kind);
  void searchOrcCertificate(core::CertificateSearchKind kind);
  void searchIrcCertificate();
  void searchYardstick();
  void editCertificate(bool view);
  void discardCertificate();
  void refreshCertificates();
  // After a certificate window: its changes go to the working copy, and
  // entries it made are listed.
  void certificatesChanged();
  void deleteEntry();
  // The imports and the club database; after each the list and table are
  // built again from the store.
  void addImportButtons(QLayout* row);
  void runImport(const QString& prefix, const std::function<void()>& open);
  void openClubs(int person);
  void deleteCrewRow(int row);
  void mailSailor();
  void print(core::ReceiptKind kind);
  void chooseTemplate(core::ReceiptKind kind);
  // A field left or confirmed, a tick or a button: into the working copy at
  // once, so a program killed now loses nothing typed.
  void committed() { store.flushfile(); }
  void entriesChanged() {
    if (c.changed) {
      c.changed();
    }
  }
  void reportAll(const QStringList& errors) {
    for (const QString& error : errors) {
      c.dialogs.message(error);
    }
  }
  void clubNumberLeft();
  void report(const std::optional<QString>& error) {
    if (error) {
      c.dialogs.error(*error);
    }
  }

  TTRGMeldeliste& q;
  MeldelisteContext c;
  core::TData_RaceFile& store;
  core::TData_Wertungsgruppenliste groupList;
  std::vector<core::EntryLine> lines;
  QString currentId;
  bool loading = false;
  bool relisting = false;
  bool clubTyped = false;  // the helm's club number was typed since it was entered
  int crewRowCount = 0;

  QTabWidget* pages = nullptr;
  QWidget* detailPage = nullptr;
  QWidget* tablePage = nullptr;
  QWidget* settingsPage = nullptr;
  QComboBox* groupFilter = nullptr;
  QComboBox* listSort = nullptr;
  QLineEdit* searchEdit = nullptr;
  QListWidget* entryList = nullptr;
  QLabel* countLabel = nullptr;
  QSplitter* listSplitter = nullptr;
  QScrollArea* editPanel = nullptr;
  std::map<QString, QLineEdit*> edits;
  std::map<QString, const core::EntryField*> fieldOf;
  std::map<QLineEdit*, QFormLayout*> formOf;
  std::map<QLineEdit*, QWidget*> rowOf;  // a field's row in its form when the field does not stand alone
  QLabel* flag = nullptr;
  QLineEdit* feeEdit = nullptr;
  QCheckBox* lateEntryBox = nullptr;
  QCheckBox* instructionsBox = nullptr;
  QRadioButton* addressHelm = nullptr;
  QRadioButton* addressOwner = nullptr;
  QGroupBox* feeBox = nullptr;
  QGroupBox* addressBox = nullptr;
  QGroupBox* boatBox = nullptr;
  QTabWidget* lowerTabs = nullptr;
  QGroupBox* orcBox = nullptr;
  QGroupBox* ircBox = nullptr;
  QToolButton* newOrc = nullptr;
  QAction* newOrcInt = nullptr;
  QAction* newOrcClub = nullptr;
  QPushButton* refreshButton = nullptr;
  QPushButton* viewButton = nullptr;
  QPushButton* discardButton = nullptr;
  QComboBox* yachtType = nullptr;
  QLabel* certificateKind = nullptr;
  QWidget* crewPage = nullptr;
  QPushButton* federationUpdate = nullptr;
  QPushButton* helmSearch = nullptr;
  QPushButton* crewSearch = nullptr;
  QGridLayout* crewGrid = nullptr;
  QWidget* crewRows = nullptr;
  QGroupBox* groupsBox = nullptr;
  QListWidget* groupAssignment = nullptr;
  QGroupBox* participationBox = nullptr;
  QComboBox* participationChoice = nullptr;
  QListWidget* participationRaces = nullptr;

  QComboBox* tableGroup = nullptr;
  QComboBox* tableSort = nullptr;
  QTableWidget* entryTable = nullptr;
  bool sizingColumns = false;  // the table sizes its columns itself

  std::map<core::EntryFieldSwitch, QCheckBox*> switchBoxes;
  std::map<core::EntryMasterSwitch, QCheckBox*> masterBoxes;
  QLineEdit* defaultNation = nullptr;
  QSpinBox* crewMinimum = nullptr;
  QCheckBox* duplicateCheck = nullptr;
  QLineEdit* receiptTemplate = nullptr;
  QLineEdit* waiverTemplate = nullptr;
  QCheckBox* receiptDirect = nullptr;
  QCheckBox* waiverDirect = nullptr;
  QCheckBox* serialQuittung = nullptr;
  QCheckBox* serialHaftung = nullptr;
  QPushButton* helmClub = nullptr;
  QPushButton* buttonQuittung = nullptr;
  QPushButton* buttonHaftung = nullptr;
  std::unique_ptr<ReceiptPrinter> printer;
};

void TTRGMeldeliste::Private::build() {
  auto* layout = new QVBoxLayout(&q);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(buildToolBar());
  pages = new QTabWidget(&q);
  pages->setObjectName(QStringLiteral("PageControlTeilnehmer"));
  detailPage = buildListPage();
  tablePage = buildTablePage();
  settingsPage = buildSettingsPage();
  pages->addTab(detailPage, QStringLiteral("Meldeliste"));
  pages->addTab(tablePage, QStringLiteral("Tabellen Ansicht"));
  pages->addTab(settingsPage, QStringLiteral("Einstellungen"));
  layout->addWidget(pages, 1);
  connect(pages, &QTabWidget::currentChanged, &q, [this] {
    if (pages->currentWidget() == tablePage) {
      rebuildTable();
    } else if (pages->currentWidget() == detailPage) {
      rebuildList();
    }
  });
}

QWidget* TTRGMeldeliste::Private::buildToolBar() {
  auto* bar = new QWidget(&q);
  auto* row = new FlowLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  const auto button = [&](const QString& caption, const std::function<void()>& handler, const QString& hint = {}) {
    auto* b = new QPushButton(caption, bar);
    b->setObjectName(QString(caption).remove(u'&'));
    b->setToolTip(hint);
    row->addWidget(b);
    if (handler) {
      connect(b, &QPushButton::clicked, &q, handler);
    } else {
      b->setEnabled(false);  // its window comes later
    }
    return b;
  };
  button(
      QStringLiteral("Neu"), [this] { newEntry(); }, QStringLiteral("Neue Meldung"));
  // A new entry that takes its certificate from the search at once.
  newOrc = new QToolButton(bar);
  newOrc->setObjectName(QStringLiteral("Neu ORC"));
  newOrc->setText(QStringLiteral("Neu ORC"));
  newOrc->setPopupMode(QToolButton::InstantPopup);
  auto* orcMenu = new QMenu(newOrc);
  newOrcInt =
      orcMenu->addAction(QStringLiteral("ORCint"), &q, [this] { newOrcEntry(core::CertificateSearchKind::OrcInt); });
  newOrcInt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  // Not Ctrl+O: that is the main window's "Öffnen", and a clash runs neither.
  newOrcClub =
      orcMenu->addAction(QStringLiteral("ORC Club"), &q, [this] { newOrcEntry(core::CertificateSearchKind::OrcClub); });
  newOrcClub->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  for (QAction* action : {newOrcInt, newOrcClub}) {
    action->setObjectName(QStringLiteral("Neu ") + action->text());
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    q.addAction(action);
  }
  newOrc->setMenu(orcMenu);
  row->addWidget(newOrc);
  button(QStringLiteral("Löschen"), [this] { deleteEntry(); });
  button(QStringLiteral("Meldegeld"), [this] {
    store.flushfile();
    if (c.openFees) {
      c.openFees();
    }
  });
  button(QStringLiteral("auto. Gr"),
         c.openAssignment ? std::function<void()>([this] {
           store.flushfile();
           c.openAssignment();
         })
                          : nullptr,
         QStringLiteral("automatische Gruppeneinteilung"));
  refreshButton = button(QStringLiteral("Refresh"), [this] { refreshCertificates(); });
  addImportButtons(row);
  buttonQuittung = button(QStringLiteral("Quittung"), [this] { print(core::ReceiptKind::Receipt); });
  buttonHaftung = button(QStringLiteral("Haftung"), [this] { print(core::ReceiptKind::Waiver); });
  button(QStringLiteral("Mail an Segler"), [this] { mailSailor(); });
  federationUpdate = button(QStringLiteral("OeSV Update"), [this] { openFederationUpdate(); });
  button(QStringLiteral("&Hilfe"), [this] { core::ShowHelpPage(c.shell, c.dialogs, c.programFolder); });
  button(QStringLiteral("&Schließen"), [this] { FrameOf(q).close(); });
  return bar;
}

QWidget* TTRGMeldeliste::Private::buildListPage() {
  auto* page = new QWidget(&q);
  auto* layout = new QVBoxLayout(page);
  listSplitter = new QSplitter(Qt::Horizontal, page);
  listSplitter->setObjectName(QStringLiteral("Splitter6"));
  listSplitter->setHandleWidth(3);

  auto* left = new QWidget(listSplitter);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  groupFilter = new QComboBox(left);
  groupFilter->setObjectName(QStringLiteral("ComboBoxFilter"));
  listSort = new QComboBox(left);
  listSort->setObjectName(QStringLiteral("ComboBoxSort"));
  searchEdit = new QLineEdit(left);
  searchEdit->setObjectName(QStringLiteral("EditFilter"));
  searchEdit->setPlaceholderText(QStringLiteral("Suchen (F3)"));
  searchEdit->setClearButtonEnabled(true);
  entryList = new QListWidget(left);
  entryList->setObjectName(QStringLiteral("ListBox"));
  countLabel = new QLabel(left);
  countLabel->setObjectName(QStringLiteral("countLabel"));
  leftLayout->addWidget(groupFilter);
  leftLayout->addWidget(listSort);
  leftLayout->addWidget(searchEdit);
  leftLayout->addWidget(entryList, 1);
  leftLayout->addWidget(countLabel);
  listSplitter->addWidget(left);
  listSplitter->addWidget(buildEditPanel());
  listSplitter->setStretchFactor(1, 1);
  layout->addWidget(listSplitter);

  connect(groupFilter, &QComboBox::activated, &q, [this] { rebuildList(); });
  connect(listSort, &QComboBox::activated, &q, [this](int index) {
    core::WriteEntrySortIndex(store, index);
    tableSort->setCurrentIndex(qMin(index, tableSort->count() - 1));
    rebuildList();
  });
  // Searching as one types: the list of a regatta is small enough.
  connect(searchEdit, &QLineEdit::textChanged, &q, [this] { rebuildList(); });
  connect(entryList, &QListWidget::currentRowChanged, &q, [this] {
    const QString id = selectedId();
    if (!relisting && !id.isEmpty() && id != currentId) {
      currentId = id;
      showEntry();
    }
  });
  connect(listSplitter, &QSplitter::splitterMoved, &q, [this] {
    report(c.trgIni.writeInteger(kLayoutSection, QStringLiteral("Splitter6"), listSplitter->sizes().value(0)));
  });
  return page;
}

QFormLayout* TTRGMeldeliste::Private::fieldPanel(QGroupBox* box, const QStringList& names) {
  auto* form = new QFormLayout(box);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  for (const QString& name : names) {
    const core::EntryField* field = fieldOf.at(name);
    QLineEdit* edit = edits.at(name);
    formOf[edit] = form;
    if (!kYardstickFields.contains(name)) {
      form->addRow(field->caption.toString(), edit);
      continue;
    }
    auto* row = new QWidget(box);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* find = new QToolButton(row);
    find->setObjectName(QStringLiteral("Yardstick suchen ") + name);
    find->setText(QStringLiteral("..."));
    find->setToolTip(QStringLiteral("Yardstick suchen"));
    rowLayout->addWidget(edit, 1);
    rowLayout->addWidget(find);
    form->addRow(field->caption.toString(), row);
    rowOf[edit] = row;
    connect(find, &QToolButton::clicked, &q, [this] { searchYardstick(); });
  }
  return form;
}

QWidget* TTRGMeldeliste::Private::buildEditPanel() {
  std::vector<const core::EntryField*> allFields;
  for (const core::EntryField& field : core::EntryTextFields()) {
    allFields.push_back(&field);
  }
  for (const core::EntryField& field : core::EntryCertificateFields()) {
    allFields.push_back(&field);
  }
  for (const core::EntryField* shownField : allFields) {
    const core::EntryField& field = *shownField;
    auto* edit = new QLineEdit(&q);
    edit->setObjectName(field.name.toString());
    edit->setReadOnly(field.readOnly);
    if (field.readOnly) {
      QPalette shownOnly = edit->palette();
      shownOnly.setColor(QPalette::Base, shownOnly.color(QPalette::Window));
      edit->setPalette(shownOnly);
    }
    if (field.unlocks) {
      edit->installEventFilter(&q);
    }
    edits[edit->objectName()] = edit;
    fieldOf[edit->objectName()] = &field;
    connect(edit, &QLineEdit::textEdited, &q, [this, &field](const QString& text) { fieldEdited(field, text); });
  }
  // The stored date and amount are shown again in their display form once typed.
  for (const QString& name : {QStringLiteral("EditMeldedatum"), QStringLiteral("Editbezahlt")}) {
    QLineEdit* edit = edits.at(name);
    connect(edit, &QLineEdit::editingFinished, &q, [this, edit, name] {
      if (!currentId.isEmpty()) {
        edit->setText(core::ReadEntryField(store, currentId, *fieldOf.at(name)));
      }
    });
  }

  QLineEdit* clubNumber = edits.at(QStringLiteral("EditClubNr"));
  connect(clubNumber, &QLineEdit::textEdited, &q, [this] { clubTyped = true; });
  connect(clubNumber, &QLineEdit::editingFinished, &q, [this] { clubNumberLeft(); });
  for (const auto& [name, edit] : edits) {
    connect(edit, &QLineEdit::editingFinished, &q, [this] { committed(); });
  }

  auto* panel = new QWidget(&q);
  // Helm, fee and address on the left; boat, groups and races on the right;
  // the crew below both.
  auto* grid = new QGridLayout(panel);
  auto* leftColumn = new QVBoxLayout;
  auto* rightColumn = new QVBoxLayout;
  grid->addLayout(leftColumn, 0, 0);
  grid->addLayout(rightColumn, 0, 1);

  auto* helmBox = new QGroupBox(QStringLiteral("Steuermann/-frau"), panel);
  QFormLayout* helmForm = fieldPanel(helmBox, kHelmFields);
  auto* sail = new QWidget(helmBox);
  auto* sailRow = new QHBoxLayout(sail);
  sailRow->setContentsMargins(0, 0, 0, 0);
  QLineEdit* nation = edits.at(QStringLiteral("EditNation"));
  nation->setFixedWidth(nation->fontMetrics().horizontalAdvance(QStringLiteral("GER")) + 24);
  flag = new QLabel(sail);
  flag->setObjectName(QStringLiteral("Flagge"));
  sailRow->addWidget(nation);
  sailRow->addWidget(flag);
  sailRow->addWidget(edits.at(QStringLiteral("EditSegelnr")), 1);
  helmForm->insertRow(0, QStringLiteral("Nation  Segelnr."), sail);
  helmClub = new QPushButton(QStringLiteral("Club"), helmBox);
  helmClub->setObjectName(QStringLiteral("ButtonSteuermannDB"));
  helmClub->setToolTip(QStringLiteral("Club Datenbank"));
  int clubNumberRow = 0;
  QFormLayout::ItemRole role{};
  helmForm->getWidgetPosition(edits.at(QStringLiteral("EditClubNr")), &clubNumberRow, &role);
  helmForm->insertRow(clubNumberRow + 1, QString(), helmClub);
  connect(helmClub, &QPushButton::clicked, &q, [this] { openClubs(0); });
  // At the helm's names, which it searches by and fills; the tool bar has no room left for it.
  helmSearch = new QPushButton(QStringLiteral("OeSV Segler Suchen"), helmBox);
  helmSearch->setObjectName(QStringLiteral("OeSV Segler Suchen"));
  int firstNameRow = 0;
  helmForm->getWidgetPosition(edits.at(QStringLiteral("EditVorname")), &firstNameRow, &role);
  helmForm->insertRow(firstNameRow + 1, QString(), helmSearch);
  connect(helmSearch, &QPushButton::clicked, &q, [this] { searchMember(false); });
  leftColumn->addWidget(helmBox);

  boatBox = new QGroupBox(QStringLiteral("Boot"), panel);
  fieldPanel(boatBox, kBoatFields);
  rightColumn->addWidget(boatBox);

  feeBox = new QGroupBox(QStringLiteral("Meldung"), panel);
  QFormLayout* feeForm = fieldPanel(feeBox, kFeeFields);
  feeEdit = new QLineEdit(feeBox);
  feeEdit->setObjectName(QStringLiteral("EditMeldegeld"));
  feeEdit->setReadOnly(true);
  feeForm->addRow(QStringLiteral("fällig"), feeEdit);
  lateEntryBox = new QCheckBox(QStringLiteral("Nachmeldung"), feeBox);
  lateEntryBox->setObjectName(QStringLiteral("EditNachmeldung"));
  instructionsBox = new QCheckBox(QStringLiteral("registriert /Segelanw."), feeBox);
  instructionsBox->setObjectName(QStringLiteral("EditInstruction"));
  feeForm->addRow(lateEntryBox);
  feeForm->addRow(instructionsBox);
  const auto checkKey = [this](QCheckBox* box, QStringView key) {
    connect(box, &QCheckBox::clicked, &q, [this, key](bool on) {
      if (!loading && !currentId.isEmpty()) {
        store.Setkey(currentId, key, 0, 0, core::YesNo(on));
        committed();
        showFee();
      }
    });
  };
  checkKey(lateEntryBox, u"Meldung_AdditionalCharge");
  checkKey(instructionsBox, u"Meldung_PickedUpInstructions");
  leftColumn->addWidget(feeBox);

  addressBox = new QGroupBox(QStringLiteral("Adresse"), panel);
  QFormLayout* addressForm = fieldPanel(addressBox, kAddressFields);
  auto* owner = new QWidget(addressBox);
  auto* ownerRow = new QHBoxLayout(owner);
  ownerRow->setContentsMargins(0, 0, 0, 0);
  addressHelm = new QRadioButton(QStringLiteral("Steuermann"), owner);
  addressOwner = new QRadioButton(QStringLiteral("Eigner"), owner);
  ownerRow->addWidget(addressHelm);
  ownerRow->addWidget(addressOwner);
  addressForm->insertRow(0, QString(), owner);
  for (auto [button, value] : {std::pair{addressHelm, "0"}, {addressOwner, "1"}}) {
    connect(button, &QRadioButton::clicked, &q, [this, value = value] {
      if (!loading && !currentId.isEmpty()) {
        store.Setkey(currentId, u"ZuordnungAdresse", 0, 0, QLatin1String(value));
        committed();
      }
    });
  }
  leftColumn->addWidget(addressBox);
  leftColumn->addStretch();

  lowerTabs = new QTabWidget(panel);
  crewPage = new QWidget(lowerTabs);
  auto* crewLayout = new QVBoxLayout(crewPage);
  crewRows = new QWidget(crewPage);
  crewGrid = new QGridLayout(crewRows);
  crewGrid->setContentsMargins(2, 2, 2, 2);
  crewGrid->setVerticalSpacing(1);
  crewLayout->addWidget(crewRows);
  auto* newCrew = new QPushButton(QStringLiteral("Neue Crew"), crewPage);
  newCrew->setObjectName(QStringLiteral("NeueCrew"));
  connect(newCrew, &QPushButton::clicked, &q, [this] {
    if (!currentId.isEmpty()) {
      ++crewRowCount;
      showCrew();
    }
  });
  auto* crewButtons = new QHBoxLayout;
  crewButtons->addWidget(newCrew);
  crewSearch = new QPushButton(QStringLiteral("OeSV Segler suchen und hinzufügen"), crewPage);
  crewSearch->setObjectName(QStringLiteral("OeSV Segler suchen und hinzufügen"));
  connect(crewSearch, &QPushButton::clicked, &q, [this] { searchMember(true); });
  crewButtons->addWidget(crewSearch);
  crewButtons->addStretch();
  crewLayout->addLayout(crewButtons);
  crewLayout->addStretch();
  lowerTabs->addTab(crewPage, QStringLiteral("Crew"));
  lowerTabs->addTab(buildCertificatePage(), QStringLiteral("Messbrief"));
  grid->addWidget(lowerTabs, 1, 0, 1, 2);

  groupsBox = new QGroupBox(QStringLiteral("Gruppen"), panel);
  auto* groupsLayout = new QVBoxLayout(groupsBox);
  groupAssignment = new QListWidget(groupsBox);
  groupAssignment->setObjectName(QStringLiteral("CheckListBoxGruppenZuordnung"));
  groupsLayout->addWidget(groupAssignment);
  connect(groupAssignment, &QListWidget::itemChanged, &q, [this] {
    if (loading || currentId.isEmpty()) {
      return;
    }
    QStringList checked;
    for (int k = 0; k < groupAssignment->count(); ++k) {
      if (groupAssignment->item(k)->checkState() == Qt::Checked) {
        checked.append(groupList.id(k));
      }
    }
    core::WriteAssignedGroups(store, currentId, checked);
    committed();
    showGroups();
    showFee();
  });
  rightColumn->addWidget(groupsBox);

  participationBox = new QGroupBox(QStringLiteral("Teilnahmen an Wettfahrten"), panel);
  auto* participationLayout = new QVBoxLayout(participationBox);
  participationChoice = new QComboBox(participationBox);
  participationChoice->setObjectName(QStringLiteral("ComboBoxTeilnahme"));
  participationRaces = new QListWidget(participationBox);
  participationRaces->setObjectName(QStringLiteral("CheckListBoxTeilnahme"));
  participationRaces->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* allRow = new QHBoxLayout;
  auto* setAll = new QPushButton(QStringLiteral("SetAll"), participationBox);
  setAll->setObjectName(QStringLiteral("SetAll"));
  setAll->setToolTip(QStringLiteral("Alle markieren"));
  auto* clearAll = new QPushButton(QStringLiteral("X"), participationBox);
  clearAll->setObjectName(QStringLiteral("ClearAll"));
  clearAll->setToolTip(QStringLiteral("Alle Markierungen löschen"));
  allRow->addWidget(participationChoice, 1);
  allRow->addWidget(setAll);
  allRow->addWidget(clearAll);
  participationLayout->addLayout(allRow);
  participationLayout->addWidget(participationRaces);
  connect(participationChoice, &QComboBox::activated, &q, [this] { showParticipation(); });
  // A race and with it `also` (every race for SetAll and X); for a group gone meanwhile nothing is written.
  const auto write = [this](int race, bool on, const QList<int>& also) {
    if (!currentId.isEmpty() && !core::WriteParticipation(store, currentId, participationGroup(), race, on, also)) {
      c.dialogs.error(QStringLiteral("Internal error: Class unidentified. Data could not be saved!"));
    }
    committed();
    showParticipation();
    showFee();
  };
  connect(participationRaces, &QListWidget::itemChanged, &q, [this, write](QListWidgetItem* item) {
    QList<int> selected;
    for (const QListWidgetItem* line : participationRaces->selectedItems()) {
      selected.append(participationRaces->row(line) + 1);
    }
    if (!loading) {
      write(participationRaces->row(item) + 1, item->checkState() == Qt::Checked, selected);
    }
  });
  const auto markAll = [this, write](bool on) {
    QList<int> races(participationRaces->count());
    std::iota(races.begin(), races.end(), 1);
    write(1, on, races);
  };
  connect(setAll, &QPushButton::clicked, &q, [markAll] { markAll(true); });
  connect(clearAll, &QPushButton::clicked, &q, [markAll] { markAll(false); });
  rightColumn->addWidget(participationBox);
  rightColumn->addStretch();
  grid->setRowStretch(2, 1);

  editPanel = new QScrollArea(&q);
  editPanel->setObjectName(QStringLiteral("editPanel"));
  editPanel->setWidget(panel);
  editPanel->setWidgetResizable(true);
  editPanel->setFrameShape(QFrame::NoFrame);
  return editPanel;
}

// The certificates are filled by their search and editor windows; the
// fields show what is stored.
QWidget* TTRGMeldeliste::Private::buildCertificatePage() {
  auto* page = new QWidget(lowerTabs);
  auto* layout = new QHBoxLayout(page);
  using Buttons = std::vector<std::pair<QString, std::function<void()>>>;
  const auto certificateBox = [&](const QString& title, core::EntryFieldShown kind, const Buttons& buttons) {
    auto* box = new QGroupBox(title, page);
    auto* column = new QVBoxLayout(box);
    auto* fields = new QWidget(box);
    auto* form = new QFormLayout(fields);
    form->setContentsMargins(0, 0, 0, 0);
    for (const core::EntryField& field : core::EntryCertificateFields()) {
      if (field.shown == kind) {
        QLineEdit* edit = edits.at(field.name.toString());
        form->addRow(field.caption.toString(), edit);
        formOf[edit] = form;
      }
    }
    column->addWidget(fields);
    auto* row = new QGridLayout;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      auto* button = new QPushButton(buttons[i].first, box);
      button->setObjectName(buttons[i].first);
      connect(button, &QPushButton::clicked, &q, buttons[i].second);
      row->addWidget(button, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    column->addLayout(row);
    column->addStretch();
    layout->addWidget(box);
    return box;
  };
  orcBox = certificateBox(QStringLiteral("ORC"), core::EntryFieldShown::Orc,
                          {{QStringLiteral("Search ORCInt-Certificate"),
                            [this] { searchOrcCertificate(core::CertificateSearchKind::OrcInt); }},
                           {QStringLiteral("Edit ORCInt Certificate"), [this] { editCertificate(false); }},
                           {QStringLiteral("View ORCInt Certificate"), [this] { editCertificate(true); }},
                           {QStringLiteral("Discard ORCInt Certificate"), [this] { discardCertificate(); }}});
  viewButton = orcBox->findChild<QPushButton*>(QStringLiteral("View ORCInt Certificate"));
  discardButton = orcBox->findChild<QPushButton*>(QStringLiteral("Discard ORCInt Certificate"));
  auto* orcForm = orcBox->findChild<QFormLayout*>();
  certificateKind = new QLabel(orcBox);
  certificateKind->setObjectName(QStringLiteral("certificateKind"));
  orcForm->insertRow(1, QString(), certificateKind);
  yachtType = new QComboBox(orcBox);
  yachtType->setObjectName(QStringLiteral("ComboBoxYachtTyp"));
  for (const core::YachtType type : {core::YachtType::Cruiser, core::YachtType::Racer, core::YachtType::Sportboat}) {
    yachtType->addItem(core::YachtTypeCaption(type), static_cast<int>(type));
  }
  yachtType->setEnabled(false);  // shown only: the certificate decides it
  orcForm->addRow(QStringLiteral("Typ"), yachtType);
  ircBox = certificateBox(QStringLiteral("IRC"), core::EntryFieldShown::Irc,
                          {{QStringLiteral("Search IRC-Certificate"), [this] { searchIrcCertificate(); }}});
  return page;
}

QWidget* TTRGMeldeliste::Private::buildTablePage() {
  auto* page = new QWidget(&q);
  auto* layout = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  tableGroup = new QComboBox(page);
  tableGroup->setObjectName(QStringLiteral("ComboBoxGruppen"));
  tableSort = new QComboBox(page);
  tableSort->setObjectName(QStringLiteral("ComboBoxSort2"));
  top->addWidget(tableGroup);
  top->addWidget(tableSort);
  top->addStretch();
  layout->addLayout(top);
  entryTable = new QTableWidget(page);
  entryTable->setObjectName(QStringLiteral("StringGrid"));
  entryTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  entryTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  entryTable->setSelectionMode(QAbstractItemView::SingleSelection);
  entryTable->verticalHeader()->hide();
  entryTable->verticalHeader()->setDefaultSectionSize(entryTable->fontMetrics().height() + 6);
  layout->addWidget(entryTable, 1);
  connect(tableGroup, &QComboBox::activated, &q, [this] { rebuildTable(); });
  connect(tableSort, &QComboBox::activated, &q, [this] { rebuildTable(); });
  connect(entryTable, &QTableWidget::cellClicked, &q, [this](int row) {
    if (const QTableWidgetItem* item = entryTable->item(row, 0)) {
      selectEntry(item->text());
    }
  });
  connect(entryTable, &QTableWidget::cellDoubleClicked, &q, [this](int row) {
    if (const QTableWidgetItem* item = entryTable->item(row, 0)) {
      const QString id = item->text();
      pages->setCurrentWidget(detailPage);
      selectEntry(id);
    }
  });
  connect(entryTable->horizontalHeader(), &QHeaderView::sectionDoubleClicked, &q,
          [this](int column) { entryTable->resizeColumnToContents(column); });
  // A width the user gives a column is kept; the table's own sizing is not.
  connect(entryTable->horizontalHeader(), &QHeaderView::sectionResized, &q, [this](int column, int, int width) {
    if (!sizingColumns && column > 0 && width > 0) {
      report(core::WriteColumnWidth(c.trgIni, kLayoutSection, entryTable->horizontalHeaderItem(column)->text(), width));
    }
  });
  return page;
}

QWidget* TTRGMeldeliste::Private::buildSettingsPage() {
  auto* content = new QWidget(&q);
  auto* layout = new QGridLayout(content);

  auto* fields = new QGroupBox(QStringLiteral("Felder"), content);
  auto* fieldsLayout = new QGridLayout(fields);
  auto* columns = new QGroupBox(QStringLiteral("Tabellen Ansicht: Handicaps"), content);
  auto* columnsLayout = new QVBoxLayout(columns);
  int index = 0;
  for (const core::EntryFieldSwitchField& field : core::EntryFieldSwitches()) {
    const bool column = field.item >= 15 && field.item <= 22;
    auto* box = new QCheckBox(field.caption.toString().trimmed(), column ? columns : fields);
    box->setObjectName(QStringLiteral("switch ") + field.caption.toString().trimmed());
    switchBoxes[field.id] = box;
    if (column) {
      columnsLayout->addWidget(box);
    } else {
      fieldsLayout->addWidget(box, index / 3, index % 3);
      ++index;
    }
    connect(box, &QCheckBox::clicked, &q, [this, id = field.id](bool on) {
      core::WriteEntryFieldSwitch(store, id, on);
      applySwitches();
      showEntry();
    });
  }
  layout->addWidget(fields, 0, 0);
  layout->addWidget(columns, 0, 1);

  auto* central = new QGroupBox(QStringLiteral("Regatta"), content);
  auto* centralLayout = new QFormLayout(central);
  const std::pair<core::EntryMasterSwitch, QString> masters[] = {
      {core::EntryMasterSwitch::Groups, QStringLiteral("Gruppen / Klassen")},
      {core::EntryMasterSwitch::Crew, QStringLiteral("Vorschoter/Crew")},
      {core::EntryMasterSwitch::YearOfBirth, QStringLiteral("Jahrgang")},
      {core::EntryMasterSwitch::Teams, QStringLiteral("Teamwertung")}};
  for (const auto& [which, caption] : masters) {
    auto* box = new QCheckBox(caption, central);
    box->setObjectName(QStringLiteral("master ") + caption);
    masterBoxes[which] = box;
    centralLayout->addRow(box);
    connect(box, &QCheckBox::clicked, &q, [this, which = which](bool on) {
      core::WriteEntryMasterSwitch(store, which, on);
      rebuildChoices();
      applySwitches();
      showEntry();
      entriesChanged();  // the main window offers "Team" by this switch
    });
  }
  defaultNation = new QLineEdit(central);
  defaultNation->setObjectName(QStringLiteral("VorbelegungNation"));
  defaultNation->setMaximumWidth(80);
  centralLayout->addRow(QStringLiteral("Vorbelegung Nation"), defaultNation);
  connect(defaultNation, &QLineEdit::textEdited, &q,
          [this](const QString& text) { core::WriteDefaultNation(store, text); });
  crewMinimum = new QSpinBox(central);
  crewMinimum->setObjectName(QStringLiteral("CrewMinimum"));
  crewMinimum->setRange(0, 20);
  crewMinimum->setMaximumWidth(80);
  centralLayout->addRow(QStringLiteral("Crew (minimum)"), crewMinimum);
  connect(crewMinimum, &QSpinBox::valueChanged, &q, [this](int rows) {
    if (!loading) {
      core::WriteCrewMinimum(store, rows);
    }
  });
  duplicateCheck = new QCheckBox(QStringLiteral("Prüfen doppelte Segelnummer"), central);
  duplicateCheck->setObjectName(QStringLiteral("PruefenDoppelteSegelnummer"));
  centralLayout->addRow(duplicateCheck);
  connect(duplicateCheck, &QCheckBox::clicked, &q, [this](bool on) {
    report(c.trgIni.writeBool(kLayoutSection, kDuplicateCheckKey, on));
    showDuplicate();
  });
  layout->addWidget(central, 1, 0);

  const auto templateGroup = [&](core::ReceiptKind kind, const QString& title, const QString& serialCaption,
                                 QLineEdit*& edit, QCheckBox*& atOnce, QCheckBox*& serial) {
    auto* box = new QGroupBox(title, content);
    auto* form = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    edit = new QLineEdit(box);
    edit->setObjectName(kind == core::ReceiptKind::Receipt ? QStringLiteral("EditQuittung")
                                                           : QStringLiteral("EditHaftung"));
    edit->setReadOnly(true);
    edit->setToolTip(QStringLiteral("hier klicken, um den Dateinamen zu ändern"));
    auto* choose = new QPushButton(QStringLiteral("..."), box);
    choose->setToolTip(edit->toolTip());
    row->addWidget(edit, 1);
    row->addWidget(choose);
    form->addLayout(row);
    atOnce = new QCheckBox(QStringLiteral("Sofort Drucken ohne Vorschau"), box);
    serial = new QCheckBox(serialCaption, box);
    form->addWidget(atOnce);
    form->addWidget(serial);
    connect(choose, &QPushButton::clicked, &q, [this, kind] { chooseTemplate(kind); });
    connect(atOnce, &QCheckBox::clicked, &q,
            [this, kind](bool on) { report(core::WriteReceiptWithoutPreview(c.trgIni, kind, on)); });
    return box;
  };
  auto* templates = new QWidget(content);
  auto* templatesLayout = new QVBoxLayout(templates);
  templatesLayout->setContentsMargins(0, 0, 0, 0);
  templatesLayout->addWidget(templateGroup(core::ReceiptKind::Receipt, QStringLiteral("Quittung"),
                                           QStringLiteral("Seriendruck (Alle Quittungen aller Teilnehmer)"),
                                           receiptTemplate, receiptDirect, serialQuittung));
  templatesLayout->addWidget(templateGroup(core::ReceiptKind::Waiver, QStringLiteral("Haftungsausschluss"),
                                           QStringLiteral("Seriendruck (Alle Haftungen aller Teilnehmer)"),
                                           waiverTemplate, waiverDirect, serialHaftung));
  auto* variables = new QPlainTextEdit(templates);
  variables->setObjectName(QStringLiteral("Variablen"));
  variables->setReadOnly(true);
  variables->setPlainText(
      QStringLiteral("$$Verein$$\n$$Regatta$$\n$$Vorname$$\n$$Name$$\n$$Club$$\n$$Segelnummer$$\n"
                     "$$Bootsklasse$$\n$$Bootsname$$\n$$Yst$$\n$$Meldegeld$$\n$$Datum$$\n"
                     "$$BetraginWorten$$\n$$Rechnr$$"));
  templatesLayout->addWidget(new QLabel(QStringLiteral("Variablen"), templates));
  templatesLayout->addWidget(variables, 1);
  layout->addWidget(templates, 1, 1);
  layout->setRowStretch(2, 1);

  auto* scroll = new QScrollArea(&q);
  scroll->setWidget(content);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  return scroll;
}

// Everything that depends on the groups and switches of the regatta.
void TTRGMeldeliste::Private::rebuildChoices() {
  groupList.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  const int filter = groupFilter->currentIndex();
  groupFilter->clear();
  groupFilter->addItem(QStringLiteral("Alle(?)"));
  const int table = tableGroup->currentIndex();
  tableGroup->clear();
  tableGroup->addItem(QStringLiteral("All"));
  {
    // The half-built, empty ticks are no click: taken for one, they would
    // take the entry shown out of its groups. showGroups() ticks them.
    const QSignalBlocker quiet(groupAssignment);
    groupAssignment->clear();
    for (const QString& group : groupList.ids()) {
      const QString name = store.Getkey(group, u"Name");
      groupFilter->addItem(name);
      tableGroup->addItem(group + QStringLiteral("   ") + name);
      auto* item = new QListWidgetItem(name, groupAssignment);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
  }
  fitHeight(*groupAssignment);
  groupFilter->setCurrentIndex(qBound(0, filter, groupFilter->count() - 1));
  tableGroup->setCurrentIndex(qBound(0, table, tableGroup->count() - 1));

  const auto fillSorts = [this](QComboBox* box, bool tableView) {
    box->clear();
    for (const core::EntrySortChoice& sort : core::EntrySortChoices(store, tableView)) {
      box->addItem(sort.caption);
    }
  };
  fillSorts(listSort, false);
  fillSorts(tableSort, true);
  const int sort = core::ReadEntrySortIndex(store);
  listSort->setCurrentIndex(qBound(0, sort, listSort->count() - 1));
  tableSort->setCurrentIndex(qBound(0, sort, tableSort->count() - 1));
}

QStringList TTRGMeldeliste::Private::listedIds() const {
  QStringList ids;
  for (const core::EntryLine& line : lines) {
    ids.append(line.id);
  }
  return ids;
}

// The update takes the federation's data into the listed entries: the list,
// the table and the other windows show them afterwards, as after an import.
void TTRGMeldeliste::Private::openFederationUpdate() {
  runImport(QStringLiteral("Create OeSV Info"), [this] {
    OeSVContext opening{c};
    opening.page = OeSVContext::Page::Update;
    opening.entryIds = listedIds();
    TTRGOeSV window(std::move(opening), &q);
    ApplyFontSize(window, c.fontSize());
    window.exec();
  });
}

void TTRGMeldeliste::Private::searchMember(bool crew) {
  if (currentId.isEmpty()) {
    return;
  }
  core::RunGuarded(
      c.dialogs, QStringLiteral("Create OeSV Suche Mitglied:"),
      [this, crew] {
        store.flushfile();
        MemberSearchContext opening{c};
        opening.memberId = store.Getkey(currentId, u"SwissSailingMitgliedsID");
        opening.surname = store.Getkey(currentId, u"Steuermann", 0, 0);
        opening.firstName = store.Getkey(currentId, u"Steuermann", 1, 0);
        TTRGoesvsuchemitglied search(std::move(opening), &q);
        ApplyFontSize(search, c.fontSize());
        if (search.exec() != QDialog::Accepted) {
          return;
        }
        const int row = core::TakeMemberIntoEntry(store, currentId, search.chosen(), crew);
        reportAll(row == 0 ? core::FillClubOfEntry(store, currentId, c.programFolder, true)
                           : core::FillClubOfCrewRow(store, currentId, row, c.programFolder));
        committed();
        // The helm's name and club stand in the list line too.
        rebuildList();
        showEntry();
        entriesChanged();
      },
      kUnit);
}

QString TTRGMeldeliste::Private::selectedId() const {
  const QListWidgetItem* item = entryList->currentItem();
  return item == nullptr ? QString() : item->data(Qt::UserRole).toString();
}

void TTRGMeldeliste::Private::rebuildList() {
  const int filter = groupFilter->currentIndex();
  const QString group = filter > 0 ? groupList.id(filter - 1) : QString();
  const core::EntrySortChoice sort = core::EntrySortAt(store, listSort->currentIndex(), false);
  lines = core::BuildEntryLines(store, group, searchEdit->text(), sort);
  const int previous = entryList->currentRow();
  const QSignalBlocker blocker(entryList);
  entryList->clear();
  for (const core::EntryLine& line : lines) {
    auto* item = new QListWidgetItem(QString(line.text).replace(u';', QStringLiteral("   ")), entryList);
    item->setData(Qt::UserRole, line.id);
  }
  countLabel->setText(QStringLiteral("Anzahl Meldungen.: %1").arg(lines.size()));
  if (lines.empty()) {
    currentId.clear();
    editPanel->hide();
    return;
  }
  editPanel->show();
  int row = previous >= 0 && previous < entryList->count() ? previous : 0;
  for (int i = 0; i < entryList->count(); ++i) {
    if (entryList->item(i)->data(Qt::UserRole).toString() == currentId) {
      row = i;
      break;
    }
  }
  entryList->setCurrentRow(row);
  if (selectedId() != currentId && !relisting) {
    currentId = selectedId();
    showEntry();
  } else {
    showDuplicate();
  }
}

void TTRGMeldeliste::Private::selectEntry(const QString& id) {
  currentId = id;
  rebuildList();
  showEntry();
}

void TTRGMeldeliste::Private::showEntry() {
  if (relisting) {
    return;
  }
  if (currentId.isEmpty()) {
    editPanel->hide();
    return;
  }
  loading = true;
  core::SplitHelmName(store, currentId);
  reportAll(core::FillClubOfEntry(store, currentId, c.programFolder, false));
  for (const auto& [name, edit] : edits) {
    edit->setText(core::ReadEntryField(store, currentId, *fieldOf.at(name)));
    edit->setCursorPosition(0);
  }
  lateEntryBox->setChecked(core::IsYes(store.Getkey(currentId, u"Meldung_AdditionalCharge")));
  instructionsBox->setChecked(core::IsYes(store.Getkey(currentId, u"Meldung_PickedUpInstructions")));
  const bool ownerAddress = store.Getkey(currentId, u"ZuordnungAdresse") == u"1";
  addressOwner->setChecked(ownerAddress);
  addressHelm->setChecked(!ownerAddress);
  crewRowCount = core::CrewRowCount(store, currentId, core::ReadCrewMinimum(store));
  const core::CertificateKind kind = core::CertificateKindOf(store.GetCertificateType(currentId));
  certificateKind->setText(core::CertificateKindLabel(kind));
  yachtType->setCurrentIndex(
      yachtType->findData(static_cast<int>(core::YachtTypeOf(store.Getkey(currentId, u"Imsbrief_YachtTyp")))));
  const bool holdsOrcData = !store.Getkey(currentId, u"Imsbrief_Version").isEmpty();
  viewButton->setVisible(holdsOrcData);
  discardButton->setVisible(holdsOrcData);
  loading = false;
  showCrew();
  showGroups();
  showFee();
  showDuplicate();
  const QString flagPath = core::FlagPicturePath(c.programFolder, store.Getkey(currentId, u"Nation"));
  flag->setPixmap(flagPath.isEmpty() ? QPixmap()
                                     : QPixmap(flagPath).scaledToHeight(
                                           edits.at(QStringLiteral("EditNation"))->sizeHint().height() - 4));
  flag->setVisible(!flagPath.isEmpty());
  editPanel->show();
}

void TTRGMeldeliste::Private::showCrew() {
  while (QLayoutItem* item = crewGrid->takeAt(0)) {
    // Later: the control whose signal got here may be among them.
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->setObjectName(QString());
      widget->deleteLater();
    }
    delete item;
  }
  if (currentId.isEmpty()) {
    return;
  }
  const core::EntryEditorView view = core::ReadEntryEditorView(store);
  const auto on = [this](core::EntryFieldSwitch id) { return core::ReadEntryFieldSwitch(store, id); };
  const bool shown[] = {true,
                        on(core::EntryFieldSwitch::MemberId),
                        view.yearOfBirth,
                        on(core::EntryFieldSwitch::Accreditation),
                        on(core::EntryFieldSwitch::ClubKz),
                        on(core::EntryFieldSwitch::ClubNr)};
  loading = true;
  for (int row = 1; row <= crewRowCount; ++row) {
    int column = 0;
    int index = 0;
    for (const core::CrewField& field : core::CrewFields()) {
      auto* edit = new QLineEdit(store.Getkey(currentId, field.key, row, field.idx2), crewRows);
      edit->setObjectName(field.name.toString() + QString::number(row));
      edit->setToolTip(field.hint.toString());
      edit->setPlaceholderText(field.hint.toString());
      edit->setMinimumWidth(field.width);
      edit->setVisible(shown[index++]);
      crewGrid->addWidget(edit, row - 1, column++);
      connect(edit, &QLineEdit::textEdited, &q, [this, &field, row](const QString& text) {
        if (!loading && !currentId.isEmpty()) {
          store.Setkey(currentId, field.key, row, field.idx2, text);
        }
      });
      if (field.key == u"VorschoterClub") {
        connect(edit, &QLineEdit::editingFinished, &q, [this, edit, row] {
          if (!edit->isModified() || currentId.isEmpty()) {
            return;
          }
          edit->setModified(false);
          reportAll(core::FillClubOfCrewRow(store, currentId, row, c.programFolder));
          if (auto* abbreviation = crewRows->findChild<QLineEdit*>(QStringLiteral("EditVorschoterKz_%1").arg(row))) {
            abbreviation->setText(store.Getkey(currentId, u"VorschoterClubKz", row, 0));
          }
        });
      }
      connect(edit, &QLineEdit::editingFinished, &q, [this] { committed(); });
    }
    auto* club = new QPushButton(QStringLiteral("Club"), crewRows);
    club->setObjectName(QStringLiteral("ButtonVorschoterDB_%1").arg(row));
    club->setToolTip(QStringLiteral("Club Datenbank"));
    connect(club, &QPushButton::clicked, &q, [this, row] { openClubs(row); });
    club->setVisible(on(core::EntryFieldSwitch::ClubNr));
    crewGrid->addWidget(club, row - 1, column++);
    auto* remove = new QPushButton(QStringLiteral("DEL"), crewRows);
    remove->setObjectName(QStringLiteral("ButtonVorschoterDEL_%1").arg(row));
    remove->setToolTip(QStringLiteral("Crew entfernen"));
    crewGrid->addWidget(remove, row - 1, column++);
    connect(remove, &QPushButton::clicked, &q, [this, row] { deleteCrewRow(row); });
  }
  crewGrid->setColumnStretch(0, 1);
  loading = false;
}

void TTRGMeldeliste::Private::clubNumberLeft() {
  if (currentId.isEmpty()) {
    return;
  }
  reportAll(core::FillClubOfEntry(store, currentId, c.programFolder, clubTyped));
  clubTyped = false;
  for (const QString& name : {QStringLiteral("EditClubKz"), QStringLiteral("EditVereinsname")}) {
    edits.at(name)->setText(core::ReadEntryField(store, currentId, *fieldOf.at(name)));
  }
}

void TTRGMeldeliste::Private::addImportButtons(QLayout* row) {
  auto* imports = new QToolButton(&q);
  imports->setObjectName(QStringLiteral("Import"));
  imports->setText(QStringLiteral("Import"));
  imports->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(imports);
  const std::pair<QString, TTRGImport::Page> pages[] = {
      {QStringLiteral("csv Import"), TTRGImport::Page::Text},
      {QStringLiteral("trg Import"), TTRGImport::Page::RegattaFiles},
      {QStringLiteral("Mondsee-Meldeportal"), TTRGImport::Page::Portal}};
  for (const auto& [caption, page] : pages) {
    menu->addAction(caption, &q,
                    [this, page] {
                      runImport(QStringLiteral("Create Import:"), [this, page] {
                        TTRGImport window({c, c.openRegattaFiles}, page, &q);
                        window.exec();
                      });
                    })
        ->setObjectName(caption);
  }
  // "Import Swiss" and "RaceOffice" in the same menu keep the button row
  // narrow enough for the window's usual width.
  menu->addSeparator();
  menu->addAction(QStringLiteral("Import Swiss"), &q,
                  [this] {
                    runImport(QStringLiteral("Create TRG Swiss Sailing"), [this] {
                      TTRGSwissSailing window(c, &q);
                      window.exec();
                    });
                  })
      ->setObjectName(QStringLiteral("Import Swiss"));
  menu->addAction(QStringLiteral("RaceOffice"), &q,
                  [this] { c.dialogs.message(QStringLiteral("RaceOffice ist leider abgeschaltet!")); })
      ->setObjectName(QStringLiteral("RaceOffice"));
  imports->setMenu(menu);
  row->addWidget(imports);
}

void TTRGMeldeliste::Private::runImport(const QString& prefix, const std::function<void()>& open) {
  core::RunGuarded(
      c.dialogs, prefix,
      [&] {
        store.flushfile();
        open();
        store.flushfile();
      },
      kUnit);
  rebuildList();
  rebuildTable();
  showEntry();
  entriesChanged();
}

void TTRGMeldeliste::Private::openClubs(int person) {
  if (currentId.isEmpty()) {
    return;
  }
  core::RunGuarded(
      c.dialogs, QStringLiteral("Create DB Clubs(Main):"),
      [&] {
        store.flushfile();
        TTRGDBImport window(c, currentId, person, &q);
        window.exec();
      },
      kUnit);
  committed();
  rebuildList();
  if (person == 0) {
    showEntry();
    return;
  }
  for (const auto& [name, key] : {std::pair{QStringLiteral("EditVorschoterNr_%1"), u"VorschoterClub"},
                                  std::pair{QStringLiteral("EditVorschoterKz_%1"), u"VorschoterClubKz"}}) {
    if (auto* edit = crewRows->findChild<QLineEdit*>(name.arg(person))) {
      edit->setText(store.Getkey(currentId, key, person, 0));
    }
  }
}

void TTRGMeldeliste::Private::deleteCrewRow(int row) {
  core::RunGuarded(
      c.dialogs, QStringLiteral("Create DEL Vorschoter:"),
      [this, row] {
        core::DeleteCrewRow(store, currentId, row);
        committed();
        crewRowCount = core::CrewRowCount(store, currentId, core::ReadCrewMinimum(store));
        showCrew();
      },
      kUnit);
}

void TTRGMeldeliste::Private::showGroups() {
  if (currentId.isEmpty()) {
    return;
  }
  loading = true;
  const QString chosen = participationChoice->currentText();
  participationChoice->clear();
  participationChoice->addItem(QStringLiteral("Alle"));
  for (int k = 0; k < groupAssignment->count(); ++k) {
    const bool assigned = core::IsAssignedToGroup(store, currentId, groupList.id(k));
    groupAssignment->item(k)->setCheckState(assigned ? Qt::Checked : Qt::Unchecked);
    if (assigned) {
      participationChoice->addItem(groupAssignment->item(k)->text(), groupList.id(k));
    }
  }
  participationChoice->setCurrentIndex(qMax(0, participationChoice->findText(chosen)));
  loading = false;
  showParticipation();
}

QString TTRGMeldeliste::Private::participationGroup() const { return participationChoice->currentData().toString(); }

void TTRGMeldeliste::Private::showParticipation() {
  if (currentId.isEmpty()) {
    return;
  }
  loading = true;
  const QList<QListWidgetItem*> selected = participationRaces->selectedItems();
  QList<int> selectedRows;
  for (const QListWidgetItem* item : selected) {
    selectedRows.append(participationRaces->row(item));
  }
  participationRaces->clear();
  for (const core::RaceParticipation& race : core::ReadParticipation(store, currentId, participationGroup())) {
    auto* item = new QListWidgetItem(core::RaceLabel(store, race.race, core::Language::German), participationRaces);
    item->setFlags(race.enabled ? (item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled)
                                : (item->flags() & ~Qt::ItemIsEnabled));
    item->setCheckState(race.checked ? Qt::Checked : Qt::Unchecked);
  }
  fitHeight(*participationRaces);
  for (const int row : selectedRows) {
    if (QListWidgetItem* item = participationRaces->item(row)) {
      item->setSelected(true);
    }
  }
  loading = false;
}

void TTRGMeldeliste::Private::showFee() {
  if (!currentId.isEmpty()) {
    feeEdit->setText(core::FeeAmountText(core::MeldegeldAmountDue(store, currentId)));
    edits.at(QStringLiteral("Editkat"))->setToolTip(core::FeeCategoryHint(store));
  }
}

void TTRGMeldeliste::Private::showDuplicate() {
  const bool duplicate = duplicateCheck->isChecked() && !currentId.isEmpty() &&
                         core::HasDuplicateSailNumber(store, currentId, listedIds());
  for (const QString& name : {QStringLiteral("EditNation"), QStringLiteral("EditSegelnr")}) {
    edits.at(name)->setStyleSheet(duplicate ? QLatin1String(kDuplicateStyle) : QString());
  }
}

void TTRGMeldeliste::Private::fieldEdited(const core::EntryField& field, const QString& text) {
  if (currentId.isEmpty()) {
    editPanel->hide();
    return;
  }
  if (loading) {
    return;
  }
  core::WriteEntryField(store, currentId, field, text);
  const core::EntryEditEffects effects = core::EffectsOfEntryEdit(field.key, listSort->currentIndex());
  if (effects.relist) {
    relisting = true;
    rebuildList();
    relisting = false;
  } else if (effects.relabel && entryList->currentItem() != nullptr) {
    const core::EntrySortChoice sort = core::EntrySortAt(store, listSort->currentIndex(), false);
    entryList->currentItem()->setText(core::EntryLineText(store, currentId, sort).replace(u';', QStringLiteral("   ")));
  }
  if (effects.duplicateCheck) {
    showDuplicate();
  }
  if (effects.flag) {
    const QString flagPath = core::FlagPicturePath(c.programFolder, text);
    flag->setPixmap(flagPath.isEmpty() ? QPixmap()
                                       : QPixmap(flagPath).scaledToHeight(
                                             edits.at(QStringLiteral("EditNation"))->sizeHint().height() - 4));
    flag->setVisible(!flagPath.isEmpty());
  }
  if (effects.fee) {
    showFee();
  }
}

void TTRGMeldeliste::Private::applySwitches() {
  const core::EntryEditorView view = core::ReadEntryEditorView(store);
  loading = true;
  for (const auto& [id, box] : switchBoxes) {
    box->setChecked(core::ReadEntryFieldSwitch(store, id));
  }
  const std::pair<core::EntryMasterSwitch, bool> masters[] = {{core::EntryMasterSwitch::Groups, view.groups},
                                                              {core::EntryMasterSwitch::Crew, view.crew},
                                                              {core::EntryMasterSwitch::YearOfBirth, view.yearOfBirth},
                                                              {core::EntryMasterSwitch::Teams, view.teams}};
  for (const auto& [which, on] : masters) {
    masterBoxes[which]->setChecked(on);
  }
  defaultNation->setText(core::ReadDefaultNation(store));
  crewMinimum->setValue(core::ReadCrewMinimum(store));
  duplicateCheck->setChecked(c.trgIni.readBool(kLayoutSection, kDuplicateCheckKey, false));
  loading = false;
  for (const auto& [edit, form] : formOf) {
    const auto row = rowOf.find(edit);
    form->setRowVisible(row == rowOf.end() ? edit : row->second,
                        core::EntryFieldIsShown(store, view, *fieldOf.at(edit->objectName())));
  }
  feeBox->setVisible(view.entryBox);
  for (QWidget* feeOnly : std::initializer_list<QWidget*>{feeEdit, lateEntryBox, instructionsBox}) {
    static_cast<QFormLayout*>(feeBox->layout())->setRowVisible(feeOnly, view.feeRows);
  }
  addressBox->setVisible(view.address);
  boatBox->setVisible(view.boat);
  groupsBox->setVisible(view.groups);
  participationBox->setVisible(view.participation);
  groupFilter->setVisible(view.groups);
  orcBox->setVisible(view.orc);
  ircBox->setVisible(view.irc);
  const core::CommandSwitches switches = core::ReadCommandSwitches(store);
  newOrc->setVisible(view.orc);
  newOrcInt->setEnabled(view.orc && switches.orcInt);
  newOrcClub->setEnabled(view.orc && switches.orc);
  refreshButton->setVisible(view.orc);
  formOf.at(edits.at(QStringLiteral("EditClubNr")))
      ->setRowVisible(helmClub, core::EntryFieldIsShown(store, view, *fieldOf.at(QStringLiteral("EditClubNr"))));
  const bool federationClub = core::HasFederationClub(store);
  for (QPushButton* federation : {federationUpdate, crewSearch}) {
    federation->setVisible(federationClub);
  }
  formOf.at(edits.at(QStringLiteral("EditVorname")))->setRowVisible(helmSearch, federationClub);
  lowerTabs->setTabVisible(0, view.crew);
  lowerTabs->setTabVisible(1, view.orc || view.irc);
  lowerTabs->setVisible(view.crew || view.orc || view.irc);
}

void TTRGMeldeliste::Private::rebuildTable() {
  const int groupIndex = tableGroup->currentIndex();
  const QString group = groupIndex > 0 ? groupList.id(groupIndex - 1) : QString();
  const core::EntrySortChoice sort = core::EntrySortAt(store, tableSort->currentIndex(), true);
  const std::vector<core::EntryLine> tableLines = core::BuildEntryLines(store, group, searchEdit->text(), sort);
  const std::vector<core::EntryTableColumn> columns = core::EntryTableColumns(store, sort);
  const int current = entryTable->currentRow();
  entryTable->clear();
  entryTable->setColumnCount(static_cast<int>(columns.size()) + 1);
  entryTable->setRowCount(static_cast<int>(tableLines.size()));
  QStringList headers = {QStringLiteral("ID")};
  for (const core::EntryTableColumn& column : columns) {
    headers.append(column.header);
  }
  entryTable->setHorizontalHeaderLabels(headers);
  for (int row = 0; row < static_cast<int>(tableLines.size()); ++row) {
    const QString& id = tableLines[row].id;
    entryTable->setItem(row, 0, new QTableWidgetItem(id));
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
      entryTable->setItem(row, column + 1, new QTableWidgetItem(core::EntryTableCell(store, id, columns[column])));
    }
  }
  entryTable->setColumnHidden(0, true);
  sizingColumns = true;
  entryTable->resizeColumnsToContents();
  for (int column = 1; column < entryTable->columnCount(); ++column) {
    if (const auto width = core::ReadColumnWidth(c.trgIni, kLayoutSection, headers[column])) {
      entryTable->setColumnWidth(column, *width);
    }
  }
  sizingColumns = false;
  if (entryTable->rowCount() > 0) {
    entryTable->setCurrentCell(qBound(0, current, entryTable->rowCount() - 1), 1);
  }
}

void TTRGMeldeliste::Private::newEntry() {
  pages->setCurrentWidget(detailPage);
  currentId = core::NewEntry(store, c.today());
  committed();
  // The new entry is found whatever the search says.
  if (!searchEdit->text().isEmpty()) {
    const QSignalBlocker blocker(searchEdit);
    searchEdit->clear();
  }
  rebuildList();
  showEntry();
  entriesChanged();
  QLineEdit* first = edits.at(QStringLiteral("EditNation"));
  first->setFocus();
  first->selectAll();
}

void TTRGMeldeliste::Private::newOrcEntry(core::CertificateSearchKind kind) {
  newEntry();
  searchOrcCertificate(kind);
  if (pages->currentWidget() == tablePage) {
    rebuildTable();
  }
}

void TTRGMeldeliste::Private::certificatesChanged() {
  committed();
  rebuildList();
  showEntry();
  entriesChanged();
}

void TTRGMeldeliste::Private::searchOrcCertificate(core::CertificateSearchKind kind) {
  if (currentId.isEmpty()) {
    return;
  }
  core::RunGuarded(
      c.dialogs, QStringLiteral("Create Messbrief:"),
      [&] {
        store.flushfile();
        TTRGMessbrief07 search({c, core::SearchCriteriaOfEntry(store, currentId, kind)}, &q);
        if (search.exec() == QDialog::Accepted) {
          core::ApplyRMSLine(store, currentId, search.RmsLineOutput());
        }
        certificatesChanged();
      },
      kUnit);
}

void TTRGMeldeliste::Private::searchIrcCertificate() {
  if (currentId.isEmpty()) {
    return;
  }
  core::RunGuarded(
      c.dialogs, QStringLiteral("Create IRC Search:"),
      [&] {
        store.flushfile();
        TTRGIRCSearch search({c, core::IRCSearchFieldsOfEntry(store, currentId)}, &q);
        if (search.exec() == QDialog::Accepted) {
          store.SetIRCDataToID(core::ReadIRCLine(search.IRCLineOutput()), currentId);
        }
        certificatesChanged();
      },
      kUnit);
}

void TTRGMeldeliste::Private::searchYardstick() {
  if (currentId.isEmpty()) {
    return;
  }
  core::RunGuarded(
      c.dialogs, QStringLiteral("Find Yardstick"),
      [&] {
        store.flushfile();
        TTRGYardstick table({c, store.Getkey(currentId, u"Bootsklasse"), false, c.federationYardsticks}, &q);
        if (table.exec() == QDialog::Accepted) {
          core::TakeOverYardstick(store, currentId, table.choice(), c.dialogs);
          committed();
          rebuildList();
          showEntry();
        }
      },
      kUnit);
}

void TTRGMeldeliste::Private::editCertificate(bool view) {
  if (currentId.isEmpty()) {
    return;
  }
  if (!view && store.GetCertificateType(currentId) == core::certificateType::_NoCertificate &&
      !c.dialogs.askYesNo(QStringLiteral("Certificat is wrong"))) {
    store.Setkey(currentId, u"Imsbrief_Version", 0, 0, QString());
    certificatesChanged();
    return;
  }
  core::RunGuarded(
      c.dialogs, QStringLiteral("Create Ergebnisse:"),
      [&] {
        store.flushfile();
        TtrgIMSORCEdit editor({c, currentId, view}, &q);
        editor.exec();
        certificatesChanged();
      },
      kUnit);
}

void TTRGMeldeliste::Private::discardCertificate() {
  if (currentId.isEmpty() || !c.dialogs.askYesNo(QStringLiteral("Aktuelles Certificat löschen ?"))) {
    return;
  }
  core::DiscardCertificate(store, currentId);
  certificatesChanged();
}

void TTRGMeldeliste::Private::refreshCertificates() {
  core::RunGuarded(
      c.dialogs, QStringLiteral("Create Certificat Refresh"),
      [&] {
        store.flushfile();
        TTRGMessbriefRefresh refresh(c, &q);
        refresh.exec();
        certificatesChanged();
      },
      kUnit);
}

void TTRGMeldeliste::Private::deleteEntry() {
  const bool onTable = pages->currentWidget() == tablePage;
  QString id;
  int row = -1;
  if (onTable) {
    row = entryTable->currentRow();
    if (row < 0 || entryTable->rowCount() == 0) {
      return;
    }
    id = entryTable->item(row, 0)->text();
  } else {
    if (entryList->count() == 0) {
      currentId.clear();
      editPanel->hide();
      return;
    }
    row = entryList->currentRow();
    id = selectedId();
  }
  if (id.isEmpty()) {
    c.dialogs.message(QStringLiteral("Kein Teilnehmer selektiert !"));
    return;
  }
  if (!c.dialogs.askYesNo(QStringLiteral("Teilnehmer löschen ?"))) {
    return;
  }
  store.DeleteID(id);
  store.flushfile();
  entriesChanged();
  if (onTable) {
    rebuildTable();
    if (entryTable->rowCount() > 0) {
      entryTable->setCurrentCell(qBound(0, row - 1, entryTable->rowCount() - 1), 1);
    }
    return;
  }
  const int above = qMax(0, row - 1);
  currentId.clear();
  if (above < static_cast<int>(lines.size()) && lines[above].id != id) {
    currentId = lines[above].id;
  } else if (lines.size() > 1) {
    currentId = lines[1].id;
  }
  rebuildList();
  showEntry();
}

void TTRGMeldeliste::Private::mailSailor() {
  if (currentId.isEmpty()) {
    return;
  }
  const QString link = core::EntryMailLink(store, currentId);
  if (!link.isEmpty()) {
    c.shell.openUrl(link);
  }
}

void TTRGMeldeliste::Private::chooseTemplate(core::ReceiptKind kind) {
  QLineEdit* edit = kind == core::ReceiptKind::Receipt ? receiptTemplate : waiverTemplate;
  const QString folder = c.trgIni.readString(QStringLiteral("Pfade"), QStringLiteral("Arbeit"), c.programFolder) +
                         QStringLiteral("/Vorlagen");
  const QStringList chosen = c.dialogs.chooseFiles(
      {FileRequest::Mode::Open, QStringLiteral("Vorlage"), folder, QStringLiteral("html (*.html)|*.html")});
  if (!chosen.isEmpty()) {
    edit->setText(chosen.front());
  }
  report(core::WriteReceiptTemplatePath(c.trgIni, kind, edit->text()));
  q.reload();
}

void TTRGMeldeliste::Private::print(core::ReceiptKind kind) {
  const bool receipt = kind == core::ReceiptKind::Receipt;
  const bool serial = (receipt ? serialQuittung : serialHaftung)->isChecked();
  if (receipt && serial && !c.dialogs.askYesNo(QStringLiteral("Seriendrucken Quittung"))) {
    return;
  }
  const core::ReceiptSettings settings = core::ReadReceiptSettings(c.trgIni, kind, c.programFolder);
  if (lines.empty() || currentId.isEmpty()) {
    return;
  }
  if (!QFileInfo::exists(settings.templatePath)) {
    // The name as the window shows it, also when none is set.
    c.dialogs.error(QStringLiteral("Vorlage nicht gefunden: ") + (receipt ? receiptTemplate : waiverTemplate)->text());
    return;
  }
  core::RunGuarded(
      c.dialogs, receipt ? QStringLiteral("Create Quittung failed:") : QStringLiteral("Create Haftung failed:"),
      [&] {
        core::ReceiptFill fill{store, c.today(), core::SystemShortDateFormat()};
        const core::ReceiptPage page =
            core::WriteReceiptPage(fill, settings.templatePath, serial ? listedIds() : QStringList{currentId}, serial);
        if (!page.error.isEmpty()) {
          throw std::runtime_error(page.error.toStdString());
        }
        if (!printer) {
          printer = std::make_unique<ReceiptPrinter>(q);
        }
        printer->print(page.path, settings.withoutPreview);
      },
      kUnit);
}

// The window's own routine, also run on every activation.
void TTRGMeldeliste::reload() {
  d->rebuildChoices();
  d->applySwitches();
  const core::ReceiptSettings receipt =
      core::ReadReceiptSettings(d->c.trgIni, core::ReceiptKind::Receipt, d->c.programFolder);
  const core::ReceiptSettings waiver =
      core::ReadReceiptSettings(d->c.trgIni, core::ReceiptKind::Waiver, d->c.programFolder);
  d->receiptTemplate->setText(receipt.templatePath.isEmpty() ? QStringLiteral("Quittung.html") : receipt.templatePath);
  d->waiverTemplate->setText(waiver.templatePath.isEmpty() ? QStringLiteral("Haftung.html") : waiver.templatePath);
  d->receiptDirect->setChecked(receipt.withoutPreview);
  d->waiverDirect->setChecked(waiver.withoutPreview);
  d->buttonQuittung->setEnabled(QFileInfo::exists(receipt.templatePath));
  d->buttonHaftung->setEnabled(QFileInfo::exists(waiver.templatePath));
  d->rebuildList();
  d->showEntry();
  if (d->pages->currentWidget() == d->tablePage) {
    d->rebuildTable();
  }
}

TTRGMeldeliste::TTRGMeldeliste(MeldelisteContext context, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Private>(*this, std::move(context))) {
  setObjectName(QStringLiteral("TTRGMeldeliste"));
  setWindowTitle(QStringLiteral("Talvo RS Meldungen"));
  d->build();
  reload();
}

TTRGMeldeliste::~TTRGMeldeliste() = default;

QString TTRGMeldeliste::currentEntryId() const { return d->currentId; }

// A double click opens a field that is shown only for typing, and closes it again.
bool TTRGMeldeliste::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit != nullptr && event->type() == QEvent::MouseButtonDblClick) {
    edit->setReadOnly(!edit->isReadOnly());
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, edit->isReadOnly() ? palette.color(QPalette::Window)
                                                        : QApplication::palette().color(QPalette::Base));
    edit->setPalette(palette);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TTRGMeldeliste::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F3 && d->pages->currentWidget() == d->detailPage) {
    d->searchEdit->setFocus();
    return;
  }
  if (event->key() == Qt::Key_Delete && d->pages->currentWidget() == d->tablePage) {
    d->deleteEntry();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TTRGMeldeliste::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QWidget& frame = FrameOf(*this);
  if (const QWidget* area = frame.parentWidget(); area != nullptr) {
    frame.resize(frame.size().boundedTo(area->size()));
  }
  const int width =
      core::ReadSplitterWidth(d->c.trgIni, kLayoutSection, QStringLiteral("Splitter6"), kDefaultListWidth);
  d->listSplitter->setSizes({width, qMax(1, d->listSplitter->width() - width)});
  if (FollowActivation(
          *this, [this] { reload(); }, [this] { d->store.flushfile(); })) {
    // The whole child area at first; a size kept in trg.ini replaces it.
    if (const QWidget* area = frame.parentWidget(); area != nullptr) {
      frame.setGeometry(area->rect());
    }
  }
}

void TTRGMeldeliste::closeEvent(QCloseEvent* event) {
  SaveWindowGeometry(d->c.trgIni, *this, kComponentName);
  d->store.flushfile();
  event->accept();
}

}  // namespace trg::gui
