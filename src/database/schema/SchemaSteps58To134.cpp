// The steps of the version chain for versions 58 to 133; the last brings the schema to
// 134. Plain steps are data; steps 58, 61, 68, 77, 82, 86, 89, 107, 109 and 132 have hand-written
// operations.

#include "database/DataAccess.h"
#include "database/schema/AppliedMigrations.h"
#include "database/schema/CreatedTables.h"
#include "database/schema/DataMigrations.h"
#include "database/schema/Keys.h"
#include "database/schema/SchemaChange.h"
#include "database/schema/SchemaStepBuilders.h"
#include "database/views/ReportViews.h"
#include "platform/firebird/FbError.h"

#include "core/ini/IniFile.h"

using namespace schema_steps;

namespace {

// The document tables that carry party and snapshot columns, in the order of step 61.
const char* const kPartyTables[] = {"ZAKUPOWE", "ZBIORCZE", "LUMENO", "LUMENO_EXPO", "LUMENO_PROFORMA", "LUMENO_ZAL"};

// Step 58: the snapshot columns of the corrections go, and the ledger gets its own. A
// database that passed step 127 already carries the corrections' parties (ID_SPRZEDAWCY
// of LUMENO_KORYG): its snapshot idents stay when the chain runs over it again.
bool correctionSnapshotsAndLedgerParties() {
  const QString koryg = QStringLiteral("LUMENO_KORYG");
  // ID_SPRZEDAWCY serves as the mark of a database that has been through step 127, since that step
  // adds it to LUMENO_KORYG. In that case only ID_ODBIORCY2 is dropped, a column step 127 does not
  // create.
  if (!fieldExists(koryg, QStringLiteral("ID_SPRZEDAWCY"))) {
    for (const char* column : {"ID_SPRZEDAWCY2", "ID_KONTRAHENTA2", "ID_ODBIORCY2"})
      if (!dropField(koryg, QLatin1String(column))) return false;
  } else if (!dropField(koryg, QStringLiteral("ID_ODBIORCY2"))) {
    return false;
  }
  // addField returns 0 on failure, 1 when the column was there and 2 when it was added now. Only 0
  // stops the step, so a repeated run passes.
  for (const char* column : {"ID_SPRZEDAWCY2", "ID_KONTRAHENTA2"})
    if (addField(QStringLiteral("KSIEGA"), QLatin1String(column), QStringLiteral("VARCHAR(100)")) == 0) return false;
  return true;
}

// Step 61, one pass: documents naming a hidden party version (an ident of the live party
// followed by 19 characters) in their party column move to the live party, the hidden
// version going to the snapshot column. Statement results are ignored.
void moveHiddenParties(const QString& list, const QString& party, const QString& snapshot) {
  // The idents are collected first and the cursor goes out of scope before the first update, so no
  // query stays open on the table's list while documents are changed.
  QStringList hidden;
  {
    auto cursor = DataAccessI::newQuery(DatasetKind::StaticQuery, list);
    // An exception is needed here because the caller returns true in any case. A silent return
    // would let the version move on with no party moved.
    if (!cursor) throw platform::DatabaseError(QStringLiteral("step 61: the list cannot be opened: ") + list);
    for (int row = 0; row < cursor->count(); ++row) {
      hidden << cursor->getString(QStringLiteral("IDENT"));
      cursor->next();
    }
  }
  for (const QString& h : hidden) {
    // An ident of 19 characters or fewer has nothing left for the live party and is skipped. With
    // 24 characters, the first 5 are the live ident and the other 19 mark the version.
    if (h.size() <= 19) continue;
    const QString live = h.left(h.size() - 19);
    // The hidden ident is saved to the snapshot column first, while the party column still names
    // it. A snapshot that is already filled is kept.
    for (const char* table : kPartyTables)
      DataAccessI::useDynamic(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %2 IS NULL;")
                                  .arg(QLatin1String(table), snapshot, party),
                              false, true, {h, h});
    // The party changes only where the snapshot holds this same hidden ident. If the first update
    // failed for a table, or the row has another snapshot, the document keeps the hidden party and
    // no link is lost. Note that party and snapshot are passed in the opposite order to the loop
    // above.
    for (const char* table : kPartyTables)
      DataAccessI::useDynamic(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %2 = ?;")
                                  .arg(QLatin1String(table), party, snapshot),
                              false, true, {live, h, h});
  }
  DataAccessI::reconnectDatabase();
}

// Runs the same move for contractors and then for sellers, each with its own pair of columns.
// Failed updates are not reported, so only an exception from opening a list can stop the step.
bool hiddenPartyVersions() {
  moveHiddenParties(QStringLiteral("SELECT IDENT FROM KONTRAHENCI WHERE WIDOCZNY = 0;"), QStringLiteral("ID_KONTRAHENTA"),
                    QStringLiteral("ID_KONTRAHENTA2"));
  moveHiddenParties(QStringLiteral("SELECT IDENT FROM SPRZEDAWCY WHERE WIDOCZNY = 0;"), QStringLiteral("ID_SPRZEDAWCY"),
                    QStringLiteral("ID_SPRZEDAWCY2"));
  return true;
}

// Step 68, 69: monthly restart of numbering when the installation asked for it.
bool monthlyNumberingFromIni(IIniFile* ini) {
  // A missing ini file or key counts as false and leaves the numbering as it is. The step succeeds
  // either way, since this is a choice and not a condition for the schema.
  if (ini && ini->getBool(QStringLiteral("Admin"), QStringLiteral("NowaNum"), false))
    DataAccessI::useDynamic(QStringLiteral("UPDATE NUMERACJE SET NOWY_MIESIAC = '1';"), false, true);
  return true;
}

// Step 82: both foreign-invoice tables must be there; each missing one is created.
bool foreignInvoiceTables() {
  // The loop does not stop at a failure: if LUMENO_ZAGR cannot be created, WYST_POZYCJE_ZAGR is
  // still tried, and the result is false so that the step is not taken as done.
  bool all = true;
  for (const char* table : {"LUMENO_ZAGR", "WYST_POZYCJE_ZAGR"})
    if (!tableExists(QLatin1String(table)) && !createTableByName(QLatin1String(table))) all = false;
  return all;
}

// Step 86, 87: the amounts paid by cash receipts, only into a column added now; each
// statement only when the one before it ran.
bool cashReceiptPayments() {
  const int added = addField(QStringLiteral("LUMENO"), QStringLiteral("WPLACONO_KP"), QStringLiteral("Numeric(18,4)"));
  if (added == 0) return false;
  // The zero comes first because the sum is written only to invoices that have a receipt; the
  // others would stay null. The last statement caps the sum at POZOSTALO: receipts of 100 and 50
  // against 120 give 120, against 200 they give 150. A failed statement skips those after it but
  // does not fail the step.
  if (added == 2 && runSchemaStatement(QStringLiteral("UPDATE LUMENO SET WPLACONO_KP = '0';"), true) &&
      runSchemaStatement(QStringLiteral("UPDATE LUMENO f SET f.WPLACONO_KP = (SELECT SUM(k.KWOTA) FROM KP k WHERE "
                                        "f.NR_LUMENO = k.FAKTURA) WHERE EXISTS (SELECT 1 FROM KP k WHERE f.NR_LUMENO = "
                                        "k.FAKTURA);"),
                         true))
    runSchemaStatement(QStringLiteral("UPDATE LUMENO f SET f.WPLACONO_KP = IIF(f.WPLACONO_KP > f.POZOSTALO, "
                                      "f.POZOSTALO, f.WPLACONO_KP);"),
                       true);
  return true;
}

// Step 89, 90: account references instead of the old account columns. The old columns
// are dropped only once their accounts were moved: a move that failed fails the step and
// leaves the data where it was, and the next start moves them again.
bool sellerBankAccounts() {
  // The order protects the accounts: the target table and both reference columns must exist before
  // the move, and the old columns go only after it.
  const QString sellers = QStringLiteral("SPRZEDAWCY");
  if (!tableExists(QStringLiteral("KONTO_BANKOWE")) && !createTableKONTO_BANKOWE()) return false;
  const int pod = addField(sellers, QStringLiteral("ID_BANK_POD"), QStringLiteral("VARCHAR(20)"));
  const int zag = addField(sellers, QStringLiteral("ID_BANK_ZAG"), QStringLiteral("VARCHAR(20)"));
  if (pod == 0 || zag == 0) return false;
  // Both columns must still be there for a move to have a source. Once either is gone, the step
  // goes straight to dropping what remains.
  const bool oldAccountsLeft = fieldExists(sellers, QStringLiteral("NR_RKU3")) && fieldExists(sellers, QStringLiteral("NR_RKUW"));
  // The recorded migration covers a run that stopped between adding the columns and moving the
  // accounts. On the next start both calls return 1, yet the old columns are there and the
  // migration is not recorded, so the move is still made.
  const bool moveNow = pod == 2 || zag == 2 || (oldAccountsLeft && !migrationApplied(kMigrationBankAccounts));
  if (moveNow && oldAccountsLeft) {
    if (!moveSellerBankAccountsOnce()) return false;
  }
  // These include columns added earlier in the chain, such as SWIFT in step 2 and BANKW in step
  // 67. A failed drop ends the step, and the next run no longer needs the move if it was recorded.
  for (const char* column : {"BANK", "NR_RKU1", "NR_RKU2", "NR_RKU3", "SWIFT", "ADRES_BANKU", "BANKW", "ADRES_BANKUW",
                             "SWIFTW", "NR_RKUW"})
    if (!dropField(sellers, QLatin1String(column))) return false;
  return true;
}

// Step 107: the purchase-correction tables, the items table only when the header table is
// there; the refresh runs also when a creation failed.
bool purchaseCorrectionTables() {
  // An existing table counts as success, so only a missing one is created. After a failed header
  // the items table is not even looked for.
  const bool header = tableExists(QStringLiteral("LUMENO_KORYG_RR")) || createTableLUMENO_KORYG_RR();
  const bool items = header && (tableExists(QStringLiteral("WYST_POZYCJE_KORYG_RR")) || createTableWYST_POZYCJE_KORYG_RR());
  schemaRefresh();
  return header && items;
}

// Stops at the first table that fails. LUMENO_KORYG_RR is in the list, so this has to run after
// step 107, which creates that table.
bool printFlags() {
  for (const char* table : {"ZAKUPOWE", "LUMENO", "LUMENO_PROFORMA", "LUMENO_ZAL", "LUMENO_KORYG", "LUMENO_KORYG_RR"})
    if (!addPrintFlagFields(QLatin1String(table))) return false;
  return true;
}

// Step 132: trimmed keys, the views, then the primary keys; the version moves only when
// every view was made.
bool viewsAndKeys() {
  // Keys are trimmed before the primary keys are built on them, so that the keys are made over the
  // values that will stay.
  trimAllKeys();
  // The views convert by the rate per unit, so its column must be there first.
  if (!addQuoteUnitColumns() || !createAllViews()) return false;
  // The result of making the keys is not looked at here, so only the rate column and the views
  // decide whether the step succeeds.
  createPrimaryKeys();
  return true;
}

// Each text is written after its own column was added and the schema refreshed. The updates have
// no WHERE, so they are tied to a new column; otherwise they would replace the seller's own
// wording of the payment demand.
Ops step62() {
  const QString s = QStringLiteral("SPRZEDAWCY");
  return {ignored(add(s, "MTEMAT4", "VARCHAR(100)")), refresh(true),
          sqlWhenNew(QStringLiteral("UPDATE SPRZEDAWCY SET MTEMAT4 = ?;"), false, {QStringLiteral("Wezwanie do zapłaty")}),
          add(s, "MTRESC4", "VARCHAR(1000)"), refresh(true),
          sqlWhenNew(QStringLiteral("UPDATE SPRZEDAWCY SET MTRESC4 = ?;"), false,
                     {QStringLiteral("Wzywamy do uregulowania płatności za zaległe faktury")})};
}

// The tables come before their counters, so a step that fails on a missing table leaves NUMERACJE
// untouched if the operations stop at the first failure. The counters are set to 1 only where
// null, which keeps numbers already used.
Ops step82() {
  return {special(QStringLiteral("foreign invoice tables"), foreignInvoiceTables),
          add("NUMERACJE", "NR_ZAGRANICZNA", "INTEGER"), add("NUMERACJE", "NR_UNIJNA", "INTEGER"),
          sqlIgnored(QStringLiteral("UPDATE NUMERACJE SET NR_ZAGRANICZNA = '1' WHERE NR_ZAGRANICZNA IS NULL;"), true),
          sqlIgnored(QStringLiteral("UPDATE NUMERACJE SET NR_UNIJNA = '1' WHERE NR_UNIJNA IS NULL;"), true)};
}

// The dropped PODPIS is a table; the PODPIS column that step 9 added to SPRZEDAWCY is a different
// object and stays.
Ops step105() {
  Ops o;
  for (const char* table : {"POZYCJEWD", "PODPIS", "REJESTRVAT", "STAWKIVAT", "STAWKIVAT_KORYG", "WYSYLKI"})
    o.push_back(dropTableOp(QLatin1String(table)));
  o.push_back(drop("SPRZEDAWCY", "GG"));
  o.push_back(drop("KONTRAHENCI", "GG"));
  return o;
}

// Existing purchases get RODZAJ 11 and the new correction counter starts at 1. concat returns a
// new list, so its result has to be assigned back to keep the operations gathered so far.
Ops step107() {
  Ops o = addWithValue("ZAKUPOWE", "RODZAJ", "INTEGER", "11");
  o.push_back(add("ZAKUPOWE", "KURSZ", "VARCHAR(20)"));
  o.push_back(add("ZAKUPOWE", "KURS_DATA", "VARCHAR(25)"));
  o.push_back(add("POZYCJE_ZAK", "OPIS", "VARCHAR(1000)"));
  o.push_back(add("POZYCJE_ZAK", "WYDANO", "SMALLINT"));
  o = concat(o, addWithValue("NUMERACJE", "NR_KORYGUJACE_RR", "INTEGER", "1"));
  o.push_back(add("LUMENO_KORYG", "ZAMOWIENIE", "VARCHAR(255)"));
  o.push_back(special(QStringLiteral("purchase correction tables"), purchaseCorrectionTables));
  return o;
}

// Existing contractors and sellers get the country code PL, while the address parts stay null, as
// there is no value to derive them from. Only sellers get the three columns for the administrative
// area.
Ops step110() {
  Ops o = addWithValue("KONTRAHENCI", "COUNTRY_CODE", "VARCHAR(2)", "PL");
  o = concat(o, columns("KONTRAHENCI", {{"NR_DOMU", "VARCHAR(9)"}, {"NR_LOKALU", "VARCHAR(10)"}}));
  o = concat(o, addWithValue("SPRZEDAWCY", "COUNTRY_CODE", "VARCHAR(2)", "PL"));
  return concat(o, columns("SPRZEDAWCY", {{"NR_DOMU", "VARCHAR(9)"},
                                          {"NR_LOKALU", "VARCHAR(10)"},
                                          {"POWIAT", "VARCHAR(36)"},
                                          {"GMINA", "VARCHAR(36)"},
                                          {"WOJEWODZTWO", "VARCHAR(36)"}}));
}

// Gives both correction tables four party columns and fills the two live ones from the corrected
// document. The snapshot columns ending in 2 are left null by this step.
Ops step127() {
  Ops o;
  for (const char* table : {"LUMENO_KORYG", "LUMENO_KORYG_RR"})
    for (const char* column : {"ID_SPRZEDAWCY", "ID_KONTRAHENTA", "ID_SPRZEDAWCY2", "ID_KONTRAHENTA2"})
      o.push_back(add(QLatin1String(table), QLatin1String(column), QStringLiteral("VARCHAR(100)")));
  // The order decides which document is used. A correction with RODZAJ_KOR T first looks for its
  // number in LUMENO_ZAL; if nothing is found it stays null and the next pair tries LUMENO. With
  // the pairs swapped, a number present in both tables would give such a correction the parties of
  // the wrong document.
  const char* fill[] = {
      "UPDATE LUMENO_KORYG FK SET FK.ID_SPRZEDAWCY = (SELECT F.ID_SPRZEDAWCY FROM LUMENO_ZAL F WHERE F.NR_F_ZAL = "
      "FK.NR_LUMENO) WHERE FK.ID_SPRZEDAWCY IS NULL AND FK.RODZAJ_KOR = 'T'",
      "UPDATE LUMENO_KORYG FK SET FK.ID_KONTRAHENTA = (SELECT F.ID_KONTRAHENTA FROM LUMENO_ZAL F WHERE F.NR_F_ZAL = "
      "FK.NR_LUMENO) WHERE FK.ID_KONTRAHENTA IS NULL AND FK.RODZAJ_KOR = 'T'",
      "UPDATE LUMENO_KORYG FK SET FK.ID_SPRZEDAWCY = (SELECT F.ID_SPRZEDAWCY FROM LUMENO F WHERE F.NR_LUMENO = "
      "FK.NR_LUMENO) WHERE FK.ID_SPRZEDAWCY IS NULL",
      "UPDATE LUMENO_KORYG FK SET FK.ID_KONTRAHENTA = (SELECT F.ID_KONTRAHENTA FROM LUMENO F WHERE F.NR_LUMENO = "
      "FK.NR_LUMENO) WHERE FK.ID_KONTRAHENTA IS NULL",
      "UPDATE LUMENO_KORYG_RR FK SET FK.ID_SPRZEDAWCY = (SELECT F.ID_SPRZEDAWCY FROM ZAKUPOWE F WHERE F.NR_LUMENO = "
      "FK.NR_LUMENO) WHERE FK.ID_SPRZEDAWCY IS NULL",
      "UPDATE LUMENO_KORYG_RR FK SET FK.ID_KONTRAHENTA = (SELECT F.ID_KONTRAHENTA FROM ZAKUPOWE F WHERE F.NR_LUMENO = "
      "FK.NR_LUMENO) WHERE FK.ID_KONTRAHENTA IS NULL",
  };
  for (const char* statement : fill) o.push_back(sqlIgnored(QLatin1String(statement)));
  return o;
}

}  // namespace

