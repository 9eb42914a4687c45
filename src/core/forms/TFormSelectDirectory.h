#pragma once

#include <QDialog>

#include <memory>

class QFileSystemModel;
class QLineEdit;

namespace Ui {
class TFormSelectDirectory;
}

// Chooses a folder: a drive (mounted volume) list and the folder tree below it; the
// chosen folder is shown, ending with '/', in panelPath.
class TFormSelectDirectory : public QDialog {
  Q_OBJECT

 public:
  // Starts at folder, or at fallback when folder cannot be opened; throws
  // std::runtime_error when neither can be opened.
  TFormSelectDirectory(QWidget* owner, const QString& folder, const QString& fallback, QString& result);
  ~TFormSelectDirectory() override;

  // Shows the folder in the list and the panel.
  void setDirectory(const QString& folder);

 private slots:
  void btnOkClick();
  void btnAnulujClick();
  void DrivePobierzChange(int index);
  void DirectoryPobierzChange();

 private:
  std::unique_ptr<Ui::TFormSelectDirectory> ui;
  std::unique_ptr<QFileSystemModel> model_;
  QString& result_;
};

// Shows the chooser modally, started at the edit's text (the fallback folder when that
// cannot be opened). On OK the edit's text becomes the chosen folder, ending with '/',
// and the result is true.
bool showFormSelectDirectory(QWidget* owner, QLineEdit* edit, const QString& fallback);
