// The window is the frame: the tool bar, the left list of entries (search,
// group filter, sort) and three pages, each in a file of its own (the
// editing panel with its crew, certificate and group parts, the table view,
// the settings). It holds controls only: an entry is read from the store
// whenever it is shown. `relisting` keeps a list rebuild during an edit
// from reloading the entry being typed into.
#include "gui/entries/TRG_Meldeliste.h"

#include "core/app/command_guard.h"
#include "core/app/help_page.h"
#include "core/app/window_geometry.h"
#include "core/base/locale_service.h"
#include "core/entries/entry_list.h"
#include "core/entries/receipt_template.h"
#include "core/settings/command_switches.h"
#include "core/store/master_data.h"
#include "gui/base/flow_layout.h"
#include "gui/base/translation.h"
#include "gui/base/window_helpers.h"
#include "gui/entries/meldeliste_edit_panel.h"
#include "gui/entries/meldeliste_settings.h"
#include "gui/entries/meldeliste_table.h"
#include "gui/entries/receipt_printing.h"
#include "gui/federation/TRG_OeSV.h"
#include "gui/imports/TRG_Import.h"
#include "gui/imports/TRG_SwissSailing.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace trg::gui {
namespace {

// closeEvent saves the geometry under this name, which differs from the object name set in the
// constructor.
const QString kComponentName = QStringLiteral("TRGMeldeliste");
// The left list's width in pixels when trg.ini holds no "Splitter6" value.
constexpr int kDefaultListWidth = 200;

}  // namespace

// Holds every control and the state s that the pages share; q is the window it belongs to.
class TTRGMeldeliste::Private {
 public:
  // s is made from the window and the context; the pages are given s by reference.
  Private(TTRGMeldeliste& window, MeldelisteContext context) : q(window), s(window, std::move(context)) {}

  void build();
  QWidget* buildToolBar();
  QWidget* buildListPage();
  void connectPages();

  void rebuildChoices();
  void rebuildList();
  void showEntry();
  void applySwitches();
  void selectEntry(const QString& id);
  void followEdit(const core::EntryEditEffects& effects);
  QString selectedId() const;
  QStringList listedIds() const;
  void openFederationUpdate();

  void newEntry();
  void newOrcEntry(core::CertificateSearchKind kind);
  void deleteEntry();
  void deleteTableEntry();
  // The imports; after each the list and table are built again from the
  // store.
  void addImportButtons(QLayout* row);
  void runImport(const QString& prefix, const std::function<void()>& open);
  void mailSailor();
  void print(core::ReceiptKind kind);

  TTRGMeldeliste& q;
  MeldelisteShared s;
  // The entries as last listed, in list order; listedIds, deleteEntry and print read them.
  std::vector<core::EntryLine> lines;
  // True only while followEdit rebuilds the list.
  bool relisting = false;

  QTabWidget* pages = nullptr;
  QWidget* detailPage = nullptr;
  MeldelisteTablePage* tablePage = nullptr;
  MeldelisteSettingsPage* settingsPage = nullptr;
  MeldelisteEditPanel* editPanel = nullptr;
  QComboBox* groupFilter = nullptr;
  QComboBox* listSort = nullptr;
  QLineEdit* searchEdit = nullptr;
  QListWidget* entryList = nullptr;
  QLabel* countLabel = nullptr;
  QSplitter* listSplitter = nullptr;
  QToolButton* newOrc = nullptr;
  QAction* newOrcInt = nullptr;
  QAction* newOrcClub = nullptr;
  QPushButton* refreshButton = nullptr;
  QPushButton* federationUpdate = nullptr;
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
  tablePage = new MeldelisteTablePage(s, &q);
  settingsPage = new MeldelisteSettingsPage(s, &q);
  pages->addTab(detailPage, QObject::tr("Meldeliste"));
  pages->addTab(tablePage, QObject::tr("Tabellen Ansicht"));
  pages->addTab(settingsPage, QObject::tr("Einstellungen"));
  layout->addWidget(pages, 1);
  // Switching tabs rebuilds the page shown, so edits made on the other page appear there.
  connect(pages, &QTabWidget::currentChanged, &q, [this] {
    if (pages->currentWidget() == tablePage) {
      tablePage->rebuild();
    } else if (pages->currentWidget() == detailPage) {
      rebuildList();
    }
  });
  // Runs after all three pages and the edit panel exist, because it sets callbacks on settingsPage
  // that use them.
  connectPages();
}

