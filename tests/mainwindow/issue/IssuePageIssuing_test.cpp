// Issuing the document of the issue tab over the shipped database: the factory's recipient
// and header, the checks before a save, save and number, preview, the purchasers of a
// group, failures of the save and of the output, merged goods-release notes, and the
// order-file import into the page.

#include "IssuingFixture.h"
#include "ModalAnswerer.h"

#include "documents/base/IMainDocument.h"
#include "documents/header/DocumentHeader.h"
#include "documents/invoice/Invoice.h"
#include "documents/proforma/FakturaProForma.h"
#include "online/orderimport/OrderImport.h"
#include "platform/firebird/Dataset.h"

#include <QApplication>
#include <QRadioButton>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Works the issue tab through its own buttons and fields, then reads the outcome back from the
// database, the model, the PDF folder and the messages collected in `shown`. A test usually fills
// the tab with `newInvoice`, changes what it is about and clicks an output button; `answer` must
// be set before the click, because it is the reply a question gets. `shown` keeps growing, so it
// is cleared before a step whose messages are compared exactly. Numbers run on within a test, from
// 1/03/2017, so the order of the saves decides the expected ones.
class IssuePageIssuingTest : public IssuingFixture {
 protected:
  // The base fixture must be ready first. Starting the window is a step of its own, so a test can
  // drop the window, change the ini and start it again.
  void SetUp() override {
    IssuingFixture::SetUp();
    startIssuing();
  }
  // Qt runs the directly connected handlers before click() returns, so the checks can follow at
  // once. A disabled button ignores click(), which shows up as a missing effect.
  void click(const char* name) { button(name)->click(); }
  // The note under the output buttons.
  QString note() const { return control<QLabel>("lblWystawKomunikat")->text(); }
  // The argument is the state of the tick: false keeps the items on the tab after a save, true
  // lets a new document start.
  void keepTab(bool clear) { button("checkCzysc")->setChecked(clear); }
  // Stores a goods-release note with a single line, the header before its line. Unlike the
  // overload without an argument, which reads the label, this one writes to the database.
  void note(const QString& number) {
    exec(QStringLiteral("INSERT INTO ZBIORCZE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST) "
                        "VALUES (?, 'SERWIS', 'ZGODA', '2017-03-10')"),
         {number});
    exec(QStringLiteral("INSERT INTO POZYCJE_ZBIORCZE (NR_LUMENO, LP, NAZWA, ILOSC, VAT) VALUES (?, 1, 'Kabel', 1, '23')"),
         {number});
  }
  int notes() { return count(QStringLiteral("ZBIORCZE")); }
  // Every note made here has one line, so after a deletion this count must equal notes(); a higher
  // one means lines left without their note.
  int noteItems() { return count(QStringLiteral("POZYCJE_ZBIORCZE")); }
};

