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
  const std::map<int, std::pair<const char*, const char*>> kinds = {
      {0, {"Lumeno", "Q_Lumeno"}},        {1, {"Zakupowe", "Q_Zakupowe"}},
      {2, {"Lumeno_zal", "Q_Lumeno_zal"}}, {3, {"Lumeno_proforma", "Q_Lumeno_proforma"}},
      {4, {"Lumeno_expo", "Q_Lumeno_expo"}}, {5, {"Lumeno_zagr", "Q_Zagraniczne"}},
      {6, {"Lumeno_koryg", "Q_Lumeno_koryg"}}, {7, {"Lumeno_koryg_RR", "Q_Lumeno_koryg_RR"}},
      {8, {"Zlecenia", "Q_Zlecenia"}},    {9, {"Lumeno_zbiorcze", "Q_Lumeno_zbiorcze"}},
      {10, {"Bank", ""}},                 {11, {"GrupyK", ""}},
      {12, {"Grupy_Kontr", ""}},          {13, {"GrupyT", ""}},
      {14, {"Grupy_Towary", ""}},         {15, {"Kontrahenci", "L_Kontrahenci"}},
      {16, {"Ksiega", "Q_Ksiega"}},       {17, {"Numeracje", ""}},
      {18, {"Sprzedawcy", "L_Sprzedawcy"}}, {19, {"stawkiVATZaliczka", ""}},
      {20, {"Towary", "L_Towary"}},       {21, {"Zdarzenia", ""}},
      {22, {"Tocarra", "Q_Tocarra"}},     {23, {"Pojazd", "Q_Pojazd"}},
      {24, {"NotyKsiegowe", "L_NotyKsiegowe"}}, {25, {"", "Q_AccountingNoteContent"}},
      {26, {"Noty", "Q_Noty"}},           {27, {"Wykresy", ""}},
      {28, {"KP", "Q_KP"}},               {29, {"", "ZleceniaArchive"}},
      {35, {"", "dynamic"}},              {36, {"", "staticQuery"}},
      {37, {"", "reportSql"}}};
  auto nameOf = [](platform::Dataset* d) { return d ? d->name() : QString(); };
  for (int kind = -1; kind <= 40; ++kind) {
    const auto it = kinds.find(kind);
    const QString table = it == kinds.end() ? QString() : QString::fromLatin1(it->second.first);
    const QString query = it == kinds.end() ? QString() : QString::fromLatin1(it->second.second);
    EXPECT_EQ(nameOf(m.getTable(kind)), table) << kind;
    EXPECT_EQ(nameOf(m.getQuery(kind)), query) << kind;
  }
  const std::map<int, const char*> items = {{0, "Wyst_pozycje"},       {1, "Pozycje_zak"},
                                            {4, "Wyst_pozycje_expo"},  {6, "Wyst_pozycje_koryg"},
                                            {7, "Wyst_pozycje_koryg_RR"}};
  for (int kind = 0; kind <= 37; ++kind) {
    const auto it = items.find(kind);
    EXPECT_EQ(nameOf(m.getPositionsTable(kind)), it == items.end() ? QString() : QString::fromLatin1(it->second)) << kind;
  }
  EXPECT_EQ(m.getDatabase(1), &m.TempDatabase);
  EXPECT_EQ(m.getDatabase(0), &m.MainDatabase);
  EXPECT_EQ(m.getDatabase(5), &m.MainDatabase);
  EXPECT_EQ(m.dataSource(QStringLiteral("dsQ_Lumeno"))->dataset(), m.getQuery(0));
  EXPECT_EQ(m.dataSource(QStringLiteral("DS_pozycje"))->dataset(), m.dataset(QStringLiteral("pozycje")));
}
