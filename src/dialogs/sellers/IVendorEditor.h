#pragma once

#include <QString>

class Bank;
class QComboBox;
class QImage;
class QWidget;
class Vendor;

namespace GusI {
struct GusData;
}

// What the seller editor TFormVendor works with: the seller's record and background file,
// the numbering schemes and bank accounts it chooses from (and edits in their own
// windows), the postal codes, the register, the announcement of an incomplete seller and
// the choice of a picture file.
class IVendorEditor {
 public:
  virtual ~IVendorEditor() = default;

  // Reads the seller of the ident; false (the user told why, unless the ident is empty)
  // when it cannot be read.
  virtual bool load(const QString& ident, Vendor& vendor) = 0;
  // Saves in the mode of the edit; false when the record refused, the user told why.
  virtual bool save(Vendor& vendor, int mode) = 0;
  // The background picture file of the ident; empty when there is none.
  virtual QString backgroundFile(const QString& ident) = 0;
  // After a saved edit: writes a new background picture, or moves a renamed seller's file.
  virtual bool storeBackground(const QString& storedIdent, const QString& ident, const QImage* picture) = 0;

  virtual void fillNumerations(QComboBox* combo) = 0;
  // The numbering window for the seller; true when it handed a scheme back in scheme.
  virtual bool editNumbering(QWidget* owner, const QString& vendorIdent, const QString& vendorText, QString& scheme) = 0;

  // An empty entry and every account id, the given one chosen.
  virtual void fillBankAccounts(QComboBox* combo, const QString& selectedId) = 0;
  // The account of the id; an empty account for an empty or unknown id.
  virtual Bank bank(const QString& id) = 0;
  // Whether the account exists; message 64 when it does not.
  virtual bool bankExists(const QString& id) = 0;
  // The bank account window; true when it saved an account, its id then in id.
  virtual bool addBank(QWidget* owner, QString& id) = 0;
  virtual bool editBank(QWidget* owner, const Bank& account, QString& id) = 0;
  // After question 6, removes the account unless another seller or a purchaser names it.
  virtual bool removeBank(Bank& account, const QString& vendorIdent) = 0;

  virtual void fillPlaces(const QString& postalCode, QComboBox* places) = 0;
  virtual bool lookUpRegister(GusI::GusData& data) = 0;
  // Tells the user (unless told not to again) that without NIP, company and place no audit
  // file can be made for the seller.
  virtual void announceIncomplete(QWidget* owner) = 0;
  // A picture file the user chooses: ".bmp" or ".jpg", or bitmaps only; empty when none.
  virtual QString choosePictureFile(QWidget* owner, bool bitmapsOnly) = 0;
};