// The tick decides first: without it the recipient is empty, whatever was stored. With it the
// recipient comes from the field, unless the document is from the archive, the mode is not
// interactive and the stored recipient exists.
TEST_F(IssuePageIssuingTest, TheRecipientFollowsTheTickAndInABatchTheStoredOne) {
  purchaserWithMail("ODB_POLE", "Odbiorca z pola", "");
  purchaserWithMail("ODB_ZAPIS", "Odbiorca zapisany", "");
  newInvoice();
  type(box("cbbWystawOdbiorca"), QStringLiteral("ODB_POLE"));
  struct Case {
    bool ticked;
    bool fromArchive;
    const char* stored;
    bool interactive;
    const char* recipient;
  };
  // ODB_USUNIETY is never inserted, so that row shows the fallback: a stored ident that cannot be
  // found gives the field's ODB_POLE. The last row has a stored ident too, but without the archive
  // flag it is ignored.
  const Case cases[] = {
      {false, false, "", true, ""},
      {false, true, "ODB_ZAPIS", false, ""},
      {true, false, "", true, "ODB_POLE"},
      {true, true, "ODB_ZAPIS", true, "ODB_POLE"},
      {true, true, "ODB_ZAPIS", false, "ODB_ZAPIS"},
      {true, true, "ODB_USUNIETY", false, "ODB_POLE"},
      {true, false, "ODB_ZAPIS", false, "ODB_POLE"},
  };
  // All four inputs are set again for each row, so no row depends on the one before it.
  for (const Case& c : cases) {
    button("checkOdbiorca")->setChecked(c.ticked);
    items().setFromArchive(c.fromArchive);
    model().loadedRecipientId = QString::fromUtf8(c.stored);
    model().interactiveMode = c.interactive;
    const std::unique_ptr<IMainDocument> document = tab->createWystawDocument(&types(), kSaveOnly);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getRecipient()->getIdent(), QString::fromUtf8(c.recipient))
        << c.ticked << c.fromArchive << c.stored << c.interactive;
  }
  model().interactiveMode = true;
  items().setFromArchive(false);
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(IssuePageIssuingTest, TheHeaderNumberAndClassComeFromTheTab) {
  newInvoice();
  // The spaces around the number are deliberate: the document must carry it trimmed, as it becomes
  // the key the invoice is stored and looked up by.
  edit("edtWystawNumerDokumentu")->setText(QStringLiteral("  7/03/2017 "));
  edit("ED_MiejscWyst")->setText(QStringLiteral("Wieliczka"));
  edit("ED_Zamowienie")->setText(QStringLiteral("ZAM/15"));
  control<QPlainTextEdit>("ED_Tekst")->setPlainText(QStringLiteral("Bank: PKO"));
  for (bool extraText : {false, true}) {
    button("chkDodatkowy")->setChecked(extraText);
    const std::unique_ptr<IMainDocument> document = tab->createWystawDocument(&types(), kSaveOnly);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getNumber(), QStringLiteral("7/03/2017"));
    EXPECT_EQ(document->getHeader()->getPlaceOfIssue(), QStringLiteral("Wieliczka"));
    EXPECT_EQ(document->getHeader()->getOrder(), QStringLiteral("ZAM/15"));
    EXPECT_EQ(document->getHeader()->getIssueDate(), QDate(2017, 3, 15));
    EXPECT_EQ(document->getHeader()->getExtraText(), extraText ? QStringLiteral("Bank: PKO") : QString());
    // The pointers themselves are compared: the document refers to the model's own vendor and
    // purchaser, not to copies, so a later change of those objects is seen through the document as
    // well.
    EXPECT_EQ(document->getVendor(), model().currentVendor.get());
    EXPECT_EQ(document->getPurchaser(), model().currentPurchaser.get());
  }
  // A pro forma is stored as a pro forma and printed by its kind's own class.
  types().proForma = 1;
  // The class depends on the output mode as well as on the kind: the same tab gives a
  // fakturaProForma for saving and an Invoice for the preview. The temporary document lives to the
  // end of the statement, long enough for the cast to be compared with null.
  EXPECT_NE(dynamic_cast<fakturaProForma*>(tab->createWystawDocument(&types(), kSaveOnly).get()), nullptr);
  EXPECT_NE(dynamic_cast<Invoice*>(tab->createWystawDocument(&types(), OutputMode::Preview).get()), nullptr);
  types().proForma = 0;
  EXPECT_EQ(tab->createWystawDocument(nullptr, kSaveOnly), nullptr);
}

TEST_F(IssuePageIssuingTest, EachFirstFailingCheckIsToldAndFocused) {
  // hasFocus() is true only in the active window, so the window has to be shown and active before
  // any focus is checked.
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  struct Case {
    const char* name;
    std::function<void()> spoil;
    int message;
    const char* focus;  // empty: no control named
  };
  // With both parties empty there is still one message and the focus goes to the seller, so the
  // seller is checked before the purchaser. Empty seller and empty purchaser share message 116;
  // the focused field is what tells them apart.
  const Case cases[] = {
      {"number", [&] { edit("edtWystawNumerDokumentu")->setText(QStringLiteral("  ")); }, 93, "edtWystawNumerDokumentu"},
      {"kind", [&] { box("comboRodzaj")->setCurrentIndex(-1); }, 51, "comboRodzaj"},
      {"seller", [&] { type(box("cbbWystawSprzedawca"), QString()); }, 116, "cbbWystawSprzedawca"},
      {"purchaser", [&] { type(box("cbbWystawNabywca"), QString()); }, 116, "cbbWystawNabywca"},
      {"seller and purchaser",
       [&] {
         type(box("cbbWystawSprzedawca"), QString());
         type(box("cbbWystawNabywca"), QString());
       },
       116, "cbbWystawSprzedawca"},
      {"unknown seller", [&] { type(box("cbbWystawSprzedawca"), QStringLiteral("NIKT")); }, 117, ""},
      {"unknown purchaser", [&] { type(box("cbbWystawNabywca"), QStringLiteral("NIKT")); }, 117, ""},
      {"no items", [&] { items().clear(); }, 39, ""},
  };
  // The kind is put back to index 0 because the "kind" row leaves the box at -1. The messages are
  // cleared after the spoiling, so the exact list holds what the validation said: one message,
  // with the later checks not reached.
  for (const Case& c : cases) {
    box("comboRodzaj")->setCurrentIndex(0);
    newInvoice();
    c.spoil();
    shown.clear();
    EXPECT_FALSE(tab->validateWystaw()) << c.name;
    EXPECT_EQ(shown, QStringList{message(c.message)}) << c.name;
    if (*c.focus) EXPECT_TRUE(control(c.focus)->hasFocus()) << c.name;
  }
}

