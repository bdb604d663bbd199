// The panel holds controls only: the entry is read from the store whenever
// it is shown, and every edit is written at once. `loading_` keeps the
// filling of controls from being taken for edits.
#include "gui/entries/meldeliste_edit_panel.h"

#include "core/app/command_guard.h"
#include "core/base/flag_picture.h"
#include "core/entries/club_lookup.h"
#include "core/entries/entry_fees.h"
#include "core/entries/yardstick_takeover.h"
#include "core/store/master_data.h"
#include "gui/base/translation.h"
#include "gui/entries/meldeliste_lookups.h"
#include "gui/settings/TRG_Yardstick.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// Put on the nation and sail number edits by showDuplicate() while the entry's sail number is a
// duplicate; an empty sheet takes it off again.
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
// The fee amount and the two check boxes are added below these by buildFee().
const QStringList kFeeFields = {QStringLiteral("EditMeldedatum"), QStringLiteral("Editbezahlt"),
                                QStringLiteral("EditNotiz"), QStringLiteral("Editkat")};

}  // namespace

// The field edits are made first, with fieldEdited() run after each typed text is written and this
// panel as the context of their connections.
MeldelisteEditPanel::MeldelisteEditPanel(MeldelisteShared& shared, QWidget* parent)
    : QScrollArea(parent),
      s_(shared),
      fields_(shared, *this, [this](const core::EntryField& field, const QString& text) { fieldEdited(field, text); }) {
  setObjectName(QStringLiteral("editPanel"));
  // Must come before any box is built: fieldPanel() and buildHelm() fetch edits by name with at(),
  // which throws std::out_of_range for a name not yet added.
  buildFields();
  auto* panel = new QWidget(this);
  // Helm, fee and address on the left; boat, groups and races on the right;
  // the crew below both.
  auto* grid = new QGridLayout(panel);
  auto* leftColumn = new QVBoxLayout;
  auto* rightColumn = new QVBoxLayout;
  grid->addLayout(leftColumn, 0, 0);
  grid->addLayout(rightColumn, 0, 1);
  // The order of adding to each column sets the order top to bottom.
  leftColumn->addWidget(buildHelm(panel));
  boatBox_ = new QGroupBox(QObject::tr("Boot"), panel);
  fieldPanel(boatBox_, kBoatFields);
  rightColumn->addWidget(boatBox_);
  leftColumn->addWidget(buildFee(panel));
  leftColumn->addWidget(buildAddress(panel));
  leftColumn->addStretch();

  // Tab 0 is the crew and tab 1 the certificates; applySwitches() relies on these indices.
  lowerTabs_ = new QTabWidget(panel);
  crew_ = new MeldelisteCrewPage(s_, lowerTabs_);
  certificates_ = new MeldelisteCertificatePage(s_, lowerTabs_);
  lowerTabs_->addTab(crew_, QObject::tr("Crew"));
  lowerTabs_->addTab(certificates_, QObject::tr("Messbrief"));
  grid->addWidget(lowerTabs_, 1, 0, 1, 2);

  // MeldelisteGroups is a QObject, not a widget; only its two boxes go into the right column.
  groups_ = new MeldelisteGroups(s_, panel);
  rightColumn->addWidget(groups_->groupsBox());
  rightColumn->addWidget(groups_->participationBox());
  rightColumn->addStretch();
  // Row 2 stays empty and takes all spare height, so the columns and the tabs keep to the top.
  grid->setRowStretch(2, 1);

  setWidget(panel);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
}

void MeldelisteEditPanel::buildFields() {
  for (const core::EntryField& field : core::EntryTextFields()) {
    // Every text field gets an edit here, parented to the panel until a layout takes it; no
    // unlocker is passed, so none gets the double-click filter.
    fields_.add(field, this);
  }
  // The stored date and amount are shown again in their display form once typed.
  for (const QString& name : {QStringLiteral("EditMeldedatum"), QStringLiteral("Editbezahlt")}) {
    // The name is captured by value, as the list looped over is a temporary.
    connect(fields_.at(name), &QLineEdit::editingFinished, this, [this, name] { fields_.showField(name); });
  }
  for (const QString& name : {QStringLiteral("EditSteuermann"), QStringLiteral("EditVorname")}) {
    QLineEdit* edit = fields_.at(name);
    // The Enter key always confirms the name; leaving the field confirms it only when the text
    // changed since it was last set, since setText() clears isModified().
    connect(edit, &QLineEdit::returnPressed, this, [this] { helmNameConfirmed(); });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
      if (edit->isModified()) {
        helmNameConfirmed();
      }
    });
  }
  QLineEdit* clubNumber = fields_.at(QStringLiteral("EditClubNr"));
  // textEdited fires only on typing, not on setText(), so clubTyped_ tells a typed club number
  // from a shown one; clubNumberLeft() passes it on and clears it.
  connect(clubNumber, &QLineEdit::textEdited, this, [this] { clubTyped_ = true; });
  connect(clubNumber, &QLineEdit::editingFinished, this, [this] { clubNumberLeft(); });
}

