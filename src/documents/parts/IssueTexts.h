#pragma once

#include <QByteArray>
#include <QString>

// The texts and the picture the issue tab keeps in the business database between documents:
// the remarks and the additional text (the one row of UWAGI), the remarks picture (the one
// row of UWAGI_OBRAZ, ID 1) and the service terms (the one row of WARUNKI_TOCARRAU, P1 to
// P10). Each write commits; a failure throws and leaves the stored value as it was.

// Empties UWAGI_OBRAZ and stores the picture (the bytes of a BMP file; empty for none) as
// its one row, ID 1, in one unit of work, then reads the table again.
void replaceRemarksPicture(const QByteArray& picture);

// One text column of UWAGI: "UWAGI" (remarks) or "DODATKOWY" (additional text).
void storeIssueText(const QString& column, const QString& text);

// The text of a paragraph column ("P1" to "P10") of the service terms; empty when none.
QString serviceTerm(const QString& column);
void storeServiceTerm(const QString& column, const QString& text);
