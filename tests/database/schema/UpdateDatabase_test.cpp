/*
 * Runs updateDatabase on real Firebird databases and checks the stored version, the schema and the
 * data that comes through. Some tests let upgrade() work on the fresh template or on an older
 * database. Others call startAtLatestVersion(), damage the schema or the records, lower the stored
 * number with setVersion() and run upgrade() again, so that the chain enters at a chosen step.
 * Empty text from differencesFromLatestSchema() means that the schema matches the one the build
 * made. The tests work through the fixture's module connection, and the refresh mode, the error
 * level and the connect hook are set outside it, so the order of calls matters.
 */
#include "SchemaFixture.h"

#include "database/DatabaseHooks.h"
#include "platform/firebird/SqlScript.h"

TEST_F(SchemaFixture, FreshTemplateRunsThroughEveryKnownStep) {
  EXPECT_TRUE(upgrade());
  EXPECT_EQ(version(), kCurrentSchemaVersion);
  // Ties the step list to the program's own version: a step added without raising
  // kCurrentSchemaVersion, or the constant raised without a step, fails here.
  EXPECT_EQ(latestKnownSchemaVersion(), kCurrentSchemaVersion);
  // A run that succeeds leaves level 7. The failing runs further down leave 3 when the database
  // does not open and 4 when a step or the reading of the version fails.
  EXPECT_EQ(getErrorLevel(), 7);
  EXPECT_EQ(differencesFromLatestSchema(), "");
  // First rows written with the tables, in Windows-1250.
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM UWAGI WHERE DODATKOWY = '' AND STOPKA = ''")), 1);
  // The count without a condition shows that the row with the empty texts is the only one; the
  // filtered count alone would miss a further row with other texts.
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM UWAGI")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE")).toString(),
            QStringLiteral("WIN1250"));
  QStringList events;
  for (const auto& r : rows(QStringLiteral("SELECT IDENT FROM ZDARZENIA"))) events << r[0].toString();
  // The expected names hold Polish letters, so equality also shows that they pass through the
  // WIN1250 database and back into Unicode unchanged.
  EXPECT_EQ(events, QStringList({QStringLiteral("Lista płac"), QStringLiteral("Kupno wyrobów, usług i towarów"),
                                 QStringLiteral("Spłata kredytu bankowego"),
                                 QStringLiteral("Sprzedaż wyrobów, usług i towarów"),
                                 QStringLiteral("Zakup materiałów"), QStringLiteral("Zakup środków trwałych")}));
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM WARUNKI_TOCARRAU")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT P9 FROM WARUNKI_TOCARRAU")).toString(),
            QStringLiteral("Serwis nie zwraca kosztów dostarczenia towaru do serwisu."));
}

TEST_F(SchemaFixture, ReconnectsAndCommitsGiveTheSameDatabase) {
  startAtLatestVersion();
  // Read before the connection moves to second.fdb, because afterwards the module no longer
  // reaches this database.
  const int rowsByCommit = intValue(QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA"));
  module->MainDatabase.close();
  module->MainDatabase.setDatabaseName(QStringLiteral("localhost:") + freshTemplate(QStringLiteral("second.fdb")));
  module->MainDatabase.open();
  // Must come before upgrade(), so that the whole chain on the second template runs with
  // reconnects.
  setSchemaRefresh(SchemaRefresh::Reconnect);
  upgrade();
  EXPECT_EQ(version(), latestKnownSchemaVersion());
  EXPECT_EQ(differencesFromLatestSchema(), "");
  // Catches start rows that one way of refreshing would write twice or lose.
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA")), rowsByCommit);
}

TEST_F(SchemaFixture, SecondRunAndRunFromZeroChangeNoStoredData) {
  startAtLatestVersion();
  // ITYP 3 is a type that the renumbering would raise to 4 if it ran on this row.
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ITYP, RODZAJ) VALUES ('FV 1', 3, 2)"));
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ITYP, RODZAJ) VALUES ('FV 2', 0, 7)"));
  // EMAIL2 is filled and WIDOCZNY is 0, so a step that sets these columns again on a second pass
  // would show in the snapshot.
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, EMAIL, EMAIL2, WIDOCZNY) VALUES ('K', 'a@b.pl', 'c@d.pl', 0)"));
  exec(QStringLiteral("UPDATE ZBIORCZE SET NAGLOWEK = 'X'"));
  // Flattens the results into one list in a fixed order, so that two snapshots compare with a
  // single equality. The three counts belong to tables that the upgrade itself gives start rows,
  // where a repeated insert would raise the number.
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
  // The ordinary second start: the stored version is already the latest one.
  upgrade();
  EXPECT_EQ(snapshot(), before);
  // A repair sets the version back to 0: every step runs again over the finished schema.
  setVersion(0);
  upgrade();
  EXPECT_EQ(version(), latestKnownSchemaVersion());
  // The steps must therefore recognise work already done. For FV 1 this means that ITYP is still
  // 3, although the run passed the renumbering on its way from 0.
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(differencesFromLatestSchema(), "");
}

