/*
 * Gives the list tests a database with known parties and a report form whose PDF output goes into
 * a temporary folder. SetUp builds on the records fixture, sets the print options, hands them to
 * the form, and then inserts one seller and two contractors. invoice() adds documents that refer
 * to those rows by their idents, so it needs SetUp to have run. A test then passes a TestFilter to
 * the list under test and reads a written PDF back through pdfText().
 */
#pragma once

#include "RecordsFixture.h"

#include "documents/lists/ListFilter.h"
#include "documents/reportform/TFormReports.h"

#include <QProcess>
#include <QTemporaryDir>

// The filter settings of a document list as a test sets them.
struct TestFilter final : IFilterPreferences {
  // The filter starts switched off over the whole of 2017, and a test changes just the fields it
  // is about.
  bool filterOn = false;
  QString where;
  QVariantList values;
  QDate from = QDate(2017, 1, 1);
  QDate to = QDate(2017, 12, 31);
  bool bySaleDate = false;
  QString seller;
  bool sellerFilter = false;
  QString buyer;
  bool buyerFilter = false;

  bool getFilterOn() const override { return filterOn; }
  QString whereClause() const override { return where; }
  QVariantList whereValues() const override { return values; }
  QDate getDateFrom() const override { return from; }
  QDate getDateTo() const override { return to; }
  bool getBySaleDate() const override { return bySaleDate; }
  QString getSeller() const override { return seller; }
  bool getSellerFilter() const override { return sellerFilter; }
  QString getBuyer() const override { return buyer; }
  bool getBuyerFilter() const override { return buyerFilter; }
};

// The records fixture with the report form writing PDF files into a folder of its own, a
// seller, two contractors, and short forms for documents.
class ListsFixture : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    options.setAutoPdf(true);
    // The slash makes the value end as a folder, since QTemporaryDir::path() returns none at the
    // end.
    options.setPdfFolder(pdfFolder.path() + QLatin1Char('/'));
    options.setMeasureCaption(QStringLiteral("j.m."));
    form.init(&options, configuration.get());
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, FIRMA, ULICA, NR_DOMU, KOD, MIEJSCOWOSC, NIP, WIDOCZNY, USUNIETY) "
                        "VALUES ('S1', 'Serwis Żółw Sp. z o.o.', 'Długa', '15', '31-147', 'Kraków', '676-123-45-67', 1, 0)"));
    // The doubled quote is SQL's escape, so the stored name is Klient O'Brien 100%.
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, WIDOCZNY, USUNIETY) VALUES "
                        "('K1', 'Klient O''Brien 100%', '111-222-33-44', 1, 0)"));
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, WIDOCZNY, USUNIETY) VALUES "
                        "('K2', 'Piekarnia Bułeczka', '555-666-77-88', 1, 0)"));
  }

  // A sales invoice with one 23 % item; extra columns override the defaults.
  void invoice(const QString& number, const QDate& issued, double net, const QVariantMap& extra = {}) {
    // With net 100 the row gets VAT 23 and gross 123, unpaid, for seller S1 and buyer K1.
    QVariantMap v = {{"NR_LUMENO", number},     {"RODZAJ", 0},          {"ID_SPRZEDAWCY", "S1"},
                     {"ID_KONTRAHENTA", "K1"},  {"DATA_WYST", issued},  {"DATA_SP", issued},
                     {"KURS", 1.0},             {"PRZELICZNIK", 1},     {"NETTO", net},
                     {"WARTOSCVAT", net * 0.23}, {"BRUTTO", net * 1.23}, {"ZAPLACONA", 0},
                     {"WPLACONO", 0.0},         {"WPLACONO_KP", 0.0}};
    // A key already in the map is replaced and a new one adds a column, so {{"ID_KONTRAHENTA",
    // "K2"}} just changes the buyer.
    for (auto it = extra.begin(); it != extra.end(); ++it) v[it.key()] = it.value();
    QStringList marks;
    for (int i = 0; i < v.size(); ++i) marks << QStringLiteral("?");
    // keys() and values() of a QMap come in the same order, which pairs each column with its
    // value.
    exec(QStringLiteral("INSERT INTO LUMENO (%1) VALUES (%2)").arg(v.keys().join(", "), marks.join(", ")), v.values());
    // The item is computed from net alone: amounts overridden through extra change the header but
    // not this row.
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, VAT, NETTO, KWOTAVAT, BRUTTO) VALUES (?, 1, '23', ?, ?, ?)"),
         {number, net, net * 0.23, net * 1.23});
  }

  // The text of a PDF file (pdftotext -layout).
  static QString pdfText(const QString& path) {
    QProcess p;
    // The last "-" sends the text to standard output, where it is read as UTF-8.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  // options is declared before form, so it outlives the form that was initialised with its
  // address.
  LumenoPrintSettings options;
  TFormReports form;
  QTemporaryDir pdfFolder;
};
