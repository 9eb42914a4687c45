// The number a new document is stored under when two programs number from one scheme.

#include "records/numbering/NumberClaim.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "records/common/BusinessWork.h"
#include "records/numbering/Numeration.h"

#include <stdexcept>

namespace {

// How many stored numbers a proposal skips at most before the save gives up.
constexpr int kMostNumbersSkipped = 1000;

}  // namespace

NumberProposal proposalOf(Numeration& scheme, const DocumentTypes& types, const QDate& date,
                          const QString& purchaserIdent, const QString& vendorIdent) {
  NumberProposal proposed;
  proposed.number = scheme.generateNumber(types, date, purchaserIdent, vendorIdent, false);
  proposed.date = date;
  proposed.fromCounter = scheme.proposalCounter(types, proposed.number, date, purchaserIdent);
  return proposed;
}

void NewDocumentNumber::markProposal(const NumberProposal& proposed) {
  proposal = !number.isEmpty() && number == trimText(proposed.number) && date == proposed.date;
  proposedFromCounter = proposal ? proposed.fromCounter : 0;
}

bool proposalStoredMeanwhile(const NewDocumentNumber& request) {
  if (!request.proposal || !Numeration::exists(request.numerationId, false)) return false;
  Numeration scheme;
  if (!scheme.load(request.numerationId) || !scheme.refreshStored()) return false;
  return scheme.generateNumber(request.types, request.date, request.purchaserIdent, request.vendorIdent, false) !=
         request.number;
}

std::optional<NumberProposal> renewedProposal(const NewDocumentNumber& request) {
  if (!request.proposal || !request.isStored || !request.isStored(request.number) ||
      !Numeration::exists(request.numerationId, false))
    return std::nullopt;
  Numeration scheme;
  if (!scheme.load(request.numerationId) || !scheme.refreshStored()) return std::nullopt;
  NumberProposal now = proposalOf(scheme, request.types, request.date, request.purchaserIdent, request.vendorIdent);
  if (now.number == request.number) return std::nullopt;
  return now;
}

bool replacesStoredDocument(const NewDocumentNumber& request) {
  return request.isStored && request.isStored(request.number) && !proposalStoredMeanwhile(request);
}

QString claimNewDocumentNumber(const NewDocumentNumber& request, BusinessWork& work) {
  Numeration scheme;
  if (!scheme.load(request.numerationId)) {
    // Without a scheme nothing moves; a number stored meanwhile is still nobody's to replace.
    if (request.isStored && request.isStored(request.number)) throw std::runtime_error("the number was stored meanwhile");
    return request.number;
  }
  return claimNewDocumentNumber(request, scheme, work);
}

QString claimNewDocumentNumber(const NewDocumentNumber& request, Numeration& scheme, BusinessWork& work) {
  const auto storedByNow = [&](const QString& number) { return request.isStored && request.isStored(number); };
  if (!scheme.lockStored(work)) throw std::runtime_error("the numbering scheme could not be locked");
  // A kind without a counter of its own moves nothing; that is no failure. A counter that
  // cannot be moved fails the save: the next document would get the same number.
  const bool counted =
      (request.countedAnyDate || scheme.isCurrentPeriod(request.date)) && scheme.hasCounter(request.types);
  QString number = request.number;
  // A proposal stored as it is leaves the counter above the counter it was made from, also
  // when another program's deletion stepped the counter back since; for one program that
  // is the step of one.
  int atLeast = 0;
  if (storedByNow(number)) {
    if (!request.proposal) throw std::runtime_error("the number was stored meanwhile");
    // The proposal made now from what is stored; numbers stored ahead of the counter (typed
    // ones) are passed over, each moving the counter on by one.
    number = scheme.generateNumber(request.types, request.date, request.purchaserIdent, request.vendorIdent, false);
    for (int skipped = 0; storedByNow(number); ++skipped) {
      if (!counted || skipped == kMostNumbersSkipped) throw std::runtime_error("no free number was found");
      if (!scheme.incrementCounter(request.types, work)) throw std::runtime_error("the counter could not be advanced");
      number = scheme.formatNumber(request.types, request.date, request.purchaserIdent);
    }
  } else if (request.proposal) {
    atLeast = request.proposedFromCounter;
  }
  if (counted && !scheme.incrementCounter(request.types, work, atLeast))
    throw std::runtime_error("the document counter could not be advanced");
  return number;
}

void tellNumberTakenMeanwhile(const QString& given, const QString& stored) {
  if (trimText(stored) == trimText(given)) return;
  showMessageBox(MessageType::Information,
                 QStringLiteral("Numer %1 zapisał w międzyczasie inny użytkownik. Dokument zapisano pod numerem %2.")
                     .arg(trimText(given), trimText(stored)));
}
