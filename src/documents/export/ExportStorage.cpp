/*
 * Saves, finds and checks the export invoice by passing its kind to the routines shared by the
 * further documents, which know the tables and the order of a save; only the header columns and
 * the texts to measure are supplied here.
 */
#include "documents/export/InvoiceExport.h"

#include "documents/further/FurtherDocuments.h"
#include "documents/parts/Signature.h"
#include "platform/firebird/Dataset.h"

bool InvoiceExport::locate(const QString& number, bool warn) {
  return locateFurther(FurtherKind::Export, number, warn);
}

bool InvoiceExport::locateInList(const QString& number, bool warn) {
  return locateFurtherInList(FurtherKind::Export, number, warn);
}

bool InvoiceExport::save(bool ask) {
  FurtherPost work;
  // Both callbacks run inside the call below: the check before anything is written, the header
  // writer within the unit of work.
  work.header = [this](platform::Dataset& row) { post(row); };
  work.extraCheck = [this] { return textsFit(); };
  return saveFurtherDocument(FurtherKind::Export, *this, ask, work);
}

bool InvoiceExport::textsFit() const {
  std::vector<TextField> texts = headerTexts(*this);
  texts.push_back({QStringLiteral("WAGA"), weight_, QStringLiteral("Waga")});
  texts.push_back({QStringLiteral("WARUNKI"), terms_, QStringLiteral("Warunki dostawy")});
  texts.push_back({QStringLiteral("IN_SPRZED"), getSignature()->getSellerPerson(), QStringLiteral("Wystawił")});
  texts.push_back({QStringLiteral("IN_NAB"), getSignature()->getPerson(), QStringLiteral("Odebrał")});
  // The :: selects the shared function; the bare name would find this member, which takes no
  // arguments.
  return ::textsFit(QStringLiteral("LUMENO_EXPO"), texts);
}
