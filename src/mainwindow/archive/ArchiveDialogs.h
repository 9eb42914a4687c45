#pragma once

#include "mainwindow/archive/IArchiveDialogs.h"

class IIniFile;
class LumenoPrintSettings;
class QWidget;

// The archive's windows as the program shows them: modal over the owner's window.
class ArchiveDialogs final : public IArchiveDialogs {
 public:
  ArchiveDialogs(QWidget* owner, IIniFile*& ini, LumenoPrintSettings*& printSettings)
      : owner_(owner), ini_(ini), printSettings_(printSettings) {}

  void correctingNote(CorrectingNote& note) override;
  void envelope(const QString& seller, const QString& receiver, const QString& group) override;
  void envelopeList(Envelope::PersonsList list) override;
  // ---- output of stored documents
  bool mailSettings(IMailService& mail, IConfiguration& configuration, IIniFile& ini, IColors* colors, ILogging& log,
                    const MailServiceSenderData& sender, bool severalRecipients, const QString& recipient) override;

  // ---- issuing stored documents again, and the accounting notes
  int newDocumentChoice(int count, bool purchase) override;
  void accountingNoteNew(Vendor& issuer, Purchaser& receiver) override;
  void notesArchive() override;
  // ---- the documents made of a stored invoice
  void releaseNote(const ReleaseNoteRequest& request) override;
  bool cashReceipt(const KasaInvoice& invoice, Vendor& seller, Purchaser& purchaser) override;
  bool paymentDemand(const QStringList& invoiceNumbers, const QString& place,
                     const DemandMailServices& services) override;

 private:
  QWidget* owner_;
  // The window's services arrive after the page is made: the references follow them.
  IIniFile*& ini_;
  LumenoPrintSettings*& printSettings_;
};
