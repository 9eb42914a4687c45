#pragma once

#include "records/parties/Envelope.h"

#include <QDate>
#include <QString>
#include <QStringList>

class CorrectingNote;
class IColors;
class IConfiguration;
class IDocumentItems;
class IIniFile;
class ILogging;
class IMailService;
class ISettings;
class Purchaser;
class Vendor;
class signature;
struct DemandMailServices;
struct KasaInvoice;
struct MailServiceSenderData;

// What the goods-release note of a stored invoice is made with, and the settings the window
// keeps its remarks in; the caller owns all of it for the time the window is open.
struct ReleaseNoteRequest {
  QDate invoiceDate;
  QString invoiceNumber;
  signature* people = nullptr;
  IDocumentItems* items = nullptr;
  Purchaser* purchaser = nullptr;
  Vendor* seller = nullptr;
  ISettings* settings = nullptr;
};


// The windows the archive opens over itself: the correcting-note editor and the envelope
// dialog, preset with one sender and receiver or holding a ready list of envelopes. The page
// holds the program's implementation; tests hand it a double.
class IArchiveDialogs {
 public:
  virtual ~IArchiveDialogs() = default;

  virtual void correctingNote(CorrectingNote& note) = 0;
  // The envelope dialog with that seller, receiver and purchaser group chosen.
  virtual void envelope(const QString& seller, const QString& receiver, const QString& group) = 0;
  // The envelope dialog printing one envelope per pair of the list.
  virtual void envelopeList(Envelope::PersonsList list) = 0;

  // ---- issuing stored documents again, and the accounting notes
  // How the selected documents (count of them; purchase invoices when purchase) are issued
  // again: 6 loaded into the issue tab, 4 saved, 1 saved and printed, 2 saved as PDF, 3 saved
  // and mailed, 7 cancelled.
  virtual int newDocumentChoice(int count, bool purchase) = 0;
  // A new accounting note of the seller to the purchaser (both held by the caller).
  virtual void accountingNoteNew(Vendor& issuer, Purchaser& receiver) = 0;
  // The archive of the accounting notes.
  virtual void notesArchive() = 0;
  // ---- windows of the documents made of a stored invoice: its goods-release note, a cash
  // receipt towards it, and the payment demand of the selected invoices
  virtual void releaseNote(const ReleaseNoteRequest& request) = 0;
  // True when the receipt saved there left nothing to pay.
  virtual bool cashReceipt(const KasaInvoice& invoice, Vendor& seller, Purchaser& purchaser) = 0;
  // The demand is shown only when the invoices can make one (else the window's own refusal
  // was shown); false then.
  virtual bool paymentDemand(const QStringList& invoiceNumbers, const QString& place,
                             const DemandMailServices& services) = 0;
  // ---- output of stored documents
  // The mail dialog before a mailing: true when it ended with the service connected and
  // holding the message. severalRecipients hides its recipient panel (each document goes to
  // its own purchaser); recipient is the address it offers otherwise.
  virtual bool mailSettings(IMailService& mail, IConfiguration& configuration, IIniFile& ini, IColors* colors,
                            ILogging& log, const MailServiceSenderData& sender, bool severalRecipients,
                            const QString& recipient) = 0;
};
