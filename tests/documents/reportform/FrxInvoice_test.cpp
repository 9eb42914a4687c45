// The invoice template with every optional block, and with its summary objects hidden as the
// invoice's code hides them: what shows, what is absent, and where the blocks go.
#include "InvoiceFixture.h"
#include "ReportTestSupport.h"
#include "TempHome.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/ReportOutput.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

class InvoiceTemplateTest : public ::testing::Test {
 protected:
  InvoiceTemplateTest() {
    options.setProgramLine(QStringLiteral("Tocarra Zevra • www.brenvik.pl"));
    form.init(&options, nullptr);
  }
  // The invoice template filled with the fixture, laid out and written to a PDF; its text.
  QString render(bool full, const std::function<void(platform::Report&)>& change = {}) {
    platform::Report* report = form.getReport(0);
    EXPECT_NE(report, nullptr);
    invoice.bind(form);
    invoice.setVariables(*report, full);
    if (change) change(*report);
    form.setCommonVariables(report);
    const auto& prepared = report->prepare();
    EXPECT_TRUE(platform::layoutFaults(prepared).isEmpty()) << platform::layoutFaults(prepared).join(u'\n').toStdString();
    const QString path = home.root() + QStringLiteral("/faktura.pdf");
    EXPECT_TRUE(platform::writePdf(prepared, path));
    return pdfText(path, true);
  }

  TempHome home;
  LumenoPrintSettings options;
  TFormReports form;
  InvoiceFixture invoice;
};

TEST_F(InvoiceTemplateTest, EveryOptionalBlockPrintsWhenAsked) {
  invoice.addItems(5);
  invoice.addItem(QStringLiteral("Serwer z montażem"), 2, 12345.67, QStringLiteral("23"), 12.5, QStringLiteral("95.11.10.0"));
  const QString text = render(true);
  for (const char* expected :
       {"metoda kasowa", "DUPLIKAT z dnia 20.12.2017", "Odbiorca", "Magazyn Centralny",
        "Zamówienie:", "ZL/115/2017", "PKWiU", "Rabat", "95.11.10.0", "21 604,92", "W tym według stawek VAT:",
        "Kurs waluty:", "Kwota VAT w PLN:", "Wartość brutto w PLN:", "Zapłacono:", "Pozostało do zapłaty:",
        "Podstawa zwolnienia z VAT:", "12 345,67 EUR", "Polecenie przelewu / wpłata gotówkowa",
        "12 1020 2892 0000 5102 0123 4567", "Faktura nr 115/12/2017", "Santander", "Dostawa na koszt sprzedawcy",
        "zutylizowany"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // A margin invoice hides the summary by rate with the VAT columns; the slip and the
  // balance stay away unless shown.
  const QString margin = render(false, [](platform::Report& report) {
    for (const char* name : {"lblVAT", "Naglowki", "DataStawkiVat", "lblKwotaVAT", "lblCenaNetto", "lblWartoscNetto"})
      report.findObject(QLatin1String(name))->setVisible(false);
    report.findObject(QStringLiteral("lblCenaBrutto"))->setVisible(true);
  });
  for (const char* absent : {"W tym według stawek VAT:", "Stawka", "Kwota VAT", "Wartość netto", "Cena netto",
                             "Polecenie przelewu", "Saldo", "Kurs", "metoda kasowa"})
    EXPECT_FALSE(margin.contains(QString::fromUtf8(absent))) << absent << "\n" << margin.toStdString();
  EXPECT_TRUE(margin.contains(QStringLiteral("Cena brutto")));
  EXPECT_TRUE(margin.contains(QStringLiteral("Wartość brutto")));
}

}  // namespace
