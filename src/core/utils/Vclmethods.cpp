/*
 * Supports input controls: checks required fields, fills combo boxes from database columns and
 * attaches balloon tips. The two required-field checks share requireText, which shows the message
 * and then moves the focus. Combo boxes are filled through a reader function that has to be
 * registered first with setTableColumnReader; until then filling does nothing. Null controls are
 * tolerated throughout.
 */
#include "core/utils/Vclmethods.h"

#include "core/convert/Converter.h"
#include "core/errors/Errors.h"
#include "core/messages/Messages.h"

#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QWidget>

namespace {

// A function-local static is built on first use, so the reader can be registered at any time, even
// while other static objects are being set up.
TableColumnReader& tableColumnReader() {
  static TableColumnReader reader;
  return reader;
}

bool requireText(QWidget* control, const QString& text, int messageId) {
  if (!trimText(text).isEmpty()) return true;
  showMessageById(messageId);
  focusControl(control);
  return false;
}

const char kBalloonName[] = "balloonTip";

// Shows the balloon's text whenever the control asks for its tool tip.
class BalloonTip : public QObject {
 public:
  // The control becomes the parent, so the filter is deleted with it and control_ does not outlive
  // its target. The object name is how addBalloonTip finds an earlier balloon again.
  BalloonTip(QWidget* control, QString html) : QObject(control), control_(control), html_(std::move(html)) {
    setObjectName(QLatin1String(kBalloonName));
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == control_ && event->type() == QEvent::ToolTip) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), html_, control_);
      // Returning true ends the event here, so the control's own tool tip does not appear as well.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* control_;
  QString html_;
};

}  // namespace

void focusControl(QWidget* control) {
  if (control != nullptr && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus) {
    control->setFocus();
  }
}

bool requireEditText(QLineEdit* edit, int messageId) {
  // A null control answers false without any message.
  return edit != nullptr && requireText(edit, edit->text(), messageId);
}

bool requireComboText(QComboBox* combo, int messageId) {
  return combo != nullptr && requireText(combo, combo->currentText(), messageId);
}

void setTableColumnReader(TableColumnReader reader) { tableColumnReader() = std::move(reader); }

void fillComboFromTable(QComboBox* combo, const QString& table, const QString& column, const QString& selectText) {
  if (combo == nullptr || !isStartupOk() || !tableColumnReader()) return;
  const std::optional<QStringList> values = tableColumnReader()(table, column);
  // No value means that the query failed, and the combo box stays as it was. An empty list goes
  // on, so items already present can still be selected.
  if (!values) return;
  for (const QString& value : *values) {
    const QString item = trimText(value);
    if (!item.isEmpty()) combo->addItem(item);
  }
  // With items "A" and "B", the text "b" selects index 1. "C" gives -1, which clears the
  // selection, and the next line then falls back to index 0.
  if (!selectText.isEmpty()) combo->setCurrentIndex(findComboItem(combo, selectText));
  if (combo->currentText().isEmpty() && combo->count() > 0) combo->setCurrentIndex(0);
}

int findComboItem(QComboBox* combo, const QString& text) {
  if (combo == nullptr) return -1;
  const QString wanted = text.toUpper();
  for (int i = 0; i < combo->count(); ++i) {
    if (combo->itemText(i).toUpper() == wanted) return i;
  }
  return -1;
}

QString getItemText(const QStringList& items, int index) { return items.value(index); }

int addBalloonTip(QWidget* control, const QString& title, const QString& text) {
  if (control == nullptr) return 0;
  // Drops the earlier balloon so that a repeated call replaces it. Only direct children are
  // searched, so balloons of controls nested inside this one survive.
  delete control->findChild<QObject*>(QLatin1String(kBalloonName), Qt::FindDirectChildrenOnly);
  // The text is escaped before its line breaks become <br>; the other way round the tags would be
  // escaped too. Passing both texts to one arg call keeps a "%2" inside the title from being taken
  // for a placeholder.
  const QString html =
      QStringLiteral("<table style=\"background-color:#fffbf0;color:#000000\" cellpadding=\"4\">"
                     "<tr><td><b>%1</b></td></tr><tr><td>%2</td></tr></table>")
          .arg(title.toHtmlEscaped(), text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
  new BalloonTip(control, html);  // owned by the control
  return 1;
}
