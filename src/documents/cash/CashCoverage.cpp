#include "documents/cash/CashCoverage.h"

#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"

#include <algorithm>
#include <stdexcept>

std::optional<bool> coveredByCash(const QString& invoice) {
  std::optional<bool> covered;
  forEachRow(QStringLiteral("SELECT POZOSTALO, WPLACONO_KP FROM LUMENO WHERE NR_LUMENO = ?"), {invoice},
             [&](platform::Dataset& q) {
               const double remaining = q.asDouble(QStringLiteral("POZOSTALO"));
               covered = remaining > 0 && q.asDouble(QStringLiteral("WPLACONO_KP")) >= remaining;
             });
  return covered;
}

double cashPaidFor(double cashSum, double remaining) { return std::max(0.0, std::min(cashSum, remaining)); }

void settleCashPaid(const QString& invoice, bool coveredBefore, BusinessWork& work) {
  double sum = 0;
  double remaining = 0;
  bool stored = false;
  // Read in the unit's transaction: the receipts as the unit leaves them.
  const bool read = forEachRow(
      QStringLiteral("SELECT L.POZOSTALO, (SELECT COALESCE(SUM(K.KWOTA), 0) FROM KP K WHERE K.FAKTURA = L.NR_LUMENO) "
                     "AS SUMA FROM LUMENO L WHERE L.NR_LUMENO = ?"),
      {invoice}, [&](platform::Dataset& q) {
        remaining = q.asDouble(QStringLiteral("POZOSTALO"));
        sum = q.asDouble(QStringLiteral("SUMA"));
        stored = true;
      });
  if (!read) throw std::runtime_error("the cash receipts of " + invoice.toStdString() + " could not be read");
  if (!stored) return;
  const double paid = cashPaidFor(sum, remaining);
  const bool covered = remaining > 0 && paid >= remaining;
  if (!work.run(QStringLiteral("UPDATE LUMENO SET WPLACONO_KP = ? WHERE NR_LUMENO = ?"), {paid, invoice}))
    throw std::runtime_error("the cash paid of " + invoice.toStdString() + " was not updated");
  if (covered != coveredBefore &&
      !work.run(QStringLiteral("UPDATE LUMENO SET ZAPLACONA = ? WHERE NR_LUMENO = ?"), {covered ? 0 : 1, invoice}))
    throw std::runtime_error("the paid flag of " + invoice.toStdString() + " was not updated");
}
