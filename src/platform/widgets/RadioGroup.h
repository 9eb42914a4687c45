#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A titled group of radio buttons chosen by index, one button per item. Setting the index
// from code announces the change as a click does, as the program's radio groups always did.
class RadioGroup : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(QStringList items READ items WRITE setItems)
  Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
  Q_PROPERTY(int columns READ columns WRITE setColumns)

 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  QStringList items() const { return items_; }
  void setItems(const QStringList& items);
  int columns() const { return columns_; }
  void setColumns(int columns);

  // -1 when no button is chosen.
  int itemIndex() const;
  // An index outside the items chooses none. A change is announced through clicked.
  void setItemIndex(int index);

 signals:
  void clicked(int index);

 private:
  void rebuild();

  QStringList items_;
  int columns_ = 1;
  QButtonGroup* buttons_;
};
