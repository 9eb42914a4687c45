#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFormCloadInfo;
}

// Step-by-step instructions for keeping the database backup in a Dropbox or Google Drive
// folder, with links to the providers' pages.
// The providers' public pages the links open (addresses without scheme).
struct CloudPages {
  QString dropboxHome = QStringLiteral("www.dropbox.com");
  QString dropboxInstall = QStringLiteral("www.dropbox.com/install");
  QString googleSignUp = QStringLiteral("accounts.google.com/signup");
  QString googleDrive = QStringLiteral("drive.google.com");
};

class TFormCloadInfo : public QDialog {
  Q_OBJECT

 public:
  TFormCloadInfo(QWidget* owner, const QString& productName, CloudPages pages = CloudPages());
  ~TFormCloadInfo() override;

 private:
  std::unique_ptr<Ui::TFormCloadInfo> ui;
  CloudPages pages_;
};

// Shows the instructions modally.
void showFormCloadInfo(QWidget* owner, const QString& productName);
