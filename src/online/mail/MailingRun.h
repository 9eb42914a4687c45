#pragma once

#include "online/mail/IMailService.h"
#include "online/progress/TProgressBarForm.h"

#include <QString>

#include <memory>

class QWidget;

// One mailing after the mail dialog: while it lives the progress window shows the sending
// caption; however the sending ends, also by an exception, the connection is closed and the
// progress window goes.
class MailingRun {
 public:
  MailingRun(QWidget* owner, IMailService& mail, const QString& caption)
      : mail_(mail), progress_(showProgressBarForm(owner, caption)) {}
  ~MailingRun() {
    mail_.disconnect();
    closeProgressBarForm(progress_);
  }
  MailingRun(const MailingRun&) = delete;
  MailingRun& operator=(const MailingRun&) = delete;

 private:
  IMailService& mail_;
  std::unique_ptr<TProgressBarForm> progress_;
};
