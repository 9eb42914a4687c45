#include "SchemaFixture.h"

#include "database/DatabaseHooks.h"
#include "database/schema/CreatedTables.h"

namespace {

// The number of a type text such as "VARCHAR(50)"; 0 for other types.
int declaredLength(const QString& type) {
  if (!type.startsWith(QLatin1String("varchar("), Qt::CaseInsensitive)) return 0;
  return type.mid(8).chopped(1).toInt();
}

}  // namespace

TEST_F(SchemaFixture, FreshTemplateRunsThroughEveryKnownStep) {
  EXPECT_TRUE(upgrade());
  EXPECT_EQ(version(), kCurrentSchemaVersion);
  EXPECT_EQ(latestKnownSchemaVersion(), kCurrentSchemaVersion);
  EXPECT_EQ(getErrorLevel(), 7);

  // Every table a step creates, and every column a step adds or retypes, is there with
  // the length the step gives (later steps may widen, never narrow), unless a later step
  // removes it: the dropped tables and columns, and the old account columns of the sellers
  // that the bank-account step replaces.
  QStringList removed = {QStringLiteral("SPRZEDAWCY.BANK"),     QStringLiteral("SPRZEDAWCY.NR_RKU1"),
                         QStringLiteral("SPRZEDAWCY.NR_RKU2"),  QStringLiteral("SPRZEDAWCY.NR_RKU3"),
                         QStringLiteral("SPRZEDAWCY.SWIFT"),    QStringLiteral("SPRZEDAWCY.ADRES_BANKU"),
                         QStringLiteral("SPRZEDAWCY.BANKW"),    QStringLiteral("SPRZEDAWCY.ADRES_BANKUW"),
                         QStringLiteral("SPRZEDAWCY.SWIFTW"),   QStringLiteral("SPRZEDAWCY.NR_RKUW")};
  for (const SchemaStep& step : schemaSteps())
    for (const SchemaOp& op : step.ops) {
      if (op.kind == SchemaOpKind::Drop) removed << op.table.toUpper() + QLatin1Char('.') + op.column.toUpper();
      if (op.kind == SchemaOpKind::DropTable) removed << op.table.toUpper();
    }
  for (const SchemaStep& step : schemaSteps()) {
    for (const SchemaOp& op : step.ops) {
      switch (op.kind) {
        case SchemaOpKind::CreateTable:
          if (removed.contains(op.table.toUpper())) break;
          EXPECT_TRUE(tableExists(op.table)) << op.table.toStdString();
          break;
        case SchemaOpKind::DropTable:
          EXPECT_FALSE(tableExists(op.table)) << op.table.toStdString();
          break;
        case SchemaOpKind::Add:
        case SchemaOpKind::AddOrRetype:
        case SchemaOpKind::Retype:
          if (removed.contains(op.table.toUpper() + QLatin1Char('.') + op.column.toUpper())) break;
          EXPECT_TRUE(fieldExists(op.table, op.column)) << op.table.toStdString() << "." << op.column.toStdString();
          if (const int length = declaredLength(op.text)) {
            EXPECT_GE(textLength(op.table, op.column), length) << op.table.toStdString() << "." << op.column.toStdString();
          }
          break;
        case SchemaOpKind::Drop:
          EXPECT_FALSE(fieldExists(op.table, op.column)) << op.table.toStdString() << "." << op.column.toStdString();
          break;
        default:
          break;
      }
    }
  }
  // The created tables have the columns of their CREATE statements, in order.
  for (const char* table : {"KP", "ZAKUPOWE", "ZLECENIA", "POZYCJE_ZAK", "ZBIORCZE", "TOCARRA", "WARUNKI_TOCARRAU"}) {
    const QString statement = createTableStatement(QLatin1String(table));
    const QString inner = statement.mid(statement.indexOf(QLatin1Char('(')) + 1);
    int position = 0;
    for (const QString& definition : inner.split(QStringLiteral(", "))) {
      const QString column = definition.section(QLatin1Char(' '), 0, 0).toUpper();
      EXPECT_EQ(intValue(QStringLiteral("SELECT RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME "
                                        "= ? AND RDB$FIELD_NAME = ?"),
                         {QLatin1String(table), column}),
                position++)
          << table << "." << column.toStdString();
    }
  }
  // First rows written with the tables, in Windows-1250.
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM UWAGI WHERE DODATKOWY = '' AND STOPKA = ''")), 1);
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM UWAGI")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE")).toString(),
            QStringLiteral("WIN1250"));
  QStringList events;
  for (const auto& r : rows(QStringLiteral("SELECT IDENT FROM ZDARZENIA"))) events << r[0].toString();
  EXPECT_EQ(events, QStringList({QStringLiteral("Lista płac"), QStringLiteral("Kupno wyrobów, usług i towarów"),
                                 QStringLiteral("Spłata kredytu bankowego"),
                                 QStringLiteral("Sprzedaż wyrobów, usług i towarów"),
                                 QStringLiteral("Zakup materiałów"), QStringLiteral("Zakup środków trwałych")}));
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM WARUNKI_TOCARRAU")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT P9 FROM WARUNKI_TOCARRAU")).toString(),
            QStringLiteral("Tocarra  nie zwraca kosztów dostarczenia towaru do tocarrau."));
  // The last steps made the reporting views and the primary keys.
  EXPECT_EQ(viewCount(), 27);
  EXPECT_EQ(primaryKeyCount(), 36);
}

