/*
 * Keeps the choice in a button group whose ids are the item indexes, so no separate index is
 * stored. Changing the items or columns rebuilds every button, while clicks and setItemIndex both
 * end in the clicked signal.
 */
#include "platform/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
  buttons_->setExclusive(true);
  new QGridLayout(this);
  connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

void RadioGroup::setItems(const QStringList& items) {
  items_ = items;
  rebuild();
}

void RadioGroup::setColumns(int columns) {
  columns_ = columns < 1 ? 1 : columns;
  rebuild();
}

void RadioGroup::rebuild() {
  // The choice survives by index, not by text, and is dropped when the new list is too short.
  // Restoring it emits no clicked, since idClicked follows clicks only.
  const int chosen = itemIndex();
  for (QAbstractButton* button : buttons_->buttons()) {
    buttons_->removeButton(button);
    delete button;
  }
  auto* grid = static_cast<QGridLayout*>(layout());
  // Rounded up, and filled column by column: 5 items in 2 columns give 3 rows, items 0 to 2 left,
  // 3 and 4 right.
  const int rows = (int(items_.size()) + columns_ - 1) / columns_;
  for (int i = 0; i < items_.size(); ++i) {
    auto* button = new QRadioButton(items_[i], this);
    button->setObjectName(objectName() + QStringLiteral("_") + QString::number(i));
    buttons_->addButton(button, i);
    grid->addWidget(button, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
  }
  if (chosen >= 0 && chosen < items_.size()) buttons_->button(chosen)->setChecked(true);
}

int RadioGroup::itemIndex() const { return buttons_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
  if (index == itemIndex()) return;
  QAbstractButton* target = buttons_->button(index);
  if (target) {
    target->setChecked(true);
  } else if (QAbstractButton* current = buttons_->checkedButton()) {
    // An exclusive group keeps one button on; let go of it to choose none.
    buttons_->setExclusive(false);
    current->setChecked(false);
    buttons_->setExclusive(true);
  }
  emit clicked(itemIndex());
}
