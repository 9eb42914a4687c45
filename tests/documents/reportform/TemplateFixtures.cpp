#include "TemplateFixtures.h"

#include "BillFixture.h"
#include "ListFixtures.h"
#include "documents/reportform/TFormReports.h"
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

}  // namespace

std::unique_ptr<TemplateFixture> templateFixture(const QString& templateName) {
  static const std::map<QString, std::function<std::unique_ptr<TemplateFixture>()>> fixtures = {
      {QStringLiteral("FrxBill"), [] { return std::make_unique<BillTemplateFixture>(); }},
  };
  const auto it = fixtures.find(templateName);
  return it == fixtures.end() ? listTemplateFixture(templateName) : it->second();
}
