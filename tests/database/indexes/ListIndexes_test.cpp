#include "DataModuleFixture.h"

#include "database/indexes/ListIndexes.h"
#include "database/indexes/SearchIndex.h"
#include "platform/firebird/Statement.h"

namespace {

// The user indexes of a database by name, with their table and columns ("TABLE(A,B)") or
// expression ("TABLE(UPPER(A))"), "DESC " before a descending one.
QMap<QString, QString> userIndexes(platform::Connection& db) {
  platform::Statement st(db);
  st.prepare(QStringLiteral(
      "SELECT TRIM(i.RDB$INDEX_NAME), TRIM(i.RDB$RELATION_NAME), TRIM(s.RDB$FIELD_NAME), i.RDB$EXPRESSION_SOURCE, "
      "COALESCE(i.RDB$INDEX_TYPE, 0) FROM RDB$INDICES i LEFT JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
      "WHERE COALESCE(i.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION"));
  st.open();
  QMap<QString, QStringList> keys;
  QMap<QString, QString> tables;
  for (platform::Row row; st.fetch(row);) {
    tables[row[0].toString()] = row[1].toString() + (row[4].toInt() == 1 ? QStringLiteral(" DESC") : QString());
    if (row[2].isValid()) keys[row[0].toString()] << row[2].toString();
    if (row[3].isValid()) keys[row[0].toString()] << row[3].toString().remove(QLatin1Char(' ')).toUpper();
  }
  QMap<QString, QString> out;
  for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
    const QString key = keys[it.key()].join(QLatin1Char(','));
    QString table = it.value();
    const bool descending = table.endsWith(QLatin1String(" DESC"));
    if (descending) table.chop(5);
    out.insert(it.key(), (descending ? QStringLiteral("DESC ") : QString()) + table +
                             (key.startsWith(QLatin1Char('(')) ? key : QLatin1Char('(') + key + QLatin1Char(')')));
  }
  return out;
}

QString definitionOf(const ListIndex& index) {
  const QString key = QLatin1String(index.columns);
  if (index.orderKey != ListOrderKey::None)  // the server keeps the expression as it was written
    return (index.descending ? QStringLiteral("DESC ") : QString()) + QLatin1String(index.table) + QLatin1Char('(') +
           listOrderKey(index.orderKey, key.section(QLatin1Char(','), 0, 0), key.section(QLatin1Char(','), 1, 1))
               .remove(QLatin1Char(' '))
               .toUpper() +
           QLatin1Char(')');
  return (index.descending ? QStringLiteral("DESC ") : QString()) + QLatin1String(index.table) + QLatin1Char('(') + (index.upperCase ? QStringLiteral("UPPER(%1)").arg(key) : key) +
         QLatin1Char(')');
}

class RecordingLog : public ILogging {
 public:
  void error(const QString& text) override { errors << text; }
  void debug(const QString& text) override { debugs << text; }
  QStringList errors;
  QStringList debugs;
};

class ListIndexesTest : public DataModuleFixture {
 protected:
  QStringList errorLines() const { return logLines().filter(QStringLiteral("ERROR: ")); }
};

}  // namespace