// Each edit is recorded with placed(), so EntryFieldEdits::applySwitches() can later show or hide
// its row.
QFormLayout* MeldelisteEditPanel::fieldPanel(QGroupBox* box, const QStringList& names) {
  auto* form = new QFormLayout(box);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  for (const QString& name : names) {
    const QString caption = fields_.fieldOf(name).caption.toString();
    QLineEdit* edit = fields_.at(name);
    // A plain field is itself the row's field widget.
    if (!kYardstickFields.contains(name)) {
      form->addRow(Translated(caption), edit);
      fields_.placed(edit, form);
      continue;
    }
    // A yardstick field shares its row with a search button inside a wrapper widget, registered as
    // the row so hiding the field hides the button too.
    auto* row = new QWidget(box);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* find = new QToolButton(row);
    // The field name keeps the two buttons' object names apart; both run the same
    // searchYardstick().
    find->setObjectName(QStringLiteral("Yardstick suchen ") + name);
    find->setText(QStringLiteral("..."));
    find->setToolTip(QObject::tr("Yardstick suchen"));
    rowLayout->addWidget(edit, 1);
    rowLayout->addWidget(find);
    form->addRow(Translated(caption), row);
    fields_.placed(edit, form, row);
    connect(find, &QToolButton::clicked, this, [this] { searchYardstick(); });
  }
  return form;
}

QGroupBox* MeldelisteEditPanel::buildHelm(QWidget* panel) {
  auto* helmBox = new QGroupBox(QObject::tr("Steuermann/-frau"), panel);
  // Nation, flag and sail number share one row inserted at index 0, which moves every helm row
  // down by one.
  QFormLayout* helmForm = fieldPanel(helmBox, kHelmFields);
  auto* sail = new QWidget(helmBox);
  auto* sailRow = new QHBoxLayout(sail);
  sailRow->setContentsMargins(0, 0, 0, 0);
  QLineEdit* nation = fields_.at(QStringLiteral("EditNation"));
  // The width of "GER" in the edit's font plus 24 px; e.g. an advance of 27 px gives 51 px.
  nation->setFixedWidth(nation->fontMetrics().horizontalAdvance(QStringLiteral("GER")) + 24);
  flag_ = new QLabel(sail);
  flag_->setObjectName(QStringLiteral("Flagge"));
  sailRow->addWidget(nation);
  sailRow->addWidget(flag_);
  sailRow->addWidget(fields_.at(QStringLiteral("EditSegelnr")), 1);
  helmForm->insertRow(0, QObject::tr("Nation  Segelnr."), sail);
  helmClub_ = new QPushButton(QObject::tr("Club"), helmBox);
  helmClub_->setObjectName(QStringLiteral("ButtonSteuermannDB"));
  helmClub_->setToolTip(QObject::tr("Club Datenbank"));
  // The club button goes in the row right below the club number, looked up after the nation row
  // was inserted so the index is current.
  int clubNumberRow = 0;
  QFormLayout::ItemRole role{};
  helmForm->getWidgetPosition(fields_.at(QStringLiteral("EditClubNr")), &clubNumberRow, &role);
  helmForm->insertRow(clubNumberRow + 1, QString(), helmClub_);
  // After the club database the whole entry is shown again from the store.
  connect(helmClub_, &QPushButton::clicked, this, [this] {
    RunClubDatabase(s_, 0);
    s_.showEntry();
  });
  // At the helm's names, which it searches by and fills; the tool bar has no room left for it.
  helmSearch_ = new QPushButton(QObject::tr("OeSV Segler Suchen"), helmBox);
  helmSearch_->setObjectName(QStringLiteral("OeSV Segler Suchen"));
  // Looked up after the inserts above, so the button lands right below the first name.
  int firstNameRow = 0;
  helmForm->getWidgetPosition(fields_.at(QStringLiteral("EditVorname")), &firstNameRow, &role);
  helmForm->insertRow(firstNameRow + 1, QString(), helmSearch_);
  connect(helmSearch_, &QPushButton::clicked, this, [this] { RunMemberSearch(s_, false); });
  return helmBox;
}

