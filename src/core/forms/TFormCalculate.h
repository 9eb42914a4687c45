#pragma once

#include <QWidget>

#include <memory>

class IColors;

namespace Ui {
class TFormCalculate;
}

// Quick sums: the net or gross price from the other one at a VAT rate, and a quantity
// from a total and a unit value. One modeless window for the run.
class TFormCalculate : public QWidget {
  Q_OBJECT

 public:
  TFormCalculate();
  ~TFormCalculate() override;

  // The colour service and the number of decimal places of amounts, set at every opening.
  void setServices(IColors* colors, int decimalPlaces);

  // The program started by "Kalkulator"; empty when no calculator is installed.
  static QString systemCalculator();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void rbNettoClick();
  void rbBruttoClick();
  void calculatePrices();
  void calculateQuantity();
  void btnCalcClick();

 private:
  std::unique_ptr<Ui::TFormCalculate> ui;
  IColors* colors_ = nullptr;
  int decimalPlaces_ = 2;
};

// Creates the calculator the first time, stores the two values in it and shows it without
// blocking; an open calculator comes to the front.
TFormCalculate* showFormCalculate(IColors* colors, int decimalPlaces);
