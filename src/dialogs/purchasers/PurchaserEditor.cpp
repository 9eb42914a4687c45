/*
 * Carries out what the purchaser window asks for by passing it on to the purchaser record, the
 * bank list, the option lists, the postal-code lookup and the register window. It keeps no
 * purchaser of its own, only the two services it was given, which it does not delete.
 */
#include "dialogs/purchasers/PurchaserEditor.h"

#include "core/config/IConfiguration.h"
#include "core/optionlists/ConfigurableList.h"
#include "dialogs/register/TFormGus.h"
#include "records/banks/Bank.h"
#include "records/postalcodes/PostCodes.h"
#include "records/purchasers/Purchaser.h"

namespace {

// The option lists of the settings: 0 payment forms, 1 payment terms.
constexpr int kPaymentFormList = 0;
constexpr int kPaymentTermList = 1;

}  // namespace

PurchaserEditor::PurchaserEditor(IConfiguration* configuration, IPostCodes* postCodes)
    : configuration_(configuration), postCodes_(postCodes) {}

bool PurchaserEditor::load(const QString& ident, Purchaser& purchaser) { return purchaser.load(ident, true); }

bool PurchaserEditor::save(Purchaser& purchaser, int mode) { return purchaser.save(mode); }

// The group filter is read at the moment of the call, not when the window opened.
void PurchaserEditor::addToCurrentGroup(Purchaser& purchaser) { purchaser.addToGroup(Purchaser::getGroupFilter()); }

void PurchaserEditor::fillBankAccounts(QComboBox* combo) { Bank::fillComboBox(combo, QString()); }

void PurchaserEditor::fillReceivers(QComboBox* combo) { Purchaser::fillComboBox(combo, QString(), true); }

// Gives an empty list when no option list can be made. Without a configuration the folder passed
// is empty.
QStringList PurchaserEditor::optionList(int kind) const {
  QStringList entries;
  if (ReleasePtr<IConfigurableList> list =
          newConfigurableList(kind, configuration_ ? configuration_->getSettingsFolder() : QString()))
    list->fillStrings(entries);
  return entries;
}

QStringList PurchaserEditor::paymentForms() { return optionList(kPaymentFormList); }

QStringList PurchaserEditor::paymentTerms() { return optionList(kPaymentTermList); }

void PurchaserEditor::fillPlaces(const QString& postalCode, QComboBox* places) {
  // Without a postal-code lookup the place box is left as it is.
  if (postCodes_) postCodes_->fill(postalCode, places);
}

bool PurchaserEditor::lookUpRegister(GusI::GusData& data) { return showFormGus(data, configuration_); }