QGroupBox* MeldelisteEditPanel::buildFee(QWidget* panel) {
  feeBox_ = new QGroupBox(QObject::tr("Meldung"), panel);
  QFormLayout* feeForm = fieldPanel(feeBox_, kFeeFields);
  // Read-only; showFee() fills it with the amount due.
  feeEdit_ = new QLineEdit(feeBox_);
  feeEdit_->setObjectName(QStringLiteral("EditMeldegeld"));
  feeEdit_->setReadOnly(true);
  feeForm->addRow(QObject::tr("fällig"), feeEdit_);
  lateEntryBox_ = new QCheckBox(QObject::tr("Nachmeldung"), feeBox_);
  lateEntryBox_->setObjectName(QStringLiteral("EditNachmeldung"));
  instructionsBox_ = new QCheckBox(QObject::tr("registriert /Segelanw."), feeBox_);
  instructionsBox_->setObjectName(QStringLiteral("EditInstruction"));
  feeForm->addRow(lateEntryBox_);
  feeForm->addRow(instructionsBox_);
  // The key views a string literal, which lives for the whole program, so the lambda may keep it.
  // A click writes yes or no at index 0, 0 of the entry shown, commits and shows the fee again;
  // while loading or with no entry shown it writes nothing.
  const auto checkKey = [this](QCheckBox* box, QStringView key) {
    connect(box, &QCheckBox::clicked, this, [this, key](bool on) {
      if (!loading_ && !s_.shownId.isEmpty()) {
        s_.store.Setkey(s_.shownId, key, 0, 0, core::YesNo(on));
        s_.committed();
        showFee();
      }
    });
  };
  checkKey(lateEntryBox_, u"Meldung_AdditionalCharge");
  checkKey(instructionsBox_, u"Meldung_PickedUpInstructions");
  return feeBox_;
}

QGroupBox* MeldelisteEditPanel::buildAddress(QWidget* panel) {
  addressBox_ = new QGroupBox(QObject::tr("Adresse"), panel);
  QFormLayout* addressForm = fieldPanel(addressBox_, kAddressFields);
  auto* owner = new QWidget(addressBox_);
  auto* ownerRow = new QHBoxLayout(owner);
  ownerRow->setContentsMargins(0, 0, 0, 0);
  addressHelm_ = new QRadioButton(QObject::tr("Steuermann"), owner);
  addressOwner_ = new QRadioButton(QObject::tr("Eigner"), owner);
  ownerRow->addWidget(addressHelm_);
  ownerRow->addWidget(addressOwner_);
  addressForm->insertRow(0, QString(), owner);
  // `value = value` copies the pointer into the lambda, as a structured binding cannot be captured
  // by name in C++17; the helm button writes "0", the owner button "1".
  for (auto [button, value] : {std::pair{addressHelm_, "0"}, {addressOwner_, "1"}}) {
    connect(button, &QRadioButton::clicked, this, [this, value = value] {
      if (!loading_ && !s_.shownId.isEmpty()) {
        s_.store.Setkey(s_.shownId, u"ZuordnungAdresse", 0, 0, QLatin1String(value));
        s_.committed();
      }
    });
  }
  return addressBox_;
}

// loading_ is raised only around the panel's own controls and the certificate page; crew and
// groups are filled after it is lowered, and fee, duplicate mark and flag are worked out last.
void MeldelisteEditPanel::showEntry() {
  const QString& id = s_.shownId;
  loading_ = true;
  fields_.showEntry();
  showNameSuggestion();
  showClubSuggestion();
  lateEntryBox_->setChecked(core::IsYes(s_.store.Getkey(id, u"Meldung_AdditionalCharge")));
  instructionsBox_->setChecked(core::IsYes(s_.store.Getkey(id, u"Meldung_PickedUpInstructions")));
  // Any stored value other than "1" shows as the helm's address.
  const bool ownerAddress = s_.store.Getkey(id, u"ZuordnungAdresse") == u"1";
  addressOwner_->setChecked(ownerAddress);
  addressHelm_->setChecked(!ownerAddress);
  certificates_->showEntry();
  loading_ = false;
  crew_->showEntry();
  groups_->showEntry();
  showFee();
  showDuplicate();
  showFlag(s_.store.Getkey(id, u"Nation"));
}

