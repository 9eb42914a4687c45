// The question a window asks before it saves texts the database cannot keep: which inputs
// it looks at, the captions it names them by, and what each answer does to the inputs.

#include "core/forms/StorableInputs.h"

#include "MessageBoxRecorder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// One code point above U+FFFF, which QString stores as two units; the length 1 counts code points.
// A replacement that worked unit by unit would give two question marks where the tests expect one.
const QString kPizza = QString::fromUcs4(U"\U0001F355", 1);

// A form as the editors lay theirs out: a form layout, a row of label-edit pairs, a titled
// group around a memo, a buddy label elsewhere, an editable box, and inputs without labels.
struct Form {
  // The inputs are created without a parent. Laying them out below hands them to this dialog,
  // which deletes them with itself.
  QDialog dialog;
  QLineEdit* name = new QLineEdit;
  QLineEdit* house = new QLineEdit;
  QLineEdit* flat = new QLineEdit;
  QPlainTextEdit* comments = new QPlainTextEdit;
  QLineEdit* budded = new QLineEdit;
  QComboBox* place = new QComboBox;
  QLineEdit* hinted = new QLineEdit;
  QLineEdit* bare = new QLineEdit;
  QLineEdit* readOnly = new QLineEdit;
  QDateEdit* date = new QDateEdit;

  Form() {
    auto* top = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    // addRow makes the label and its buddy link itself. The ampersand and the colon are not part
    // of the expected caption.
    form->addRow(QStringLiteral("&Nazwa:"), name);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Nr domu")));
    row->addWidget(house);
    // Two pairs share this row, so each input must take the label just before it and not the row's
    // "Ulica". The line break in the label becomes a blank in the caption.
    row->addWidget(new QLabel(QStringLiteral("Nr\nlokalu")));
    row->addWidget(flat);
    form->addRow(QStringLiteral("Ulica"), row);
    place->setEditable(true);
    form->addRow(QStringLiteral("Miejscowość"), place);
    top->addLayout(form);
    // The memo has no label, so its caption is the title of the group around it.
    auto* group = new QGroupBox(QStringLiteral("Uwagi"));
    (new QVBoxLayout(group))->addWidget(comments);
    top->addWidget(group);
    auto* buddy = new QLabel(QStringLiteral("Telefon"));
    // The label is placed after its input, so only the buddy link can connect the two.
    buddy->setBuddy(budded);
    top->addWidget(budded);
    top->addWidget(buddy);
    // Without a label the tool tip names the input; the next one has no tool tip either and falls
    // back to its object name.
    hinted->setToolTip(QStringLiteral("Numer rachunku"));
    top->addWidget(hinted);
    bare->setObjectName(QStringLiteral("edtBare"));
    top->addWidget(bare);
    readOnly->setReadOnly(true);
    top->addWidget(readOnly);
    top->addWidget(date);
  }
};

}  // namespace

// Fills the sample form, lets a recorder answer in the user's place, then checks the question, the
// result and what is left in the inputs.
class StorableInputsTest : public QObject {
  Q_OBJECT

 private slots:
  void captionsComeFromTheLabelsTheUserSees() {
    Form f;
    const std::pair<QWidget*, QString> cases[] = {
        {f.name, QStringLiteral("Nazwa")},        {f.house, QStringLiteral("Nr domu")},
        {f.flat, QStringLiteral("Nr lokalu")},    {f.place, QStringLiteral("Miejscowość")},
        {f.comments, QStringLiteral("Uwagi")},    {f.budded, QStringLiteral("Telefon")},
        {f.hinted, QStringLiteral("Numer rachunku")}, {f.bare, QStringLiteral("edtBare")},
    };
    for (const auto& [input, caption] : cases) QCOMPARE(forms::inputCaption(input), caption);
  }

  void noAsksOnceAndChangesNothingYesShowsWhatIsKept() {
    // Each answer gets a new form, because Yes rewrites the inputs.
    for (const MessageBoxRequest::Answer answer : {MessageBoxRequest::Answer::No, MessageBoxRequest::Answer::Yes}) {
      Form f;
      f.dialog.show();
      f.name->setText(QStringLiteral("Pizzeria ") + kPizza);
      f.place->setEditText(QStringLiteral("Peña"));
      // U+202E is an invisible direction mark. It is dropped without a question, so "Uwagi" must
      // not be listed.
      f.comments->setPlainText(QStringLiteral("bez zmian") + QChar(0x202E));
      f.readOnly->setText(kPizza);
      MessageBoxRecorder boxes(answer);
      const bool yes = answer == MessageBoxRequest::Answer::Yes;
      // True tells the caller to go on saving, false to stay in the form.
      QCOMPARE(forms::confirmStorableInputs(&f.dialog), yes);
      // Two inputs have something to report, yet they share a single question.
      QCOMPARE(int(boxes.boxes().size()), 1);
      const QString question = boxes.boxes().front().text;
      QVERIFY2(question.contains(QStringLiteral("• Nazwa: „") + kPizza), qPrintable(question));
      // A letter with a plain counterpart is replaced by it, "Peña" becoming "Pena"; the pizza
      // sign has none and becomes "?".
      QVERIFY2(question.contains(QStringLiteral("• Miejscowość: „ñ” (U+00F1) — zostanie zapisane jako „Pena”")),
               qPrintable(question));
      QVERIFY(!question.contains(QStringLiteral("Uwagi")));
      // The override goes whatever the answer; a read-only input is not the form's to save.
      QCOMPARE(f.comments->toPlainText(), QStringLiteral("bez zmian"));
      QCOMPARE(f.readOnly->text(), kPizza);
      QCOMPARE(f.name->text(), yes ? QStringLiteral("Pizzeria ?") : QStringLiteral("Pizzeria ") + kPizza);
      QCOMPARE(f.place->currentText(), yes ? QStringLiteral("Pena") : QStringLiteral("Peña"));
      // After No the focus goes to the first input listed. It may arrive only through the event
      // loop, hence the waiting check.
      if (!yes) QTRY_VERIFY(f.name->hasFocus());
    }
  }

  void textsTheDatabaseKeepsAskNothing() {
    Form f;
    f.name->setText(QStringLiteral("Zażółć gęślą jaźń – „€”"));
    // Set to answer No, so the true below can only mean that nothing was asked.
    MessageBoxRecorder boxes(MessageBoxRequest::Answer::No);
    QVERIFY(forms::confirmStorableInputs(&f.dialog));
    QVERIFY(boxes.boxes().empty());
  }
};

QTEST_MAIN(StorableInputsTest)
#include "StorableInputs_test.moc"
