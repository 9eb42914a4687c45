#pragma once

#include "platform/report/ReportTemplate.h"

#include <QHash>
#include <QRectF>
#include <QSet>
#include <QString>

// The x and width of every visible table column for one layout. Hidden columns give their
// width to the stretching columns of their table; a column that must be wider (an amount
// that does not fit even in the smallest font) takes the extra width from them too.
namespace platform {

class TableColumns {
 public:
  // wanted: widths (mm) that columns need beyond their own, by column name.
  void compute(const std::deque<ReportTable>& tables, const QHash<QString, double>& wanted);

  bool knows(const QString& column) const { return known_.contains(column); }
  // The column's x and width (y and height 0); null for a hidden column.
  const QRectF* find(const QString& column) const;

 private:
  QSet<QString> known_;
  QHash<QString, QRectF> visible_;
};

}  // namespace platform
