// The calendar is not refreshed on opening: a refresh replaces the calendar
// file and reports with a message, so it waits for "Kalender Aktualisieren".
// The grid shows dates in the system's short form and keeps the stored line
// in its hidden ninth column.
#include "gui/federation/TRG_OeSV.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/entries/club_lookup.h"
#include "core/federation/member_search.h"
#include "core/federation/oesv_connector.h"
#include "core/net/network_settings.h"
#include "core/store/master_data.h"
#include "gui/base/translation.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace trg::gui {
namespace {

// Gives the nine grid headers in column order. They are marked for translation under the "QObject"
// context and translated at use by Translated. Their count sets the grid's column count, so
// kCalendarWidths needs at least as many entries. The empty last header belongs to the hidden
// column that holds the stored line.
const QStringList kCalendarHeaders{QT_TRANSLATE_NOOP("QObject", "OeSV No"),
                                   QT_TRANSLATE_NOOP("QObject", "Regatta"),
                                   QT_TRANSLATE_NOOP("QObject", "Club"),
                                   QT_TRANSLATE_NOOP("QObject", "Datum (von)"),
                                   QT_TRANSLATE_NOOP("QObject", "Datum (Bis)"),
                                   QT_TRANSLATE_NOOP("QObject", "Klasse"),
                                   QT_TRANSLATE_NOOP("QObject", "Type"),
                                   QT_TRANSLATE_NOOP("QObject", "MS"),
                                   QString()};
// Gives one width per header, indexed by column in the loop in buildCalendarPage. The 0 is for the
// hidden line column.
constexpr int kCalendarWidths[] = {70, 240, 120, 110, 110, 120, 60, 60, 0};
// Gives the index of the hidden column. It is also the number of shown fields: columns 0 to 7 come
// from CalendarLine::fields, and column 8 gets the whole line.
constexpr int kLineColumn = 8;

// Keeps the object name apart from the caption, so the name stays fixed while the caption goes
// through tr.
QPushButton* namedButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

// Holds the context, the logger and raw pointers to widgets. All of those widgets are parented to
// the dialog q or to its pages, so Qt deletes them.
class TTRGOeSV::Private {
 public:
  Private(TTRGOeSV& q, OeSVContext context) : q(q), c(std::move(context)) {}

  void build();
  QWidget* buildCalendarPage();
  QWidget* buildSendPage();
  QWidget* buildUpdatePage();
  void showInfo();
  // Joins the folder and the name by plain concatenation and adds no separator.
  QString path(const char16_t* name) const { return c.programFolder + QString::fromUtf16(name); }
  // The connector with the regatta's account when the machine is online, the
  // endpoint is set and the service accepts the account; else nullopt after
  // saying why.
  std::optional<core::COeSVConnector> connectToService();
  // Reads the calendar file afresh on each search, so a search filters the offline file and never
  // calls the service.
  void loadCalendar() { showCalendar(core::ReadCalendarFile(path(core::kCalendarFile))); }
  void showCalendar(const core::CalendarFile& file);
  void refreshCalendar();
  void takeOver();
  void send();
  void compare();
  void showComparisonLines();
  void showComparison(int row);
  void keepOldData();
  void takeNewData();