TEST_F(SchemaFixture, ReconnectsAndCommitsGiveTheSameDatabase) {
  upgrade();
  const QStringList byCommit = catalogue();
  const int rowsByCommit = intValue(QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA"));
  module->MainDatabase.close();
  module->MainDatabase.setDatabaseName(QStringLiteral("localhost:") + freshTemplate(QStringLiteral("second.fdb")));
  module->MainDatabase.open();
  setSchemaRefresh(SchemaRefresh::Reconnect);
  upgrade();
  EXPECT_EQ(version(), latestKnownSchemaVersion());
  EXPECT_EQ(catalogue(), byCommit);
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA")), rowsByCommit);
}

TEST_F(SchemaFixture, SecondRunAndRunFromZeroChangeNoStoredData) {
  upgrade();
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ITYP, RODZAJ) VALUES ('FV 1', 3, 2)"));
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ITYP, RODZAJ) VALUES ('FV 2', 0, 7)"));
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, EMAIL, EMAIL2, WIDOCZNY) VALUES ('K', 'a@b.pl', 'c@d.pl', 0)"));
  exec(QStringLiteral("UPDATE ZBIORCZE SET NAGLOWEK = 'X'"));
  const auto snapshot = [&] {
    QStringList s;
    for (const char* sql : {"SELECT NR_LUMENO, ITYP, RODZAJ FROM LUMENO ORDER BY 1",
                            "SELECT IDENT, EMAIL2, WIDOCZNY FROM KONTRAHENCI", "SELECT COUNT(*) FROM UWAGI",
                            "SELECT COUNT(*) FROM ZDARZENIA", "SELECT COUNT(*) FROM WARUNKI_TOCARRAU"})
      for (const auto& r : rows(QLatin1String(sql)))
        for (const QVariant& v : r) s << v.toString();
    return s;
  };
  const QStringList before = snapshot();
  const QStringList schema = catalogue();
  upgrade();
  EXPECT_EQ(snapshot(), before);
  // A repair sets the version back to 0: every step runs again over the finished schema.
  setVersion(0);
  upgrade();
  EXPECT_EQ(version(), latestKnownSchemaVersion());
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(catalogue(), schema);
}

