/*
 * Answers the lookups that expressions make while a report is laid out: variables, dataset fields
 * and aggregates. Names are lower-cased before they reach the maps. A field read uses the
 * adapter's current row, whereas an aggregate walks the whole dataset with that same cursor, which
 * is why datasets being iterated are tracked and refused.
 */
#include "platform/report/ReportContext.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportTotals.h"

namespace platform {

void ReportContext::setVariable(const QString& name, const QVariant& value) {
  QVariant stored = value;
  if (value.typeId() == QMetaType::QString) {
    // The text "Anna" with its quotes is stored as Anna; a lone quote character is too short and
    // stays as it is.
    const QString text = value.toString();
    // Only a literal whose inside holds no plain double quote, as quoteText makes it.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"') && !text.mid(1, text.size() - 2).contains(u'"'))
      stored = text.mid(1, text.size() - 2);
  }
  variables_[name.toLower()] = {name, stored};
}

bool ReportContext::hasVariable(const QString& name) const { return variables_.contains(name.toLower()); }

QStringList ReportContext::variableNames() const {
  QStringList names;
  for (const auto& entry : variables_) names.push_back(entry.first);
  return names;
}

QVariant ReportContext::variableValue(const QString& name) const {
  const auto it = variables_.find(name.toLower());
  // Unlike variable(), an unknown name gives an invalid QVariant instead of an error, and engine
  // values and totals are not consulted.
  return it == variables_.end() ? QVariant() : it->second;
}

void ReportContext::addDataset(ReportDataAdapter* adapter) { datasets_[adapter->name().toLower()] = adapter; }

ReportDataAdapter* ReportContext::dataset(const QString& name) const { return datasets_.value(name.toLower()); }

QVariant ReportContext::variable(const QString& name) const {
  const QString key = name.toLower();
  // The order decides clashes: engine values win over totals, and totals over variables, so an
  // expression never sees a variable named Page.
  if (key == u"page") return page_;
  if (key == u"totalpages") return totalPages_;
  if (key == u"line") return line_;
  if (totals_ && totals_->has(name)) return totals_->value(name);
  const auto it = variables_.find(key);
  if (it == variables_.end()) throw ReportError(QStringLiteral("Nieznana zmienna raportu \"%1\"").arg(name));
  return it->second;
}

QVariant ReportContext::field(const QString& dataset, const QString& field) const {
  const auto* adapter = this->dataset(dataset);
  if (!adapter) throw ReportError(QStringLiteral("Nieznany zbiór danych \"%1\"").arg(dataset));
  return adapter->value(field);
}

void ReportContext::setIterating(ReportDataAdapter* adapter, bool iterating) {
  if (iterating) iterating_.push_back(adapter);
  else iterating_.removeAll(adapter);
}

QVariant ReportContext::aggregate(const QString& function, const QString& dataset, const QString& field) const {
  auto* adapter = this->dataset(dataset);
  if (!adapter) throw ReportError(QStringLiteral("Nieznany zbiór danych \"%1\"").arg(dataset));
  // The loop below moves the cursor, so the master walking this dataset would lose its current
  // row.
  if (iterating_.contains(adapter))
    throw ReportError(QStringLiteral("Funkcja %1 nie może czytać zbioru \"%2\" w jego własnym wierszu danych")
                          .arg(function, dataset));
  double sum = 0;
  qlonglong count = 0;
  for (bool more = adapter->first(); more; more = adapter->next()) {
    ++count;
    if (function == u"sum") sum += toNumber(adapter->value(field));
  }
  // Leaves the cursor on the first row, not where it stood before the call.
  adapter->first();
  if (function == u"count") return count;
  return sum;
}

}  // namespace platform
