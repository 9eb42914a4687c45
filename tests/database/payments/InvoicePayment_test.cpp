// What a sales invoice has paid and still owes: its gross after its stored corrections, less
// what was paid when it was issued and in cash since; and a correction's change in the
// invoice's currency.
#include "database/payments/InvoicePayment.h"

#include <gtest/gtest.h>

namespace {

// Invoice 327,00 (as in a shop's first day), nothing paid when it was issued unless said.
InvoiceAccount invoiceOf327(double corrections, double cash = 0, bool paidFlag = false, double booked = 0) {
  // The correction and the cash are stored as given and take no part in any sum here, so the
  // function under test has to combine them itself.
  InvoiceAccount account;
  account.paidFlag = paidFlag;
  account.gross = 327.0;
  account.booked = booked;
  // What is left is the gross less the booked part alone: booked 100 gives 227, whatever the
  // corrections and the cash are.
  account.left = 327.0 - booked;
  account.cash = cash;
  account.corrections = corrections;
  return account;
}

TEST(InvoicePayment, AnInvoiceOwesItsGrossAfterItsCorrectionsLessWhatWasPaid) {
  struct Case {
    const char* name;
    InvoiceAccount account;
    double paid;
    double remaining;
  };
  const Case cases[] = {
      {"invoice alone", invoiceOf327(0), 0, 327.0},
      {"one correction down", invoiceOf327(-30.75), 0, 296.25},
      {"two corrections down", invoiceOf327(-30.75 - 0.1), 0, 296.15},
      {"a correction up", invoiceOf327(10.0), 0, 337.0},
      {"a correction to zero", invoiceOf327(-327.0), 0, 0},
      {"cash after a correction down, whole", invoiceOf327(-30.75, 296.25), 296.25, 0},
      {"cash after a correction down, part", invoiceOf327(-30.75, 200.0), 200.0, 96.25},
      {"cash after a correction up, the old gross", invoiceOf327(10.0, 327.0), 327.0, 10.0},
      {"paid when issued, then corrected down: paid what it owes, never more",
       invoiceOf327(-30.75, 0, false, 327.0), 296.25, 0},
      {"part paid when issued and in cash", invoiceOf327(-30.75, 96.25, false, 100.0), 196.25, 100.0},
      {"marked paid: paid what it owes now", invoiceOf327(-30.75, 0, true), 296.25, 0},
      {"marked paid, corrected to zero", invoiceOf327(-327.0, 0, true), 0, 0},
      {"marked paid, no correction", invoiceOf327(0, 0, true), 327.0, 0},
  };
  for (const Case& c : cases) {
    const InvoicePayment payment = invoicePayment(c.account);
    // The comparison allows four units in the last place, enough for the binary error of 327 -
    // 30.75 - 0.1. Against an expected 0 that leaves practically no room, so a tiny leftover from
    // a subtraction fails.
    EXPECT_DOUBLE_EQ(payment.paid, c.paid) << c.name;
    EXPECT_DOUBLE_EQ(payment.remaining, c.remaining) << c.name;
  }
}

// The cash a receipt may book to the invoice is what it owes before the receipts.
TEST(InvoicePayment, WhatIsDueBeforeTheCashFollowsTheCorrections) {
  EXPECT_DOUBLE_EQ(invoiceOf327(-30.75).dueBeforeCash(), 296.25);
  EXPECT_DOUBLE_EQ(invoiceOf327(10.0).dueBeforeCash(), 337.0);
  // A correction larger than the gross would give -73; the amount due stops at 0.
  EXPECT_DOUBLE_EQ(invoiceOf327(-400.0).dueBeforeCash(), 0);
  EXPECT_DOUBLE_EQ(invoiceOf327(-30.75, 0, false, 327.0).dueBeforeCash(), 0);
  EXPECT_DOUBLE_EQ(invoiceOf327(-30.75).correctedGross(), 296.25);
}

TEST(InvoicePayment, ACorrectionIsCountedInTheInvoicesCurrency) {
  struct Case {
    const char* name;
    StoredCorrection correction;
    StoredMoney invoice;
    double expected;
  };
  // The last number of a currency is the quantity its rate is quoted for: 10000 forints * 1.1033 /
  // 100 = 110.33. Between two foreign currencies both rates count: 10 * 4.40 / 4.00 = 11.
  const Case cases[] = {
      {"both in złoty, told three ways", {-30.75, {QStringLiteral("zł"), 1, 1}}, {QStringLiteral("PLN"), 1, 1}, -30.75},
      {"an empty code is the złoty", {-30.75, {QString(), 0, 1}}, {QStringLiteral("zł"), 4.5, 1}, -30.75},
      {"both in euro at other rates: the euro as it stands",
       {-10.0, {QStringLiteral("EUR"), 4.30, 1}},
       {QStringLiteral("EUR"), 4.25, 1},
       -10.0},
      {"in euro on a złoty invoice", {-10.0, {QStringLiteral("EUR"), 4.3012, 1}}, {QStringLiteral("PLN"), 1, 1}, -43.01},
      {"in złoty on a euro invoice", {-43.0, {QStringLiteral("zł"), 1, 1}}, {QStringLiteral("EUR"), 4.30, 1}, -10.0},
      {"in forints quoted per 100 on a złoty invoice",
       {10000.0, {QStringLiteral("HUF"), 1.1033, 100}},
       {QStringLiteral("PLN"), 1, 1},
       110.33},
      {"in euro on a dollar invoice", {10.0, {QStringLiteral("EUR"), 4.40, 1}}, {QStringLiteral("USD"), 4.00, 1}, 11.0},
      {"a rate never stored counts as 1", {-10.0, {QStringLiteral("EUR"), 0, 1}}, {QStringLiteral("PLN"), 1, 1}, -10.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(inInvoiceCurrency(c.correction, c.invoice), c.expected) << c.name;
}

}  // namespace
