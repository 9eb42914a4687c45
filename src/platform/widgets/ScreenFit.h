#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

// Keeps the program's windows inside the part of the screen the desktop leaves them, as the
// user's screen and font make them: a window larger than that room is made as large as the
// room, its contents scroll where they need more, and it is moved so that its frame lies
// inside.
namespace platform {

// The room of the screen a window opens on: the available geometry (the screen without the
// desktop's panels) of its parent's screen, or of its own.
QRect screenRoomOf(const QWidget* window);

// The window's frame around its contents: as the window system reports it, or, before the
// window manager has framed a new window, the usual title bar and borders.
QMargins frameMarginsOf(const QWidget* window);

// Fits the top-level window into the room (its frame included): larger than the room, it is
// made as large as the room and centred over its parent, its contents put into a scroll
// area when they cannot shrink that far; in any case it is moved inside. A window that fits
// keeps its size and contents.
void fitWindowInto(QWidget* window, const QRect& room);

// Installed on the application: every dialog and window but a main window is fitted into its
// screen's room as it is shown.
class ScreenFitter : public QObject {
  Q_OBJECT
 public:
  explicit ScreenFitter(QObject* parent = nullptr);
  ~ScreenFitter() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform
