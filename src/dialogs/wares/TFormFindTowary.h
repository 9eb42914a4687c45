#pragma once

#include <QDialog>

#include <memory>

class IWareSearch;

namespace platform {
class DataGrid;
}

namespace Ui {
class TFormFindTowary;
}

// "Szukaj towaru": finds wares by a text while the user types and adds the chosen ones as
// items of the document being issued; it stays open for more. The window ends with OK only
// when a ware was saved from it, so that the caller refills its ware lists.
class TFormFindTowary : public QDialog {
  Q_OBJECT

 public:
  TFormFindTowary(QWidget* owner, IWareSearch& search);
  ~TFormFindTowary() override;

  void search();
  void btnRefreshTextClick();
  void btnWczytajClick();
  void btnEdytujClick();
  void btnZamknijClick();
  bool wasEdited() const { return edited_; }

  // Closing by the window's frame or Escape: as "Anuluj".
  void reject() override;

  static QString statusText(int found, const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString identOfRow(int row) const;
  QString currentIdent() const;

  std::unique_ptr<Ui::TFormFindTowary> ui;
  IWareSearch& search_;
  platform::DataGrid* grid_ = nullptr;
  bool edited_ = false;
};
