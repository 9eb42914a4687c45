#include "WindowFit.h"

#include "platform/widgets/ScreenFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace {

// The widest line of a text as the widget's font draws it; a mnemonic's '&' takes no room.
int textWidth(const QWidget* widget, QString text) {
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
  return widest;
}

// The room a button leaves its text, as the style lays the button out: the indicator of a
// check box or radio button, the frame of a push or tool button and an icon taken off.
int roomForButtonText(const QAbstractButton* button) {
  const QStyle* style = button->style();
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.rect = button->rect();
  int room = button->width();
  if (qobject_cast<const QCheckBox*>(button))
    room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
  else if (qobject_cast<const QRadioButton*>(button))
    room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
  else if (qobject_cast<const QPushButton*>(button))
    room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  else
    room -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
  return room;
}

// A control that the window places inside a scrolling area, or a page of a stack: it may lie
// beyond the part in sight.
bool mayLieBeyond(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  return !parent || parent->objectName() == QLatin1String("qt_scrollarea_viewport") ||
         qobject_cast<const QStackedWidget*>(parent) || qobject_cast<const QAbstractScrollArea*>(parent);
}

QString named(const QWidget* widget) {
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

}  // namespace

const QList<QSize>& lookedAtScreens() {
  static const QList<QSize> screens = {QSize(1024, 700), QSize(1024, 768), QSize(1280, 800)};
  return screens;
}

QStringList windowFitFaults(const QWidget* window, const QRect& room) {
  QStringList faults;
  const QRect frame = window->frameGeometry();
  if (!room.contains(frame))
    faults << QStringLiteral("the window's frame %1,%2 %3x%4 leaves the screen's room %5x%6")
                  .arg(frame.x())
                  .arg(frame.y())
                  .arg(frame.width())
                  .arg(frame.height())
                  .arg(room.width())
                  .arg(room.height());
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || w->isWindow()) continue;
    // Qt's own parts (named qt_…) draw themselves.
    if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
    int room = -1;
    int needed = 0;
    if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty() && !label->wordWrap()) {
      const bool rich = label->textFormat() == Qt::RichText ||
                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
      // A text with links or formatting: as wide as the label lays it out whole.
      room = rich ? label->width() : label->contentsRect().width() - 2 * label->margin() - 2 * std::max(0, label->indent());
      needed = rich ? label->minimumSizeHint().width() : textWidth(label, label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty()) {
      room = roomForButtonText(button);
      needed = textWidth(button, button->text());
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w); box && !box->title().isEmpty()) {
      room = box->width() - (box->isCheckable() ? 24 : 8);
      needed = textWidth(box, box->title());
    }
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap() && !label->text().isEmpty() &&
                                                              label->heightForWidth(label->width()) > label->height())
      faults << QStringLiteral("%1: the text „%2” needs %3 pixels of height, has %4")
                    .arg(named(w), label->text())
                    .arg(label->heightForWidth(label->width()))
                    .arg(label->height());
    if (room >= 0 && needed > room)
      faults << QStringLiteral("%1: the text needs %2 pixels, has %3").arg(named(w)).arg(needed).arg(room);
    // A control partly past its box, beyond a pixel or two of the style's own overlaps: the
    // part in sight shows it cut. (Wholly outside, it shows nothing: its box is folded.)
    const QRect box = w->parentWidget()->rect();
    if (!mayLieBeyond(w) && box.intersects(w->geometry()) && !box.adjusted(-2, -2, 2, 2).contains(w->geometry()))
      faults << QStringLiteral("%1 reaches past %2").arg(named(w), named(w->parentWidget()));
  }
  return faults;
}

QRect roomOfScreen(const QSize& screen) { return QRect(0, 0, screen.width(), screen.height() - 40); }

QStringList faultsOnScreen(QWidget* window, const QSize& screen) {
  const QRect room = roomOfScreen(screen);
  platform::fitWindowInto(window, room);
  QApplication::processEvents();
  return windowFitFaults(window, room);
}

QStringList lookOnScreens(QWidget* window, const QString& name) {
  QApplication::processEvents();
  QStringList found;
  QList<QSize> screens = lookedAtScreens();
  std::reverse(screens.begin(), screens.end());
  for (const QSize& screen : screens) {
    const QString where = QStringLiteral("%1 on %2x%3").arg(name).arg(screen.width()).arg(screen.height());
    for (const QString& fault : faultsOnScreen(window, screen)) found << where + QStringLiteral(": ") + fault;
    const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS");
    if (!folder.isEmpty())
      window->grab().save(folder + QStringLiteral("/%1-%2x%3.png").arg(name).arg(screen.width()).arg(screen.height()));
  }
  return found;
}
