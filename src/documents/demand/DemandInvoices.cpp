/*
 * Collects unpaid invoices for one payment demand and works out the interest on them. An invoice
 * is read with its remaining debt, checked against the first invoice of the demand, and then
 * appended to the work table WZ. DemandTable::recalculate later walks that table, writes the
 * interest into each row and returns the total. The table functions share the WZ dataset and
 * report failure through their results, after logging it.
 */
#include "documents/demand/DemandInvoices.h"

#include "core/messages/MessageBox.h"
#include "core/messages/Messages.h"
#include "database/TFormDatabase.h"
#include "database/payments/InvoicePayment.h"
#include "platform/firebird/Dataset.h"
#include "records/common/RecordSupport.h"

#include <cmath>

namespace {

const QString kSource = QStringLiteral("LumenoCode\\forms\\Wezwanie");

// Null while there is no form database; each table function tests for that before using the
// dataset.
platform::Dataset* workTable() { return FormDatabase ? FormDatabase->dataset(QStringLiteral("WZ")) : nullptr; }

}  // namespace

std::optional<DemandInvoice> readDemandInvoice(const QString& number) {
  std::optional<DemandInvoice> found;
  forEachRow(QStringLiteral("SELECT NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, WALUTA, ZAPLACONA, DATA_WYST, DATA_PL, "
                            "NETTO, BRUTTO, WPLACONO, POZOSTALO, WPLACONO_KP FROM LUMENO WHERE NR_LUMENO = ?"),
             {number}, [&](platform::Dataset& row) {
               // Only the first row that could be read counts; later rows are passed over.
               if (found) return;
               DemandInvoice invoice;
               invoice.number = row.asString(QStringLiteral("NR_LUMENO"));
               invoice.sellerIdent = row.asString(QStringLiteral("ID_SPRZEDAWCY"));
               invoice.purchaserIdent = row.asString(QStringLiteral("ID_KONTRAHENTA"));
               invoice.currency = row.asString(QStringLiteral("WALUTA"));
               // A stored 0 marks the invoice as paid. A null counts as not paid, which is why it
               // is tested separately before the number is read.
               invoice.paid = !row.isNull(QStringLiteral("ZAPLACONA")) && row.asInteger(QStringLiteral("ZAPLACONA")) == 0;
               invoice.issueDate = row.asDateTime(QStringLiteral("DATA_WYST")).date();
               invoice.paymentDate = row.asDateTime(QStringLiteral("DATA_PL")).date();
               invoice.net = row.asDouble(QStringLiteral("NETTO"));
               invoice.gross = row.asDouble(QStringLiteral("BRUTTO"));
               // Without its corrections what it owes is unknown: it is not read then.
               const std::optional<InvoiceAccount> account = invoiceAccountOf(row);
               if (!account) return;
               invoice.stillDue = invoicePayment(*account).remaining;
               found = invoice;
             });
  return found;
}

// The first failing test decides the reason, so a paid invoice of another seller is refused as
// Paid. For the first invoice of a demand, passing it as both arguments leaves only the test for a
// remaining debt.
DemandRefusal checkDemandInvoice(const DemandInvoice& first, const DemandInvoice& invoice) {
  if (invoice.paid || invoice.stillDue <= 0) return DemandRefusal::Paid;
  if (invoice.sellerIdent != first.sellerIdent) return DemandRefusal::OtherSeller;
  if (invoice.purchaserIdent != first.purchaserIdent) return DemandRefusal::OtherPurchaser;
  if (invoice.currency != first.currency) return DemandRefusal::OtherCurrency;
  return DemandRefusal::None;
}

void showDemandRefusal(DemandRefusal refusal, const DemandInvoice& invoice) {
  switch (refusal) {
    case DemandRefusal::None:
      return;
    case DemandRefusal::Paid: {
      // This refusal builds its own box because the text names the invoice; the other three use
      // stored messages.
      MessageBoxRequest box;
      box.caption = QStringLiteral("Uwaga");
      box.icon = MessageBoxRequest::Icon::Warning;
      box.text = QStringLiteral("Faktura nr ") + invoice.number +
                 QStringLiteral(" jest oznaczona jako zapłacona i nie można do niej wystawić wezwania do zapłaty.");
      presentMessageBox(box);
      return;
    }
    case DemandRefusal::OtherSeller:
      showMessageById(143);
      return;
    case DemandRefusal::OtherPurchaser:
      showMessageById(122);
      return;
    case DemandRefusal::OtherCurrency:
      showMessageById(139);
      return;
  }
}

QString demandCurrency(const QString& stored) { return stored == QLatin1String("PLN") ? QStringLiteral("zł") : stored; }

