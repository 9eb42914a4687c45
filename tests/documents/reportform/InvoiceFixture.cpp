/*
 * Builds the rows and variables of a test invoice and feeds them to the report form. Each added
 * item goes both into the item rows and, by its net value, into the summary by VAT rate, which
 * later supplies the rate rows and the totals. Items therefore have to be added before binding and
 * before setting variables, or the printed totals won't include them. The form receives pointers
 * to the fixture's own datasets, so the fixture must stay alive while the report is prepared.
 */
#include "InvoiceFixture.h"

#include "BillFixture.h"

#include "core/convert/Converter.h"
#include "documents/items/ReportTables.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"

#include <QColor>

// The field lists fix the column order, and rows are added by position, so a new field needs its
// value at the same place in each addRow. The remarks dataset has a column but gets no rows here.
InvoiceFixture::InvoiceFixture()
    : items({"LP", "NAZWA", "OPIS", "PKWIU", "ILOSC", "JM", "RABATPR", "NETTOPR", "NETTO_JEDN", "BRUTTO_JEDN", "NETTO",
             "VAT", "KWOTAVAT", "BRUTTO"}),
      rates({"VAT", "NETTO", "KWOTAVAT", "BRUTTO"}),
      seller({"FIRMA", "LOGO", "PODPIS"}),
      remarks({"OBRAZ"}) {
  seller.addRow({QStringLiteral("Serwis Żółw"), fixtureLogoJpeg(QStringLiteral("ŻÓŁW"), QColor(0x8a, 0x2b, 0x2b)), QByteArray()});
  seller.first();
}

// Values are derived from the row number, so runs repeat exactly. Item 4 gets quantity 2, net
// price 100.99 and the 8% rate; item 5 gets quantity 3, price 20.99 and 23%.
void InvoiceFixture::addItems(int count) {
  for (int i = 1; i <= count; ++i)
    addItem(fixtureItemName(i), (i % 3) + 1, 20.0 * ((i % 5) + 1) + 0.99,
            i % 4 == 0 ? QStringLiteral("8") : QStringLiteral("23"));
}

// Rounds at each step, as the printed figures must agree with one another. 12345.67 less 12.5% is
// 10802.46125, rounded to 10802.46; two of them make 21604.92 net, the figure the template test
// looks for, with 4969.13 tax and 26574.05 gross.
void InvoiceFixture::addItem(const QString& name, double quantity, double unitNet, const QString& vat,
                             double discountPercent, const QString& pkwiu) {
  const double price = roundTo(unitNet * (100 - discountPercent) / 100, 2);
  const double net = roundTo(quantity * price, 2);
  // A rate that isn't a number, such as "zw", converts to 0 and so gives no tax.
  const double rate = vat.toDouble();
  const double tax = roundTo(net * rate / 100, 2);
  // The price before discount is filled in only when there is a discount; otherwise that column is
  // 0.
  items.addRow({items.rowCount() + 1, name, QString(), pkwiu, quantity, QStringLiteral("szt."), discountPercent,
                discountPercent > 0 ? unitNet : 0.0, price, roundTo(price * (100 + rate) / 100, 2), net, vat, tax,
                net + tax});
  // Only the net value is passed on, so the tax totals come from the summary and not from adding
  // up the rows' rounded tax.
  summary.add(vat, 0, net);
}

// Writes the rate rows from the summary as it stands now; items added afterwards need another
// call.
void InvoiceFixture::bind(TFormReports& form) {
  MemoryVatTable table(rates);
  summary.writeTo(table);
  form.bindDataModuleDataset(QStringLiteral("pozycje"), &items);
  form.bindDataModuleDataset(QStringLiteral("stawkiVAT"), &rates);
  form.bindDataModuleDataset(QStringLiteral("Sprzedawcy"), &seller);
  form.bindDataModuleDataset(QStringLiteral("Uwagi"), &remarks);
}

