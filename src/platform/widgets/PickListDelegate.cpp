/*
 * Gives the cells of one dataset field an editable combo box as their editor and leaves the other
 * columns to QStyledItemDelegate. The view creates the editor, fills it from the cell and later
 * writes it back, and each step checks the column again. The list only suggests: a text outside it
 * can be shown and stored.
 */
#include "platform/widgets/PickListDelegate.h"

#include "platform/firebird/DatasetModel.h"

#include <QComboBox>
#include <QTableView>

namespace platform {

PickListDelegate::PickListDelegate(QString field, QObject* parent)
    : QStyledItemDelegate(parent), field_(std::move(field)) {}

PickListDelegate* PickListDelegate::attach(QTableView* view, const QString& field) {
  // The first call settles the field; a later one returns the same delegate, whatever field it
  // names.
  if (auto* existing = qobject_cast<PickListDelegate*>(view->itemDelegate())) return existing;
  // The view does not take ownership in setItemDelegate, so it is made the parent, which deletes
  // the delegate.
  auto* delegate = new PickListDelegate(field, view);
  view->setItemDelegate(delegate);
  return delegate;
}

bool PickListDelegate::isPickColumn(const QModelIndex& index) const {
  // The columns of the grid may be rearranged: the field decides, not the position.
  const auto* model = qobject_cast<const DatasetModel*>(index.model());
  return model && model->fieldOfColumn(index.column()).compare(field_, Qt::CaseInsensitive) == 0;
}

QWidget* PickListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  if (!isPickColumn(index)) return QStyledItemDelegate::createEditor(parent, option, index);
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->addItems(items_);
  return box;
}

void PickListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* box = qobject_cast<QComboBox*>(editor);
  if (!box || !isPickColumn(index)) return QStyledItemDelegate::setEditorData(editor, index);
  const QString value = index.data(Qt::EditRole).toString();
  const int item = box->findText(value, Qt::MatchExactly);
  if (item >= 0) box->setCurrentIndex(item);
  // A new box starts on its first item: with items A and B and a cell holding C, it would show A
  // without this line.
  box->setEditText(value);
}

void PickListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* box = qobject_cast<QComboBox*>(editor);
  if (!box || !isPickColumn(index)) return QStyledItemDelegate::setModelData(editor, model, index);
  model->setData(index, box->currentText(), Qt::EditRole);
}

}  // namespace platform
