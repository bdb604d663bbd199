/*
 * Shows and stores the ORC club course settings of each group and race: handicap kind, method,
 * wind range, course length and mark. Each choice is created with its CourseField key, and no
 * handler of its own stores a change. showCourseSettings selects the stored texts, and showFields
 * hides the method, wind and length rows according to the kind, method and race's mark scoring.
 * copyTo and viewRow serve the frame's copy to other groups and races and its view of every
 * group's races.
 */
#include "gui/courses/TRG_ORCCourse.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>

namespace trg::gui {
TTRGORCCourseSpez::TTRGORCCourseSpez(WindowServices services, QWidget* parent)
    : CourseSettingsFrame({core::CourseKind::OrcClub, QStringLiteral("TRGORCCourseSpez"),
                           QObject::tr("Talvo Regatta ORC-Club Course Settings"), QObject::tr("ORC-Club Classes"),
                           QObject::tr("Races")},
                          std::move(services), parent) {
  kind_ = addChoice(QObject::tr("ORC-Club Handicap"), core::OrcClubKinds(), core::CourseField::Handicap);
  method_ = addChoice(QObject::tr("ORC-Club Calculation Method"), core::OrcClubMethods(), core::CourseField::Method);
  windRange_ = addChoice(QObject::tr("Wind"), {QStringLiteral("lo"), QStringLiteral("med"), QStringLiteral("hi")},
                         core::CourseField::WindRange);
  addLengthRow(QObject::tr("Course-Length (nm)"), QStringLiteral("0,00"));
  addMarkRow(QObject::tr("Tonne"));
  // false here, where the ORCint window passes true; the view headings below match the four
  // columns of viewRow.
  addCopyAndView(QObject::tr("ORC-Club Course"), QObject::tr("Class(es):"), QObject::tr("Copy selected settings to "),
                 false,
                 {QStringLiteral("Handicap"), QStringLiteral("Calc. Methode"), QStringLiteral("Course Length"),
                  QStringLiteral("TriNumWind")});
  addButtons(QObject::tr("Help"), QStringLiteral("races.htm#imscoursesettings"), QObject::tr("Close"));
  setNoGroupsMessage(QObject::tr("No ORC-Club classes defined!"));
  reload();
  resize(900, 560);
}

void TTRGORCCourseSpez::showCourseSettings() {
  selectText(*kind_, storedSetting(core::CourseField::Handicap), false);
  selectText(*method_, storedSetting(core::CourseField::Method), true);
  selectText(*windRange_, storedSetting(core::CourseField::WindRange), true);
}

void TTRGORCCourseSpez::showFields() {
  // A kind with no selection is passed as an empty string, while the method is passed as
  // currentText as it stands.
  const core::OrcClubFields shown =
      core::OrcClubFieldsShown(kind_->currentIndex() < 0 ? QString() : kind_->currentText(), method_->currentText(),
                               core::MarkScoring(context().store, race()));
  fields().setRowVisible(method_, shown.method);
  fields().setRowVisible(windRange_, shown.windRange);
  showLength(shown.courseLength, shown.mark);
}

void TTRGORCCourseSpez::copyTo(const core::CourseCopyTargets& targets) {
  // Only the three current choice texts are copied; the course length is not part of the copy.
  core::CopyOrcClubCourseSettings(context().store, groupId(), race(),
                                  {kind_->currentText(), method_->currentText(), windRange_->currentText()}, targets);
}

QStringList TTRGORCCourseSpez::viewRow(const QString& groupId, int race) const {
  const auto stored = [&](core::CourseField field) { return storedSetting(groupId, race, field); };
  // The columns follow the view headings: Handicap, Calc. Methode, Course Length, TriNumWind; a
  // stored length "4,20" shows as "4,20 n.m.".
  return {stored(core::CourseField::Handicap), stored(core::CourseField::Method),
          stored(core::CourseField::Length) + QStringLiteral(" n.m."), stored(core::CourseField::WindRange)};
}

}  // namespace trg::gui