TEST_F(IssuePageIssuingTest, TheWindowClosingLeavesNoFieldBehind) {
  // The field's exit handler would run on a tab whose window is half gone.
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  newInvoice();
  // Focus moves through the fields in turn, so the first two lose it while the window is whole.
  // The document number is the field still focused when the window goes.
  for (const char* field : {"edtWystawWplacono", "ED_Kurs", "edtWystawNumerDokumentu"}) {
    edit(field)->setFocus();
    ASSERT_TRUE(edit(field)->hasFocus()) << field;
  }
  // Destroying the window takes the focus from the field. There is nothing left to compare
  // afterwards; a handler touching freed controls would show as a crash here.
  window.reset();
  SUCCEED();
}

// For kind 7 both an empty purchaser and a name not in the register pass. Once the NIP is to be
// printed, the same unknown name is refused with message 117.
TEST_F(IssuePageIssuingTest, AReceiptNeedsAStoredPurchaserOnlyWhenItPrintsItsNip) {
  newInvoice();
  types().kind = 7;
  type(box("cbbWystawNabywca"), QString());
  EXPECT_TRUE(tab->validateWystaw());
  type(box("cbbWystawNabywca"), QStringLiteral("Jan z ulicy"));
  EXPECT_TRUE(tab->validateWystaw());
  button("checkNIPNabywcy")->setChecked(true);
  // The kind is set again after the tick, so the validation sees kind 7 whatever the tick's
  // handler did to the types.
  types().kind = 7;
  shown.clear();
  EXPECT_FALSE(tab->validateWystaw());
  EXPECT_EQ(shown, QStringList{message(117)});
}

TEST_F(IssuePageIssuingTest, AnAdvanceStartingAChainNeedsItsAmount) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  struct Case {
    int stage;
    const char* paid;
    bool valid;
  };
  // At stage 0 a paid amount of 0,00 is refused with message 56 and the field is focused. The same
  // amount passes at stage 1, and 100,00 passes at stage 0.
  for (const Case& c : {Case{0, "0,00", false}, Case{1, "0,00", true}, Case{0, "100,00", true}}) {
    newInvoice();
    types().kind = 6;
    types().advanceStage = c.stage;
    edit("edtWystawWplacono")->setText(QString::fromUtf8(c.paid));
    shown.clear();
    EXPECT_EQ(tab->validateWystaw(), c.valid) << c.stage << " " << c.paid;
    if (!c.valid) {
      EXPECT_EQ(shown, QStringList{message(56)});
      EXPECT_TRUE(edit("edtWystawWplacono")->hasFocus());
    } else {
      EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    }
  }
  // The last row typed 100,00; by now the amount has reached the items as a number, not just the
  // field.
  EXPECT_DOUBLE_EQ(items().getPaid(), 100.0);
}

TEST_F(IssuePageIssuingTest, AnExemptItemNeedsItsBasisUnlessInABatch) {
  auto* pages = control<QTabWidget>("PageControl2");
  newInvoice(QStringLiteral("ZGODA"), {{100.0, "zw."}});
  button("cbTaxExemptionVisibility")->setChecked(true);
  box("cbbTaxExemption")->setCurrentIndex(1);
  edit("edtTaxExemption")->setText(QString());
  // Another page is brought to the front first, otherwise the later check could not show that the
  // failed validation itself turned to the exemption page.
  pages->setCurrentIndex(0);
  EXPECT_FALSE(tab->validateWystaw());
  EXPECT_EQ(shown, QStringList{message(79)});
  EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tsTaxExemption"));

  // Outside the interactive mode the empty basis passes without a message, so a batch does not
  // stop at an item that a user would be asked to complete.
  model().interactiveMode = false;
  shown.clear();
  EXPECT_TRUE(tab->validateWystaw());
  model().interactiveMode = true;
  EXPECT_TRUE(shown.isEmpty());

  edit("edtTaxExemption")->setText(QStringLiteral("art. 43 ust. 1 pkt 2"));
  EXPECT_TRUE(tab->validateWystaw());
  EXPECT_EQ(items().getExemptionType(), 1);
  EXPECT_EQ(items().getExemptionBasis(), QStringLiteral("art. 43 ust. 1 pkt 2"));
  // Not on the document: nothing stored with the items.
  button("cbTaxExemptionVisibility")->setChecked(false);
  // The basis is still typed in its field, yet with the tick off the validation resets the items
  // to type 0 and an empty basis.
  EXPECT_TRUE(tab->validateWystaw());
  EXPECT_EQ(items().getExemptionType(), 0);
  EXPECT_EQ(items().getExemptionBasis(), QString());
}

