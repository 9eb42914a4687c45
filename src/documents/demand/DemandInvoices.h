#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The invoices of a payment reminder or demand: which ones a demand may name together,
// what each still owes, the interest for late payment, and the work table WZ of the
// working database that the demand's grid shows and its printout reads.

// One sales invoice as the demand reads it from LUMENO.
struct DemandInvoice {
  QString number;
  QString sellerIdent;
  QString purchaserIdent;
  QString currency;  // WALUTA as stored
  bool paid = false;  // ZAPLACONA 0
  QDate issueDate;
  QDate paymentDate;
  double net = 0;
  double gross = 0;
  // What it owes now: after its corrections and the cash receipts booked to it
  // (InvoicePayment).
  double stillDue = 0;
};

// The invoice of the number; none when there is no such invoice or it cannot be read.
std::optional<DemandInvoice> readDemandInvoice(const QString& number);

// Why an invoice cannot join the demand that began with the first one. The checks run in
// this order: a paid invoice (or one that owes nothing now), another seller, another
// purchaser, another currency (the stored texts compared as they are).
enum class DemandRefusal { None, Paid, OtherSeller, OtherPurchaser, OtherCurrency };
DemandRefusal checkDemandInvoice(const DemandInvoice& first, const DemandInvoice& invoice);
// Tells the user why the invoice was refused (the "Uwaga" box naming a paid invoice, or
// message 143, 122 or 139).
void showDemandRefusal(DemandRefusal refusal, const DemandInvoice& invoice);

// The currency a demand prints: "zł" for "PLN", any other text as it is.
QString demandCurrency(const QString& stored);

// The whole days from the first day of delay to the day interest is counted to; 0 when
// that day is not later.
int delayDays(const QDate& firstDayOfDelay, const QDate& countedTo);
// Yearly rate (percent) x days x 0.01 x amount / 365 in extended precision, rounded half up
// to 2 decimals.
double demandInterest(double ratePercent, int days, double amount);

// The work table WZ: one row per invoice of the demand being made.
namespace DemandTable {
// Empties the table; false when it could not be emptied (logged).
bool clear();
// A row for the invoice: its number, dates, net and gross, what it still owes, the first
// day of delay (the day after its payment date) and today as the last day counted.
bool append(const DemandInvoice& invoice, const QDate& today);
// Recomputes the interest (KWOTA) and the last day counted (DATA_DO) of every row and gives
// the total: the amounts still due, with the interest when it is shown. None when the
// table could not be written (logged; the rows after the failing one keep their values).
std::optional<double> recalculate(double ratePercent, const QDate& countedTo, bool withInterest);
}  // namespace DemandTable
