/*
 * Shows and stores the yardstick course settings of the selected group and race, building on
 * CourseSettingsFrame: a method choice, a sea-mile factor with a fixed note, and the length and
 * mark rows the frame adds. showCourseSettings reads the stored method and factor into the fields.
 * showFields then hides the factor, its note and the length rows unless the method and the race's
 * mark scoring call for them. The factor is written on every edit and the store is flushed when
 * editing ends.
 */
#include "gui/courses/TRG_DHYST_Course.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace trg::gui {
Ttrg_Spez_DHYST::Ttrg_Spez_DHYST(WindowServices services, QWidget* parent)
    : CourseSettingsFrame(
          {core::CourseKind::Yardstick, QStringLiteral("trg_Spez_DHYST"), QObject::tr("TalvoNG YST Kurseinstellungen"),
           QObject::tr("Gruppen:"), QObject::tr("Wettfahrt:")},
          std::move(services), parent) {
  // The method choice is given its CourseField key, unlike the factor, which has its own edit
  // handler below.
  method_ = addChoice(QObject::tr("Berechnungsmethode"), core::YardstickCourseMethods(), core::CourseField::Method);
  factor_ = new QLineEdit(this);
  factor_->setObjectName(QStringLiteral("Seemeilenfaktor"));
  fields().addRow(QObject::tr("Seemeilenfaktor"), factor_);
  addLengthRow(QObject::tr("Kurs (nm)"), QStringLiteral("0"));
  addMarkRow(QObject::tr("Tonne"));
  note_ = new QPlainTextEdit(QStringLiteral("8 s/sm für <3Bft\n7 s/sm für 3-4 Bft\n6 s/sm für >4 Bft"), this);
  note_->setObjectName(QStringLiteral("note"));
  note_->setReadOnly(true);
  note_->setMaximumHeight(note_->fontMetrics().lineSpacing() * 4 + 12);
  addToColumn(note_);
  // Each keystroke writes the factor text for this group, course kind and race, but only while
  // storing() holds.
  connect(factor_, &QLineEdit::textEdited, this, [this] {
    if (storing()) {
      core::WriteCourseSetting(context().store, groupId(), courseKind(), core::CourseField::SeaMileFactor, race(),
                               factor_->text());
    }
  });
  // A typed number is committed with Enter or by leaving the field.
  connect(factor_, &QLineEdit::editingFinished, this, [this] { context().store.flushfile(); });
  addButtons(QObject::tr("Hilfe"), QStringLiteral("races.htm#yardstickcoursesettings"), QObject::tr("Schliessen"));
  reload();
  resize(640, 380);
}

// B.A.Z. groups are listed too and keep the yardstick keys here.
QStringList Ttrg_Spez_DHYST::courseGroups() const {
  // The group list joins the methods of both kinds, so B.A.Z. groups show here beside yardstick
  // groups.
  return core::CourseGroups(context().store, core::CourseKindMethods(core::CourseKind::Yardstick) +
                                                 core::CourseKindMethods(core::CourseKind::Baz));
}

void Ttrg_Spez_DHYST::showCourseSettings() {
  const QString stored = storedSetting(core::CourseField::Method);
  // Anything but "time-on-time", including an empty or unknown stored method, selects the second
  // entry.
  method_->setCurrentIndex(stored == u"time-on-time" ? 0 : 1);
  // The factor is read only for "time-on-distance"; any other method shows an empty field.
  factor_->setText(stored == u"time-on-distance" ? storedSetting(core::CourseField::SeaMileFactor) : QString());
}

void Ttrg_Spez_DHYST::showFields() {
  const core::YardstickFields shown =
      core::YardstickFieldsShown(method_->currentText(), core::MarkScoring(context().store, race()));
  fields().setRowVisible(factor_, shown.factor);
  showLength(shown.factor, shown.mark);
  // The note of seconds per sea mile belongs to the factor and shows only with it.
  note_->setVisible(shown.factor);
}

}  // namespace trg::gui
