#pragma once

#include "documents/base/IBasicReport.h"

#include <QString>
#include <QVariantList>

class LumenoPrintSettings;
struct ListStatement;

// The four record lists: contractors (report kind 27), sellers (29), wares (30) and the
// warehouse stock (28). A group name that is empty or the group box's "all" entry means
// every record.

class PurchasersList final : public IBasicReport {
 public:
  explicit PurchasersList(QString group) : group_(std::move(group)) {}
  std::pair<bool, QString> prepare(OutputMode mode) override;

 private:
  QString group_;
};

class VendorsList final : public IBasicReport {
 public:
  std::pair<bool, QString> prepare(OutputMode mode) override;
};

class WaresList final : public IBasicReport {
 public:
  WaresList(const LumenoPrintSettings* settings, QString group) : settings_(settings), group_(std::move(group)) {}
  std::pair<bool, QString> prepare(OutputMode mode) override;

 private:
  const LumenoPrintSettings* settings_;
  QString group_;
};

// Single wares only (a collective package is left out), by name.
class WarehouseList final : public IBasicReport {
 public:
  WarehouseList(const LumenoPrintSettings* settings, QString group) : settings_(settings), group_(std::move(group)) {}
  std::pair<bool, QString> prepare(OutputMode mode) override;

 private:
  const LumenoPrintSettings* settings_;
  QString group_;
};

// What a record list prints: its statement, title and PDF base name.
struct RecordListPlan {
  QString sql;
  QVariantList params;
  QString title;
  QString baseFileName;
};
RecordListPlan purchasersListPlan(const QString& group);
RecordListPlan waresListPlan(const QString& group);
RecordListPlan warehouseListPlan(const QString& group);
