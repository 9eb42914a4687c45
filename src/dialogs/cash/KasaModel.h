#pragma once

#include "core/memory/SmartClass.h"
#include "dialogs/cash/IKasaModel.h"
#include "records/numbering/NumberClaim.h"

#include <memory>
#include <optional>

class CashRegisterReceipt;
class Purchaser;
class Vendor;

// The cash dialog's model over CashRegisterReceipt for one invoice, its seller and its
// purchaser.
class KasaModel final : public IKasaModel {
 public:
  KasaModel(KasaInvoice invoice, Vendor* seller, Purchaser* purchaser);
  ~KasaModel() override;

  const KasaInvoice& invoice() const override { return invoice_; }
  void fillSellers(QComboBox* box) override;
  void fillContractors(QComboBox* box) override;
  QString proposeNumber(const QDate& date) override;
  bool outputLinked(const LinkedReceiptFields& fields, OutputMode mode) override;
  bool saveLinked(const LinkedReceiptFields& fields) override;
  bool renewTakenNumber(LinkedReceiptFields& fields) override;
  bool outputUnlinked(const UnlinkedReceiptFields& fields, OutputMode mode) override;

  std::unique_ptr<CashRegisterReceipt> createLinkedReceipt(const LinkedReceiptFields& fields) const;

 private:
  KasaInvoice invoice_;
  SmartRef<Vendor> seller_;
  SmartRef<Purchaser> purchaser_;
  // The KP number proposed; a save under it that finds it stored by another program
  // meanwhile takes the next free number.
  NumberProposal proposal_;
  // The number the window gave before a proposal stored meanwhile gave way (renewTakenNumber).
  QString renewedFrom_;
};

// The sales invoice of the number as the cash dialog needs it; none when it is not stored.
std::optional<KasaInvoice> readKasaInvoice(const QString& number);
