// The foreign-language invoices: the objects each country's printout shows and sizes, the
// variables in their language, the items as "Items", and the PDF of each template.

#include "DocumentsFixture.h"

#include "core/convert/Converter.h"
#include "documents/foreign/ForeignInvoices.h"
#include "documents/items/DocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/reportform/TFormReports.h"
#include "documents/reportform/TemplateObjects.h"
#include "platform/report/Report.h"
#include "records/banks/Bank.h"
#include "records/vocabulary/Dictionary.h"

#include <QFileInfo>
#include <functional>

#include <QFile>

namespace {

// Builds two-item invoices in euro, prepares them as British, Irish or German printouts, and
// checks either the filled report or the text of the finished PDF. document() puts an invoice
// together, prepare() fills the report, and the small lookup methods read the outcome from the
// current report of the one form the fixture holds. Lookups therefore make sense only after
// prepare(), and describe the document prepared last. Tests that need other bank or buyer records
// change the database before they call document(). The enum's values are what goes into
// foreignCountry.
enum Country { British = 0, German = 1, Irish = 2 };

class ForeignInvoicesTest : public DocumentsFixture {
 protected:
  // The base SetUp runs first because the steps after it use the options, the configuration and
  // the database access inherited from it. The print flags are reached through a shared accessor,
  // so they are reset to keep one test's settings out of the next.
  void SetUp() override {
    DocumentsFixture::SetUp();
    getPrintFlags().reset();
    form.init(&options, configuration.get());
    bankAccount(QStringLiteral("Bank Polska Kasa Opieki S.A."), QStringLiteral("12124010371111001012345678"),
                QStringLiteral("ul. Grzybowska 53/57, 00-844 Warszawa"));
  }
  // Deletes the PEKAO row before inserting it, so a test can call this again to swap the bank's
  // details. The last statement points the seller SERWIS at that row, which is how the details
  // reach the invoice.
  void bankAccount(const QString& name, const QString& number, const QString& address) {
    exec(QStringLiteral("DELETE FROM KONTO_BANKOWE WHERE ID_BANKU = 'PEKAO'"));
    exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER, SWIFT, ADRES) VALUES ('PEKAO', ?, ?, "
                        "'PKOPPLPW', ?)"),
         {name, number, address});
    exec(QStringLiteral("UPDATE SPRZEDAWCY SET ID_BANK_POD = 'PEKAO' WHERE IDENT = 'SERWIS'"));
  }
  // A foreign invoice of a country with two items in euro, one with a discount and a code.
  template <class Document>
  std::unique_ptr<Document> document(int country, int variant, int remarksMode = signature::TextRemarks,
                                     double discount = 10) {
    auto items = held(newDocumentItems());
    DocumentTypes& types = items->getDocumentType();
    types.kind = 31;
    types.foreignCountry = country;
    // Both variant fields get the same value, so one parameter serves the British tests, which
    // look at the VAT columns, and the Irish ones, which look at the net column.
    types.vatVariant = variant;
    types.billVariant = variant;
    items->setCurrency(currency(QStringLiteral("EUR"), 1, 4.25, QStringLiteral("2017-03-14")));
    IItem* first = add(*items, QStringLiteral("Schutzhülle für Mähroboter"), 2, 100, "23");
    // The discount is set after the item was added, so the totals are right only once
    // recalculate() and then sumVatRates() have run: 2 × 100 less 10 % gives 180 net.
    first->setRabatPr(discount);
    first->setPkwiu(QStringLiteral("22.29.29"));
    add(*items, QStringLiteral("Câble d’alimentation français"), 1, 50, "8");
    items->recalculate(true);
    items->sumVatRates(false);
    auto v = held(seller());
    auto b = held(buyer());
    const QDate issued(2017, 3, 15);
    // The second date, seven days after issue, is the one printed as the due date: 15 March gives
    // 22/03/2017. The term "14 dni" is separate text and takes no part in that date.
    auto h = held(new DocumentHeader(QStringLiteral("Kraków"), QStringLiteral("przelewem"), QStringLiteral("14 dni"),
                                     issued, issued.addDays(7), issued, QString(), QString(), QString(), QString(),
                                     QString()));
    // The blanks before the remarks and the tab after them are there on purpose: the German test
    // expects them to be trimmed from sNotice.
    auto s = held(new signature(QStringLiteral("Grzegorz B."), QString(), false,
                                QStringLiteral("  Goods remain our property until paid.\t"), remarksMode));
    return std::make_unique<Document>(&options, QStringLiteral("INV/3/2017"), items.get(), v.get(), b.get(), s.get(),
                                      h.get());
  }
  // A missing object is recorded as a failure but does not stop the test, so this can return null
  // and callers must check for it.
  platform::ReportObject* object(const char* name) {
    auto* o = form.currentReport()->findObject(QLatin1String(name));
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  // Returns false for a missing object as well, but object() has already failed the test by then,
  // so a misspelt name cannot pass as a hidden object.
  bool visible(const char* name) {
    auto* o = object(name);
    return o && o->isVisible();
  }
  // Returns -1 for a missing object, a width that no expectation here can match.
  double width(const char* name) {
    auto* o = object(name);
    return o ? o->geometry().width() : -1;
  }
  QVariant variable(const char* name) { return form.currentReport()->variable(QLatin1String(name)); }

  TFormReports form;
};

