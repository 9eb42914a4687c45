// A purchaser made from a seller.

#include "records/purchasers/Purchaser.h"

#include "records/sellers/Vendor.h"

// Takes over only what a seller has. The payment defaults, discount, comments and storedIdent_
// keep the values they held before the call, and the purchaser itself is not written to the
// database here.
void Purchaser::copyFromVendor(const Vendor& vendor) {
  // A free key: the seller's, else the seller's with "_1", "_2", …
  ident_ = vendor.getIdent();
  // The suffix is added to the seller's own key each time, so the third try is ABC_2 and not
  // ABC_1_2.
  for (int n = 1; exists(ident_, false); ++n) ident_ = vendor.getIdent() + QLatin1Char('_') + QString::number(n);
  nip_ = vendor.getNip();
  name_ = vendor.getName();
  company_ = vendor.getCompany();
  address_.assign(vendor.getAddress());
  phone_ = vendor.getPhone();
  fax_ = vendor.getFax();
  email_ = vendor.getEmail();
  regon_ = vendor.getRegon();
  www_ = vendor.getWww();
  identityCard_.assign(vendor.getIdentityCard());
  pesel_ = vendor.getPesel();
  note_ = vendor.getNote();
  const Bank& account = vendor.getMainBank();
  bank_ = Bank(QString(), account.getBankName(), account.getAccountNumber(), account.getSwift(), account.getAddress(),
               QString());
}
