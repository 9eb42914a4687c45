/*
 * Fills three report templates with fixed Polish sample data so that their pages can be laid out
 * in tests. The function at the end picks a fixture by template name, and its fill binds the
 * datasets and sets the variables of the given report. Variant 0 is the ordinary document, while
 * variant 1 stresses the layout with long names and texts. The datasets are members bound by
 * address, so a fixture has to stay alive until the report's pages are laid out.
 */
#include "NoteDemandWarrantyFixtures.h"

#include "../PrintoutPictures.h"

#include "core/convert/Converter.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"

#include <QDate>

namespace {

// Runs the text through quoteText before it becomes the variable's value; booleans and numbers go
// to setVariable directly. The name is read as Latin-1, so it has to stay plain ASCII.
void setText(platform::Report& report, const char* name, const QString& value) {
  report.setVariable(QLatin1String(name), quoteText(value));
}

// The seller's row with a logo and a signature, as the printouts bind it.
class SellerRow {
 public:
  // The values of the single row follow the order of the column names: company, logo, signature.
  // Both pictures come from colouredLogo, so no image files are needed.
  SellerRow() : row_({"FIRMA", "LOGO", "PODPIS"}) {
    row_.addRow({QStringLiteral("Serwis Żółw"), colouredLogo(QColor(0x1f, 0x4e, 0x79), QStringLiteral("SERWIS")),
                 colouredLogo(QColor(0x20, 0x20, 0x80), QStringLiteral("Brzęczyszczykiewicz"))});
  }
  // The form gets the address of row_, not a copy, so this object must outlive the form's use of
  // it.
  void bind(TFormReports& form) { form.bindDataModuleDataset(QStringLiteral("Sprzedawcy"), &row_); }

