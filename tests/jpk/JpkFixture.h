/*
 * Takes a test from table rows to a checked XML file. The row helpers merge their defaults with
 * the test's own values and pass them to insert(); generate() then writes a file from the tables
 * and returns its text, which goes on to the schema checks or to between(). Empty text from
 * generate() means there is no file, while an empty answer from a schema check means the file
 * passed. generate() also leaves its result, the byte order mark and the progress reports in
 * members, which the next call may overwrite, so read them straight after it.
 */
#pragma once

#include "OfficialFaSchema.h"
#include "RecordsFixture.h"

#include "core/log/Logging.h"
#include "jpk/document/JpkDocument.h"
#include "jpk/document/JpkFactory.h"
#include "jpk/document/JpkGeneration.h"
#include "records/sellers/Vendor.h"

#include <QProcess>
#include <QVariantMap>

#include <utility>
#include <vector>

// The data module on a copy of the shipped template (the register views in place), the
// program's clock fixed at 15 March 2017 noon UTC, a seller "FIRMA" with a whole address
// and a contractor "K1", and short forms for documents, generating a file and checking it
// against the schemas in tests/jpk/schemas.
class JpkFixture : public RecordsFixture {
 protected:
  // The base class has to come first, because the two inserts need the database. Clearing shown
  // last keeps messages from the set-up out of a test's own checks.
  void SetUp() override {
    RecordsFixture::SetUp();
    setCurrentDateTime(QDateTime(QDate(2017, 3, 15), QTime(12, 0), Qt::UTC));
    seller({});
    contractor(QStringLiteral("K1"), {});
    shown.clear();
  }

