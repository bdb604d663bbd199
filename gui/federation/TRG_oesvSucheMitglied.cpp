// The result grid's last three columns (birth date, salutation, gender) are
// hidden; choosing a cell fills the edits below from its row. The account
// and endpoint are read afresh for every search.
#include "gui/federation/TRG_oesvSucheMitglied.h"

#include "core/net/network_settings.h"
#include "core/store/master_data.h"
#include "gui/base/translation.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// Gives eight columns, matching the order of cells in search. "AdrID" is not marked for
// translation. The three empty headers belong to the hidden columns for birth date, salutation and
// gender.
const QStringList kHeaders{QT_TRANSLATE_NOOP("QObject", "Nr."),
                           QStringLiteral("AdrID"),
                           QT_TRANSLATE_NOOP("QObject", "Vorname"),
                           QT_TRANSLATE_NOOP("QObject", "Name"),
                           QT_TRANSLATE_NOOP("QObject", "Club"),
                           QString(),
                           QString(),
                           QString()};
// A width of 0 also hides the column, as the loop in build shows.
constexpr int kWidths[] = {30, 60, 120, 120, 80, 0, 0, 0};

QLineEdit* namedEdit(const QString& name, const QString& text, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  return edit;
}

}  // namespace

// rows holds the last search's results. chosen is a copy of the selected row, read through
// chosen() after the dialog closes. It stays default-constructed if no row was ever chosen.
class TTRGoesvsuchemitglied::Private {
 public:
  Private(TTRGoesvsuchemitglied& q, MemberSearchContext context) : q(q), c(std::move(context)) {}

  void build();
  void search();
  void choose(int row);

  TTRGoesvsuchemitglied& q;
  MemberSearchContext c;
  core::ErrLogger log;
  std::vector<core::MemberRow> rows;
  core::MemberRow chosen;
  QLineEdit* firstNameSearch = nullptr;
  QLineEdit* surnameSearch = nullptr;
  QLabel* label = nullptr;
  QWidget* resultPanel = nullptr;
  QTableWidget* grid = nullptr;
  QPushButton* take = nullptr;
  QLineEdit* memberId = nullptr;
  QLineEdit* firstName = nullptr;
  QLineEdit* surname = nullptr;
  QLineEdit* club = nullptr;
  QLineEdit* birthYear = nullptr;
  QLineEdit* licences = nullptr;  // "Lizenzen": the chosen row's salutation column, read-only
};

void TTRGoesvsuchemitglied::Private::build() {
  auto* layout = new QVBoxLayout(&q);
  auto* searchRow = new QHBoxLayout;
  // The search edits and the first three display edits start with the names and the member id from
  // the context.
  firstNameSearch = namedEdit(QStringLiteral("EditSuchVorname"), c.firstName, &q);
  surnameSearch = namedEdit(QStringLiteral("EditSuchName"), c.surname, &q);
  auto* find = new QPushButton(QObject::tr("Suchen"), &q);
  find->setObjectName(QStringLiteral("BitBtnSuch"));
  // Being the default button, "Suchen" is triggered by Enter in the search edits.
  find->setDefault(true);
  searchRow->addWidget(new QLabel(QObject::tr("Vorname"), &q));
  searchRow->addWidget(firstNameSearch);
  searchRow->addWidget(new QLabel(QObject::tr("Name"), &q));
  searchRow->addWidget(surnameSearch);
  searchRow->addWidget(find);
  layout->addLayout(searchRow);
  label = new QLabel(&q);
  label->setObjectName(QStringLiteral("LabelMeldung"));
  label->hide();
  layout->addWidget(label);

  resultPanel = new QWidget(&q);
  resultPanel->setObjectName(QStringLiteral("PanelErgebnis"));
  auto* resultLayout = new QVBoxLayout(resultPanel);
  grid = new QTableWidget(0, static_cast<int>(kHeaders.size()), resultPanel);
  grid->setObjectName(QStringLiteral("StringGridOeSV"));
  grid->setHorizontalHeaderLabels(Translated(kHeaders));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  for (int column = 0; column < grid->columnCount(); ++column) {
    grid->setColumnWidth(column, kWidths[column]);
    grid->setColumnHidden(column, kWidths[column] == 0);
  }
  resultLayout->addWidget(grid);
  resultPanel->hide();
  layout->addWidget(resultPanel, 1);

  auto* form = new QFormLayout;
  memberId = namedEdit(QStringLiteral("EditKV"), c.memberId, &q);
  firstName = namedEdit(QStringLiteral("EditVorname"), c.firstName, &q);
  surname = namedEdit(QStringLiteral("EditSteuermann"), c.surname, &q);
  club = namedEdit(QStringLiteral("EditClubKz"), {}, &q);
  birthYear = namedEdit(QStringLiteral("EditJahrgang"), {}, &q);
  licences = namedEdit(QStringLiteral("EditLizenzen"), {}, &q);
  // All six edits only display the chosen row and cannot be typed into.
  for (QLineEdit* shown : {memberId, firstName, surname, club, birthYear, licences}) {
    shown->setReadOnly(true);
  }
  form->addRow(QObject::tr("OeSV Nr."), memberId);
  form->addRow(QObject::tr("Vorname"), firstName);
  form->addRow(QObject::tr("Name"), surname);
  form->addRow(QObject::tr("Club"), club);
  form->addRow(QObject::tr("Jahrgang"), birthYear);
  form->addRow(QObject::tr("Lizenzen"), licences);
  layout->addLayout(form);

  auto* buttons = new QHBoxLayout;
  take = new QPushButton(QObject::tr("Übernehmen"), &q);
  take->setObjectName(QStringLiteral("Übernehmen"));
  take->hide();
  auto* cancel = new QPushButton(QObject::tr("Abbrechen"), &q);
  buttons->addStretch();
  buttons->addWidget(take);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  QObject::connect(find, &QPushButton::clicked, &q, [this] { search(); });
  // Clicks and keyboard moves both fill the edits. currentCellChanged passes the new row first,
  // which is the only value used.
  QObject::connect(grid, &QTableWidget::cellClicked, &q, [this](int row, int) { choose(row); });
  QObject::connect(grid, &QTableWidget::currentCellChanged, &q, [this](int row) { choose(row); });
  // The caller reads chosen() after the dialog is accepted.
  QObject::connect(take, &QPushButton::clicked, &q, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &q, &QDialog::reject);
}

