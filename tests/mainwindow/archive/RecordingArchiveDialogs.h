/*
 * Stands in for the archive's windows in tests: each override appends one line of text to a shared
 * list instead of showing anything, and returns a preset answer where the caller expects one. The
 * lines keep the order of the calls across all the windows, so a test can compare a whole
 * sequence. The answers are public members read at the moment of the call, so they must be set
 * before the action that opens the window.
 */
#pragma once

#include "dialogs/cash/IKasaModel.h"
#include "dialogs/demand/TFormWezwanie.h"
#include "documents/items/IDocumentItems.h"
#include "documents/notes/CorrectingNote.h"
#include "documents/parts/Signature.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QStringList>

#include <functional>

// The archive's windows, written down: "correctingNote(invoice,typ,purchaser)",
// "envelope(seller,receiver,group)", "envelopeList(receiver company;…)",
// "newDocumentChoice(count,purchase)" (answered by newDocumentAnswer),
// "accountingNoteNew(seller,purchaser)" and "notesArchive".
class RecordingArchiveDialogs final : public IArchiveDialogs {
 public:
  // Nothing here empties the list; a test interested only in later calls has to clear it first.
  QStringList opened;

  void correctingNote(CorrectingNote& note) override {
    opened << QStringLiteral("correctingNote(%1,%2,%3)")
                  .arg(note.getInvoiceNumber())
                  .arg(note.getTyp())
                  .arg(note.getPurchaser()->getIdent());
  }
  void envelope(const QString& seller, const QString& receiver, const QString& group) override {
    // The three texts go in with one arg call, so a "%1" inside a name stays as it is instead of
    // being replaced by the next value.
    opened << QStringLiteral("envelope(%1,%2,%3)").arg(seller, receiver, group);
  }
  void envelopeList(Envelope::PersonsList list) override {
    QStringList receivers;
    // Each pair is written as sender>receiver: the pairs A, B and A, C give
    // "envelopeList(A>B;A>C)", and an empty list gives "envelopeList()".
    for (const Envelope::Pair& pair : list) receivers << pair.sender.company + QLatin1String(">") + pair.receiver.company;
    opened << QStringLiteral("envelopeList(%1)").arg(receivers.join(QLatin1Char(';')));
  }

  int newDocumentAnswer = 7;
  int newDocumentChoice(int count, bool purchase) override {
    // The flag is written as 1 or 0, so three documents of a purchase read
    // "newDocumentChoice(3,1)".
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
    // Each arg call fills the lowest markers still open: the first takes %1 to %4, the next three
    // one each, the last %8 and %9. Reordering the calls moves values to other places. The people,
    // items, seller and purchaser pointers are followed unchecked, so the request must carry all
    // four.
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
    // The line is already recorded when the callback runs. An unset std::function has to be tested
    // first, as calling it would throw.
    return cashAnswer ? cashAnswer(invoice) : true;
  }
  bool paymentDemand(const QStringList& numbers, const QString& place, const DemandMailServices&) override {
    opened << QStringLiteral("paymentDemand(%1 %2)").arg(numbers.join(QLatin1Char(';')), place);
    return demandLoads;
  }

  // ---- output of stored documents: "mailSettings(several,recipient)"; the dialog ends
  // with OK unless told.
  bool mailAccepted = true;
  bool mailSettings(IMailService&, IConfiguration&, IIniFile&, IColors*, ILogging&, const MailServiceSenderData&,
                    bool severalRecipients, const QString& recipient) override {
    opened << QStringLiteral("mailSettings(%1,%2)").arg(int(severalRecipients)).arg(recipient);
    return mailAccepted;
  }
};
