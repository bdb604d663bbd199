// The window keeps no regatta data: every control maps to one field of
// `core::ListViewSettings`, which its tab reads from the controls for each
// build and shows when the window is activated. Settings no control shows
// (sort order, free fields of the entry list) ride along in `loaded`. The
// tabs are one file each: "Listen" (list_selection_tab.h), "Datenfelder"
// (list_fields_tab.h), "Layout" (list_layout_tab.h), "Spezial"
// (list_special_tab.h), "Gruppensegeln" (fleet_split_tab.h), "Ansicht"
// with printing and export (list_page_tab.h) and the portal's send panel
// beside its page (list_publishing.h). What the controls decide is core's:
// which builder and files a list takes (list_files.h) and what survives the
// window's reload (list_view_settings_save.h). The window keeps the entries
// of the entry list and the series it built last: the fleet split deals
// them, and the portal and the federation publish that series without
// scoring again.
#include "gui/lists/TRG_view.h"

#include "gui/settings/trg_Logos.h"

#include "core/app/help_page.h"
#include "core/base/atomic_file.h"
#include "core/lists/kangaroo_start.h"
#include "core/lists/list_files.h"
#include "core/lists/list_view_settings_save.h"
#include "core/settings/command_switches.h"
#include "core/store/master_data.h"
#include "gui/base/translation.h"
#include "gui/base/window_helpers.h"
#include "gui/lists/blw_series_export.h"
#include "gui/lists/fleet_split_tab.h"
#include "gui/lists/list_fields_tab.h"
#include "gui/lists/list_language_command.h"
#include "gui/lists/list_layout_tab.h"
#include "gui/lists/list_page_tab.h"
#include "gui/lists/list_publishing.h"
#include "gui/lists/list_selection_tab.h"
#include "gui/lists/list_special_tab.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGView");
const QString kCaption = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Talvo RS Listen"));

}  // namespace

class TTRGView::Private {
 public:
  Private(TTRGView& window, ListWindowContext context) : q(window), c(std::move(context)), store(c.store) {}

  void build();
  QToolBar* buildToolBar();
  QMenu* buildExportMenu();

  // The state of the window's controls as settings, over `loaded`.
  core::ListViewSettings settingsFromControls() const;
  void showSettings(const core::ListViewSettings& settings);

  // Handlers.
  void activate();
  void deactivate();
  void saveViewSettings(const core::ListViewSettings& settings);
  // The commands that publish the kept series, offered as the master data says.
  void showPublishing();
  // On every change of tab: the "Gruppensegeln" tab only with the regatta's
  // switch; its group boxes refilled when it is the one shown.
  void showFleetSplitTab();
  // What a fleet split from `source` deals.
  QStringList dealtEntries(core::SplitSource source) const;
  void refresh();
  // Builds `settings` into its page file and shows it; false when nothing was built.
  bool buildAndShow(const core::ListViewSettings& settings);
  // Keeps of a build whose page is written what the list stands for
  // (KeepsEntryOrder, KeepsSeries).
  void keepBuild(const core::ListViewSettings& settings, const core::ResultListBuild& build, const QString& path);
  void exportCsv();
  void openSendPanel();
  void showHelp();
  void closeWindow();

  TTRGView& q;
  ListWindowContext c;
  core::TData_RaceFile& store;

  core::ListViewSettings loaded;
  KeptSeries series;
  // The entries of the entry list built last, in list order.
  QStringList builtEntries;
  bool pressPrint = false;  // the next refresh builds the press report
  bool activatedOnce = false;
  // The settings as shown when the window came to the front or as stored
  // since: leaving the window without a change stores nothing, so looking at
  // a list never changes the regatta.
  core::ListViewSettings lastStored;
  QMdiSubWindow* mdiFrame = nullptr;

  QTabWidget* tabs = nullptr;
  ListSelectionTab* selectionTab = nullptr;
  ListFieldsTab* fieldsTab = nullptr;
  ListLayoutTab* layoutTab = nullptr;
  ListSpecialTab* specialTab = nullptr;
  FleetSplitTab* fleetTab = nullptr;
  ListPageTab* pageTab = nullptr;
  SendPanel* sendPanel = nullptr;
  QAction* portalAction = nullptr;
  QAction* federationAction = nullptr;
};

