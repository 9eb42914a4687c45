#pragma once

#include <QDialog>

#include <memory>

class IConfiguration;

namespace Ui {
class TFormGreetings;
}

// What is new in this version.
class TFormGreetings : public QDialog {
  Q_OBJECT

 public:
  TFormGreetings(QWidget* owner, IConfiguration& configuration);
  ~TFormGreetings() override;

 private:
  std::unique_ptr<Ui::TFormGreetings> ui;
  IConfiguration& configuration_;
};

// Shows the what's-new window modally on the owner.
void showFormGreetings(QWidget* owner, IConfiguration& configuration);
