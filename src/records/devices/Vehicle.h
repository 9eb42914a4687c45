#pragma once

#include "records/devices/Service.h"

// A serviced vehicle of the car-service edition: a row of SAMOCHODY, keyed by its
// registration number.
class Vehicle final : public Service {
 public:
  Vehicle() = default;
  Vehicle(const QString& number, const QString& owner, const QString& make, const QString& yearOfProduction,
          const QString& engineNumber, const QString& chassisNumber, const QString& capacity, const QString& mileage);

  bool load(const QString& number) override;
  // Appends the vehicle, or replaces the row of its number after question 7 (no keeps the
  // row and answers true); false after a database error.
  bool save() override;

  static bool exists(const QString& number);
  static bool locate(const QString& number);
  static void setSortColumn(int index);
  static void sort(const QString& numberFilter, const QString& ownerId);

  const QString& getMark() const { return make_; }
  const QString& getYearOfProduction() const { return yearOfProduction_; }
  const QString& getEngineNumber() const { return engineNumber_; }
  const QString& getChassisNumber() const { return chassisNumber_; }
  const QString& getCapacity() const { return capacity_; }
  const QString& getMileage() const { return mileage_; }

 private:
  QStringList values() const;

  QString make_;
  QString yearOfProduction_;
  QString engineNumber_;
  QString chassisNumber_;
  QString capacity_;
  QString mileage_;
};