  TTRGOeSV& q;
  OeSVContext c;
  // Handed to each connector that connectToService creates.
  core::ErrLogger log;
  QPlainTextEdit* info = nullptr;
  QLabel* internet = nullptr;
  QLabel* account = nullptr;
  QTabWidget* pages = nullptr;
  QWidget* calendarPage = nullptr;
  QWidget* sendPage = nullptr;
  QWidget* updatePage = nullptr;
  QLineEdit* search = nullptr;
  QPushButton* refresh = nullptr;
  QTableWidget* calendar = nullptr;
  QPushButton* sendButton = nullptr;
  QTableWidget* comparison = nullptr;
  QListWidget* compared = nullptr;
  QRadioButton* overwriteAll = nullptr;
  QPushButton* keepOld = nullptr;
  QPushButton* takeNew = nullptr;
  std::vector<core::MemberComparison> comparisons;  // the federation's answers of the last "Start Update"
};

// The pages are built before the lines below use refresh and sendButton, since both stay nullptr
// until buildCalendarPage and buildSendPage run. The tabs are added as send, calendar, update,
// which is not the order they are built in. showInfo runs last because it needs both info and the
// calendar grid.
void TTRGOeSV::Private::build() {
  auto* layout = new QVBoxLayout(&q);
  auto* top = new QHBoxLayout;
  auto* indicators = new QVBoxLayout;
  internet = new QLabel(&q);
  internet->setObjectName(QStringLiteral("ImageInternet"));
  account = new QLabel(QObject::tr("Account: ?"), &q);
  account->setObjectName(QStringLiteral("ImageAccount"));
  indicators->addWidget(internet);
  indicators->addWidget(account);
  indicators->addStretch();
  top->addLayout(indicators);
  info = new QPlainTextEdit(&q);
  info->setObjectName(QStringLiteral("MemoOesVInfo"));
  info->setReadOnly(true);
  info->setMaximumHeight(110);
  top->addWidget(info, 1);
  layout->addLayout(top);

  pages = new QTabWidget(&q);
  pages->setObjectName(QStringLiteral("PageControl"));
  sendPage = buildSendPage();
  calendarPage = buildCalendarPage();
  updatePage = buildUpdatePage();
  pages->addTab(sendPage, QObject::tr("XML an OeSV senden"));
  pages->addTab(calendarPage, QObject::tr("OeSV Kalender"));
  pages->addTab(updatePage, QObject::tr("Update Teilnehmer"));
  layout->addWidget(pages, 1);
  auto* close = namedButton(QObject::tr("schliessen"), QStringLiteral("schliessen"), &q);
  auto* closeRow = new QHBoxLayout;
  closeRow->addStretch();
  closeRow->addWidget(close);
  layout->addLayout(closeRow);
  QObject::connect(close, &QPushButton::clicked, &q, &QDialog::reject);

  // The connection is checked once, when the window is built. The buttons are not enabled again
  // later, and each action checks the connection again through connectToService.
  const bool online = c.internet.isConnected();
  internet->setText(online ? QObject::tr("Internet: an") : QObject::tr("Internet: aus"));
  refresh->setEnabled(online);
  sendButton->setEnabled(online);
  // The page the caller asked for shows; the calendar also beside the comparison.
  const std::pair<QWidget*, OeSVContext::Page> shown[] = {{sendPage, OeSVContext::Page::Send},
                                                          {calendarPage, OeSVContext::Page::Calendar},
                                                          {updatePage, OeSVContext::Page::Update}};
  // With c.page set to Update, the update and calendar tabs show and the send tab is hidden. With
  // Calendar or Send, only that one tab shows.
  for (const auto& [page, which] : shown) {
    pages->setTabVisible(pages->indexOf(page),
                         which == c.page || (page == calendarPage && c.page == OeSVContext::Page::Update));
  }
  // Calendar is the fallback for any page value other than Send and Update.
  pages->setCurrentWidget(c.page == OeSVContext::Page::Send     ? sendPage
                          : c.page == OeSVContext::Page::Update ? updatePage
                                                                : calendarPage);
  showInfo();
}

// The search edit starts with c.searchText, so the first fill of the grid, in showInfo, is already
// filtered.
QWidget* TTRGOeSV::Private::buildCalendarPage() {
  auto* page = new QWidget(pages);
  auto* layout = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  search = new QLineEdit(c.searchText, page);
  search->setObjectName(QStringLiteral("EditSuchen"));
  auto* find = namedButton(QObject::tr("Suchen"), QStringLiteral("Suchen"), page);
  refresh = namedButton(QObject::tr("Kalender Aktualisieren"), QStringLiteral("Kalender Aktualisieren"), page);
  auto* take = namedButton(QObject::tr("übernehmen"), QStringLiteral("übernehmen"), page);
  row->addWidget(new QLabel(QObject::tr("Suchen"), page));
  row->addWidget(search, 1);
  row->addWidget(find);
  row->addWidget(refresh);
  row->addWidget(take);
  layout->addLayout(row);
  calendar = new QTableWidget(0, static_cast<int>(kCalendarHeaders.size()), page);
  calendar->setObjectName(QStringLiteral("StringGridKal"));
  calendar->setHorizontalHeaderLabels(Translated(kCalendarHeaders));
  calendar->setEditTriggers(QAbstractItemView::NoEditTriggers);
  calendar->setSelectionBehavior(QAbstractItemView::SelectRows);
  calendar->setSelectionMode(QAbstractItemView::SingleSelection);
  calendar->verticalHeader()->hide();
  for (int column = 0; column < calendar->columnCount(); ++column) {
    calendar->setColumnWidth(column, kCalendarWidths[column]);
  }
  calendar->setColumnHidden(kLineColumn, true);
  layout->addWidget(calendar, 1);
  // Enter in the search edit and "Suchen" both reread and refilter the file. A double click on a
  // row takes that row over, just as "übernehmen" does.
  QObject::connect(search, &QLineEdit::returnPressed, &q, [this] { loadCalendar(); });
  QObject::connect(find, &QPushButton::clicked, &q, [this] { loadCalendar(); });
  QObject::connect(refresh, &QPushButton::clicked, &q, [this] { refreshCalendar(); });
  QObject::connect(take, &QPushButton::clicked, &q, [this] { takeOver(); });
  QObject::connect(calendar, &QTableWidget::cellDoubleClicked, &q, [this] { takeOver(); });
  return page;
}

QWidget* TTRGOeSV::Private::buildSendPage() {
  auto* page = new QWidget(pages);
  auto* layout = new QVBoxLayout(page);
  auto* file = new QLabel(c.sendFile, page);
  file->setObjectName(QStringLiteral("PanelSendenTop"));
  layout->addWidget(file);
  auto* shown = new QPlainTextEdit(page);
  shown->setObjectName(QStringLiteral("WebBrowserOESV"));
  shown->setReadOnly(true);
  if (!c.sendFile.isEmpty()) {
    // Reads the file only when a path is given. The bytes are decoded to text only for display.
    shown->setPlainText(core::DecodeUtf8OrWindows1252(core::ReadWholeFile(c.sendFile).bytes));
  }
  layout->addWidget(shown, 1);
  sendButton = namedButton(QObject::tr("Ergebnis zum OeSV senden"), QStringLiteral("BitBtnsenden"), page);
  layout->addWidget(sendButton);
  QObject::connect(sendButton, &QPushButton::clicked, &q, [this] { send(); });
  return page;
}

QWidget* TTRGOeSV::Private::buildUpdatePage() {
  auto* page = new QWidget(pages);
  auto* layout = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  // The count is the number of entry ids handed in, whether or not they can be compared.
  auto* count = new QLabel(QObject::tr("%1 Meldungen").arg(c.entryIds.size()), page);
  count->setObjectName(QStringLiteral("PanelVglTop"));
  auto* option = new QGroupBox(QObject::tr("Option"), page);
  auto* options = new QHBoxLayout(option);
  overwriteAll = new QRadioButton(QObject::tr("Alle Überschreiben"), option);
  overwriteAll->setObjectName(QStringLiteral("Alle Überschreiben"));
  auto* askEach = new QRadioButton(QObject::tr("Update Rückfrage"), option);
  askEach->setObjectName(QStringLiteral("Update Rückfrage"));
  // With "Update Rückfrage" as the default, takeNewData asks for each entry unless "Alle
  // Überschreiben" is chosen.
  askEach->setChecked(true);
  options->addWidget(overwriteAll);
  options->addWidget(askEach);
  auto* start = namedButton(QObject::tr("Start Update"), QStringLiteral("Start Update"), page);
  row->addWidget(count, 1);
  row->addWidget(option);
  row->addWidget(start);
  layout->addLayout(row);
  // Row 0 holds the headings, and row field+1 holds each member field: column 0 the old value,
  // column 1 the label, column 2 the federation's value. The grid stays hidden until the first
  // "Start Update".
  comparison = new QTableWidget(6, 3, page);
  comparison->setObjectName(QStringLiteral("StringGridvgl"));
  comparison->setEditTriggers(QAbstractItemView::NoEditTriggers);
  comparison->horizontalHeader()->hide();
  comparison->verticalHeader()->hide();
  comparison->setColumnWidth(0, 200);
  comparison->setColumnWidth(1, 100);
  comparison->setColumnWidth(2, 200);
  comparison->hide();
  layout->addWidget(comparison);
  compared = new QListWidget(page);
  compared->setObjectName(QStringLiteral("Memovgl"));
  layout->addWidget(compared, 1);
  auto* takeRow = new QHBoxLayout;
  keepOld = namedButton(QObject::tr("alte Daten übernehmen"), QStringLiteral("alte Daten übernehmen"), page);
  takeNew = namedButton(QObject::tr("neu Daten übernehmen"), QStringLiteral("neu Daten übernehmen"), page);
  // Enabled by compare once it has comparisons.
  keepOld->setEnabled(false);
  takeNew->setEnabled(false);
  takeRow->addStretch();
  takeRow->addWidget(keepOld);
  takeRow->addWidget(takeNew);
  layout->addLayout(takeRow);
  QObject::connect(start, &QPushButton::clicked, &q, [this] { compare(); });
  // showComparisonLines blocks this signal while it rebuilds the list, so the grid is redrawn only
  // on a real change of the selection.
  QObject::connect(compared, &QListWidget::currentRowChanged, &q, [this](int row) { showComparison(row); });
  QObject::connect(keepOld, &QPushButton::clicked, &q, [this] { keepOldData(); });
  QObject::connect(takeNew, &QPushButton::clicked, &q, [this] { takeNewData(); });
  return page;
}

// An empty result, from a missing or empty info file, gets the fallback text. When the calendar
// file exists, its date is appended and the grid is filled from it. When it is missing, only a
// note is appended, so opening the window brings up no "not available" message box.
void TTRGOeSV::Private::showInfo() {
  const core::FileBytes text = core::ReadWholeFile(path(core::kCalendarInfoFile));
  info->setPlainText(text.bytes.isEmpty() ? QObject::tr("Leider fehlt der Infotext!")
                                          : core::DecodeUtf8OrWindows1252(text.bytes));
  const core::CalendarFile file = core::ReadCalendarFile(path(core::kCalendarFile));
  if (file.exists) {
    info->appendPlainText(
        QObject::tr("OeSV Kalender ist offline verfügbar (..\\oesv\\OeSVKalender.csv).[Datum der Datei:") +
        file.modified.toString(QStringLiteral("dd.MM.yyyy hh:mm")) + u']');
    showCalendar(file);
  } else {
    info->appendPlainText(QObject::tr("OeSV Kalender ist nicht verfügbar und muss aktualisiert werden."));
  }
}

// The checks run in this order: internet, endpoint settings, then the stored account. Each failure
// shows a message and stops. Only the account check changes the account label.
std::optional<core::COeSVConnector> TTRGOeSV::Private::connectToService() {
  if (!c.internet.isConnected()) {
    c.dialogs.message(QObject::tr("Keine Internetverbindung! Abgleich nicht möglich"));
    return std::nullopt;
  }
  const core::NetworkSettings settings = core::ReadNetworkSettings(c.trgIni);
  if (const auto problem = core::FederationEndpointProblem(settings)) {
    c.dialogs.message(*problem);
    return std::nullopt;
  }
  const core::FederationAccount stored = core::ReadFederationAccount(c.store);
  core::COeSVConnector connector(settings, stored.name, stored.password, log);
  const int checked = connector.checkUserCredentials(stored.name, stored.password);
  if (checked != core::kOesvOk) {
    account->setText(QObject::tr("Account: aus"));
    // A login error gets the text naming the refused account. Any other nonzero code is shown as a
    // number.
    c.dialogs.message(checked == core::kOesvLoginError
                          ? core::RefusedAccountText(stored.name)
                          : QObject::tr("OeSV ZUgriff ist nicht möglich! (Returncode:%1)").arg(checked));
    return std::nullopt;
  }
  account->setText(QObject::tr("Account: ein"));
  return connector;
}

// A read error or a missing file hides the grid and shows a message, and the error text wins when
// both apply.
void TTRGOeSV::Private::showCalendar(const core::CalendarFile& file) {
  if (!file.exists || file.error) {
    calendar->hide();
    c.dialogs.message(file.error ? QObject::tr("ERROR: Kalender erzeugen! (ActionKalExecute)\n") + *file.error
                                 : QObject::tr("Der OeSV Kalender steht nicht zur Verfügung"));
    return;
  }
  calendar->show();
  const std::vector<core::CalendarLine> rows = core::FilterCalendar(file.lines, search->text());
  // Setting the count to 0 first drops every old item before the new rows are filled in.
  calendar->setRowCount(0);
  calendar->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const core::CalendarLine& line = rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < kLineColumn; ++column) {
      const QString& field = line.fields[column];
      calendar->setItem(row, column,
                        new QTableWidgetItem(column == 3 || column == 4 ? core::CalendarDisplayDate(field) : field));
    }
    calendar->setItem(row, kLineColumn, new QTableWidgetItem(line.line));
  }
  // The grid stays shown, but empty, when the filter matches nothing. This can happen already on
  // opening if c.searchText matches no line.
  if (rows.empty()) {
    c.dialogs.message(QObject::tr("Kein Suchergebnis erhalten!"));
  }
}