// A shop's database as an older version left it: the chain brings it to the same schema as
// a new one and carries its data over.
TEST_F(SchemaFixture, OlderDatabaseWithDataReachesTheLatestSchemaAndKeepsItsData) {
  // The fixture's own database is left aside; from here on db() works on one built from a script
  // that holds a shop's documents.
  db().close();
  const QString older = home.filePath(QStringLiteral("older.fdb"));
  platform::createDatabaseFromScript(QStringLiteral("localhost:") + older,
                                     qEnvironmentVariable("TOCARRA_SOURCE_DIR") +
                                         QStringLiteral("/tests/database/schema/business-at-version-58.sql"),
                                     {}, false);
  db().setDatabaseName(QStringLiteral("localhost:") + older);
  db().open();
  // Stops the test when the script no longer gives a database at 58, since the expected rows below
  // hold only for a chain entered there.
  ASSERT_EQ(version(), 58);

  EXPECT_TRUE(upgrade());
  EXPECT_EQ(version(), kCurrentSchemaVersion);
  EXPECT_EQ(differencesFromLatestSchema(), "");

  // Each query's rows, values joined by '|', rows by " / ".
  const auto text = [&](const char* sql) {
    QStringList lines;
    for (const platform::Row& r : rows(QString::fromUtf8(sql))) {
      QStringList values;
      // Null gets a word of its own so that it differs from an empty text: FV 2/03/2016 has no
      // snapshot of its purchaser and must read "null".
      for (const QVariant& v : r) values << (v.isNull() ? QStringLiteral("null") : v.toString());
      lines << values.join(QLatin1Char('|'));
    }
    return lines.join(QStringLiteral(" / ")).toStdString();
  };
  // FV 1 has receipts of 200.37 and 100.15, so its WPLACONO_KP is 300.52. The one receipt of FV 2
  // is 600.01 but only 500.50 remained, so the stored sum stops at 500.5. The sales list subtracts
  // the whole receipt instead: 500.50 - 600.01 = -99.51.
  const struct {
    const char* sql;
    const char* expected;
  } cases[] = {
      // Cash receipts keep their grosze; the invoices' cash payments are their sums, at most
      // the remaining amount.
      {"SELECT ID, FAKTURA, KWOTA FROM KP ORDER BY ID",
       "KP 1/2016|FV 1/03/2016|200.37 / KP 2/2016|FV 1/03/2016|100.15 / KP 3/2016|FV 2/03/2016|600.01"},
      {"SELECT NR_LUMENO, WPLACONO_KP FROM LUMENO ORDER BY 1", "FV 1/03/2016|300.52 / FV 2/03/2016|500.5"},
      // A document of the purchaser's hidden version names the live purchaser, the version
      // in its snapshot column.
      {"SELECT NR_LUMENO, ID_KONTRAHENTA, ID_KONTRAHENTA2 FROM LUMENO ORDER BY 1",
       "FV 1/03/2016|ZGODA|ZGODA2016-03-01 12:00:00 / FV 2/03/2016|ZGODA|null"},
      // The visible seller's account moved into the account table.
      {"SELECT ID_BANKU, NAZWA, NUMER, SWIFT, ADRES FROM KONTO_BANKOWE",
       "bank1_SERWIS|PKO Bank Polski|12102028920000510201234567|BPKOPLPW|ul. Puławska 15, Warszawa"},
      {"SELECT IDENT, ID_BANK_POD, ID_BANK_ZAG, USUNIETY, COUNTRY_CODE, MTEMAT4 FROM SPRZEDAWCY ORDER BY 1",
       "SERWIS|bank1_SERWIS|null|0|PL|Wezwanie do zapłaty / SERWIS2015-11-02 08:30:00|null|null|0|PL|Wezwanie do zapłaty"},
      // The correction takes its parties from the invoice, its sale date from its issue date.
      {"SELECT NR_F_KORYG, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_SP, PRZYCZ_KOR FROM LUMENO_KORYG",
       "KOR 1/2016|SERWIS|ZGODA|2016-03-25|Rabat za opóźnienie naprawy"},
      {"SELECT IDENT, FIRMA, RABAT, COUNTRY_CODE FROM KONTRAHENCI ORDER BY 1",
       "ZGODA|Łódzka Spółdzielnia „Zgoda”|5.5|PL / ZGODA2016-03-01 12:00:00|Spółdzielnia Pracy „Zgoda”|0|PL"},
      {"SELECT NR_LUMENO, RODZAJ, DRUKUJ_KURS FROM ZAKUPOWE", "Z 1/2016|11|-1"},
      {"SELECT NR_LUMENO, NAGLOWEK FROM ZBIORCZE", "WZ 1/2016|Dokument zbiorczy"},
      {"SELECT NR_F_EXPO, DATA_SP, KURS FROM LUMENO_EXPO", "EX 1/2016|2016-04-01|1"},
      {"SELECT ID_NUMERACJI, NR_ZAGRANICZNA, NR_UNIJNA, NR_KORYGUJACE_RR, NOWY_MIESIAC FROM NUMERACJE",
       "Główna|1|1|1|null"},
      {"SELECT IDENT, USUNIETY, VAT FROM TOWARY", "WYSWIETLACZ|0|23"},
      {"SELECT NR_LUMENO, LP, NAZWA, VAT FROM WYST_POZYCJE ORDER BY 1",
       "FV 1/03/2016|1|Wymiana wyświetlacza w telefonie|23 / FV 2/03/2016|1|Ładowarka sieciowa USB-C 20 W|23"},
      {"SELECT NR, NAZWA, PRODUCENT, MODEL FROM TOCARRA", "T 1/2016|Telefon komórkowy|Żółtek|Ż-200"},
      {"SELECT DATA, PN FROM NOTES", "2016-03-06|Odebrać części od hurtowni"},
      {"SELECT COUNT(*) FROM WARUNKI_TOCARRAU", "1"},
      {"SELECT COUNT(*) FROM ZDARZENIA", "2"},
      // The sales list shows the invoice and its correction with the data of the version
      // the invoice was issued to, and the remainder less the cash receipts.
      {"SELECT NR_LUMENO, FIRMA, NIP, KWOTA_NETTO, POZOSTALO FROM V_ZESTAWIENIE_FAKTUR_ALL ORDER BY 1",
       "FV 1/03/2016|Spółdzielnia Pracy „Zgoda”|7251112233|1000.1|929.6 / "
       "FV 2/03/2016|Łódzka Spółdzielnia „Zgoda”|7250009876|406.91|-99.51 / "
       "KOR 1/2016|Spółdzielnia Pracy „Zgoda”|7251112233|-100.01|-123.01"},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports every table that differs, each
  // with its query.
  for (const auto& c : cases) EXPECT_EQ(text(c.sql), c.expected) << c.sql;
}

TEST_F(SchemaFixture, RenumberingOfDocumentTypesRunsOnce) {
  startAtLatestVersion();
  // One document for each neighbouring type, so that an update going type by type in rising order
  // would show: it would carry FV 1 from 1 to 2, then to 3 and on up to 9.
  for (int type = 1; type <= 8; ++type)
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ITYP, RODZAJ) VALUES (?, ?, 2)"),
         {QStringLiteral("FV %1").arg(type), type});
  // A row that changes in both columns: ITYP 0 with RODZAJ 14 must end as ITYP 1 with RODZAJ 0.
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ITYP, RODZAJ) VALUES ('KOR', 0, 14)"));
  exec(QStringLiteral("DELETE FROM MIGRACJE"));  // a database that never had the renumbering
  // The chain enters at the renumbering, with no record in MIGRACJE that it was done.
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
  // The run before left its record in MIGRACJE, and the version number alone would not stop a
  // second shift: FV 1 would go from 2 to 3 and FV 8 from 9 to 10.
  upgrade();
  EXPECT_EQ(intValue(QStringLiteral("SELECT ITYP FROM LUMENO WHERE NR_LUMENO = 'FV 1'")), 2);
  EXPECT_EQ(intValue(QStringLiteral("SELECT ITYP FROM LUMENO WHERE NR_LUMENO = 'FV 8'")), 9);
}

