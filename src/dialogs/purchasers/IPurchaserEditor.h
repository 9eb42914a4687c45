#pragma once

#include <QString>
#include <QStringList>

class Purchaser;
class QComboBox;

namespace GusI {
struct GusData;
}

// What the purchaser editor TFormPurchaser works with: the purchaser's record, the lists it
// offers, the postal-code lookup and the register lookup.
class IPurchaserEditor {
 public:
  virtual ~IPurchaserEditor() = default;
  // Reads the purchaser of the ident; false (the user told why, unless the ident is empty)
  // when it cannot be read.
  virtual bool load(const QString& ident, Purchaser& purchaser) = 0;
  // Saves in the mode of the comparison (1 printed data changed, 2 only other data); false
  // when the record refused, and the user has been told why.
  virtual bool save(Purchaser& purchaser, int mode) = 0;
  // A new purchaser joins the group the purchasers list shows (none for all purchasers).
  virtual void addToCurrentGroup(Purchaser& purchaser) = 0;
  // An empty entry and every bank account id.
  virtual void fillBankAccounts(QComboBox* combo) = 0;
  // An empty entry and every purchaser in use; the default purchaser chosen for a box
  // without text.
  virtual void fillReceivers(QComboBox* combo) = 0;
  // The proposals of the payment form and payment term boxes.
  virtual QStringList paymentForms() = 0;
  virtual QStringList paymentTerms() = 0;
  // Offers the places of a postal code in the place box.
  virtual void fillPlaces(const QString& postalCode, QComboBox* places) = 0;
  // Looks the NIP of the record up in the register; true when the user took the company.
  virtual bool lookUpRegister(GusI::GusData& data) = 0;
};