// The federation's regattas are requested from CalendarStart() on, and the calendar file is
// replaced only after a successful answer.
void TTRGOeSV::Private::refreshCalendar() {
  auto connector = connectToService();
  if (!connector) {
    return;
  }
  core::Coesv_RegattaListe regattas;
  const int result = connector->requestRegatten(core::CalendarStart(), &regattas);
  if (result != core::kOesvOk) {
    c.dialogs.message(QObject::tr("OeSV ZUgriff ist nicht möglich! (Returncode:%1)").arg(result));
    return;
  }
  // Creates the "oesv" folder under the program folder before writing, in case it does not exist
  // yet.
  QDir(c.programFolder).mkpath(QStringLiteral("oesv"));
  // On a write error the message is shown and the info box and grid are left as they were.
  if (const auto error = core::WriteCalendarFile(path(core::kCalendarFile), regattas)) {
    c.dialogs.error(*error);
    return;
  }
  // The box is written afresh: it said the calendar was missing or gave the old file's date.
  showInfo();
  info->appendPlainText(core::CalendarCountText(regattas.size()));
  c.dialogs.message(QObject::tr("OeSV Kalender ist aktualisiert!"));
}

// Reparses the hidden column's stored line rather than the shown cells, whose dates have been
// reformatted for display.
void TTRGOeSV::Private::takeOver() {
  const int row = calendar->currentRow();
  // currentRow is -1 when no row is current. The item is null when the grid was never filled.
  if (row < 0 || calendar->item(row, kLineColumn) == nullptr) {
    c.dialogs.message(QObject::tr("Keine Regatta ausgewählt!"));
    return;
  }
  const core::CalendarLine line = core::ReadCalendarLine(calendar->item(row, kLineColumn)->text());
  // A returned refusal is shown and the window stays open. On success, accept closes it with the
  // Accepted result.
  if (const auto refusal = core::TakeOverCalendarEntry(c.store, line, c.target)) {
    c.dialogs.message(core::CalendarRefusalText(*refusal));
    return;
  }
  c.dialogs.message(QObject::tr("Regatta wurde übernommen"));
  q.accept();
}

