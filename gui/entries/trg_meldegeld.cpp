// The rows are rebuilt from the store on every activation; the window keeps
// only which rule control had the focus last, for "Löschen".
#include "gui/entries/trg_meldegeld.h"

#include "core/entries/entry_fees.h"
#include "core/scoring/race_labels.h"
#include "core/store/race_file_lists.h"
#include "gui/base/EnhEdit.h"
#include "gui/base/help_close_row.h"
#include "gui/base/translation.h"
#include "gui/base/window_helpers.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// The component name handed to StoreWindow.
const QString kComponentName = QStringLiteral("TRGMeldegeld");
constexpr QSize kFirstSize(900, 420);
// Seven columns. kStretch in build has one weight for each and must keep the same count.
const QStringList kHeaders = {
    QT_TRANSLATE_NOOP("QObject", "Gruppe"),         QT_TRANSLATE_NOOP("QObject", "Kategorie"),
    QT_TRANSLATE_NOOP("QObject", "Wettfahrt"),      QT_TRANSLATE_NOOP("QObject", "Länge von [m]"),
    QT_TRANSLATE_NOOP("QObject", "Länge bis [m]"),  QT_TRANSLATE_NOOP("QObject", "Betrag"),
    QT_TRANSLATE_NOOP("QObject", "Nachmeldegebühr")};

}  // namespace

// Holds the window's widgets and the rule count. Every row is rebuilt from the store on reload,
// and each control carries its rule index in the property "feeRule".
class TTRGMeldegeld::Private {
 public:
  Private(TTRGMeldegeld& window, MeldegeldContext context)
      : q(window), c(std::move(context)), store(c.store), Gruppenliste(store) {}

  void build();
  void addRow(int k);
  void clearRows();

  TTRGMeldegeld& q;
  MeldegeldContext c;
  core::TData_RaceFile& store;
  core::TData_Wertungsgruppenliste Gruppenliste;
  QGridLayout* rows = nullptr;
  QWidget* rowsWidget = nullptr;
  // anz is the number of fee rules shown. NumRaces is the race count read at the last reload.
  int anz = 0;
  int NumRaces = 0;
  int focusedRule = -1;  // the rule whose control had the focus last
};

void TTRGMeldegeld::Private::build() {
  auto* layout = new QVBoxLayout(&q);
  auto* buttons = new QHBoxLayout;
  auto* neu = new QPushButton(QObject::tr("&Neu"), &q);
  neu->setObjectName(QStringLiteral("Neu"));
  auto* loeschen = new QPushButton(QObject::tr("&Löschen"), &q);
  loeschen->setObjectName(QStringLiteral("Löschen"));
  buttons->addWidget(neu);
  buttons->addWidget(loeschen);
  buttons->addStretch();
  layout->addLayout(buttons);
  rowsWidget = new QWidget(&q);
  auto* rowsLayout = new QVBoxLayout(rowsWidget);
  rows = new QGridLayout;
  rows->setVerticalSpacing(2);
  rowsLayout->addLayout(rows);
  rowsLayout->addStretch();
  // Indexed by column up to kHeaders.size(), so it needs exactly as many weights as there are
  // headers.
  constexpr int kStretch[] = {3, 2, 2, 1, 1, 1, 1};
  for (int column = 0; column < kHeaders.size(); ++column) {
    rows->setColumnStretch(column, kStretch[column]);
  }
  auto* scroll = new QScrollArea(&q);
  scroll->setWidget(rowsWidget);
  scroll->setWidgetResizable(true);
  layout->addWidget(scroll, 1);
  AddHelpCloseRow(*layout, q, c, QStringLiteral("settings.htm#registrationfee"));

  connect(neu, &QPushButton::clicked, &q, [this] {
    // The returned value is taken as the new rule's index. With three rules, 3 comes back, anz
    // becomes 4, and rule 3 goes into grid row 4.
    anz = core::AddFeeRule(store) + 1;
    addRow(anz - 1);
  });
  connect(loeschen, &QPushButton::clicked, &q, [this] {
    // Nothing is deleted unless some rule's control has had the focus since the last reload.
    if (anz == 0 || focusedRule < 0) {
      return;
    }
    core::DeleteFeeRule(store, focusedRule);
    // Reset because every rule index may change. reload rebuilds all rows from the store.
    focusedRule = -1;
    q.reload();
  });
}

void TTRGMeldegeld::Private::clearRows() {
  while (QLayoutItem* item = rows->takeAt(0)) {
    // Later: the control whose signal got here may be among them.
    if (QWidget* widget = item->widget()) {
      widget->hide();
      // The old name is cleared at once, so a search by object name finds only the new row's
      // control of the same name, not the one awaiting deletion.
      widget->setObjectName(QString());
      widget->deleteLater();
    }
    delete item;
  }
}

