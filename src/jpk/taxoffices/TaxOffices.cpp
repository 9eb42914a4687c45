#include "jpk/taxoffices/TaxOffices.h"


#include <QComboBox>
#include <QFile>
#include <QSignalBlocker>

#include <stdexcept>

TaxOffices::TaxOffices() { buildTable(); }

void TaxOffices::release() { delete this; }

// The list is part of the program: a list that cannot be read is a broken build, not a
// user's error, so it raises.
void TaxOffices::buildTable() {
  QFile file(QStringLiteral(":/jpk/tax-offices-pl.csv"));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("The list of tax offices is missing");
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // The first line names the columns: code, office name, head of the office.
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList fields = lines[i].trimmed().split(QLatin1Char(','));
    if (fields.size() < 2) continue;
    offices_.emplace(fields[0].trimmed(), fields[1].trimmed());
  }
}

void TaxOffices::fillComboBox(QComboBox* combo) {
  if (!combo) return;
  const QSignalBlocker blocker(combo);
  const QString remembered = combo->currentText();
  combo->clear();
  for (const auto& [code, name] : offices_) combo->addItem(name);
  const int index = combo->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
  combo->setCurrentIndex(index >= 0 ? index : 0);
}

QString TaxOffices::codeOf(const QString& name) const {
  for (const auto& [code, officeName] : offices_)
    if (officeName == name) return code;
  return noCode();
}

bool TaxOffices::isListed(const QString& code) const { return offices_.count(code) > 0; }

ReleasePtr<ITaxOffices> newTaxOffices() { return ReleasePtr<ITaxOffices>(new TaxOffices()); }
