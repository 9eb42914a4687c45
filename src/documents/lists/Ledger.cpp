/*
 * Prints one seller's ledger for a period. prepare checks the report and the seller ident, then
 * the seller's record, then the dates, and stops at the first failure; only then does it build the
 * statement and hand it to ListPrintout. The seller's data go into report variables, while the
 * entries come from the query.
 */
#include "documents/lists/Ledger.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "documents/lists/ListParties.h"
#include "documents/lists/ListPrintout.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"
#include "records/purchasers/Purchaser.h"

namespace {

constexpr int kWrongDates = 104;
constexpr int kRecordNotFound = 117;

}  // namespace

// The three '?' marks bind seller, from and to in that order, and BETWEEN includes both end days.
// The left join keeps entries without a contractor row. Sorting by trimmed length first puts
// 9/2017 before 10/2017.
ListStatement ledgerStatement(const QString& seller, const QDate& from, const QDate& to) {
  // The counterparty's name (KONTRAHENT) is its company, or the person's name when it has
  // none: the ledger names a private buyer too.
  return {QStringLiteral("SELECT V_PKPIR.*, K.FIRMA, %1 AS KONTRAHENT, K.ULICA, K.NR_DOMU, K.NR_LOKALU, K.KOD, "
                         "K.MIEJSCOWOSC FROM V_PKPIR LEFT JOIN KONTRAHENCI K ON V_PKPIR.IDENT_KONTRAHENTA_DANE = K.IDENT "
                         "WHERE V_PKPIR.IDENT_SPRZEDAWCY = ? AND V_PKPIR.DATA_WYSTAWIENIA BETWEEN ? AND ? "
                         "ORDER BY V_PKPIR.DATA_WYSTAWIENIA, char_length(trim(V_PKPIR.NR_LUMENO)), "
                         "trim(V_PKPIR.NR_LUMENO)")
              .arg(Purchaser::displayNameSql(QStringLiteral("K"))),
          {seller, from, to}};
}

Ledger::Ledger(QString seller, const QDate& from, const QDate& to, bool titlePage)
    : seller_(std::move(seller)), from_(from), to_(to), titlePage_(titlePage) {}

std::pair<bool, QString> Ledger::prepare(OutputMode mode) {
  platform::Report* report = getReport(12);
  // An empty seller box prints nothing, without a message.
  if (!report || seller_.isEmpty()) return {false, QString()};
  // Read before the dates are checked, so with an unknown seller and wrong dates only message 117
  // appears.
  const std::optional<ListSeller> seller = readListSeller(seller_);
  if (!seller) {
    showMessageById(kRecordNotFound);
    return {false, QString()};
  }
  // Equal dates pass and give a one-day ledger. Validity is tested as well, since comparing with a
  // null date would not reliably reject it.
  if (!from_.isValid() || !to_.isValid() || from_ > to_) {
    showMessageById(kWrongDates);
    return {false, QString()};
  }
  const ListStatement statement = ledgerStatement(seller_, from_, to_);
  return ListPrintout("CommonCode\\reports\\RepLedger", "Ledger::prepare")
      .run(mode, report, &statement,
           [&](platform::Report& r) {
             // The title page is switched by a report variable; the statement is the same with or
             // without it.
             r.setVariable(QStringLiteral("bVisible"), titlePage_);
             setTextVariable(r, QStringLiteral("Od"), formatDateDots(from_));
             setTextVariable(r, QStringLiteral("Do"), formatDateDots(to_));
             r.setVariable(QStringLiteral("dKwota"), 0);
             setTextVariable(r, QStringLiteral("sprzedawca1"), seller->displayName);
             setTextVariable(r, QStringLiteral("sprzedawca2"), seller->printText);
           },
           QStringLiteral("Ksiega"));
}
