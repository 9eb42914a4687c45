#pragma once

#include <QDialog>

#include <memory>

class IIniFile;

namespace Ui {
class TFormAnnouncement;
}

// A one-time notice that the user can switch off with "Nie pokazuj tego okna ponownie".
class TFormAnnouncement : public QDialog {
  Q_OBJECT

 public:
  // 0: the new way of issuing VAT RR documents; 1: the fields a seller needs for JPK_VAT.
  TFormAnnouncement(QWidget* owner, int kind);
  ~TFormAnnouncement() override;

  // The key in INI section "Komunikaty" that remembers whether the notice is shown.
  static QString iniKey(int kind);
  static QString statement(int kind);

 private slots:
  void btnOKClick();

 private:
  std::unique_ptr<Ui::TFormAnnouncement> ui;
};

// Shows the notice of the kind modally unless the user switched it off; OK with the box
// ticked switches it off for good.
void showFormAnnouncement(QWidget* owner, int kind, IIniFile& ini);
