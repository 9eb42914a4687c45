// Windows kept inside the room of their screen: a dialog larger than the screen opens inside
// it with its contents scrolling and its buttons in sight, controls placed by hand keep their
// places, a dialog that fits is left as it is, and one shown off the screen is moved onto it.

#include "WindowFit.h"

#include "platform/widgets/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

// A dialog whose contents need the given size, with a row of OK and Anuluj under them.
std::unique_ptr<QDialog> laidOutDialog(const QSize& contents) {
  auto dialog = std::make_unique<QDialog>();
  auto* column = new QVBoxLayout(dialog.get());
  auto* form = new QLabel(QStringLiteral("Dane sprzedawcy"));
  form->setObjectName(QStringLiteral("lblForm"));
  form->setMinimumSize(contents);
  column->addWidget(form);
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (const char* name : {"btnOK", "btnAnuluj"}) {
    auto* button = new QPushButton(QString::fromLatin1(name).mid(3));
    button->setObjectName(QLatin1String(name));
    row->addWidget(button);
  }
  column->addLayout(row);
  return dialog;
}

QRect inWindow(const QWidget* control) { return QRect(control->mapTo(control->window(), QPoint()), control->size()); }

TEST(ScreenFit, EveryDialogOpensInsideItsScreen) {
  ScreenFitter fitter;
  struct Case {
    const char* what;
    QSize contents;
    bool scrolls;
  };
  const Case cases[] = {
      {"wider and higher than the screen", QSize(1500, 1100), true},
      {"wider only", QSize(1500, 200), true},
      {"fits", QSize(300, 150), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = laidOutDialog(c.contents);
    const QSize designed = dialog->sizeHint();
    dialog->show();
    QApplication::processEvents();
    const QRect room = screenRoomOf(dialog.get());
    EXPECT_TRUE(room.contains(dialog->frameGeometry())) << room.width() << "x" << room.height();
    EXPECT_TRUE(windowFitFaults(dialog.get(), room).isEmpty())
        << windowFitFaults(dialog.get(), room).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialog->findChild<QScrollArea*>() != nullptr, c.scrolls);
    // The buttons in sight, below the contents, whether those scroll or not.
    for (const char* name : {"btnOK", "btnAnuluj"}) {
      auto* button = dialog->findChild<QPushButton*>(QLatin1String(name));
      ASSERT_NE(button, nullptr) << name;
      EXPECT_TRUE(dialog->rect().contains(inWindow(button))) << name;
    }
    // The contents keep the room they need; the user scrolls to the rest.
    auto* form = dialog->findChild<QLabel*>(QStringLiteral("lblForm"));
    EXPECT_GE(form->width(), c.contents.width());
    EXPECT_GE(form->height(), c.contents.height());
    if (!c.scrolls) EXPECT_EQ(dialog->size(), designed);
  }
}

// A window without a layout: its controls, placed by hand, move into the scrolling area at
// their places.
TEST(ScreenFit, ControlsPlacedByHandKeepTheirPlaces) {
  ScreenFitter fitter;
  QDialog dialog;
  dialog.resize(1400, 500);
  auto* far = new QPushButton(QStringLiteral("Daleko"), &dialog);
  far->setObjectName(QStringLiteral("btnFar"));
  far->setGeometry(1250, 420, 100, 30);
  dialog.show();
  QApplication::processEvents();
  EXPECT_TRUE(screenRoomOf(&dialog).contains(dialog.frameGeometry()));
  auto* area = dialog.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(far->parentWidget(), area->widget());
  EXPECT_EQ(far->geometry(), QRect(1250, 420, 100, 30));
  EXPECT_TRUE(far->isVisible());
}

// Shown beyond the screen's right or lower edge, a window is moved just onto it; one in the
// room stays where it is.
TEST(ScreenFit, AWindowOffTheScreenIsMovedOntoIt) {
  const QRect room(0, 0, 1024, 728);
  struct Case {
    QPoint at;
    QPoint moved;
  } cases[] = {{QPoint(900, 100), QPoint(724, 100)}, {QPoint(100, 600), QPoint(100, 528)},
               {QPoint(-50, -20), QPoint(0, 0)},     {QPoint(200, 100), QPoint(200, 100)}};
  for (const Case& c : cases) {
    QDialog dialog;
    dialog.resize(300, 200);
    dialog.move(c.at);
    fitWindowInto(&dialog, room);
    EXPECT_EQ(dialog.pos(), c.moved) << c.at.x() << "," << c.at.y();
  }
}

}  // namespace
