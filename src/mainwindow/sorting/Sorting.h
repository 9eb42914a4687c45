#pragma once

#include "mainwindow/sorting/FilterPreferences.h"

#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class IIniFile;

namespace platform {
class Dataset;
}

// One document list of the archive: what its statement selects and from where, and its grid.
struct DocumentListDefinition {
  const char* columns;       // the SELECT's columns
  const char* table;         // the header table, alias FKT
  const char* numberColumn;  // the document number
  const char* itemTable;     // the items of its documents; empty for none
  const char* grid;          // the grid that shows it
};

// The ten document lists in list-number order.
const std::array<DocumentListDefinition, 10>& documentLists();

// The columns of a table, read from the database; empty when they cannot be read.
using TableColumnsReader = std::function<QSet<QString>(const QString& table)>;

// The filter and sort settings of the ten document lists, one FilterPreferences per list,
// kept in the INI file in sections "Filtruj_0" to "Filtruj_9". Made when the main window is
// initialised; loaded by the start-up, stored when the window saves its options.
// The last one made is the main window's, which getSortConfig answers from.
class Sorting {
 public:
  explicit Sorting(IIniFile& ini);
  Sorting(const Sorting&) = delete;
  Sorting& operator=(const Sorting&) = delete;

  // The lists learn their tables' columns (the order columns of an "FKT.*" list, the
  // conditions a table can carry); the default reader asks the database while it is usable.
  void setTableColumnsReader(TableColumnsReader reader) { reader_ = std::move(reader); }

  // Loads the ten lists, and list 0's seller, buyer and kind switches and list 5's final
  // switch. A failure raises the start-up error state to 6 and is logged; the lists not
  // loaded keep their first values.
  void init();
  // Stores what init reads; nothing else.
  void save();

  // The list 0..9; any other number is a caller's error.
  FilterPreferences& getPreferences(int list);

  // Rebuilds list 0..9's statement from its preferences and reloads the dataset (reloadList).
  // Errors of the statement reach the caller.
  void refresh(int list, platform::Dataset& rows);

  ~Sorting();

 private:
  IIniFile& ini_;
  TableColumnsReader reader_;
  std::array<std::unique_ptr<FilterPreferences>, 10> lists_;
};

std::unique_ptr<Sorting> newSorting(IIniFile& ini);

// The columns of a table from the database's metadata; empty without a usable database.
QSet<QString> readTableColumns(const QString& table);

// The base of the cash-receipt list's record: the filter switch, the order and the range.
// Its order may be only one of the columns the list's statement orders by: MIEJSCE, KWOTA,
// DATA, FAKTURA or ID (anything else becomes ID).
class AsortDefault {
 public:
  void setOrder(const QString& column);
  const QString& getOrder() const { return order_; }

  bool filterOn = false;
  QDate dateFrom;
  QDate dateTo;

 private:
  QString order_ = QStringLiteral("ID");
};

// The filter settings of the cash-receipt list (list 21), one record for the whole run,
// kept in section "Filtruj_21".
class sortKasa : public AsortDefault {
 public:
  // The amount the receipts are compared with, as typed; a text that is no number (read
  // with comma or point, blanks allowed) is refused and the amount stays.
  bool setAmountText(const QString& text);
  const QString& getAmountText() const { return amountText_; }
  // The amount as a number.
  double amount() const;

  QString searchText;
  int period = 5;
  int comparison = 1;  // 0 smaller than, 1 equal to, 2 greater than the amount

 private:
  QString amountText_ = QStringLiteral("0");
};

// The number an amount text means: comma or point as the decimal mark, blanks (thousands)
// ignored; none for any other text.
std::optional<double> amountOf(const QString& text);

sortKasa& getSortKasa();
// Fills the cash-list record from the INI file; a failure raises the start-up error state to
// 6 and is logged.
void sortInit(IIniFile& ini);
void sortSave(IIniFile& ini);

// The whole statement of the cash-receipt list. An order the list cannot take is set to ID
// in the record.
ListStatement cashListSelectSql(sortKasa& record);

// Reloads a list's dataset with a new statement: the selection cleared, the statement
// replaced and bound, the dataset opened on its last row (the newest), which is selected.
void reloadList(platform::Dataset& rows, const ListStatement& statement);

// Reloads the cash list (21) into its dataset while the start-up state is usable; any other
// list number does nothing.
void refreshDocumentList(int list, platform::Dataset& rows);

// The filter settings of list 0..9 of the main window's Sorting: the same object its
// getPreferences gives.
FilterPreferences& getSortConfig(int list);
