#pragma once

#include <QStringList>

class QComboBox;

// The printers installed on the machine.
namespace LocalPrinters {

// Fills the combo with the printer names in the system's order and selects the entry at
// index (the first one when index points at none). No printers leaves the combo empty.
// Failures are logged, never raised.
void load(QComboBox* combo, int index);

// The names of the installed printers; tests replace the source.
using Source = QStringList (*)();
void setSource(Source source);

}  // namespace LocalPrinters
