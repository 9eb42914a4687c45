#include "database/payments/InvoicePayment.h"

#include "core/convert/Converter.h"
#include "core/log/Logging.h"
#include "database/TFormDatabase.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/ErrorText.h"

#include <algorithm>

namespace {

// Amounts are stored with four decimals: sums of them are taken back to that grid, so that
// what is owed compares with zero as the user reads it.
constexpr int kStoredDecimals = 4;
constexpr int kGrosze = 2;

bool isZloty(const QString& code) {
  const QString c = code.trimmed();
  return c.isEmpty() || c.compare(QLatin1String("PLN"), Qt::CaseInsensitive) == 0 || c == QStringLiteral("zł");
}

QString currencyOf(const StoredMoney& money) {
  return isZloty(money.code) ? QStringLiteral("PLN") : money.code.trimmed().toUpper();
}

}  // namespace

double inInvoiceCurrency(const StoredCorrection& correction, const StoredMoney& invoice) {
  if (currencyOf(correction.money) == currencyOf(invoice)) return correction.grossChange;
  // Złoty per unit of each currency; the złoty itself is 1 whatever rate it was stored with.
  const auto perUnit = [](const StoredMoney& money) {
    if (isZloty(money.code)) return 1.0;
    return (money.rate > 0 ? money.rate : 1.0) / std::max(1, money.units);
  };
  return roundTo(correction.grossChange * perUnit(correction.money) / perUnit(invoice), kGrosze);
}

double InvoiceAccount::correctedGross() const { return std::max(0.0, roundTo(gross + corrections, kStoredDecimals)); }

double InvoiceAccount::dueBeforeCash() const { return std::max(0.0, roundTo(left + corrections, kStoredDecimals)); }

InvoicePayment invoicePayment(const InvoiceAccount& account) {
  const double owed = account.correctedGross();
  if (account.paidFlag) return {owed, 0};
  const double remaining = roundTo(account.left + account.corrections - account.cash, kStoredDecimals);
  if (remaining <= 0) return {owed, 0};
  return {account.booked + account.cash, remaining};
}

std::optional<double> storedCorrectionsOf(const QString& invoiceNumber) {
  if (!FormDatabase) return std::nullopt;
  // Its own cursor: the data module's shared queries may be in use by whoever asks.
  platform::Dataset rows(QStringLiteral("InvoiceCorrections"), &FormDatabase->MainDatabase);
  try {
    // RODZAJ_KOR beginning with T or Y (any case) marks the correction of an advance
    // invoice, whose number may equal a sales invoice's: only the others correct a sales
    // invoice.
    rows.setSql(QStringLiteral(
        "SELECT K.BRUTTO, K.WALUTA, K.KURS, K.PRZELICZNIK, L.WALUTA AS L_WALUTA, L.KURS AS L_KURS, "
        "L.PRZELICZNIK AS L_PRZELICZNIK FROM LUMENO_KORYG K JOIN LUMENO L ON L.NR_LUMENO = K.NR_LUMENO "
        "WHERE K.NR_LUMENO = ? AND UPPER(SUBSTRING(COALESCE(K.RODZAJ_KOR, '') FROM 1 FOR 1)) NOT IN ('T', 'Y')"));
    rows.setParams({invoiceNumber});
    rows.open();
    rows.fetchAll();
    double sum = 0;
    for (int row = 0; row < rows.recordCount(); ++row) {
      rows.moveTo(row);
      const StoredCorrection correction{
          rows.asDouble(QStringLiteral("BRUTTO")),
          {rows.asString(QStringLiteral("WALUTA")), rows.asDouble(QStringLiteral("KURS")),
           int(rows.asInteger(QStringLiteral("PRZELICZNIK")))}};
      const StoredMoney invoice{rows.asString(QStringLiteral("L_WALUTA")), rows.asDouble(QStringLiteral("L_KURS")),
                                int(rows.asInteger(QStringLiteral("L_PRZELICZNIK")))};
      sum += inInvoiceCurrency(correction, invoice);
    }
    rows.close();
    return roundTo(sum, kStoredDecimals);
  } catch (const std::exception& e) {
    getLogging().error(QStringLiteral("CommonCode\\database\\InvoicePayment storedCorrectionsOf ") +
                       platform::errorText(e));
    return std::nullopt;
  }
}

std::optional<InvoiceAccount> invoiceAccountOf(const platform::Dataset& row) {
  const std::optional<double> corrections = storedCorrectionsOf(row.asString(QStringLiteral("NR_LUMENO")));
  if (!corrections) return std::nullopt;
  InvoiceAccount account;
  account.paidFlag = !row.isNull(QStringLiteral("ZAPLACONA")) && row.asInteger(QStringLiteral("ZAPLACONA")) == 0;
  account.gross = row.asDouble(QStringLiteral("BRUTTO"));
  account.booked = row.asDouble(QStringLiteral("WPLACONO"));
  account.left = row.asDouble(QStringLiteral("POZOSTALO"));
  account.cash = row.asDouble(QStringLiteral("WPLACONO_KP"));
  account.corrections = *corrections;
  return account;
}
