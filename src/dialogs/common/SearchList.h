#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QTableView;
class QWidget;

namespace platform {
class Dataset;
class DataGrid;
}  // namespace platform

// The result list of a search window: a query of its own on the business database, so
// that a search never changes the lists of the main window's tabs.
class SearchList {
 public:
  // The query shows the columns in this order (every other column of its statement stays
  // readable but is not shown); none without a data module.
  SearchList(const QString& name, const QStringList& shownColumns);
  ~SearchList();
  SearchList(const SearchList&) = delete;
  SearchList& operator=(const SearchList&) = delete;

  platform::Dataset* dataset() const { return dataset_.get(); }
  // Makes the view a grid over the rows with the program's multi-row selection.
  static platform::DataGrid* attachOf(QTableView* view, platform::Dataset* rows);
  // The columns keep these widths in pixels, also after every new search.
  static void keepColumnWidths(QTableView* view, const QList<int>& widths);
  // The IDENT of the current row; empty for a list without rows.
  static QString currentIdent(const platform::Dataset* rows);
  // The keys of a search window, in the window and every control of it: Enter takes the
  // choice, Escape closes, F4 edits.
  static void bindKeys(QWidget* window, std::function<void()> choose, std::function<void()> close,
                       std::function<void()> edit);

 private:
  std::unique_ptr<platform::Dataset> dataset_;
};
