/*
 * Turns a Polish colour name into a colour and paints it into the palette of input controls. The
 * constructor starts a FocusHighlighter, which calls highlight and restore on this object as the
 * focus moves. Both calls do nothing until setEnabled(true), whichever colour was set before.
 */
#include "core/colors/Colors.h"

#include "core/colors/FocusHighlighter.h"
#include "core/convert/Converter.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QWidget>

#include <array>

namespace {

struct NamedColor {
  const char16_t* name;
  int red, green, blue;
};

// Searched by name, so the order is free, but names must be in lower case. colorNames keeps a list
// of its own, with the last two swapped, so a new colour belongs in both.
constexpr std::array<NamedColor, 16> kColors = {{
    {u"kremowy", 250, 255, 151},
    {u"lila", 200, 162, 200},
    {u"lawendowy", 230, 230, 250},
    {u"limetkowy", 50, 220, 50},
    {u"miętowy", 188, 226, 127},
    {u"niebieski", 87, 140, 181},
    {u"oliwkowy", 153, 117, 33},
    {u"pąsowy", 237, 181, 174},
    {u"pistacjowy", 159, 251, 136},
    {u"platynowy", 229, 228, 226},
    {u"turkusowy", 125, 204, 189},
    {u"zielony", 51, 204, 102},
    {u"kadmowy", 255, 214, 77},
    {u"arbuzowy", 255, 109, 102},
    {u"żółty", 255, 255, 0},
    {u"biały", 255, 255, 255},
}};

void paintBackground(QWidget* control, const QColor& colour) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Base, colour);
  // A combo box without an edit field draws its face with the button colour.
  if (qobject_cast<QComboBox*>(control)) palette.setColor(QPalette::Button, colour);
  control->setPalette(palette);
}

}  // namespace

const QStringList& colorNames() {
  static const QStringList names = {
      QStringLiteral("kremowy"),   QStringLiteral("lila"),       QStringLiteral("lawendowy"),
      QStringLiteral("limetkowy"), QStringLiteral("miętowy"),    QStringLiteral("niebieski"),
      QStringLiteral("oliwkowy"),  QStringLiteral("pąsowy"),     QStringLiteral("pistacjowy"),
      QStringLiteral("platynowy"), QStringLiteral("turkusowy"),  QStringLiteral("zielony"),
      QStringLiteral("kadmowy"),   QStringLiteral("arbuzowy"),   QStringLiteral("biały"),
      QStringLiteral("żółty")};
  return names;
}

// Members are built in declaration order, so the colour and the flag are ready before the watcher
// registers, and the watcher is destroyed before them.
Colors::Colors() : colour_(windowColor()), watcher_(std::make_unique<FocusHighlighter>(*this)) {}

// Defined here because the unique_ptr needs the complete FocusHighlighter type to delete it.
Colors::~Colors() = default;

void Colors::release() { delete this; }

void Colors::highlight(QWidget* control) {
  if (enabled_ && control) paintBackground(control, colour_);
}

void Colors::restore(QWidget* control) {
  if (!enabled_ || !control) return;
  // Paints the application's current Base colour; the control's earlier one is not remembered.
  paintBackground(control, windowColor());
  control->update();
}

void Colors::setEnabled(bool enabled) { enabled_ = enabled; }

void Colors::setColor(const QString& name) { colour_ = colorFromName(name); }

// "LILA" gives 200, 162, 200; an unknown name gives the window colour.
QColor Colors::colorFromName(const QString& name) const {
  const QString wanted = trimText(name).toLower();
  for (const NamedColor& c : kColors)
    if (wanted == QString::fromUtf16(c.name)) return QColor(c.red, c.green, c.blue);
  return windowColor();
}

QColor Colors::windowColor() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }

ReleasePtr<IColors> newColors() { return ReleasePtr<IColors>(new Colors()); }
