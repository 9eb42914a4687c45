/*
 * Fills the envelope dialog's boxes and turns a chosen ident into the sender or receiver block for
 * printing. Each lookup loads a new record and copies its block out, so nothing is kept between
 * calls.
 */
#include "dialogs/envelopes/IEnvelopeModel.h"

#include "core/convert/Converter.h"
#include "core/memory/SmartClass.h"
#include "core/print/LocalPrinters.h"
#include "records/groups/Group.h"
#include "records/groups/GroupSettings.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {
constexpr int kPurchaserGroups = 1;
}

void EnvelopeModel::fillSenders(QComboBox* box) { Vendor::fillComboBox(box, true); }
void EnvelopeModel::fillGroups(QComboBox* box) { fillGroupComboBox(kPurchaserGroups, box, true); }
void EnvelopeModel::fillReceivers(QComboBox* box, const QString& group) { Purchaser::fillComboBox(box, group, true); }
void EnvelopeModel::fillPrinters(QComboBox* box, int index) { LocalPrinters::load(box, index); }

Envelope::Sender EnvelopeModel::sender(const QString& ident) {
  Envelope::Sender block;
  auto seller = SmartRef<Vendor>::adopt(new Vendor());
  // Any other result leaves the block as constructed, and the envelope can still be printed
  // without sender data.
  if (seller->load(trimText(ident), false) == 1) seller->fillEnvelopeSender(block);
  return block;
}

std::optional<Envelope::Person> EnvelopeModel::receiver(const QString& ident) {
  auto contractor = SmartRef<Purchaser>::adopt(new Purchaser());
  // The empty result tells the caller to leave this envelope out.
  if (!contractor->load(trimText(ident), true)) return std::nullopt;
  Envelope::Person block;
  contractor->fillEnvelopePerson(block);
  return block;
}

bool EnvelopeModel::run(const Envelope::Data& data, OutputMode mode) {
  EnvelopePrintout printout;
  return printout.run(data, mode);
}