// The steps the pages end their commands with.
void TTRGMeldeliste::Private::connectPages() {
  // The pages reach the list and the editor only through these callbacks in s.
  s.relist = [this] { rebuildList(); };
  s.showEntry = [this] { showEntry(); };
  s.select = [this](const QString& id) { selectEntry(id); };
  // Switching to the detail page already rebuilds the list through currentChanged; selectEntry
  // then lists and shows the requested entry.
  s.open = [this](const QString& id) {
    pages->setCurrentWidget(detailPage);
    selectEntry(id);
  };
  s.listedIds = [this] { return listedIds(); };
  s.searchText = [this] { return searchEdit->text(); };
  s.feeChanged = [this] { editPanel->showFee(); };
  s.checksDuplicates = [this] { return settingsPage->checksDuplicates(); };
  s.listSort = [this] { return listSort->currentIndex(); };
  s.listFollows = [this](const core::EntryEditEffects& effects) { followEdit(effects); };
  settingsPage->switched = [this] {
    applySwitches();
    showEntry();
  };
  settingsPage->centralSwitched = [this] {
    rebuildChoices();
    applySwitches();
    showEntry();
    s.entriesChanged();  // the main window offers "Team" by this switch
  };
  settingsPage->duplicateSwitched = [this] { editPanel->showDuplicate(); };
  // A full reload, which also re-checks whether the receipt buttons' template files exist.
  settingsPage->templateChosen = [this] { q.reload(); };
}

QWidget* TTRGMeldeliste::Private::buildToolBar() {
  auto* bar = new QWidget(&q);
  auto* row = new FlowLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  const auto button = [&](const QString& caption, const std::function<void()>& handler, const QString& hint = {}) {
    auto* b = new QPushButton(caption, bar);
    // The object name is the caption without its '&' mnemonic marker.
    b->setObjectName(QString(caption).remove(u'&'));
    b->setToolTip(hint);
    row->addWidget(b);
    // Without a handler the button is shown but disabled.
    if (handler) {
      connect(b, &QPushButton::clicked, &q, handler);
    } else {
      b->setEnabled(false);  // its window comes later
    }
    return b;
  };
  button(
      QObject::tr("Neu"), [this] { newEntry(); }, QObject::tr("Neue Meldung"));
  // A new entry that takes its certificate from the search at once.
  newOrc = new QToolButton(bar);
  newOrc->setObjectName(QStringLiteral("Neu ORC"));
  newOrc->setText(QObject::tr("Neu ORC"));
  newOrc->setPopupMode(QToolButton::InstantPopup);
  auto* orcMenu = new QMenu(newOrc);
  newOrcInt =
      orcMenu->addAction(QObject::tr("ORCint"), &q, [this] { newOrcEntry(core::CertificateSearchKind::OrcInt); });
  newOrcInt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  // Not Ctrl+O: that is the main window's "Öffnen", and a clash runs neither.
  newOrcClub =
      orcMenu->addAction(QObject::tr("ORC Club"), &q, [this] { newOrcEntry(core::CertificateSearchKind::OrcClub); });
  newOrcClub->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  // The actions are added to the window as well, with WidgetWithChildrenShortcut, so their
  // shortcuts work from any focused child while the menu is closed.
  for (QAction* action : {newOrcInt, newOrcClub}) {
    action->setObjectName(QStringLiteral("Neu ") + action->text());
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    q.addAction(action);
  }
  newOrc->setMenu(orcMenu);
  row->addWidget(newOrc);
  button(QObject::tr("Löschen"), [this] { deleteEntry(); });
  button(QObject::tr("Meldegeld"), [this] {
    // The store is written before another window opens, so that window reads the current data.
    s.store.flushfile();
    if (s.c.openFees) {
      s.c.openFees();
    }
  });
  // Enabled only when the context supplies openAssignment.
  button(QObject::tr("auto. Gr"),
         s.c.openAssignment ? std::function<void()>([this] {
           s.store.flushfile();
           s.c.openAssignment();
         })
                            : nullptr,
         QObject::tr("automatische Gruppeneinteilung"));
  // Shown only with the ORC view, as set by applySwitches.
  refreshButton = button(QObject::tr("Refresh"), [this] { editPanel->certificates().refresh(); });
  addImportButtons(row);
  buttonQuittung = button(QObject::tr("Quittung"), [this] { print(core::ReceiptKind::Receipt); });
  buttonHaftung = button(QObject::tr("Haftung"), [this] { print(core::ReceiptKind::Waiver); });
  button(QObject::tr("Mail an Segler"), [this] { mailSailor(); });
  federationUpdate = button(QObject::tr("OeSV Update"), [this] { openFederationUpdate(); });
  button(QObject::tr("&Hilfe"), [this] { core::ShowHelpPage(s.c.shell, s.c.dialogs, s.c.programFolder); });
  button(QObject::tr("&Schließen"), [this] { FrameOf(q).close(); });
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
  searchEdit->setPlaceholderText(QObject::tr("Suchen (F3)"));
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
  editPanel = new MeldelisteEditPanel(s, &q);
  listSplitter->addWidget(editPanel);
  listSplitter->setStretchFactor(1, 1);
  layout->addWidget(listSplitter);

  // activated fires only on a user's choice, so the programmatic resets in rebuildChoices do not
  // relist.
  connect(groupFilter, &QComboBox::activated, &q, [this] { rebuildList(); });
  connect(listSort, &QComboBox::activated, &q, [this](int index) {
    // The sort is stored and passed on to the table before the list is rebuilt in the new order.
    core::WriteEntrySortIndex(s.store, index);
    tablePage->followSort(index);
    rebuildList();
  });
  // Searching as one types: the list of a regatta is small enough.
  connect(searchEdit, &QLineEdit::textChanged, &q, [this] { rebuildList(); });
  connect(entryList, &QListWidget::currentRowChanged, &q, [this] {
    const QString id = selectedId();
    // During rebuildList this signal is blocked, so only a user's row change lands here; it shows
    // the entry only if it differs from the one shown, and never while relisting.
    if (!relisting && !id.isEmpty() && id != s.shownId) {
      s.shownId = id;
      showEntry();
    }
  });
  connect(listSplitter, &QSplitter::splitterMoved, &q, [this] {
    // Stores the left pane's width; s.report receives the result of the write.
    s.report(s.c.trgIni.writeInteger(kMeldelisteSection, QStringLiteral("Splitter6"), listSplitter->sizes().value(0)));
  });
  return page;
}

