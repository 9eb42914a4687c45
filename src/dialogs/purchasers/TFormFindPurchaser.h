#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class IPurchaserSearch;

namespace platform {
class DataGrid;
}

namespace Ui {
class TFormFindPurchaser;
}

// "Szukaj nabywcy": finds purchasers by a fragment of their data while the user types, and
// hands the chosen one to the caller ("Wczytaj") or edits it. The window ends with OK only
// when a purchaser was saved from it, so that the caller refills its lists.
class TFormFindPurchaser : public QDialog {
  Q_OBJECT

 public:
  TFormFindPurchaser(QWidget* owner, IPurchaserSearch& search, std::function<void(const QString&)> choiceCallback);
  ~TFormFindPurchaser() override;

  void search();
  // The status bar names the number of purchasers found.
  void showFound(int found);
  void btnRefreshClick();
  void btnLoadClick();
  void btnEditClick();
  void btnCloseClick();
  bool wasEdited() const { return edited_; }

  // Closing by the window's frame or Escape: as "Anuluj".
  void reject() override;

  // The status line after a search that found the number of purchasers.
  static QString statusText(int found, const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString currentIdent() const;

  std::unique_ptr<Ui::TFormFindPurchaser> ui;
  IPurchaserSearch& search_;
  std::function<void(const QString&)> choiceCallback_;
  platform::DataGrid* grid_ = nullptr;
  bool edited_ = false;
};
