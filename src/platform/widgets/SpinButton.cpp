/*
 * Stacks two arrow buttons without a gap and forwards their clicks as the widget's own signals. It
 * holds no value, so the receiver does the stepping and keeps any limits.
 */
#include "platform/widgets/SpinButton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow, const char* name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setArrowType(arrow);
  // While the button is held, clicked is emitted again and again, so a receiver must expect a
  // series of steps.
  button->setAutoRepeat(true);
  // Clicking an arrow leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  return button;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(arrowButton(this, Qt::UpArrow, "qt_spin_up")), down_(arrowButton(this, Qt::DownArrow, "qt_spin_down")) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up_);
  layout->addWidget(down_);
  connect(up_, &QToolButton::clicked, this, &SpinButton::upClicked);
  connect(down_, &QToolButton::clicked, this, &SpinButton::downClicked);
}

QSize SpinButton::sizeHint() const { return {16, 22}; }

// Two arrows stay usable down to eight pixels each.
QSize SpinButton::minimumSizeHint() const { return {12, 16}; }
