// The steps of the version chain for versions 0 to 57.

#include "database/schema/AppliedMigrations.h"
#include "database/schema/SchemaStepBuilders.h"

using namespace schema_steps;

namespace {

// Step 0: the tables an early database lacks, with the first rows of two of them.
Ops step0() {
  // The first row of UWAGI must come after its table exists, so the create and a refresh stand
  // before the insert. The insert is tied to a new table, so running the step over a database that
  // already has UWAGI adds no second row.
  Ops ops = {create(QStringLiteral("NOTYKSG")), create(QStringLiteral("UWAGI")), refresh(true),
             sqlWhenNew(QStringLiteral("INSERT INTO UWAGI (DODATKOWY, UWAGI, STOPKA, ZESTAWIENIE) VALUES ('', '', '', '');"),
                        true)};
  for (const char* table : {"STAWKIVAT_ZAL_ROZL", "KP", "ZAKUPOWE", "POZYCJE_ZAK", "ZLECENIA", "POZYCJE_ZLECENIA"})
    ops.push_back(create(QLatin1String(table)));
  // ZDARZENIA is created apart from the loop above so that its create is the last one before its
  // rows, which are inserted only when the table is new.
  ops.push_back(create(QStringLiteral("ZDARZENIA")));
  ops.push_back(refresh(true));
  // The event names hold Polish letters outside Latin-1, so they are decoded with fromUtf8 and
  // bound to the parameter. QLatin1String, used for the table names, would turn a letter such as ł
  // into two wrong characters.
  for (const char* event : {"Lista płac", "Kupno wyrobów, usług i towarów", "Spłata kredytu bankowego",
                            "Sprzedaż wyrobów, usług i towarów", "Zakup materiałów", "Zakup środków trwałych"})
    ops.push_back(sqlWhenNew(QStringLiteral("INSERT INTO ZDARZENIA (IDENT) VALUES (?);"), true,
                             {QString::fromUtf8(event)}));
  ops.push_back(create(QStringLiteral("KSIEGA")));
  ops.push_back(create(QStringLiteral("UWAGI_OBRAZ")));
  return ops;
}

// Adds six counters to NUMERACJE and starts them at 1. It goes over the list twice, giving six
// adds, one refresh and six fills, because Firebird accepts a statement on a new column only after
// the change to the table is committed. The fills touch nulls only, so a counter that has already
// advanced keeps its number.
Ops step7() {
  Ops ops;
  const Tables counters = {"NR_NK", "NR_RRFUN", "NR_KP", "NR_ZAK", "NR_PKPIR", "NRZLECENIA"};
  for (const char* column : counters) ops.push_back(add(QStringLiteral("NUMERACJE"), QLatin1String(column), "INT"));
  ops.push_back(refresh());
  for (const char* column : counters) ops.push_back(fillNulls(QStringLiteral("NUMERACJE"), QLatin1String(column), "1"));
  return ops;
}

// Gives each seller a mail sender name and three pairs of subject and body. The updates have a
// null check, so a text the user has already written survives a repeated run.
Ops step15() {
  Ops ops;
  addColumns(ops, "SPRZEDAWCY",
             {{"MNADAWCA", "VARCHAR(50)"},
              {"MTEMAT1", "VARCHAR(100)"},
              {"MTRESC1", "VARCHAR(1000)"},
              {"MTEMAT2", "VARCHAR(100)"},
              {"MTRESC2", "VARCHAR(1000)"},
              {"MTEMAT3", "VARCHAR(100)"},
              {"MTRESC3", "VARCHAR(1000)"}});
  ops.push_back(refresh());
  // The sender name is taken from the same row's NAZWISKO; where that is null too, MNADAWCA stays
  // null.
  ops.push_back(sqlIgnored(QStringLiteral("UPDATE SPRZEDAWCY SET MNADAWCA = NAZWISKO WHERE MNADAWCA IS NULL;")));
  // The marks <NR> and <DATA_PL> are stored as they stand; nothing in this step replaces them. A
  // new text has to fit its column: 100 characters for a subject, 1000 for a body.
  const std::pair<const char*, const char*> texts[] = {
      {"MTEMAT1", "Faktura"},
      {"MTRESC1", "W załączniku przesyłam fakturę."},
      {"MTEMAT2", "Faktura zapłacona"},
      {"MTRESC2", "Dziękujemy za wpłatę za fakturę nr <NR>."},
      {"MTEMAT3", "Minął termin płatności"},
      {"MTRESC3", "Informujemy, że dnia <DATA_PL>, minął termin płatności za fakturę nr <NR>."},
  };
  // The column name is put into both places of %1 while the text stays a bound value. For the
  // first pair the statement becomes UPDATE SPRZEDAWCY SET MTEMAT1 = ? WHERE MTEMAT1 IS NULL, with
  // Faktura as its value.
  for (const auto& [column, text] : texts)
    ops.push_back(sqlIgnored(QStringLiteral("UPDATE SPRZEDAWCY SET %1 = ? WHERE %1 IS NULL;").arg(QLatin1String(column)),
                             false, {QString::fromUtf8(text)}));
  return ops;
}

// The seven item tables get a description column that stays null in old rows, while the two seller
// flags are filled with 1 after the refresh. A flag already set to 0 is not null and so keeps its
// value.
Ops step31() {
  Ops ops;
  addToEach(ops,
            {"WYST_POZYCJE", "WYST_POZYCJE_PROFORMA", "WYST_POZYCJE_KORYG", "WYST_POZYCJE_ZAL", "WYST_POZYCJE_EXPO",
             "POZYCJE_ZLECENIA", "POZYCJE_ZBIORCZE"},
            QStringLiteral("OPIS"), QStringLiteral("VARCHAR(1000)"));
  addColumns(ops, "SPRZEDAWCY", {{"KRAJ", "VARCHAR(30)"}, {"D_LOGO", "Smallint"}, {"D_PODPIS", "Smallint"}});
  ops.push_back(refresh());
  ops.push_back(fillNulls(QStringLiteral("SPRZEDAWCY"), QStringLiteral("D_LOGO"), QStringLiteral("1")));
  ops.push_back(fillNulls(QStringLiteral("SPRZEDAWCY"), QStringLiteral("D_PODPIS"), QStringLiteral("1")));
  return ops;
}

// Step 38, 39: the document types of LUMENO move up by one and corrections get type 1.
// A renumbering must never run twice on one database: it is a recorded migration.
Ops step38() {
  // The ten statements below belong to one operation recorded under one name. Were they separate
  // plain steps, a second run would turn the corrections' type 1 into 2, and the search for RODZAJ
  // 14 could not bring them back, because it is 0 by then.
  SchemaOp op = makeOp(SchemaOpKind::Migration, {}, {}, kMigrationInvoiceTypes);
  // The loop goes downwards so that a row moves once: 8 becomes 9, then 7 becomes 8, down to 1
  // becoming 2. Going upwards, a row of type 1 would become 2, then 3, and end at 9.
  for (int from = 8; from >= 1; --from)
    op.statements << QStringLiteral("UPDATE LUMENO SET ITYP = '%1' WHERE ITYP = '%2';").arg(from + 1).arg(from);
  // This runs after the loop, which has left no row with type 1, so the second update can find the
  // corrections by ITYP alone. A row with RODZAJ 14 and ITYP 3 goes to ITYP 4 in the loop, then to
  // 1, and its RODZAJ ends at 0.
  op.statements << QStringLiteral("UPDATE LUMENO SET ITYP = '1' WHERE RODZAJ = '14';")
                << QStringLiteral("UPDATE LUMENO SET RODZAJ = '0' WHERE ITYP = '1';");
  return {op};
}

// Adds the snapshot party columns and the visibility flags that step 61 depends on: that step
// reads WIDOCZNY = 0 as a hidden version and writes its ident into the columns ending in 2.
Ops step57() {
  Ops ops;
  const Tables three = {"ID_SPRZEDAWCY2", "ID_KONTRAHENTA2", "ID_ODBIORCY2"};
  // The lambda appends to the list of this step, so the order of the calls below is the order of
  // the operations.
  auto addParties = [&](const char* table, Tables columns) {
    for (const char* column : columns) ops.push_back(add(QLatin1String(table), QLatin1String(column), "VARCHAR(100)"));
  };
  for (const char* table : {"LUMENO", "ZBIORCZE", "LUMENO_PROFORMA"}) addParties(table, three);
  // ZAKUPOWE gets no ID_ODBIORCY2. Step 61 can still include this table, because it works on the
  // seller and contractor columns only.
  addParties("ZAKUPOWE", {"ID_SPRZEDAWCY2", "ID_KONTRAHENTA2"});
  for (const char* table : {"LUMENO_ZAL", "LUMENO_EXPO", "ZLECENIA"}) addParties(table, three);
  ops.push_back(add(QStringLiteral("SPRZEDAWCY"), QStringLiteral("WIDOCZNY"), QStringLiteral("INT")));
  // There is no WHERE here, so the update must stay tied to a newly added column. On a database
  // already in use it would make hidden sellers visible again.
  ops.push_back(sqlWhenNew(QStringLiteral("UPDATE SPRZEDAWCY SET WIDOCZNY = 1;")));
  ops.push_back(add(QStringLiteral("KONTRAHENCI"), QStringLiteral("WIDOCZNY"), QStringLiteral("INT")));
  ops.push_back(sqlWhenNew(QStringLiteral("UPDATE KONTRAHENCI SET WIDOCZNY = 1;")));
  return ops;
}

}  // namespace