TEST_F(IssuePageIssuingTest, TheRateAndItsDateComeFromTheListChosenAndTheSumsByRateAreWritten) {
  newInvoice(QStringLiteral("ZGODA"), {{200.0, "23"}, {50.0, "8"}, {30.0, "5"}});
  for (const char* list : {"rbNbp", "rbEcb"}) {
    control<QRadioButton>(list)->setChecked(true);
    box("CB_Waluta")->setCurrentIndex(box("CB_Waluta")->findText(QStringLiteral("EUR")));
    // setCurrentIndex emits currentIndexChanged only for a different index, and EUR is chosen
    // already in the second pass. The handler is therefore called directly, and the rate is typed
    // after it so that it cannot be overwritten.
    page->CB_WalutaChange();
    edit("ED_Kurs")->setText(QStringLiteral("4,5"));
    ASSERT_TRUE(tab->validateWystaw()) << list;
    EXPECT_DOUBLE_EQ(items().getCurrency().getRate(), 4.5) << list;
    // The issue date is 15 March: the rbNbp list gives the rate's date as the day before, 14
    // March, and rbEcb gives 13 March.
    EXPECT_EQ(items().getCurrency().getDate(),
              QString::fromLatin1(list) == QLatin1String("rbEcb") ? QStringLiteral("2017-03-13") : QStringLiteral("2017-03-14"))
        << list;
    EXPECT_EQ(platform::formatSettings().currencyText, QStringLiteral("EUR"));
  }
  // The working table of the sums by rate, as the data module holds it: net, VAT per rate.
  platform::Dataset& rates = *module->dataset(QStringLiteral("stawkiVAT"));
  QStringList sums;
  for (int row = 0; row < rates.recordCount(); ++row)
    sums << QStringLiteral("%1 %2 %3")
                .arg(rates.valueAt(row, rates.fieldIndex(QStringLiteral("VAT"))).toString().trimmed())
                .arg(rates.valueAt(row, rates.fieldIndex(QStringLiteral("NETTO"))).toDouble())
                .arg(rates.valueAt(row, rates.fieldIndex(QStringLiteral("KWOTAVAT"))).toDouble());
  // Sorted as text, so the order of the rows in the working table does not matter; that is why
  // "5%" comes after "23%". The amounts are 200 × 23% = 46, 30 × 5% = 1.5 and 50 × 8% = 4.
  sums.sort();
  EXPECT_EQ(sums, (QStringList{QStringLiteral("23% 200 46"), QStringLiteral("5% 30 1.5"), QStringLiteral("8% 50 4")}));
}

// A header text the database cannot keep (an order number pasted with an emoji) is asked
// about before anything is stored: No stores nothing, Yes stores and shows what is kept.
TEST_F(IssuePageIssuingTest, AHeaderTextOutsideTheCodePageIsAskedAboutBeforeTheSave) {
  // The items and fields must survive the save, as the last check reads the order number back from
  // the tab.
  keepTab(false);
  newInvoice();
  const QString saved = number();
  // The emoji is one character but two UTF-16 units in a QString. What is kept has a single
  // question mark for it, so the replacement goes by character and not by unit.
  edit("ED_Zamowienie")->setText(QStringLiteral("ZAM ") + QString::fromUcs4(U"\U0001F4E6", 1));
  answer = MessageBoxRequest::Answer::No;
  click("btnZapisz");
  EXPECT_EQ(invoices(saved), 0);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.first().contains(QStringLiteral("zostanie zapisane jako „ZAM ?”"))) << shown.first().toStdString();
  answer = MessageBoxRequest::Answer::Yes;
  // No left the tab and its number untouched, so the same document can be sent again and goes in
  // under the number read at the start.
  click("btnZapisz");
  EXPECT_EQ(invoices(saved), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT ZAMOWIENIE FROM LUMENO WHERE NR_LUMENO = ?"), {saved}).toString(),
            QStringLiteral("ZAM ?"));
  EXPECT_EQ(edit("ED_Zamowienie")->text(), QStringLiteral("ZAM ?"));
}

