// The frame of the four course windows: the group and race lists, a column
// of fields beside them with the course length per mark, for the ORC windows
// the copy panel and the "View" tab, and the buttons; and the rules they all
// keep: nothing is stored while a race is being shown or the window closes,
// every committed edit is in the working copy at once, and every activation
// shows afresh what other windows changed. A window adds its own fields and
// says which of them show (core/courses/course_settings.h); the keys are
// those of its course kind (core/courses/course_kinds.h).
#pragma once

#include "core/courses/course_settings.h"
#include "gui/base/window_services.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace trg::gui {

class CourseCopyPanel;
class GroupRaceLists;

// What names a course window: the course kind whose keys it keeps (else
// courseKind() says), its geometry in trg.ini, its title and the captions of
// its lists.
struct CourseFrameNames {
  core::CourseKind kind;
  QString componentName;
  QString title;
  QString groups;
  QString races;
};

class CourseSettingsFrame : public QWidget {
  Q_OBJECT

 public:
  ~CourseSettingsFrame() override;

  // Fills the lists again and shows the selected group's race; done on
  // every activation.
  void reload();

 protected:
  CourseSettingsFrame(const CourseFrameNames& names, WindowServices context, QWidget* parent);

  // The parts of a window, added in its constructor. The course length
  // field holds `noLength` while it is hidden.
  void addLengthRow(const QString& caption, const QString& noLength);
  void addMarkRow(const QString& caption);
  // The ORC windows: the copy panel beside the fields, and a "View" tab of
  // every group's races with `headings` after "ID", "Class" and "Race".
  void addCopyAndView(const QString& tab, const QString& copyGroups, const QString& copyCaption, bool copyOptions,
                      const QStringList& headings);
  // Said on opening without a group, and once when the last group went.
  void setNoGroupsMessage(const QString& message) { noGroups_ = message; }
  // No help button without a help page.
  void addButtons(const QString& help, const QString& helpPage, const QString& close);

  // The groups listed, in group order: those of the course kind's methods.
  virtual QStringList courseGroups() const;
  // Whose keys the course length and the settings stored here are.
  virtual core::CourseKind courseKind() const { return kind_; }
  // Shows the stored values of the selected race; nothing is stored meanwhile.
  virtual void showCourseSettings() = 0;
  // Shows or hides the fields for the values shown (through showLength).
  virtual void showFields() = 0;
  // After the lists are filled.
  virtual void listed() {}
  // The ORC windows' copy of the shown settings, and a race's View row.
  virtual void copyTo(const core::CourseCopyTargets& /*targets*/) {}
  virtual QStringList viewRow(const QString& /*groupId*/, int /*race*/) const { return {}; }

  WindowServices& context() { return context_; }
  const WindowServices& context() const { return context_; }
  GroupRaceLists& lists() const { return *lists_; }
  QString groupId() const;
  // The selected race; 0 without one.
  int race() const;
  // A user's edit of the selected race is stored now.
  bool storing() const { return !loading_ && race() > 0; }
  bool loading() const { return loading_; }
  void setLoading(bool loading) { loading_ = loading; }

  // The form beside the lists, and the column below it for larger parts.
  QFormLayout& fields() const { return *fields_; }
  void addToColumn(QWidget* widget, int stretch = 0);
  // A choice named by its caption, added to the form; with a field its
  // choice is stored there at once and the fields follow it.
  QComboBox* addChoice(const QString& caption, const QStringList& items,
                       std::optional<core::CourseField> field = std::nullopt);
  // Selects the item with `text`; the first when `firstWhenMissing`, else none.
  static void selectText(QComboBox& box, const QString& text, bool firstWhenMissing = false);

  // The selected race's setting of this kind, and a race's of a group.
  QString storedSetting(core::CourseField field) const { return storedSetting(groupId(), race(), field); }
  QString storedSetting(const QString& groupId, int race, core::CourseField field) const;
  // Stores the selected race's setting of this kind and writes the working
  // copy.
  void storeSetting(core::CourseField field, const QString& value);
  // Shows or hides the course length and the mark; a shown length is the
  // stored one of the mark shown (else of the finish).
  void showLength(bool length, bool mark);

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build(const QString& groupsCaption, const QString& racesCaption);
  void showSelected();
  void storeLength();
  void copy();
  void fillView();
  void viewChosen(int row);

  WindowServices context_;
  const core::CourseKind kind_;
  QString componentName_;
  QString noLength_;
  QString noGroups_;
  QStringList viewHeadings_;
  QVBoxLayout* layout_ = nullptr;
  QWidget* page_ = nullptr;
  QHBoxLayout* columns_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QWidget* panel_ = nullptr;
  GroupRaceLists* lists_ = nullptr;
  QWidget* column_ = nullptr;
  QVBoxLayout* columnLayout_ = nullptr;
  QFormLayout* fields_ = nullptr;
  QLineEdit* length_ = nullptr;
  QSpinBox* mark_ = nullptr;
  CourseCopyPanel* copy_ = nullptr;
  QTableWidget* view_ = nullptr;
  bool loading_ = false;
  bool lengthShown_ = false;
  bool markShown_ = false;
  bool listedGroups_ = true;
};

}  // namespace trg::gui
