#include "TestDatabase.h"

#include "core/log/Logging.h"
#include "database/indexes/SearchIndex.h"
#include "platform/firebird/Statement.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class QuietLog : public ILogging {
 public:
  void error(const QString& text) override { errors << text; }
  void debug(const QString&) override {}
  QStringList errors;
};

// Texts of the invoices' numbers and their items' names that a "contains" search must tell
// apart: Polish letters in both cases, blanks inside and at the end, LIKE's own signs, quotes.
const char* const kNumbers[] = {"FV/1/03/2017", "FV/12/03/2017", "fv/ŁÓDŹ/7", "FV/łódź/8", "A 1/2017", "A 1 /2017",
                                "100%/2017",    "1_0/2017",      "O'B/1",      "Ż",         "ż/1"};
const char* const kNames[] = {"Śruba M8",      "śruba m8",        "Łożysko 6204-2RS", "Płyta 10%",   "Klej_2",
                              "O'Brien i syn", "  dwie spacje  ", "a",                "a ",          "Wkręt ąę",
                              "WKRĘT ĄĘ",      "x\\y"};
// Keys of one and two letters, letter case, blanks inside and at either end, punctuation and
// LIKE's signs.
const char* const kKeys[] = {"Ś", "ś", "ó", "Ó", "ĄĘ", "ąę", "M", "m8", " d", "a ", "a", "a  ", "%",  "_", "\\",
                             "'", "/", "/03/", "10%", "2RS", "ruba M", "Łożysko 6204", "FV/1", "1 /", "Ż", "x"};

QString pattern(const QString& key) {
  QString escaped;
  for (const QChar c : key) {
    if (c == u'\\' || c == u'%' || c == u'_') escaped += u'\\';
    escaped += c;
  }
  return QLatin1Char('%') + escaped + QLatin1Char('%');
}

class SearchIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(home.folder());
    const QString file = home.filePath(QStringLiteral("archive.fdb"));
    ASSERT_TRUE(copyTestDatabase(qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/db/Lumeno.fdb"), file));
    db = home.openDatabase(QStringLiteral("archive.fdb"));
    // As the data module reads: what others committed is seen at once.
    db->setDefaultTransactionKind(platform::TransactionKind::ReadCommittedNoRecVersion);
  }

  void exec(const QString& sql, const QVariantList& params = {}) {
    db->execute(sql, params);
    db->defaultTransaction().commit();
  }
  void addInvoice(const QString& number, const QStringList& items) {
    db->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST) VALUES (?, '2017-03-15')"), {number});
    for (int lp = 0; lp < items.size(); ++lp)
      db->execute(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA) VALUES (?, ?, ?)"),
                  {number, lp + 1, items[lp]});
    db->defaultTransaction().commit();
  }
  // The distinct texts of the column LIKE '%key%' finds in it now ("a" and "a " are two).
  QSet<QString> likeFinds(const QString& table, const QString& column, const QString& key) {
    platform::Statement st(*db);
    st.prepare(QStringLiteral("SELECT DISTINCT %2, CHAR_LENGTH(%2) FROM %1 "
                              "WHERE %2 LIKE CAST(? AS VARCHAR(1000)) ESCAPE '\\'")
                   .arg(table, column));
    st.open({pattern(key)});
    QSet<QString> found;
    for (platform::Row row; st.fetch(row);) found.insert(row.at(0).toString());
    return found;
  }
  QSet<QString> kept(const QString& table, const QString& column, const QString& key, int limit = 1000) {
    const std::optional<QStringList> texts = searchedTextsContaining(*db, table, column, key, limit);
    EXPECT_TRUE(texts.has_value()) << table.toStdString() << " " << key.toStdString();
    return texts ? QSet<QString>(texts->begin(), texts->end()) : QSet<QString>{};
  }
  // Every key finds the texts of the rows LIKE finds (without their trailing blanks), and
  // besides only texts that hold the key once its trailing blanks are added (texts the
  // column held once, rows that end without the blanks the key ends in).
  void expectEveryKeyFindsWhatLikeFinds() {
    const auto trimmed = [](const QSet<QString>& texts) {
      QSet<QString> out;
      for (QString text : texts) {
        while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        out.insert(text);
      }
      return out;
    };
    const std::pair<QString, QString> columns[] = {{QStringLiteral("LUMENO"), QStringLiteral("NR_LUMENO")},
                                                   {QStringLiteral("WYST_POZYCJE"), QStringLiteral("NAZWA")}};
    for (const char* k : kKeys)
      for (const auto& [table, column] : columns) {
        const QString key = QString::fromUtf8(k);
        const QSet<QString> found = kept(table, column, key);
        const QSet<QString> like = trimmed(likeFinds(table, column, key));
        EXPECT_TRUE(found.contains(like)) << k << " " << table.toStdString();
        QString blanks;
        for (qsizetype i = key.size() - 1; i >= 0 && key[i] == QLatin1Char(' '); --i) blanks += QLatin1Char(' ');
        for (const QString& text : found - like)
          EXPECT_TRUE((text + blanks).contains(key)) << k << " " << table.toStdString() << " [" << text.toStdString() << "]";
      }
  }

  TestDatabaseHome home;
  std::unique_ptr<platform::Connection> db;
  QuietLog log;
};

}  // namespace

