/*
 * Adapts the shared service page to vehicles: fixed answers are given inline, while record work
 * and the wiring of controls are in the source file.
 */
#pragma once

#include "mainwindow/devices/ServicePage.h"

#include <memory>

namespace Ui {
class VehiclesPage;
}

// The register of vehicles ("Pojazdy", the car-service edition), keyed by the registration
// number; any owner text is taken.
class VehiclesPage : public ServicePage {
  Q_OBJECT
 public:
  VehiclesPage(MainWindowModel& model, CommandTable& commands, QWidget* parent = nullptr);
  // Defined in the source file because unique_ptr needs the complete form class to delete it, and
  // here it is only declared.
  ~VehiclesPage() override;

 protected:
  int edition() const override { return 1; }
  int emptyKeyMessage() const override { return 41; }
  bool ownerMustBePurchaser() const override { return false; }
  bool loadRecord(const QString& key, QStringList& values) const override;
  bool saveRecord(const QStringList& values) const override;
  void sort(const QString& numberFilter, const QString& ownerId) const override;
  void setSortColumn(int position) const override;
  void locate(const QString& key) const override;
  QString keyColumn() const override { return QStringLiteral("NR_REJ"); }

 private:
  std::unique_ptr<Ui::VehiclesPage> ui;
};
