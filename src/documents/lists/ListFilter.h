#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

// What the list printouts and the sales chart read of a document list's filter settings.
// The main window's filter preferences implement it; the printouts only borrow them.
class IFilterPreferences {
 public:
  virtual ~IFilterPreferences() = default;
  // Whether the list is filtered at all; without it every document is listed.
  virtual bool getFilterOn() const = 0;
  // The list's filter condition over the view aliased FKT (columns FKT.<column>), without
  // the word WHERE, and the values its '?' marks bind, in order.
  virtual QString whereClause() const = 0;
  virtual QVariantList whereValues() const = 0;
  // The first and the last day of the list's period.
  virtual QDate getDateFrom() const = 0;
  virtual QDate getDateTo() const = 0;
  // The list filters by the sale date instead of the issue date.
  virtual bool getBySaleDate() const = 0;
  // The seller and the buyer the list is restricted to, each with its switch.
  virtual QString getSeller() const = 0;
  virtual bool getSellerFilter() const = 0;
  virtual QString getBuyer() const = 0;
  virtual bool getBuyerFilter() const = 0;
};