 private:
  platform::MemoryDataset row_;
};

// The address lines are parted by \r\n inside one variable, so the whole block is printed from a
// single text.
const QString kSellerBlock = QStringLiteral("ul. Źródlana 7/3\r\n30-001 Kraków\r\nNIP: 677-000-12-34");
// Used by variant 1 of all three fixtures: as the other party in the note and the demand, as the
// seller on the warranty card.
const QString kLongCompany =
    QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żuraw” Spółka z ograniczoną odpowiedzialnością Oddział w Krakowie");

// The correcting note: a short wording fix, and long texts with long party names.
class CorrectingNoteFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  // The row count is ignored because the note has no item dataset; its length depends on the two
  // texts "przed" and "po" alone.
  void fill(TFormReports& form, platform::Report& report, int, int variant) override {
    seller_.bind(form);
    report.setVariable(QStringLiteral("bLogo"), true);
    report.setVariable(QStringLiteral("bPodpis"), true);
    setText(report, "dataWystawienia", QStringLiteral("18.12.2017"));
    setText(report, "dataKorygowanego", QStringLiteral("15.12.2017"));
    setText(report, "numer", QStringLiteral("NK/2/12/2017"));
    setText(report, "numerKorygowanego", QStringLiteral("115/12/2017"));
    setText(report, "przed", QStringLiteral("Nabywca: Łódzka Spółdzielnia Zgoda, ul. Piotrkowska 10"));
    setText(report, "po", QStringLiteral("Nabywca: Łódzka Spółdzielnia „Zgoda”, ul. Piotrkowska 100"));
    setText(report, "sBoldNaglSprzedawca", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sNaglSprzedawca", kSellerBlock);
    setText(report, "sBoldNaglKontrahent", QStringLiteral("Łódzka Spółdzielnia „Zgoda”"));
    setText(report, "sNaglKontrahent", QStringLiteral("ul. Piotrkowska 100\r\n90-006 Łódź\r\nNIP: 725-000-98-76"));
    // Variant 1 goes on from here and overwrites some of the values, so whatever it doesn't set
    // again, such as the dates and the seller, is the same in both variants.
    if (variant == 0) return;
    QString before, after;
    // Each round adds two lines to both texts, so they end up with 24 lines each. The "po" lines
    // are longer, which lets the two sides wrap differently.
    for (int i = 1; i <= 12; ++i) {
      before += QStringLiteral("Laptop Lenovo ThinkPad T480 nr %1\r\nPKWIU: 26.20.11.0, klasa: A\r\n").arg(i);
      after += QStringLiteral("Laptop Lenovo ThinkPad T480s z zasilaczem nr %1\r\nPKWIU: 26.20.11.0, klasa: B\r\n").arg(i);
    }
    setText(report, "przed", before);
    setText(report, "po", after);
    setText(report, "numer", QStringLiteral("NOTA/KOR/000123/12/2017/ODDZIAŁ-KRAKÓW"));
    setText(report, "numerKorygowanego", QStringLiteral("FV/000115/12/2017/KRK"));
    setText(report, "sBoldNaglKontrahent", kLongCompany);
    // Set for this variant only; variant 0 leaves the report's own value as it is.
    report.setVariable(QStringLiteral("bStylNaglowka"), true);
  }

 private:
  SellerRow seller_;
};

// The payment demand: a demand with interest over the rows, and a final reminder without it.
class DemandFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  // Adds the invoice rows and sums them in the same loop, then derives the printed total from
  // those sums. The rows are appended to invoices_, so a second fill of the same object would add
  // to the first one's rows.
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    seller_.bind(form);
    double due = 0, interest = 0;
    for (int i = 1; i <= rows; ++i) {
      const double remaining = 1234.56 * i;
      // Yearly interest of 13 % for 30 + i days: row 1 gives 1234.56 * 0.13 * 31 / 365, about
      // 13.63. The rate must agree with the "13 %" text set in sOdsetki below.
      const double rowInterest = remaining * 0.13 * (30 + i) / 365.0;
      due += remaining;
      interest += rowInterest;
      const QDate issued = QDate(2017, 1, 1).addDays(i);
      // The values must keep the column order of invoices_. The number is padded to six digits, so
      // row 1 is FV/000001/2017, issued on 2 January 2017 with DATA_OD on 17 January. BRUTTO and
      // POZOSTALO are equal, so no row is partly paid.
      invoices_.addRow({QStringLiteral("FV/%1/2017").arg(i, 6, 10, QLatin1Char('0')), issued, remaining, remaining,
                        issued.addDays(15), QDate(2017, 12, 18), rowInterest});
    }
    form.bindDataModuleDataset(QStringLiteral("WZ"), &invoices_);
    const bool withInterest = variant == 0;
    // Visibility is set both ways, not just switched off, and a label that findObject doesn't find
    // is passed over.
    for (const char* name : {"lblKwota", "lblOkres"})
      if (auto* object = report.findObject(QLatin1String(name))) object->setVisible(withInterest);
    // Only the total drops the interest in variant 1; the KWOTA column of the rows still holds it.
    const double total = due + (withInterest ? interest : 0);
    // Rounding happens here once, on the sum. QString::number writes a point and no thousands
    // separator, so one row gives "1248,19" with interest and "1234,56" without.
    const QString amount = QString::number(total, 'f', 2).replace(u'.', u',');
    setText(report, "sDaneSprzedawcyBold", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sDaneSprzedawcy", kSellerBlock);
    setText(report, "sDaneKontrahentBold", variant == 0 ? QStringLiteral("Łódzka Spółdzielnia „Zgoda”") : kLongCompany);
    setText(report, "sDaneKontrahent", QStringLiteral("ul. Piotrkowska 100\r\n90-006 Łódź\r\nNIP: 725-000-98-76"));
    report.setVariable(QStringLiteral("bLogo"), true);
    setText(report, "dData", QStringLiteral("18.12.2017"));
    setText(report, "sMiejsce", QStringLiteral("Kraków"));
    report.setVariable(QStringLiteral("bOstateczne"), variant == 1);
    setText(report, "sKwota", amount);
    // The words are made from the same text that sKwota shows, so both carry the same rounding.
    report.setVariable(QStringLiteral("sSlownie"), amountTextInWords(amount, QStringLiteral("zł"), 0));
    setText(report, "sWaluta", QStringLiteral("zł"));
    setText(report, "dDo", QStringLiteral("25.12.2017"));
    setText(report, "sOdsetki", QStringLiteral("13 %"));
    // iTyp and bOstateczne change together: 1 and false for the demand with interest, 0 and true
    // for the final reminder.
    report.setVariable(QStringLiteral("iTyp"), variant == 0 ? 1 : 0);
    setText(report, "sDodatkowy",
            QStringLiteral("W razie stwierdzenia braku wpłaty w określonym powyżej terminie - sprawa zostanie "
                           "skierowana na drogę postępowania sądowego, a następnie egzekucyjnego, co narazi Państwa "
                           "na dodatkowe koszty."));
    setText(report, "sBank", QStringLiteral("Bank Polska Kasa Opieki S.A. Oddział w Krakowie"));
    setText(report, "sNumerBanku", QStringLiteral("12 1240 1431 1111 0000 1234 5678"));
    report.setVariable(QStringLiteral("bPodpis"), true);
  }