  // One row of a table from column names and values.
  void insert(const QString& table, const QVariantMap& values) {
    // QVariantMap iterates in key order and keys() returns that same order, so the n-th mark
    // receives the value of the n-th column. Names are put into the SQL text itself, since
    // placeholders can only stand for values.
    QStringList marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
      marks << QStringLiteral("?");
      params << it.value();
    }
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
             .arg(table, values.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
         params);
  }
  // Values in extra win over those in base, and keys that base lacks are added. base is a copy, so
  // the caller's map stays as it was.
  static QVariantMap merged(QVariantMap base, const QVariantMap& extra) {
    for (auto it = extra.begin(); it != extra.end(); ++it) base[it.key()] = it.value();
    return base;
  }
  static QDate date(const char* iso) { return QDate::fromString(QLatin1String(iso), Qt::ISODate); }

  // The company name holds quotes and an ampersand, which XML must escape, and the NIP has a
  // country prefix, a space and hyphens. For a further seller pass another IDENT and give the same
  // one to generate().
  void seller(const QVariantMap& extra) {
    insert(QStringLiteral("SPRZEDAWCY"),
           merged({{"IDENT", "FIRMA"},
                   {"ID_NUMERACJI", "standard"},
                   {"NIP", "PL 123-456-78-90"},
                   {"FIRMA", "Serwis \"Zębatka\" & Syn sp. z o.o."},
                   {"REGON", "123456785"},
                   {"ULICA", "Długa"},
                   {"NR_DOMU", "7"},
                   {"NR_LOKALU", "2"},
                   {"KOD", "80-831"},
                   {"MIEJSCOWOSC", "Gdańsk"},
                   {"GMINA", "Gdańsk"},
                   {"POWIAT", "Gdańsk"},
                   {"WOJEWODZTWO", "pomorskie"},
                   {"KRAJ", "Polska"},
                   {"COUNTRY_CODE", "PL"},
                   {"WIDOCZNY", 1},
                   {"USUNIETY", 0}},
                  extra));
  }
  // The angle brackets and Polish letters in the company name put escaping and encoding to the
  // test in every file that names this contractor.
  void contractor(const QString& ident, const QVariantMap& extra) {
    insert(QStringLiteral("KONTRAHENCI"), merged({{"IDENT", ident},
                                                  {"NIP", "987-654-32-10"},
                                                  {"FIRMA", "Hurtownia <Łódź>"},
                                                  {"NAZWISKO", "Jan Nowak"},
                                                  {"ULICA", "Polna"},
                                                  {"NR_DOMU", "5"},
                                                  {"KOD", "90-001"},
                                                  {"MIEJSCOWOSC", "Łódź"},
                                                  {"KRAJ", "Polska"},
                                                  {"COUNTRY_CODE", "PL"},
                                                  {"RABAT", 0.0},
                                                  {"WIDOCZNY", 1},
                                                  {"USUNIETY", 0}},
                                                 extra));
  }

  // A sales invoice of the seller with one item per (rate, net, VAT) triple.
  struct Item {
    const char* rate;
    double net;
    double vat;
  };
  // The head's totals are summed from the items: (100, 23) and (50, 4) give 150 net, 27 VAT and
  // 177 gross. extra is merged afterwards and changes the head only, so a NETTO given there leaves
  // the item rows and BRUTTO as they were.
  void invoice(const QString& number, const QVariantMap& extra, std::initializer_list<Item> items) {
    double net = 0, vat = 0;
    for (const Item& i : items) net += i.net, vat += i.vat;
    insert(QStringLiteral("LUMENO"), merged({{"NR_LUMENO", number},
                                             {"RODZAJ", 0},
                                             {"ID_SPRZEDAWCY", "FIRMA"},
                                             {"ID_KONTRAHENTA", "K1"},
                                             {"DATA_WYST", date("2017-02-10")},
                                             {"DATA_SP", date("2017-02-08")},
                                             {"LICZOD", "netto"},
                                             {"KURS", 1.0},
                                             {"NETTO", net},
                                             {"WARTOSCVAT", vat},
                                             {"BRUTTO", net + vat}},
                                            extra));
    itemRows(QStringLiteral("WYST_POZYCJE"), QStringLiteral("NR_LUMENO"), number, items);
  }
  // key is the column that ties the rows to their head, so the same helper can fill other item
  // tables. LP counts from 1 in the order of the list.
  void itemRows(const QString& table, const QString& key, const QString& number, std::initializer_list<Item> items) {
    int lp = 0;
    for (const Item& i : items)
      insert(table, {{key, number},
                     {"LP", ++lp},
                     {"VAT", QString::fromLatin1(i.rate)},
                     {"NETTO", i.net},
                     {"KWOTAVAT", i.vat},
                     {"BRUTTO", i.net + i.vat}});
  }
  // Writes a head without item rows. The amounts are fixed, 100 + 23 = 123, and are not
  // recalculated, so a test that changes one must pass the others too.
  void purchase(const QString& number, const QVariantMap& extra) {
    insert(QStringLiteral("ZAKUPOWE"), merged({{"NR_LUMENO", number},
                                               {"ID_SPRZEDAWCY", "FIRMA"},
                                               {"ID_KONTRAHENTA", "K1"},
                                               {"DATA_WYST", date("2017-02-03")},
                                               {"DATA_SP", date("2017-02-03")},
                                               {"LICZOD", "netto"},
                                               {"KURS", 1.0},
                                               {"NETTO", 100.0},
                                               {"WARTOSCVAT", 23.0},
                                               {"BRUTTO", 123.0},
                                               {"ZDARZENIE", "zakup towarów"}},
                                              extra));
  }

  // Generates the file of a kind for the seller over February 2017 (or the period given)
  // as the generator dialog does; the file's text, empty when none was written.
  QString generate(int kind, const QString& office = QStringLiteral("1449"), const QString& vendor = "FIRMA",
                   const QDate& from = QDate(2017, 2, 1), const QDate& to = QDate(2017, 2, 28)) {
    const QString path = home.filePath(QStringLiteral("out.xml"));
    // Without this, a run that writes nothing would hand back the text of the previous file.
    QFile::remove(path);
    auto document = newJpkDocument(kind, from, to, QStringLiteral("PLN"), getLogging());
    // Leaving here keeps lastResult, lastHadBom and progressCalls from the previous call, so check
    // the returned text first.
    if (!document) return {};
    progressCalls.clear();
    document->setProgress([this](qint64 written, qint64 total) { progressCalls.push_back({written, total}); });
    Vendor seller;
    if (!seller.load(vendor, true)) return {};
    // The result is stored, not asserted, so a test can also expect a refusal.
    lastResult = writeJpkFile(*document, office, seller, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    // Looked for in the raw bytes, before they are decoded into text.
    lastHadBom = bytes.startsWith("\xEF\xBB\xBF");
    return QString::fromUtf8(bytes);
  }

  // xmllint's verdict on the file against one of our schemas: empty when it passes.
  QString schemaErrors(const QString& text, const char* schema) {
    // JPK_SCHEMA_DIR must be a string literal set by the build, as it is joined to "/" at compile
    // time.
    return lintErrors(text, QStringLiteral(JPK_SCHEMA_DIR "/") + QLatin1String(schema));
  }

  // The verdict of the Ministry's own JPK_FA(1) schema, read where the project keeps it (see
  // EXPECT_OFFICIAL_FA_SCHEMA_ACCEPTS for a clone without it).
  QString officialFaSchemaErrors(const QString& text) {
    const QString schema = officialfa::mainSchema();
    // Returns a message, since an empty string would count as a pass.
    if (!QFile::exists(schema))
      return QStringLiteral("The Ministry's JPK_FA(1) schema is not at ") + schema +
             QStringLiteral(" (set TOCARRA_JPK_FA_SCHEMA_DIR when configuring to its folder)");
    if (text.isEmpty()) return QStringLiteral("no file was written");
    return lintErrors(text, schema);
  }

  QString lintErrors(const QString& text, const QString& schema) {
    // A file of its own, so the generated out.xml stays untouched.
    const QString path = home.filePath(QStringLiteral("check.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QStringLiteral("cannot write");
    file.write(text.toUtf8());
    // Closing flushes the text to disk before xmllint opens the file.
    file.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, path});
    if (!lint.waitForStarted(20000)) return QStringLiteral("xmllint cannot be started (libxml2-utils)");
    if (!lint.waitForFinished(20000)) return QStringLiteral("xmllint did not finish");
    // The exit code means something only after a normal exit, so a crash must not be read as a
    // pass. Each wait above allows 20 seconds.
    if (lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0) return {};
    return QString::fromUtf8(lint.readAllStandardError());
  }

  // The lines of the file between two element names (both lines included).
  static QString between(const QString& text, const QString& from, const QString& to) {
    const qsizetype start = text.indexOf(from);
    if (start < 0) return {};
    // The search begins behind the first match, so from and to may be the same name.
    const qsizetype end = text.indexOf(to, start + from.size());
    if (end < 0) return {};
    // On the first line lastIndexOf() gives -1, and adding 1 makes that the start of the text.
    const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), start) + 1;
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), end);
    // The extra 1 takes in the closing line break: a start at 10 and a break at 25 give 16
    // characters.
    return text.mid(lineStart, lineEnd - lineStart + 1);
  }

  bool lastResult = false;
  bool lastHadBom = false;
  // Every progress report of the last file: rows written, rows in all.
  std::vector<std::pair<qint64, qint64>> progressCalls;
};
