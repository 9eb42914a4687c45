#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class QComboBox;
class QDateEdit;
class QTabWidget;
class QWidget;

// Setting controls from code the way the program always did: a check box, a radio group and
// an edit field announce the change (their handlers run, when the value really changes);
// choosing a combo box item, setting a combo box's text, a date picker's date or the shown
// page announces nothing, and the caller runs the change handler itself where the change
// must take effect.
namespace controls {

// The item; -1 or an index past the items chooses none.
void setItemIndexQuietly(QComboBox* combo, int index);
// An editable box takes the text; any other box chooses the item with exactly that text, or
// none when it has no such item.
void setComboTextQuietly(QComboBox* combo, const QString& text);
void setDateQuietly(QDateEdit* picker, const QDate& date);
void setPageQuietly(QTabWidget* pages, int index);

// The value a control shows, of the kind asked for: Bool (a check box's or radio button's
// tick), Int (the item index of a combo box or a radio group, the page of a page control),
// String (the text of an edit, a text box or a combo box), Date (a date picker). An invalid
// value for a control that has no value of that kind.
QVariant value(const QWidget* control, QMetaType::Type kind);
// Sets that value as described above; false for a control that takes no value of that kind.
bool setValue(QWidget* control, QMetaType::Type kind, const QVariant& value);
// How many items an item index of the control may choose from: a combo box's items, a radio
// group's buttons, a page control's pages; 0 for any other control.
int itemCount(const QWidget* control);

}  // namespace controls
