// The currency, rate and paid amount of the issue tab, the rate download from a stand-in
// of the banks' sites, and the remarks, texts, picture and service terms.
#include "IssueTabFixture.h"

#include "FileDialogAnswer.h"
#include "ModalAnswerer.h"
#include "RateServer.h"

#include "core/messages/MessageBox.h"
#include "documents/parts/Signature.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

class IssuePageCurrencyTest : public IssueTabFixture {
 protected:
  void start() {
    startWindow();
    nowy();
    shown.clear();
  }
  void rate(const QString& typed) {
    edit("ED_Kurs")->setText(typed);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit("ED_Kurs"), &enter);
  }
  // Points the rate downloads of the window about to start at a site.
  void ratesFrom(const QString& site) {
    ini->setString(QStringLiteral("Kursy"), QStringLiteral("StronaNBP"), site);
    ini->setString(QStringLiteral("Kursy"), QStringLiteral("StronaECB"), site + QLatin1Char('/'));
  }
  static QByteArray picture(const char* format, int width) {
    QImage image(width, 30, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
  }
  QString pictureFile(const char* name, const char* format, int width) {
    const QString path = folder.path() + QLatin1Char('/') + QLatin1String(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(picture(format, width));
    return path;
  }
  int storedPictureWidth() {
    QImage stored;
    stored.loadFromData(value(QStringLiteral("SELECT OBRAZ FROM UWAGI_OBRAZ")).toByteArray());
    return stored.width();
  }

  QTemporaryDir folder;
};

// A rate is read as a number and only a positive one, and for the złoty only 1, is taken.
TEST_F(IssuePageCurrencyTest, ATypedRateIsCheckedAndTaken) {
  start();
  choose(box("CB_Waluta"), QStringLiteral("EUR"));
  const struct {
    const char* typed;
    const char* shown;
    double rate;
  } cases[] = {{"4.25", "4,25", 4.25}, {"-3", "1", 1.0}, {"0", "1", 1.0}, {"abc", "1", 1.0}, {"4,3", "4,3", 4.3}};
  for (const auto& c : cases) {
    rate(QLatin1String(c.typed));
    EXPECT_EQ(edit("ED_Kurs")->text(), QLatin1String(c.shown)) << c.typed;
    EXPECT_DOUBLE_EQ(items().getCurrency().getRate(), c.rate) << c.typed;
  }
  choose(box("CB_Waluta"), QStringLiteral("PLN"));
  rate(QStringLiteral("4,5"));
  EXPECT_EQ(edit("ED_Kurs")->text(), QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(items().getCurrency().getRate(), 1.0);
}

// The currency chosen: its rate from the list ticked, green for a foreign currency, money
// shown with its code; another bank's list gives its rate; a code that list lacks is named
// and the document keeps its currency and rate.
TEST_F(IssuePageCurrencyTest, TheCurrencyTakesItsRateFromTheChosenBank) {
  start();
  addItems({100});
  choose(box("CB_Waluta"), QStringLiteral("EUR"));
  EXPECT_EQ(edit("ED_Kurs")->text(), QStringLiteral("4,3123"));
  EXPECT_EQ(platform::formatSettings().currencyText, QStringLiteral("EUR"));
  EXPECT_TRUE(box("CB_Waluta")->styleSheet().contains(QLatin1String("green")));
  EXPECT_NEAR(items().getGross(true), 123.0 * 4.3123, 0.005);

  button("rbEcb")->click();
  EXPECT_EQ(edit("ED_Kurs")->text(), QStringLiteral("4,289"));
  EXPECT_DOUBLE_EQ(items().getCurrency().getRate(), 4.289);

  button("rbNbp")->click();
  choose(box("CB_Waluta"), QStringLiteral("UAH"));
  shown.clear();
  button("rbEcb")->click();
  EXPECT_EQ(shown, QStringList({"Waluty UAH nie ma na liście walut. Waluta i kurs dokumentu pozostają bez zmian."}));
  EXPECT_EQ(items().getCurrency().getCode(false), QStringLiteral("UAH"));
  EXPECT_DOUBLE_EQ(items().getCurrency().getRate(), 0.152);

  button("rbNbp")->click();
  choose(box("CB_Waluta"), QStringLiteral("PLN"));
  EXPECT_EQ(platform::formatSettings().currencyText, QStringLiteral("zł"));
  EXPECT_FALSE(box("CB_Waluta")->styleSheet().contains(QLatin1String("green")));

  // A purchaser whose currency the list lacks: named, and the document stays in złoty.
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WALUTA, WIDOCZNY, USUNIETY) VALUES ('OBCY', 'O', 'XYZ', 1, 0)"));
  tab->refreshNabywcy(QStringLiteral("OBCY"));
  EXPECT_EQ(shown.last(), QStringLiteral("Waluty XYZ nie ma na liście walut. Waluta i kurs dokumentu pozostają bez zmian."));
  EXPECT_EQ(items().getCurrency().getCode(false), QStringLiteral("PLN"));
}

// A typed paid amount is rounded to the decimal places and cut to what is due.
TEST_F(IssuePageCurrencyTest, ATypedPaidAmountIsRoundedAndCutToTheGross) {
  start();
  addItems({200});
  for (const auto& [typed, shownText] : {std::pair{"100,005", "100,01"}, std::pair{"100.004", "100,00"},
                                         std::pair{"500", "246,00"}, std::pair{"-5", "0,00"}}) {
    edit("edtWystawWplacono")->setText(QLatin1String(typed));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit("edtWystawWplacono"), &enter);
    EXPECT_EQ(edit("edtWystawWplacono")->text(), QLatin1String(shownText)) << typed;
  }
}

