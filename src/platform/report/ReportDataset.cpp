/*
 * Provides a row cursor over data in memory and an adapter that puts a template's dataset and
 * field names in front of any dataset. The adapter forwards cursor moves to the bound dataset and
 * holds no position of its own; it translates aliases before it asks for a field.
 */
#include "platform/report/ReportDataset.h"

namespace platform {

MemoryDataset::MemoryDataset(QStringList fields) : fields_(std::move(fields)) {}

void MemoryDataset::setFields(const QStringList& fields) {
  fields_ = fields;
  // Cells are matched to fields by position, so rows made for the old field list go too.
  rows_.clear();
  current_ = 0;
}

void MemoryDataset::addRow(const QVector<QVariant>& row) { rows_.push_back(row); }

void MemoryDataset::clear() {
  rows_.clear();
  current_ = 0;
}

bool MemoryDataset::first() {
  current_ = 0;
  return !rows_.isEmpty();
}

bool MemoryDataset::next() {
  // Stops at the row count: with 3 rows current_ goes 0, 1, 2, 3 and stays at 3, where eof() is
  // true.
  if (current_ < rows_.size()) ++current_;
  return current_ < rows_.size();
}

bool MemoryDataset::eof() const { return current_ >= rows_.size(); }

int MemoryDataset::indexOf(const QString& field) const {
  for (int i = 0; i < fields_.size(); ++i)
    if (fields_[i].compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QVariant MemoryDataset::value(const QString& field) const {
  const int column = indexOf(field);
  if (column < 0 || current_ >= rows_.size()) return {};
  const auto& row = rows_[current_];
  // A row may be shorter than the field list; its absent cells read as invalid values.
  return column < row.size() ? row[column] : QVariant();
}

bool MemoryDataset::hasField(const QString& field) const { return indexOf(field) >= 0; }

ReportDataAdapter::ReportDataAdapter(QString name, QStringList aliases)
    : name_(std::move(name)), aliases_(std::move(aliases)) {}

void ReportDataAdapter::setAlias(const QString& alias, const QString& field) {
  fieldOfAlias_[alias.toUpper()] = field;
  if (!aliases_.contains(alias, Qt::CaseInsensitive)) aliases_.push_back(alias);
}

bool ReportDataAdapter::first() { return active() ? active()->first() : false; }

bool ReportDataAdapter::next() { return active() ? active()->next() : false; }

bool ReportDataAdapter::eof() const { return active() ? active()->eof() : true; }

QVariant ReportDataAdapter::value(const QString& field) const {
  if (!active() || active()->eof()) return {};
  const auto alias = fieldOfAlias_.find(field.toUpper());
  return active()->value(alias == fieldOfAlias_.end() ? field : alias->second);
}

bool ReportDataAdapter::hasField(const QString& field) const {
  // Tests dataset_ and not active(), so a disabled adapter still answers for its fields.
  if (!dataset_) return false;
  const auto alias = fieldOfAlias_.find(field.toUpper());
  return dataset_->hasField(alias == fieldOfAlias_.end() ? field : alias->second);
}

}  // namespace platform