// Sets the standard invoice first and then, for the full variant, overwrites part of it, so the
// order of the two halves matters. The report has to be the invoice template, because the objects
// looked up by name are used without a check.
void InvoiceFixture::setVariables(platform::Report& report, bool full) {
  // Strings go through quoteText, which matters for a value like the buyer's name below with its
  // plain double quotes; numbers and flags are passed as they are.
  const auto text = [&](const char* name, const QString& value) {
    report.setVariable(QLatin1String(name), quoteText(value));
  };
  const auto set = [&](const char* name, const QVariant& value) { report.setVariable(QLatin1String(name), value); };
  text("sBoldNaglSprzedawca", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
  text("sNaglSprzedawca", QStringLiteral("ul. Źródlana 7/3\r\n30-001 Kraków\r\nNIP: 677-000-12-34\r\ntel. 12 345 67 89"));
  text("sBoldNaglKontrahent", QStringLiteral("Łódzka Spółdzielnia \"Zgoda\""));
  text("sNaglKontrahent", QStringLiteral("ul. Piotrkowska 100\r\n90-006 Łódź\r\nNIP: 725-000-98-76"));
  set("bOdbiorca", false);
  set("bLogo", true);
  set("bProforma", false);
  text("sNumer", QStringLiteral("nr 115/12/2017"));
  text("dDataWystawienia", QStringLiteral("18.12.2017"));
  text("sDataWykonaniaUsl", QStringLiteral("18.12.2017"));
  // The term agrees with the issue date: 18.12.2017 plus 14 days is 01.01.2018.
  text("sDataPlatnosci", QStringLiteral("14 dni (01.01.2018)"));
  text("sMiejsce", QStringLiteral("Kraków"));
  text("sForma", QStringLiteral("przelew"));
  set("iRodzaj", 0);
  set("iTypLumeno", 0);
  set("sNetto", net());
  set("sVAT", vat());
  set("sBrutto", gross());
  text("sWaluta", QStringLiteral("zł"));
  set("bZaplacona", true);
  text("sKonto", QStringLiteral("PKO BP 12 1020 2892 0000 5102 0123 4567"));
  text("sKonto2", QString());
  text("NumerKontaPrzelew", QStringLiteral("12 1020 2892 0000 5102 0123 4567"));
  set("bPrzelicz", false);
  set("bWalutowaPLN", false);
  set("bPozostalo", false);
  set("sPozostalo", gross());
  text("sZamowienie", QString());
  set("sSlowniePozostalo", amountInWords(gross(), QStringLiteral("PLN"), 0));
  set("iUwagi", 1);
  text("sUwagi", QStringLiteral("Gwarancja na wykonaną usługę: 3 miesiące."));
  text("sSprzedawca", QStringLiteral("Grzegorz Brzęczyszczykiewicz"));
  text("sKontrahent", QStringLiteral("Anna Nowak"));
  set("bKontrahent", true);
  set("bPodpis", false);
  set("sSlownie", amountInWords(gross(), QStringLiteral("PLN"), 0));
  set("sSlownieP", amountInWords(gross(), QStringLiteral("PLN"), 0));
  text("sPkwiu", QStringLiteral("PKWiU"));
  text("sMiara", QStringLiteral("J.m."));
  set("bOryginal", true);
  // A standard invoice: no PKWiU or discount on its items.
  report.findObject(QStringLiteral("lblPKWiU"))->setVisible(false);
  report.findObject(QStringLiteral("lblRabat"))->setVisible(false);
  if (!full) return;

  // Undoes the hiding done just above for the standard invoice.
  report.findObject(QStringLiteral("lblPKWiU"))->setVisible(true);
  report.findObject(QStringLiteral("lblRabat"))->setVisible(true);
  report.findObject(QStringLiteral("mBalanceAmount"))->setVisible(true);
  report.findObject(QStringLiteral("Child1"))->setVisible(true);
  set("iRodzaj", 10);
  set("iTypLumeno", 8);
  text("sPodtyp", QStringLiteral("metoda kasowa"));
  set("bOdbiorca", true);
  text("sBoldNaglOdbiorca", QStringLiteral("Magazyn Centralny Przedsiębiorstwa Handlowo-Usługowego „Żuraw” Sp. z o.o."));
  text("sNaglOdbiorca", QStringLiteral("ul. Składowa 5\r\n61-001 Poznań"));
  text("sKonto2", QStringLiteral("Santander 98 1090 1014 0000 0712 1981 2874"));
  text("sZamowienie", QStringLiteral("ZL/115/2017 z dnia 14.12.2017"));
  // Only the currency label changes: the net, VAT and gross figures set earlier stay the same and
  // now count as euros.
  text("sWaluta", QStringLiteral("EUR"));
  set("bPrzelicz", true);
  set("bWalutowaPLN", true);
  // The rate in this text is repeated as the factor 4.2135 in the lines that follow; change them
  // together, or the printed rate and the złoty totals will disagree.
  text("sKurs", QStringLiteral("4,2135 zł / 1 EUR    tabela 245/A/NBP/2017   15.12.2017"));
  set("sNettoP", net() * 4.2135);
  set("sVATP", vat() * 4.2135);
  set("sBruttoP", gross() * 4.2135);
  set("sSlownieP", amountInWords(gross() * 4.2135, QStringLiteral("PLN"), 0));
  set("bPozostalo", true);
  set("sWplacono", 100.0);
  set("sPozostalo", gross() - 100.0);
  set("sSlowniePozostalo", amountInWords(gross() - 100.0, QStringLiteral("EUR"), 0));
  set("sSlownie", amountInWords(gross(), QStringLiteral("EUR"), 0));
  set("dSaldo", 12345.67);
  text("sPodstawaZwolnienia", QStringLiteral("art. 43 ust. 1 pkt 37 ustawy o podatku od towarów i usług"));
  text("sDodatkowy", QStringLiteral("Dostawa na koszt sprzedawcy; sprzęt odebrano z siedziby nabywcy."));
  text("sUwagi", QStringLiteral("Gwarancja na wykonaną usługę: 3 miesiące od dnia odbioru. Reklamacje prosimy zgłaszać "
                                "pisemnie lub pocztą elektroniczną, podając numer faktury i opis usterki; sprzęt "
                                "nieodebrany w ciągu 90 dni zostanie zutylizowany na koszt właściciela."));
  text("sNaglowek", QStringLiteral("DUPLIKAT z dnia 20.12.2017"));
}
