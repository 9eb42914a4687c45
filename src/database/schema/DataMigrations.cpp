/*
 * Carries out two changes of stored data. The discount sign is a fixed list of statements and goes
 * through runDataMigration. The bank accounts need a loop over rows, so moveSellerBankAccountsOnce
 * puts its own commit, record and rollback around moveSellerBankAccounts, which runs moveAccounts
 * twice and carries the running number from the first pass into the second.
 */
#include "database/schema/DataMigrations.h"

#include "core/convert/Converter.h"
#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "database/schema/AppliedMigrations.h"
#include "database/schema/SchemaChange.h"
#include "platform/text/ErrorText.h"

#include <QStringList>

// Negation undoes itself: a discount of 5 becomes -5, and a second run would make it 5 again. The
// nine statements must therefore stand or fall together, as a half-done run would leave the tables
// with mixed signs.
bool reverseDiscountSign(int broughtVersion) {
  return runDataMigration(kMigrationDiscountSign,
                          {QStringLiteral("UPDATE KONTRAHENCI SET RABAT=(-1)*RABAT;"),
                           QStringLiteral("UPDATE POZYCJE SET RABAT=(-1)*RABAT;"),
                           QStringLiteral("UPDATE POZYCJE_ZAK SET RABATPR=(-1)*RABATPR;"),
                           QStringLiteral("UPDATE POZYCJE_ZBIORCZE SET RABATPR=(-1)*RABATPR;"),
                           QStringLiteral("UPDATE POZYCJE_ZLECENIA SET RABATPR=(-1)*RABATPR;"),
                           QStringLiteral("UPDATE WYST_POZYCJE SET RABATPR=(-1)*RABATPR;"),
                           QStringLiteral("UPDATE WYST_POZYCJE_PROFORMA SET RABATPR=(-1)*RABATPR;"),
                           QStringLiteral("UPDATE WYST_POZYCJE_ZAL SET RABATPR=(-1)*RABATPR;"),
                           QStringLiteral("UPDATE ZBIORCZE SET RABAT=(-1)*RABAT;")},
                          broughtVersion);
}

namespace {

// One pass of the bank-account move: for each row of the query, an account row and the
// seller's link to it. number is the running number of the first row of this pass.
bool moveAccounts(const QString& sql, int number, const QString& nameColumn, const QString& numberColumn,
                  const QString& swiftColumn, const QString& addressColumn, const QString& linkColumn, int& moved) {
  auto query = DataAccessI::newQuery(DatasetKind::StaticQuery, sql);
  if (!query) return false;
  moved = 0;
  while (moved < query->count()) {
    const QString ident = query->getString(QStringLiteral("IDENT"));
    // With number 1, two rows moved and a cleaned name ABCDEFGHIJK the id is bank3_ABCDEFGHI. The
    // number keeps apart sellers whose first nine characters agree. Fourteen characters are fixed
    // or taken by the name, which leaves six digits within the 20 of ID_BANKU.
    const QString id = QStringLiteral("bank") + QString::number(number + moved) + QLatin1Char('_') +
                       sanitizeFileName(ident).left(9);
    const QVariantList account = {id, query->getString(nameColumn), query->getString(numberColumn),
                                  query->getString(swiftColumn), query->getString(addressColumn)};
    if (!DataAccessI::useDynamic(
            QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER, SWIFT, ADRES) VALUES (?, ?, ?, ?, ?)"),
            false, true, account))
      return false;
    // A column name cannot be bound as a parameter, so it is put into the text; it comes from the
    // two fixed calls below.
    if (!DataAccessI::useDynamic(QStringLiteral("UPDATE SPRZEDAWCY SET %1 = ? WHERE IDENT = ?").arg(linkColumn), false,
                                 true, {id, ident}))
      return false;
    query->next();
    ++moved;
  }
  return true;
}

}  // namespace

bool moveSellerBankAccounts() {
  int first = 0;
  // In SQL a NULL part makes the whole concatenation NULL, hence the IIF around each part of the
  // number.
  if (!moveAccounts(QStringLiteral("SELECT IDENT, BANK, IIF(NR_RKU1 IS NULL, '', NR_RKU1) || IIF(NR_RKU2 IS NULL, '', "
                                   "NR_RKU2)    || IIF(NR_RKU3 IS NULL , '', NR_RKU3) AS NUMER, SWIFT, ADRES_BANKU    "
                                   "FROM SPRZEDAWCY WHERE WIDOCZNY = '1' AND (NR_RKU3 <> '')     ORDER BY IDENT;"),
                    1, QStringLiteral("BANK"), QStringLiteral("NUMER"), QStringLiteral("SWIFT"),
                    QStringLiteral("ADRES_BANKU"), QStringLiteral("ID_BANK_POD"), first))
    return false;
  int second = 0;
  // If the first pass moved 3 accounts it used the numbers 1 to 3, and this one starts at 4.
  return moveAccounts(QStringLiteral("SELECT IDENT, BANKW, NR_RKUW, SWIFTW, ADRES_BANKUW FROM SPRZEDAWCY    WHERE "
                                     "WIDOCZNY = '1' AND (NR_RKUW <> '') ORDER BY IDENT;"),
                      first + 1, QStringLiteral("BANKW"), QStringLiteral("NR_RKUW"), QStringLiteral("SWIFTW"),
                      QStringLiteral("ADRES_BANKUW"), QStringLiteral("ID_BANK_ZAG"), second);
}

// Writes the record without consulting it, so asking migrationApplied beforehand is up to the
// caller.
bool moveSellerBankAccountsOnce() {
  // Commits earlier work first, so that the rollback below reaches only the move.
  if (!schemaCommit()) return false;
  bool ok = false;
  try {
    ok = moveSellerBankAccounts();
  } catch (const std::exception& e) {
    // An exception leaves ok false and so ends in the same rollback as a failed statement.
    getLogging().error(QStringLiteral("CommonCode\\database\\UpdateDatabaseF updateDatabase ") + platform::errorText(e));
  }
  if (ok) ok = recordMigration(kMigrationBankAccounts);
  if (ok) return schemaCommit();
  schemaRollback();
  return false;
}
