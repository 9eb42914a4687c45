#pragma once

#include <QDate>
#include <QString>

class Numeration;
struct DocumentTypes;

// The number "Odśwież numer dokumentu" proposes on the issue tab: the one the scheme gives
// now, its counter as stored, unless that number is already taken by a stored document or
// the date lies outside the scheme's current period; then one above the last number used
// in the date's period. Moves no counter.
QString refreshedNumber(Numeration& scheme, const DocumentTypes& types, const QDate& date,
                        const QString& purchaserIdent, const QString& sellerIdent);
