// Prints how long the EU, export and foreign-language invoices take:
//   export_benchmark [invoices]      (default 100)
// A 50-item export invoice saved as one unit (items, header, stock, counter), beside the same
// 50 item rows and header row inserted raw in one transaction, with the ratio; then each
// template of these invoices rendered to a PDF file (one page), beside a bare page of text
// painted by QPdfWriter. It works on a copy of the template database in a temporary folder
// with the embedded engine. Nothing here passes or fails.

#include "BenchmarkItems.h"
#include "BenchmarkProgram.h"

#include "documents/eu/InvoiceEU.h"
#include "documents/export/InvoiceExport.h"
#include "documents/foreign/ForeignInvoices.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/Statement.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// A list of n items of a kind, with customs codes, as the issue tab makes them.
IDocumentItems* itemsOf(int n, int kind, int language) {
  IDocumentItems* items = newDocumentItems();
  items->getDocumentType().kind = kind;
  items->getDocumentType().language = language;
  items->getDocumentType().foreignCountry = 1;
  for (int i = 0; i < n; ++i) {
    IItem* item = items->createItem();
    item->setNazwa(QStringLiteral("Část čerpadla číslo %1 – Größe M").arg(i));
    item->setIlosc(1 + i % 4);
    item->setNettoJedn(10.0 + i * 0.37);
    item->setVat(i % 3 ? QStringLiteral("23") : QStringLiteral("8"));
    item->setJm(QStringLiteral("szt."));
    item->setKodTaryfy(QStringLiteral("8413 91 00"));
    item->setKraj(QStringLiteral("Polska"));
    static_cast<ADocumentItems*>(items)->addItem(item);
  }
  items->recalculate(true);
  items->sumVatRates(false);
  items->setRemaining(items->getGross(false));
  return items;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int invoices = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;

  BenchmarkProgram program;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "export_benchmark: the database cannot be opened\n");
    return 1;
  }
  addBenchmarkParties(module, QStringLiteral("Serwis Żółw"), QStringLiteral("Dvořák s.r.o."));

  auto* seller = new Vendor();
  seller->load(QStringLiteral("S"), false);
  auto* buyer = new Purchaser();
  buyer->load(QStringLiteral("K"), false);
  auto* header = new DocumentHeader();
  auto* remarks = new signature();
  IDocumentItems* items = itemsOf(50, 12, 3);
  QElapsedTimer timer;

  // Raw floor: the same 50 item rows and a header row, one prepared insert each, one commit.
  qint64 raw = 0;
  {
    platform::Statement rows(module.MainDatabase);
    rows.prepare(QStringLiteral("INSERT INTO WYST_POZYCJE_EXPO (NR_F_EXPO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, "
                                "KWOTAVAT, BRUTTO, KODTARYFY, KRAJ) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"));
    platform::Statement head(module.MainDatabase);
    head.prepare(QStringLiteral("INSERT INTO LUMENO_EXPO (NR_F_EXPO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, NETTO, "
                                "WARTOSCVAT, BRUTTO, WAGA, WARUNKI, JEZYK) VALUES (?,?,?,CURRENT_DATE,?,?,?,?,?,3)"));
    timer.start();
    for (int n = 0; n < invoices; ++n) {
      const QString number = QStringLiteral("R/%1").arg(n);
      for (IItem* i = items->first(); i; i = items->next())
        rows.execute({number, i->getLp(), i->getNazwa(), i->getIlosc(), i->getVat(), i->getJm(), i->getNetto(),
                      i->getNettoJedn(), i->getKwotaVat(), i->getBrutto(), i->getKodTaryfy(), i->getKraj()});
      head.execute({number, QStringLiteral("S"), QStringLiteral("K"), items->getNet(false), items->getVat(false),
                    items->getGross(false), QStringLiteral("12,5 kg"), QStringLiteral("EXW Kraków")});
      DataAccessI::commitDatabase(0);
    }
    raw = timer.nsecsElapsed();
  }
  printFigure("50 item rows and header inserted raw, one commit", invoices, raw);

  timer.start();
  int saved = 0;
  for (int n = 0; n < invoices; ++n) {
    InvoiceExport doc(nullptr, QStringLiteral("EX/%1").arg(n), items, seller, buyer, remarks, header, nullptr,
                      QStringLiteral("12,5 kg"), QStringLiteral("EXW Kraków"));
    saved += doc.save(false) ? 1 : 0;
  }
  const qint64 save = timer.nsecsElapsed();
  printFigure("50-item export invoice saved (one unit of work)", invoices, save);
  if (saved != invoices) std::printf("  (%d of %d saved)\n", saved, invoices);
  std::printf("%-58s %8.2f\n", "save / raw insert", double(save) / double(raw));

  // Each template to a PDF file: one page of 10 items, the template loaded once.
  QTemporaryDir pdfFolder;
  LumenoPrintSettings options;

  TFormReports form;
  form.init(&options, program.configuration.get());
  const int renders = 20;
  IDocumentItems* page = itemsOf(10, 8, 3);
  const struct {
    const char* name;
    std::function<std::pair<bool, QString>()> print;
  } printouts[] = {
      {"FrxInvoiceEU (Czech), one page to PDF",
       [&] {
         return InvoiceEU(&options, QStringLiteral("UE/1"), page, seller, buyer, remarks, header, nullptr)
             .prepare(OutputMode::PdfForMail);
       }},
      {"FrxInvoiceExport (Czech), one page to PDF",
       [&] {
         return InvoiceExport(&options, QStringLiteral("EX/1"), page, seller, buyer, remarks, header, nullptr,
                              QStringLiteral("12,5 kg"), QStringLiteral("EXW"))
             .prepare(OutputMode::PdfForMail);
       }},
      {"InvoiceGB, one page to PDF",
       [&] {
         return invoiceGb(&options, QStringLiteral("GB/1"), page, seller, buyer, remarks, header)
             .prepare(OutputMode::PdfForMail);
       }},
      {"InvoiceIE, one page to PDF",
       [&] {
         return invoiceIe(&options, QStringLiteral("IE/1"), page, seller, buyer, remarks, header)
             .prepare(OutputMode::PdfForMail);
       }},
      {"Rechnung, one page to PDF",
       [&] {
         return rechnung(&options, QStringLiteral("DE/1"), page, seller, buyer, remarks, header)
             .prepare(OutputMode::PdfForMail);
       }},
  };
  for (const auto& printout : printouts) {
    printout.print();  // loads and checks the template once
    timer.start();
    int written = 0;
    for (int n = 0; n < renders; ++n) written += printout.print().first ? 1 : 0;
    printFigure(printout.name, renders, timer.nsecsElapsed());
    if (written != renders) std::printf("  (%d of %d written)\n", written, renders);
  }
  // Floor: a bare page of text painted by QPdfWriter.
  timer.start();
  for (int n = 0; n < renders; ++n) {
    QPdfWriter writer(pdfFolder.path() + QStringLiteral("/floor.pdf"));
    QPainter painter(&writer);
    for (int line = 0; line < 40; ++line)
      painter.drawText(100, 200 + line * 250, QStringLiteral("Část čerpadla číslo %1 – Größe M 123,45").arg(line));
  }
  printFigure("bare QPdfWriter page of 40 text lines", renders, timer.nsecsElapsed());

  page->release();
  items->release();
  remarks->release();
  header->release();
  buyer->release();
  seller->release();
  return 0;
}