TEST_F(SchemaFixture, DatabaseStoredPastTheRenumberingIsRecordedAsHavingIt) {
  startAtLatestVersion();
  // Leaves a database whose types already have their new numbers but which holds no record of it.
  exec(QStringLiteral("DROP TABLE MIGRACJE"));
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ITYP, RODZAJ) VALUES ('FV 1', 3, 2)"));
  upgrade();  // stored at the latest version: the renumbering is recorded as applied
  // Lowered only after the run above, because the record is derived from the stored version. In
  // the opposite order the database would look as if it had never been renumbered, and ITYP 3
  // would become 4.
  setVersion(0);
  upgrade();
  EXPECT_EQ(intValue(QStringLiteral("SELECT ITYP FROM LUMENO WHERE NR_LUMENO = 'FV 1'")), 3);
}

TEST_F(SchemaFixture, StoredVersionsEnterAtTheStepThatListsThem) {
  // The cases run one after another on the same database, and each leaves its skipped column
  // missing. The schema is therefore not compared with the latest one here.
  startAtLatestVersion();
  // For one stored version, a column on each side of the entry point. Both are dropped before the
  // run, and only the one from the entry step may come back.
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
    // Firebird refuses to drop a column that a view or a key still uses. This is repeated for each
    // case because the run before made the views and keys again.
    withoutViewsAndKeys();
    // The column may be gone already: the cases for 9 and 10 both skip WALUTA, and the first
    // leaves it missing. The entered column needs no such check, since the case for 9 ends with
    // PODPIS added again before the case for 10 drops it.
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
  startAtLatestVersion();
  withoutViewsAndKeys();
  // Step 4: add LICZOD, retype ZAMOWIENIE, retype NR_POD (fails: the column is missing).
  exec(QStringLiteral("ALTER TABLE LUMENO_ZAL DROP LICZOD"));
  // Makes the third change of the step fail, after the first one has already altered the table.
  exec(QStringLiteral("ALTER TABLE LUMENO_ZAL DROP NR_POD"));
  setVersion(4);
  EXPECT_FALSE(upgrade());
  // The stored version stays at the failed step, so the next start enters at the same step. Level
  // 4 marks the stop, and the code carries the version it stopped at.
  EXPECT_EQ(version(), 4);
  EXPECT_EQ(getErrorLevel(), 4);
  EXPECT_EQ(getErrorCode(), 4);
  EXPECT_TRUE(fieldExists(QStringLiteral("LUMENO_ZAL"), QStringLiteral("LICZOD")));  // the first change stays

  // Added with 20 characters, less than the step gives it, so that the final length of 30 proves
  // that the retyping ran. LICZOD exists by now, and the repeated step must pass over it.
  exec(QStringLiteral("ALTER TABLE LUMENO_ZAL ADD NR_POD VARCHAR(20)"));
  upgrade();
  EXPECT_EQ(version(), latestKnownSchemaVersion());
  EXPECT_EQ(textLength(QStringLiteral("LUMENO_ZAL"), QStringLiteral("NR_POD")), 30);
}