TEST_F(ForeignInvoicesTest, TheBritishVatVariantShowsOrHidesTheVatColumnsAndSizesTheOthers) {
  struct Case {
    int variant;
    bool vatShown;
    double netWidth, quantityWidth;  // template units
  };
  // Hiding the VAT column leaves room that the others take up: the net column grows from 78 to 122
  // template units and the quantity column from 47 to 71.
  for (const Case& c : {Case{0, false, 122, 71}, Case{1, true, 78, 47}}) {
    SCOPED_TRACE(c.variant);
    auto doc = document<invoiceGb>(British, c.variant);
    doc->prepare(OutputMode::SetUpOnly);
    EXPECT_EQ(visible("lblVAT"), c.vatShown);
    // The report measures in millimetres while the table above is in template units, hence the
    // conversion; the small tolerance only absorbs floating-point rounding.
    EXPECT_NEAR(width("lblWartoscNetto"), templateUnitsToMm(c.netWidth), 1e-9);
    EXPECT_NEAR(width("lblIlosc"), templateUnitsToMm(c.quantityWidth), 1e-9);
    EXPECT_TRUE(visible("lblRabat"));
  }
  // Another value leaves the three objects as the template declares them.
  auto other = document<invoiceGb>(British, 2, signature::TextRemarks, 0);
  // This document also has a discount of 0, so the discount column, visible in both cases above,
  // has to disappear.
  other->prepare(OutputMode::SetUpOnly);
  EXPECT_TRUE(visible("lblVAT"));
  EXPECT_NEAR(width("lblWartoscNetto"), 20.6, 1e-9);
  EXPECT_FALSE(visible("lblRabat"));
}

TEST_F(ForeignInvoicesTest, TheIrishBillVariantHidesTheNetColumnAndItemCodesShowWhenUsed) {
  for (int variant : {0, 1}) {
    SCOPED_TRACE(variant);
    auto doc = document<invoiceIe>(Irish, variant);
    doc->prepare(OutputMode::SetUpOnly);
    EXPECT_EQ(visible("lblWartoscNetto"), variant == 0);
    // Only the first item was given a code here, and that is enough to show the column for the
    // whole invoice, in either variant.
    EXPECT_TRUE(visible("lblItemCode"));
    EXPECT_EQ(variable("sDueDate").toString(), QString(QStringLiteral("22/03/2017")));
    EXPECT_EQ(variable("sInvoiceDate").toString(), QString(QStringLiteral("15/03/2017")));
  }
}

