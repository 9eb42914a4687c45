/*
 * Settles a paid amount in plain doubles and rounds only the remainder, from which the unpaid flag
 * is taken. The payment form can first replace the paid amount through paidOnPaymentForm.
 */
#include "documents/items/PaidAmounts.h"

#include "records/classification/DocumentTypes.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

PaidSettlement settlePaid(double paid, double gross, double previousAdvances, int correction) {
  const double due = gross - previousAdvances;
  PaidSettlement result;
  // With gross 100, advances 30 and paid 90, due is 70: paid becomes 70 and remaining 0. With
  // correction 2, paid stays 90 and remaining is -20, which also gives zaplacona 0.
  if (paid > 0.0)
    result.paid = correction == 2 ? paid : std::min(paid, due);
  // The remainder in units of 0.0001; nearbyint rounds a tie to the even unit.
  const double units = std::nearbyint((due - result.paid) * 10000.0);
  result.remaining = units / 10000.0;
  // Testing the rounded units keeps floating-point noise from marking a settled document unpaid.
  result.zaplacona = units > 0.0 ? 1 : 0;
  return result;
}

bool isPaidPaymentForm(const QString& form) {
  static const QStringList paidForms = {QStringLiteral("zapłacono gotówką"), QStringLiteral("zapłacono przelewem"),
                                        QStringLiteral("kartą płatniczą"),   QStringLiteral("kartą kredytową"),
                                        QStringLiteral("bacs"),              QStringLiteral("PayPal")};
  return paidForms.contains(form);
}

double paidOnPaymentForm(const QString& form, const DocumentTypes& types, double gross, double paid) {
  if (isPaidPaymentForm(form) && types.kind != 6) return gross;
  return types.advanceStage == 2 ? paid : 0.0;
}
