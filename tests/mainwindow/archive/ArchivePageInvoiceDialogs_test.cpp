// The archive's documents made of a stored invoice in their own windows: the goods-release
// note of a sales or advance invoice, the cash receipt towards a sales invoice and the payment
// demand of the selected invoices, the windows stood in for (the demand also shown for real).
#include "ArchivePageFixture.h"

#include "DialogTestSupport.h"
#include "ModalAnswerer.h"
#include "RecordingMainWindow.h"
#include "dialogs/cash/TFormKasa.h"
#include "dialogs/demand/TFormWezwanie.h"
#include "documents/archive/ArchiveTabs.h"
#include "mainwindow/archive/ArchiveDialogs.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "database/TFormDatabase.h"
#include "platform/util/ScopeExit.h"

#include <QLineEdit>

namespace {

const QString kNotSelected = QStringLiteral("Dokument nie został wybrany.");

class ArchivePageInvoiceDialogsTest : public ArchivePageFixture {
 protected:
  void SetUp() override {
    ArchivePageFixture::SetUp();
    commands.set(Command::cbbWystawPrintCopy, [this] {
      ++copiesReapplied;
      print.setCopies(2);
    });
  }

  // A sales invoice (or an advance invoice) with its people, price basis and currency.
  void invoice(const QString& number, const char* table = "LUMENO", const char* numberColumn = "NR_LUMENO",
               const QString& sellerIdent = QStringLiteral("SPRZEDAWCA")) {
    document(number, QStringLiteral("NABYWCA"), sellerIdent, table, numberColumn);
    exec(QStringLiteral("UPDATE %1 SET IN_SPRZED = 'Jan Nowak', IN_NAB = ?, LICZOD = ?, WALUTA = ? WHERE %2 = ?")
             .arg(QLatin1String(table), QLatin1String(numberColumn)),
         {table == QLatin1String("LUMENO") ? QStringLiteral("Ewa Kos") : QString(),
          table == QLatin1String("LUMENO") ? QStringLiteral("brutto") : QStringLiteral("netto"),
          table == QLatin1String("LUMENO") ? QStringLiteral("EUR") : QStringLiteral("PLN"), number});
  }
  // A sales invoice of 100 of which `remaining` is still to pay, unpaid.
  void unpaidInvoice(const QString& number, double remaining = 100) {
    document(number);
    exec(QStringLiteral("UPDATE LUMENO SET BRUTTO = 100, WPLACONO = ?, POZOSTALO = ?, ZAPLACONA = 1, WALUTA = 'PLN', "
                        "MIEJSCE_WYST = 'Kraków', DATA_PL = '2017-03-15', RODZAJ = 0 WHERE NR_LUMENO = ?"),
         {100 - remaining, remaining, number});
  }
  int paidMark(const QString& number) {
    int mark = -1;
    forEachRow(QStringLiteral("SELECT ZAPLACONA FROM LUMENO WHERE NR_LUMENO = ?"), {number},
               [&](platform::Dataset& row) { mark = int(row.asInteger(QStringLiteral("ZAPLACONA"))); });
    return mark;
  }

