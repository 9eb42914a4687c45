#pragma once

// Stored documents the archive's speed benchmarks fill a database copy with, each as one
// block of statements run on the server: one seller and 500 purchasers, sales invoices with
// five items each, and documents on every other sub-page of the archive.

#include <QLatin1String>
#include <QString>

namespace archivebench {

// The seller of every document and the purchaser of invoice n: "Kontrahent (n mod 500)".
inline QString partiesBlock() {
  return QStringLiteral(
      "EXECUTE BLOCK AS DECLARE k INTEGER = 0; BEGIN "
      "INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC) VALUES ('N', '#N/#MM/#YYYY', 1); "
      "INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, NIP, MIEJSCOWOSC, ULICA, WIDOCZNY, USUNIETY) "
      "VALUES ('Sprzedawca', 'N', 'Hurtownia Stali Sp. z o.o.', '525-000-11-22', 'Warszawa', 'Długa 1', 1, 0); "
      "WHILE (k < 500) DO BEGIN "
      "INSERT INTO KONTRAHENCI (IDENT, FIRMA, NAZWISKO, NIP, MIEJSCOWOSC, ULICA, WIDOCZNY, USUNIETY) "
      "VALUES ('Kontrahent ' || :k, 'Firma handlowa ' || :k || ' Sp. z o.o.', 'Nowak ' || :k, "
      "'1' || LPAD(:k * 7919, 9, '0'), 'Kraków', 'Krótka ' || :k, 1, 0); "
      "k = k + 1; END END");
}

// Sales invoices "n/m/2016" for n = 1 .. count, a day each round the year, half of them paid,
// five items of 40 names each.
inline QString invoicesBlock(int count) {
  return QStringLiteral(
      "EXECUTE BLOCK AS DECLARE n INTEGER = 1; DECLARE lp INTEGER; DECLARE nr VARCHAR(25); DECLARE d DATE; "
      "BEGIN WHILE (n <= %1) DO BEGIN "
      "d = DATEADD(MOD(n, 365) DAY TO DATE '2016-01-01'); "
      "nr = n || '/' || EXTRACT(MONTH FROM d) || '/2016'; "
      "INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, NETTO, WARTOSCVAT, BRUTTO, DATA_WYST, "
      "DATA_PL, DATA_SP, TERMIN_PL, FORMA_PL, ZAPLACONA, WPLACONO, POZOSTALO, WALUTA, KURS, NOTATKA, WPLACONO_KP) "
      "VALUES (:nr, 'Sprzedawca', 'Kontrahent ' || MOD(:n, 500), 0, 500, 115, 615, :d, DATEADD(14 DAY TO :d), :d, "
      "'14 dni', 'przelewem', MOD(:n, 2), 0, 615, 'PLN', 1, '', 0); "
      "lp = 1; WHILE (lp <= 5) DO BEGIN "
      "INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, BRUTTO) "
      "VALUES (:nr, :lp, 'Towar ' || MOD(:n * 5 + :lp, 40), 1, '23', 'szt.', 100, 100, 23, 123); "
      "lp = lp + 1; END n = n + 1; END END")
      .arg(count);
}

// `count` documents on each of the other sub-pages (goods-release notes, pro forma, purchase,
// corrections, advance, export, correcting notes, cash receipts, foreign, RR corrections).
inline QString otherDocumentsBlock(int count) {
  // Table, number column, number prefix.
  static const char* const headers[][3] = {
      {"ZBIORCZE", "NR_LUMENO", "WZ"},      {"LUMENO_PROFORMA", "NR_F_PROFORMA", "PF"}, {"ZAKUPOWE", "NR_LUMENO", "ZAK"},
      {"LUMENO_KORYG", "NR_F_KORYG", "KOR"}, {"LUMENO_ZAL", "NR_F_ZAL", "ZAL"},           {"LUMENO_EXPO", "NR_F_EXPO", "EXP"},
      {"LUMENO_ZAGR", "NR_LUMENO", "ZAG"},
  };
  QString inserts;
  for (const auto& [table, column, prefix] : headers)
    inserts += QStringLiteral(
                   "INSERT INTO %1 (%2, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, BRUTTO, NOTATKA) "
                   "VALUES ('%3 ' || :nr, 'Sprzedawca', 'Kontrahent ' || MOD(:n, 500), :d, 100 + MOD(:n, 900), ''); ")
                   .arg(QLatin1String(table), QLatin1String(column), QLatin1String(prefix));
  return QStringLiteral(
             "EXECUTE BLOCK AS DECLARE n INTEGER = 1; DECLARE nr VARCHAR(25); DECLARE d DATE; "
             "BEGIN WHILE (n <= %1) DO BEGIN "
             "d = DATEADD(MOD(n, 365) DAY TO DATE '2016-01-01'); "
             "nr = n || '/' || EXTRACT(MONTH FROM d) || '/2016'; %2"
             "INSERT INTO LUMENO_NOTY (NR_NOTY, NR_LUMENO, DATA_WYST, NOTATKA) VALUES ('NK ' || :nr, :nr, :d, ''); "
             "INSERT INTO KP (ID, FAKTURA, KWOTA, DATA) VALUES ('KP ' || :nr, :nr, 10, :d); "
             "INSERT INTO LUMENO_KORYG_RR (NR_F_KORYG, NR_LUMENO, DATA_WYST, ID_SPRZEDAWCY, ID_KONTRAHENTA, BRUTTO) "
             "VALUES ('RR ' || :nr, :nr, :d, 'Sprzedawca', 'Kontrahent ' || MOD(:n, 500), 100); "
             "n = n + 1; END END")
      .arg(count)
      .arg(inserts);
}

}  // namespace archivebench