// A file without a regatta number is never sent, and the button is hidden so the attempt cannot be
// repeated.
void TTRGOeSV::Private::send() {
  if (c.sendFileWithoutNumber) {
    c.dialogs.message(
        QStringLiteral("ACHTUNG: Datei enthält keine OeSV Regattanummer!\nDas senden der Datei ist nicht "
                       "möglich!\n(OeSV Regatta in den Stammdaten auswählen)"));
    sendButton->hide();
    return;
  }
  // The file is checked before connecting, so a missing file costs no call to the service.
  if (!QFileInfo::exists(c.sendFile)) {
    c.dialogs.message(QObject::tr("Fehler: xml-Datei (") + c.sendFile + QObject::tr(") existiert nicht!"));
    return;
  }
  auto connector = connectToService();
  if (!connector) {
    return;
  }
  const int result =
      connector->sendRegatta(core::DecodeUtf8OrWindows1252(core::ReadWholeFile(c.sendFile).bytes), false);
  if (result != core::kOesvOk) {
    // The button stays, so the user can try again.
    c.dialogs.message(QObject::tr("xml-Datei:\n(") + c.sendFile +
                      QObject::tr(") konnte nicht an den OeSV gesendet werden!\n (Returncode:%1)").arg(result));
    return;
  }
  c.dialogs.message(QObject::tr("xml-Datei:\n(") + c.sendFile +
                    QObject::tr(") an den OeSV gesendet!\n (Returncode:0)"));
  // After a successful send the button is hidden, so this window cannot send the same file twice.
  sendButton->hide();
}

