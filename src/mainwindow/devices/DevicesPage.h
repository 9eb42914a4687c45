#pragma once

#include "mainwindow/devices/ServicePage.h"

#include <memory>

namespace Ui {
class DevicesPage;
}

// The register of serviced devices ("Naprawy", the service edition), keyed by the factory
// number; the owner must be a known purchaser.
class DevicesPage : public ServicePage {
  Q_OBJECT
 public:
  DevicesPage(MainWindowModel& model, CommandTable& commands, QWidget* parent = nullptr);
  ~DevicesPage() override;

 protected:
  int edition() const override { return 2; }
  int emptyKeyMessage() const override { return 43; }
  bool ownerMustBePurchaser() const override { return true; }
  bool loadRecord(const QString& key, QStringList& values) const override;
  bool saveRecord(const QStringList& values) const override;
  void sort(const QString& numberFilter, const QString& ownerId) const override;
  void setSortColumn(int position) const override;
  void locate(const QString& key) const override;
  QString keyColumn() const override { return QStringLiteral("NR"); }

 private:
  std::unique_ptr<Ui::DevicesPage> ui;
};
