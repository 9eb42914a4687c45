#include "jpk/document/JpkGeneration.h"

#include "core/messages/Messages.h"
#include "jpk/document/IJpkDocument.h"
#include "records/sellers/Vendor.h"

bool writeJpkFile(IJpkDocument& document, const QString& officeCode, const Vendor& vendor, const QString& fileName) {
  document.writeHeader(officeCode);
  if (!document.writeSubject(vendor) || !document.generateContent(vendor.getIdent())) {
    showMessageById(77);
    return false;
  }
  document.saveToFile(fileName);
  showMessageById(76);
  return true;
}