// Each row changes one thing about the bank or the remarks. The bank name governs the payment
// heading, the address its own line, and the remarks mode the notice; the account number stays the
// same, so its line shows in each row.
TEST_F(ForeignInvoicesTest, BankAndNoticeObjectsFollowWhatTheDocumentHas) {
  struct Case {
    const char* name;
    const char* bank;
    const char* address;
    int remarksMode;
    bool paymentInfo, account, bankAddress, notice;
  };
  const Case cases[] = {
      {"everything", "Bank Pekao", "Warszawa", signature::TextRemarks, true, true, true, true},
      {"no bank name", "", "Warszawa", signature::TextRemarks, false, true, true, true},
      {"no address", "Bank Pekao", "", signature::TextRemarks, true, true, false, true},
      {"remarks as a picture", "Bank Pekao", "", signature::PictureRemarks, true, true, false, false},
      {"no remarks", "Bank Pekao", "", signature::NoRemarks, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bank row is replaced before the document is built, so that neither building the seller
    // nor preparing the printout can meet the old details.
    bankAccount(QString::fromUtf8(c.bank), QStringLiteral("12124010371111001012345678"), QString::fromUtf8(c.address));
    auto gb = document<invoiceGb>(British, 1, c.remarksMode);
    gb->prepare(OutputMode::SetUpOnly);
    EXPECT_EQ(visible("lblPaymentInfo"), c.paymentInfo);
    EXPECT_EQ(visible("lblBankAccount"), c.account);
    EXPECT_EQ(visible("lblBankAddress"), c.bankAddress);
    EXPECT_EQ(visible("lblNotice"), c.notice);
    // Remarks kept as a picture or switched off must leave the variable empty too, not just hide
    // its label, although the remarks text itself is still passed in.
    EXPECT_EQ(variable("sNotice").toString().isEmpty(), !c.notice);
    EXPECT_EQ(variable("sBank").toString(), QString(QString::fromUtf8(c.bank)));
  }
}

TEST_F(ForeignInvoicesTest, EachCountryNamesItsVariablesInItsLanguage) {
  auto gb = document<invoiceGb>(British, 1);
  gb->prepare(OutputMode::SetUpOnly);
  // 2 × 100 less 10 % = 180 net at 23 %, 50 at 8 %: 230 net, 45.40 VAT, 275.40 gross.
  EXPECT_DOUBLE_EQ(variable("sNetto").toDouble(), 250);
  // In the British printout sNetto is the sum before the discount, 200 + 50 = 250; taking off
  // sRabat, 20, leaves the 230 of sNettoZRabat.
  EXPECT_DOUBLE_EQ(variable("sRabat").toDouble(), 20);
  EXPECT_DOUBLE_EQ(variable("sNettoZRabat").toDouble(), 230);
  EXPECT_DOUBLE_EQ(variable("sBrutto").toDouble(), 275.4);
  EXPECT_EQ(variable("sDateInvoicing").toString(), QString(QStringLiteral("15/03/2017")));
  EXPECT_EQ(variable("sBankAccount").toString(), QString(Bank::formatAccountNumber(QStringLiteral("12124010371111001012345678"))));

  // The British values have to be read before this second document is prepared, because the
  // lookups follow the current report and names such as sNetto occur in both printouts.
  auto de = document<rechnung>(German, 0);
  de->prepare(OutputMode::SetUpOnly);
  EXPECT_EQ(variable("sNumer").toString(), QString(QStringLiteral("INV/3/2017")));
  EXPECT_EQ(variable("dDataWystawienia").toString(), QString(QStringLiteral("15/03/2017")));
  EXPECT_EQ(variable("sForma").toString(), QString(QStringLiteral("Überweisung")));
  // The same variable name means something else here: the German sNetto is already less the
  // discount, 180 + 50 = 230, where the British one held 250.
  EXPECT_DOUBLE_EQ(variable("sNetto").toDouble(), 230);
  // The German notice is trimmed of its blanks and tabs.
  EXPECT_EQ(variable("sNotice").toString(), QString(QStringLiteral("Goods remain our property until paid.")));
  // Only the start of the amount in words is checked, enough to show that 275.40 was spelled out
  // in German.
  EXPECT_TRUE(variable("sSlownie").toString().contains(QStringLiteral("zweihundert"))) << variable("sSlownie").toString().toStdString();
}

TEST_F(ForeignInvoicesTest, EveryTemplatePrintsWhollyInItsLanguage) {
  struct Case {
    const char* name;
    // A function rather than a finished document, so that each invoice is built inside the loop
    // just before it is printed. All three classes fit the one return type through
    // IForeignDocument.
    std::function<std::unique_ptr<IForeignDocument>()> make;
    const char* prefix;
    // Texts the page must contain and texts it must not. The absent ones catch Polish left in a
    // template and the wrong decimal sign: 275.40 in the English printouts, 275,40 in the German
    // one. "Net amount" is absent from the Irish page because bill variant 1 hides that column.
    std::vector<const char*> texts;
    std::vector<const char*> absent;
  };
  const std::vector<Case> cases = {
      {"InvoiceGB", [&] { return document<invoiceGb>(British, 1); }, "Invoice_",
       {"INVOICE", "Invoice No: INV/3/2017", "15/03/2017", "Bill to:", "Payment by: money transfer", "Terms: 14 days", "Payment information", "Account number",
        "Schutzhülle für Mähroboter", "Câble d’alimentation français", "275.40", "Page 1 of 1"},
       {"Faktura", "Sprzedawca", "Strona", "275,40"}},
      {"InvoiceIE", [&] { return document<invoiceIe>(Irish, 1); }, "Invoice_",
       {"INVOICE", "Item code", "22.29.29", "Due date: 22/03/2017", "Schutzhülle für Mähroboter", "275.40"},
       {"Net amount", "Faktura", "Strona", "275,40"}},
      {"Rechnung", [&] { return document<rechnung>(German, 0); }, "Rechnung_",
       {"Rechnung Nr. INV/3/2017", "Rechnungsdatum: 15/03/2017", "Zahlungsart: Überweisung", "Zahlungsziel: 14 Tage", "Bankverbindung", "Kontonummer", "Mähroboter",
        "Rabatt %", "230,00", "45,40", "275,40", "In Worten: zweihundert", "davon nach Steuersätzen:", "Seite 1 von 1"},
       {"Faktura", "Sprzedawca", "Strona"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = c.make();
    const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
    // Stops the whole test, later templates included, since without a file there is no name or
    // text to check.
    ASSERT_TRUE(ok);
    // The slashes of the number become underscores, so INV/3/2017 gives INV_3_2017_ after the
    // prefix; what follows in the name is left open.
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QLatin1String(c.prefix) + QStringLiteral("INV_3_2017_")))
        << path.toStdString();
    const QString text = pdfText(path);
    for (const char* expected : c.texts)
      EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    for (const char* unexpected : c.absent)
      EXPECT_FALSE(text.contains(QString::fromUtf8(unexpected))) << unexpected << "\n" << text.toStdString();
    // QFile::copy does not overwrite an existing file, so the copy from an earlier run has to go
    // first. The result is not checked and cannot fail the test.
    QFile::remove(QStringLiteral("/tmp/i21a_%1.pdf").arg(QLatin1String(c.name)));
    QFile::copy(path, QStringLiteral("/tmp/i21a_%1.pdf").arg(QLatin1String(c.name)));
  }
}

TEST_F(ForeignInvoicesTest, AMissingBuyerEndsThePrintoutWithMessage117) {
  // The buyer's row goes before the document is built, yet the document can still be made: it is
  // prepare() that reports the missing record.
  exec(QStringLiteral("DELETE FROM KONTRAHENCI WHERE IDENT = 'ZGODA'"));
  auto doc = document<rechnung>(German, 0);
  // A failed printout returns an empty path along with false, so callers get no file name to open
  // or send.
  EXPECT_EQ(doc->prepare(OutputMode::PdfForMail), (std::pair<bool, QString>{false, QString()}));
  EXPECT_TRUE(shown.contains(QStringLiteral("Nie znaleziono rekordu"))) << shown.join(u'|').toStdString();
}

}  // namespace
