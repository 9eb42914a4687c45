/*
 * Lets a report walk a dataset, answering a missing or closed one as if it had no rows.
 */
#include "database/reporting/DatasetRows.h"

#include "platform/firebird/Dataset.h"

bool DatasetRows::first() {
  if (!dataset_ || !dataset_->isOpen()) return false;
  dataset_->first();
  return !dataset_->eof();
}

bool DatasetRows::next() {
  if (!dataset_ || !dataset_->isOpen() || dataset_->eof()) return false;
  dataset_->next();
  return !dataset_->eof();
}

bool DatasetRows::eof() const { return !dataset_ || !dataset_->isOpen() || dataset_->eof() || dataset_->isEmpty(); }

QVariant DatasetRows::value(const QString& field) const {
  // Past the last row there is no current row to read, so the value is invalid, as for an unknown
  // field.
  if (eof() || !dataset_->hasField(field)) return QVariant();
  return dataset_->value(field);
}

bool DatasetRows::hasField(const QString& field) const { return dataset_ && dataset_->hasField(field); }
