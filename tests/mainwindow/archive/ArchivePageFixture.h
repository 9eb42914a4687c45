#pragma once

#include "RegisterPagesFixture.h"

#include "dialogs/cash/IKasaModel.h"
#include "dialogs/demand/TFormWezwanie.h"
#include "documents/items/IDocumentItems.h"
#include "documents/notes/CorrectingNote.h"
#include "documents/parts/Signature.h"
#include "mainwindow/archive/ArchivePage.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "mainwindow/sorting/Sorting.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

// The archive's windows, written down: "correctingNote(invoice,typ,purchaser)",
// "envelope(seller,receiver,group)", "envelopeList(receiver company;…)",
// "newDocumentChoice(count,purchase)" (answered by newDocumentAnswer),
// "accountingNoteNew(seller,purchaser)" and "notesArchive".
class RecordingArchiveDialogs final : public IArchiveDialogs {
 public:
  QStringList opened;

  void correctingNote(CorrectingNote& note) override {
    opened << QStringLiteral("correctingNote(%1,%2,%3)")
                  .arg(note.getInvoiceNumber())
                  .arg(note.getTyp())
                  .arg(note.getPurchaser()->getIdent());
  }
  void envelope(const QString& seller, const QString& receiver, const QString& group) override {
    opened << QStringLiteral("envelope(%1,%2,%3)").arg(seller, receiver, group);
  }
  void envelopeList(Envelope::PersonsList list) override {
    QStringList receivers;
    for (const Envelope::Pair& pair : list) receivers << pair.sender.company + QLatin1String(">") + pair.receiver.company;
    opened << QStringLiteral("envelopeList(%1)").arg(receivers.join(QLatin1Char(';')));
  }

  int newDocumentAnswer = 7;
  int newDocumentChoice(int count, bool purchase) override {
    opened << QStringLiteral("newDocumentChoice(%1,%2)").arg(count).arg(int(purchase));
    return newDocumentAnswer;
  }
  void accountingNoteNew(Vendor& issuer, Purchaser& receiver) override {
    opened << QStringLiteral("accountingNoteNew(%1,%2)").arg(issuer.getIdent(), receiver.getIdent());
  }
  void notesArchive() override { opened << QStringLiteral("notesArchive"); }
  // ---- documents made of a stored invoice:
  // "releaseNote(number date seller's person>receiving person shown kind price mode currency seller>purchaser)",
  // "cashReceipt(number paid amount due seller>purchaser)", "paymentDemand(numbers;… place)".
  // The receipt window answers what cashAnswer says (a settling receipt when unset), the
  // demand window whether it loaded the invoices.
  std::function<bool(const KasaInvoice&)> cashAnswer;
  bool demandLoads = true;

  void releaseNote(const ReleaseNoteRequest& r) override {
    opened << QStringLiteral("releaseNote(%1 %2 %3>%4 %5 %6 %7 %8 %9)")
                  .arg(r.invoiceNumber, r.invoiceDate.toString(Qt::ISODate), r.people->getSellerPerson(),
                       r.people->getBuyerPerson())
                  .arg(r.people->getShowBuyerPerson())
                  .arg(r.items->getDocumentType().kind)
                  .arg(r.items->getPriceMode())
                  .arg(r.items->getCurrency().getCode(false), r.seller->getIdent() + QLatin1String(">") +
                                                             r.purchaser->getIdent());
  }
  bool cashReceipt(const KasaInvoice& invoice, Vendor& seller, Purchaser& purchaser) override {
    opened << QStringLiteral("cashReceipt(%1 %2 %3 %4>%5)")
                  .arg(invoice.number)
                  .arg(invoice.paid)
                  .arg(invoice.amountDue, seller.getIdent(), purchaser.getIdent());
    return cashAnswer ? cashAnswer(invoice) : true;
  }
  bool paymentDemand(const QStringList& numbers, const QString& place, const DemandMailServices&) override {
    opened << QStringLiteral("paymentDemand(%1 %2)").arg(numbers.join(QLatin1Char(';')), place);
    return demandLoads;
  }
};

