#pragma once

#include <QString>

// The currency value of one document: the currency code, the number of units the rate is
// quoted for, the rate in złoty, the number and date of the rate table it comes from, and
// three print choices. A new value is PLN at rate 1.0 for 1 unit.
//
// The setters keep the rate above 0 and the table number empty or starting with a digit;
// the constructors and assign take the values as given.
class currency {
 public:
  currency() = default;
  // The given code, multiplier, rate (unchecked) and date; no table number; flags off.
  currency(const QString& code, int multiplier, double rate, const QString& date);

  // Copies table number, code, multiplier, rate and date; the three print flags of this
  // value stay as they are.
  void assign(const currency& other);

  // The code; with plnAsZl the exact code "PLN" comes back as "zł".
  QString getCode(bool plnAsZl) const;
  void setCode(const QString& code) { code_ = code; }

  QString getTableNumber() const { return tableNumber_; }
  // A text that does not begin with a digit is stored as an empty text.
  void setTableNumber(const QString& tableNumber);

  double getRate() const { return rate_; }
  // The złoty for `multiplier` units; 0 or less stores 1.0.
  void setRate(double rate);

  int getMultiplier() const { return multiplier_; }
  void setMultiplier(int multiplier) { multiplier_ = multiplier; }

  // The złoty for one unit of the currency: the rate divided by the number of units it is
  // quoted for (100 HUF at 1,1033 zł give 0,011033 zł per forint). Every conversion of an
  // amount to złoty uses this, never the bare rate; a multiplier below 1 counts as 1.
  double getUnitRate() const;
  // An amount of the currency in złoty, unrounded: amount × rate ÷ multiplier.
  double toZloty(double amount) const;

  QString getDate() const { return date_; }
  void setDate(const QString& date) { date_ = date; }

  bool getPrintRate() const { return printRate_; }
  void setPrintRate(bool print) { printRate_ = print; }
  bool getPrintTableNumber() const { return printTableNumber_; }
  void setPrintTableNumber(bool print) { printTableNumber_ = print; }
  bool getPrintPlnSummary() const { return printPlnSummary_; }
  void setPrintPlnSummary(bool print) { printPlnSummary_ = print; }

  // The rate line of printouts: "4,2512 zł / 1 EUR", and when the table number is to be
  // printed and known "    tabela 245/A/NBP/2017" and, with a date, "   18.12.2017".
  QString getRateText() const;

 private:
  QString tableNumber_;
  QString code_ = QStringLiteral("PLN");
  int multiplier_ = 1;
  double rate_ = 1.0;
  QString date_;
  bool printRate_ = false;
  bool printTableNumber_ = false;
  bool printPlnSummary_ = false;
};