void TTRGView::Private::build() {
  auto* layout = new QVBoxLayout(&q);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(buildToolBar());
  tabs = new QTabWidget(&q);
  tabs->setObjectName(QStringLiteral("PageControlSelect"));
  selectionTab = new ListSelectionTab(
      c, q,
      [this] {
        pressPrint = true;
        refresh();
      },
      &q);
  tabs->addTab(selectionTab, QObject::tr("Listen"));
  fieldsTab = new ListFieldsTab(store, &q);
  tabs->addTab(fieldsTab, QObject::tr("Datenfelder"));
  layoutTab = new ListLayoutTab(store, c.dialogs, &q);
  tabs->addTab(layoutTab, QObject::tr("Layout"));
  specialTab = new ListSpecialTab(store, c.dialogs, &q);
  tabs->addTab(specialTab, QObject::tr("Spezial"));
  fleetTab = new FleetSplitTab(
      store, c.dialogs, [this] { return selectionTab->sortText(); },
      [this](core::SplitSource source) { return dealtEntries(source); }, &q);
  tabs->addTab(fleetTab, QObject::tr("Gruppensegeln"));
  connect(tabs, &QTabWidget::currentChanged, &q, [this](int index) {
    if (tabs->widget(index) == specialTab) {
      specialTab->showOffered();
    }
    showFleetSplitTab();
  });
  sendPanel = new SendPanel(c, series, &q);
  pageTab =
      new ListPageTab(c, sendPanel,
                      {[this] { return settingsFromControls().page.landscape; },
                       [this](bool ok) { Q_EMIT q.pageShown(ok); }, [this](bool ok) { Q_EMIT q.printFinished(ok); }},
                      &q);
  tabs->addTab(pageTab, QObject::tr("Ansicht"));
  layout->addWidget(tabs, 1);
}

QToolBar* TTRGView::Private::buildToolBar() {
  auto* bar = new QToolBar(&q);
  bar->setObjectName(QStringLiteral("toolBar"));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto add = [&](const QString& caption, const std::function<void()>& handler, const QKeySequence& key = {}) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(caption);
    action->setShortcut(key);
    connect(action, &QAction::triggered, &q, handler);
    return action;
  };
  add(
      QObject::tr("Aktualisieren"), [this] { refresh(); }, QKeySequence::Refresh);
  add(
      QObject::tr("Drucken"), [this] { pageTab->print(); }, QKeySequence::Print);
  add(QObject::tr("Druckvorschau"), [this] { pageTab->preview(); });
  auto* exportButton = new QToolButton(bar);
  exportButton->setText(QObject::tr("Export"));
  exportButton->setMenu(buildExportMenu());
  exportButton->setPopupMode(QToolButton::InstantPopup);
  bar->addWidget(exportButton);
  portalAction = add(QObject::tr("zu RO senden"), [this] { openSendPanel(); });
  portalAction->setObjectName(QStringLiteral("ActionSenttoRO"));
  portalAction->setToolTip(QObject::tr("Liste zu RO senden"));
  bar->addAction(federationAction);
  AddListLanguageCommand(*bar, c, &q);
  QAction* logos = bar->addAction(QObject::tr("Logos"));
  logos->setObjectName(QStringLiteral("SpeedButtonLogo"));
  logos->setToolTip(QObject::tr("Logos"));
  connect(logos, &QAction::triggered, &q, [this] { TtrgLogos({c.trgIni, c.dialogs, c.programFolder}, &q).exec(); });
  bar->addSeparator();
  add(QObject::tr("Hilfe"), [this] { showHelp(); });
  add(QObject::tr("Schliessen"), [this] { closeWindow(); });
  return bar;
}

QMenu* TTRGView::Private::buildExportMenu() {
  auto* exportMenu = new QMenu(&q);
  QAction* html = exportMenu->addAction(QObject::tr("html"));
  html->setObjectName(QStringLiteral("html"));
  connect(html, &QAction::triggered, &q, [this] { pageTab->exportHtml(); });
  QAction* csv = exportMenu->addAction(QObject::tr("csv"));
  csv->setObjectName(QStringLiteral("Actioncsv"));
  connect(csv, &QAction::triggered, &q, [this] { exportCsv(); });
  QAction* blw = exportMenu->addAction(QObject::tr(".blw"));
  blw->setObjectName(QStringLiteral("Actionblw"));
  connect(blw, &QAction::triggered, &q, [this] { ExportBlwSeriesFile(c, settingsFromControls().selectedGroups); });
  federationAction = exportMenu->addAction(QObject::tr("zum OeSV senden"));
  federationAction->setObjectName(QStringLiteral("ActionSendtoOeSV"));
  connect(federationAction, &QAction::triggered, &q, [this] { SendToFederation(c, series, &q); });
  return exportMenu;
}

core::ListViewSettings TTRGView::Private::settingsFromControls() const {
  core::ListViewSettings s = loaded;
  selectionTab->readInto(s);
  fieldsTab->readInto(s);
  layoutTab->readInto(s);
  s.kangarooInputs = specialTab->inputs();
  fleetTab->readInto(s);
  return s;
}

void TTRGView::Private::showSettings(const core::ListViewSettings& s) {
  loaded = s;
  selectionTab->showSettings(s);
  fieldsTab->showSettings(s);
  layoutTab->showSettings(s);
  specialTab->showInputs(s.kangarooInputs);
  tabs->setTabVisible(tabs->indexOf(specialTab), core::HasKangarooRace(store));
  fleetTab->showSettings(s);
  showFleetSplitTab();
}

