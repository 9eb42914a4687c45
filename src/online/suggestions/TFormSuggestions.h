#pragma once

#include "core/memory/Releasable.h"
#include "online/suggestions/ErrorReportSettings.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class IConfiguration;
class ILogging;
class IMailService;

namespace Ui {
class TFormSuggestions;
}

// "Zgłoszenie błędu w programie": the user describes a problem, and it goes to the maker's
// mailbox with copies of the INI file and the log. It has a mail service of its own,
// without messages; the mailbox password is fetched over HTTPS for the one connection.
class TFormSuggestions : public QDialog {
  Q_OBJECT

 public:
  // A null mail service means one of its own (newMailService without messages).
  TFormSuggestions(QWidget* owner, IConfiguration& configuration, ILogging& log, const ErrorReportSettings& settings,
                   const QString& replyAddress, ReleasePtr<IMailService> mail = nullptr);
  ~TFormSuggestions() override;

  void btnSendClick();
  void btnCancelClick();
  void setIdle(bool idle);

  // The mailbox password, or the empty text on any failure. Never stored, logged or shown.
  QString fetchMailCredential();
  // The subject and the body of a report.
  QString reportSubject() const;
  QString reportBody(const QString& replyAddress) const;

 private:
  // Fresh copies of the INI file and the log in a folder of their own, in this order;
  // missing files are left out. The copies are the only files the send removes.
  QStringList copyAttachments(const QString& folder) const;

  std::unique_ptr<Ui::TFormSuggestions> ui;
  IConfiguration& configuration_;
  ILogging& log_;
  ErrorReportSettings settings_;
  ReleasePtr<IMailService> mail_;
};

// Shows the dialog modally; the settings come from the configuration's INI file.
void showFormSuggestions(QWidget* owner, IConfiguration& configuration, ILogging& log, const QString& replyAddress);
