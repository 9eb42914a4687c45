#include "jpk/document/JpkParties.h"

#include "core/convert/Converter.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "jpk/document/JpkRows.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/text/Cp1250.h"
#include "records/addresses/Address.h"
#include "records/sellers/Vendor.h"

namespace {

// The name a row shows: the company, or the person's name without one.
JpkParty partyOf(const QString& nip, const QString& company, const QString& name, const Address& address) {
  return {nip, company.trimmed().isEmpty() ? name : company, address.getOneLine(false), address.getCountryCode()};
}

template <class Party>
JpkParty partyOf(const Party& party) {
  return partyOf(party.getNip(), party.getCompany(), party.getName(), party.getAddress());
}

// The contractor's columns a row needs, read as the purchaser record reads them.
const QString kPurchaserQuery = QStringLiteral(
    "SELECT IDENT, NIP, FIRMA, NAZWISKO, ULICA, NR_DOMU, NR_LOKALU, KOD, MIEJSCOWOSC, KRAJ, COUNTRY_CODE "
    "FROM KONTRAHENCI WHERE IDENT = ?");

// A text as the data module's table gives it: empty for NULL, the bytes of a binary text
// read as Windows-1250.
QString textOf(const QVariant& value) {
  if (!value.isValid()) return {};
  if (value.typeId() == QMetaType::QByteArray) return platform::fromCp1250(value.toByteArray());
  return value.toString();
}

}  // namespace

JpkParties::JpkParties() = default;

JpkParties::~JpkParties() = default;

JpkParties::Reading::Reading(JpkParties& parties, JpkSnapshot& snapshot) : parties_(parties) {
  auto query = std::make_unique<platform::Statement>(snapshot.connection(), &snapshot.transaction());
  query->prepare(kPurchaserQuery);
  parties_.purchaserQuery_ = std::move(query);
}

// The query goes before its snapshot's transaction ends.
JpkParties::Reading::~Reading() { parties_.purchaserQuery_.reset(); }

bool JpkParties::readPurchaser(const QString& ident, JpkParty& party) {
  if (!purchaserQuery_) throw platform::DatabaseError(QStringLiteral("Kontrahenci są czytani tylko w migawce bazy"));
  // An empty key names nobody, and a key longer than the column can be no contractor's
  // (the data module's search finds none either).
  const qsizetype keyLength = qsizetype(purchaserQuery_->columns().front().length);
  if (ident.isEmpty() || platform::toCp1250(ident).size() > keyLength) return false;
  purchaserQuery_->open({ident});
  platform::Row row;
  const bool found = purchaserQuery_->fetch(row);
  purchaserQuery_->closeCursor();
  if (!found) return false;
  const auto text = [&row](int column) { return textOf(row[size_t(column)]); };
  const Address address(text(4), text(5), text(6), text(7), text(8), text(9), text(10));
  party = partyOf(text(1), trimText(text(2)), text(3), address);
  return true;
}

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
  return find(purchasers_, purchaserFound_, ident, documentNumber,
              [this, &ident](JpkParty& party) { return readPurchaser(ident, party); });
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
