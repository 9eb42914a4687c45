/*
 * Works out how far cash receipts pay an invoice and keeps the invoice's stored cash sum and paid
 * flag in step with them. A caller first asks coveredByCash, then changes the receipts inside a
 * unit of work, and finally passes the earlier answer to settleCashPaid in that same unit.
 * Comparing coverage before and after lets the flag change only when the receipts cause it.
 */
#include "documents/cash/CashCoverage.h"

#include "database/payments/InvoicePayment.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"

#include <algorithm>
#include <stdexcept>

namespace {

// What the invoice had left to pay when it was issued, its stored corrections and the cash
// booked to it. Throws when it cannot be read; none when it is not stored.
std::optional<InvoiceAccount> cashAccountOf(const QString& invoice) {
  // Stays empty when the query succeeds without a row, which keeps "not stored" apart from a
  // failed read, since the latter throws.
  std::optional<InvoiceAccount> account;
  if (!forEachRow(QStringLiteral("SELECT POZOSTALO, WPLACONO_KP FROM LUMENO WHERE NR_LUMENO = ?"), {invoice},
                  [&](platform::Dataset& q) {
                    account.emplace();
                    account->left = q.asDouble(QStringLiteral("POZOSTALO"));
                    account->cash = q.asDouble(QStringLiteral("WPLACONO_KP"));
                  }))
    throw std::runtime_error("the invoice " + invoice.toStdString() + " could not be read");
  if (!account) return std::nullopt;
  const std::optional<double> corrections = storedCorrectionsOf(invoice);
  if (!corrections) throw std::runtime_error("the corrections of " + invoice.toStdString() + " could not be read");
  account->corrections = *corrections;
  return account;
}

// The test for an amount above zero matters: with nothing owed, 0 >= 0 would otherwise count as
// covered by cash.
bool covers(double cashPaid, double due) { return due > 0 && cashPaid >= due; }

}  // namespace

std::optional<bool> coveredByCash(const QString& invoice) {
  // Read errors are logged and become an empty answer, so callers cannot tell them from an invoice
  // that is not stored.
  try {
    const std::optional<InvoiceAccount> account = cashAccountOf(invoice);
    if (!account) return std::nullopt;
    return covers(account->cash, account->dueBeforeCash());
  } catch (const std::exception& e) {
    logRecordError(QStringLiteral("CommonCode\\documents\\CashCoverage"), QStringLiteral("coveredByCash"), e);
    return std::nullopt;
  }
}

// With 100 remaining, receipts of 120 give 100 and receipts of 40 give 40; with -20 remaining the
// inner minimum is -20 and the result 0.
double cashPaidFor(double cashSum, double remaining) { return std::max(0.0, std::min(cashSum, remaining)); }

void settleCashPaid(const QString& invoice, bool coveredBefore, BusinessWork& work) {
  // Read in the unit's transaction: the receipts as the unit leaves them.
  const std::optional<InvoiceAccount> account = cashAccountOf(invoice);
  // An invoice that is not stored has nothing to update, and the caller's unit goes on.
  if (!account) return;
  const double due = account->dueBeforeCash();
  double sum = 0;
  // COALESCE turns the null sum of an invoice without receipts into 0, so removing the last
  // receipt resets the cash paid.
  if (!forEachRow(QStringLiteral("SELECT COALESCE(SUM(KWOTA), 0) AS SUMA FROM KP WHERE FAKTURA = ?"), {invoice},
                  [&](platform::Dataset& q) { sum = q.asDouble(QStringLiteral("SUMA")); }))
    throw std::runtime_error("the cash receipts of " + invoice.toStdString() + " could not be read");
  const double paid = cashPaidFor(sum, due);
  // Uses the newly computed sum, not the stored WPLACONO_KP, which still holds the value from
  // before the change.
  const bool covered = covers(paid, due);
  if (!work.run(QStringLiteral("UPDATE LUMENO SET WPLACONO_KP = ? WHERE NR_LUMENO = ?"), {paid, invoice}))
    throw std::runtime_error("the cash paid of " + invoice.toStdString() + " was not updated");
  // If 100 is due and receipts of 60 and 40 lose the 40, coverage goes from true to false and
  // ZAPLACONA becomes 1. If it was not covered before and still is not, the flag stays untouched.
  if (covered != coveredBefore &&
      !work.run(QStringLiteral("UPDATE LUMENO SET ZAPLACONA = ? WHERE NR_LUMENO = ?"), {covered ? 0 : 1, invoice}))
    throw std::runtime_error("the paid flag of " + invoice.toStdString() + " was not updated");
}
