#pragma once

#include <QString>

// The sums of one VAT rate of a document. The summed amount (net or gross) is kept as
// added; the VAT is computed once from it, rounded to 2 decimals, and the third amount
// follows by addition or subtraction, so net + VAT = gross always holds.
class VatRate {
 public:
  // The rate text exactly as the items carry it ("23", "8", "zw.", "np.").
  explicit VatRate(const QString& rate);

  // Adds a net amount; VAT and gross follow from the summed net.
  void addNet(double amount);
  // Adds a gross amount; VAT and net follow from the summed gross.
  void addGross(double amount);

  const QString& getRate() const { return rate_; }
  double getNet() const { return net_; }
  double getGross() const { return gross_; }
  double getVat() const { return vat_; }

  // Changes the sign of the three amounts.
  void negate();
  // Subtracts the other's amounts when it has the same rate text; false otherwise.
  bool subtract(const VatRate& other);

 private:
  QString rate_;
  double net_ = 0;
  double gross_ = 0;
  double vat_ = 0;
};
