/*
 * Prints the VAT register of one seller: checks the input, builds the statement for the sales or
 * purchase view, and hands it to ListPrintout with the seller's heading and the period. The kind
 * selects both the view and its date column, and is passed on to the template as well.
 */
#include "documents/lists/Registry.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "documents/lists/ListParties.h"
#include "documents/lists/ListPrintout.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"

namespace {

constexpr int kWrongDates = 104;
constexpr int kNoRecordChosen = 116;
constexpr int kRecordNotFound = 117;

}  // namespace

// The values are bound in the order of the '?' marks: seller, contractor if there is one, from,
// to. A new condition must add its text and its value at the same place.
ListStatement registryStatement(int kind, const QDate& from, const QDate& to, const QString& seller,
                                const QString& contractor) {
  // Both names come from this fixed pair, never from input.
  const QString view = kind == 1 ? QStringLiteral("V_REJESTR_FAKTUR_ZAK_ALL") : QStringLiteral("V_REJESTR_FAKTUR_ALL_SUMAN");
  // Kind 1 alone means purchases; another value gives the sales view and the sale date.
  const QString date = kind == 1 ? QStringLiteral("DATA_WYST") : QStringLiteral("DATA_SPRZEDAZY");
  ListStatement statement;
  // The LEFT JOIN keeps a document whose contractor version is not in KONTRAHENCI; its K columns
  // are then null.
  statement.sql = QStringLiteral("SELECT V.*, V.%2 AS DATA_REJESTRU, K.FIRMA, K.NAZWISKO, K.ULICA, K.NR_DOMU, "
                                 "K.NR_LOKALU, K.KOD, K.MIEJSCOWOSC, K.NIP FROM %1 V "
                                 "LEFT JOIN KONTRAHENCI K ON V.IDENT_KONTRAHENTA_DANE = K.IDENT "
                                 "WHERE V.ID_SPRZEDAWCY = ?")
                      .arg(view, date);
  statement.params = {seller};
  if (!contractor.isEmpty()) {
    statement.sql += QStringLiteral(" AND V.IDENT_KONTRAHENTA = ?");
    statement.params << contractor;
  }
  // Both end days are included. Sorting by length before text puts number "9" ahead of "10", which
  // plain text order would reverse; trim keeps padding out of the length.
  statement.sql += QStringLiteral(" AND V.%1 BETWEEN ? AND ? ORDER BY V.%1, char_length(trim(V.NR_LUMENO)), V.NR_LUMENO")
                       .arg(date);
  statement.params << from << to;
  return statement;
}

Registry::Registry(int kind, const QDate& from, const QDate& to, QString seller, QString contractor)
    : kind_(kind), from_(from), to_(to), seller_(std::move(seller)), contractor_(std::move(contractor)) {}

bool Registry::validate() const {
  // A period of one day passes, since from may equal to.
  if (!from_.isValid() || !to_.isValid() || from_ > to_) {
    showMessageById(kWrongDates);
    return false;
  }
  if (seller_.isEmpty()) {
    showMessageById(kNoRecordChosen);
    return false;
  }
  // Reached only with a seller given, so the database is asked last. An empty contractor means no
  // restriction and is not looked up.
  if (!listSellerExists(seller_) || (!contractor_.isEmpty() && !listPurchaserExists(contractor_))) {
    showMessageById(kRecordNotFound);
    return false;
  }
  return true;
}

std::pair<bool, QString> Registry::prepare(OutputMode mode) {
  // The report comes first: without it validate is not called and shows no message.
  platform::Report* report = getReport(19);
  if (!report || !validate()) return {false, QString()};
  const ListStatement statement = registryStatement(kind_, from_, to_, seller_, contractor_);
  // The seller's existence and data are read by separate calls; if the second finds nothing, the
  // heading is printed with empty fields.
  const ListSeller seller = readListSeller(seller_).value_or(ListSeller{});
  return ListPrintout("CommonCode\\reports\\RepRegistry", "Registry::prepare")
      .run(mode, report, &statement,
           [&](platform::Report& r) {
             setTextVariable(r, QStringLiteral("vendor"),
                             appendLineBreak(seller.company) + appendLineBreak(seller.addressLine) +
                                 QStringLiteral("NIP: ") + seller.nip);
             r.setVariable(QStringLiteral("bType"), kind_);
             r.setVariable(QStringLiteral("dSuma"), 0.0);
             setTextVariable(r, QStringLiteral("Od"), formatDateDots(from_));
             setTextVariable(r, QStringLiteral("Do"), formatDateDots(to_));
           },
           QStringLiteral("Rejestr"));
}
