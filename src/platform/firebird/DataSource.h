#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace platform {

class Dataset;

// A named link between a dataset and the grids and data-aware controls that show it. A
// list is detached from its grid by setting no dataset, and attached by setting it again.
class DataSource : public QObject {
  Q_OBJECT
 public:
  explicit DataSource(const QString& name, Dataset* dataset = nullptr, QObject* parent = nullptr)
      : QObject(parent), dataset_(dataset) {
    setObjectName(name);
  }
  Dataset* dataset() const { return dataset_; }
  void setDataset(Dataset* dataset) {
    if (dataset_ == dataset) return;
    dataset_ = dataset;
    emit datasetChanged(dataset);
  }

 signals:
  void datasetChanged(platform::Dataset* dataset);

 private:
  QPointer<Dataset> dataset_;
};

}  // namespace platform