// Showing writes nothing: what confirming the helm's name or club number
// would fill in is shown greyed in the empty fields.
void MeldelisteEditPanel::showNameSuggestion() {
  // HelmNameSplit() gets the Steuermann values at indexes (0, 0) and (1, 0); with a split, the
  // first name becomes the placeholder and the tooltip names the Enter key, otherwise both are
  // cleared.
  const std::optional<core::HelmName> split = core::HelmNameSplit(s_.store.Getkey(s_.shownId, u"Steuermann", 0, 0),
                                                                  s_.store.Getkey(s_.shownId, u"Steuermann", 1, 0));
  fields_.at(QStringLiteral("EditVorname"))->setPlaceholderText(split ? split->firstName : QString());
  fields_.at(QStringLiteral("EditSteuermann"))
      ->setToolTip(split ? QObject::tr("Eingabetaste: „Name, Vorname“ in Name und Vorname teilen") : QString());
}

void MeldelisteEditPanel::showClubSuggestion() {
  const core::ClubNames club = core::SuggestedClubNames(s_.store, s_.shownId, s_.c.programFolder);
  fields_.at(QStringLiteral("EditClubKz"))->setPlaceholderText(club.abbreviation);
  fields_.at(QStringLiteral("EditVereinsname"))->setPlaceholderText(club.longName);
  // The tooltip appears only when at least one name was suggested.
  const bool suggested = !club.abbreviation.isEmpty() || !club.longName.isEmpty();
  fields_.at(QStringLiteral("EditClubNr"))
      ->setToolTip(suggested ? QObject::tr("Eingabetaste: Club und Clubname aus der Club Datenbank") : QString());
}

// Typed or confirmed with the Enter key: "Muster, Hans" becomes surname and
// first name, and the list line follows.
void MeldelisteEditPanel::helmNameConfirmed() {
  // Nothing happens with no entry shown or when SplitHelmName() returns false; otherwise both name
  // edits are read back and the list reacts as to an edit of Steuermann.
  if (s_.shownId.isEmpty() || !core::SplitHelmName(s_.store, s_.shownId)) {
    return;
  }
  s_.committed();
  fields_.showField(QStringLiteral("EditSteuermann"));
  fields_.showField(QStringLiteral("EditVorname"));
  showNameSuggestion();
  s_.listFollows(core::EffectsOfEntryEdit(u"Steuermann", s_.listSort()));
}

void MeldelisteEditPanel::showFlag(const QString& nation) {
  const QString flagPath = core::FlagPicturePath(s_.c.programFolder, nation);
  // The flag is scaled 4 px lower than the nation edit's size hint, e.g. 26 px for a hint of 30;
  // with no picture the label is cleared and hidden.
  flag_->setPixmap(flagPath.isEmpty() ? QPixmap()
                                      : QPixmap(flagPath).scaledToHeight(
                                            fields_.at(QStringLiteral("EditNation"))->sizeHint().height() - 4));
  flag_->setVisible(!flagPath.isEmpty());
}

void MeldelisteEditPanel::showFee() {
  if (!s_.shownId.isEmpty()) {
    // With no entry shown the amount and the tooltip keep their last text.
    feeEdit_->setText(core::FeeAmountText(core::MeldegeldAmountDue(s_.store, s_.shownId)));
    fields_.at(QStringLiteral("Editkat"))->setToolTip(core::FeeCategoryHint(s_.store));
  }
}

void MeldelisteEditPanel::showDuplicate() {
  // Marked only while duplicate checking is on and an entry is shown; the sail number is checked
  // against the listed entries.
  const bool duplicate = s_.checksDuplicates() && !s_.shownId.isEmpty() &&
                         core::HasDuplicateSailNumber(s_.store, s_.shownId, s_.listedIds());
  for (const QString& name : {QStringLiteral("EditNation"), QStringLiteral("EditSegelnr")}) {
    fields_.at(name)->setStyleSheet(duplicate ? QLatin1String(kDuplicateStyle) : QString());
  }
}

