// Builders of the small form controls windows share: a panel of labelled
// inputs that shows or hides as one, a list of check items, a framed group
// of radio buttons and the choice of one of them.
#pragma once

#include <QString>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QListWidget;
class QVBoxLayout;
class QWidget;

namespace trg::gui {

// The form layout of `panel`, without margins, so that the panel's rows line
// up with those around it.
QFormLayout* PanelForm(QWidget* panel);

// A panel of one choice named `name` beside `label`, added to `layout`;
// `panel` is set to the panel, which shows or hides the two as one.
QComboBox* ChoicePanel(const QString& label, const QString& name, QWidget*& panel, QWidget* parent,
                       QVBoxLayout* layout);

// A list named `name` of `items`, each unchecked and checkable, as wide as
// its items.
QListWidget* CheckList(const QString& name, const QStringList& items, QWidget* parent);

// Radio buttons in a frame titled `title` (set into `frame`), each named by
// its caption; a button's id is the index of its caption.
QButtonGroup* RadioGroup(const QString& title, const QStringList& captions, QWidget* parent, QGroupBox** frame);

// Checks the button of `id`, or the first button when `group` has none of it.
void CheckId(QButtonGroup* group, int id);

}  // namespace trg::gui
