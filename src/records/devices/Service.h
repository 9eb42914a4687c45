#pragma once

#include "database/DatasetKind.h"

#include <QString>

#include <array>
#include <QStringList>

// The table of one kind of serviced object (its dataset kind serves the table and the
// list query alike), its number column and the names its failures are logged under.
struct ServiceTable {
  DatasetKind datasetKind;
  const char* table;
  const char* numberColumn;
  const char* source;
  const char* saveMethod;
  // What a click on the list's column titles orders by, by the column's position; any
  // other position orders by the number.
  std::array<const char*, 8> orders;
  // The column last clicked, for the whole run.
  int* sortColumn;
};

// A serviced object owned by a purchaser: a device of the service edition (Repair, table
// TOCARRA) or a vehicle of the car-service edition (Vehicle, table SAMOCHODY). Both are
// plain values of one operation, loaded and saved by their number.
class Service {
 public:
  virtual bool load(const QString& number) = 0;
  virtual bool save() = 0;

  const QString& getNumber() const { return number_; }
  const QString& getOwnerId() const { return owner_; }

  // Shows in the orders grid the service orders made for the object of that number.
  static void showOrders(const QString& number);
  // Has the devices and the vehicles list show the orders of their current row whenever
  // it changes.
  static void followListsWithOrders();

 protected:
  Service() = default;
  Service(const QString& number, const QString& owner) : number_(number), owner_(owner) {}
  ~Service() = default;

  // The operations both kinds share, over the table (and list query) of their kind. The
  // columns are the kind's own, the number column first.
  static bool exists(const ServiceTable& kind, const QString& number);
  static bool locate(const ServiceTable& kind, const QString& number);
  // Reads every column into the values (in column order) when the object exists.
  static bool load(const ServiceTable& kind, const QString& number, const QStringList& columns, QStringList& values);
  // Appends or (after question 7) replaces the row of the number; true also when the user
  // keeps the stored row; false after a database error (logged).
  static bool save(const ServiceTable& kind, const QStringList& columns, const QStringList& values);
  // Reopens the list: numbers containing the filter (any letter case), of one owner when
  // given, in the order of the column last clicked.
  static void sort(const ServiceTable& kind, const QString& numberFilter, const QString& ownerId);

  QString number_;
  QString owner_;
};