// Continues the chain at 58, where the earlier steps end, with the same layout of first version,
// last version and result. The ranges again have no gaps, and their order matters because later
// steps use tables and columns made by earlier ones.
void appendSchemaSteps58To134(std::vector<SchemaStep>& s) {
  const Tables documents6 = {"LUMENO", "LUMENO_KORYG", "LUMENO_KORYG_RR", "LUMENO_ZAL", "LUMENO_PROFORMA", "ZAKUPOWE"};
  s.push_back({58, 59, 60, ops(special(QStringLiteral("correction snapshots"), correctionSnapshotsAndLedgerParties))});
  s.push_back({60, 60, 61, columns("LUMENO_KORYG", {{"UWAGI_OBRAZ", "BLOB"}, {"UWAGI", "VARCHAR(500)"}})});
  s.push_back({61, 61, 63, ops(special(QStringLiteral("hidden party versions"), hiddenPartyVersions))});
  s.push_back({62, 63, 64, step62()});
  s.push_back({64, 66, 67, ops(retype("POZYCJE_ZBIORCZE", "NR_LUMENO", "Varchar(100)"), refresh())});
  // These foreign account columns are temporary in the chain: step 89 moves the accounts out and
  // drops all of them but KONTOW.
  s.push_back({67, 67, 69,
               concat(columns("SPRZEDAWCY", {{"BANKW", "VARCHAR(50)"},
                                             {"NR_RKUW", "VARCHAR(100)"},
                                             {"ADRES_BANKUW", "VARCHAR(100)"},
                                             {"SWIFTW", "VARCHAR(20)"},
                                             {"KONTOW", "INTEGER"}}),
                      ops(refresh()))});
  // NOWY_MIESIAC has to exist before the ini setting can be written to it, so the special
  // operation comes last.
  s.push_back({68, 69, 70,
               ops(add("NUMERACJE", "NOWY_MIESIAC", "SMALLINT"), refresh(),
                   specialWithIni(QStringLiteral("monthly numbering"), monthlyNumberingFromIni, false))});
  s.push_back({70, 71, 72,
               concat(columns("SPRZEDAWCY", {{"sAlternatywnaMiejscowosc", "VARCHAR(40)"},
                                             {"bAlternatywnaMiejscowosc", "SMALLINT"}}),
                      ops(refresh()))});
  s.push_back({72, 73, 74,
               concat(concat(columns("LUMENO_PROFORMA", {{"WAGA", "VARCHAR(20)"}, {"WARUNKI", "VARCHAR(250)"}}),
                             columns("WYST_POZYCJE_PROFORMA", {{"KRAJ", "VARCHAR(20)"}, {"KODTARYFY", "VARCHAR(20)"}})),
                      ops(refresh()))});
  // The empty list only moves the version. Versions 74 to 76 go straight to 79 and so pass over
  // the next entry; the discount sign is reversed only for a database that is at 77 or 78.
  s.push_back({74, 76, 79, {}});
  s.push_back({77, 78, 79,
               ops(special(QStringLiteral("discount sign"), [] {
                 // The refresh after the migration runs whatever its result.
                 const bool flipped = reverseDiscountSign(79);
                 schemaRefresh();
                 return flipped;
               }))});
  s.push_back({79, 79, 80, ops(retype("KONTRAHENCI", "RABAT", "NUMERIC(18,4)"))});
  {
    // Replaces the heading from step 52 where IRODZAJ is 0; documents of another kind keep theirs.
    // The flag is set by hand, which is why the operation is built before the push.
    SchemaOp heading = sql(QStringLiteral("UPDATE ZBIORCZE SET NAGLOWEK = 'Dokument zbiorczy' WHERE IRODZAJ = '0';"));
    heading.refreshAfter = true;
    s.push_back({80, 80, 81, ops(heading)});
  }
  s.push_back({81, 81, 82, ops(add("SPRZEDAWCY", "D_TLO", "SMALLINT"))});
  s.push_back({82, 82, 83, step82()});
  s.push_back({83, 83, 84, each(addToEach, {"LUMENO", "LUMENO_PROFORMA", "LUMENO_ZAL"}, "KURS_DATA", "VARCHAR(25)")});
  // WYST_POZYCJE_ZAGR is among these tables, so this step depends on step 82 having created it.
  s.push_back({84, 85, 86,
               each(retypeInEach,
                    {"WYST_POZYCJE", "POZYCJE_ZBIORCZE", "WYST_POZYCJE_PROFORMA", "POZYCJE_ZAK", "WYST_POZYCJE_KORYG",
                     "WYST_POZYCJE_ZAL", "WYST_POZYCJE_EXPO", "WYST_POZYCJE_ZAGR", "POZYCJE_ZLECENIA"},
                    "VAT", "VARCHAR(5)")});
  s.push_back({86, 87, 88, ops(special(QStringLiteral("cash receipt payments"), cashReceiptPayments))});
  // Step 0 creates this table, so a database that goes through the whole chain has it only until
  // here.
  s.push_back({88, 88, 89, ops(dropTableOp(QStringLiteral("STAWKIVAT_ZAL_ROZL")))});
  s.push_back({89, 90, 91, ops(special(QStringLiteral("seller bank accounts"), sellerBankAccounts))});
  s.push_back({91, 91, 92, ops(drop("LUMENO_ZAL", "UWAGI_OBRAZ"), drop("LUMENO_ZAL", "UWAGI"))});
  s.push_back({92, 92, 94, ops(add("LUMENO_NOTY", "TYP", "SMALLINT"))});
  s.push_back({93, 94, 95, ops(add("NUMERACJE", "WSP_UNIJNE_PODST", "SMALLINT"))});
  s.push_back({95, 101, 102, ops(add("SPRZEDAWCY", "DWA_KONTA", "SMALLINT"))});
  s.push_back({102, 102, 103, ops(add("TOWARY", "USUNIETY", "SMALLINT"), setWhenNew("TOWARY", "USUNIETY", "0"))});
  s.push_back({103, 103, 104, ops(add("SPRZEDAWCY", "DOMYSLNY_DOKUMENT", "VARCHAR(30)"))});
  s.push_back({104, 104, 105, ops(drop("LUMENO_NOTY", "CALYNUMER"))});
  s.push_back({105, 105, 106, step105()});
  // A new flag starts at 0 for existing sellers. The refresh stands between the add and the update
  // because the update names the new column.
  s.push_back({106, 106, 107,
               ops(add("SPRZEDAWCY", "USUNIETY", "SMALLINT"), refresh(true), setWhenNew("SPRZEDAWCY", "USUNIETY", "0"))});
  s.push_back({107, 107, 108, step107()});
  s.push_back({108, 108, 109, ops(add("KONTRAHENCI", "DOMYSLNE_KONTO", "VARCHAR(20)"))});
  s.push_back({109, 109, 113,
               ops(add("ZAKUPOWE", "MIES_SP", "SMALLINT"), special(QStringLiteral("print flags"), printFlags))});
  s.push_back({110, 113, 114, step110()});
  // The list includes LUMENO_KORYG_RR, which exists only from step 107 on.
  s.push_back({114, 115, 116, each(addToEach, documents6, "PODSTAWA_ZWOLNIENIA", "VARCHAR (255)")});
  s.push_back({116, 116, 117,
               columns("KONTRAHENCI",
                       {{"NR_DOWODU", "VARCHAR (11)"}, {"DOWOD_DATA", "DATE"}, {"DOWOD_WYDAWCA", "VARCHAR(100)"}})});
  s.push_back({117, 118, 119, each(addToEach, documents6, "TYP_ZWOLNIENIA", "SMALLINT")});
  s.push_back({119, 119, 120,
               ops(retype("NOTYKSG", "WYSTAWCA", "VARCHAR(100)"), retype("NOTYKSG", "ODBIORCA", "VARCHAR(100)"))});
  // The sale date is filled from the issue date only in a column added now.
  s.push_back({120, 120, 122,
               concat(ops(add("LUMENO_EXPO", "DATA_SP", "Date"),
                          sqlWhenNew(QStringLiteral("UPDATE LUMENO_EXPO SET DATA_SP = DATA_WYST;"))),
                      addWithValue("LUMENO_EXPO", "KURS", "NUMERIC(18,4)", "1"))});
  s.push_back({121, 122, 123, ops(retype("TOWARY", "VAT", "VARCHAR(4)"))});
  // Each update follows the add of its own table, so its condition concerns that column. Putting
  // both adds first would tie both updates to the second one.
  s.push_back({123, 123, 125,
               ops(add("LUMENO_KORYG", "DATA_SP", "Date"),
                   sqlWhenNew(QStringLiteral("UPDATE LUMENO_KORYG SET DATA_SP = DATA_WYST;")),
                   add("LUMENO_KORYG_RR", "DATA_SP", "Date"),
                   sqlWhenNew(QStringLiteral("UPDATE LUMENO_KORYG_RR SET DATA_SP = DATA_WYST;")))});
  s.push_back({124, 126, 127, ops(add("KONTRAHENCI", "ODBIORCA", "VARCHAR(100)"))});
  s.push_back({127, 127, 128, step127()});
  // A failed widening of NR_LUMENO is passed over, so it does not keep the two template tables
  // from being dropped.
  s.push_back({128, 131, 132,
               ops(ignored(retype("ZBIORCZE", "NR_LUMENO", "VARCHAR(100)")), dropTableOp(QStringLiteral("SZABLONY")),
                   dropTableOp(QStringLiteral("SZABLONYPOZ")))});
  // This also adds the rate unit columns that step 134 adds again; there they are found in place
  // and the second run changes nothing but a lost NOT NULL mark.
  s.push_back({132, 132, 133, ops(special(QStringLiteral("views and primary keys"), viewsAndKeys))});
  // Firebird refuses to drop a column that a view uses. The views already exist after step 132, so
  // their statements must not name SALDO or BSALDO of LUMENO, or this last step would fail.
  s.push_back({133, 133, 134, ops(drop("LUMENO", "SALDO"), drop("LUMENO", "BSALDO"))});
}