// The archive page alone over a copy of the shipped database, its lists' filter settings
// made as the window makes them, the issue tab and the windows recording stand-ins, and the
// issue tab's "duplikat" box beside it in the window.
class ArchivePageFixture : public RegisterPagesFixture {
 protected:
  void SetUp() override {
    RegisterPagesFixture::SetUp();
    model.sorting = newSorting(*ini);
    model.sorting->init();
    duplicate = new QCheckBox(QStringLiteral("duplikat"), host.get());
    duplicate->setObjectName(QStringLiteral("checkDuplikat"));
    seller(QStringLiteral("SPRZEDAWCA"));
    purchaser(QStringLiteral("NABYWCA"));
    purchaser(QStringLiteral("INNY"));
  }

  ArchivePage& openArchive(const QSize& size = QSize(1024, 700)) {
    archive = &open<ArchivePage>(size);
    // The windows are opened only by the user's actions, which come after this.
    archive->setDialogs(&archiveDialogs);
    subTabs = control<QTabWidget>("ZakladkiArchiwum");
    return *archive;
  }

  // A sales invoice (or, with table, a document of that table and number column).
  void document(const QString& number, const QString& purchaserIdent = QStringLiteral("NABYWCA"),
                const QString& sellerIdent = QStringLiteral("SPRZEDAWCA"), const char* table = "LUMENO",
                const char* numberColumn = "NR_LUMENO") {
    exec(QStringLiteral("INSERT INTO %1 (%2, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, NOTATKA) "
                        "VALUES (?, ?, ?, '2017-03-01', '')")
             .arg(QLatin1String(table), QLatin1String(numberColumn)),
         {number, sellerIdent, purchaserIdent});
  }

  // Shows the sub-page as the user picks it (every sub-page offered).
  void showSubTab(int index) {
    for (int page = 0; page < subTabs->count(); ++page) subTabs->setTabVisible(page, true);
    if (subTabs->currentIndex() == index)
      archive->ZakladkiArchiwumChange();
    else
      subTabs->setCurrentIndex(index);
    QApplication::processEvents();
  }

  // Selects the rows of the numbers alone and makes the row of current the current one.
  static void selectNumbers(QTableView* view, const QStringList& numbers, const QString& current,
                            const QString& column = QStringLiteral("NR_LUMENO")) {
    platform::Dataset& rows = rowsOf(view);
    auto rowOfNumber = [&rows, &column](const QString& number) {
      for (int row = 0; row < rows.recordCount(); ++row)
        if (rows.valueAt(row, rows.fieldIndex(column)).toString().trimmed() == number) return row;
      return -1;
    };
    gridOf(view)->clearSelection();
    for (const QString& number : numbers) gridOf(view)->setRowSelected(rowOfNumber(number), true);
    rows.moveTo(rowOfNumber(current));
  }

  // Shows the sub-page and selects the documents alone, the first one current (with none, the
  // list stays on its row); what was recorded before is forgotten.
  void showAndSelect(int subTab, const QStringList& numbers) {
    showSubTab(subTab);
    if (numbers.isEmpty())
      gridOf(archive->gridOf(subTab))->clearSelection();
    else
      selectNumbers(archive->gridOf(subTab), numbers, numbers.front(),
                    QLatin1String(archive::subTab(subTab)->numberColumn));
    issueTab.calls.clear();
    archiveDialogs.opened.clear();
    shown.clear();
  }

  bool visible(const char* button) const { return control<QPushButton>(button)->isVisibleTo(archive); }

  RecordingArchiveDialogs archiveDialogs;
  ArchivePage* archive = nullptr;
  QTabWidget* subTabs = nullptr;
  QCheckBox* duplicate = nullptr;
};