void MeldelisteEditPanel::fieldEdited(const core::EntryField& field, const QString& text) {
  // Typing with no entry shown: the edit wrote nothing, and the panel hides itself.
  if (s_.shownId.isEmpty()) {
    hide();
    return;
  }
  // Which parts follow depends on the field's key and the list's sort; when the flag follows, the
  // typed text is taken as the nation.
  const core::EntryEditEffects effects = core::EffectsOfEntryEdit(field.key, s_.listSort());
  s_.listFollows(effects);
  if (field.key == u"Steuermann") {
    showNameSuggestion();
  }
  if (effects.duplicateCheck) {
    showDuplicate();
  }
  if (effects.flag) {
    showFlag(text);
  }
  if (effects.fee) {
    showFee();
  }
}

void MeldelisteEditPanel::clubNumberLeft() {
  if (s_.shownId.isEmpty()) {
    return;
  }
  // The results of filling the club are all reported; clubTyped_ is then cleared, so leaving the
  // field again without typing counts as untyped.
  s_.reportAll(core::FillClubOfEntry(s_.store, s_.shownId, s_.c.programFolder, clubTyped_));
  clubTyped_ = false;
  fields_.showField(QStringLiteral("EditClubKz"));
  fields_.showField(QStringLiteral("EditVereinsname"));
  showClubSuggestion();
}

void MeldelisteEditPanel::searchYardstick() {
  if (s_.shownId.isEmpty()) {
    return;
  }
  core::RunGuarded(
      s_.c.dialogs, QStringLiteral("Find Yardstick"),
      [&] {
        // The store is flushed before the yardstick table opens for the entry's Bootsklasse. On
        // acceptance the choice is taken over, committed, the list rebuilt and the entry shown
        // again; a cancel changes nothing.
        s_.store.flushfile();
        TTRGYardstick table({s_.c, s_.store.Getkey(s_.shownId, u"Bootsklasse"), false, s_.c.federationYardsticks},
                            &s_.window);
        if (table.exec() == QDialog::Accepted) {
          core::TakeOverYardstick(s_.store, s_.shownId, table.choice(), s_.c.dialogs);
          s_.committed();
          s_.relist();
          s_.showEntry();
        }
      },
      kMeldelisteUnit);
}

void MeldelisteEditPanel::applySwitches(const core::EntryEditorView& view) {
  fields_.applySwitches(view);
  certificates_->applySwitches(view);
  crew_->applySwitches();
  groups_->applySwitches(view);
  feeBox_->setVisible(view.entryBox);
  // The cast holds because fieldPanel() gave feeBox_ a QFormLayout; the amount and both check
  // boxes show or hide together with view.feeRows.
  for (QWidget* feeOnly : std::initializer_list<QWidget*>{feeEdit_, lateEntryBox_, instructionsBox_}) {
    static_cast<QFormLayout*>(feeBox_->layout())->setRowVisible(feeOnly, view.feeRows);
  }
  addressBox_->setVisible(view.address);
  boatBox_->setVisible(view.boat);
  // The club button's row follows whether the club number field is shown; the member search row
  // shows only when the store has a federation club.
  QLineEdit* clubNumber = fields_.at(QStringLiteral("EditClubNr"));
  fields_.formOf(clubNumber)
      ->setRowVisible(helmClub_,
                      core::EntryFieldIsShown(s_.store, view, fields_.fieldOf(QStringLiteral("EditClubNr"))));
  QLineEdit* firstName = fields_.at(QStringLiteral("EditVorname"));
  fields_.formOf(firstName)->setRowVisible(helmSearch_, core::HasFederationClub(s_.store));
  // Indices as added in the constructor; the whole tab widget hides when neither tab is offered.
  lowerTabs_->setTabVisible(0, view.crew);
  lowerTabs_->setTabVisible(1, view.orc || view.irc);
  lowerTabs_->setVisible(view.crew || view.orc || view.irc);
}

void MeldelisteEditPanel::focusFirstField() {
  // All is selected, so typing replaces the nation at once.
  QLineEdit* first = fields_.at(QStringLiteral("EditNation"));
  first->setFocus();
  first->selectAll();
}

}  // namespace trg::gui
