/*
 * Looks up the seller whose details head a list and checks whether sellers and purchasers exist.
 * readListSeller goes through a replaceable reader and falls back to the SPRZEDAWCY table when
 * none is set. The existence checks query the database directly, so a replaced reader does not
 * affect them.
 */
#include "documents/lists/ListParties.h"

#include "core/convert/Converter.h"
#include "database/DataAccess.h"
#include "records/addresses/Address.h"

namespace {

std::optional<ListSeller> readFromTable(const QString& ident) {
  if (ident.isEmpty()) return std::nullopt;
  auto row = DataAccessI::newQuery(
      DatasetKind::StaticQuery,
      QStringLiteral("SELECT FIRMA, NAZWISKO, ULICA, NR_DOMU, NR_LOKALU, KOD, MIEJSCOWOSC, NIP, REGON, TELEFON, EMAIL "
                     "FROM SPRZEDAWCY WHERE IDENT = ?"),
      {ident});
  // A failed query and an unknown ident give the same empty result, so the caller cannot tell them
  // apart.
  if (!row || !row->hasRecords()) return std::nullopt;
  const Address address(row->getString(QStringLiteral("ULICA")), row->getString(QStringLiteral("NR_DOMU")),
                        row->getString(QStringLiteral("NR_LOKALU")), row->getString(QStringLiteral("KOD")),
                        row->getString(QStringLiteral("MIEJSCOWOSC")), QString(), QString());
  ListSeller seller;
  seller.company = row->getString(QStringLiteral("FIRMA"));
  // A seller without a company is shown under NAZWISKO; company itself stays empty.
  seller.displayName = seller.company.isEmpty() ? row->getString(QStringLiteral("NAZWISKO")) : seller.company;
  seller.addressLine = address.getOneLine(false);
  seller.nip = row->getString(QStringLiteral("NIP"));
  const QString regon = row->getString(QStringLiteral("REGON"));
  const QString phone = row->getString(QStringLiteral("TELEFON"));
  const QString mail = row->getString(QStringLiteral("EMAIL"));
  QString text = seller.addressLine;
  // Empty fields add no line, so a seller with only a NIP gets the address and one line below it.
  if (!seller.nip.isEmpty()) appendLine(text, QStringLiteral("NIP: ") + seller.nip);
  if (!regon.isEmpty()) appendLine(text, QStringLiteral("REGON: ") + regon);
  if (!phone.isEmpty()) appendLine(text, QStringLiteral("tel.: ") + phone);
  if (!mail.isEmpty()) appendLine(text, QStringLiteral("e-mail: ") + mail);
  seller.printText = text;
  return seller;
}

// A static inside the function is created on first use, so a reader can be set even during static
// initialisation.
ListSellerReader& reader() {
  static ListSellerReader current;
  return current;
}

}  // namespace

// Setting an empty reader brings back reading from the table.
void setListSellerReader(ListSellerReader r) { reader() = std::move(r); }

std::optional<ListSeller> readListSeller(const QString& ident) {
  return reader() ? reader()(ident) : readFromTable(ident);
}

bool listSellerExists(const QString& ident) {
  // An empty ident answers false without a query.
  return !ident.isEmpty() && DataAccessI::exists(QStringLiteral("SELECT 1 FROM SPRZEDAWCY WHERE IDENT = ?"), {ident});
}

bool listPurchaserExists(const QString& ident) {
  return !ident.isEmpty() && DataAccessI::exists(QStringLiteral("SELECT 1 FROM KONTRAHENCI WHERE IDENT = ?"), {ident});
}