// Every index names a table and columns that the program's own schema has: a misspelt
// one would be left out on every connect without a word.
TEST(ListIndexes, EveryIndexFitsTheTemplateDatabaseAndIsMadeOnce) {
  TestDatabaseHome home;
  QDir().mkpath(home.folder());
  const QString file = home.filePath(QStringLiteral("archive.fdb"));
  ASSERT_TRUE(copyTestDatabase(qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/db/Lumeno.fdb"), file));
  auto db = home.openDatabase(QStringLiteral("archive.fdb"));
  RecordingLog log;
  const QStringList made = makeListIndexes(*db, log);
  EXPECT_EQ(made.size(), kListIndexCount) << log.debugs.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(log.errors.isEmpty()) << log.errors.join(QLatin1Char('\n')).toStdString();
  const QMap<QString, QString> indexes = userIndexes(*db);
  for (int i = 0; i < kListIndexCount; ++i)
    EXPECT_EQ(indexes.value(QLatin1String(kListIndexes[i].name)), definitionOf(kListIndexes[i])) << kListIndexes[i].name;
  EXPECT_TRUE(makeListIndexes(*db, log).isEmpty());
  EXPECT_EQ(userIndexes(*db), indexes);
}

// The tests' copy of the template starts where the program's later connects start: every
// list index and every search text is there, so a test's connect makes none.
TEST(ListIndexes, TheTestsCopyOfTheTemplateHasWhatTheConnectMakes) {
  TestDatabaseHome home;
  ASSERT_TRUE(copyTestDatabase(testTemplateDatabase(), home.filePath(QStringLiteral("copy.fdb"))));
  auto db = home.openDatabase(QStringLiteral("copy.fdb"));
  RecordingLog log;
  EXPECT_EQ(makeListIndexes(*db, log), QStringList());
  EXPECT_EQ(makeSearchIndex(*db, log), QStringList());
  EXPECT_TRUE(log.errors.isEmpty()) << log.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ListIndexesTest, TheConnectSequenceMakesTheMissingIndexesOnceAndSurvivesOneThatFails) {
  makeBusinessDatabase();
  {
    auto db = openBusiness();
    // One index is there under another name; the purchasers' NIP is a text BLOB, which
    // the server cannot index.
    db->execute(QStringLiteral("CREATE INDEX OWN_ZLECENIA_BY_DATE ON ZLECENIA (DATA_WYST, NR_LUMENO)"));
    db->execute(QStringLiteral("CREATE INDEX OWN_TOWARY_BY_NAME ON TOWARY COMPUTED BY ( upper( nazwa ) )"));
    db->execute(QStringLiteral("ALTER TABLE KONTRAHENCI DROP NIP"));
    db->defaultTransaction().commit();
    db->execute(QStringLiteral("ALTER TABLE KONTRAHENCI ADD NIP BLOB SUB_TYPE TEXT"));
    db->defaultTransaction().commit();
  }
  makeModule();
  ASSERT_TRUE(connectDatabaseFromIni());
  const QMap<QString, QString> indexes = userIndexes(module->MainDatabase);
  // The lists' date orderings named by the test schema's tables are all there.
  for (const char* name : {"IX_LUMENO_DATE_NUMBER", "IX_ZAKUPOWE_DATE_NUMBER", "IX_LUMENO_ZAL_DATE_NUMBER",
                           "IX_LUMENO_KORYG_DATE_NUMBER", "IX_LUMENO_SELLER_KIND", "IX_LUMENO_PURCHASER"})
    EXPECT_TRUE(indexes.contains(QLatin1String(name))) << name;
  // The wares' look-up by code whatever its case is an index on the expression.
  EXPECT_EQ(indexes.value(QStringLiteral("IX_TOWARY_UPPER_IDENT")), QStringLiteral("TOWARY(UPPER(IDENT))"));
  EXPECT_EQ(indexes.value(QStringLiteral("IX_KP_DATE")), QStringLiteral("KP(DATA)"));
  // The lists read backwards walk descending twins; an ascending index of the same columns
  // under another name is no twin.
  EXPECT_EQ(indexes.value(QStringLiteral("IX_LUMENO_DATE_NUMBER_DESC")), QStringLiteral("DESC LUMENO(DATA_WYST,NR_LUMENO)"));
  EXPECT_EQ(indexes.value(QStringLiteral("IX_ZLECENIA_DATE_NUMBER_DESC")),
            QStringLiteral("DESC ZLECENIA(DATA_WYST,NR_LUMENO)"));
  // Indexes there under other names, one of them written in another way, are not made again.
  EXPECT_FALSE(indexes.contains(QStringLiteral("IX_ZLECENIA_DATE_NUMBER")));
  EXPECT_FALSE(indexes.contains(QStringLiteral("IX_TOWARY_UPPER_NAZWA")));
  EXPECT_FALSE(indexes.contains(QStringLiteral("IX_KONTRAHENCI_NIP")));
  // Tables of the test schema without the columns (ZAKUPOWE has no seller) get nothing.
  EXPECT_FALSE(indexes.contains(QStringLiteral("IX_ZAKUPOWE_SELLER_KIND")));
  const QStringList errors = errorLines();
  ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(errors[0].contains(QStringLiteral("IX_KONTRAHENCI_NIP")));
  EXPECT_TRUE(module->getTable(DatasetKind::Lumeno)->isOpen());

  // A second connect makes nothing more.
  clearLog();
  module->disconnectDatabase(true);
  ASSERT_TRUE(connectDatabaseFromIni());
  EXPECT_EQ(userIndexes(module->MainDatabase), indexes);
  EXPECT_EQ(errorLines().size(), 1);
}
