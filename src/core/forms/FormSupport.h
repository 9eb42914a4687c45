#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Small helpers the windows of this folder share.
namespace forms {

// Calls the action when the widget (a picture or a link label) is clicked with the left
// mouse button. The filter belongs to the widget.
void onClick(QWidget* widget, std::function<void()> action);

// Calls the action when Escape is pressed in the widget or any of its children.
void onEscape(QWidget* widget, std::function<void()> action);

// Hands every key pressed in the widget or any of its children to the handler before the
// widget sees it; a handler that answers true has used the key up.
void onKey(QWidget* widget, std::function<bool(const QKeyEvent& key)> handler);
// Runs the action after every key released in the widget (the arrow keys too); the key goes
// on to the widget.
void onKeyUp(QWidget* widget, std::function<void()> action);
// Enter (either key, no modifier) in the widget or its children runs the action; the key
// goes on to the widget too.
void onEnter(QWidget* widget, std::function<void()> action);
// Escape in the widget or its children does nothing: it does not close the window.
void ignoreEscape(QWidget* widget);
// Runs the action when the widget (or one of its children) loses the focus to another
// control of its window; switching windows or opening a pop-up does not count.
void onExit(QWidget* widget, std::function<void()> action);

}  // namespace forms
