#pragma once

#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

class QTableView;

namespace platform {

// The cell editor of a grid over a dataset that offers a pick list in one column: the
// column of the named field is edited in an editable box of the list's items (a value not
// in the list may still be typed); every other column keeps the usual editor.
class PickListDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // The delegate of the view (made on the first call) for that field.
  static PickListDelegate* attach(QTableView* view, const QString& field);

  void setItems(const QStringList& items) { items_ = items; }
  const QStringList& items() const { return items_; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  PickListDelegate(QString field, QObject* parent);
  bool isPickColumn(const QModelIndex& index) const;

  QString field_;
  QStringList items_;
};

}  // namespace platform
