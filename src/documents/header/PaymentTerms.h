#pragma once

#include <QDate>
#include <QString>

#include <optional>

// What a payment-term preset makes of the payment date.
struct PaymentDateFromTerm {
  // The user picks the date ("Wybierz datę", "Inne"): the picker is enabled, the date kept.
  bool userPicks = false;
  // The date the term gives; none when it keeps the date it had.
  std::optional<QDate> date;
  // The term names a number of days that is not a whole number ("x dni").
  bool unreadableDays = false;
};

// The payment date of a payment-term preset, compared trimmed and in lower case:
// "wybierz datę" and "inne" leave it to the user; "dzisiaj" is today; "w dniu wystawienia"
// and "zgodnie z umową" the issue date; "w dniu dostawy" the delivery date; a text holding
// "dni" the issue date plus the whole number before the first "dni" (spaces removed, so
// "  14  dni " is 14 days); any other text changes nothing.
PaymentDateFromTerm paymentDateFromTerm(const QString& term, const QDate& issueDate, const QDate& deliveryDate,
                                        const QDate& today);