// Each entry holds the first and last version it accepts, the version it leads to, and its
// operations. The ranges follow one another without a gap: {8, 8, 11} is followed by {9, 11, 14},
// so databases at 9, 10 or 11 all go on to 14. A new entry has to keep this chain unbroken.
void appendSchemaSteps0To57(std::vector<SchemaStep>& s) {
  const QString LUMENO = QStringLiteral("LUMENO"), LUMENO_ZAL = QStringLiteral("LUMENO_ZAL");
  s.push_back({0, 0, 1, step0()});
  // DODATKOWYTEKST is both added and retyped to the same type. The retype matters for a database
  // that already had the column with another length.
  s.push_back({1, 1, 2,
               concat(columns("LUMENO", {{"LICZOD", "VARCHAR(10)"},
                                         {"KURSZ", "VARCHAR(20)"},
                                         {"ZDARZENIE", "VARCHAR(50)"},
                                         {"KOL", "VARCHAR(2)"},
                                         {"DODATKOWYTEKST", "VARCHAR(1000)"}}),
                      ops(retype(LUMENO, "DODATKOWYTEKST", "VARCHAR(1000)"), retype(LUMENO, "ZAMOWIENIE", "VARCHAR(255)"),
                          retype(LUMENO, "UWAGI", "VARCHAR(500)")))});
  s.push_back({2, 2, 3,
               columns("SPRZEDAWCY", {{"SWIFT", "VARCHAR(20)"},
                                      {"ADRES_BANKU", "VARCHAR(90)"},
                                      {"WWW", "VARCHAR(50)"},
                                      {"SKYPE", "VARCHAR(30)"},
                                      {"PESEL", "BigInt"},
                                      {"LOGO", "BLOB"},
                                      {"SERWER", "VARCHAR(30)"},
                                      {"PORT", "INT"}})});
  s.push_back({3, 3, 4,
               columns("KONTRAHENCI", {{"SWIFT", "VARCHAR(20)"},
                                       {"ADRES_BANKU", "VARCHAR(90)"},
                                       {"WWW", "VARCHAR(50)"},
                                       {"SKYPE", "VARCHAR(30)"},
                                       {"FORMA", "VARCHAR(30)"},
                                       {"TERMIN", "VARCHAR(30)"},
                                       {"RODZAJ", "VARCHAR(30)"},
                                       {"WALUTA", "VARCHAR(3)"},
                                       {"PESEL", "VARCHAR(30)"}})});
  // KONCOWA is first 0 wherever it is null, then 1 for the numbers that contain ZALK. LIKE is
  // case-sensitive in Firebird, so a number with zalk in small letters stays at 0.
  s.push_back({4, 4, 5,
               ops(add(LUMENO_ZAL, "LICZOD", "VARCHAR(10)"), retype(LUMENO_ZAL, "ZAMOWIENIE", "VARCHAR(255)"),
                   retype(LUMENO_ZAL, "NR_POD", "VARCHAR(30)"), add(LUMENO_ZAL, "KONCOWA", "SMALLINT"),
                   sqlWhenNew("UPDATE LUMENO_ZAL SET KONCOWA = '0' WHERE KONCOWA IS NULL;"),
                   sqlWhenNew("UPDATE LUMENO_ZAL SET KONCOWA = '1' WHERE NR_F_ZAL LIKE '%ZALK%';"))});
  s.push_back({5, 5, 6,
               ops(add("LUMENO_PROFORMA", "LICZOD", "VARCHAR(10)"), retype("LUMENO_PROFORMA", "UWAGI", "VARCHAR(500)"),
                   retype("LUMENO_PROFORMA", "ZAMOWIENIE", "VARCHAR(255)"))});
  s.push_back({6, 6, 7,
               columns("LUMENO_EXPO", {{"DATA_PL", "Date"}, {"TERMIN_PL", "Varchar(20)"}, {"FORMA_PL", "Varchar(20)"}})});
  s.push_back({7, 7, 8, step7()});
  s.push_back({8, 8, 11,
               columns("LUMENO_KORYG", {{"LICZOD", "Varchar(100)"},
                                        {"MIEJSCE_WYST", "Varchar(20)"},
                                        {"WALUTA", "Varchar(10)"},
                                        {"KURS", "NUMERIC(18,4)"}})});
  s.push_back({9, 11, 14, ops(add("SPRZEDAWCY", "PODPIS", "BLOB"))});
  s.push_back({12, 14, 15,
               concat(each(retypeInEach,
                           {"POZYCJE", "POZYCJE_ZAK", "TOWARY", "WYST_POZYCJE", "WYST_POZYCJE_EXPO", "WYST_POZYCJE_KORYG",
                            "WYST_POZYCJE_PROFORMA", "WYST_POZYCJE_ZAL"},
                           "NAZWA", "Varchar(1000)"),
                      ops(refresh()))});
  s.push_back({15, 15, 17, step15()});
  // The copy has no WHERE and would overwrite second addresses entered later, so it runs only when
  // EMAIL2 is new.
  s.push_back({16, 17, 18,
               ops(add("KONTRAHENCI", "EMAIL2", "VARCHAR(50)"),
                   sqlWhenNew("UPDATE KONTRAHENCI SET EMAIL2 = EMAIL;", true))});
  s.push_back({18, 26, 27, ops(addOrRetype("ZLECENIA", "SP_WYSYLKI", "VARCHAR(20)"), refresh())});
  {
    // This operation is built by hand because its value comes from the ini file, from key
    // sNaglowek1 of section Zlecenia, and not from a text in the code. whenNew ties it to the
    // TYTUL column added just before it in the same step.
    SchemaOp title = makeOp(SchemaOpKind::IniSql, {}, {}, QStringLiteral("UPDATE ZLECENIA SET TYTUL = ? WHERE TYTUL IS NULL;"));
    title.counted = false;
    title.whenNew = true;
    title.iniKey = {QStringLiteral("Zlecenia"), QStringLiteral("sNaglowek1"), QStringLiteral("Zlecenie")};
    s.push_back({27, 27, 28, ops(add("ZLECENIA", "TYTUL", "VARCHAR(50)"), title)});
  }
  s.push_back({28, 28, 29,
               ops(add("NUMERACJE", "NR_ZBIORCZEJ", "INT"), fillNulls("NUMERACJE", "NR_ZBIORCZEJ", "1", true),
                   create("ZBIORCZE"), create("POZYCJE_ZBIORCZE"))});
  // Step 38 renumbers ITYP of LUMENO, so this column has to come earlier in the chain.
  s.push_back({29, 29, 30,
               concat(each(addToEach, {"LUMENO", "LUMENO_KORYG", "LUMENO_PROFORMA", "LUMENO_ZAL", "ZBIORCZE"}, "ITYP",
                           "INT"),
                      ops(refresh()))});
  s.push_back({30, 30, 32,
               each(retypeInEach,
                    {"LUMENO", "LUMENO_EXPO", "LUMENO_KORYG", "LUMENO_PROFORMA", "LUMENO_ZAL", "ZAKUPOWE", "ZBIORCZE",
                     "ZLECENIA"},
                    "MIEJSCE_WYST", "VARCHAR(40)")});
  s.push_back({31, 32, 33, step31()});
  s.push_back({33, 33, 34, ops(drop("SPRZEDAWCY", "siedlisko"), refresh())});
  s.push_back({34, 34, 35,
               concat(columns("LUMENO_ZAL", {{"ZDARZENIE", "VARCHAR(50)"}, {"KOL", "VARCHAR(2)"}}), ops(refresh()))});
  // LUMENO is not in this list because step 1 already gave it DODATKOWYTEKST with 1000 characters.
  // The other tables may or may not have the column, hence add or retype.
  s.push_back({35, 35, 36,
               concat(ops(refresh()), each(addOrRetypeInEach,
                                           {"LUMENO_EXPO", "LUMENO_KORYG", "LUMENO_PROFORMA", "LUMENO_ZAL", "ZBIORCZE",
                                            "ZAKUPOWE", "ZLECENIA"},
                                           "DODATKOWYTEKST", "VARCHAR(1000)"))});
  // Here UWAGI_OBRAZ is a column; step 0 creates a table of the same name. LUMENO_KORYG gets its
  // own column in step 60.
  s.push_back({36, 37, 39,
               each(addToEach, {"LUMENO", "LUMENO_PROFORMA", "ZBIORCZE", "ZLECENIA"}, "UWAGI_OBRAZ", "BLOB")});
  s.push_back({38, 39, 40, step38()});
  s.push_back({40, 40, 41, ops(add("LUMENO_EXPO", "ZAPLACONA", "SMALLINT"), setWhenNew("LUMENO_EXPO", "ZAPLACONA", "1"))});
  s.push_back({41, 41, 42,
               each(addToEach, {"LUMENO", "LUMENO_PROFORMA", "LUMENO_ZAL", "ZBIORCZE", "ZLECENIA"}, "ID_ODBIORCY",
                    "VARCHAR(100)")});
  s.push_back({42, 42, 43, ops(add("NUMERACJE", "NRPARAGONU", "INTEGER"), setWhenNew("NUMERACJE", "NRPARAGONU", "1"))});
  s.push_back({43, 43, 44, ops(retype("LUMENO_KORYG", "PRZYCZ_KOR", "VARCHAR(200)"))});
  s.push_back({44, 44, 45,
               ops(add("LUMENO_EXPO", "JEZYK", "INTEGER"), setWhenNew("LUMENO_EXPO", "JEZYK", "0"),
                   add(LUMENO, "JEZYK", "INTEGER"), setWhenNew(LUMENO, "JEZYK", "0"))});
  s.push_back({45, 45, 46, ops(add("LUMENO_KORYG", "JEZYK", "INTEGER"), setWhenNew("LUMENO_KORYG", "JEZYK", "0"))});
  // IDENT2 is filled here with the text NULL, which is a value and not an SQL null. Step 49 looks
  // for that text and replaces it.
  s.push_back({46, 46, 47,
               ops(add("TOWARY", "ZESTAW", "INTEGER"), setWhenNew("TOWARY", "ZESTAW", "1"),
                   add("TOWARY", "IDENT2", "VARCHAR(100)"), setWhenNew("TOWARY", "IDENT2", "NULL"))});
  // Old rows get 0, the value by which step 80 later chooses the documents whose heading it
  // changes.
  s.push_back({47, 47, 48, ops(add("ZBIORCZE", "IRODZAJ", "INTEGER"), setWhenNew("ZBIORCZE", "IRODZAJ", "0"))});
  s.push_back({48, 48, 49,
               columns("SPRZEDAWCY", {{"NAZWISKO2", "VARCHAR(50)"}, {"NAZWISKO3", "VARCHAR(50)"}, {"NAZWISKO4", "VARCHAR(50)"}})});
  {
    Ops o;
    for (const char* table : {"LUMENO", "LUMENO_EXPO", "LUMENO_KORYG", "LUMENO_PROFORMA", "LUMENO_ZAL", "ZBIORCZE"})
      addColumns(o, QLatin1String(table), {{"IN_SPRZED", "VARCHAR(50)"}, {"IN_NAB", "VARCHAR(50)"}});
    // The comparison is with the four-letter text written in step 46, so only those rows take over
    // IDENT. An IDENT2 that was entered by hand, or is a real null, is left alone.
    o.push_back(sqlIgnored(QStringLiteral("UPDATE TOWARY SET IDENT2 = IDENT WHERE IDENT2 = 'NULL';")));
    s.push_back({49, 49, 50, o});
  }
  s.push_back({50, 50, 51,
               each(addToEach,
                    {"LUMENO", "ZBIORCZE", "LUMENO_PROFORMA", "ZAKUPOWE", "LUMENO_KORYG", "LUMENO_ZAL", "LUMENO_EXPO",
                     "LUMENO_NOTY", "KP"},
                    "Notatka", "VARCHAR(250)")});
  s.push_back({51, 51, 55,
               concat(each(addToEach, {"SPRZEDAWCY", "KONTRAHENCI", "TOWARY", "ZLECENIA"}, "Notatka", "VARCHAR(250)"),
                      ops(refresh()))});
  // This first heading is not final for old documents: step 80 replaces it where IRODZAJ is 0.
  s.push_back({52, 55, 56,
               ops(add("ZBIORCZE", "NAGLOWEK", "VARCHAR(50)"),
                   sqlWhenNew(QStringLiteral("UPDATE ZBIORCZE SET NAGLOWEK = 'WZ (WYDANIE ZEWNĘTRZNE)';")))});
  // The update depends on no new column and runs each time the step does. Repeating it gives the
  // same rows, so it needs no record, unlike the renumbering in step 38.
  s.push_back({56, 56, 57, ops(sql(QStringLiteral("UPDATE LUMENO SET ITYP = 0 WHERE RODZAJ = 7;")))});
  s.push_back({57, 57, 58, step57()});
}