TEST_F(SchemaFixture, RenumberingOfDocumentTypesRunsOnce) {
  upgrade();
  for (int type = 1; type <= 8; ++type)
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ITYP, RODZAJ) VALUES (?, ?, 2)"),
         {QStringLiteral("FV %1").arg(type), type});
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ITYP, RODZAJ) VALUES ('KOR', 0, 14)"));
  exec(QStringLiteral("DELETE FROM MIGRACJE"));  // a database that never had the renumbering
  setVersion(38);
  upgrade();
  EXPECT_EQ(version(), latestKnownSchemaVersion());
  for (int type = 1; type <= 8; ++type)
    EXPECT_EQ(intValue(QStringLiteral("SELECT ITYP FROM LUMENO WHERE NR_LUMENO = ?"), {QStringLiteral("FV %1").arg(type)}),
              type + 1);
  EXPECT_EQ(intValue(QStringLiteral("SELECT ITYP FROM LUMENO WHERE NR_LUMENO = 'KOR'")), 1);
  EXPECT_EQ(intValue(QStringLiteral("SELECT RODZAJ FROM LUMENO WHERE NR_LUMENO = 'KOR'")), 0);
  // Passing the step again (after a repair) shifts nothing.
  setVersion(38);
  upgrade();
  EXPECT_EQ(intValue(QStringLiteral("SELECT ITYP FROM LUMENO WHERE NR_LUMENO = 'FV 1'")), 2);
  EXPECT_EQ(intValue(QStringLiteral("SELECT ITYP FROM LUMENO WHERE NR_LUMENO = 'FV 8'")), 9);
}

TEST_F(SchemaFixture, DatabaseStoredPastTheRenumberingIsRecordedAsHavingIt) {
  upgrade();
  exec(QStringLiteral("DROP TABLE MIGRACJE"));
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ITYP, RODZAJ) VALUES ('FV 1', 3, 2)"));
  upgrade();  // stored at the latest version: the renumbering is recorded as applied
  setVersion(0);
  upgrade();
  EXPECT_EQ(intValue(QStringLiteral("SELECT ITYP FROM LUMENO WHERE NR_LUMENO = 'FV 1'")), 3);
}

TEST_F(SchemaFixture, StoredVersionsEnterAtTheStepThatListsThem) {
  upgrade();
  struct Case {
    int stored;
    const char* skippedTable;  // a column of the step before the entry: stays missing
    const char* skippedColumn;
    const char* enteredTable;  // a column of the entry step: added again
    const char* enteredColumn;
  };
  const Case cases[] = {
      {9, "LUMENO_KORYG", "WALUTA", "SPRZEDAWCY", "PODPIS"},
      {10, "LUMENO_KORYG", "WALUTA", "SPRZEDAWCY", "PODPIS"},  // (KURS is read by the views)
      {16, "SPRZEDAWCY", "MTEMAT1", "KONTRAHENCI", "EMAIL2"},
      {20, "KONTRAHENCI", "EMAIL2", "ZLECENIA", "SP_WYSYLKI"},
  };
  for (const Case& c : cases) {
    const QString skipped = QLatin1String(c.skippedTable), entered = QLatin1String(c.enteredTable);
    withoutViewsAndKeys();
    if (fieldExists(skipped, QLatin1String(c.skippedColumn)))
      exec(QStringLiteral("ALTER TABLE %1 DROP %2").arg(skipped, QLatin1String(c.skippedColumn)));
    exec(QStringLiteral("ALTER TABLE %1 DROP %2").arg(entered, QLatin1String(c.enteredColumn)));
    setVersion(c.stored);
    upgrade();
    EXPECT_EQ(version(), latestKnownSchemaVersion()) << c.stored;
    EXPECT_FALSE(fieldExists(skipped, QLatin1String(c.skippedColumn))) << c.stored;
    EXPECT_TRUE(fieldExists(entered, QLatin1String(c.enteredColumn))) << c.stored;
  }
}