void TTRGoesvsuchemitglied::Private::search() {
  // Hidden first, so a failed search leaves no "Übernehmen" for the earlier result.
  take->hide();
  // Rejected only when both names are blank after trimming, so one filled name is enough to
  // search.
  if (firstNameSearch->text().trimmed().isEmpty() && surnameSearch->text().trimmed().isEmpty()) {
    c.dialogs.message(QObject::tr("Vorname und Name dürfen nicht leer sein!"));
    return;
  }
  if (!c.internet.isConnected()) {
    c.dialogs.message(QObject::tr("Keine Internetverbindung! Suche nicht möglich"));
    return;
  }
  const core::NetworkSettings settings = core::ReadNetworkSettings(c.trgIni);
  if (const auto problem = core::FederationEndpointProblem(settings)) {
    c.dialogs.message(*problem);
    return;
  }
  const core::FederationAccount account = core::ReadFederationAccount(c.store);
  core::COeSVConnector connector(settings, account.name, account.password, log);
  const core::MemberSearchOutcome outcome =
      core::SearchMembers(connector, account, firstNameSearch->text(), surnameSearch->text());
  // A login error only shows the message, and the grid, the label and the earlier results stay as
  // they were.
  if (outcome.result == core::kOesvLoginError) {
    c.dialogs.message(outcome.label);
    return;
  }
  rows = outcome.rows;
  label->setText(outcome.label);
  // Green when members were found, red otherwise.
  label->setStyleSheet(outcome.found ? QStringLiteral("color: green") : QStringLiteral("color: red"));
  label->show();
  // Clearing to 0 rows first drops the old items before the new rows are filled in.
  grid->setRowCount(0);
  grid->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const core::MemberRow& member = rows[static_cast<std::size_t>(row)];
    const QString cells[] = {QString::number(row + 1), member.memberId,   member.firstName, member.surname, member.club,
                             member.birthDate,         member.salutation, member.gender};
    for (int column = 0; column < grid->columnCount(); ++column) {
      grid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
  }
  // When nothing is found, the panel and button are hidden but the edits and chosen keep the
  // earlier member.
  resultPanel->setVisible(outcome.found);
  take->setVisible(outcome.found);
  if (outcome.found) {
    // setCurrentCell fires choose(0) only when the current cell actually changes, so choose(0) is
    // also called directly for the case where (0,1) was already current.
    grid->setCurrentCell(0, 1);
    choose(0);
  }
}

void TTRGoesvsuchemitglied::Private::choose(int row) {
  // Ignores -1 and any other row outside the results, such as the rows reported while the grid is
  // being cleared.
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    return;
  }
  chosen = rows[static_cast<std::size_t>(row)];
  memberId->setText(chosen.memberId);
  firstName->setText(chosen.firstName);
  surname->setText(chosen.surname);
  club->setText(chosen.club);
  birthYear->setText(chosen.birthYear);
  licences->setText(chosen.salutation);
}

TTRGoesvsuchemitglied::TTRGoesvsuchemitglied(MemberSearchContext context, QWidget* parent)
    : QDialog(parent), d(std::make_unique<Private>(*this, std::move(context))) {
  setWindowTitle(QObject::tr("Talvo RS OeSV Mitglied suchen"));
  d->build();
  resize(640, 480);
}

TTRGoesvsuchemitglied::~TTRGoesvsuchemitglied() = default;

// Returns a reference into Private, which is valid only while the dialog exists.
const core::MemberRow& TTRGoesvsuchemitglied::chosen() const { return d->chosen; }

}  // namespace trg::gui
