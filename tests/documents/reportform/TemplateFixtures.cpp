#include "TemplateFixtures.h"

#include "BillFixture.h"
#include "ForeignFixtures.h"
#include "ListFixtures.h"
#include "documents/reportform/TFormReports.h"
#include "core/convert/Converter.h"
#include "documents/words/AmountInWords.h"

#include <functional>
#include <map>

namespace {

// The bill: a typical one, and one with every optional block and long texts.
class BillTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    bill_.addItems(rows);
    bill_.bind(form);
    bill_.setVariables(report);
    if (variant == 0) return;
    const auto text = [&](const char* name, const QString& value) {
      report.setVariable(QLatin1String(name), QStringLiteral("\"%1\"").arg(value));
    };
    report.setVariable(QStringLiteral("bOdbiorca"), true);
    text("sBoldNaglOdbiorca", QStringLiteral("Magazyn Centralny Przedsiębiorstwa Handlowo-Usługowego „Żuraw” Sp. z o.o."));
    report.setVariable(QStringLiteral("sNaglOdbiorca"), QStringLiteral("ul. Składowa 5\r\n61-001 Poznań"));
    text("sKonto2", QStringLiteral("Santander 98 1090 1014 0000 0712 1981 2874"));
    text("sZamowienie", QStringLiteral("ZL/115/2017 z dnia 14.12.2017"));
    text("sWaluta", QStringLiteral("EUR"));
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(bill_.grossTotal(), QStringLiteral("EUR"), 0));
    report.setVariable(QStringLiteral("bPrzelicz"), true);
    text("sKurs", QStringLiteral("Kurs EUR: 4,2135 zł, tabela NBP 245/A/NBP/2017 z 15.12.2017"));
    report.setVariable(QStringLiteral("sBruttoP"), bill_.grossTotal() * 4.2135);
    report.setVariable(QStringLiteral("bPozostalo"), true);
    report.setVariable(QStringLiteral("sWplacono"), bill_.grossTotal() - 100.0);
    report.setVariable(QStringLiteral("sPozostalo"), 100.0);
    report.setVariable(QStringLiteral("bZaplacona"), true);
    text("sDodatkowy", QStringLiteral("Zwolnienie podmiotowe z VAT na podstawie art. 113 ust. 1 ustawy o podatku od "
                                      "towarów i usług; sprzedaż poza systemem kas rejestrujących."));
    text("sUwagi", QStringLiteral("Gwarancja na wykonaną usługę: 3 miesiące od dnia odbioru. Reklamacje prosimy zgłaszać "
                                  "pisemnie lub pocztą elektroniczną, podając numer rachunku i opis usterki; sprzęt "
                                  "nieodebrany w ciągu 90 dni zostanie zutylizowany na koszt właściciela."));
    text("sNaglowek", QStringLiteral("DUPLIKAT z dnia 20.12.2017"));
    report.setVariable(QStringLiteral("bStylNaglowka"), true);
  }

 private:
  BillFixture bill_;
};

// Sets a text variable in the quoted form the printouts hand over.
void setText(platform::Report& report, const char* name, const QString& value) {
  report.setVariable(QLatin1String(name), quoteText(value));
}

// The cash receipt: one for an invoice, and one with long blocks and a long title.
class CashReceiptTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  void fill(TFormReports&, platform::Report& report, int, int variant) override {
    setText(report, "sData", QStringLiteral("18-12-2017"));
    setText(report, "sNumer", QStringLiteral("KP/12/2017"));
    setText(report, "sMiejsce", QStringLiteral("Kraków"));
    setText(report, "sTresc", QStringLiteral("Faktura 115/12/2017 z 15-12-2017"));
    setText(report, "sWplata", QStringLiteral("1234,50"));
    setText(report, "sWaluta", QStringLiteral("zł"));
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(1234.50, QStringLiteral("PLN"), 0));
    setText(report, "SprzedBasicPrintableData",
            QStringLiteral("Nazwa i adres wystawcy:\r\nSerwis Żółw Grzegorz Brzęczyszczykiewicz\r\n"
                           "ul. Źródlana 7/3, 30-001 Kraków"));
    setText(report, "KontrBasicPrintableData",
            QStringLiteral("Nazwa i adres wpłacającego:\r\nŁódzka Spółdzielnia „Zgoda”\r\n"
                           "ul. Piotrkowska 100, 90-006 Łódź"));
    if (variant == 0) return;
    setText(report, "sTresc", QStringLiteral("Zaliczka na naprawę laptopa Lenovo ThinkPad T480 wraz z wymianą "
                                             "matrycy, klawiatury i baterii według zlecenia ZL/115/2017"));
    setText(report, "sWplata", QStringLiteral("123456,78"));
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(123456.78, QStringLiteral("PLN"), 0));
    setText(report, "SprzedBasicPrintableData",
            QStringLiteral("Nazwa i adres wystawcy:\r\nPrzedsiębiorstwo Handlowo-Usługowe „Żuraw” Sp. z o.o. "
                           "Oddział w Krakowie\r\nul. Generała Józefa Hallera 127/15, 30-001 Kraków"));
  }
};