TEST_F(SchemaFixture, StepFailingAtItsThirdOperationResumesOnTheNextRun) {
  upgrade();
  withoutViewsAndKeys();
  // Step 4: add LICZOD, retype ZAMOWIENIE, retype NR_POD (fails: the column is missing).
  exec(QStringLiteral("ALTER TABLE LUMENO_ZAL DROP LICZOD"));
  exec(QStringLiteral("ALTER TABLE LUMENO_ZAL DROP NR_POD"));
  setVersion(4);
  EXPECT_FALSE(upgrade());
  EXPECT_EQ(version(), 4);
  EXPECT_EQ(getErrorLevel(), 4);
  EXPECT_EQ(getErrorCode(), 4);
  EXPECT_TRUE(fieldExists(QStringLiteral("LUMENO_ZAL"), QStringLiteral("LICZOD")));  // the first change stays

  exec(QStringLiteral("ALTER TABLE LUMENO_ZAL ADD NR_POD VARCHAR(20)"));
  upgrade();
  EXPECT_EQ(version(), latestKnownSchemaVersion());
  EXPECT_EQ(textLength(QStringLiteral("LUMENO_ZAL"), QStringLiteral("NR_POD")), 30);
}

TEST_F(SchemaFixture, UnreadableVersionChangesNothing) {
  exec(QStringLiteral("CREATE TABLE VERSION (WERSJA INT)"));
  const int constraints = userConstraints();
  ASSERT_GT(constraints, 0);
  EXPECT_FALSE(upgrade());
  EXPECT_EQ(getErrorLevel(), 4);
  EXPECT_EQ(getErrorCode(), -1);
  EXPECT_EQ(userConstraints(), constraints);
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM VERSION")), 0);
  EXPECT_FALSE(tableExists(QStringLiteral("NOTYKSG")));
}

TEST_F(SchemaFixture, EditionTablesAreCreatedBeforeTheVersionIsRead) {
  exec(QStringLiteral("CREATE TABLE VERSION (VERSION INT)"));
  exec(QStringLiteral("INSERT INTO VERSION VALUES (134)"));
  const int constraints = userConstraints();
  EXPECT_TRUE(upgrade());
  EXPECT_TRUE(tableExists(QStringLiteral("TOCARRA")));
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM WARUNKI_TOCARRAU")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT P1 FROM WARUNKI_TOCARRAU")).toString(),
            QStringLiteral("Na naprawę udziela się 1 miesięcznej gwarancji. Gwarancja obejmuje wyłącznie zakres "
                           "dokonywanych napraw."));
  // At the current version nothing else happens.
  EXPECT_FALSE(tableExists(QStringLiteral("NOTYKSG")));
  EXPECT_EQ(userConstraints(), constraints);
  EXPECT_EQ(version(), 134);
  // A second start finds the tables and writes no second row of terms.
  EXPECT_TRUE(upgrade());
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM WARUNKI_TOCARRAU")), 1);
}

TEST_F(SchemaFixture, DatabaseThatCannotBeOpenedRecordsLevel3AndWritesNothing) {
  module->MainDatabase.close();
  module->MainDatabase.setDatabaseName(QStringLiteral("localhost:") + home.filePath(QStringLiteral("missing.fdb")));
  EXPECT_FALSE(upgrade());
  EXPECT_EQ(getErrorLevel(), 3);
  EXPECT_TRUE(logText().contains(QStringLiteral("CommonCode\\database\\UpdateDatabaseF updateDatabase ")));
}

TEST_F(SchemaFixture, TheConnectRunsTheUpgradeBeforeOpeningTheDatasets) {
  module->MainDatabase.close();
  const QString path = configuration->getWorkingDatabase();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile::copy(QStringLiteral(TOCARRA_TEMPLATE0_DB), path);
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  const QString working = configuration->getTemporaryDatabase();
  QFile::copy(qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/db/Lumenotmp.fdb"), working);
  QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  databaseHooks().updateDatabase = updateDatabase;
  const bool connected = connectDatabaseFromIni();
  databaseHooks().updateDatabase = nullptr;
  EXPECT_EQ(version(), latestKnownSchemaVersion());
  // Until the chain reaches the program's version the connect reports the stop.
  if (latestKnownSchemaVersion() < kCurrentSchemaVersion) {
    EXPECT_FALSE(connected);
    EXPECT_EQ(getErrorLevel(), 4);
    EXPECT_EQ(getErrorCode(), latestKnownSchemaVersion());
  } else {
    EXPECT_TRUE(connected);
  }
}
