#pragma once

#include "platform/report/Expression.h"
#include "platform/report/ReportDataset.h"

#include <QMap>
#include <QString>
#include <QVariant>

// The values a running report reads: its variables (names without regard to letter
// case), its datasets by name, and the engine's own values Page, TotalPages and Line.
namespace platform {

class ReportContext final : public IExpressionContext {
 public:
  // Texts handed over in the quoted form of a string literal ("..." with the quotes
  // inside made typographic) are stored without the enclosing quotes; any other text is
  // kept as it is. No text is ever read as an expression.
  void setVariable(const QString& name, const QVariant& value);
  bool hasVariable(const QString& name) const;
  QStringList variableNames() const;
  QVariant variableValue(const QString& name) const;

  void addDataset(ReportDataAdapter* adapter);
  ReportDataAdapter* dataset(const QString& name) const;

  void setPage(int page, int totalPages) {
    page_ = page;
    totalPages_ = totalPages;
  }
  void setLine(int line) { line_ = line; }
  // A dataset whose rows a master band is walking: sums over it would move its cursor.
  void setIterating(ReportDataAdapter* adapter, bool iterating);

  QVariant variable(const QString& name) const override;
  QVariant field(const QString& dataset, const QString& field) const override;
  QVariant aggregate(const QString& function, const QString& dataset, const QString& field) const override;

 private:
  QMap<QString, std::pair<QString, QVariant>> variables_;  // lower-case name -> (name, value)
  QMap<QString, ReportDataAdapter*> datasets_;             // lower-case name -> adapter
  int page_ = 1;
  int totalPages_ = 1;
  int line_ = 0;
  QList<ReportDataAdapter*> iterating_;
};

}  // namespace platform