// Everything that depends on the groups and switches of the regatta.
void TTRGMeldeliste::Private::rebuildChoices() {
  // Refreshes s.groups; the filter's items below follow its ids.
  s.groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  const int filter = groupFilter->currentIndex();
  groupFilter->clear();
  // Index 0 means all groups, so group i sits at index i + 1, which rebuildList undoes with filter
  // - 1.
  groupFilter->addItem(QStringLiteral("Alle(?)"));
  for (const QString& group : s.groups.ids()) {
    groupFilter->addItem(s.store.Getkey(group, u"Name"));
  }
  // The earlier filter is kept if still valid, else clamped. Example: index 5 with 3 groups (4
  // items) becomes 3; the -1 of an empty box becomes 0.
  groupFilter->setCurrentIndex(qBound(0, filter, groupFilter->count() - 1));
  editPanel->rebuildChoices();
  tablePage->rebuildChoices();
  listSort->clear();
  for (const core::EntrySortChoice& sort : core::EntrySortChoices(s.store, false)) {
    listSort->addItem(sort.caption);
  }
  // The stored sort index is clamped the same way to the choices now offered.
  listSort->setCurrentIndex(qBound(0, core::ReadEntrySortIndex(s.store), listSort->count() - 1));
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
    OeSVContext opening{s.c};
    opening.page = OeSVContext::Page::Update;
    opening.entryIds = listedIds();
    TTRGOeSV window(std::move(opening), &q);
    ApplyFontSize(window, s.c.fontSize());
    window.exec();
  });
}

QString TTRGMeldeliste::Private::selectedId() const {
  const QListWidgetItem* item = entryList->currentItem();
  return item == nullptr ? QString() : item->data(Qt::UserRole).toString();
}