// Each run replaces comparisons wholesale, so any "kept" marks from an earlier run are gone.
void TTRGOeSV::Private::compare() {
  auto connector = connectToService();
  if (!connector) {
    return;
  }
  comparisons = core::CompareMembers(*connector, c.store, c.entryIds);
  comparison->show();
  showComparisonLines();
  // The first entry whose data differ is shown first.
  const auto differing = std::find_if(comparisons.begin(), comparisons.end(), [this](const auto& each) {
    return !core::FieldsToTakeOver(c.store, each).empty();
  });
  // With three comparisons of which none differs, the last row (2) is selected. With no
  // comparisons, size-1 is -1, which clears the selection.
  compared->setCurrentRow(differing == comparisons.end() ? static_cast<int>(comparisons.size()) - 1
                                                         : static_cast<int>(differing - comparisons.begin()));
  keepOld->setEnabled(!comparisons.empty());
  takeNew->setEnabled(!comparisons.empty());
}

// The list texts are rebuilt because they depend on the store and on each comparison's kept mark.
// The blocker stops clear and addItem from firing showComparison. The row index from before is
// then restored.
void TTRGOeSV::Private::showComparisonLines() {
  const int current = compared->currentRow();
  const QSignalBlocker blocker(compared);
  compared->clear();
  for (const core::MemberComparison& each : comparisons) {
    compared->addItem(core::ComparisonLine(c.store, each));
  }
  compared->setCurrentRow(current);
}

