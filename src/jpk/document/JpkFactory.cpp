/*
 * Maps a kind number to a newly made document that the caller owns.
 */
#include "jpk/document/JpkFactory.h"

#include "jpk/fa/JpkFa.h"
#include "jpk/vat/JpkVat.h"

std::unique_ptr<IJpkDocument> newJpkDocument(int kind, const QDate& dateFrom, const QDate& dateTo,
                                             const QString& currency, ILogging& log) {
  switch (kind) {
    case static_cast<int>(JpkKind::Fa):
      return std::make_unique<JpkFa>(dateFrom, dateTo, currency, log);
    case static_cast<int>(JpkKind::Vat):
      return std::make_unique<JpkVat>(dateFrom, dateTo, currency, log);
    // Any other number gives null, which a caller must test before use.
    default:
      return nullptr;
  }
}