TEST_F(SchemaFixture, UnreadableVersionChangesNothing) {
  // The table exists but its column is called WERSJA, so reading VERSION from it fails.
  exec(QStringLiteral("CREATE TABLE VERSION (WERSJA INT)"));
  const int constraints = userConstraints();
  // Without this guard the equality further down would also hold for 0 and 0 and prove nothing.
  ASSERT_GT(constraints, 0);
  EXPECT_FALSE(upgrade());
  EXPECT_EQ(getErrorLevel(), 4);
  // No version could be read, so the code is -1 instead of the number of a step.
  EXPECT_EQ(getErrorCode(), -1);
  // An equal count shows that the run stopped before it took away any keys.
  EXPECT_EQ(userConstraints(), constraints);
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM VERSION")), 0);
  EXPECT_FALSE(tableExists(QStringLiteral("NOTYKSG")));
}

TEST_F(SchemaFixture, EditionTablesAreCreatedBeforeTheVersionIsRead) {
  exec(QStringLiteral("CREATE TABLE VERSION (VERSION INT)"));
  // The number claims the current version while the schema is still the template's. The chain then
  // has nothing to do, and the tables found below can only come from the edition's own part.
  exec(QStringLiteral("INSERT INTO VERSION VALUES (?)"), {kCurrentSchemaVersion});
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
  EXPECT_EQ(version(), kCurrentSchemaVersion);
  // A second start finds the tables and writes no second row of terms.
  EXPECT_TRUE(upgrade());
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM WARUNKI_TOCARRAU")), 1);
}