// From 11 March to 21 March gives 10 days, and the same day gives 0. An end before the start also
// gives 0, so an invoice not yet due bears no interest.
int delayDays(const QDate& firstDayOfDelay, const QDate& countedTo) {
  if (!firstDayOfDelay.isValid() || !countedTo.isValid()) return 0;
  return static_cast<int>(std::max<qint64>(0, firstDayOfDelay.daysTo(countedTo)));
}

// Simple interest on a year of 365 days, leap years included, rounded to whole cents. At 10
// percent, 30 days on 1000 give 8.219..., which is 821.9 cents, rounded to 822 and returned as
// 8.22.
double demandInterest(double ratePercent, int days, double amount) {
  const long double interest = static_cast<long double>(ratePercent) * days * 0.01L * amount * (1.0L / 365.0L);
  const long double cents = interest * 100.0L;
  long double rounded = std::floor(cents);
  // Half a cent or more goes up to the next cent.
  if (cents - rounded >= 0.5L) rounded += 1.0L;
  return static_cast<double>(rounded * 0.01L);
}

namespace DemandTable {

bool clear() {
  platform::Dataset* table = workTable();
  if (!table || !table->connection()) return false;
  try {
    // The rows are deleted by a statement and not through the dataset, so it is closed first and
    // opened again to show the empty table. The statement runs in the dataset's own transaction.
    // If it fails, the dataset can stay closed: append opens it again, while recalculate then
    // returns 0.
    table->close();
    table->connection()->execute(QStringLiteral("DELETE FROM WZ"), {}, &table->transaction());
    table->open();
    return true;
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("DemandTable::clear"), e);
    return false;
  }
}

bool append(const DemandInvoice& invoice, const QDate& today) {
  platform::Dataset* table = workTable();
  if (!table) return false;
  try {
    if (!table->isOpen()) table->open();
    table->append();
    table->setValue(QStringLiteral("NR_LUMENO"), invoice.number);
    table->setValue(QStringLiteral("DATA_WYST"), invoice.issueDate);
    table->setValue(QStringLiteral("NETTO"), invoice.net);
    table->setValue(QStringLiteral("BRUTTO"), invoice.gross);
    // Delay starts on the day after the payment date: an invoice payable by the 14th gets the
    // 15th. KWOTA is not set here; recalculate fills it in.
    table->setValue(QStringLiteral("DATA_OD"), invoice.paymentDate.addDays(1));
    table->setValue(QStringLiteral("DATA_DO"), today);
    table->setValue(QStringLiteral("POZOSTALO"), invoice.stillDue);
    table->post();
    return true;
  } catch (const std::exception& e) {
    // Drops the half-filled row, so that it is not left pending for the next append.
    if (table->state() != platform::DatasetState::Browse && table->isOpen()) table->cancel();
    logRecordError(kSource, QStringLiteral("DemandTable::append"), e);
    return false;
  }
}

std::optional<double> recalculate(double ratePercent, const QDate& countedTo, bool withInterest) {
  platform::Dataset* table = workTable();
  // A table that is absent or closed has nothing to add up and gives 0; an empty result is kept
  // for a failure during the calculation.
  if (!table || !table->isOpen()) return 0.0;
  double total = 0;
  try {
    // All rows are loaded before the loop, which relies on recordCount to reach the last one.
    table->fetchAll();
    const int current = table->recNo();
    for (int row = 0; row < table->recordCount(); ++row) {
      table->moveTo(row);
      const double remaining = table->isNull(QStringLiteral("POZOSTALO")) ? 0.0 : table->asDouble(QStringLiteral("POZOSTALO"));
      total += remaining;
      const double interest =
          demandInterest(ratePercent, delayDays(table->asDateTime(QStringLiteral("DATA_OD")).date(), countedTo), remaining);
      // The flag affects the total only; the interest is written to the row either way. Debts of
      // 100 and 200 with interest of 1 and 2 give 303 with the flag and 300 without it.
      if (withInterest) total += interest;
      table->edit();
      table->setValue(QStringLiteral("DATA_DO"), countedTo);
      table->setValue(QStringLiteral("KWOTA"), interest);
      table->post();
    }
    // Puts the cursor back on the row that was current before the walk; with no current row it
    // stays where the loop ended.
    if (current >= 0 && current < table->recordCount()) table->moveTo(current);
    return total;
  } catch (const std::exception& e) {
    // Cancels only the row being edited; rows already posted in this pass are not put back here.
    if (table->state() != platform::DatasetState::Browse) table->cancel();
    logRecordError(kSource, QStringLiteral("TFormWezwanie::calculateInterest"), e);
    return std::nullopt;
  }
}

}  // namespace DemandTable
