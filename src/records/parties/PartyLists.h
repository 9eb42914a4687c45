#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class QComboBox;

// What the lists of purchasers and sellers share: the search condition, the order taken
// from a clicked column, and keeping a combo box's choice.

// The search condition of a party list: visible rows (WIDOCZNY = 1) and, for a non-empty
// text, one of: the key, company, name, place or street containing it in any letter case,
// the NIP containing it as typed or laid out with dashes in either layout (XXX-XXX-XX-XX,
// XXX-XX-XX-XXX), or the phone containing it. Every character of the text is taken
// literally ("%" and "_" too); control characters never reach the statement, and a text no
// column can contain (see SearchText) lists no row. The columns are qualified by the table
// or alias given.
QString partyFilterCondition(const QString& table, const QString& text);
// The values of that condition, in its order.
QVariantList partyFilterParameters(const QString& text);

// The order of a list from the field name of a clicked column: the named text columns
// without regard to letter case, any other column of the list as it is, the note icon's
// column (no field name) by the note. A name that is no column of the list keeps the order.
QString partySortKey(const QString& column, const QStringList& caselessColumns, const QStringList& listColumns,
                     const QString& current);

// Selects the item equal to the text (exactly, or ignoring letter case); none when no item
// is. An editable box shows the item's text, or nothing.
void selectComboItem(QComboBox* combo, const QString& text, bool ignoreCase);
