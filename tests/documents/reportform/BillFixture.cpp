/*
 * Supplies sample data for laying out a bill: item rows, one seller with a drawn logo, a remarks
 * table without rows, and the report's variables. Adding an item stores its row and also adds its
 * gross value to the VAT rate sums, from which setVariables() takes the totals, so items have to
 * be added before the variables are set. bind() hands the form pointers to datasets that belong to
 * the fixture, so the fixture must live as long as the form uses them.
 */
#include "BillFixture.h"

#include "core/convert/Converter.h"
#include "documents/items/VatRates.h"
#include "documents/words/AmountInWords.h"
#include "documents/reportform/TFormReports.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

// Draws the logo instead of reading a file: a disc 120 pixels wide on the left and the text in the
// 330 pixels that remain from x = 150 to the right edge.
QByteArray fixtureLogoJpeg(const QString& text, const QColor& color) {
  QImage image(480, 160, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the background has to be filled before drawing.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(color);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(10, 20, 120, 120));
  painter.setPen(color);
  QFont font(QStringLiteral("DejaVu Sans"));
  // A size in pixels keeps the text in proportion to the image whatever the resolution of the
  // screen.
  font.setPixelSize(56);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRectF(150, 20, 330, 120), Qt::AlignVCenter | Qt::AlignLeft, text);
  // Drawing is ended before the image is read for saving.
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The buffer writes straight into bytes, which then holds the encoded JPEG that is returned.
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 90);
  return bytes;
}

// The column lists fix the order in which addRow() takes its values, so a column added here needs
// a value at the same place there. The seller's signature image is left empty.
BillFixture::BillFixture()
    : items({"LP", "NAZWA", "OPIS", "PKWIU", "ILOSC", "RABATPR", "JM", "BRUTTO_JEDN", "BRUTTO"}),
      seller({"FIRMA", "LOGO", "PODPIS"}),
      remarks({"OBRAZ"}) {
  seller.addRow({QStringLiteral("Serwis Żółw"), fixtureLogoJpeg(QStringLiteral("SERWIS"), QColor(0x1f, 0x4e, 0x79)), QByteArray()});
  seller.first();
}

// Numbers start at 1: item 1 takes the first name and item 7 the first again. A 0 would index
// before the start of the array. Every seventh name is lengthened so that a row has to wrap.
QString fixtureItemName(int i) {
  static const char* const names[] = {"Wymiana wyświetlacza w telefonie", "Diagnoza usterki płyty głównej",
                                      "Czyszczenie układu chłodzenia", "Kabel zasilający 1,5 m",
                                      "Ładowarka sieciowa USB-C 20 W", "Aktualizacja oprogramowania"};
  QString name = QString::fromUtf8(names[(i - 1) % 6]);
  if (i % 7 == 0)
    name += QStringLiteral(" wraz z dokładnym sprawdzeniem wszystkich złączy, przycisków i głośnika oraz testem "
                           "baterii po naprawie");
  return name;
}

void BillFixture::addItems(int count) {
  for (int i = 1; i <= count; ++i) {
    const QString name = fixtureItemName(i);
    // Item 4 gets 2 pieces at 25 × 5 + 0.99 = 125.99, which makes 251.98 gross.
    const double quantity = (i % 3) + 1;
    const double price = 25.0 * ((i % 5) + 1) + 0.99;
    addItem(name, QString(), QString(), quantity, 0.0, price, roundTo(quantity * price, 2));
  }
}

// Stores the gross value as given, without working it out from quantity, price and discount, so
// the caller must pass values that agree.
void BillFixture::addItem(const QString& name, const QString& description, const QString& pkwiu, double quantity,
                          double discountPercent, double unitGross, double gross) {
  // The position is taken before the row is added, so the first item gets 1. The rate below is
  // chosen after it, from the new row count, so items 4, 8 and so on get 8 %.
  items.addRow({items.rowCount() + 1, name, description, pkwiu, quantity, discountPercent, QStringLiteral("szt."),
                unitGross, gross});
  // A bill sums its items' gross values by rate (services at 23 %, goods at 8 % here).
  rates.add(items.rowCount() % 4 == 0 ? QStringLiteral("8") : QStringLiteral("23"), 1, gross);
}