// The accounting note: a charge, and a credit with a long content and long party blocks.
class AccountingNoteTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  void fill(TFormReports&, platform::Report& report, int, int variant) override {
    setText(report, "dData1", QStringLiteral("18.12.2017"));
    setText(report, "sNumer", QStringLiteral("NK/3/12/2017"));
    setText(report, "sLewa", QStringLiteral("150"));
    setText(report, "sPrawa", QStringLiteral("0"));
    setText(report, "sTresc", QStringLiteral("Obciążenie kosztami transportu sprzętu do serwisu zewnętrznego."));
    setText(report, "sBoldNaglSprzedawca", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sNaglSprzedawca",
            QStringLiteral("ul. Źródlana 7/3\r\n30-001 Kraków\r\nNIP: 677-000-12-34"));
    setText(report, "sBoldNaglKontrahent", QStringLiteral("Łódzka Spółdzielnia „Zgoda”"));
    setText(report, "sNaglKontrahent", QStringLiteral("ul. Piotrkowska 100\r\n90-006 Łódź\r\nNIP: 725-000-98-76"));
    if (variant == 0) return;
    setText(report, "sLewa", QStringLiteral("0"));
    setText(report, "sPrawa", QStringLiteral("98765,4"));
    QString content;
    for (int i = 1; i <= 30; ++i)
      content += QStringLiteral("%1. Uznanie reklamacji dostawy części zamiennych według protokołu nr %1/2017; "
                                "zwrot kosztów przesyłki i naprawy gwarancyjnej.\r\n").arg(i);
    setText(report, "sTresc", content);
    setText(report, "sBoldNaglKontrahent",
            QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żuraw” Spółka z ograniczoną odpowiedzialnością"));
  }
};


