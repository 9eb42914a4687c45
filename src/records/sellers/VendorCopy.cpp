// A seller made from a contractor.

#include "records/sellers/Vendor.h"

#include "core/convert/Converter.h"
#include "core/validators/Validators.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"

namespace {
// The numbering scheme a copied seller numbers with.
const QString kStandardScheme = QStringLiteral("standard");
// The part of the seller's ident in the id of its new account.
constexpr int kAccountIdentLength = 9;
}  // namespace

// The ident is settled first because the id of the new account is built from it. The seller itself
// is not saved here, but a missing numbering scheme and the new account are written at once. The
// second to fourth names and the stored ident keep their values.
void Vendor::copyFromPurchaser(const Purchaser& purchaser) {
  ident_ = purchaser.getIdent();
  // If ACME and ACME_1 are taken, the loop ends with ACME_2. Hidden and removed sellers count as
  // taken.
  for (int n = 1; exists(ident_, false); ++n) ident_ = purchaser.getIdent() + QLatin1Char('_') + QString::number(n);
  if (!Numeration::exists(kStandardScheme, false)) {
    Numeration scheme(kStandardScheme, Numeration::kDefaultFormat, QString());
    scheme.save();
  }
  numerationId_ = kStandardScheme;
  nip_ = purchaser.getNip();
  name_ = purchaser.getName();
  company_ = purchaser.getCompany();
  address_.assign(purchaser.getAddress());
  identityCard_.assign(purchaser.getIdentityCard());
  phone_ = purchaser.getPhone();
  fax_ = purchaser.getFax();
  email_ = purchaser.getEmail();
  regon_ = purchaser.getRegon();
  www_ = purchaser.getWww();
  pesel_ = purchaser.getPesel();
  note_ = purchaser.getNote();
  defaultDocumentType_ = purchaser.getDefaultDocumentType();
  // These starting values stand when no server is found: an empty server and port 0.
  QString server;
  QString port = QStringLiteral("0");
  detectSmtpServer(email_, server, port);
  server_ = server;
  port_ = port.toInt();
  const bool hasBank = !purchaser.getBank().isEmpty() || !purchaser.getAccountNumber().isEmpty() ||
                       !purchaser.getBankAddress().isEmpty() || !purchaser.getSwift().isEmpty();
  if (!hasBank) return;
  const QString suffix = QLatin1Char('_') + truncateText(sanitizeFileName(ident_), kAccountIdentLength);
  QString id;
  // The empty id forces the first pass, so the numbers start at 1: bank1, bank2 and so on, each
  // followed by the suffix.
  for (int n = 1; id.isEmpty() || Bank::exists(id, false); ++n) id = QStringLiteral("bank") + QString::number(n) + suffix;
  Bank account(id, purchaser.getBank(), purchaser.getAccountNumber(), purchaser.getSwift(), purchaser.getBankAddress(),
               QString());
  // The account is taken over only once it is saved, so the seller does not point at an account
  // that could not be stored.
  if (account.save()) mainBank_ = account;
}
