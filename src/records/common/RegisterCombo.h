#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// A combo box of every ident of a register (the default purchaser, the receiver, the buyer
// of a filter): a short register's idents are all listed at once; a long one's come on
// demand, as the user opens the box or types into it, so that showing the box reads a
// handful of rows instead of the whole register.

// The register: the table and the condition its listed rows meet, over its IDENT column.
struct RegisterIdents {
  QString table;
  QString condition;
};

// Fills the box with the leading items and the register's idents (trimmed, none empty) in
// the order of their lower-case text, and chooses `current` when it is one of them.
void fillIdentCombo(QComboBox* combo, const QStringList& leading, const RegisterIdents& register_,
                    const QString& current);

// How many idents a box lists at once; a longer register fills its boxes on demand.
constexpr int kIdentsAtOnce = 2000;
