/*
 * Finds a purchaser by a typed tax number, looking up one possible stored form after another until
 * a visible purchaser matches.
 */
#include "records/purchasers/PurchaserLookup.h"

#include "core/convert/Converter.h"
#include "records/purchasers/Purchaser.h"

QStringList typedNipForms(const QString& text) {
  const QString typed = text.trimmed();
  if (typed.isEmpty()) return {};
  QStringList forms{typed};
  // A layout that leaves the text unchanged adds nothing, which spares a repeated lookup.
  for (int layout : {0, 1})
    if (const QString dashed = formatNip(typed, layout); !forms.contains(dashed)) forms << dashed;
  return forms;
}

QString identOfTypedNip(const QString& text) {
  for (const QString& form : typedNipForms(text))
    if (QString ident = Purchaser::locateNip(form); !ident.isEmpty()) return ident;
  return {};
}
