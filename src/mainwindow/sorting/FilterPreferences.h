#pragma once

#include <QDate>
#include <QSet>
#include <QString>

class IIniFile;

// The filter and sort settings of one document list of the archive (lists 0 to 9): the one
// holder of that list's filter state. Setters only store; the list is reloaded elsewhere.
//
// The order column is an identifier pasted into the list's statement, so it is accepted only
// from the list's own column set (and its number column); anything else, from the INI file
// or from a grid's title, becomes the number column.
class FilterPreferences {
 public:
  FilterPreferences(QString columns, QString table, QString numberColumn, QString itemTable);

  // Reads "checkFiltruj", "order", "dataOd", "dataDo", "okres", "sprzedawca", "nabywca",
  // "checkPrzelewowe", "checkNiezaplacone", "checkTerminMinal", "checkDataSprzedazy" of the
  // section; a missing key gives its default, a stored period 0 is read as 10.
  void load(IIniFile& ini, const QString& section);
  // Writes the same keys in the same order.
  void save(IIniFile& ini, const QString& section) const;

  // The columns an order may name, besides the number column; compared without regard to
  // letter case.
  void setOrderColumns(const QSet<QString>& columns);
  bool isOrderColumn(const QString& column) const;

  const QString& getColumns() const { return columns_; }
  const QString& getTable() const { return table_; }
  const QString& getNumberColumn() const { return numberColumn_; }
  const QString& getItemTable() const { return itemTable_; }

  // An order outside the list's columns is replaced by the number column.
  void setOrder(const QString& column);
  const QString& getOrder() const { return order_; }
  void setFilterOn(bool on) { filterOn_ = on; }
  bool getFilterOn() const { return filterOn_; }
  void setDateFrom(const QDate& date) { dateFrom_ = date; }
  const QDate& getDateFrom() const { return dateFrom_; }
  void setDateTo(const QDate& date) { dateTo_ = date; }
  const QDate& getDateTo() const { return dateTo_; }

  void setSeller(const QString& ident) { seller_ = ident; }
  const QString& getSeller() const { return seller_; }
  void setBuyer(const QString& ident) { buyer_ = ident; }
  const QString& getBuyer() const { return buyer_; }
  void setPeriod(int period) { period_ = period; }
  int getPeriod() const { return period_; }
  void setSellerFilter(bool on) { sellerFilter_ = on; }
  bool getSellerFilter() const { return sellerFilter_; }
  void setBuyerFilter(bool on) { buyerFilter_ = on; }
  bool getBuyerFilter() const { return buyerFilter_; }
  void setTransferOnly(bool on) { transferOnly_ = on; }
  bool getTransferOnly() const { return transferOnly_; }
  void setUnpaidOnly(bool on) { unpaidOnly_ = on; }
  bool getUnpaidOnly() const { return unpaidOnly_; }
  void setOverdueOnly(bool on) { overdueOnly_ = on; }
  bool getOverdueOnly() const { return overdueOnly_; }
  void setBySaleDate(bool on) { bySaleDate_ = on; }
  bool getBySaleDate() const { return bySaleDate_; }
  void setFinalOnly(bool on) { finalOnly_ = on; }
  bool getFinalOnly() const { return finalOnly_; }
  void setKindFilter(bool on) { kindFilter_ = on; }
  bool getKindFilter() const { return kindFilter_; }
  void setKind(int kind) { kind_ = kind; }
  int getKind() const { return kind_; }
  void setSearchMode(int mode) { searchMode_ = mode; }
  int getSearchMode() const { return searchMode_; }
  void setSearchText(const QString& text) { searchText_ = text; }
  const QString& getSearchText() const { return searchText_; }

 private:
  QString columns_;
  QString table_;
  QString numberColumn_;
  QString itemTable_;
  QSet<QString> orderColumns_;
  QString order_;
  bool filterOn_ = false;
  QDate dateFrom_;
  QDate dateTo_;
  QString seller_;
  QString buyer_;
  int period_ = 10;
  bool sellerFilter_ = true;
  bool buyerFilter_ = true;
  bool transferOnly_ = false;
  bool unpaidOnly_ = false;
  bool overdueOnly_ = false;
  bool bySaleDate_ = false;
  bool finalOnly_ = false;
  bool kindFilter_ = false;
  int kind_ = 255;  // any kind
  int searchMode_ = 0;
  QString searchText_;
};

// The columns of a list statement's column text ("FKT.a, FKT.b"), upper case, without the
// table alias; empty for "FKT.*".
QSet<QString> columnsOfSelect(const QString& columns);
