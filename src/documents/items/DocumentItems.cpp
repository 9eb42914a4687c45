#include "documents/items/DocumentItems.h"

#include "documents/items/ReportTables.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QSet>
#include <QTableView>

// ---- in memory

IItem* DocumentItems::first() {
  iterationLeft = int(items_.size());
  cursor_ = 0;
  iterating_ = true;
  return items_.empty() ? nullptr : items_.front().get();
}

IItem* DocumentItems::next() {
  if (--iterationLeft <= 0) {
    iterationLeft = 0;
    return nullptr;
  }
  ++cursor_;
  return cursor_ < items_.size() ? items_[cursor_].get() : nullptr;
}

IItem* DocumentItems::current() {
  if (!iterating_ || items_.empty()) return nullptr;
  return items_[std::min(cursor_, items_.size() - 1)].get();
}

void DocumentItems::append(IItem* item) {
  items_.push_back(SmartRef<IItem>::adopt(item));
  iterating_ = false;
  iterationLeft = 0;
}

void DocumentItems::clear() {
  vatRates.clear();
  items_.clear();
  cursor_ = 0;
  iterating_ = false;
  iterationLeft = 0;
}

IDocumentItems* newDocumentItems() { return new DocumentItems(); }

// ---- over a dataset

namespace {

// Every view (the grid, its headers) makes a selection model for each model it is given and
// never deletes the old one, which keeps listening to the model's rows: the ones no view
// uses any more are deleted.
void dropUnusedSelectionModels(QAbstractItemView& grid) {
  QSet<QItemSelectionModel*> used{grid.selectionModel()};
  for (const QAbstractItemView* view : grid.findChildren<QAbstractItemView*>()) used.insert(view->selectionModel());
  for (QItemSelectionModel* selection : grid.findChildren<QItemSelectionModel*>())
    if (!used.contains(selection)) delete selection;
}

}  // namespace

DocumentItemsDB::DocumentItemsDB(platform::Dataset* dataSet, bool* changeEventsFlag, QAbstractItemView* grid)
    : dataSet_(dataSet),
      grid_(grid),
      cursorItem_(SmartRef<ItemDB>::adopt(newItemDB(dataSet))),
      changeEventsFlag_(changeEventsFlag) {}

int DocumentItemsDB::getCount() {
  // A pending row is left alone (moving to the last row would post it): the rows are
  // counted as they stand, a row being inserted not among them, so a new item is
  // numbered after the others whatever an earlier iteration left behind.
  const auto state = dataSet_->state();
  if (state == platform::DatasetState::Insert) return dataSet_->recordCount() - 1;
  if (state == platform::DatasetState::Edit) return dataSet_->recordCount();
  if (!dataSet_->isOpen()) dataSet_->open();
  dataSet_->last();
  return dataSet_->recordCount();
}

IItem* DocumentItemsDB::first() {
  iterationLeft = getCount();
  if (iterationLeft <= 0) return nullptr;
  dataSet_->first();
  return cursorItem_.get();
}

IItem* DocumentItemsDB::next() {
  if (--iterationLeft <= 0) {
    iterationLeft = 0;
    return nullptr;
  }
  dataSet_->next();
  return cursorItem_.get();
}

IItem* DocumentItemsDB::createItem() {
  if (!dataSet_->isOpen()) dataSet_->open();
  dataSet_->append();
  setChangeEventsEnabled(false);
  return cursorItem_.get();
}

void DocumentItemsDB::append(IItem*) {
  const auto state = dataSet_->state();
  if (state == platform::DatasetState::Edit || state == platform::DatasetState::Insert) dataSet_->post();
}

void DocumentItemsDB::clear() {
  vatRates.clear();
  emptyWorkingTable(*dataSet_);
}

void DocumentItemsDB::setChangeEventsEnabled(bool on) {
  if (changeEventsFlag_) *changeEventsFlag_ = on;
}

void DocumentItemsDB::beginUpdate() {
  // A batch inside a batch (a confirmation summing the items it has just recalculated) runs
  // in the outer one: the grid is detached once and given back once.
  if (updateDepth_++ > 0) return;
  bookmark_ = dataSet_->isOpen() ? dataSet_->bookmark() : -1;
  if (grid_ && grid_->model()) {
    savedModel_ = grid_->model();
    // A view given its model again lays its columns out anew: the user's order, widths and
    // hidden columns are kept here and put back.
    if (auto* table = qobject_cast<QTableView*>(grid_)) savedHeader_ = table->horizontalHeader()->saveState();
    // The grid's own selection model is given back afterwards, so whoever follows the
    // grid's current row through it keeps following it.
    savedSelection_ = grid_->selectionModel();
    if (auto* rows = qobject_cast<platform::DatasetModel*>(savedModel_.data()); rows && rows->boundSelection()) {
      unboundRows_ = rows;
      unboundSelection_ = rows->boundSelection();
      unboundSelectsCurrent_ = rows->selectsCurrent();
      rows->bindSelection(nullptr);
    }
    grid_->setModel(nullptr);
  }
}

void DocumentItemsDB::endUpdate() {
  if (updateDepth_ > 0 && --updateDepth_ > 0) return;
  if (grid_ && savedModel_) {
    grid_->setModel(savedModel_);
    if (savedSelection_ && savedSelection_->model() == savedModel_) grid_->setSelectionModel(savedSelection_);
    dropUnusedSelectionModels(*grid_);
    if (unboundRows_ && unboundSelection_) unboundRows_->bindSelection(unboundSelection_, unboundSelectsCurrent_);
    if (auto* table = qobject_cast<QTableView*>(grid_); table && !savedHeader_.isEmpty())
      table->horizontalHeader()->restoreState(savedHeader_);
  }
  savedModel_ = nullptr;
  savedSelection_ = nullptr;
  unboundRows_ = nullptr;
  unboundSelection_ = nullptr;
  savedHeader_.clear();
  if (dataSet_->isOpen() && dataSet_->bookmarkValid(bookmark_)) dataSet_->gotoBookmark(bookmark_);
}

IDocumentItems* newDocumentItemsDB(platform::Dataset* items, bool* changeEventsFlag, QAbstractItemView* grid) {
  return new DocumentItemsDB(items, changeEventsFlag, grid);
}
