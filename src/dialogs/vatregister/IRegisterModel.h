#pragma once

#include <QDate>
#include <QString>

class QComboBox;

// What the VAT register dialog asks of the sellers, the contractors and the register.
class IRegisterModel {
 public:
  virtual ~IRegisterModel() = default;
  // The own companies (no empty entry) and the contractors (an empty entry first).
  virtual void fillSellers(QComboBox* box) = 0;
  virtual void fillContractors(QComboBox* box) = 0;
  // Previews the sales (kind 0) or purchase (kind 1) register; the register tells what is
  // wrong with its input itself (messages 104, 116, 117).
  virtual void preview(int kind, const QDate& from, const QDate& to, const QString& seller,
                       const QString& contractor) = 0;
};

// The VAT register dialog's model over Registry.
class RegisterModel final : public IRegisterModel {
 public:
  void fillSellers(QComboBox* box) override;
  void fillContractors(QComboBox* box) override;
  void preview(int kind, const QDate& from, const QDate& to, const QString& seller, const QString& contractor) override;
};
