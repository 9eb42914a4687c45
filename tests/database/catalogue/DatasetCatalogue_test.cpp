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
  QDir().mkpath(QFileInfo(path).absolutePath());
  ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/db/Lumeno.fdb"), path));
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  TFormDatabase& m = makeModule();
  m.MainDatabase.setDatabaseName(QStringLiteral("localhost:") + path);
  m.MainDatabase.open();
  const ReleasePtr<IConfiguration> carService =
      newConfiguration(1, QStringLiteral("2017.2"), home.home().root() + QStringLiteral("/program/tocarra"));
  ASSERT_TRUE(updateDatabase(m.MainDatabase, &getLogging(), configuration.get(), ini.get()));
  ASSERT_TRUE(updateDatabase(m.MainDatabase, &getLogging(), carService.get(), ini.get()));

  QHash<QString, const catalogue::QueryEntry*> queryOf;
  for (int i = 0; i < catalogue::kQueryCount; ++i)
    if (*catalogue::kQueries[i].updateObject)
      queryOf.insert(QString::fromLatin1(catalogue::kQueries[i].updateObject), &catalogue::kQueries[i]);
  for (int i = 0; i < catalogue::kUpdateCount; ++i) {
    const catalogue::UpdateEntry& u = catalogue::kUpdates[i];
    SCOPED_TRACE(u.name);
    const catalogue::QueryEntry* query = queryOf.value(QString::fromLatin1(u.name));
    ASSERT_NE(query, nullptr) << "no query uses it";
    platform::Statement read(m.MainDatabase);
    ASSERT_NO_THROW(read.prepare(QString::fromLatin1(query->sql))) << query->sql;
    QStringList readColumns;
    for (const platform::ColumnInfo& c : read.columns()) readColumns << c.name.toUpper();

    const platform::UpdateSql sql = catalogue::buildUpdateSql(u);
    for (const QString& statement : {sql.insert, sql.modify, sql.remove, sql.refresh}) {
      platform::Statement st(m.MainDatabase);
      try {
        st.prepare(statement);
      } catch (const std::exception& e) {
        ADD_FAILURE() << statement.toStdString() << ": " << e.what();
        continue;
      }
      for (QString parameter : st.parameterNames()) {
        parameter = parameter.toUpper();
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