// The rates fetched from the stand-in of the banks' sites: the label names the new NBP table,
// the box the new list's codes, the document the fresh rate of its code.
TEST_F(IssuePageCurrencyTest, RatesAreFetchedAndTheDocumentTakesTheFreshRate) {
  RateServer server;
  ASSERT_TRUE(server.isRunning());
  server.putSample(QStringLiteral("/kursy/KursyA.html"), QStringLiteral("KursyA.html"));
  server.putSample(QStringLiteral("/kursy/xml/a245z171218.xml"), QStringLiteral("a245z171218.xml"));
  server.putSample(QStringLiteral("/stats/eurofxref/eurofxref-daily.xml"), QStringLiteral("eurofxref-daily.xml"));
  ratesFrom(server.site());
  start();
  choose(box("CB_Waluta"), QStringLiteral("EUR"));
  button("btnPobierzWaluty")->click();
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(control<QLabel>("lblTabelaWalut")->text(), QStringLiteral("Z dnia: 2017-12-18, tabela 245/A/NBP/2017"));
  EXPECT_EQ(items().getCurrency().getTableNumber(), QStringLiteral("245/A/NBP/2017"));
  EXPECT_EQ(items().getCurrency().getDate(), QStringLiteral("2017-12-18"));
  EXPECT_EQ(box("CB_Waluta")->currentText(), QStringLiteral("EUR"));
  EXPECT_EQ(box("CB_Waluta")->count(), 7);
  EXPECT_NE(edit("ED_Kurs")->text(), QStringLiteral("4,3123"));
  EXPECT_EQ(edit("ED_Kurs")->text(), platform::formatFloat(items().getCurrency().getRate()));
  EXPECT_TRUE(button("btnPobierzWaluty")->isEnabled());
}

// Without a connection: message 6, shown while the button is off; the lists stay as they
// were and the button is on again.
TEST_F(IssuePageCurrencyTest, WithoutAConnectionTheRatesStayAndTheButtonComesBack) {
  quint16 closedPort = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    closedPort = probe.serverPort();
  }
  ratesFrom(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
  start();
  choose(box("CB_Waluta"), QStringLiteral("EUR"));
  bool buttonOnWhileShown = true;
  setMessageBoxPresenter([&](const MessageBoxRequest& request) {
    shown << request.text;
    buttonOnWhileShown = button("btnPobierzWaluty")->isEnabled();
    return MessageBoxRequest::Answer::Ok;
  });
  button("btnPobierzWaluty")->click();
  EXPECT_EQ(shown, QStringList({message(6)}));
  EXPECT_FALSE(buttonOnWhileShown) << "no second download while one runs";
  EXPECT_TRUE(button("btnPobierzWaluty")->isEnabled());
  EXPECT_EQ(edit("ED_Kurs")->text(), QStringLiteral("4,3123"));
  EXPECT_EQ(control<QLabel>("lblTabelaWalut")->text(), QStringLiteral("Z dnia: 2017-03-14, tabela 052/A/NBP/2017"));
}

