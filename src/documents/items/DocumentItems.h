#pragma once

#include "documents/items/ADocumentItems.h"
#include "documents/items/Item.h"

#include <QItemSelectionModel>
#include <QPointer>

#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
namespace platform {
class DatasetModel;
}

// An item list in memory: it owns one reference to every item it stores.
class DocumentItems final : public ADocumentItems {
 public:
  DocumentItems() = default;

  int getCount() override { return int(items_.size()); }
  IItem* first() override;
  IItem* next() override;
  IItem* createItem() override { return newItem(); }
  // Takes over the caller's reference; ends a running iteration.
  void append(IItem* item) override;
  void clear() override;
  platform::Dataset* getDataSet() override { return nullptr; }
  void setChangeEventsEnabled(bool) override {}
  IItem* current() override;
  void beginUpdate() override {}
  void endUpdate() override {}

 private:
  ~DocumentItems() override { clear(); }

  std::vector<SmartRef<IItem>> items_;
  size_t cursor_ = 0;
  bool iterating_ = false;
};

// An item list over a dataset whose rows are the items (the issue tab's working items,
// the goods release's): every item it hands out is one ItemDB on the current row.
class DocumentItemsDB final : public ADocumentItems {
 public:
  DocumentItemsDB(platform::Dataset* dataSet, bool* changeEventsFlag, QAbstractItemView* grid);

  // The rows of the dataset; while a row is being inserted, the rows without it (the
  // pending row is left alone).
  int getCount() override;
  IItem* first() override;
  IItem* next() override;
  // Appends a row, switches the change events off and hands out the cursor on it.
  IItem* createItem() override;
  // Posts the pending row (the item is that row).
  void append(IItem* item) override;
  // Empties the summary and the dataset's table.
  void clear() override;
  platform::Dataset* getDataSet() override { return dataSet_; }
  void setChangeEventsEnabled(bool on) override;
  IItem* current() override { return cursorItem_.get(); }
  // Keeps the current row and detaches the grid; endUpdate gives both back. A batch begun
  // inside another one runs in the outer batch.
  void beginUpdate() override;
  void endUpdate() override;

 private:
  ~DocumentItemsDB() override = default;

  platform::Dataset* dataSet_;
  QPointer<QAbstractItemView> grid_;
  QPointer<QAbstractItemModel> savedModel_;
  QPointer<QItemSelectionModel> savedSelection_;
  // The rows' model stops following the dataset's current row while the grid is detached
  // (nothing shows it; every row a batch passes would move the selection): bound again after.
  QPointer<platform::DatasetModel> unboundRows_;
  QPointer<QItemSelectionModel> unboundSelection_;
  bool unboundSelectsCurrent_ = false;
  QByteArray savedHeader_;
  int updateDepth_ = 0;
  SmartRef<ItemDB> cursorItem_;
  bool* changeEventsFlag_;
  int bookmark_ = -1;
};