// The tab goes on to the next number at once; the note under the buttons tells the number
// just stored for a few seconds.
TEST_F(IssuePageIssuingTest, SaveStoresTheDocumentAndShowsTheNextNumber) {
  for (bool clear : {false, true}) {
    keepTab(clear);
    newInvoice();
    // Read before the click, because the tab shows the next number as soon as the save succeeds.
    const QString saved = number();
    click("btnZapisz");
    EXPECT_EQ(invoices(saved), 1) << clear;
    EXPECT_EQ(note(), QStringLiteral("Zapisano: ") + saved) << clear;
    EXPECT_NE(number(), saved);
    EXPECT_TRUE(model().numberIsGenerated);
    // "Odśwież po zapisie" starts a new document, without it the items stay.
    EXPECT_EQ(items().getCount(), clear ? 0 : 1) << clear;
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
  }
  EXPECT_EQ(invoices(QStringLiteral("1/03/2017")), 1);
  EXPECT_EQ(invoices(QStringLiteral("2/03/2017")), 1);
  EXPECT_EQ(number(), QStringLiteral("3/03/2017"));
  // A few seconds later the note is gone.
  auto* timer = page->findChild<QTimer*>(QStringLiteral("tmrWystawKomunikat"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  // The interval is checked before the timer is restarted with 1 ms, which replaces it; the
  // restart spares the test the real wait.
  EXPECT_GE(timer->interval(), 3000);
  timer->start(1);
  QTRY_VERIFY_WITH_TIMEOUT(note().isEmpty(), 2000);
}

TEST_F(IssuePageIssuingTest, APreviewStoresNothingAndStartsNoNewDocument) {
  newInvoice();
  // Must exist before the click: the preview is modal and click() does not return until it is
  // closed. The count of one answer then proves that the preview did open.
  ModalAnswerer<QDialog> closePreview([](QDialog* preview) { preview->reject(); });
  click("btnPodglad");
  EXPECT_EQ(closePreview.answered(), 1);
  EXPECT_EQ(invoices(), 0);
  EXPECT_EQ(number(), QStringLiteral("1/03/2017"));
  EXPECT_EQ(items().getCount(), 1);
  EXPECT_FALSE(note().startsWith(QStringLiteral("Zapisano"))) << note().toStdString();
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(IssuePageIssuingTest, ALoadedDocumentIsReplacedSilentlyUnderItsNumberAndAskedForUnderAnother) {
  keepTab(false);
  newInvoice();
  click("btnZapisz");
  // Two lines here against one in the first document, so the number of stored lines later tells
  // whose items lie under a number.
  newInvoice(QStringLiteral("ZGODA"), {{100.0, "23"}, {20.0, "8"}});
  click("btnZapisz");
  ASSERT_EQ(invoices(), 2);

  // The first one loaded again, its number unchanged: replaced without the question.
  items().setFromArchive(true);
  // Stands for loading from the archive. The archive flag and the loaded number belong together:
  // the silent replacement needs the number in the field to equal the loaded one.
  model().loadedNumber = QStringLiteral("1/03/2017");
  edit("edtWystawNumerDokumentu")->setText(QStringLiteral("1/03/2017"));
  shown.clear();
  click("btnZapisz");
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(invoices(), 2);
  EXPECT_EQ(number(), QStringLiteral("1/03/2017"));
  // The first document had one line and the tab now holds two. Exactly 2 means its old line was
  // removed; lines merely added would give 3.
  EXPECT_EQ(count(QStringLiteral("WYST_POZYCJE WHERE NR_LUMENO = '1/03/2017'")), 2);

  // Under the other stored number: question 8; No stores, prints and renumbers nothing.
  edit("edtWystawNumerDokumentu")->setText(QStringLiteral("2/03/2017"));
  answer = MessageBoxRequest::Answer::No;
  shown.clear();
  // The PDF button is used instead of the plain save to show that No also stops the output that
  // would follow the save.
  click("sbtnDrukujPDF");
  EXPECT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.value(0).startsWith(QStringLiteral("Dokument o podanym numerze już istnieje")))
      << shown.value(0).toStdString();
  EXPECT_TRUE(pdfFiles().isEmpty()) << pdfFiles().join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(number(), QStringLiteral("2/03/2017"));
  EXPECT_EQ(count(QStringLiteral("WYST_POZYCJE WHERE NR_LUMENO = '2/03/2017'")), 2);
  items().setFromArchive(false);
}

TEST_F(IssuePageIssuingTest, EveryPurchaserOfTheGroupGetsItsOwnDocumentNumberedInTurn) {
  purchaserWithMail("ALFA", "Alfa", "");
  purchaserWithMail("BETA", "Beta", "");
  purchaserWithMail("GAMMA", "Gamma", "");
  newInvoice(QString());
  // The purchasers come from the group, so the invoice was started without one. One click then
  // stores a document for each of the three, and the number moves on between them.
  chooseGroupForAll({QStringLiteral("ALFA"), QStringLiteral("BETA"), QStringLiteral("GAMMA")});
  click("btnZapisz");
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
  const std::pair<const char*, const char*> stored[] = {
      {"1/03/2017", "ALFA"}, {"2/03/2017", "BETA"}, {"3/03/2017", "GAMMA"}};
  for (const auto& [documentNumber, purchaser] : stored)
    EXPECT_EQ(value(QStringLiteral("SELECT ID_KONTRAHENTA FROM LUMENO WHERE NR_LUMENO = ?"),
                    {QString::fromUtf8(documentNumber)})
                  .toString()
                  .trimmed(),
              QString::fromUtf8(purchaser));
  EXPECT_EQ(invoices(), 3);
  EXPECT_EQ(note(), QStringLiteral("Zapisano dokumentów: 3 (ostatni 3/03/2017)"));
  // The last one succeeded: a new document follows.
  EXPECT_EQ(items().getCount(), 0);
}

TEST_F(IssuePageIssuingTest, AGroupWithoutPurchasersIssuesNothing) {
  newInvoice(QString());
  chooseGroupForAll({});
  // The box has one entry even though the group is empty. It must not be taken for a purchaser:
  // nothing is stored, nothing is said and the items stay for another choice.
  ASSERT_EQ(box("cbbWystawNabywca")->count(), 1);
  click("btnZapisz");
  EXPECT_EQ(invoices(), 0);
  EXPECT_EQ(items().getCount(), 1);
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(IssuePageIssuingTest, AFailedPdfIsToldWithTheStoredNumberAndTheNextTryReplacesIt) {
  keepTab(false);
  newInvoice();
  click("sbtnDrukujPDF");
  ASSERT_EQ(pdfFiles().size(), 1);
  ASSERT_EQ(number(), QStringLiteral("2/03/2017"));

  // The PDF of the next one cannot be written: the document stays stored under its number.
  print.setPdfFolder(home.home().root() + QStringLiteral("/brak/folderu/"));
  shown.clear();
  click("sbtnDrukujPDF");
  EXPECT_EQ(shown, QStringList{message(175, QStringLiteral("2/03/2017"))});
  EXPECT_EQ(invoices(QStringLiteral("2/03/2017")), 1);
  EXPECT_EQ(number(), QStringLiteral("2/03/2017"));

  // Tried again, it replaces that document after the overwrite question.
  print.setPdfFolder(pdfFolder());
  shown.clear();
  click("sbtnDrukujPDF");
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.value(0).startsWith(QStringLiteral("Dokument o podanym numerze już istnieje")));
  // Still two invoices: the retry replaced 2/03/2017 rather than adding a third. With the PDF
  // written this time, the number moves on to 3/03/2017.
  EXPECT_EQ(invoices(), 2);
  EXPECT_EQ(pdfFiles().size(), 2);
  EXPECT_TRUE(pdfFiles().value(1).startsWith(QStringLiteral("Faktura_2_03_2017_"))) << pdfFiles().join(' ').toStdString();
  EXPECT_EQ(number(), QStringLiteral("3/03/2017"));
}

// Another program stores the number this tab proposes (and moves the counter on) before the
// user prints: the invoice goes in under the next free number without the overwrite question,
// the user is told, and the PDF carries the number it is stored under.
TEST_F(IssuePageIssuingTest, AProposalAnotherProgramStoredMeanwhileIsSavedUnderTheNextNumber) {
  keepTab(false);
  newInvoice();
  ASSERT_EQ(number(), QStringLiteral("1/03/2017"));
  {
    // A connection of its own plays the other program, and its commit is needed before the tab's
    // connection can see the row and the counter. The gross amount of 99 marks the foreign
    // invoice, so the later check can tell that it was not overwritten.
    auto other = openBusiness();
    other->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST, ID_SPRZEDAWCY, RODZAJ, BRUTTO) "
                                  "VALUES ('1/03/2017', '2017-03-15', 'SERWIS', 0, 99)"));
    other->execute(QStringLiteral("UPDATE NUMERACJE SET AKTUALNY_NUMER = AKTUALNY_NUMER + 1 WHERE ID_NUMERACJI = 'MIES'"));
    other->defaultTransaction().commit();
    other->close();
  }
  click("sbtnDrukujPDF");
  EXPECT_EQ(shown, QStringList{QStringLiteral("Numer 1/03/2017 zapisał w międzyczasie inny użytkownik. "
                                              "Dokument zapisano pod numerem 2/03/2017.")});
  EXPECT_EQ(invoices(), 2);
  EXPECT_EQ(value(QStringLiteral("SELECT BRUTTO FROM LUMENO WHERE NR_LUMENO = '1/03/2017'")).toDouble(), 99);
  ASSERT_EQ(pdfFiles().size(), 1);
  EXPECT_TRUE(pdfFiles().constFirst().startsWith(QStringLiteral("Faktura_2_03_2017_"))) << pdfFiles().join(' ').toStdString();
  // The other program took the counter from 1 to 2, and the save under 2/03/2017 took it on to 3.
  EXPECT_EQ(number(), QStringLiteral("3/03/2017"));
}

