#pragma once

#include "documents/corrections/ICorrectionDocument.h"

// A correction kept in the sales correction table (table kind 6: LUMENO_KORYG, list
// Q_Lumeno_koryg, items WYST_POZYCJE_KORYG).
class ISalesCorrectionDocument : public ICorrectionDocument {
 public:
  ISalesCorrectionDocument(const LumenoPrintSettings* printSettings, const QString& number,
                           const QString& correctedNumber, IDocumentItems* itemsAfter, IDocumentItems* itemsBefore,
                           DocumentHeader* header, Vendor* seller, Purchaser* buyer, Purchaser* recipient,
                           signature* remarks, const QString& reason);

  static bool locate(const QString& number, bool warn);
  static bool locateInList(const QString& number, bool warn);
  static bool locateQuietly(const QString& correctedNumber);
};
