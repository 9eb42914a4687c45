/*
 * Gives a search window its own dataset and the helpers that show it: attachOf puts a model over
 * the rows into the view, keepColumnWidths fixes the layout, currentIdent reads the selected key
 * and bindKeys handles the keyboard.
 */
#include "dialogs/common/SearchList.h"

#include "core/forms/FormSupport.h"
#include "database/TFormDatabase.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/widgets/DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

SearchList::SearchList(const QString& name, const QStringList& shownColumns) {
  // Without the data module dataset() stays null, which currentIdent accepts as an empty list.
  if (!FormDatabase) return;
  dataset_ = std::make_unique<platform::Dataset>(name, &FormDatabase->MainDatabase);
  dataset_->setExposedColumns(shownColumns);
  // Its rows are known by their key and read a window at a time, as the grid shows them.
  dataset_->setKeyFields({QStringLiteral("IDENT")});
  dataset_->setWindowRows(TFormDatabase::kWindowRows);
}

SearchList::~SearchList() = default;

platform::DataGrid* SearchList::attachOf(QTableView* view, platform::Dataset* rows) {
  auto* model = new platform::DatasetModel(view);
  model->setDataset(rows);
  view->setModel(model);
  // Must follow setModel, which gives the view a new selection model.
  model->bindSelection(view->selectionModel());
  view->verticalHeader()->setDefaultSectionSize(22);
  view->verticalHeader()->hide();
  return platform::DataGrid::attach(view, model);
}

void SearchList::keepColumnWidths(QTableView* view, const QList<int>& widths) {
  const auto apply = [view, widths] {
    for (int column = 0; column < widths.size(); ++column) view->setColumnWidth(column, widths[column]);
  };
  // A model reset makes the header lose its widths, so they are applied again each time. The view
  // needs its model before this call, so attachOf comes first.
  QObject::connect(view->model(), &QAbstractItemModel::modelReset, view, apply);
  apply();
}

QString SearchList::currentIdent(const platform::Dataset* rows) {
  if (!rows || !rows->isOpen() || rows->isEmpty()) return {};
  return rows->asString(QStringLiteral("IDENT"));
}

void SearchList::bindKeys(QWidget* window, std::function<void()> choose, std::function<void()> close,
                          std::function<void()> edit) {
  forms::onKey(window, [choose, close, edit](const QKeyEvent& key) {
    switch (key.key()) {
      case Qt::Key_Return:
      // Returning true marks the key as handled; other keys return false and go on to the focused
      // control.
      case Qt::Key_Enter: choose(); return true;
      case Qt::Key_Escape: close(); return true;
      case Qt::Key_F4: edit(); return true;
      default: return false;
    }
  });
}