// clearContents keeps the 6×3 size and empties the cells, so the headings are written again. A row
// out of range leaves only the headings.
void TTRGOeSV::Private::showComparison(int row) {
  comparison->clearContents();
  comparison->setItem(0, 0, new QTableWidgetItem(QObject::tr("alte Daten")));
  comparison->setItem(0, 2, new QTableWidgetItem(QObject::tr("neue OeSV Daten")));
  if (row < 0 || row >= static_cast<int>(comparisons.size())) {
    return;
  }
  const core::MemberComparison& shown = comparisons[static_cast<std::size_t>(row)];
  const core::MemberValues old = core::HelmValues(c.store, shown.entryId);
  const std::vector<core::MemberField> differing = core::FieldsToTakeOver(c.store, shown);
  for (const core::MemberField field : core::kMemberFields) {
    const auto at = static_cast<std::size_t>(field);
    // Row 0 holds the headings, so field index 0 goes to row 1.
    const int line = static_cast<int>(at) + 1;
    comparison->setItem(line, 0, new QTableWidgetItem(old[at]));
    comparison->setItem(line, 1, new QTableWidgetItem(core::MemberFieldLabel(field)));
    // Without a federation record for the entry, column 2 stays empty and only the old values
    // show.
    if (shown.federation) {
      auto* federation = new QTableWidgetItem((*shown.federation)[at]);
      // What "neu Daten übernehmen" would write stands out.
      if (std::find(differing.begin(), differing.end(), field) != differing.end()) {
        QFont bold = federation->font();
        bold.setBold(true);
        federation->setFont(bold);
      }
      comparison->setItem(line, 2, federation);
    }
  }
}

