#pragma once

#include "RecordsFixture.h"
#include "StoredScheme.h"

#include "core/print/PrintSettings.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/parts/Signature.h"
#include "records/numbering/NumberFamilies.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

// The records fixture with a seller "SERWIS" numbering by the monthly scheme "MIES", a
// purchaser "ZGODA", a second seller "INNY", and helpers that build a document's parts.
class DocumentsFixture : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    const StoredScheme scheme = storedScheme(QStringLiteral("MIES"), QStringLiteral("#N/#MM/#YYYY"), true);
    exec(scheme.sql, scheme.values);
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, NIP, MIEJSCOWOSC, ULICA, KOD, WIDOCZNY, "
                        "USUNIETY) VALUES ('SERWIS', 'MIES', 'Serwis Żółw Grzegorz Brzęczyszczykiewicz', "
                        "'6770001234', 'Kraków', 'Źródlana 7/3', '30-001', 1, 0)"));
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, WIDOCZNY, USUNIETY) "
                        "VALUES ('INNY', 'MIES', 'Inny', 1, 0)"));
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, MIEJSCOWOSC, ULICA, KOD, WIDOCZNY, USUNIETY) "
                        "VALUES ('ZGODA', 'Łódzka Spółdzielnia \"Zgoda\"', '7250009876', 'Łódź', "
                        "'Piotrkowska 100', '90-006', 1, 0)"));
    options.setProgramLine(QStringLiteral("Tocarra Zevra • www.brenvik.pl"));
    shown.clear();
  }
  void TearDown() override {
    Ware::setWarehouseMode(false);
    RecordsFixture::TearDown();
  }

  Vendor* seller(const QString& ident = QStringLiteral("SERWIS")) {
    auto* v = new Vendor();
    EXPECT_EQ(v->load(ident, false), 1);
    return v;
  }
  Purchaser* buyer(const QString& ident = QStringLiteral("ZGODA")) {
    auto* p = new Purchaser();
    if (p->load(ident, false)) return p;
    // A buyer who is not in the register (a receipt's walk-in customer).
    p->release();
    const QString e;
    return new Purchaser(ident, e, e, e, ident, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, Address(),
                         IdentityCard(), e, e, e, e, 0);
  }
  DocumentHeader* header(const QDate& issued = QDate(2017, 3, 15)) {
    return new DocumentHeader(QStringLiteral("Kraków"), QStringLiteral("gotówka"), QStringLiteral("7 dni"), issued,
                              issued.addDays(7), issued, QStringLiteral("ZAM/7"), QString(), QString(), QString(),
                              QString());
  }
  void ware(const char* ident, const char* name, double stock, double minimum, double net = 10, double gross = 12.3) {
    exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, MAGAZYN, MINIMUM, ZESTAW, IDENT2, NETTO, BRUTTO, VAT, JM) "
                        "VALUES (?, ?, ?, ?, 1, ?, ?, ?, '23', 'szt.')"),
         {QString::fromUtf8(ident), QString::fromUtf8(name), stock, minimum, QString::fromUtf8(ident), net, gross});
  }
  double stock(const char* ident) {
    return value(QStringLiteral("SELECT MAGAZYN FROM TOWARY WHERE IDENT = ?"), {QString::fromUtf8(ident)}).toDouble();
  }
  int counter() { return value(QStringLiteral("SELECT AKTUALNY_NUMER FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt(); }
  // Every write of a numbering scheme's counters fails while blocked (a trigger raises).
  void blockCounters(bool blocked) {
    if (blocked) {
      exec(QStringLiteral("CREATE EXCEPTION E_COUNTERS_BLOCKED 'the counters are blocked'"));
      exec(QStringLiteral("CREATE TRIGGER T_COUNTERS_BLOCKED FOR NUMERACJE BEFORE UPDATE AS BEGIN "
                          "EXCEPTION E_COUNTERS_BLOCKED; END"));
    } else {
      exec(QStringLiteral("DROP TRIGGER T_COUNTERS_BLOCKED"));
      exec(QStringLiteral("DROP EXCEPTION E_COUNTERS_BLOCKED"));
    }
  }

  // An item added as the issue tab adds it.
  static IItem* add(IDocumentItems& list, const QString& name, double quantity, double unitPrice, const char* vat,
                    const QString& ident = {}) {
    IItem* item = list.createItem();
    item->setIdent(ident);
    item->setNazwa(name);
    item->setIlosc(quantity);
    if (list.getPriceMode() == 0)
      item->setNettoJedn(unitPrice);
    else
      item->setBruttoJedn(unitPrice);
    item->setVat(QString::fromUtf8(vat));
    item->setJm(QStringLiteral("szt."));
    static_cast<ADocumentItems&>(list).addItem(item);
    return item;
  }

  LumenoPrintSettings options;
};

// The documents fixture on 20 March 2017, so that March 2017 is the numbering's current
// period (the counters step back only over the current period's numbers).
class DatedDocumentsFixture : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    setCurrentDateTime(QDateTime(QDate(2017, 3, 20), QTime(10, 0)));
  }
  void TearDown() override {
    setCurrentDateTime(std::nullopt);
    DocumentsFixture::TearDown();
  }
};

// Holds a reference counted part for the length of a test.
template <class T>
SmartRef<T> held(T* part) {
  return SmartRef<T>::adopt(part);
}

#include <QDir>
#include <QFile>
#include <QProcess>

// The text pdftotext reads from a PDF file, in its layout.
inline QString pdfText(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// An amount as a printout writes it: two decimals, a comma, groups of three digits apart
// ("12 345,67"; pdfTextPlain turns the no-break spaces of the PDF into plain ones).
inline QString moneyText(double amount) {
  QString text = QString::number(amount, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
  for (qsizetype i = text.indexOf(QLatin1Char(',')) - 3; i > (amount < 0 ? 1 : 0); i -= 3) text.insert(i, QLatin1Char(' '));
  return text;
}

// pdfText with no-break spaces as plain spaces.
inline QString pdfTextPlain(const QString& path) { return pdfText(path).replace(QChar(0xA0), QLatin1Char(' ')); }

// Keeps a copy of the PDF and its pages as PNG (60 dpi) in the temporary folder under the
// name, to be looked at.
inline void keepPages(const QString& path, const QString& name) {
  const QString base = QDir::tempPath() + QLatin1Char('/') + name;
  QFile::remove(base + QStringLiteral(".pdf"));
  QFile::copy(path, base + QStringLiteral(".pdf"));
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), path, base});
}