// A picture in place of the remarks: the preferred size is told first; cancelling gives the
// text; a .png is refused (27) and the mode stays; a .bmp becomes the one stored row, ID 1,
// and a picture the database refuses leaves the stored one.
TEST_F(IssuePageCurrencyTest, ARemarksPictureIsStoredAsTheOneRow) {
  start();
  dialogs.pictureFile = pictureFile("logo.bmp", "BMP", 120);
  button("btnUwagiObraz")->click();
  EXPECT_EQ(shown, QStringList({message(140)}));
  EXPECT_EQ(model().uwagiMode, 2);
  EXPECT_EQ(count(QStringLiteral("UWAGI_OBRAZ")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT ID FROM UWAGI_OBRAZ")).toInt(), 1);
  EXPECT_EQ(storedPictureWidth(), 120);
  EXPECT_EQ(control<QLabel>("dbimgLogo")->pixmap().width(), 120);
  EXPECT_FALSE(control<QLabel>("dbimgLogo")->isHidden());
  EXPECT_TRUE(control<QPlainTextEdit>("edtWystawUwagi")->isHidden());

  shown.clear();
  dialogs.pictureFile = pictureFile("logo.png", "PNG", 80);
  button("btnUwagiObraz")->click();
  EXPECT_EQ(shown, QStringList({message(140), message(27)}));
  EXPECT_EQ(model().uwagiMode, 2);
  EXPECT_EQ(storedPictureWidth(), 120);

  exec(QStringLiteral("CREATE EXCEPTION TEST_ZAKAZ 'zakaz'"));
  exec(QStringLiteral("CREATE TRIGGER TEST_UWAGI_OBRAZ FOR UWAGI_OBRAZ BEFORE INSERT AS BEGIN EXCEPTION TEST_ZAKAZ; END"));
  dialogs.pictureFile = pictureFile("inne.jpg", "JPG", 60);
  button("btnUwagiObraz")->click();
  EXPECT_EQ(count(QStringLiteral("UWAGI_OBRAZ")), 1);
  EXPECT_EQ(storedPictureWidth(), 120);
  EXPECT_EQ(model().uwagiMode, 2);

  dialogs.pictureFile.clear();
  button("btnUwagiObraz")->click();
  EXPECT_EQ(model().uwagiMode, 1);
  EXPECT_FALSE(control<QPlainTextEdit>("edtWystawUwagi")->isHidden());
  EXPECT_EQ(model().currentSignature->getRemarksMode(), 1);
}

// The program's picture dialog behind the button offers the pictures the remarks take, and
// the file chosen there is stored.
TEST_F(IssuePageCurrencyTest, TheProgramsPictureDialogOffersJpegAndBitmapFiles) {
  start();
  window->model().issueDialogs = realDialogs;
  const QString file = pictureFile("logo.bmp", "BMP", 90);
  QStringList filters;
  {
    ModalAnswerer<QFileDialog> choose([&](QFileDialog* dialog) {
      filters = dialog->nameFilters();
      answerFileDialog(dialog, file);
    });
    button("btnUwagiObraz")->click();
    EXPECT_EQ(choose.answered(), 1);
  }
  EXPECT_EQ(filters, QStringList({QStringLiteral("Obrazy (*.jpg *.bmp)"), QStringLiteral("Bitmaps (*.bmp)"),
                                  QStringLiteral("JPEG Image File (*.jpg)")}));
  EXPECT_EQ(storedPictureWidth(), 90);
  EXPECT_EQ(model().uwagiMode, 2);
}

// The remarks and the additional text are stored when the user leaves them; the service
// terms paragraph by paragraph, the one being left first; Ctrl+A selects a memo's text.
TEST_F(IssuePageCurrencyTest, TextsAndServiceTermsAreStoredWhenLeft) {
  start();
  control<QPlainTextEdit>("edtWystawUwagi")->setPlainText(QStringLiteral("Dziękujemy"));
  page->edtWystawUwagiExit();
  control<QPlainTextEdit>("ED_Tekst")->setPlainText(QStringLiteral("Konto: PKO"));
  page->ED_TekstExit();
  EXPECT_EQ(value(QStringLiteral("SELECT UWAGI FROM UWAGI")).toString(), QStringLiteral("Dziękujemy"));
  EXPECT_EQ(value(QStringLiteral("SELECT DODATKOWY FROM UWAGI")).toString(), QStringLiteral("Konto: PKO"));
  EXPECT_EQ(model().currentSignature->getRemarksText(), QStringLiteral("Dziękujemy"));

  exec(QStringLiteral("UPDATE WARUNKI_TOCARRAU SET P7 = 'Siódmy'"));
  auto* terms = control<QPlainTextEdit>("dbMemoWS");
  button("P3")->click();
  terms->setPlainText(QStringLiteral("Trzeci paragraf"));
  button("P7")->click();
  EXPECT_EQ(value(QStringLiteral("SELECT P3 FROM WARUNKI_TOCARRAU")).toString(), QStringLiteral("Trzeci paragraf"));
  EXPECT_EQ(terms->toPlainText(), QStringLiteral("Siódmy"));
  terms->setPlainText(QStringLiteral("Siódmy, poprawiony"));
  button("SpeedButton142")->click();
  EXPECT_EQ(value(QStringLiteral("SELECT P7 FROM WARUNKI_TOCARRAU")).toString(), QStringLiteral("Siódmy, poprawiony"));

  auto* remarks = control<QPlainTextEdit>("edtWystawUwagi");
  QKeyEvent altA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
  QApplication::sendEvent(remarks, &altA);
  EXPECT_FALSE(remarks->textCursor().hasSelection());
  QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QApplication::sendEvent(remarks, &ctrlA);
  EXPECT_EQ(remarks->textCursor().selectedText(), QStringLiteral("Dziękujemy"));
}

// The tab at 1280×800 with three wares in euro and a picture for the remarks. With
// TOCARRA_SCREENSHOTS set, the picture is saved there.
TEST_F(IssuePageCurrencyTest, TheTabWithWaresEuroAndAPictureFitsTheLargerScreen) {
  ware("KABEL", "Kabel HDMI 2.1 w oplocie, 3 m", 100, 0, 45.0, 55.35);
  ware("ZASILACZ", "Zasilacz impulsowy 12 V / 5 A z wtykiem 5,5 × 2,1 mm", 100, 0, 89.9, 110.58);
  ware("USLUGA", "Montaż i konfiguracja zestawu u klienta", 100, 0, 250.0, 307.5);
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET NAZWISKO = 'Jan Kowalski' WHERE IDENT = 'SERWIS'"));
  start();
  window->resize(1280, 800);
  window->show();
  choose(box("cbbWystawNabywca"), QStringLiteral("ZGODA"));
  choose(box("CB_Waluta"), QStringLiteral("EUR"));
  for (const char* ident : {"KABEL", "ZASILACZ", "USLUGA"}) {
    type(box("cbbWystawTowary"), QLatin1String(ident));
    button("btnDodajTowar")->click();
  }
  dialogs.pictureFile = pictureFile("logo.bmp", "BMP", 250);
  button("btnUwagiObraz")->click();
  QApplication::processEvents();
  EXPECT_EQ(items().getCount(), 3);
  EXPECT_EQ(edit("ED_Brutto")->text(), QStringLiteral("473,43"));
  auto* logo = control<QLabel>("dbimgLogo");
  EXPECT_TRUE(logo->isVisible());
  EXPECT_GT(logo->height(), 20);
  const QRect inWindow(logo->mapTo(window.get(), QPoint()), logo->size());
  EXPECT_TRUE(window->rect().contains(inWindow));
  const QString screenshots = qEnvironmentVariable("TOCARRA_SCREENSHOTS");
  if (!screenshots.isEmpty()) {
    QDir().mkpath(screenshots);
    window->grab().save(screenshots + QStringLiteral("/issue_wares_eur_picture_1280x800.png"));
  }
}

}  // namespace
