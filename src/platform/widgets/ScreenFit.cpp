#include "platform/widgets/ScreenFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {
namespace {

// The frame a window manager usually draws around a window: a title bar and thin borders.
constexpr QMargins kUsualFrame(4, 32, 4, 4);

// Window systems without a window manager draw no frame (the offscreen one of the tests).
bool framesWindows() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Whether the widget shows only buttons and captions (a row of OK and Anuluj, a status line).
bool showsOnlyButtons(const QWidget* widget) {
  if (qobject_cast<const QDialogButtonBox*>(widget) || qobject_cast<const QStatusBar*>(widget)) return true;
  if (qobject_cast<const QAbstractButton*>(widget)) return qobject_cast<const QPushButton*>(widget) != nullptr;
  if (qobject_cast<const QLabel*>(widget)) return true;
  const QList<QWidget*> children = widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  return !children.isEmpty() && std::all_of(children.begin(), children.end(), showsOnlyButtons);
}

// The last row of a window laid out top to bottom when it holds the window's buttons: it stays
// in sight below the scrolling contents. Null when the window ends otherwise.
QLayoutItem* takeButtonRow(QLayout* layout) {
  auto* column = qobject_cast<QBoxLayout*>(layout);
  if (!column || column->direction() != QBoxLayout::TopToBottom || column->count() < 2) return nullptr;
  QLayoutItem* last = column->itemAt(column->count() - 1);
  bool buttons = false;
  if (QWidget* widget = last->widget()) {
    buttons = showsOnlyButtons(widget);
  } else if (QLayout* row = last->layout()) {
    bool pushButton = false;
    buttons = true;
    for (int i = 0; i < row->count(); ++i) {
      QWidget* widget = row->itemAt(i)->widget();
      if (!widget) continue;  // a spacer
      pushButton = pushButton || qobject_cast<QPushButton*>(widget);
      buttons = buttons && showsOnlyButtons(widget);
    }
    buttons = buttons && pushButton;
  }
  if (!buttons) return nullptr;
  column->takeAt(column->count() - 1);
  if (QLayout* row = last->layout()) row->setParent(nullptr);
  return last;
}

// Puts everything the window shows into a scroll area that fills it, so that the window can
// be smaller than its contents need: the layout moves with its controls, controls placed
// by hand keep their places. A last row of buttons stays below the area, always in sight.
void scrollContents(QWidget* window) {
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("ScrollFitContent"));
  QLayout* layout = window->layout();
  QLayoutItem* buttonRow = layout ? takeButtonRow(layout) : nullptr;
  if (layout) content->setLayout(layout);  // takes the layout's controls along
  QList<QWidget*> staying;  // the controls of the button row
  if (buttonRow && buttonRow->widget()) staying << buttonRow->widget();
  if (buttonRow && buttonRow->layout())
    for (int i = 0; i < buttonRow->layout()->count(); ++i)
      if (QWidget* button = buttonRow->layout()->itemAt(i)->widget()) staying << button;
  for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || child == content || staying.contains(child)) continue;
    const bool hidden = child->isHidden();
    const QRect place = child->geometry();
    child->setParent(content);
    child->setGeometry(place);
    if (!hidden) child->show();
  }
  if (!layout) content->setMinimumSize(window->size());
  auto* area = new QScrollArea;
  area->setObjectName(QStringLiteral("ScrollFitArea"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(content);
  auto* frame = new QVBoxLayout(window);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(area);
  if (buttonRow && buttonRow->layout()) {
    QLayout* row = buttonRow->layout();
    row->setContentsMargins(6, 2, 6, 6);
    frame->addLayout(row);
  } else if (buttonRow) {
    frame->addWidget(buttonRow->widget());
    delete buttonRow;  // the layout's wrapper of the widget; the widget stays the window's
  }
}

}  // namespace

QRect screenRoomOf(const QWidget* window) {
  const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : window;
  const QScreen* screen = owner->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMarginsOf(const QWidget* window) {
  // The window system's own answer once the window exists there.
  const QMargins known = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
  if (!known.isNull() || !framesWindows()) return known;
  return kUsualFrame;
}

void fitWindowInto(QWidget* window, const QRect& room) {
  if (!window || !window->isWindow() || room.isEmpty()) return;
  const QMargins frame = frameMarginsOf(window);
  const QSize inner = room.size().shrunkBy(frame);
  QSize size = window->size();
  if (size.width() > inner.width() || size.height() > inner.height()) {
    // Without a layout the controls were placed for the window's whole size.
    const QSize least = window->layout() ? window->minimumSizeHint().expandedTo(window->minimumSize()) : size;
    // A main window lays out its own parts; its pages fit or scroll by themselves.
    if ((least.width() > inner.width() || least.height() > inner.height()) && !qobject_cast<QMainWindow*>(window))
      scrollContents(window);
    window->setMinimumSize(window->minimumSize().boundedTo(inner));
    size = size.boundedTo(inner);
    window->resize(size);
    // Centred over its parent (or the room) at its new size, as it opened at the old one.
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QPoint centre = parent ? parent->frameGeometry().center() : room.center();
    window->move(centre - QPoint(size.width() / 2, size.height() / 2));
  }
  // The frame inside the room: moved as little as it takes.
  const QSize outer = size.grownBy(frame);
  const QPoint at = window->pos();
  const int x = std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
  const int y = std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
  if (QPoint(x, y) != at) window->move(x, y);
}

ScreenFitter::ScreenFitter(QObject* parent) : QObject(parent) {
  if (qApp) qApp->installEventFilter(this);
}

ScreenFitter::~ScreenFitter() {
  if (qApp) qApp->removeEventFilter(this);
}

bool ScreenFitter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // The main window opens at the size the user left it (the window manager keeps it on the
  // screen); the dialogs and small windows are the program's to place.
  if (!widget->isWindow() || qobject_cast<QMainWindow*>(widget)) return false;
  const Qt::WindowType type = widget->windowType();
  if (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool)
    fitWindowInto(widget, screenRoomOf(widget));
  return false;
}

}  // namespace platform
