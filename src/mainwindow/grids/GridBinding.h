#pragma once

#include "mainwindow/columns/GridColumns.h"

#include <QString>

#include <functional>

class QPixmap;
class QTableView;

namespace platform {
class DataGrid;
class Dataset;
class DatasetModel;
}  // namespace platform

// The height of a row of the main window's lists and item grids.
constexpr int kListRowHeight = 22;

// Makes a view the grid of a data source of the data module: a dataset model over the
// source (none while there is no data module) and the grid's column collection with its
// designed columns. One row is current at a time, as in the item grids. Returns the model,
// or null without a data module.
platform::DatasetModel* bindGrid(QTableView* view, const QString& dataSource, GridColumnList designTime = {});

// The same for a list of records or documents: the grid helper on top gives it the
// program's multi-row selection, keys and wheel. Returns the helper, or null without a data
// module.
platform::DataGrid* bindList(QTableView* view, const QString& dataSource);

// The picture a list shows in its untitled column for a row with a note.
const QPixmap& notePicture();

// Runs the reload of a list and goes back to the row position that was current (the
// document there may be another one now); without rows nothing is reloaded.
void reloadKeepingRow(platform::Dataset* rows, const std::function<void()>& reload);