TEST_F(SchemaFixture, DatabaseThatCannotBeOpenedRecordsLevel3AndWritesNothing) {
  module->MainDatabase.close();
  // The name points into the test's own folder, at a file that was never made.
  module->MainDatabase.setDatabaseName(QStringLiteral("localhost:") + home.filePath(QStringLiteral("missing.fdb")));
  EXPECT_FALSE(upgrade());
  EXPECT_EQ(getErrorLevel(), 3);
  // The log text is compared literally, so a change to the place name written there has to be made
  // here too. The doubled backslashes are single ones in the log.
  EXPECT_TRUE(logText().contains(QStringLiteral("CommonCode\\database\\UpdateDatabaseF updateDatabase ")));
}

TEST_F(SchemaFixture, TheConnectRunsTheUpgradeBeforeOpeningTheDatasets) {
  module->MainDatabase.close();
  // The connect opens the databases named by the configuration, not the one the fixture prepared,
  // so the files have to be put at those paths first.
  const QString path = configuration->getWorkingDatabase();
  // QFile::copy does not create missing folders.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile::copy(QStringLiteral(TOCARRA_TEMPLATE0_DB), path);
  // QFile::copy carries over the permissions of its source, so the copy of a read-only template
  // could not be written by the upgrade.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  const QString working = configuration->getTemporaryDatabase();
  copyTestDatabase(testWorkingDatabase(), working);
  // The hook is shared by the whole program. It is cleared right after the connect, before any
  // check, so that later tests do not run an upgrade on connecting.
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