void TTRGMeldeliste::Private::rebuildList() {
  const int filter = groupFilter->currentIndex();
  // Filter 0 gives an empty group, which lists every entry.
  const QString group = filter > 0 ? s.groups.id(filter - 1) : QString();
  const core::EntrySortChoice sort = core::EntrySortAt(s.store, listSort->currentIndex(), false);
  lines = core::BuildEntryLines(s.store, group, searchEdit->text(), sort);
  // Taken before the clear, as the fallback row below.
  const int previous = entryList->currentRow();
  // Keeps currentRowChanged from firing for each cleared and added item.
  const QSignalBlocker blocker(entryList);
  entryList->clear();
  for (const core::EntryLine& line : lines) {
    // The ';' separators of the line text show as three spaces; the id rides along in
    // Qt::UserRole.
    auto* item = new QListWidgetItem(QString(line.text).replace(u';', QStringLiteral("   ")), entryList);
    item->setData(Qt::UserRole, line.id);
  }
  countLabel->setText(QObject::tr("Anzahl Meldungen.: %1").arg(lines.size()));
  // With nothing listed, no entry is shown and the edit panel is hidden.
  if (lines.empty()) {
    s.shownId.clear();
    editPanel->hide();
    return;
  }
  editPanel->show();
  // The row is the shown entry's if it is listed, else the previous row if it still exists, else
  // the first. Example: shown entry filtered out by the search, previous row 7 of now 5 rows, so
  // row 0.
  int row = previous >= 0 && previous < entryList->count() ? previous : 0;
  for (int i = 0; i < entryList->count(); ++i) {
    if (entryList->item(i)->data(Qt::UserRole).toString() == s.shownId) {
      row = i;
      break;
    }
  }
  entryList->setCurrentRow(row);
  // Signals were blocked, so a change of entry is applied here. While relisting, the entry being
  // typed into stays loaded; otherwise only the duplicate hint is refreshed.
  if (selectedId() != s.shownId && !relisting) {
    s.shownId = selectedId();
    showEntry();
  } else {
    editPanel->showDuplicate();
  }
}

void TTRGMeldeliste::Private::followEdit(const core::EntryEditEffects& effects) {
  // A relist rebuilds the whole list without reloading the editor; a relabel only redoes the
  // current item's text.
  if (effects.relist) {
    relisting = true;
    rebuildList();
    relisting = false;
  } else if (effects.relabel && entryList->currentItem() != nullptr) {
    const core::EntrySortChoice sort = core::EntrySortAt(s.store, listSort->currentIndex(), false);
    entryList->currentItem()->setText(
        core::EntryLineText(s.store, s.shownId, sort).replace(u';', QStringLiteral("   ")));
  }
}

void TTRGMeldeliste::Private::selectEntry(const QString& id) {
  // Setting shownId first makes rebuildList pick its row; showEntry then loads it even when
  // rebuildList found it already shown.
  s.shownId = id;
  rebuildList();
  showEntry();
}

void TTRGMeldeliste::Private::showEntry() {
  // Nothing is loaded while relisting, so a rebuild during an edit keeps the editor's contents.
  if (relisting) {
    return;
  }
  if (s.shownId.isEmpty()) {
    editPanel->hide();
    return;
  }
  editPanel->showEntry();
  editPanel->show();
}

void TTRGMeldeliste::Private::applySwitches() {
  const core::EntryEditorView view = core::ReadEntryEditorView(s.store);
  settingsPage->showSwitches();
  editPanel->applySwitches(view);
  groupFilter->setVisible(view.groups);
  const core::CommandSwitches switches = core::ReadCommandSwitches(s.store);
  newOrc->setVisible(view.orc);
  // Each ORC action needs both the ORC view and its own command switch.
  newOrcInt->setEnabled(view.orc && switches.orcInt);
  newOrcClub->setEnabled(view.orc && switches.orc);
  refreshButton->setVisible(view.orc);
  federationUpdate->setVisible(core::HasFederationClub(s.store));
}

void TTRGMeldeliste::Private::newEntry() {
  pages->setCurrentWidget(detailPage);
  // NewEntry returns the new entry's id, which becomes the shown entry before the list is built.
  s.shownId = core::NewEntry(s.store, s.c.today());
  s.committed();
  // The new entry is found whatever the search says.
  if (!searchEdit->text().isEmpty()) {
    // Cleared with signals blocked, so textChanged does not rebuild; rebuildList follows once
    // below.
    const QSignalBlocker blocker(searchEdit);
    searchEdit->clear();
  }
  rebuildList();
  showEntry();
  s.entriesChanged();
  editPanel->focusFirstField();
}

void TTRGMeldeliste::Private::newOrcEntry(core::CertificateSearchKind kind) {
  // newEntry makes the detail page current; the table is rebuilt here only if it is the current
  // page after the search.
  newEntry();
  editPanel->certificates().searchOrc(kind);
  if (pages->currentWidget() == tablePage) {
    tablePage->rebuild();
  }
}