  int copiesReapplied = 0;
};

// The release note gets the invoice's number, date and people, the kind of its list and the
// price basis and currency of the invoice; nothing is opened without a selection or when the
// seller is not in the register.
TEST_F(ArchivePageInvoiceDialogsTest, ReleaseNoteIsMadeOfTheCurrentInvoice) {
  invoice(QStringLiteral("FV/1"));
  invoice(QStringLiteral("FZ/1"), "LUMENO_ZAL", "NR_F_ZAL");
  invoice(QStringLiteral("FV/9"), "LUMENO", "NR_LUMENO", QStringLiteral("BRAK"));
  openArchive();
  struct Case {
    const char* name;
    int subTab;
    const char* number;
    Command handler;
    QStringList opened;
    bool messageShown;
  };
  const Case cases[] = {
      {"sales invoice",
       0,
       "FV/1",
       Command::btnWydanie,
       {"releaseNote(FV/1 2017-03-01 Jan Nowak>Ewa Kos 1 0 1 EUR SPRZEDAWCA>NABYWCA)"},
       false},
      {"advance invoice",
       5,
       "FZ/1",
       Command::btnWydanieZaliczkowa,
       {"releaseNote(FZ/1 2017-03-01 Jan Nowak> 0 6 0 PLN SPRZEDAWCA>NABYWCA)"},
       false},
      {"nothing selected", 0, nullptr, Command::btnWydanie, {}, true},
      {"nothing selected on the advance list", 5, nullptr, Command::btnWydanieZaliczkowa, {}, true},
      {"seller not in the register", 0, "FV/9", Command::btnWydanie, {}, true},
  };
  for (const Case& c : cases) {
    showAndSelect(c.subTab, c.number ? QStringList{QLatin1String(c.number)} : QStringList());
    commands.run(c.handler);
    EXPECT_EQ(archiveDialogs.opened, c.opened) << c.name;
    EXPECT_EQ(!shown.isEmpty(), c.messageShown) << c.name << shown.join(QLatin1Char('|')).toStdString();
    if (!c.number) EXPECT_EQ(shown, QStringList{kNotSelected}) << c.name;
  }
}

// A receipt that settles the invoice marks that invoice alone paid, whatever else is selected;
// a partial one marks nothing. Either way the list is read again on the invoice and the
// receipts' sub-page is offered; the receipt is printed in one copy and the issue tab's
// number of copies comes back.
TEST_F(ArchivePageInvoiceDialogsTest, CashReceiptMarksOnlyItsOwnInvoicePaid) {
  const QStringList numbers = {QStringLiteral("FV/1"), QStringLiteral("FV/2"), QStringLiteral("FV/3")};
  for (const QString& number : numbers) unpaidInvoice(number, 40);
  openArchive();
  struct Case {
    const char* name;
    bool settles;
    QList<int> marks;
  };
  const Case cases[] = {
      {"partial payment", false, {1, 1, 1}},
      {"full payment, three selected", true, {0, 1, 1}},
  };
  for (const Case& c : cases) {
    showAndSelect(0, numbers);
    subTabs->setTabVisible(archivetab::CashReceipts, false);
    copiesReapplied = 0;
    int copiesWhileOpen = -1;
    archiveDialogs.cashAnswer = [&](const KasaInvoice& paidFor) {
      copiesWhileOpen = print.getCopies();
      exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA, DATA, MIEJSCE) VALUES (?, ?, 40, '2017-03-02', 'Kraków')"),
           {QStringLiteral("KP %1").arg(c.settles), paidFor.number});
      return c.settles;
    };
    archive->showPaidAmounts(QStringLiteral("60,00"), QStringLiteral("40,00"));
    commands.run(Command::btnKasa);
    EXPECT_EQ(archiveDialogs.opened, QStringList{QStringLiteral("cashReceipt(FV/1 0 40,00 SPRZEDAWCA>NABYWCA)")})
        << c.name;
    QList<int> marks;
    for (const QString& number : numbers) marks << paidMark(number);
    EXPECT_EQ(marks, c.marks) << c.name;
    EXPECT_EQ(control<QCheckBox>("checkZaplacona0")->isChecked(), c.settles) << c.name;
    EXPECT_EQ(copiesWhileOpen, 1) << c.name;
    EXPECT_EQ(copiesReapplied, 1) << c.name;
    EXPECT_EQ(print.getCopies(), 2) << c.name;
    // The basic list is read again on the invoice the receipt was for.
    EXPECT_EQ(rowsOf(archive->gridOf(0)).asString(QStringLiteral("NR_LUMENO")), QStringLiteral("FV/1")) << c.name;
    EXPECT_TRUE(subTabs->isTabVisible(archivetab::CashReceipts)) << c.name;
  }
}

// What the receipt window is told the invoice's state is: paid by its mark or by nothing
// remaining (it then asks before saving), and what it owes as the stored invoice says, not
// what the page's fields happen to hold; a seller that does not load opens nothing, and the
// copies come back all the same.
TEST_F(ArchivePageInvoiceDialogsTest, CashReceiptTellsTheWindowWhetherTheInvoiceIsPaid) {
  unpaidInvoice(QStringLiteral("FV/1"), 40);
  unpaidInvoice(QStringLiteral("FV/2"), 0);
  unpaidInvoice(QStringLiteral("FV/3"), 40);
  exec(QStringLiteral("UPDATE LUMENO SET ZAPLACONA = 0 WHERE NR_LUMENO = 'FV/3'"));
  invoice(QStringLiteral("FV/9"), "LUMENO", "NR_LUMENO", QStringLiteral("BRAK"));
  openArchive();
  archiveDialogs.cashAnswer = [](const KasaInvoice&) { return false; };
  struct Case {
    const char* number;
    QStringList opened;
  };
  const Case cases[] = {
      {"FV/1", {"cashReceipt(FV/1 0 40,00 SPRZEDAWCA>NABYWCA)"}},
      {"FV/2", {"cashReceipt(FV/2 1 0,00 SPRZEDAWCA>NABYWCA)"}},
      {"FV/3", {"cashReceipt(FV/3 1 0,00 SPRZEDAWCA>NABYWCA)"}},
      {"FV/9", {}},
  };
  for (const Case& c : cases) {
    showAndSelect(0, {QLatin1String(c.number)});
    archive->showPaidAmounts(QStringLiteral("12,00"), QStringLiteral("88,00"));
    copiesReapplied = 0;
    commands.run(Command::btnKasa);
    EXPECT_EQ(archiveDialogs.opened, c.opened) << c.number;
    EXPECT_EQ(copiesReapplied, 1) << c.number;
  }
}