void TTRGView::Private::activate() {
  const core::IniDocument ini = TrgIniDocument(c);
  const core::ListViewSettings stored = core::LoadWindowViewSettings(store, ini);
  // What no file keeps stays as the user set it in this window.
  showSettings(activatedOnce ? core::WithUnstoredChoices(stored, settingsFromControls()) : stored);
  activatedOnce = true;
  layoutTab->showMemos();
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

void TTRGView::Private::showFleetSplitTab() {
  tabs->setTabVisible(tabs->indexOf(fleetTab), fleetTab->showSort());
  if (tabs->currentWidget() == fleetTab) {
    fleetTab->fillGroupBoxes();
  }
  fleetTab->showControls();
}

QStringList TTRGView::Private::dealtEntries(core::SplitSource source) const {
  return source == core::SplitSource::EntryList ? builtEntries
                                                : core::SeriesOrder(series.build.series, series.build.seriesBoats);
}

void TTRGView::Private::refresh() {
  try {
    core::ListViewSettings settings = settingsFromControls();
    saveViewSettings(settings);
    selectionTab->refreshGroupList();
    settings.kangaroo = tabs->currentWidget() == specialTab;
    settings.pressReport = std::exchange(pressPrint, false);
    loaded.kangaroo = settings.kangaroo;
    if (settings.kangaroo && !core::KangarooMissingInputs(settings.kangarooInputs, store.AnzWf()).isEmpty()) {
      c.dialogs.message(QObject::tr("Missing Data: Kanguru"));
      return;
    }
    if (!buildAndShow(settings)) {
      tabs->setCurrentWidget(selectionTab);
      selectionTab->focusGroupList();
    }
  } catch (const std::exception& error) {
    qWarning().noquote() << "list refresh:" << error.what();
    c.dialogs.error(QObject::tr("Fehler beim Erzeugen der Ansichten !"));
  }
}

bool TTRGView::Private::buildAndShow(const core::ListViewSettings& settings) {
  const core::IniDocument ini = TrgIniDocument(c);
  const core::ListEnvironment environment = PageEnvironment(c);
  const core::ResultListBuild build = core::BuildList(store, settings, environment, ini, false, c.dialogs);
  if (!build.built) {
    return false;
  }
  const QString path = core::WindowPageFile(c.programFolder, settings);
  if (const std::optional<QString> error = core::WriteFileAtomically(path, core::PageBytes(build.output))) {
    c.dialogs.error(*error);
    return true;
  }
  pageTab->takePage(path, core::PrintsSheetBySheet(settings), build.output.logoFiles);
  keepBuild(settings, build, path);
  tabs->setCurrentWidget(pageTab);
  pageTab->showPage();
  return true;
}

void TTRGView::Private::keepBuild(const core::ListViewSettings& settings, const core::ResultListBuild& build,
                                  const QString& path) {
  if (core::KeepsEntryOrder(settings)) {
    builtEntries = build.entries;
  }
  if (core::KeepsSeries(settings)) {
    series.build = build;
    series.settings = settings;
    series.page = path;
  } else if (path == series.page) {
    series.page.clear();  // another list took the series' page file
  }
}

void TTRGView::Private::exportCsv() {
  const core::CsvExportChoice choice =
      core::CsvExportOf(selectionTab->currentList(), tabs->currentWidget() == specialTab);
  tabs->setCurrentWidget(pageTab);
  if (choice.refusal) {
    c.dialogs.message(*choice.refusal);
    return;
  }
  if (choice.resetsChoice) {
    selectionTab->chooseList(choice.list);
  }
  core::ListViewSettings settings = settingsFromControls();
  settings.list = choice.list;
  settings.kangaroo = false;
  pageTab->exportCsv(settings);
}

void TTRGView::Private::openSendPanel() {
  sendPanel->hide();
  if (!sendPanel->fill(settingsFromControls())) {
    return;
  }
  tabs->setCurrentWidget(pageTab);
  sendPanel->show();
}

void TTRGView::Private::showHelp() {
  core::ShowHelpPage(c.shell, c.dialogs, c.programFolder, QStringLiteral("view.htm"));
}

void TTRGView::Private::closeWindow() { FrameOf(q).close(); }

TTRGView::TTRGView(const ListWindowContext& context, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Private>(*this, context)) {
  setObjectName(QStringLiteral("TTRGView"));
  setWindowTitle(Translated(kCaption));
  d->build();
  d->activate();
  d->tabs->setCurrentWidget(d->selectionTab);
}

TTRGView::~TTRGView() = default;

QString TTRGView::pageFileName() const { return d->pageTab->pageFile(); }

void TTRGView::printTo(QPrinter& printer) { d->pageTab->printTo(printer); }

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
