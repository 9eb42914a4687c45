/*
 * Passes the ware window's requests on to the Ware record and fills its lists and captions from
 * the settings. Nothing about the edited ware is kept here: the Ware object the caller hands in
 * carries it from load to save. Both constructor pointers may be null, and then the captions fall
 * back to fixed texts and the VAT list is built with an empty folder.
 */
#include "dialogs/wares/WareEditor.h"

#include "core/config/IConfiguration.h"
#include "core/optionlists/ConfigurableList.h"
#include "core/print/PrintSettings.h"
#include "records/wares/Ware.h"

#include <QComboBox>

namespace {

constexpr int kVatRateList = 2;
const QString kAllWares = QStringLiteral("--wszystkie--");

}  // namespace

WareEditor::WareEditor(const LumenoPrintSettings* printSettings, IConfiguration* configuration)
    : printSettings_(printSettings), configuration_(configuration) {}

bool WareEditor::load(const QString& ident, Ware& ware) { return ware.load(ident, false); }

bool WareEditor::loadUnitWare(const QString& ident, Ware& ware) { return ware.load(ident, true); }

bool WareEditor::save(Ware& ware) { return ware.save(); }

void WareEditor::addToCurrentGroup(Ware& ware) { ware.addToGroup(Ware::getGroupFilter()); }

void WareEditor::fillUnitWares(QComboBox* combo) { Ware::fillComboBox(combo, kAllWares, true); }

void WareEditor::fillVatRates(QComboBox* combo) {
  if (ReleasePtr<IConfigurableList> rates =
          newConfigurableList(kVatRateList, configuration_ ? configuration_->getSettingsFolder() : QString()))
    rates->fillComboBox(combo);
  const int standard = combo->findText(QStringLiteral("23"));
  // Rate 23 is chosen when the list has it, otherwise the first entry; an empty box gets -1, so
  // the index never points past the entries.
  combo->setCurrentIndex(standard >= 0 ? standard : (combo->count() > 0 ? 0 : -1));
}

QString WareEditor::measureCaption() const {
  return printSettings_ ? printSettings_->getMeasureCaption() : QStringLiteral("Miara");
}

QString WareEditor::pkwiuCaption() const { return printSettings_ ? printSettings_->getPkwiuCaption() : QStringLiteral("PKWiU"); }

bool WareEditor::isWarehouseMode() const { return Ware::isWarehouseMode(); }
