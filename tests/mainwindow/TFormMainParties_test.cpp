// The main window over the shipped database: the sellers, purchasers and rate lists it
// starts with are the records and rate files of the data folder.
#include "MainWindowRecordsFixture.h"

#include "documents/items/IItem.h"
#include "documents/parts/Signature.h"
#include "mainwindow/TFormMain.h"
#include "platform/text/Formats.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

namespace {

QStringList itemsOf(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

class TFormMainPartiesTest : public MainWindowRecordsFixture {
 protected:
  // A seller numbering by the scheme "standard" (a seller without a scheme is told so when
  // the tab numbers a document).
  void seller(const char* ident, const char* company, int removed = 0) {
    exec(QStringLiteral("UPDATE OR INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC) "
                        "VALUES ('standard', '#N/#MM/#YYYY', 1) MATCHING (ID_NUMERACJI)"));
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY) "
                        "VALUES (?, 'standard', ?, ?, 1, ?)"),
         {QString::fromUtf8(ident), QString::fromUtf8(company), QStringLiteral("Kraków"), removed});
  }
  void purchaser(const char* ident, const char* company) {
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY) VALUES (?, ?, ?, 1, 0)"),
         {QString::fromUtf8(ident), QString::fromUtf8(company), QStringLiteral("Tarnów")});
  }
  QComboBox* box(const char* name) const {
    auto* found = window->findChild<QComboBox*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void showPage(int page) const {
    window->findChild<QTabWidget*>(QStringLiteral("ZakladkaMain"))->setCurrentIndex(page);
  }
  void writeRateFile(const char* name, const QByteArray& text) const {
    QFile file(configuration->getDataFolder() + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

};

// The issue tab starts with the stored default seller and the favourite purchaser as the
// current parties; removed sellers are not offered; the other pages offer the same records.
TEST_F(TFormMainPartiesTest, AStartFillsThePartyBoxesAndLoadsTheDefaultSellerAndFavouritePurchaser) {
  seller("ALFA", "Alfa sp. z o.o.");
  seller("BETA", "Beta s.c.");
  seller("STARA", "Stara firma", 1);
  purchaser("KOWALSKI", "Kowalski i syn");
  purchaser("NOWAK", "Nowak Handel");
  ini->setString(QStringLiteral("Main"), QStringLiteral("Id_sprzed"), QStringLiteral("BETA"));
  ini->setString(QStringLiteral("Kontrahenci"), QStringLiteral("UlubionyKontrahent"), QStringLiteral("NOWAK"));

  TFormMain& w = start();
  EXPECT_EQ(itemsOf(box("cbbWystawSprzedawca")), QStringList({"ALFA", "BETA"}));
  EXPECT_EQ(box("cbbWystawSprzedawca")->currentText(), QStringLiteral("BETA"));
  EXPECT_EQ(w.model().currentVendor->getIdent(), QStringLiteral("BETA"));
  EXPECT_EQ(w.model().currentVendor->getCompany(), QStringLiteral("Beta s.c."));
  EXPECT_TRUE(box("cbbWystawSprzedawca")->toolTip().contains(QStringLiteral("Beta s.c."))) << box("cbbWystawSprzedawca")->toolTip().toStdString();
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("NOWAK"));
  EXPECT_EQ(w.model().currentPurchaser->getIdent(), QStringLiteral("NOWAK"));
  EXPECT_TRUE(box("cbbWystawNabywca")->toolTip().contains(QStringLiteral("Nowak Handel")));

  // Choosing another seller makes it the current and the default one, written at close.
  box("cbbWystawSprzedawca")->setCurrentIndex(0);
  emit box("cbbWystawSprzedawca")->activated(0);
  EXPECT_EQ(w.model().currentVendor->getIdent(), QStringLiteral("ALFA"));
  EXPECT_EQ(Vendor::getDefaultIdent(), QStringLiteral("ALFA"));

  showPage(TFormMain::PageZlecenia);
  EXPECT_EQ(itemsOf(box("cbbSprzedawca20")), QStringList({"", "ALFA", "BETA"}));
  EXPECT_EQ(itemsOf(box("cbbNabywca20")), QStringList({"", "KOWALSKI", "NOWAK"}));
  showPage(TFormMain::PageKsiega);
  EXPECT_EQ(itemsOf(box("cbbFiltrationVendorPKPiR")), QStringList({"ALFA", "BETA"}));
  EXPECT_EQ(itemsOf(box("cbbPurchaserPKPiR")), QStringList({"", "KOWALSKI", "NOWAK"}));
  showPage(TFormMain::PageNaprawy);
  EXPECT_EQ(itemsOf(box("cbbRepairOwner")), QStringList({"", "KOWALSKI", "NOWAK"}));

  // With TOCARRA_SCREENSHOTS set, the issue tab and the orders page are saved there as PNG.
  const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS");
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
    w.resize(size);
    w.show();
    for (int page : {int(TFormMain::PageWystaw), int(TFormMain::PageZlecenia)}) {
      showPage(page);
      QApplication::processEvents();
      EXPECT_EQ(w.size(), size);
      if (!folder.isEmpty())
        w.grab().save(QStringLiteral("%1/parties_page%2_%3x%4.png").arg(folder).arg(page).arg(size.width()).arg(size.height()));
    }
  }

  w.close();
  EXPECT_EQ(ini->getString(QStringLiteral("Main"), QStringLiteral("Id_sprzed"), QString()), QStringLiteral("ALFA"));
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
}

