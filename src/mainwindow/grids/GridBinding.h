#pragma once

#include "mainwindow/columns/GridColumns.h"

#include <QString>

class QTableView;

namespace platform {
class DatasetModel;
}

// Makes a view the grid of a data source of the data module: a dataset model over the
// source (none while there is no data module) and the grid's column collection with its
// designed columns. Returns the model, or null without a data module.
platform::DatasetModel* bindGrid(QTableView* view, const QString& dataSource, GridColumnList designTime = {});
