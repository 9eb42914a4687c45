#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

class QWidget;

// Whether a window shows the user everything it holds on a screen, as the program places it.

// The screens the windows are looked at on: the program's default size of 1024×700, a
// 1024×768 laptop and a 1280×800 screen.
const QList<QSize>& lookedAtScreens();

// What the window shows cut, one finding per line: its frame leaving the screen's room (the
// program keeps every window inside it), a text that does not fit the place it is drawn in,
// a control reaching partly past the box that holds it. Controls of a scrolling area may lie
// beyond the part of it in sight: that is no fault, the user scrolls to them.
QStringList windowFitFaults(const QWidget* window, const QRect& room);

// The room a screen of the size leaves a window: all of it but a desktop panel of 40 pixels.
QRect roomOfScreen(const QSize& screen);

// Places the window on a screen of the size as the program does (fitted into the room) and
// gives what it shows cut there.
QStringList faultsOnScreen(QWidget* window, const QSize& screen);

// Places the window on each screen the program is looked at on, largest first, as the
// program does, and gives what it shows cut there, each finding led by the name and the
// screen. With TOCARRA_SCREENSHOTS set, a picture of it on each screen is saved there as
// <name>-<width>x<height>.png.
QStringList lookOnScreens(QWidget* window, const QString& name);
