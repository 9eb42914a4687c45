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

 private:
  QWidget* owner_;
  // The window's services arrive after the page is made: the references follow them.
  IIniFile*& ini_;
  LumenoPrintSettings*& printSettings_;
};
