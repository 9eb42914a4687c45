#pragma once

#include "jpk/document/IJpkDocument.h"

#include <QDate>
#include <QString>

#include <memory>

class ILogging;

// The kinds the factory makes.
enum class JpkKind { Fa = 0, Vat = 1 };

// Kind 0 a JPK_FA document, 1 a JPK_VAT document, any other kind none. The dates and the
// currency code go into the header; the document keeps the log.
std::unique_ptr<IJpkDocument> newJpkDocument(int kind, const QDate& dateFrom, const QDate& dateTo,
                                             const QString& currency, ILogging& log);