void TTRGMeldeliste::Private::deleteEntry() {
  // On the table page, deletion goes by the table's selected row.
  if (pages->currentWidget() == tablePage) {
    deleteTableEntry();
    return;
  }
  if (entryList->count() == 0) {
    s.shownId.clear();
    editPanel->hide();
    return;
  }
  const int row = entryList->currentRow();
  const QString id = selectedId();
  if (id.isEmpty()) {
    s.c.dialogs.message(QObject::tr("Kein Teilnehmer selektiert !"));
    return;
  }
  if (!s.c.dialogs.askYesNo(QObject::tr("Teilnehmer löschen ?"))) {
    return;
  }
  s.store.DeleteID(id);
  s.store.flushfile();
  s.entriesChanged();
  // The next entry is taken from the list as it stood before deletion: the row above, or when that
  // is the deleted row itself (row 0), the next one. Example: deleting row 3 shows lines[2];
  // deleting row 0 shows lines[1]; with only one entry none is set.
  const int above = qMax(0, row - 1);
  s.shownId.clear();
  if (above < static_cast<int>(lines.size()) && lines[above].id != id) {
    s.shownId = lines[above].id;
  } else if (lines.size() > 1) {
    s.shownId = lines[1].id;
  }
  rebuildList();
  showEntry();
}

void TTRGMeldeliste::Private::deleteTableEntry() {
  const int row = tablePage->currentRow();
  if (row < 0 || tablePage->rowCount() == 0) {
    return;
  }
  const QString id = tablePage->idAt(row);
  if (id.isEmpty()) {
    s.c.dialogs.message(QObject::tr("Kein Teilnehmer selektiert !"));
    return;
  }
  if (!s.c.dialogs.askYesNo(QObject::tr("Teilnehmer löschen ?"))) {
    return;
  }
  s.store.DeleteID(id);
  s.store.flushfile();
  s.entriesChanged();
  tablePage->rebuild();
  // Selects the row above the deleted one.
  tablePage->setCurrentRow(row - 1);
}

void TTRGMeldeliste::Private::addImportButtons(QLayout* row) {
  auto* imports = new QToolButton(&q);
  imports->setObjectName(QStringLiteral("Import"));
  imports->setText(QObject::tr("Import"));
  imports->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(imports);
  // Each entry opens the import window on its own page; the caption is shown translated and kept
  // untranslated as the action's object name.
  const std::pair<QString, TTRGImport::Page> importPages[] = {
      {QStringLiteral("csv Import"), TTRGImport::Page::Text},
      {QStringLiteral("trg Import"), TTRGImport::Page::RegattaFiles},
      {QStringLiteral("Mondsee-Meldeportal"), TTRGImport::Page::Portal}};
  for (const auto& [caption, page] : importPages) {
    menu->addAction(Translated(caption), &q,
                    [this, page] {
                      runImport(QStringLiteral("Create Import:"), [this, page] {
                        TTRGImport window({s.c, s.c.openRegattaFiles}, page, &q);
                        window.exec();
                      });
                    })
        ->setObjectName(caption);
  }
  // "Import Swiss" and "RaceOffice" in the same menu keep the button row
  // narrow enough for the window's usual width.
  menu->addSeparator();
  menu->addAction(QObject::tr("Import Swiss"), &q,
                  [this] {
                    runImport(QStringLiteral("Create TRG Swiss Sailing"), [this] {
                      TTRGSwissSailing window(s.c, &q);
                      window.exec();
                    });
                  })
      ->setObjectName(QStringLiteral("Import Swiss"));
  // This entry only shows a message.
  menu->addAction(QObject::tr("RaceOffice"), &q,
                  [this] { s.c.dialogs.message(QObject::tr("RaceOffice ist leider abgeschaltet!")); })
      ->setObjectName(QStringLiteral("RaceOffice"));
  imports->setMenu(menu);
  row->addWidget(imports);
}

void TTRGMeldeliste::Private::runImport(const QString& prefix, const std::function<void()>& open) {
  core::RunGuarded(
      s.c.dialogs, prefix,
      [&] {
        // The store is written before the import window opens, so it reads the current data, and
        // again after it, so the import's changes are on disk.
        s.store.flushfile();
        open();
        s.store.flushfile();
      },
      kMeldelisteUnit);
  // After RunGuarded returns, the list, table and editor are rebuilt from the store, and
  // s.entriesChanged is called for the other windows.
  rebuildList();
  tablePage->rebuild();
  showEntry();
  s.entriesChanged();
}

void TTRGMeldeliste::Private::mailSailor() {
  if (s.shownId.isEmpty()) {
    return;
  }
  // An empty link opens nothing.
  const QString link = core::EntryMailLink(s.store, s.shownId);
  if (!link.isEmpty()) {
    s.c.shell.openUrl(link);
  }
}

