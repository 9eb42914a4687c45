#pragma once

#include <QString>

#include <functional>

class IColors;
class QWidget;

// The openers of the numbering windows. The colour service is the program's, which colours
// every field with the focus by itself.

// "Ustawienia numeracji" for the seller (its ident; vendorText names it in the window);
// scheme: in, the scheme to show; out, the scheme the user settled on. Not editable: the
// counters, format and flags stay as they are (only the current month may be changed).
// True when the window ended with OK.
bool showFormNumeration(QWidget* owner, IColors* colors, const QString& vendorIdent, const QString& vendorText,
                        bool editable, QString& scheme);

// What the pattern builder does with a name and format the user applies: true takes them
// (the builder closes), false refuses them after telling the user why (it stays open).
using NumerationApply = std::function<bool(const QString& name, const QString& format)>;

// "Numeracja dokumentów": the scheme's name and its format built from parts. True when the
// user applied them and apply took them; name and format then hold them.
bool showFormNumerationGenerator(QWidget* owner, IColors* colors, QString& name, QString& format,
                                 NumerationApply apply = {});
