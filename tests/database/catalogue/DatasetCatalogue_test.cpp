/*
 * Checks the dataset catalogue against a real database and the data module's lookup functions
 * against a fixed table. The first test brings a copy of the template up to two editions' schema,
 * pairs each update entry with the query that names it, and prepares the query and the generated
 * statements, so the server judges names and syntax without a row being changed by them. The
 * second needs no connection: it asks the module for datasets by kind number and compares their
 * names, and then checks the database and data source lookups.
 */
#include "DataModuleFixture.h"

#include "database/catalogue/DatasetCatalogue.h"
#include "database/catalogue/UpdateStatements.h"
#include "database/schema/UpdateDatabase.h"
#include "platform/firebird/Statement.h"

#include <QHash>

// Every update object against the business database as the program makes it (the shipped
// template with the tables of the service and car-service editions): each of its
// statements is accepted by the server, and each parameter names a column of the rows its
// query reads, which is where a post takes the values from.
TEST_F(DataModuleFixture, EveryUpdateObjectFitsItsQueryAndItsTable) {
  const QString path = configuration->getWorkingDatabase();
  ASSERT_TRUE(copyTestDatabase(testTemplateDatabase(), path));
  TFormDatabase& m = makeModule();
  m.MainDatabase.setDatabaseName(QStringLiteral("localhost:") + path);
  m.MainDatabase.open();
  // Only the schema step takes this second configuration. updateDatabase runs twice on the same
  // open database, so the tables of both passes exist before the first statement is prepared.
  const ReleasePtr<IConfiguration> carService =
      newConfiguration(1, QStringLiteral("2017.2"), home.home().root() + QStringLiteral("/program/tocarra"));
  ASSERT_TRUE(updateDatabase(m.MainDatabase, &getLogging(), configuration.get(), ini.get()));
  ASSERT_TRUE(updateDatabase(m.MainDatabase, &getLogging(), carService.get(), ini.get()));

  // Index from update object name to the query that uses it. Queries with an empty updateObject
  // are left out, and if two queries name the same object the later one wins, since insert
  // replaces the value. The pointers lead into the catalogue's own array, so nothing is copied.
  QHash<QString, const catalogue::QueryEntry*> queryOf;
  for (int i = 0; i < catalogue::kQueryCount; ++i)
    if (*catalogue::kQueries[i].updateObject)
      queryOf.insert(QString::fromLatin1(catalogue::kQueries[i].updateObject), &catalogue::kQueries[i]);
  for (int i = 0; i < catalogue::kUpdateCount; ++i) {
    const catalogue::UpdateEntry& u = catalogue::kUpdates[i];
    SCOPED_TRACE(u.name);
    const catalogue::QueryEntry* query = queryOf.value(QString::fromLatin1(u.name));
    // A fatal check, because query is dereferenced just below; it ends the whole test, not just
    // this round.
    ASSERT_NE(query, nullptr) << "no query uses it";
    platform::Statement read(m.MainDatabase);
    ASSERT_NO_THROW(read.prepare(QString::fromLatin1(query->sql))) << query->sql;
    QStringList readColumns;
    // Names are compared in upper case on both sides, as contains is case-sensitive.
    for (const platform::ColumnInfo& c : read.columns()) readColumns << c.name.toUpper();

    const platform::UpdateSql sql = catalogue::buildUpdateSql(u);
    for (const QString& statement : {sql.insert, sql.modify, sql.remove, sql.refresh}) {
      platform::Statement st(m.MainDatabase);
      try {
        st.prepare(statement);
      } catch (const std::exception& e) {
        // A rejected statement is recorded and skipped, so the remaining statements and update
        // objects are still checked in the same run.
        ADD_FAILURE() << statement.toStdString() << ": " << e.what();
        continue;
      }
      for (QString parameter : st.parameterNames()) {
        parameter = parameter.toUpper();
        // The prefix tells which version of the row a value comes from and is no part of the
        // column name: OLD_NR_LUMENO is looked up as NR_LUMENO. Both prefixes are four characters
        // long, hence mid(4).
        if (parameter.startsWith(QLatin1String("OLD_")) || parameter.startsWith(QLatin1String("NEW_")))
          parameter = parameter.mid(4);
        EXPECT_TRUE(readColumns.contains(parameter)) << statement.toStdString() << ": " << parameter.toStdString();
      }
    }
    // The refresh reads back the columns of the row the query shows.
    platform::Statement refresh(m.MainDatabase);
    ASSERT_NO_THROW(refresh.prepare(sql.refresh));
    for (const platform::ColumnInfo& c : refresh.columns())
      EXPECT_TRUE(readColumns.contains(c.name.toUpper())) << sql.refresh.toStdString() << ": " << c.name.toStdString();
  }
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
  // An empty string means that the getter has no dataset for that kind: Bank has a table but
  // neither query nor items. The numbers jump from 29 to 35.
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
  // Turns a null dataset into an empty name, which compares equal to the empty strings of the
  // table.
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
  // Number 1 selects the temporary database; 0 and the otherwise unused 5 both give the main one.
  EXPECT_EQ(m.getDatabase(1), &m.TempDatabase);
  EXPECT_EQ(m.getDatabase(0), &m.MainDatabase);
  EXPECT_EQ(m.getDatabase(5), &m.MainDatabase);
  EXPECT_EQ(m.dataSource(QStringLiteral("dsQ_Lumeno"))->dataset(), m.getQuery(DatasetKind::Lumeno));
  EXPECT_EQ(m.dataSource(QStringLiteral("DS_pozycje"))->dataset(), m.dataset(QStringLiteral("pozycje")));
}