// Without a stored default the first seller is taken; an unknown favourite purchaser
// leaves the purchaser box empty and loads no purchaser.
TEST_F(TFormMainPartiesTest, WithoutDefaultsTheFirstSellerIsTakenAndNoPurchaser) {
  seller("ZETA", "Zeta");
  seller("GAMMA", "Gamma");
  purchaser("KOWALSKI", "Kowalski i syn");
  ini->setString(QStringLiteral("Kontrahenci"), QStringLiteral("UlubionyKontrahent"), QStringLiteral("NIEMA"));
  TFormMain& w = start();
  EXPECT_EQ(box("cbbWystawSprzedawca")->currentText(), QStringLiteral("GAMMA"));
  EXPECT_EQ(w.model().currentVendor->getIdent(), QStringLiteral("GAMMA"));
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QString());
  EXPECT_EQ(w.model().currentPurchaser->getIdent(), QString());
}

// The rate lists are read from their files of the data folder; the document takes the
// stored currency from the stored source list, the box offers the NBP list it was filled
// with before the stored source was ticked.
TEST_F(TFormMainPartiesTest, TheRateListsLoadFromTheirFilesAndTheDocumentTakesTheStoredCurrency) {
  writeRateFile("walutynbp.ini",
                "[Ogolne]\r\nIlosc=3\r\nTabela=052/A/NBP/2017\r\nData=2017-03-14\r\n"
                "[0]\r\nKod=PLN\r\nPrzelicznik=1\r\nKurs=1\r\n[1]\r\nKod=EUR\r\nPrzelicznik=1\r\nKurs=4,3123\r\n"
                "[2]\r\nKod=HUF\r\nPrzelicznik=100\r\nKurs=1,3921\r\n");
  writeRateFile("walutyecb.ini",
                "[Ogolne]\r\nIlosc=3\r\nData=2017-03-14\r\n"
                "[0]\r\nKod=PLN\r\nPrzelicznik=1\r\nKurs=1\r\n[1]\r\nKod=EUR\r\nPrzelicznik=1\r\nKurs=4,3001\r\n"
                "[2]\r\nKod=CHF\r\nPrzelicznik=1\r\nKurs=4,0123\r\n");
  struct Case {
    const char* name;
    bool ecb;
    const char* code;
    double rate;
    QString currencyText;
  };
  const Case cases[] = {
      {"NBP", false, "HUF", 1.3921, QStringLiteral("HUF")},
      {"ECB", true, "EUR", 4.3001, QStringLiteral("EUR")},
      {"code missing from the list: the document stays in złoty", false, "XYZ", 1.0, QStringLiteral("zł")},
  };
  for (const Case& c : cases) {
    ini->setString(QStringLiteral("Main"), QStringLiteral("Waluta"), QLatin1String(c.code));
    ini->setBool(QStringLiteral("Main"), QStringLiteral("Bank"), c.ecb);
    TFormMain& w = start();
    EXPECT_EQ(itemsOf(box("CB_Waluta")), QStringList({"PLN", "EUR", "HUF"})) << c.name;
    EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("rbEcb"))->isChecked(), c.ecb) << c.name;
    const currency& documentCurrency = w.model().wystawItems->getCurrency();
    EXPECT_DOUBLE_EQ(documentCurrency.getRate(), c.rate) << c.name;
    // The start gives the document the NBP table number whichever list it rates from.
    EXPECT_EQ(documentCurrency.getTableNumber(), QStringLiteral("052/A/NBP/2017")) << c.name;
    EXPECT_EQ(platform::formatSettings().currencyText, c.currencyText) << c.name;
    EXPECT_EQ(w.model().currencyTables->nbpTableNumber, QStringLiteral("052/A/NBP/2017"));
    window.reset();
  }
}

// The issue tab's own parts are the document model's: the default VAT of new items, the
// remarks mode of the signature, and the working items as the item list.
TEST_F(TFormMainPartiesTest, TheIssueTabKeepsItsDefaultsInTheDocumentParts) {
  ini->setString(QStringLiteral("Admin"), QStringLiteral("DomyslnyVatWart"), QStringLiteral("8"));
  ini->setInt(QStringLiteral("Admin"), QStringLiteral("rgUwagiNaFakturze"), 2);
  TFormMain& w = start();
  EXPECT_EQ(w.model().currentSignature->getRemarksMode(), 2);
  EXPECT_EQ(w.model().wystawItems->getDataSet(), module->dataset(QStringLiteral("pozycje")));
  IDocumentItems& items = *w.model().wystawItems;
  items.clear();
  items.addEmptyItem();
  ASSERT_EQ(items.getCount(), 1);
  EXPECT_EQ(items.first()->getVat(), QStringLiteral("8"));
}

}  // namespace