void TTRGMeldeliste::Private::print(core::ReceiptKind kind) {
  const bool receipt = kind == core::ReceiptKind::Receipt;
  const bool serial = settingsPage->printsSerially(kind);
  // Only a serial receipt asks first; a serial waiver prints without asking.
  if (receipt && serial && !s.c.dialogs.askYesNo(QObject::tr("Seriendrucken Quittung"))) {
    return;
  }
  const core::ReceiptSettings settings = core::ReadReceiptSettings(s.c.trgIni, kind, s.c.programFolder);
  // Nothing is printed without a listed and shown entry.
  if (lines.empty() || s.shownId.isEmpty()) {
    return;
  }
  if (!QFileInfo::exists(settings.templatePath)) {
    // The name as the window shows it, also when none is set.
    s.c.dialogs.error(QObject::tr("Vorlage nicht gefunden: ") + settingsPage->templateName(kind));
    return;
  }
  core::RunGuarded(
      s.c.dialogs, receipt ? QStringLiteral("Create Quittung failed:") : QStringLiteral("Create Haftung failed:"),
      [&] {
        core::ReceiptFill fill{s.store, s.c.today(), core::SystemShortDateFormat()};
        const core::ReceiptPage page =
            core::WriteReceiptPage(fill, settings.templatePath, serial ? listedIds() : QStringList{s.shownId}, serial);
        if (!page.error.isEmpty()) {
          // Thrown inside the guarded block, so printing is skipped and RunGuarded handles the
          // failure with the prefix given above.
          throw std::runtime_error(page.error.toStdString());
        }
        // The printer is made on first use and kept for later prints.
        if (!printer) {
          printer = std::make_unique<ReceiptPrinter>(q);
        }
        printer->print(page.path, settings.withoutPreview);
      },
      kMeldelisteUnit);
}

// The window's own routine, also run on every activation.
void TTRGMeldeliste::reload() {
  // Choices come before the list, because rebuildList reads the group filter and the sort they
  // set.
  d->rebuildChoices();
  d->applySwitches();
  d->settingsPage->showReceiptSettings();
  for (const auto& [kind, button] : {std::pair{core::ReceiptKind::Receipt, d->buttonQuittung},
                                     std::pair{core::ReceiptKind::Waiver, d->buttonHaftung}}) {
    // A receipt button is enabled only when its template file exists.
    button->setEnabled(
        QFileInfo::exists(core::ReadReceiptSettings(d->s.c.trgIni, kind, d->s.c.programFolder).templatePath));
  }
  d->rebuildList();
  d->showEntry();
  // The table is rebuilt only while it is the current page; switching to it rebuilds it otherwise.
  if (d->pages->currentWidget() == d->tablePage) {
    d->tablePage->rebuild();
  }
}

TTRGMeldeliste::TTRGMeldeliste(MeldelisteContext context, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Private>(*this, std::move(context))) {
  setObjectName(QStringLiteral("TTRGMeldeliste"));
  setWindowTitle(QObject::tr("Talvo RS Meldungen"));
  // build must come first, since reload uses every control it creates.
  d->build();
  reload();
}

TTRGMeldeliste::~TTRGMeldeliste() = default;

QString TTRGMeldeliste::currentEntryId() const { return d->s.shownId; }

void TTRGMeldeliste::keyPressEvent(QKeyEvent* event) {
  // F3 only focuses the search on the detail page, and Delete deletes only on the table page; all
  // other keys go to QWidget.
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
    // The frame is shrunk to fit inside its parent's area.
    frame.resize(frame.size().boundedTo(area->size()));
  }
  const int width =
      core::ReadSplitterWidth(d->s.c.trgIni, kMeldelisteSection, QStringLiteral("Splitter6"), kDefaultListWidth);
  // The stored width goes to the list, and the rest, at least 1 pixel, to the edit panel.
  d->listSplitter->setSizes({width, qMax(1, d->listSplitter->width() - width)});
  if (FollowActivation(
          *this, [this] { reload(); }, [this] { d->s.store.flushfile(windowTitle()); })) {
    // The whole child area at first; a size kept in trg.ini replaces it.
    if (const QWidget* area = frame.parentWidget(); area != nullptr) {
      frame.setGeometry(area->rect());
    }
  }
}

void TTRGMeldeliste::closeEvent(QCloseEvent* event) {
  // Saved under kComponentName, not under the object name.
  SaveWindowGeometry(d->s.c.trgIni, *this, kComponentName);
  d->s.store.flushfile();
  event->accept();
}

}  // namespace trg::gui
