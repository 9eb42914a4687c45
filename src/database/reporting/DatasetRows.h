#pragma once

#include "platform/report/ReportDataset.h"

namespace platform {
class Dataset;
}

// A dataset of the data module as a report reads it: the rows of its query, its current
// row moving as the report walks them. The dataset is not owned and must stay open while
// the report runs.
class DatasetRows final : public platform::IReportDataset {
 public:
  explicit DatasetRows(platform::Dataset* dataset) : dataset_(dataset) {}

  bool first() override;
  bool next() override;
  bool eof() const override;
  QVariant value(const QString& field) const override;
  bool hasField(const QString& field) const override;

 private:
  platform::Dataset* dataset_;
};