void TTRGMeldegeld::Private::addRow(int k) {
  const int row = k + 1;  // row 0 holds the headers
  // The event filter records the focus for "Löschen", and the property tells eventFilter which
  // rule the control belongs to.
  const auto remember = [this, k](QWidget* control) {
    control->installEventFilter(&q);
    control->setProperty("feeRule", k);
  };
  auto* group = new QComboBox(rowsWidget);
  group->setObjectName(QStringLiteral("fee_group__%1").arg(k));
  group->addItem(QStringLiteral("<not group dependend>"));
  const QString groupId = store.Getkey(core::kFeeSection, u"fee_group", k, 0);
  for (const QString& id : Gruppenliste.ids()) {
    group->addItem(store.Getkey(id, u"Name"), id);
  }
  // findData gives -1 for a group no longer listed or an empty id. qMax then picks item 0, whose
  // missing data stores an empty group when chosen.
  group->setCurrentIndex(qMax(0, group->findData(groupId)));
  connect(group, &QComboBox::activated, &q,
          [this, group, k] { store.Setkey(core::kFeeSection, u"fee_group", k, 0, group->currentData().toString()); });
  rows->addWidget(group, row, 0);
  remember(group);

  auto* race = new QComboBox(rowsWidget);
  race->setObjectName(QStringLiteral("fee_race__%1").arg(k));
  race->addItem(QStringLiteral("<not race depended>"));
  for (int r = 1; r <= NumRaces; ++r) {
    race->addItem(core::RaceLabel(store, r, core::Language::German));
  }
  bool ok = false;
  const int storedRace = store.Getkey(core::kFeeSection, u"fee_race", k, 0).trimmed().toInt(&ok);
  // A stored race that is not a number or lies outside 1..NumRaces shows as item 0. For example,
  // "5" with three races.
  race->setCurrentIndex(ok && storedRace > 0 && storedRace <= NumRaces ? storedRace : 0);
  connect(race, &QComboBox::activated, &q, [this, k](int index) {
    // The index equals the race number because item 0 is the placeholder.
    store.Setkey(core::kFeeSection, u"fee_race", k, 0, index == 0 ? QString() : QString::number(index));
  });

  // key views a string literal, so it stays valid inside the edit's handler.
  const auto box = [&](QStringView key, int column, QLineEdit* edit) {
    edit->setParent(rowsWidget);
    edit->setObjectName(key.toString() + QStringLiteral("__%1").arg(k));
    edit->setText(store.Getkey(core::kFeeSection, key, k, 0));
    connect(edit, &QLineEdit::textEdited, &q,
            [this, key, k](const QString& text) { store.Setkey(core::kFeeSection, key, k, 0, text); });
    rows->addWidget(edit, row, column);
    remember(edit);
  };
  box(u"fee_category", 1, new QLineEdit);
  rows->addWidget(race, row, 2);
  remember(race);
  box(u"fee_lengthfrom", 3, new TEnhancedEdit);
  box(u"fee_lengthto", 4, new TEnhancedEdit);
  box(u"fee_amount", 5, new TEnhancedEdit);
  box(u"fee_additionalcharge", 6, new TEnhancedEdit);
}

void TTRGMeldegeld::reload() {
  d->clearRows();
  // The group list and the race count are read again before any row is built, since addRow fills
  // its boxes from them.
  d->Gruppenliste.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  d->NumRaces = d->store.AnzWf();
  d->anz = core::FeeRuleCount(d->store);
  for (int column = 0; column < kHeaders.size(); ++column) {
    auto* header =
        new QLabel(QStringLiteral("<b>") + Translated(kHeaders[column]) + QStringLiteral("</b>"), d->rowsWidget);
    d->rows->addWidget(header, 0, column);
  }
  for (int k = 0; k < d->anz; ++k) {
    d->addRow(k);
  }
}

TTRGMeldegeld::TTRGMeldegeld(MeldegeldContext context, QWidget* parent)
    : StoreWindow(context.store, context.trgIni, kComponentName, parent),
      d(std::make_unique<Private>(*this, std::move(context))) {
  setObjectName(QStringLiteral("TTRGMeldegeld"));
  setWindowTitle(QObject::tr("Talvo RS Meldegeld"));
  d->build();
  reload();
}

TTRGMeldegeld::~TTRGMeldegeld() = default;

// The first size; a size kept in trg.ini replaces it.
void TTRGMeldegeld::firstShown() {
  // Resized only inside an area and when not maximized, and never larger than the area.
  if (const QWidget* area = FrameOf(*this).parentWidget(); area != nullptr && !FrameOf(*this).isMaximized()) {
    FrameOf(*this).resize(kFirstSize.boundedTo(area->size()));
  }
}

bool TTRGMeldegeld::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // The last control to take the focus decides which rule "Löschen" removes. The event is then
    // passed on unchanged.
    d->focusedRule = watched->property("feeRule").toInt();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace trg::gui
