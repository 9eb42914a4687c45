#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Small helpers the windows of this folder share.
namespace forms {

// Calls the action when the widget (a picture or a link label) is clicked with the left
// mouse button. The filter belongs to the widget.
void onClick(QWidget* widget, std::function<void()> action);

// Calls the action when Escape is pressed in the widget or any of its children.
void onEscape(QWidget* widget, std::function<void()> action);

}  // namespace forms
