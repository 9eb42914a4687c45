#include "records/classification/DocumentTypes.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "records/vocabulary/Dictionary.h"

namespace {

// Vocabulary term of each VAT procedure's annotation; -1 for the standard procedures.
int annotationTerm(int vatProcedure) {
  switch (vatProcedure) {
    case 1: return 7;   // simplified invoice
    case 3: return 26;  // margin scheme, travel agents
    case 4: return 29;  // margin scheme, second-hand goods
    case 5: return 27;  // margin scheme, works of art
    case 6: return 28;  // margin scheme, collectors' items and antiques
    case 7: return 19;  // reverse charge
    case 8: return 13;  // cash accounting
    case 9: return 32;  // self-billing
    default: return -1;
  }
}

}  // namespace

bool affectsStock(const DocumentTypes& types) {
  switch (types.kind) {
    case 11:
    case 13:
    case 32:
    case 33:
      return false;
    default:
      return types.correction == 0 && types.proForma == 0;
  }
}

bool hasVatSummary(const DocumentTypes& types) {
  switch (types.kind) {
    case 4:
    case 12:
    case 13:
    case 16:
      return false;
    default:
      return true;
  }
}

bool canModifyItems(const DocumentTypes& types) {
  const bool laterAdvanceStage = types.kind == 6 && (types.advanceStage == 1 || types.advanceStage == 2);
  return !laterAdvanceStage || types.correction == 2;
}

QString duplicateLabel(int duplicate) {
  if (duplicate != 1) return quoteText(QString());
  return quoteText(QStringLiteral("DUPLIKAT z dnia ") + formatDateDots(currentDate()));
}

QString vatProcedureAnnotation(int vatProcedure, int language) {
  const int term = annotationTerm(vatProcedure);
  if (term < 0) return QString();
  return quoteText(translateTerm(term, language));
}
