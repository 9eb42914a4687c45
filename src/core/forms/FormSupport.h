#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Small helpers the windows of this folder share.
namespace forms {

// The text without characters below 33 (blanks, control characters) at both ends.
QString trimText(const QString& text);

// Opens a web address given without its scheme in the desktop's browser.
void openPage(const QString& address);

// Gives the control the focus when it can take it (visible and enabled).
void focusWhenPossible(QWidget* control);

// Calls the action when the widget (a picture or a link label) is clicked with the left
// mouse button. The filter belongs to the widget.
void onClick(QWidget* widget, std::function<void()> action);

// Calls the action when Escape is pressed in the widget or any of its children.
void onEscape(QWidget* widget, std::function<void()> action);

}  // namespace forms
