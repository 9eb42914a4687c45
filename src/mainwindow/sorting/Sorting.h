#pragma once

#include "mainwindow/sorting/FilterPreferences.h"

#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class IIniFile;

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
class Sorting {
 public:
  explicit Sorting(IIniFile& ini);

  // The lists whose statement selects every column ("FKT.*") learn their order columns
  // from the table; the default reader asks the database while it is usable.
  void setTableColumnsReader(TableColumnsReader reader) { reader_ = std::move(reader); }

  // Loads the ten lists, and list 0's seller, buyer and kind switches and list 5's final
  // switch. A failure raises the start-up error state to 6 and is logged; the lists not
  // loaded keep their first values.
  void init();
  // Stores what init reads; nothing else.
  void save();

  // The list 0..9; any other number is a caller's error.
  FilterPreferences& getPreferences(int list);

 private:
  IIniFile& ini_;
  TableColumnsReader reader_;
  std::array<std::unique_ptr<FilterPreferences>, 10> lists_;
};

std::unique_ptr<Sorting> newSorting(IIniFile& ini);

// The columns of a table from the database's metadata; empty without a usable database.
QSet<QString> readTableColumns(const QString& table);

// The filter settings of the cash-receipt list (list 21), one record for the whole run,
// kept in section "Filtruj_21". Its order may be only one of the columns its statement
// orders by: MIEJSCE, KWOTA, DATA, FAKTURA or ID (anything else becomes ID).
class SortKasa {
 public:
  void setOrder(const QString& column);
  const QString& getOrder() const { return order_; }

  bool filterOn = false;
  QDate dateFrom;
  QDate dateTo;
  QString searchText;
  int period = 5;
  QString amountText = QStringLiteral("0");
  int comparison = 1;  // 0 smaller than, 1 equal to, 2 greater than the amount

 private:
  QString order_ = QStringLiteral("ID");
};

SortKasa& getSortKasa();
// Fills the cash-list record from the INI file; a failure raises the start-up error state to
// 6 and is logged.
void sortInit(IIniFile& ini);
void sortSave(IIniFile& ini);
