#include "jpk/document/JpkParties.h"

#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {

template <class Party>
JpkParty partyOf(const Party& party) {
  const QString company = party.getCompany().trimmed();
  return {party.getNip(), company.isEmpty() ? party.getName() : party.getCompany(),
          party.getAddress().getOneLine(false), party.getAddress().getCountryCode()};
}

}  // namespace

template <class Loader>
const JpkParty& JpkParties::find(QHash<QString, JpkParty>& cache, QHash<QString, bool>& found, const QString& ident,
                                 const QString& documentNumber, Loader load) {
  auto it = cache.find(ident);
  if (it == cache.end()) {
    JpkParty party;
    const bool loaded = load(party);
    it = cache.insert(ident, party);
    found.insert(ident, loaded);
  }
  if (!found.value(ident)) {
    if (!missing_.contains(ident)) missingOrder_ << ident;
    missing_[ident] << documentNumber;
  }
  return *it;
}

const JpkParty& JpkParties::purchaser(const QString& ident, const QString& documentNumber) {
  return find(purchasers_, purchaserFound_, ident, documentNumber, [&ident](JpkParty& party) {
    Purchaser purchaser;
    if (!purchaser.load(ident, false)) return false;
    party = partyOf(purchaser);
    return true;
  });
}

const JpkParty& JpkParties::vendor(const QString& ident, const QString& documentNumber) {
  return find(vendors_, vendorFound_, ident, documentNumber, [&ident](JpkParty& party) {
    Vendor vendor;
    if (vendor.load(ident, false) == 0) return false;
    party = partyOf(vendor);
    return true;
  });
}

void JpkParties::reportMissing(ILogging& log, const QString& source) const {
  if (missing_.isEmpty()) return;
  QStringList parts;
  for (const QString& ident : missingOrder_)
    parts << QStringLiteral("\"%1\" (%2)").arg(ident, missing_.value(ident).join(QStringLiteral(", ")));
  log.error(source + QStringLiteral("Nie znaleziono kontrahenta: ") + parts.join(QStringLiteral("; ")));
  showMessageById(117);
}
