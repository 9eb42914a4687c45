#include "platform/firebird/DatasetModel.h"

#include "platform/firebird/DataSource.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"
#include "platform/text/Formats.h"

#include <QFont>
#include <QItemSelectionModel>

#include <utility>

namespace platform {

namespace {

// How a view's selection follows the dataset's current row: the row selected with it, or
// the selection left to the rows' own (see bindSelection).
QItemSelectionModel::SelectionFlags currentRowFlags(bool selectCurrent) {
  return selectCurrent ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                       : QItemSelectionModel::SelectionFlags(QItemSelectionModel::NoUpdate);
}

}  // namespace

DatasetModel::DatasetModel(QObject* parent) : QAbstractTableModel(parent) {}

void DatasetModel::setDataset(Dataset* dataset) {
  beginResetModel();
  if (dataset_) disconnect(dataset_, nullptr, this, nullptr);
  dataset_ = dataset;
  shownRows_ = rowsOfDataset();
  shownFields_ = fieldsOfDataset();
  if (dataset_) {
    connect(dataset_, &Dataset::rowsReset, this, &DatasetModel::resetRows);
    connect(dataset_, &Dataset::rowsFetched, this, [this](int, int last) {
      if (dataset_->isWindowed() || last < shownRows_) return;
      beginInsertRows({}, shownRows_, last);
      shownRows_ = last + 1;
      endInsertRows();
    });
    connect(dataset_, &Dataset::rowInserted, this, [this](int row) {
      if (row < 0 || row > shownRows_) {
        resetRows();
        return;
      }
      beginInsertRows({}, row, row);
      ++shownRows_;
      endInsertRows();
    });
    connect(dataset_, &Dataset::rowRemoved, this, [this](int row) {
      if (row < 0 || row >= shownRows_) {
        resetRows();
        return;
      }
      // The view moves its current row off the removed one while the rows go; the dataset
      // has already chosen its own current row and says so next, so the view's move is not
      // followed (the row the view names may not be the dataset's any more).
      const bool wasSyncing = std::exchange(syncing_, true);
      beginRemoveRows({}, row, row);
      --shownRows_;
      endRemoveRows();
      syncing_ = wasSyncing;
    });
    connect(dataset_, &Dataset::rowChanged, this, &DatasetModel::datasetRowChanged);
    connect(dataset_, &Dataset::currentRowChanged, this, &DatasetModel::datasetCurrentChanged);
    connect(dataset_, &Dataset::renumbered, this, &DatasetModel::datasetRenumbered);
  }
  endResetModel();
  // A list attached again after a search shows the row the search left current.
  if (dataset_) datasetCurrentChanged(-1);
}

int DatasetModel::rowsOfDataset() const {
  if (!dataset_) return 0;
  try {
    return dataset_->displayRowCount();
  } catch (const std::exception&) {
    // A list whose size the server cannot tell now shows no rows rather than failing a paint.
    return 0;
  }
}

QStringList DatasetModel::fieldsOfDataset() const {
  QStringList fields;
  if (!dataset_ || !dataset_->isOpen()) return fields;
  for (int field = 0; field < dataset_->fieldCount(); ++field) fields << dataset_->fieldName(field);
  return fields;
}

void DatasetModel::resetRows() {
  const QStringList fields = fieldsOfDataset();
  if (fields.isEmpty() || fields != shownFields_) {
    beginResetModel();
    shownRows_ = rowsOfDataset();
    shownFields_ = fields;
    endResetModel();
    datasetCurrentChanged(-1);
    return;
  }
  // The same fields in other rows: the columns stay as the view has them (the user's
  // order and widths, no new header), only the rows are announced anew. The view's current
  // row, moved off removed rows, is not followed: the dataset names its own next.
  const int rows = rowsOfDataset();
  {
    const bool wasSyncing = std::exchange(syncing_, true);
    if (rows < shownRows_) {
      beginRemoveRows({}, rows, shownRows_ - 1);
      shownRows_ = rows;
      endRemoveRows();
    } else if (rows > shownRows_) {
      beginInsertRows({}, shownRows_, rows - 1);
      shownRows_ = rows;
      endInsertRows();
    }
    syncing_ = wasSyncing;
  }
  if (shownRows_ > 0) emit dataChanged(index(0, 0), index(shownRows_ - 1, int(shownFields_.size()) - 1));
  // Other rows may stand where the user selected some: nothing stays selected, as after a
  // reset (an action on the selected rows would reach rows the user never chose).
  if (selection_) selection_->clearSelection();
  datasetCurrentChanged(-1);
  emit rowsRenewed();
}

void DatasetModel::bindDataSource(DataSource* source) {
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  setDataset(source ? source->dataset() : nullptr);
  if (source_) connect(source_, &DataSource::datasetChanged, this, &DatasetModel::setDataset);
}

void DatasetModel::bindSelection(QItemSelectionModel* selection, bool selectCurrent) {
  if (selection_) disconnect(selection_, nullptr, this, nullptr);
  selection_ = selection;
  selectCurrent_ = selectCurrent;
  if (selection_) {
    connect(selection_, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { viewCurrentChanged(current); });
    if (dataset_) datasetCurrentChanged(-1);
  }
}

int DatasetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || !dataset_ ? 0 : shownRows_; }

int DatasetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !dataset_ || !dataset_->isOpen() ? 0 : dataset_->fieldCount();
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
  if (!dataset_ || !index.isValid() || index.row() >= shownRows_ || !dataset_->isOpen()) return {};
  try {
    if (role == Qt::DisplayRole) {
      if (!dataset_->rowForDisplay(index.row())) return {};
      return dataset_->displayTextAt(index.row(), index.column());
    }
    if (role == Qt::EditRole) {
      if (!dataset_->rowForDisplay(index.row())) return {};
      const QVariant value = dataset_->valueAt(index.row(), index.column());
      // A number is edited in full and with the program's decimal comma.
      if (editable_ && value.isValid() && dataset_->fieldInfo(index.column()).isNumeric())
        return formatFloat(value.toDouble());
      return value;
    }
  } catch (const std::exception&) {
    // A row the server cannot give now is drawn empty; the next paint asks again.
    return {};
  }
  if (role == Qt::TextAlignmentRole && dataset_->fieldInfo(index.column()).isNumeric())
    return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

void DatasetModel::setEditable(bool editable, const QStringList& readOnlyFields) {
  editable_ = editable;
  readOnlyFields_ = readOnlyFields;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags result = QAbstractTableModel::flags(index);
  if (editable_ && dataset_ && index.isValid() &&
      !readOnlyFields_.contains(dataset_->fieldName(index.column()), Qt::CaseInsensitive))
    result |= Qt::ItemIsEditable;
  return result;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || index.row() >= dataset_->displayRowCount())
    return false;
  // A cell left as it was changes nothing.
  if (data(index, Qt::EditRole) == value) return true;
  const QString field = dataset_->fieldName(index.column());
  if (index.row() != dataset_->displayRecNo()) dataset_->moveTo(index.row());
  const bool wasBrowsing = dataset_->state() == DatasetState::Browse;
  dataset_->edit();
  try {
    if (value.typeId() == QMetaType::QString)
      dataset_->setText(field, value.toString());
    else
      dataset_->setValue(field, value);
  } catch (const DatabaseError&) {
    // The row goes back to what it was before this cell.
    if (wasBrowsing && dataset_->state() == DatasetState::Edit) dataset_->cancel();
    emit editRefused(field, value.toString());
    return false;
  }
  return true;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  const QString field = fieldOfColumn(section);
  if (field.isEmpty()) return {};
  switch (role) {
    case Qt::DisplayRole: {
      const auto caption = captions_.constFind(field.toUpper());
      return caption == captions_.constEnd() ? field : *caption;
    }
    case FieldNameRole:
      return field;
    case Qt::FontRole: {
      if (boldField_.isEmpty()) return {};
      QFont font;
      font.setBold(field.compare(boldField_, Qt::CaseInsensitive) == 0);
      return font;
    }
    default:
      return {};
  }
}

QString DatasetModel::fieldOfColumn(int column) const {
  if (!dataset_ || !dataset_->isOpen() || column < 0 || column >= dataset_->fieldCount()) return {};
  return dataset_->fieldName(column);
}

void DatasetModel::setColumnCaption(const QString& field, const QString& caption) {
  captions_.insert(field.trimmed().toUpper(), caption);
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void DatasetModel::setBoldField(const QString& field) {
  boldField_ = field.trimmed();
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const {
  // A windowed dataset shows the whole list from the start.
  return !parent.isValid() && dataset_ && dataset_->isOpen() && !dataset_->isWindowed() && !dataset_->allFetched();
}

void DatasetModel::fetchMore(const QModelIndex& parent) {
  if (canFetchMore(parent)) dataset_->fetchMore();
}

void DatasetModel::datasetRowChanged(int row) {
  if (row < 0 && dataset_ && dataset_->hasCurrentRow()) row = dataset_->displayRecNo();
  if (row < 0 || row >= shownRows_) return;
  emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
}

void DatasetModel::datasetRenumbered(int shift) {
  emit rowsRenumbering();
  beginResetModel();
  shownRows_ = rowsOfDataset();
  shownFields_ = fieldsOfDataset();
  endResetModel();
  if (selection_ && dataset_ && dataset_->isOpen() && dataset_->hasCurrentRow()) {
    const int row = dataset_->displayRecNo();
    // The view is not told: it would scroll to the current row, away from the rows it shows.
    const QSignalBlocker quiet(selection_);
    if (row >= 0 && row < shownRows_)
      selection_->setCurrentIndex(index(row, 0), currentRowFlags(selectCurrent_));
  }
  emit rowsRenumbered(shift);
}

void DatasetModel::datasetCurrentChanged(int row) {
  if (!selection_ || syncing_) return;
  // A windowed dataset that does not know its row's place yet counts it for the grid.
  if (row < 0 && dataset_ && dataset_->isOpen() && dataset_->hasCurrentRow()) row = dataset_->displayRecNo();
  syncing_ = true;
  if (row >= 0 && row < shownRows_)
    selection_->setCurrentIndex(index(row, std::max(0, selection_->currentIndex().column())),
                                currentRowFlags(selectCurrent_));
  syncing_ = false;
}

void DatasetModel::viewCurrentChanged(const QModelIndex& current) {
  if (!dataset_ || syncing_ || !current.isValid() || current.row() == dataset_->displayRecNo()) return;
  syncing_ = true;
  try {
    dataset_->moveTo(current.row());
  } catch (...) {
    syncing_ = false;
    throw;
  }
  syncing_ = false;
  // The user landed on the row: its handler runs now.
  dataset_->runPendingScroll();
}

}  // namespace platform
