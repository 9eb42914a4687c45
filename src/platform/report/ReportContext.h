#pragma once

#include "platform/report/Expression.h"
#include "platform/report/ReportDataset.h"

#include <QMap>
#include <QString>
#include <QVariant>

// The values a running report reads: its variables (names without regard to letter
// case), its datasets by name, the engine's own values Page, TotalPages and Line, and the
// template's totals while its pages are laid out.
namespace platform {

class ReportTotals;

class ReportContext final : public IExpressionContext {
 public:
  // Texts handed over in the quoted form of a string literal ("..." with the quotes
  // inside made typographic) are stored without the enclosing quotes; any other text is
  // kept as it is. No text is ever read as an expression.
  void setVariable(const QString& name, const QVariant& value);
  bool hasVariable(const QString& name) const;
  QStringList variableNames() const;
  QVariant variableValue(const QString& name) const;
  void clearVariables() { variables_.clear(); }

  void addDataset(ReportDataAdapter* adapter);
  ReportDataAdapter* dataset(const QString& name) const;

  void setPage(int page, int totalPages) {
    page_ = page;
    totalPages_ = totalPages;
  }
  void setLine(int line) { line_ = line; }
  int line() const { return line_; }
  // The totals read by name while a layout runs (null outside one).
  void setTotals(const ReportTotals* totals) { totals_ = totals; }
  // A dataset whose rows a master band is walking: sums over it would move its cursor.
  void setIterating(ReportDataAdapter* adapter, bool iterating);
  bool isIterating(ReportDataAdapter* adapter) const { return iterating_.contains(adapter); }

  QVariant variable(const QString& name) const override;
  QVariant field(const QString& dataset, const QString& field) const override;
  QVariant aggregate(const QString& function, const QString& dataset, const QString& field) const override;
  FormatLanguage formats() const override { return formats_; }
  void setFormats(FormatLanguage language) { formats_ = language; }

 private:
  QMap<QString, std::pair<QString, QVariant>> variables_;  // lower-case name -> (name, value)
  QMap<QString, ReportDataAdapter*> datasets_;             // lower-case name -> adapter
  int page_ = 1;
  int totalPages_ = 1;
  int line_ = 0;
  const ReportTotals* totals_ = nullptr;
  QList<ReportDataAdapter*> iterating_;
  FormatLanguage formats_ = FormatLanguage::Polish;
};

}  // namespace platform
