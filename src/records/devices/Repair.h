#pragma once

#include "records/devices/Service.h"

// A serviced device of the service edition: a row of TOCARRA.
class Repair final : public Service {
 public:
  Repair() = default;
  Repair(const QString& number, const QString& owner, const QString& name, const QString& producer,
         const QString& model, const QString& serialNumber, const QString& productionYear);

  bool load(const QString& number) override;
  // Appends the device, or replaces the row of its number after question 7 (no keeps the
  // row and answers true); false after a database error.
  bool save() override;

  static bool exists(const QString& number);
  static bool locate(const QString& number);
  // The column a click on the list's title orders by (its position in the list).
  static void setSortColumn(int index);
  static void sort(const QString& numberFilter, const QString& ownerId);

  const QString& getName() const { return name_; }
  const QString& getProducer() const { return producer_; }
  const QString& getModel() const { return model_; }
  const QString& getSerialNumber() const { return serialNumber_; }
  const QString& getProductionYear() const { return productionYear_; }

 private:
  QStringList values() const;

  QString name_;
  QString producer_;
  QString model_;
  QString serialNumber_;
  QString productionYear_;
};
