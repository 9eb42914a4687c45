#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

// An amount field of the document dialogs: when it is left and when Enter is pressed in it,
// its text becomes the amount with 2 decimals, a decimal comma and no thousands separator
// ('.' is read as ',', blanks are dropped, a text that is no amount becomes "0,00"); then
// the field's own handler runs, when it has one.
class AmountField : public QObject {
  Q_OBJECT
 public:
  static void attach(QLineEdit* edit, std::function<void()> afterNormalizing = {});
  // Writes the field's text as an amount now (what leaving the field does).
  static void normalize(QLineEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AmountField(QLineEdit* edit, std::function<void()> afterNormalizing);
  void apply();

  QLineEdit* edit_;
  std::function<void()> after_;
};

// The amount an amount text stands for, read as the field writes it; 0 when it is none.
double amountValue(const QString& text);
