/*
 * Checks a window's text inputs before a save and asks one question about the characters the
 * database cannot keep. Inputs are collected as a widget with a pair of read and write functions,
 * so line edits, combo boxes and memos go through the same loop. Each text is first passed through
 * storableInput and written back; texts still unstorable are named by caption in the question. The
 * caption search walks the layouts to find the label a user would read for the input.
 */
#include "core/forms/StorableInputs.h"

#include "core/messages/Questions.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace forms {

namespace {

// One text input of a form: how its text is read and written.
struct Input {
  QWidget* widget;
  std::function<QString()> text;
  std::function<void(const QString&)> setText;
};

// Strips mnemonic marks, line breaks and one closing colon: "&Name\nof item:" becomes "Name of
// item".
QString labelText(const QString& text) {
  QString caption = text;
  caption.remove(QLatin1Char('&'));
  caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
  caption = caption.simplified();
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption.trimmed();
}

// The items from the layout down to the one that holds the widget, outermost first.
bool pathTo(QLayout* layout, const QWidget* widget, std::vector<std::pair<QLayout*, int>>& path) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    // The step is added before descending and removed again when it leads nowhere, so a failed
    // search leaves the path as it was.
    path.emplace_back(layout, i);
    if (item->widget() == widget) return true;
    if (item->layout() && pathTo(item->layout(), widget, path)) return true;
    // A widget inside a plain container widget of the layout (not a group with a title).
    if (QWidget* holder = item->widget(); holder && holder->layout() && holder->isAncestorOf(widget) &&
                                          !qobject_cast<const QGroupBox*>(holder) &&
                                          pathTo(holder->layout(), widget, path))
      return true;
    path.pop_back();
  }
  return false;
}

QLabel* labelOfItem(QLayoutItem* item) { return item ? qobject_cast<QLabel*>(item->widget()) : nullptr; }

// The label that stands before the widget in its layouts, looking outward.
QString layoutCaption(const QWidget* input) {
  // The nearest ancestor whose layout reaches the input decides; if no label is found there, the
  // search ends with an empty text and does not go further out.
  for (const QWidget* parent = input->parentWidget(); parent; parent = parent->parentWidget()) {
    if (!parent->layout()) continue;
    std::vector<std::pair<QLayout*, int>> path;
    if (!pathTo(parent->layout(), input, path)) continue;
    // Walks from the innermost layout outward, so a label close to the input wins over one beside
    // its container.
    for (auto step = path.rbegin(); step != path.rend(); ++step) {
      auto [layout, index] = *step;
      if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        // An item in the field column takes the label of its own row. If the row has none, the
        // search goes on in the enclosing layout.
        if (role != QFormLayout::LabelRole)
          if (QLabel* label = labelOfItem(form->itemAt(row, QFormLayout::LabelRole))) return label->text();
        continue;
      }
      // The nearest label before it, unless another control (with its own label) comes
      // between them or the label is another control's buddy.
      for (int before = index - 1; before >= 0; --before) {
        QLayoutItem* item = layout->itemAt(before);
        if (QLabel* label = labelOfItem(item)) {
          if (label->buddy() && label->buddy() != input) continue;
          return label->text();
        }
        // Spacers hold neither a widget nor a layout, so they do not stop the search.
        if (item->widget() || item->layout()) break;
      }
    }
    return {};
  }
  return {};
}

void collectInputs(QWidget* form, std::vector<Input>& inputs) {
  for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
    if (!edit->isEnabled() || edit->isReadOnly() || edit->echoMode() != QLineEdit::Normal) continue;
    // The edits of date and number boxes hold no stored text.
    if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) continue;
    // The search for line edits also returns the edit inside an editable combo box. The box is
    // recorded instead, because it is the box that stands in the layout beside the label and takes
    // the focus.
    if (auto* box = qobject_cast<QComboBox*>(edit->parentWidget())) {
      inputs.push_back({box, [box] { return box->currentText(); }, [box](const QString& t) { box->setEditText(t); }});
      continue;
    }
    inputs.push_back({edit, [edit] { return edit->text(); }, [edit](const QString& t) { edit->setText(t); }});
  }
  for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>()) {
    if (!memo->isEnabled() || memo->isReadOnly()) continue;
    inputs.push_back(
        {memo, [memo] { return memo->toPlainText(); }, [memo](const QString& t) { memo->setPlainText(t); }});
  }
}

}  // namespace

bool acceptStoredForms(const std::vector<UnstorableText>& texts) {
  return texts.empty() || askQuestion(QStringLiteral("Pytanie"), unstorableTextsQuestion(texts));
}

std::optional<QString> confirmStorableText(const QString& caption, const QString& text) {
  const QString kept = storableInput(text);
  const std::vector<UnstorableText> unstorable = unstorableTexts({{caption, kept}});
  if (unstorable.empty()) return kept;
  // One field went in, so the front entry belongs to this text.
  if (!acceptStoredForms(unstorable)) return std::nullopt;
  return unstorable.front().stored;
}

// Tries the sources in order and stops at the first that is not empty: buddy label, layout label,
// nearest titled group, accessible name, tool tip, placeholder, object name. A buddy is explicit,
// so it is returned at once, even when its text is empty.
QString inputCaption(const QWidget* input) {
  const QWidget* window = input->window();
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (label->buddy() == input) return labelText(label->text());
  QString caption = labelText(layoutCaption(input));
  if (caption.isEmpty())
    for (const QWidget* parent = input->parentWidget(); parent && caption.isEmpty(); parent = parent->parentWidget())
      if (const auto* group = qobject_cast<const QGroupBox*>(parent)) caption = labelText(group->title());
  if (caption.isEmpty()) caption = input->accessibleName();
  if (caption.isEmpty()) caption = labelText(input->toolTip());
  if (caption.isEmpty())
    if (const auto* edit = qobject_cast<const QLineEdit*>(input)) caption = edit->placeholderText();
  return caption.isEmpty() ? input->objectName() : caption;
}

bool confirmStorableInputs(QWidget* form) {
  std::vector<Input> inputs;
  collectInputs(form, inputs);
  std::vector<StorableField> fields;
  // These pointers lead into the inputs vector, which must not grow from here on, or they would
  // dangle.
  std::vector<Input*> asked;
  for (Input& input : inputs) {
    const QString text = input.text();
    const QString kept = storableInput(text);
    // Unchanged text is not written back, since setting it would reset the cursor and the undo
    // history. The write comes before the question, so it stays even when the user answers No.
    if (kept != text) input.setText(kept);
    if (unstorableCharacters(kept).isEmpty()) continue;
    fields.push_back({inputCaption(input.widget), kept});
    asked.push_back(&input);
  }
  if (fields.empty()) return true;
  if (!acceptStoredForms(unstorableTexts(fields))) {
    asked.front()->widget->setFocus();
    return false;
  }
  // The inputs already hold the kept text, so reading them again gives the same text the question
  // was about.
  for (Input* input : asked) input->setText(storedForm(input->text()));
  return true;
}

}  // namespace forms
