#include "mainwindow/grids/GridBinding.h"

#include "database/TFormDatabase.h"
#include "platform/firebird/DatasetModel.h"

#include <QHeaderView>
#include <QTableView>

platform::DatasetModel* bindGrid(QTableView* view, const QString& dataSource, GridColumnList designTime) {
  platform::DatasetModel* model = nullptr;
  platform::DataSource* source = FormDatabase && !dataSource.isEmpty() ? FormDatabase->dataSource(dataSource) : nullptr;
  if (source) {
    model = view->findChild<platform::DatasetModel*>(QString(), Qt::FindDirectChildrenOnly);
    if (!model) {
      model = new platform::DatasetModel(view);
      view->setModel(model);
      model->bindSelection(view->selectionModel());
    }
    model->bindDataSource(source);
  }
  view->horizontalHeader()->setSectionsMovable(true);
  view->verticalHeader()->setDefaultSectionSize(22);
  GridColumns::attach(view, std::move(designTime));
  return model;
}
