#pragma once

#include "platform/firebird/Dataset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

class QItemSelectionModel;

namespace platform {

class Dataset;
class DataSource;

// A table model over a dataset for the grids: one row per row read so far (the view asks
// for more through fetchMore, block by block) or, over a windowed dataset, one row per row
// of the whole list (the dataset reads the rows the view shows), one column per field, the
// display texts with the fields' display formats. The view's current row and the dataset's
// current row are kept in step both ways once a selection model is bound; a row the user
// makes current runs the dataset's after-scroll handler at once. Over a windowed dataset the
// row count and positions are the dataset's display ones, estimates until counted.
class DatasetModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The header of a column gives its field's name under this role, whatever its caption.
  static constexpr int FieldNameRole = Qt::UserRole + 1;

  explicit DatasetModel(QObject* parent = nullptr);

  // Shows another dataset (or none: a list detached from its data source).
  void setDataset(Dataset* dataset);
  Dataset* dataset() const { return dataset_; }
  // Shows whatever dataset the data source shows, also after a detach and attach.
  void bindDataSource(DataSource* source);
  // Follows the view's current row into the dataset and the dataset's into the view; the
  // view's selection becomes the current row unless the rows keep a selection of their
  // own (the grid helper's multi-row selection).
  void bindSelection(QItemSelectionModel* selection, bool selectCurrent = true);
  QItemSelectionModel* boundSelection() const { return selection_; }
  bool selectsCurrent() const { return selectCurrent_; }

  // Cells may be typed into (not those of the read-only fields): the text goes into the
  // cell's row of the dataset, put into edit, through the field's text rules, as a grid of
  // the original toolkit wrote it; moving to another row posts it. Editing shows numbers in
  // full, not in their display format, so that a cell left unchanged keeps its value.
  void setEditable(bool editable, const QStringList& readOnlyFields = {});

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

  // The title of a field's column (the field's name until one is given); an empty title
  // makes an untitled column. Titles belong to the field, so they outlive a reopen.
  void setColumnCaption(const QString& field, const QString& caption);
  // Draws the title of this field's column in bold and every other title plain; an empty
  // name makes all titles plain.
  void setBoldField(const QString& field);
  QString fieldOfColumn(int column) const;

 signals:
  // A typed text the field does not take (not a number for a number column): the cell
  // keeps its value.
  void editRefused(const QString& field, const QString& text);
  // The dataset corrected its estimated positions: every row moved by `shift` (see
  // Dataset::renumbered). The rows are reset between the two, and a view that keeps the
  // rows it shows on screen moves by the shift.
  void rowsRenumbering();
  void rowsRenumbered(int shift);
  // The dataset's rows were replaced by rows of the same fields (a list read again, a jump
  // of a long list): the model announced them as changed rows instead of a reset, so the
  // columns stay as the view has them, and named the current row. A view lays out its rows
  // now and shows the current one, as after a reset.
  void rowsRenewed();

 private:
  int rowsOfDataset() const;
  QStringList fieldsOfDataset() const;
  void resetRows();
  void datasetRowChanged(int row);
  void datasetCurrentChanged(int row);
  void datasetRenumbered(int shift);
  void viewCurrentChanged(const QModelIndex& current);

  QPointer<Dataset> dataset_;
  QPointer<QItemSelectionModel> selection_;
  QPointer<DataSource> source_;
  QHash<QString, QString> captions_;
  QString boldField_;
  int shownRows_ = 0;
  // The fields the columns show, as the view was last told.
  QStringList shownFields_;
  bool syncing_ = false;
  bool selectCurrent_ = true;
  bool editable_ = false;
  QStringList readOnlyFields_;
};

}  // namespace platform