 private:
  SellerRow seller_;
  // The order of these names is the order of the values in fill's addRow.
  platform::MemoryDataset invoices_{{"NR_LUMENO", "DATA_WYST", "BRUTTO", "POZOSTALO", "DATA_OD", "DATA_DO", "KWOTA"}};
};

// The warranty card: a typical one, and one with a long ware name, serial number and remarks.
class WarrantyFixture final : public TemplateFixture {
 public:
  int variants() const override { return 2; }
  void fill(TFormReports& form, platform::Report& report, int, int variant) override {
    seller_.bind(form);
    setText(report, "sData1", QStringLiteral("18.12.2017"));
    setText(report, "sMiejsce", QStringLiteral("Kraków"));
    setText(report, "sData2", QStringLiteral("15.12.2017"));
    setText(report, "sNumer", QStringLiteral("FV/115/12/2017"));
    setText(report, "sFabryka", QStringLiteral("PF-1A2B3C"));
    setText(report, "sOkres", QStringLiteral("24 miesiące"));
    // The straight double quotes inside the name take text containing that character through
    // quoteText.
    setText(report, "sTowar", QStringLiteral("Laptop Lenovo ThinkPad T480 \"Business\""));
    setText(report, "sUwagi", QStringLiteral("Gwarancja nie obejmuje baterii ani uszkodzeń mechanicznych."));
    setText(report, "sSprzedawcaBold", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
    setText(report, "sSprzedawca", kSellerBlock);
    if (variant == 0) return;
    setText(report, "sTowar", QStringLiteral("Zestaw komputerowy: laptop Lenovo ThinkPad T480s, stacja dokująca "
                                             "USB-C Gen 2, monitor Dell UltraSharp U2719D, klawiatura i mysz "
                                             "bezprzewodowa, torba „Żółw” – komplet nr 17"));
    setText(report, "sFabryka", QStringLiteral("PF-1A2B3C (laptop), MB-L1HF8AB0001 (płyta), DOCK-40AS0090EU (stacja), CN-0XYZ7412 (monitor)"));
    setText(report, "sOkres", QStringLiteral("24 miesiące na laptop, 36 miesięcy na monitor, 12 miesięcy na akcesoria"));
    // Twenty-five numbered sentences, each ending in a line break, make the remarks far longer
    // than the single line of variant 0.
    QString remarks;
    for (int i = 1; i <= 25; ++i)
      remarks += QStringLiteral("%1. Gwarancja obowiązuje po okazaniu dowodu zakupu; sprzęt należy dostarczyć do "
                                "serwisu w oryginalnym opakowaniu wraz z kompletem akcesoriów.\r\n").arg(i);
    setText(report, "sUwagi", remarks);
    setText(report, "sSprzedawcaBold", kLongCompany);
  }

 private:
  SellerRow seller_;
};

}  // namespace

// The name is compared exactly, case included. Each call makes a new fixture owned by the caller,
// so rows added by one fill don't reach another fixture.
std::unique_ptr<TemplateFixture> noteDemandWarrantyFixture(const QString& templateName) {
  if (templateName == QStringLiteral("FrxCorrectingNote")) return std::make_unique<CorrectingNoteFixture>();
  if (templateName == QStringLiteral("FrxDemand")) return std::make_unique<DemandFixture>();
  if (templateName == QStringLiteral("FrxWarranty")) return std::make_unique<WarrantyFixture>();
  return nullptr;
}