// The service order: a typical one of the service edition, and one of the car-service
// edition with every optional block, long remarks and ten long service terms.
class OrderTemplateFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    static const char* const names[] = {"Wymiana wyświetlacza", "Diagnoza usterki płyty głównej",
                                        "Szkło hartowane 2,5D", "Czyszczenie gniazda ładowania",
                                        "Wymiana baterii 3000 mAh", "Aktualizacja oprogramowania"};
    double total = 0;
    for (int i = 1; i <= rows; ++i) {
      QString name = QString::fromUtf8(names[(i - 1) % 6]);
      if (i % 7 == 0)
        name += QStringLiteral(" wraz ze sprawdzeniem złączy, przycisków, głośnika i mikrofonu oraz testem baterii");
      const double quantity = (i % 3) + 1;
      const double price = 20.0 * ((i % 5) + 1) + 0.50;
      const double gross = roundTo(quantity * price, 2);
      total += gross;
      items_.addRow({i, name, i % 5 == 0 ? QStringLiteral("Część oryginalna, gwarancja producenta") : QString(),
                     quantity, QStringLiteral("szt."), QStringLiteral("23"), price, gross});
    }
    form.bindDataModuleDataset(QStringLiteral("pozycje"), &items_);
    form.bindDataModuleDataset(QStringLiteral("Sprzedawcy"), &bill_.seller);
    setText(report, "sBoldNaglSprzedawca", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sNaglSprzedawca", QStringLiteral("ul. Źródlana 7/3\r\n30-001 Kraków\r\nNIP: 677-000-12-34"));
    setText(report, "sBoldNaglKontrahent", QStringLiteral("Łódzka Spółdzielnia „Zgoda”"));
    setText(report, "sNaglKontrahent", QStringLiteral("ul. Piotrkowska 100\r\n90-006 Łódź\r\ntel. 42 630 00 00"));
    report.setVariable(QStringLiteral("iModul"), 2);
    setText(report, "sTitle", QStringLiteral("Przyjęcie do naprawy"));
    report.setVariable(QStringLiteral("bLogo"), true);
    setText(report, "sNumer", QStringLiteral("nr ZL/115/12/2017"));
    setText(report, "dDataWystawienia", QStringLiteral("18.12.2017"));
    setText(report, "sMiejsce", QStringLiteral("Kraków"));
    setText(report, "sNumer1", QStringLiteral("D-2017-0042"));
    setText(report, "sZamowienie", QString());
    report.setVariable(QStringLiteral("sBrutto"), total);
    setText(report, "sWaluta", QStringLiteral("zł"));
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(total, QStringLiteral("zł"), 0));
    setText(report, "sKlient", QStringLiteral("Telefon bez karty SIM; ekran pęknięty w prawym górnym rogu."));
    report.setVariable(QStringLiteral("bPodpis"), false);
    if (variant == 0) return;
    report.setVariable(QStringLiteral("iModul"), 1);
    setText(report, "sTitle", QStringLiteral("Zlecenie naprawy pojazdu"));
    setText(report, "sNumer1", QStringLiteral("Škoda Octavia Combi 2.0 TDI   KR 12345"));
    setText(report, "sBoldNaglKontrahent",
            QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żuraw” Spółka z ograniczoną odpowiedzialnością"));
    setText(report, "sZamowienie", QStringLiteral("ZAM/2017/12/0042 z dnia 14.12.2017"));
    setText(report, "sWaluta", QStringLiteral("EUR"));
    report.setVariable(QStringLiteral("sSlownie"), amountInWords(total, QStringLiteral("EUR"), 0));
    report.setVariable(QStringLiteral("bPrzelicz"), true);
    setText(report, "sKurs", QStringLiteral("Kurs EUR: 4,2135 zł, tabela NBP 245/A/NBP/2017 z 15.12.2017"));
    report.setVariable(QStringLiteral("sBruttoP"), total * 4.2135);
    report.setVariable(QStringLiteral("bPozostalo"), true);
    report.setVariable(QStringLiteral("sWplacono"), 100.0);
    report.setVariable(QStringLiteral("sPozostalo"), total - 100.0);
    setText(report, "sKlient", QStringLiteral("Klient zgłasza stuki w zawieszeniu przy prędkości powyżej 60 km/h, "
                                              "nierówną pracę silnika na zimno i piski hamulców; prosi o telefon przed "
                                              "wymianą części droższych niż 500 zł oraz o zachowanie wymienionych części."));
    setText(report, "sDodatkowy", QStringLiteral("Pojazd przyjęto z przebiegiem 187 654 km i paliwem 1/4 zbiornika."));
    QString terms;
    for (int i = 1; i <= 10; ++i)
      terms += QStringLiteral("\r\n%1. Serwis odpowiada za powierzony sprzęt od chwili przyjęcia do chwili wydania; "
                              "sprzęt nieodebrany w ciągu 90 dni od powiadomienia przechodzi na własność serwisu, a "
                              "koszt przechowywania wynosi 5 zł za dobę.").arg(i);
    report.setVariable(QStringLiteral("bWarunkiTocarrau"), true);
    setText(report, "sWarunkiTocarrau", terms);
  }

 private:
  platform::MemoryDataset items_{{"LP", "NAZWA", "OPIS", "ILOSC", "JM", "VAT", "BRUTTO_JEDN", "BRUTTO"}};
  BillFixture bill_;  // its seller row with a logo
};
}  // namespace

std::unique_ptr<TemplateFixture> templateFixture(const QString& templateName) {
  static const std::map<QString, std::function<std::unique_ptr<TemplateFixture>()>> fixtures = {
      {QStringLiteral("FrxBill"), [] { return std::make_unique<BillTemplateFixture>(); }},
      {QStringLiteral("FrxCashRegisterReceipt"), [] { return std::make_unique<CashReceiptTemplateFixture>(); }},
      {QStringLiteral("FrxAccountingNote"), [] { return std::make_unique<AccountingNoteTemplateFixture>(); }},
      {QStringLiteral("Zlecenie"), [] { return std::make_unique<OrderTemplateFixture>(); }},
  };
  const auto it = fixtures.find(templateName);
  if (it != fixtures.end()) return it->second();
  if (auto foreign = foreignTemplateFixture(templateName)) return foreign;
  return listTemplateFixture(templateName);
}
