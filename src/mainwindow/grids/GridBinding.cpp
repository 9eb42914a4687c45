/*
 * Connects table views to the data module's sources and keeps their place over a reload. bindGrid
 * puts a dataset model and the column collection on a view, and bindList adds the grid helper when
 * there is a model.
 */
#include "mainwindow/grids/GridBinding.h"

#include "database/TFormDatabase.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/widgets/DataGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTableView>

platform::DatasetModel* bindGrid(QTableView* view, const QString& dataSource, GridColumnList designTime) {
  platform::DatasetModel* model = nullptr;
  platform::DataSource* source = FormDatabase && !dataSource.isEmpty() ? FormDatabase->dataSource(dataSource) : nullptr;
  if (source) {
    // A view bound before keeps its model and only changes source, so no second model piles up
    // under it.
    model = view->findChild<platform::DatasetModel*>(QString(), Qt::FindDirectChildrenOnly);
    if (!model) {
      model = new platform::DatasetModel(view);
      view->setModel(model);
      // Must follow setModel, which gives the view a new selection model.
      model->bindSelection(view->selectionModel());
    }
    model->bindDataSource(source);
  }
  // Reached without a source too, so the view still gets its row height and columns.
  view->horizontalHeader()->setSectionsMovable(true);
  view->verticalHeader()->setDefaultSectionSize(kListRowHeight);
  GridColumns::attach(view, std::move(designTime));
  return model;
}

platform::DataGrid* bindList(QTableView* view, const QString& dataSource) {
  platform::DatasetModel* model = bindGrid(view, dataSource);
  return model ? platform::DataGrid::attach(view, model) : nullptr;
}

const QPixmap& notePicture() {
  // Drawn once, on the first call, which needs a running GUI application.
  static const QPixmap picture = [] {
    // A small yellow sheet with three written lines.
    QPixmap sheet(14, 14);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setPen(QColor(150, 120, 0));
    painter.setBrush(QColor(255, 230, 110));
    painter.drawRect(1, 0, 11, 13);
    painter.setPen(QColor(90, 90, 90));
    for (int y : {3, 6, 9}) painter.drawLine(3, y, 10, y);
    return sheet;
  }();
  return picture;
}

void reloadKeepingRow(platform::Dataset* rows, const std::function<void()>& reload) {
  if (!rows) return;
  const platform::Dataset::Bookmark kept = rows->bookmark();
  reload();
  // If the reload left the list closed or too short for the bookmark, the row the reload chose
  // stays current.
  if (rows->isOpen() && rows->bookmarkValid(kept)) rows->gotoBookmark(kept);
}
