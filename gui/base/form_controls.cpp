/*
 * Builders for common form pieces: a margin-free form in a panel, a labelled combo box in its own
 * panel, a checkable list, and a titled radio group whose button ids are the caption indexes.
 */
#include "gui/base/form_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace trg::gui {

// Zero margins let the panel's rows line up with the surrounding layout.
QFormLayout* PanelForm(QWidget* panel) {
  auto* form = new QFormLayout(panel);
  form->setContentsMargins(0, 0, 0, 0);
  return form;
}

// `panel` is an out parameter: it receives the new panel holding the label and combo box, which is
// already added to `layout`.
QComboBox* ChoicePanel(const QString& label, const QString& name, QWidget*& panel, QWidget* parent,
                       QVBoxLayout* layout) {
  panel = new QWidget(parent);
  auto* choice = new QComboBox(panel);
  choice->setObjectName(name);
  PanelForm(panel)->addRow(label, choice);
  layout->addWidget(panel);
  return choice;
}

QListWidget* CheckList(const QString& name, const QStringList& items, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, list);
    // Every item starts checkable and unchecked, and stays selectable.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // The list asks for the size its items need instead of a fixed default.
  list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  return list;
}

// `frame` must point to valid storage, because it receives the group box. Each button's object
// name is its caption, and its id is its index.
QButtonGroup* RadioGroup(const QString& title, const QStringList& captions, QWidget* parent, QGroupBox** frame) {
  *frame = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(*frame);
  auto* group = new QButtonGroup(*frame);
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QRadioButton(captions[i], *frame);
    button->setObjectName(captions[i]);
    group->addButton(button, i);
    layout->addWidget(button);
  }
  return group;
}

// An unknown id checks the button with id 0 instead. If there is none, nothing changes.
void CheckId(QButtonGroup* group, int id) {
  if (QAbstractButton* button = group->button(id)) {
    button->setChecked(true);
  } else if (QAbstractButton* first = group->button(0)) {
    first->setChecked(true);
  }
}

}  // namespace trg::gui
