#pragma once

#include <QString>

class QComboBox;

// The economic events of the tax ledger: the defaults for sales and purchases (texts of the
// run, empty at start) and the event table ZDARZENIA, one event per row in IDENT.

void setDefaultSalesEvent(const QString& event);
QString getDefaultSalesEvent();
void setDefaultPurchaseEvent(const QString& event);
QString getDefaultPurchaseEvent();

// Appends a row for the grid to fill.
void appendEconomicEvent();
// Deletes the current row after question 6 is answered yes; true when it was deleted.
bool deleteEconomicEvent();
void refreshEconomicEvents();
// The event being typed in the table's current row, when the user leaves the row: a row
// left without an ident is dropped (a new one) or put back as it was (a stored one); an
// ident that another event has already is refused with a message and the row stays as
// typed; any other row is stored. True when the row may be left.
bool settleEconomicEvent();
// Fills the box with the non-empty events in alphabetical order and keeps its text.
void fillEconomicEventCombo(QComboBox* combo);
