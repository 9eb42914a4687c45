#include "DataModuleFixture.h"

#include "database/catalogue/DatasetCatalogue.h"
#include "database/catalogue/UpdateStatements.h"

TEST(Catalogue, HoldsTheFixedComponents) {
  EXPECT_EQ(catalogue::kTableCount, 47);
  EXPECT_EQ(catalogue::kQueryCount, 29);
  // One update object for each list query that writes back.
  EXPECT_EQ(catalogue::kUpdateCount, 20);
  int sources = 0;
  for (int i = 0; i < catalogue::kTableCount; ++i) sources += *catalogue::kTables[i].dataSource ? 1 : 0;
  for (int i = 0; i < catalogue::kQueryCount; ++i) sources += *catalogue::kQueries[i].dataSource ? 1 : 0;
  EXPECT_EQ(sources, 29);
}

TEST(Catalogue, UpdateStatementsUseOldValuesWhereTheObjectSaysSo) {
  const auto sql = catalogue::buildUpdateSql(catalogue::kUpdates[0]);
  EXPECT_EQ(sql.modify, QStringLiteral("UPDATE TOWARY SET IDENT = :IDENT, USUNIETY = :USUNIETY, NOTATKA = :NOTATKA "
                                       "WHERE IDENT = :OLD_IDENT"));
  EXPECT_EQ(sql.insert, QStringLiteral("INSERT INTO TOWARY (IDENT) VALUES (:IDENT)"));
  EXPECT_EQ(sql.remove, QStringLiteral("DELETE FROM TOWARY WHERE IDENT = :OLD_IDENT"));
  EXPECT_TRUE(sql.refresh.endsWith(QStringLiteral("FROM TOWARY WHERE IDENT = :IDENT")));
}

TEST_F(DataModuleFixture, EveryDatasetKindAnswersTheGetters) {
  TFormDatabase& m = makeModule();
  using K = DatasetKind;
  // The named kinds keep their numbers: stored values and the archive's list numbers use them.
  struct Kind {
    int number;
    K kind;
    const char* table;
    const char* query;
    const char* items;
  };
  const Kind named[] = {
      {0, K::Lumeno, "Lumeno", "Q_Lumeno", "Wyst_pozycje"},
      {1, K::Zakupowe, "Zakupowe", "Q_Zakupowe", "Pozycje_zak"},
      {2, K::Lumeno_zal, "Lumeno_zal", "Q_Lumeno_zal", ""},
      {3, K::Lumeno_proforma, "Lumeno_proforma", "Q_Lumeno_proforma", ""},
      {4, K::Lumeno_expo, "Lumeno_expo", "Q_Lumeno_expo", "Wyst_pozycje_expo"},
      {5, K::Lumeno_zagr, "Lumeno_zagr", "Q_Zagraniczne", ""},
      {6, K::Lumeno_koryg, "Lumeno_koryg", "Q_Lumeno_koryg", "Wyst_pozycje_koryg"},
      {7, K::Lumeno_koryg_RR, "Lumeno_koryg_RR", "Q_Lumeno_koryg_RR", "Wyst_pozycje_koryg_RR"},
      {8, K::Zlecenia, "Zlecenia", "Q_Zlecenia", ""},
      {9, K::Lumeno_zbiorcze, "Lumeno_zbiorcze", "Q_Lumeno_zbiorcze", ""},
      {10, K::Bank, "Bank", "", ""},
      {11, K::GrupyK, "GrupyK", "", ""},
      {12, K::Grupy_Kontr, "Grupy_Kontr", "", ""},
      {13, K::GrupyT, "GrupyT", "", ""},
      {14, K::Grupy_Towary, "Grupy_Towary", "", ""},
      {15, K::Kontrahenci, "Kontrahenci", "L_Kontrahenci", ""},
      {16, K::Ksiega, "Ksiega", "Q_Ksiega", ""},
      {17, K::Numeracje, "Numeracje", "", ""},
      {18, K::Sprzedawcy, "Sprzedawcy", "L_Sprzedawcy", ""},
      {19, K::StawkiVATZaliczka, "stawkiVATZaliczka", "", ""},
      {20, K::Towary, "Towary", "L_Towary", ""},
      {21, K::Zdarzenia, "Zdarzenia", "", ""},
      {22, K::Tocarra, "Tocarra", "Q_Tocarra", ""},
      {23, K::Pojazd, "Pojazd", "Q_Pojazd", ""},
      {24, K::NotyKsiegowe, "NotyKsiegowe", "L_NotyKsiegowe", ""},
      {25, K::AccountingNoteContent, "", "Q_AccountingNoteContent", ""},
      {26, K::Noty, "Noty", "Q_Noty", ""},
      {27, K::Wykresy, "Wykresy", "", ""},
      {28, K::KP, "KP", "Q_KP", ""},
      {29, K::ZleceniaArchive, "", "ZleceniaArchive", ""},
      {35, K::Dynamic, "", "dynamic", ""},
      {36, K::StaticQuery, "", "staticQuery", ""},
      {37, K::ReportSql, "", "reportSql", ""}};
  auto nameOf = [](platform::Dataset* d) { return d ? d->name() : QString(); };
  std::map<int, const Kind*> byNumber;
  for (const Kind& k : named) {
    EXPECT_EQ(kindNumber(k.kind), k.number) << k.number;
    byNumber[k.number] = &k;
  }
  // Every other number names nothing.
  for (int number = -1; number <= 40; ++number) {
    const auto it = byNumber.find(number);
    const K kind = static_cast<K>(number);
    EXPECT_EQ(nameOf(m.getTable(kind)), QString::fromLatin1(it == byNumber.end() ? "" : it->second->table)) << number;
    EXPECT_EQ(nameOf(m.getQuery(kind)), QString::fromLatin1(it == byNumber.end() ? "" : it->second->query)) << number;
    EXPECT_EQ(nameOf(m.getPositionsTable(kind)), QString::fromLatin1(it == byNumber.end() ? "" : it->second->items))
        << number;
  }
  EXPECT_EQ(m.getDatabase(1), &m.TempDatabase);
  EXPECT_EQ(m.getDatabase(0), &m.MainDatabase);
  EXPECT_EQ(m.getDatabase(5), &m.MainDatabase);
  EXPECT_EQ(m.dataSource(QStringLiteral("dsQ_Lumeno"))->dataset(), m.getQuery(DatasetKind::Lumeno));
  EXPECT_EQ(m.dataSource(QStringLiteral("DS_pozycje"))->dataset(), m.dataset(QStringLiteral("pozycje")));
}