// Uses the same mode 1 with which addItem() adds to the rates. The first five items of addItems()
// come to 760.89.
double BillFixture::grossTotal() const { return rates.getGross(1, 1.0); }

// The names are those under which the report finds its data. Pointers are passed, so rows added
// later belong to the same datasets.
void BillFixture::bind(TFormReports& form) {
  form.bindDataModuleDataset(QStringLiteral("pozycje"), &items);
  form.bindDataModuleDataset(QStringLiteral("Sprzedawcy"), &seller);
  form.bindDataModuleDataset(QStringLiteral("Uwagi"), &remarks);
}

// Takes the totals as they are at the moment of the call; items added afterwards need another
// call.
void BillFixture::setVariables(platform::Report& report) const {
  // Texts in the quoted literal form the printouts hand over.
  const auto text = [&](const char* name, const QString& value) {
    report.setVariable(QLatin1String(name), quoteText(value));
  };
  // The same function under a second name, used for the address blocks whose lines are separated
  // by CR LF.
  const auto block = text;
  report.setVariable(QStringLiteral("bNapisFaktura"), true);
  report.setVariable(QStringLiteral("bLogo"), true);
  report.setVariable(QStringLiteral("bProforma"), false);
  text("sNumer", QStringLiteral("nr 12/2017"));
  text("dDataWystawienia", QStringLiteral("18.12.2017"));
  text("sDataWykonaniaUsl", QStringLiteral("18.12.2017"));
  // Seven days from the issue date of 18.12.2017 give 25.12.2017; the two texts are literals and
  // must be changed together.
  text("sDataPlatnosci", QStringLiteral("7 dni (25.12.2017)"));
  text("sMiejsce", QStringLiteral("Kraków"));
  text("sForma", QStringLiteral("przelew"));
  text("sKonto", QStringLiteral("PKO BP 12 1020 2892 0000 5102 0123 4567"));
  text("sKonto2", QString());
  // Net, VAT and gross come from the same rate sums, so the totals on the bill agree with its
  // items.
  report.setVariable(QStringLiteral("sNetto"), rates.getNet(1, 1.0));
  report.setVariable(QStringLiteral("sVAT"), rates.getVat(1.0));
  report.setVariable(QStringLiteral("sBrutto"), grossTotal());
  text("sWaluta", QStringLiteral("zł"));
  report.setVariable(QStringLiteral("bPrzelicz"), false);
  report.setVariable(QStringLiteral("sSlownie"), amountInWords(grossTotal(), QStringLiteral("PLN"), 0));
  text("sBoldNaglSprzedawca", QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
  block("sNaglSprzedawca", QStringLiteral("ul. Źródlana 7/3\r\n30-001 Kraków\r\nNIP: 677-000-12-34\r\ntel. 12 345 67 89"));
  // The name contains quotation marks, so the quoting of texts is put to use as well.
  text("sBoldNaglKontrahent", QStringLiteral("Łódzka Spółdzielnia \"Zgoda\""));
  block("sNaglKontrahent", QStringLiteral("ul. Piotrkowska 100\r\n90-006 Łódź\r\nNIP: 725-000-98-76"));
  report.setVariable(QStringLiteral("bOdbiorca"), false);
  report.setVariable(QStringLiteral("bPozostalo"), false);
  text("sZamowienie", QString());
  report.setVariable(QStringLiteral("iUwagi"), 1);
  text("sUwagi", QStringLiteral("Gwarancja na wykonaną usługę: 3 miesiące."));
  text("sDodatkowy", QString());
  text("sSprzedawca", QStringLiteral("Grzegorz Brzęczyszczykiewicz"));
  text("sKontrahent", QStringLiteral("Anna Nowak"));
  report.setVariable(QStringLiteral("bKontrahent"), true);
  report.setVariable(QStringLiteral("bPodpis"), false);
  text("sPkwiu", QStringLiteral("PKWiU"));
  text("sMiara", QStringLiteral("Miara"));
  report.setVariable(QStringLiteral("bOryginal"), true);
  text("sNaglowek", QString());
  text("sTlo", QString());
  report.setVariable(QStringLiteral("bZaplacona"), false);
}