// The demand is asked for the selected invoices with the issue tab's place of issue; without
// a selection nothing is asked.
TEST_F(ArchivePageInvoiceDialogsTest, DemandIsAskedForTheSelectedInvoices) {
  issueTab.place = QStringLiteral("Tarnów");
  unpaidInvoice(QStringLiteral("FV/1"));
  unpaidInvoice(QStringLiteral("FV/2"));
  openArchive();
  showAndSelect(0, {QStringLiteral("FV/1"), QStringLiteral("FV/2")});
  commands.run(Command::btnWezwanie);
  EXPECT_EQ(archiveDialogs.opened, QStringList{QStringLiteral("paymentDemand(FV/1;FV/2 Tarnów)")});
  showAndSelect(0, {});
  commands.run(Command::btnWezwanie);
  EXPECT_EQ(archiveDialogs.opened, QStringList());
  EXPECT_EQ(shown, QStringList{kNotSelected});
}

// With the program's own windows: invoices the demand refuses show its refusal and no demand
// window; invoices it takes show it.
TEST_F(ArchivePageInvoiceDialogsTest, RefusedDemandIsNotShown) {
  unpaidInvoice(QStringLiteral("FV/1"));
  unpaidInvoice(QStringLiteral("FV/2"));
  exec(QStringLiteral("UPDATE LUMENO SET ZAPLACONA = 0 WHERE NR_LUMENO = 'FV/2'"));
  openArchive();
  ArchiveDialogs programDialogs(archive, model.iniFile, model.documentPrintSettings);
  archive->setDialogs(&programDialogs);
  struct Case {
    const char* number;
    int windowsShown;
    bool refused;
  };
  const Case cases[] = {{"FV/2", 0, true}, {"FV/1", 1, false}};
  for (const Case& c : cases) {
    showAndSelect(0, {QLatin1String(c.number)});
    ModalAnswerer<TFormWezwanie> closer([](TFormWezwanie* window) { window->reject(); });
    commands.run(Command::btnWezwanie);
    EXPECT_EQ(closer.answered(), c.windowsShown) << c.number;
    EXPECT_EQ(!shown.isEmpty(), c.refused) << c.number << shown.join(QLatin1Char('|')).toStdString();
  }
}

// With the program's own receipt window: it is told what the invoice still owes, and a receipt
// paying all of it is stored and marks its own invoice paid, not the other selected one.
TEST_F(ArchivePageInvoiceDialogsTest, SettlingReceiptOfTheProgramsWindowMarksItsInvoicePaid) {
  unpaidInvoice(QStringLiteral("FV/1"), 40);
  unpaidInvoice(QStringLiteral("FV/2"), 40);
  openArchive();
  ArchiveDialogs programDialogs(archive, model.iniFile, model.documentPrintSettings);
  archive->setDialogs(&programDialogs);
  showAndSelect(0, {QStringLiteral("FV/1"), QStringLiteral("FV/2")});
  subTabs->setTabVisible(archivetab::CashReceipts, false);
  archive->showPaidAmounts(QStringLiteral("60,00"), QStringLiteral("40,00"));
  QString due;
  ModalAnswerer<TFormKasa> pay([&](TFormKasa* kasa) {
    due = child<QLineEdit>(kasa, "edtKwotaDoZaplaty")->text();
    child<QLineEdit>(kasa, "edtNumerKp")->setText(QStringLiteral("KP/1"));
    typeAndLeave(kasa, "edtWplata0", QStringLiteral("40"));
    clickButton(kasa, "btnZapisz");
  });
  commands.run(Command::btnKasa);
  EXPECT_EQ(pay.answered(), 1);
  EXPECT_EQ(due, QStringLiteral("40,00"));
  EXPECT_EQ(paidMark(QStringLiteral("FV/1")), 0);
  EXPECT_EQ(paidMark(QStringLiteral("FV/2")), 1);
  EXPECT_TRUE(subTabs->isTabVisible(archivetab::CashReceipts));
  EXPECT_EQ(copiesReapplied, 1);
}

