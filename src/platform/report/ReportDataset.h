#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <map>

// The data a report reads: a cursor over rows of named fields. The database layer's
// datasets adapt to this interface; tests and list printouts may use MemoryDataset.
namespace platform {

class IReportDataset {
 public:
  virtual ~IReportDataset() = default;
  // Moves to the first row; false when there is none.
  virtual bool first() = 0;
  // Moves to the next row; false when it moved past the last one.
  virtual bool next() = 0;
  virtual bool eof() const = 0;
  // The value of a field of the current row: QString, int/qlonglong, double, bool, QDate,
  // QDateTime or QByteArray (pictures). An invalid QVariant for an unknown field.
  virtual QVariant value(const QString& field) const = 0;
  virtual bool hasField(const QString& field) const = 0;
};

// Rows held in memory, fields matched without regard to letter case.
class MemoryDataset final : public IReportDataset {
 public:
  explicit MemoryDataset(QStringList fields = {});
  void setFields(const QStringList& fields);
  void addRow(const QVector<QVariant>& row);
  void clear();
  int rowCount() const { return static_cast<int>(rows_.size()); }

  bool first() override;
  bool next() override;
  bool eof() const override;
  QVariant value(const QString& field) const override;
  bool hasField(const QString& field) const override;

 private:
  int indexOf(const QString& field) const;
  QStringList fields_;
  QVector<QVector<QVariant>> rows_;
  int current_ = 0;
};

// A dataset as templates see it: the name templates use, the dataset bound behind it (not
// owned) and optional field aliases (alias -> field of the dataset). A disabled or unbound
// adapter reads as an empty dataset.
class ReportDataAdapter {
 public:
  explicit ReportDataAdapter(QString name, QStringList aliases = {});
  const QString& name() const { return name_; }
  const QStringList& aliases() const { return aliases_; }
  void bind(IReportDataset* dataset) { dataset_ = dataset; }
  IReportDataset* dataset() const { return dataset_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // Maps an alias to a field of a different name.
  void setAlias(const QString& alias, const QString& field);

  bool first();
  bool next();
  bool eof() const;
  QVariant value(const QString& field) const;
  // Whether the bound dataset has the field (through its alias).
  bool hasField(const QString& field) const;

 private:
  IReportDataset* active() const { return enabled_ ? dataset_ : nullptr; }
  QString name_;
  QStringList aliases_;
  std::map<QString, QString> fieldOfAlias_;
  IReportDataset* dataset_ = nullptr;
  bool enabled_ = true;
};

}  // namespace platform
