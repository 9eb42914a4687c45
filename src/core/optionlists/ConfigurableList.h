#pragma once

#include "core/memory/Releasable.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QComboBox;
class QListWidget;

// A built-in list of texts offered for picking (payment forms, payment terms, VAT rates).
// The user can only switch entries off and on; the switched-off ones are remembered in
// the list's XML file in the settings folder. Build one for each use and release it.
class IConfigurableList {
 public:
  virtual void release() = 0;
  // Every entry, checked when enabled.
  virtual void fillCheckList(QListWidget* box) const = 0;
  // The enabled entries; the combo keeps its choice when it is still offered.
  virtual void fillComboBox(QComboBox* combo) const = 0;
  // The enabled entries, replacing the strings (a grid column's pick list).
  virtual void fillStrings(QStringList& strings) const = 0;
  // Takes the check marks back into the entries and writes the file.
  virtual void saveFromCheckList(const QListWidget* box) = 0;
  virtual QString getTitle() const = 0;

 protected:
  virtual ~IConfigurableList() = default;
};

class AConfigurableList : public IConfigurableList {
 public:
  void release() override;
  void fillCheckList(QListWidget* box) const override;
  void fillComboBox(QComboBox* combo) const override;
  void fillStrings(QStringList& strings) const override;
  void saveFromCheckList(const QListWidget* box) override;

  // The entries in their built-in order with their enabled flags.
  const std::vector<std::pair<QString, bool>>& entries() const { return entries_; }

 protected:
  AConfigurableList(QString folder, QString fileName, const QStringList& builtIn);
  // Applies the file: a record with the flag off switches its entry off.
  void load();

 private:
  QString path() const { return folder_ + fileName_; }

  std::vector<std::pair<QString, bool>> entries_;
  QString folder_;
  QString fileName_;
};

class ConfigurableListPaymentForm final : public AConfigurableList {
 public:
  explicit ConfigurableListPaymentForm(const QString& folder);
  QString getTitle() const override;
};

class ConfigurableListPaymentDate final : public AConfigurableList {
 public:
  explicit ConfigurableListPaymentDate(const QString& folder);
  QString getTitle() const override;
};

class ConfigurableListVatRate final : public AConfigurableList {
 public:
  explicit ConfigurableListVatRate(const QString& folder);
  QString getTitle() const override;
};

// The list of a kind (0 payment forms, 1 payment terms, 2 VAT rates) over the settings
// folder (ending with '/'); null for any other kind.
ReleasePtr<IConfigurableList> newConfigurableList(int kind, const QString& folder);