// The data module's events of the sales list reach the page as the window passes them on.
class PageEvents : public RecordingMainWindow {
 public:
  explicit PageEvents(ArchivePage& page) : page_(page) {}
  void showPaidState(DatasetKind list, bool paid) override { page_.showPaidState(list, paid); }
  void showPaidAmounts(const QString& paid, const QString& remaining) override {
    page_.showPaidAmounts(paid, remaining);
  }

 private:
  ArchivePage& page_;
};

// An invoice of 327,00 lowered by a correction of 30,75 owes 296,25: the page shows it, the
// cash receipt proposes it and, paid, leaves nothing owed and the invoice marked paid; the
// paid box marks an invoice paid for what it owes now; the payment demand asks for it.
TEST_F(ArchivePageInvoiceDialogsTest, AnInvoiceOwesItsGrossAfterItsCorrectionLessWhatWasPaid) {
  for (const QString& number : {QStringLiteral("FV/1"), QStringLiteral("FV/2"), QStringLiteral("FV/3")}) {
    unpaidInvoice(number, 327);
    exec(QStringLiteral("UPDATE LUMENO SET BRUTTO = 327, WPLACONO = 0 WHERE NR_LUMENO = ?"), {number});
    exec(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO, RODZAJ_KOR, BRUTTO, WALUTA, KURS, DATA_WYST, "
                        "ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES (?, ?, 'F', -30.75, 'zł', 1, '2017-03-05', 'SPRZEDAWCA', "
                        "'NABYWCA')"),
         {QStringLiteral("FK/") + number, number});
  }
  openArchive();
  PageEvents events(*archive);
  FormDatabase->setEvents(&events);
  const platform::ScopeExit detach([] { FormDatabase->setEvents(nullptr); });
  ArchiveDialogs programDialogs(archive, model.iniFile, model.documentPrintSettings);
  archive->setDialogs(&programDialogs);
  auto* paidIn = control<QLineEdit>("edtWplacono");
  auto* remaining = control<QLineEdit>("edtPozostalo");
  const auto show = [&](const QString& number) {
    showAndSelect(0, {number});
    rowsOf(archive->gridOf(0)).runAfterScroll();
  };

  show(QStringLiteral("FV/1"));
  EXPECT_EQ(paidIn->text(), QStringLiteral("0,00"));
  EXPECT_EQ(remaining->text(), QStringLiteral("296,25"));

  QString due;
  QString value;
  ModalAnswerer<TFormKasa> pay([&](TFormKasa* kasa) {
    due = child<QLineEdit>(kasa, "edtKwotaDoZaplaty")->text();
    value = child<QLineEdit>(kasa, "edtCalkowitaWartoscLumeno")->text();
    child<QLineEdit>(kasa, "edtNumerKp")->setText(QStringLiteral("KP/1"));
    typeAndLeave(kasa, "edtWplata0", QStringLiteral("296,25"));
    clickButton(kasa, "btnZapisz");
  });
  commands.run(Command::btnKasa);
  EXPECT_EQ(pay.answered(), 1);
  EXPECT_EQ(due, QStringLiteral("296,25"));
  EXPECT_EQ(value, QStringLiteral("296,25"));
  EXPECT_EQ(paidMark(QStringLiteral("FV/1")), 0);
  show(QStringLiteral("FV/1"));
  EXPECT_EQ(paidIn->text(), QStringLiteral("296,25"));
  EXPECT_EQ(remaining->text(), QStringLiteral("0,00"));

  show(QStringLiteral("FV/2"));
  control<QCheckBox>("checkZaplacona0")->click();
  EXPECT_EQ(paidMark(QStringLiteral("FV/2")), 0);
  show(QStringLiteral("FV/2"));
  EXPECT_EQ(paidIn->text(), QStringLiteral("296,25"));
  EXPECT_EQ(remaining->text(), QStringLiteral("0,00"));

  showAndSelect(0, {QStringLiteral("FV/3")});
  QString demanded;
  ModalAnswerer<TFormWezwanie> demand([&](TFormWezwanie* window) {
    demanded = child<QLineEdit>(window, "edtRazem")->text();
    window->reject();
  });
  commands.run(Command::btnWezwanie);
  EXPECT_EQ(demand.answered(), 1);
  EXPECT_EQ(demanded, QStringLiteral("296,25"));
}

}  // namespace
