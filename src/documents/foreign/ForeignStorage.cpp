/*
 * Saves, finds and checks a foreign-language invoice through the routines shared by the further
 * documents. One kind covers all three countries, so they share a table and one series of stored
 * numbers to search.
 */
#include "documents/foreign/IForeignDocument.h"

#include "documents/further/FurtherDocuments.h"
#include "documents/parts/Signature.h"
#include "platform/firebird/Dataset.h"

bool IForeignDocument::locate(const QString& number, bool warn) {
  return locateFurther(FurtherKind::Foreign, number, warn);
}

bool IForeignDocument::locateInList(const QString& number, bool warn) {
  return locateFurtherInList(FurtherKind::Foreign, number, warn);
}

bool IForeignDocument::save(bool ask) {
  FurtherPost work;
  work.header = [this](platform::Dataset& row) { post(row); };
  work.extraCheck = [this] { return textsFit(); };
  return saveFurtherDocument(FurtherKind::Foreign, *this, ask, work);
}

bool IForeignDocument::textsFit() const {
  // The list starts with the texts common to the further documents; only the two names on the
  // signature lines are added, since no weight or terms exist here.
  std::vector<TextField> texts = headerTexts(*this);
  texts.push_back({QStringLiteral("IN_SPRZED"), getSignature()->getSellerPerson(), QStringLiteral("Wystawił")});
  texts.push_back({QStringLiteral("IN_NAB"), getSignature()->getPerson(), QStringLiteral("Odebrał")});
  return ::textsFit(QStringLiteral("LUMENO_ZAGR"), texts);
}
