// The copy panel of the ORC course windows: the groups and races to copy a
// course's settings to, each list with its "All" box, and for ORCint the three
// copy options; it checks a copy's choice and names its targets
// (core/courses/course_settings.h).
#pragma once

#include "core/courses/course_settings.h"
#include "gui/base/dialogs.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QRadioButton;
class QTableWidget;

namespace trg::gui {

class CourseCopyPanel final : public QWidget {
  Q_OBJECT

 public:
  // `withOptions`: the ORCint window's three copy options.
  CourseCopyPanel(const QString& groupsCaption, const QString& copyCaption, bool withOptions, QWidget* parent);

  // The groups, and the races `groupId` sails; nothing selected.
  void fill(const core::TData_RaceFile& store, const QStringList& groupIds, const QString& groupId);
  void setSource(const QString& groupName, int race);
  void showLists(bool shown);
  // The chosen targets, or nothing after the message that refuses them.
  std::optional<core::CourseCopyTargets> targets(Dialogs& dialogs);

 Q_SIGNALS:
  void copyRequested();

 private:
  QListWidget* list(const QString& caption, QCheckBox*& all);

  QGroupBox* options_ = nullptr;
  QRadioButton* selectedBoth_ = nullptr;
  QListWidget* groups_ = nullptr;
  QListWidget* races_ = nullptr;
  QCheckBox* allGroups_ = nullptr;
  QCheckBox* allRaces_ = nullptr;
  QStringList groupIds_;
};

// Fills a View tab: a hidden ID column first, then the columns as wide as
// their texts.
void FillCourseSettingsView(QTableWidget& view, const QStringList& headings, const std::vector<QStringList>& rows);

}  // namespace trg::gui
