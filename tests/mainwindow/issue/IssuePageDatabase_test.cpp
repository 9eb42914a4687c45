// The issue tab over the shipped database: "Nowy" and the tab's own settings set aside
// while a stored document is shown.
#include "MainWindowRecordsFixture.h"

#include "core/errors/Errors.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/output/ArchiveOutputRun.h"
#include "mainwindow/issue/IIssueTab.h"
#include "database/TFormDatabase.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/text/Formats.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

#include <stdexcept>

namespace {

class IssuePageDatabaseTest : public MainWindowRecordsFixture {
 protected:
  void SetUp() override {
    MainWindowRecordsFixture::SetUp();
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY) VALUES ('ALFA', 'Alfa', "
                        "'Kraków', 1, 0)"));
    writeRates();
    tab = start().model().issueTab;
  }

  void writeRates() const {
    QFile file(configuration->getDataFolder() + QStringLiteral("walutynbp.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Ogolne]\r\nIlosc=3\r\nTabela=052/A/NBP/2017\r\nData=2017-03-14\r\n"
               "[0]\r\nKod=PLN\r\nPrzelicznik=1\r\nKurs=1\r\n[1]\r\nKod=EUR\r\nPrzelicznik=1\r\nKurs=4,3123\r\n"
               "[2]\r\nKod=USD\r\nPrzelicznik=1\r\nKurs=4,0123\r\n");
  }

  template <class T>
  T* control(const char* name) const {
    T* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QAbstractButton* tick(const char* name) const { return control<QAbstractButton>(name); }
  IDocumentItems& items() const { return *window->model().wystawItems; }

  // The tab's controls that the tab's own settings hold, with one set of values.
 public:
  struct Values {
    QString extraText;
    bool extraTextOn, remarksOn;
    QString remarks;
    bool saleMonth, printRate, printTable, plnSummary;
    int currency, exemptionType;
    QString exemptionBasis;
    bool exemptionOn;
  };
 protected:
  void put(const Values& v) const {
    control<QPlainTextEdit>("ED_Tekst")->setPlainText(v.extraText);
    tick("chkDodatkowy")->setChecked(v.extraTextOn);
    tick("checkUwagi")->setChecked(v.remarksOn);
    control<QPlainTextEdit>("edtWystawUwagi")->setPlainText(v.remarks);
    tick("checkMiesiacDostawy")->setChecked(v.saleMonth);
    tick("checkDrukujKurs")->setChecked(v.printRate);
    tick("checkTabelaKursy")->setChecked(v.printTable);
    tick("checkDrukujWalutowePLN")->setChecked(v.plnSummary);
    control<QComboBox>("CB_Waluta")->setCurrentIndex(v.currency);
    control<QComboBox>("cbbTaxExemption")->setCurrentIndex(v.exemptionType);
    control<QLineEdit>("edtTaxExemption")->setText(v.exemptionBasis);
    tick("cbTaxExemptionVisibility")->setChecked(v.exemptionOn);
  }
  void expectShown(const Values& v, const char* when) const {
    EXPECT_EQ(control<QPlainTextEdit>("ED_Tekst")->toPlainText(), v.extraText) << when;
    EXPECT_EQ(tick("chkDodatkowy")->isChecked(), v.extraTextOn) << when;
    EXPECT_EQ(tick("checkUwagi")->isChecked(), v.remarksOn) << when;
    EXPECT_EQ(control<QPlainTextEdit>("edtWystawUwagi")->toPlainText(), v.remarks) << when;
    EXPECT_EQ(tick("checkMiesiacDostawy")->isChecked(), v.saleMonth) << when;
    EXPECT_EQ(tick("checkDrukujKurs")->isChecked(), v.printRate) << when;
    EXPECT_EQ(tick("checkTabelaKursy")->isChecked(), v.printTable) << when;
    EXPECT_EQ(tick("checkDrukujWalutowePLN")->isChecked(), v.plnSummary) << when;
    EXPECT_EQ(control<QComboBox>("CB_Waluta")->currentIndex(), v.currency) << when;
    EXPECT_EQ(control<QComboBox>("cbbTaxExemption")->currentIndex(), v.exemptionType) << when;
    EXPECT_EQ(control<QLineEdit>("edtTaxExemption")->text(), v.exemptionBasis) << when;
    EXPECT_EQ(tick("cbTaxExemptionVisibility")->isChecked(), v.exemptionOn) << when;
  }
  static QPixmap picture(Qt::GlobalColor colour, int width) {
    QImage image(width, 12, QImage::Format_RGB32);
    image.fill(colour);
    return QPixmap::fromImage(image);
  }

  IIssueTab* tab = nullptr;
};

const IssuePageDatabaseTest::Values kOwn = {"Bank: PKO", true, true, "Dziękujemy", true, true, false, true,
                                            1, 2, "art. 43 ust. 1", true};
const IssuePageDatabaseTest::Values kLoaded = {"Tekst z dokumentu", false, false, "Uwagi dokumentu", false, false,
                                               true, false, 2, 0, "", false};

// "Nowy" after a stored document was shown puts back the tab's own remarks, texts, picture,
// ticks, currency and exemption choices, and empties what belonged to the stored document.
TEST_F(IssuePageDatabaseTest, NowyAfterAStoredDocumentPutsTheTabsOwnSettingsBack) {
  put(kOwn);
  auto* logo = control<QLabel>("dbimgLogo");
  logo->setPixmap(picture(Qt::red, 30));
  tab->keepWystawSettings();

  // What the reopening of a stored document leaves behind.
  put(kLoaded);
  logo->setPixmap(picture(Qt::blue, 50));
  items().setFromArchive(true);
  window->model().mergedNumbers = QStringList{QStringLiteral("WZ 1/03/2017")};
  window->model().loadedSellerId = QStringLiteral("ALFA_1");
  window->model().loadedPurchaserId = QStringLiteral("NOWAK_2");
  window->model().loadedRecipientId = QStringLiteral("ODB_3");
  window->model().previousAdvanceNumber = QStringLiteral("ZAL 1/2017");
  control<QLineEdit>("ED_Netto")->setText(QStringLiteral("100,00"));
  control<QLineEdit>("DB_Waga")->setText(QStringLiteral("12 kg"));
  tab->setWystawPaid(50.0);
  tab->setPreviousAdvances(20.0);

  tab->btnNowaClick();
  expectShown(kOwn, "after Nowy");
  // The currency put back is the document's currency again.
  EXPECT_EQ(items().getCurrency().getCode(false), QStringLiteral("EUR"));
  EXPECT_FALSE(items().isFromArchive());
  EXPECT_TRUE(window->model().mergedNumbers.isEmpty());
  EXPECT_TRUE(window->model().loadedSellerId.isEmpty());
  EXPECT_TRUE(window->model().loadedPurchaserId.isEmpty());
  EXPECT_TRUE(window->model().loadedRecipientId.isEmpty());
  EXPECT_TRUE(window->model().previousAdvanceNumber.isEmpty());
  for (const char* amount : {"ED_Netto", "ED_VAT", "ED_Brutto", "edtWystawWplacono", "edtWplaconoBefore", "edtWystawPozostalo"})
    EXPECT_EQ(control<QLineEdit>(amount)->text(), QStringLiteral("0,00")) << amount;
  EXPECT_TRUE(control<QLineEdit>("DB_Waga")->text().isEmpty());
  EXPECT_DOUBLE_EQ(window->model().previousAdvances, 0.0);

  // The picture is back on the tab and is the one row of the remarks picture.
  EXPECT_EQ(logo->pixmap().width(), 30);
  EXPECT_EQ(count(QStringLiteral("UWAGI_OBRAZ")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT ID FROM UWAGI_OBRAZ")).toInt(), 1);
  QImage stored;
  EXPECT_TRUE(stored.loadFromData(value(QStringLiteral("SELECT OBRAZ FROM UWAGI_OBRAZ")).toByteArray()));
  EXPECT_EQ(stored.width(), 30);

  // A new document started from a new document leaves the tab's controls alone.
  put(kLoaded);
  tab->btnNowaClick();
  expectShown(kLoaded, "Nowy on a new document");
}

// The issue-date lock keeps the three dates; unlocked, "Nowy" sets them to today.
TEST_F(IssuePageDatabaseTest, TheLockKeepsTheDatesOfANewDocument) {
  const QDate earlier(2017, 3, 10);
  // A term that takes the issue date, so the payment date stays with it.
  window->findChild<QComboBox*>(QStringLiteral("cbbWystawPaymentDate"))->setEditText(QStringLiteral("W dniu wystawienia"));
  tab->setWystawDates(earlier);
  tab->setIssueDateLock(true);
  tab->btnNowaClick();
  for (const char* picker : {"dtWystawDataWystawienia", "DateTimePicker3", "dtpPaymentDate"})
    EXPECT_EQ(control<QDateEdit>(picker)->date(), earlier) << picker;
  tab->setIssueDateLock(false);
  tab->btnNowaClick();
  EXPECT_EQ(control<QDateEdit>("dtWystawDataWystawienia")->date(), QDate(2017, 3, 15));
  EXPECT_EQ(control<QDateEdit>("DateTimePicker3")->date(), QDate(2017, 3, 15));
}

// Without a usable database "Nowy" does nothing.
TEST_F(IssuePageDatabaseTest, NowyWithoutAUsableDatabaseDoesNothing) {
  items().setFromArchive(true);
  control<QLineEdit>("ED_Zamowienie")->setText(QStringLiteral("ZAM/7"));
  raiseErrorLevel(2, 0);
  tab->btnNowaClick();
  EXPECT_TRUE(items().isFromArchive());
  EXPECT_EQ(control<QLineEdit>("ED_Zamowienie")->text(), QStringLiteral("ZAM/7"));
  resetErrorLevel();
}

// A picture that cannot be written back leaves the stored one as it was.
TEST_F(IssuePageDatabaseTest, APictureThatCannotBeWrittenLeavesTheStoredOne) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture(Qt::green, 20).save(&buffer, "BMP");
  exec(QStringLiteral("DELETE FROM UWAGI_OBRAZ"));
  exec(QStringLiteral("INSERT INTO UWAGI_OBRAZ (ID, OBRAZ) VALUES (7, ?)"), {bytes});
  // The database refuses the row the restore writes, after the restore has emptied the table.
  exec(QStringLiteral("CREATE EXCEPTION TEST_ZAKAZ 'zakaz'"));
  exec(QStringLiteral("CREATE TRIGGER TEST_UWAGI_OBRAZ FOR UWAGI_OBRAZ BEFORE INSERT AS BEGIN "
                      "IF (NEW.ID = 1) THEN EXCEPTION TEST_ZAKAZ; END"));
  items().setFromArchive(true);
  tab->btnNowaClick();
  EXPECT_EQ(count(QStringLiteral("UWAGI_OBRAZ")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT ID FROM UWAGI_OBRAZ")).toInt(), 7);
}

// An output run of stored documents drives the tab (not interactive, the loaded-from-archive
// mark set) and, however it ends, also by an exception, leaves a new document with the tab's
// own settings and picture, the interactive mode, the mark cleared, two decimals and the
// item-change switch as it was; a run of service orders leaves the currency ticks as the last
// order set them.
TEST_F(IssuePageDatabaseTest, AnOutputRunPutsTheTabBackOnEveryPath) {
  struct Case {
    const char* name;
    ArchiveOutputRun::Kind kind;
    bool throws;
    bool itemEventsBefore;
  };
  const Case cases[] = {
      {"documents", ArchiveOutputRun::Kind::Documents, false, true},
      {"documents, exception", ArchiveOutputRun::Kind::Documents, true, false},
      {"service orders, exception", ArchiveOutputRun::Kind::ServiceOrders, true, true},
  };
  MainWindowModel& model = window->model();
  bool& itemEvents = *FormDatabase->itemChangeSwitch();
  auto* logo = control<QLabel>("dbimgLogo");
  for (const Case& c : cases) {
    tab->btnNowaClick();
    put(kOwn);
    logo->setPixmap(picture(Qt::red, 30));
    itemEvents = c.itemEventsBefore;
    tab->setPrecision(4);
    try {
      const ArchiveOutputRun run(model, c.kind);
      EXPECT_FALSE(model.interactiveMode) << c.name;
      EXPECT_TRUE(items().isFromArchive()) << c.name;
      // What the documents put out leave behind.
      put(kLoaded);
      logo->setPixmap(picture(Qt::blue, 50));
      itemEvents = !c.itemEventsBefore;
      if (c.throws) throw std::runtime_error("printer gone");
    } catch (const std::runtime_error&) {
    }
    Values expected = kOwn;
    if (c.kind == ArchiveOutputRun::Kind::ServiceOrders) {
      expected.printRate = kLoaded.printRate;
      expected.printTable = kLoaded.printTable;
      expected.plnSummary = kLoaded.plnSummary;
    }
    expectShown(expected, c.name);
    EXPECT_EQ(logo->pixmap().width(), 30) << c.name;
    EXPECT_TRUE(model.interactiveMode) << c.name;
    EXPECT_FALSE(items().isFromArchive()) << c.name;
    EXPECT_EQ(itemEvents, c.itemEventsBefore) << c.name;
    EXPECT_EQ(platform::formatSettings().currencyDecimals, 2) << c.name;
  }
}

}  // namespace
