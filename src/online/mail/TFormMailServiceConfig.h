#pragma once

#include "records/sellers/MailServiceSenderData.h"

#include <QDialog>

#include <memory>

class IColors;
class IConfiguration;
class IIniFile;
class ILogging;
class IMailService;

namespace Ui {
class TFormMailServiceConfig;
}

// "Wyślij e-mail": the sender's mail settings, the recipient, the subject and the body of
// one mailing. It connects the mail service and stores the message in it; the caller sends
// the documents after OK and disconnects. Settings that are complete collapse to one line
// each when the dialog opens.
class TFormMailServiceConfig : public QDialog {
  Q_OBJECT

 public:
  TFormMailServiceConfig(QWidget* owner, IMailService& mail, IConfiguration& configuration, IIniFile& iniFile,
                         IColors* colors, ILogging& log, const MailServiceSenderData& sender,
                         bool recipientFromDocument, const QString& recipient);
  ~TFormMailServiceConfig() override;

  void FormActivate();
  void edtNadawcaMailExit();
  void btnShowClick();
  void sbtnMailClick();
  void btnAnulujClick();
  void btnMinimizeClick();
  void btnMaximizeClick();

  bool isCollapsed() const { return collapsed_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadPassword();
  void storePassword();
  void writeCheckBoxes();
  void setBusy(bool busy);
  // The one-line summary of the message: "subject: body", cut before a line break.
  QString mailSummary() const;
  void setPanelHeights(int sender, int receiver, int mail);

  std::unique_ptr<Ui::TFormMailServiceConfig> ui;
  IMailService& mail_;
  IConfiguration& configuration_;
  IIniFile& iniFile_;
  IColors* colors_;
  ILogging& log_;
  bool recipientFromDocument_;
  bool collapsed_ = false;
  bool checkingAddress_ = false;
};

// Shows the dialog modally; true only when it ended with the mail service connected and
// holding the message.
bool showFormMailServiceConfig(QWidget* owner, IMailService& mail, IConfiguration& configuration, IIniFile& iniFile,
                               IColors* colors, ILogging& log, const MailServiceSenderData& sender,
                               bool recipientFromDocument, const QString& recipient);