// Marks the entry kept and updates the list text. Nothing is written to the store.
void TTRGOeSV::Private::keepOldData() {
  const int row = compared->currentRow();
  if (row < 0 || row >= static_cast<int>(comparisons.size())) {
    return;
  }
  comparisons[static_cast<std::size_t>(row)].kept = true;
  showComparisonLines();
}

void TTRGOeSV::Private::takeNewData() {
  // Every answer is given before anything is written, so a cancel changes nothing.
  std::vector<std::pair<const core::MemberComparison*, std::vector<core::MemberField>>> chosen;
  for (const core::MemberComparison& each : comparisons) {
    std::vector<core::MemberField> fields = core::FieldsToTakeOver(c.store, each);
    // Entries with nothing to take over are neither asked about nor counted.
    if (fields.empty()) {
      continue;
    }
    if (!overwriteAll->isChecked()) {
      const Answer answer = c.dialogs.askYesNoCancel(core::TakeOverQuestion(c.store, each));
      if (answer == Answer::Cancel) {
        return;
      }
      if (answer == Answer::No) {
        continue;
      }
    }
    // The pointers stay valid because comparisons is not resized until the writing loop has
    // finished.
    chosen.emplace_back(&each, std::move(fields));
  }
  if (chosen.empty()) {
    c.dialogs.message(QObject::tr("Keine abweichenden Daten zu übernehmen."));
    return;
  }
  for (const auto& [each, fields] : chosen) {
    core::TakeOverFederationValues(c.store, *each, fields);
    // When the club changed, the entry's club data are filled again, and each error returned is
    // shown on its own.
    if (std::find(fields.begin(), fields.end(), core::MemberField::Club) != fields.end()) {
      for (const QString& error : core::FillClubOfEntry(c.store, each->entryId, c.programFolder, true)) {
        c.dialogs.error(error);
      }
    }
  }
  // The store is flushed once, after all the chosen entries have been written.
  c.store.flushfile();
  showComparisonLines();
  showComparison(compared->currentRow());
  // With three chosen entries the message reads "3 Meldungen wurden aktualisiert."
  c.dialogs.message(chosen.size() == 1 ? QObject::tr("1 Meldung wurde aktualisiert.")
                                       : QObject::tr("%1 Meldungen wurden aktualisiert.").arg(chosen.size()));
}

// d is assigned before build runs, and the lambdas connected in build capture the Private object.
TTRGOeSV::TTRGOeSV(OeSVContext context, QWidget* parent)
    : QDialog(parent), d(std::make_unique<Private>(*this, std::move(context))) {
  setWindowTitle(QObject::tr("Talvo RS OeSV "));
  d->build();
  resize(1000, 640);
}

// Defined here, where Private is complete, because std::unique_ptr needs the full type to delete
// it.
TTRGOeSV::~TTRGOeSV() = default;

}  // namespace trg::gui
