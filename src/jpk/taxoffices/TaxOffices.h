#pragma once

#include "core/memory/Releasable.h"
#include "jpk/taxoffices/ITaxOffices.h"

#include <QStringList>

#include <map>

// The published list of the tax-office codes that the JPK schemas accept for KodUrzedu:
// 400 offices, read once per table from the list compiled into the program.
class TaxOffices final : public ITaxOffices {
 public:
  TaxOffices();

  void release() override;
  void fillComboBox(QComboBox* combo) override;
  QString codeOf(const QString& name) const override;

  bool isListed(const QString& code) const override;
  // The offices, code to name, in code order.
  const std::map<QString, QString>& offices() const { return offices_; }

  // The code an unlisted or empty name gives.
  static QString noCode() { return QStringLiteral("0000"); }

 private:
  ~TaxOffices() override = default;
  void buildTable();

  std::map<QString, QString> offices_;
};

ReleasePtr<ITaxOffices> newTaxOffices();
