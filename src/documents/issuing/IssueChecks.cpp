/*
 * Answers the questions that decide whether a document can be issued, and words a few texts for
 * the same process. The functions work on their arguments alone: they read no controls or tables,
 * show no messages and keep no state, so the caller supplies the values and acts on the answer.
 * Receipts and advance invoices have rules of their own.
 */
#include "documents/issuing/IssueChecks.h"

#include "records/classification/DocumentTypes.h"

namespace {

constexpr int kReceipt = 7;
constexpr int kAdvanceInvoice = 6;
constexpr int kFinalStage = 2;

}  // namespace

std::optional<MissingField> firstMissingField(const IssueFieldTexts& texts, int kind) {
  if (texts.number.trimmed().isEmpty()) return MissingField{93, QStringLiteral("edtWystawNumerDokumentu")};
  if (texts.kindName.trimmed().isEmpty()) return MissingField{51, QStringLiteral("comboRodzaj")};
  if (texts.seller.trimmed().isEmpty()) return MissingField{116, QStringLiteral("cbbWystawSprzedawca")};
  // Tested last, so a blank seller is reported before a blank purchaser. Spaces alone count as
  // blank.
  if (kind != kReceipt && texts.purchaser.trimmed().isEmpty())
    return MissingField{116, QStringLiteral("cbbWystawNabywca")};
  return std::nullopt;
}

bool purchaserMustExist(int kind, bool printPurchaserNip, bool allPurchasers) {
  // This overrides the receipt rule below, even when the NIP is printed.
  if (allPurchasers) return false;
  return kind != kReceipt || printPurchaserNip;
}

bool readsAdvanceAmount(const DocumentTypes& types, bool fromArchive) {
  return !fromArchive && types.correction == 0 && types.kind == kAdvanceInvoice && types.advanceStage != kFinalStage;
}

// Only an exact zero at stage 0 counts as missing.
bool advanceAmountMissing(const DocumentTypes& types, double paid) { return paid == 0.0 && types.advanceStage == 0; }

Exemption exemptionToStore(bool hasExemptRate, bool basisOnDocument, int type, const QString& basis) {
  // A kind and basis chosen earlier are dropped when either condition fails.
  if (!hasExemptRate || !basisOnDocument) return {};
  return {type, basis};
}

bool exemptionBasisMissing(bool hasExemptRate, bool basisOnDocument, const Exemption& stored, bool interactive) {
  return interactive && hasExemptRate && basisOnDocument && stored.basis.trimmed().isEmpty();
}

// Any list number other than 1 gets the NBP date.
QString rateDateOf(int list, const QString& nbpDate, const QString& ecbDate) { return list == 1 ? ecbDate : nbpDate; }

QString currencyTextOf(const QString& code) { return code == QLatin1String("PLN") ? QStringLiteral("zł") : code; }

QString mergedNotesQuestion(const QStringList& numbers) {
  // An empty list still gives a question, only without numbers.
  QString question = QStringLiteral("Usunąć wczytane dokumenty o numerach:");
  for (const QString& number : numbers) question += QStringLiteral("\n-  ") + number;
  return question + QStringLiteral("    ?");
}
