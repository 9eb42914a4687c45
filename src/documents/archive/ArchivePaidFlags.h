#pragma once

#include <QString>
#include <QStringList>

// The paid mark (ZAPLACONA: 0 paid, 1 unpaid) of the documents of an archive sub-tab that
// can be paid: basic, goods-release, pro forma, purchase, advance, export and foreign.
//
// The mark is written only where it changes, so that showing a document's state on the
// paid box, or a click that leaves the box as it was, writes nothing. Which user action
// counts as a toggle is the window's business; the write is this one.

// Whether documents of the sub-tab carry a paid mark.
bool hasPaidMark(int subTab);

// Sets the mark of each stored document of the numbers whose mark differs, in one unit of
// work. The answer is the number of documents changed; -1 when the sub-tab has no mark or
// the write failed (logged; nothing changed then). The data module's list of the sub-tab
// is read again when anything changed.
int writePaidMarks(int subTab, const QStringList& numbers, bool paid);
inline bool writePaidMark(int subTab, const QString& number, bool paid) {
  return writePaidMarks(subTab, {number}, paid) == 1;
}

// After a cash receipt that settled its invoice, that invoice alone is marked paid (the
// other rows selected on the list are not the receipt's). True when the mark changed.
bool markPaidByReceipt(const QString& invoiceNumber);
