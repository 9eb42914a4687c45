#pragma once

#include "documents/archive/ItemMerge.h"
#include "platform/firebird/Dataset.h"

// Appends the line to the working items table (POZYCJE) and posts it. The caller switches the
// item events off around a run of lines and confirms the items once at its end.
inline void appendWorkingLine(platform::Dataset& rows, const MergeItem& line) {
  rows.append();
  rows.setValue(QStringLiteral("LP"), line.lp);
  rows.setValue(QStringLiteral("NAZWA"), line.name);
  rows.setValue(QStringLiteral("ILOSC"), line.quantity);
  rows.setValue(QStringLiteral("VAT"), line.vat);
  rows.setValue(QStringLiteral("JM"), line.unit);
  rows.setValue(QStringLiteral("NETTO"), line.net);
  rows.setValue(QStringLiteral("NETTO_JEDN"), line.netUnit);
  rows.setValue(QStringLiteral("KWOTAVAT"), line.vatAmount);
  rows.setValue(QStringLiteral("BRUTTO"), line.gross);
  rows.setValue(QStringLiteral("BRUTTO_JEDN"), line.grossUnit);
  rows.setValue(QStringLiteral("PKWIU"), line.pkwiu);
  rows.setValue(QStringLiteral("KLASA"), line.klasa);
  rows.setValue(QStringLiteral("RABATPR"), line.discount);
  rows.setValue(QStringLiteral("RABATOLD"), line.discountOld);
  rows.post();
}