TEST_F(IssuePageIssuingTest, TheTabAndThePdfOfAnInvoiceAsTheUserSeesThem) {
  purchaserWithMail("ABC", "ABC sp. z o.o. Przedsiębiorstwo Handlowo-Usługowe Wielkopolskie", "biuro@abc.pl");
  keepTab(false);
  newInvoice(QStringLiteral("ABC"), {{100.0, "23"}, {100.0, "23"}, {50.0, "8"}, {10.0, "5"}, {10.0, "5"}, {10.0, "5"}});
  // Net is 100 + 100 + 50 + 3 × 10 = 280. VAT is 46 at 23%, 4 at 8% and 1.50 at 5%, together
  // 51.50, which gives the gross of 331.50.
  EXPECT_EQ(edit("ED_Netto")->text(), QStringLiteral("280,00"));
  EXPECT_EQ(edit("ED_VAT")->text(), QStringLiteral("51,50"));
  EXPECT_EQ(edit("ED_Brutto")->text(), QStringLiteral("331,50"));
  click("sbtnDrukujPDF");
  ASSERT_EQ(pdfFiles().size(), 1) << shown.join(QLatin1Char('|')).toStdString();
  const QString pdf = pdfFolder() + pdfFiles().constFirst();
  // Characters unfit for a file name become underscores one for one: the slashes of the number,
  // and both the dot and the space in "sp. z", hence the double underscore.
  EXPECT_TRUE(pdfFiles().constFirst().startsWith(QStringLiteral("Faktura_1_03_2017_ABC_sp__z_o_o"))) << pdf.toStdString();
  const QString text = pdfTextPlain(pdf);
  for (const char* expected : {"1/03/2017", "Serwis Żółw Grzegorz Brzęczyszczykiewicz", "ABC sp. z o.o.", "331,50",
                               "trzysta trzydzieści jeden"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

  // With TOCARRA_SCREENSHOTS set, the PDF pages and the tab are kept there.
  const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS");
  if (!folder.isEmpty()) keepPages(pdf, QStringLiteral("issued_invoice"));
  window->show();
  for (const QSize size : {QSize(1024, 700), QSize(1024, 768), QSize(1280, 800)}) {
    window->resize(size);
    QApplication::processEvents();
    // A window does not shrink below the minimum its layout needs, so equal sizes prove that the
    // tab fits even 1024 × 700. The events are processed first to let the layout settle.
    EXPECT_EQ(window->size(), size);
    if (!folder.isEmpty())
      window->grab().save(QStringLiteral("%1/issued_tab_%2x%3.png").arg(folder).arg(size.width()).arg(size.height()));
  }
}

TEST_F(IssuePageIssuingTest, AKindWithoutAClassIsToldAndNothingIsStored) {
  const std::pair<int, int> kinds[] = {{12, 1}, {20, 0}, {16, 1}};
  for (const auto& [kind, correction] : kinds) {
    newInvoice();
    types().kind = kind;
    types().correction = correction;
    shown.clear();
    // Saving, PDF and mail are each refused with message 173. Nothing is stored and no number is
    // used up, so 1/03/2017 is still proposed for every kind in the list.
    for (const char* name : {"btnZapisz", "sbtnDrukujPDF", "sbtnMail"}) click(name);
    EXPECT_EQ(shown, QStringList(3, message(173))) << kind;
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(number(), QStringLiteral("1/03/2017"));
    EXPECT_EQ(items().getCount(), 1);
  }
  EXPECT_TRUE(pdfFiles().isEmpty());
}

TEST_F(IssuePageIssuingTest, MergedNotesAreDeletedOnlyWhenTheUserAgrees) {
  keepTab(false);
  note(QStringLiteral("WZ 1/03/2017"));
  note(QStringLiteral("WZ 2/03/2017"));
  newInvoice();
  const QString invoiceNumber = number();
  // The notes have already moved the goods, so the invoice made of them must not move the stock a
  // second time. The merged numbers are put into the model by hand, in place of the merge itself.
  items().setSkipStock(true);
  model().mergedNumbers = {QStringLiteral("WZ 1/03/2017"), QStringLiteral("WZ 2/03/2017")};
  answer = MessageBoxRequest::Answer::No;
  click("btnZapisz");
  EXPECT_EQ(shown, QStringList{QStringLiteral("Usunąć wczytane dokumenty o numerach:\n-  WZ 1/03/2017\n-  WZ 2/03/2017    ?")});
  EXPECT_EQ(notes(), 2);
  // Kept, the notes are linked to the invoice that took over their stock.
  EXPECT_EQ(count(QStringLiteral("ZBIORCZE_FAKTURY WHERE NR_LUMENO = ?"), {invoiceNumber}), 2);
  EXPECT_TRUE(model().mergedNumbers.isEmpty());
  // A second save has no numbers left to ask about.
  shown.clear();
  // The items stayed on the tab, so this click stores a second invoice; with the one below it
  // makes the three counted at the end.
  click("btnZapisz");
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();

  newInvoice();
  items().setSkipStock(true);
  model().mergedNumbers = {QStringLiteral("WZ 2/03/2017")};
  answer = MessageBoxRequest::Answer::Yes;
  shown.clear();
  click("btnZapisz");
  EXPECT_EQ(shown.size(), 1);
  EXPECT_EQ(notes(), 1);
  // Only the note named in the list goes, together with its line. WZ 1/03/2017 keeps both,
  // although it was merged earlier.
  EXPECT_EQ(noteItems(), 1);
  EXPECT_EQ(count(QStringLiteral("ZBIORCZE WHERE NR_LUMENO = 'WZ 1/03/2017'")), 1);
  EXPECT_EQ(invoices(), 3);
}

TEST_F(IssuePageIssuingTest, AnOrderFileBecomesANewDocumentOnThePage) {
  newInvoice();
  const QString path = home.home().root() + QStringLiteral("/zamowienie.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral("6770001234\r\n7250009876\r\nZAM/2017/15\r\nPrzewód#2.5#m#10.00#23\r\nWtyczka#3#szt.#4,5#8\r\n")
                 .toUtf8());
  file.close();
  // Cleared so that the purchaser found afterwards can only come from the import.
  type(box("cbbWystawNabywca"), QString());
  ASSERT_TRUE(importOrderFile(path, *ini, *page));
  EXPECT_EQ(box("cbbWystawSprzedawca")->currentText(), QStringLiteral("SERWIS"));
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("ZGODA"));
  EXPECT_EQ(model().currentPurchaser->getIdent(), QStringLiteral("ZGODA"));
  EXPECT_EQ(edit("ED_Zamowienie")->text(), QStringLiteral("ZAM/2017/15"));
  EXPECT_EQ(items().getCount(), 2);
  EXPECT_EQ(items().getPriceMode(), 0);
  // 2.5 × 10.00 + 3 × 4,5 = 25 + 13.50 = 38.50, so both the point and the comma are read as
  // decimal signs. The item that newInvoice had put on the tab is gone: two items, not three.
  EXPECT_EQ(edit("ED_Netto")->text(), QStringLiteral("38,50"));
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(IssuePageIssuingTest, TheOrderImportButtonComesWithItsIniKey) {
  EXPECT_EQ(window->findChild<QAbstractButton*>(QStringLiteral("zelkor")), nullptr);
  // The button is made while the window starts, so the key is set between two windows; a running
  // window would not gain it.
  window.reset();
  ini->setBool(QStringLiteral("e-zelkor"), QStringLiteral("zelkor"), true);
  startIssuing();
  auto* zelkor = window->findChild<QAbstractButton*>(QStringLiteral("zelkor"));
  ASSERT_NE(zelkor, nullptr);
  EXPECT_EQ(zelkor->text(), QStringLiteral("e-zelkor"));
  // Its click opens the file dialog of the import; cancelled, the tab stays as it was.
  newInvoice();
  ModalAnswerer<QDialog> cancel([](QDialog* dialog) { dialog->reject(); });
  zelkor->click();
  EXPECT_EQ(cancel.answered(), 1);
  EXPECT_EQ(items().getCount(), 1);
}

}  // namespace