// Rows stored before the texts were kept (a database the program meets for the first time)
// and rows written, renumbered and renamed afterwards are found alike.
TEST_F(SearchIndexTest, EveryKeyFindsTheTextsLikeFindsInRowsWrittenBeforeAndAfter) {
  for (int i = 0; i < 5; ++i)
    addInvoice(QString::fromUtf8(kNumbers[i]), {QString::fromUtf8(kNames[i]), QString::fromUtf8(kNames[i + 5])});
  EXPECT_FALSE(
      searchedTextsContaining(*db, QStringLiteral("LUMENO"), QStringLiteral("NR_LUMENO"), QStringLiteral("F"), 100));
  const QStringList written = makeSearchIndex(*db, log);
  EXPECT_TRUE(written.contains(QStringLiteral("LUMENO.NR_LUMENO")));
  EXPECT_TRUE(written.contains(QStringLiteral("WYST_POZYCJE.NAZWA")));
  EXPECT_TRUE(log.errors.isEmpty()) << log.errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(makeSearchIndex(*db, log).isEmpty());  // made once
  for (int i = 5; i < int(std::size(kNumbers)); ++i)
    addInvoice(QString::fromUtf8(kNumbers[i]), {QString::fromUtf8(kNames[i + 1]), QString::fromUtf8(kNames[i - 5])});
  // A renumbered invoice and a renamed item: their former texts may still be found, and
  // find no row.
  exec(QStringLiteral("UPDATE WYST_POZYCJE SET NR_LUMENO = ? WHERE NR_LUMENO = ?"),
       {QStringLiteral("FV/99/03/2017"), QString::fromUtf8(kNumbers[0])});
  exec(QStringLiteral("UPDATE LUMENO SET NR_LUMENO = ? WHERE NR_LUMENO = ?"),
       {QStringLiteral("FV/99/03/2017"), QString::fromUtf8(kNumbers[0])});
  exec(QStringLiteral("UPDATE WYST_POZYCJE SET NAZWA = ? WHERE NAZWA = ?"),
       {QStringLiteral("Wkręt ąę  "), QStringLiteral("Wkręt ąę")});
  expectEveryKeyFindsWhatLikeFinds();
}

// The texts written since the last packing are packed once they are many; what a key finds
// stays the same, and a key that finds more texts than wanted finds none.
TEST_F(SearchIndexTest, ManyNewTextsArePackedAndStillFoundAndTooManyFindNone) {
  makeSearchIndex(*db, log);
  QStringList items;
  for (int i = 0; i < 1200; ++i) items << QStringLiteral("Towar %1").arg(i);
  addInvoice(QStringLiteral("FV/1/2017"), items);
  const auto unpacked = [&] {
    return db->selectValue(QStringLiteral("SELECT COUNT(*) FROM SZUKANE_TEKSTY WHERE PACZKA IS NULL AND TEKST STARTING WITH 'Towar'"))
        .toInt();
  };
  EXPECT_GE(unpacked(), 1200);
  const QSet<QString> before = kept(QStringLiteral("WYST_POZYCJE"), QStringLiteral("NAZWA"), QStringLiteral("ar 11"));
  EXPECT_EQ(unpacked(), 0);
  EXPECT_EQ(kept(QStringLiteral("WYST_POZYCJE"), QStringLiteral("NAZWA"), QStringLiteral("ar 11")), before);
  EXPECT_EQ(before, likeFinds(QStringLiteral("WYST_POZYCJE"), QStringLiteral("NAZWA"), QStringLiteral("ar 11")));
  EXPECT_EQ(before.size(), 111);  // 11, 110-119, 1100-1199
  EXPECT_FALSE(searchedTextsContaining(*db, QStringLiteral("WYST_POZYCJE"), QStringLiteral("NAZWA"),
                                       QStringLiteral("ar 11"), 110));
  // A key that cannot be looked for in the packs finds none rather than too few.
  for (const QString& key : {QString(), QStringLiteral("  "), QStringLiteral("a") + QChar(1)})
    EXPECT_FALSE(searchedTextsContaining(*db, QStringLiteral("WYST_POZYCJE"), QStringLiteral("NAZWA"), key, 1000));
}

// A column whose trigger is gone may miss texts: no search uses it until the connect makes
// the trigger again and writes the column's texts anew.
TEST_F(SearchIndexTest, AColumnWhoseTriggerIsGoneIsLeftAloneUntilItIsWrittenAgain) {
  makeSearchIndex(*db, log);
  exec(QStringLiteral("DROP TRIGGER SZUKANE_LUMENO"));
  addInvoice(QStringLiteral("BEZ/1"), {});
  EXPECT_FALSE(searchedTextsContaining(*db, QStringLiteral("LUMENO"), QStringLiteral("NR_LUMENO"), QStringLiteral("BEZ"), 10));
  EXPECT_EQ(makeSearchIndex(*db, log), QStringList{QStringLiteral("LUMENO.NR_LUMENO")});
  EXPECT_EQ(kept(QStringLiteral("LUMENO"), QStringLiteral("NR_LUMENO"), QStringLiteral("BEZ")),
            QSet<QString>{QStringLiteral("BEZ/1")});
}
