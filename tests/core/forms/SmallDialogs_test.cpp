// The small generic dialogs driven by their control names.

#include "core/colors/MemoBox.h"
#include "core/forms/ITextBox.h"
#include "core/forms/MemoText.h"
#include "core/forms/TFormAnnouncement.h"
#include "core/forms/TFormCheckListBox.h"
#include "core/forms/TFormMemoBox.h"
#include "core/forms/TFormNewDocument.h"
#include "core/forms/TFormSelectDirectory.h"
#include "core/forms/TFormTextBox.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/optionlists/ConfigurableList.h"

#include "Controls.h"
#include "MessageBoxRecorder.h"
#include "ModalAnswerer.h"
#include "TempHome.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// Sends a press and a release as a user would, so a disabled button does not react.
void click(QWidget* parent, const char* name) { QTest::mouseClick(child<QPushButton>(parent, name), Qt::LeftButton); }

// A text model that takes one word only and remembers what it was offered.
class WordModel final : public ITextBox {
 public:
  // The tests keep the model on the stack, so releasing it must not delete it.
  void release() override {}
  QString getCaption() const override { return QStringLiteral("Słowo"); }
  QString getPrompt() const override { return QStringLiteral("Wpisz słowo:"); }
  // The dialog passes this on to the edit as its maxLength.
  int getMaxLength() const override { return 12; }
  bool isMasked() const override { return masked; }
  // The result steers the dialog: false keeps it open, true closes it with success. The text is
  // recorded before it is judged, so refused words are in the list as well.
  bool accept(const QString& text) override {
    offered << text;
    return text == QLatin1String("tak");
  }

  bool masked = false;
  QStringList offered;
};

// A note model that remembers what it was given and can refuse it, as a failed save does.
class NoteModel final : public IMemoBox {
 public:
  // Does nothing for the same reason as in WordModel: the test owns the object.
  void release() override {}
  QString getCaption() const override { return QStringLiteral("Notatka dla nabywcy: Nowak"); }
  QString getText() const override { return QStringLiteral("stara notatka"); }
  // Counted in stored characters, where a line break takes two.
  int getMaxLength() const override { return 250; }
  // A refused note is recorded too, so a test can tell a refusal from a dialog that never asked.
  bool accept(const QString& text) override {
    offered << text;
    return !refuse;
  }

  bool refuse = false;
  QStringList offered;
};

}  // namespace

// The tests share one pattern: create a ModalAnswerer, call the blocking show function, then check
// its result and what the model, list, ini or edit received. The lambda runs inside the show call,
// so whatever it finds out must leave through captured variables. Files go under the shared home
// folder, and each test uses names of its own there.
class SmallDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { initLogging(home.root() + QStringLiteral("/logs"), 1, 0); }

  void textBoxShowsTheModelAndTrimsTheText() {
    WordModel model;
    // Written inside the lambda while the dialog is still open; once the show call has returned,
    // it is too late to ask whether the refusal left the window up.
    bool refusedStayedOpen = false;
    ModalAnswerer<TFormTextBox> answer([&](TFormTextBox* form) {
      QCOMPARE(form->windowTitle(), QStringLiteral("Słowo"));
      QCOMPARE(child<QGroupBox>(form, "GroupBox1")->title(), QStringLiteral("Wpisz słowo:"));
      auto* edit = child<QLineEdit>(form, "edtText");
      QCOMPARE(edit->maxLength(), 12);
      QCOMPARE(edit->text(), QStringLiteral("start"));
      QVERIFY(child<QToolButton>(form, "btnShow")->isHidden());
      // The model takes only "tak", so this OK is refused and the same dialog goes on to the
      // second attempt.
      edit->setText(QStringLiteral("nie"));
      click(form, "btnOk");
      refusedStayedOpen = form->isVisible() && edit->text() == QLatin1String("nie");
      // Seven characters, so the limit of 12 does not cut them; the blanks and the tab must be
      // gone when the model sees the text.
      edit->setText(QStringLiteral("  tak\t "));
      QTest::keyClick(edit, Qt::Key_Return);  // Enter is OK
    });
    QVERIFY(showFormTextBox(nullptr, model, QStringLiteral("start")));
    QVERIFY(refusedStayedOpen);
    // One offer for each OK, the refused one first, the second already trimmed.
    QCOMPARE(model.offered, QStringList({"nie", "tak"}));
  }

  void textBoxEscapeAndCancelGiveFalseWithoutAsking() {
    WordModel model;
    {
      ModalAnswerer<TFormTextBox> answer(
          [](TFormTextBox* form) { QTest::keyClick(child<QLineEdit>(form, "edtText"), Qt::Key_Escape); });
      // The starting text is one the model would accept, so false can only come from leaving the
      // dialog.
      QVERIFY(!showFormTextBox(nullptr, model, QStringLiteral("tak")));
    }
    {
      // A second answerer in a scope of its own, because the first has used up its single answer.
      ModalAnswerer<TFormTextBox> answer([](TFormTextBox* form) { click(form, "btnClose"); });
      QVERIFY(!showFormTextBox(nullptr, model, QStringLiteral("tak")));
    }
    // Checked once for both ways out: neither Escape nor the close button may reach accept.
    QVERIFY(model.offered.isEmpty());
  }

  void textBoxMasksASecretAndShowsItOnRequest() {
    WordModel model;
    model.masked = true;
    ModalAnswerer<TFormTextBox> answer([](TFormTextBox* form) {
      auto* edit = child<QLineEdit>(form, "edtText");
      auto* show = child<QToolButton>(form, "btnShow");
      QVERIFY(show->isVisible());
      QCOMPARE(edit->echoMode(), QLineEdit::Password);
      // The button toggles: the first click shows the text, the second hides it again.
      QTest::mouseClick(show, Qt::LeftButton);
      QCOMPARE(edit->echoMode(), QLineEdit::Normal);
      QTest::mouseClick(show, Qt::LeftButton);
      QCOMPARE(edit->echoMode(), QLineEdit::Password);
      click(form, "btnClose");
    });
    QVERIFY(!showFormTextBox(nullptr, model, QString()));
    // The false above would also come from a dialog closed after the two seconds, so the count
    // proves that the checks in the lambda ran.
    QCOMPARE(answer.answered(), 1);
  }

  // Typing or pasting into the middle of a full memo keeps the text after the cursor: only
  // what was inserted is cut, and a line break counts two stored characters.
  void memoLimitCutsOnlyWhatWasInserted() {
    QPlainTextEdit memo;
    // The limit counts stored characters. "abcdef" uses 6 of the 10, which leaves 4 for the
    // insertion below.
    forms::limitMemo(&memo, 10);
    memo.setPlainText(QStringLiteral("abcdef"));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(3);
    // This would need 3 + 2 + 1 = 6. "XYZ" takes 3 of the 4 free places, the line break needs two
    // and only one is left, so the cut starts there and takes "W" with it.
    cursor.insertText(QStringLiteral("XYZ\nW"));
    QCOMPARE(memo.toPlainText(), QStringLiteral("abcXYZdef"));  // "W" and the line break did not fit
    // Lines added by the program are exempt from the limit: 9 characters, a break counted as 2 and
    // 16 more make 27, well over 10, and all of it stays.
    forms::appendMemoLine(&memo, QStringLiteral("dopisek programu"));
    QCOMPARE(memo.toPlainText(), QStringLiteral("abcXYZdef\ndopisek programu"));
  }

  void memoBoxShowsTheNoteAndHandsTheTrimmedTextToTheModel() {
    NoteModel model;
    ModalAnswerer<TFormMemoBox> answer([](TFormMemoBox* form) {
      QCOMPARE(form->windowTitle(), QStringLiteral("Notatka dla nabywcy: Nowak"));
      auto* memo = child<QPlainTextEdit>(form, "memoText");
      QCOMPARE(memo->toPlainText(), QStringLiteral("stara notatka"));
      memo->setPlainText(QString(300, QLatin1Char('x')));  // stops at the limit
      QCOMPARE(memo->toPlainText().size(), 250);
      // Line breaks are stored as CR LF: each counts twice against the limit.
      memo->setPlainText(QString(100, QLatin1Char('\n')) + QString(100, QLatin1Char('y')));
      // The 100 line breaks use 200 of the 250 places, so 50 of the 100 letters remain.
      QCOMPARE(memo->toPlainText(), QString(100, QLatin1Char('\n')) + QString(50, QLatin1Char('y')));
      memo->setPlainText(QStringLiteral(" pierwsza\ndruga \n"));
      click(form, "btnOk");
    });
    QVERIFY(showFormMemoBox(nullptr, model));
    // The outer blank, the trailing blank and the last break are trimmed, and the inner break
    // reaches the model as CR LF.
    QCOMPARE(model.offered, QStringList{QStringLiteral("pierwsza\r\ndruga")});

    // The first answerer is still in scope but spent, so it leaves this second dialog alone.
    ModalAnswerer<TFormMemoBox> erase([](TFormMemoBox* form) { click(form, "btnDelete"); });
    QVERIFY(showFormMemoBox(nullptr, model));
    // Deleting goes through accept as well, with an empty text, and counts as success.
    QCOMPARE(model.offered.last(), QString());
  }

  void memoBoxStaysOpenWhenTheNoteIsNotStored() {
    NoteModel model;
    model.refuse = true;
    bool stayedOpen = false;
    ModalAnswerer<TFormMemoBox> answer([&](TFormMemoBox* form) {
      child<QPlainTextEdit>(form, "memoText")->setPlainText(QStringLiteral("nowa"));
      click(form, "btnOk");
      // The text must still be there after a refusal, or the user would lose what was typed.
      stayedOpen = form->isVisible() && child<QPlainTextEdit>(form, "memoText")->toPlainText() == u"nowa";
      // The only way out here: OK has left the dialog open, and the answerer stops after its one
      // answer, so without this the show call would not return.
      form->reject();
    });
    QVERIFY(!showFormMemoBox(nullptr, model));
    QVERIFY(stayedOpen);
    // Leaving by reject does not offer the text a second time.
    QCOMPARE(model.offered, QStringList{QStringLiteral("nowa")});
  }

  void checkListOkWritesTheMarksAndCancelChangesNothing() {
    // The trailing slash matters, as file names are appended to this text directly.
    const QString folder = home.root() + QStringLiteral("/Settings/");
    QDir().mkpath(folder);
    // The same list serves all three dialogs, so marks leaking from a cancelled one would show up
    // in the final count.
    auto list = newConfigurableList(0, folder);
    // Looks the row up by its text, so the test does not depend on the order of the rows.
    const auto untick = [](TFormCheckListBox* form, const QString& text) {
      auto* box = child<QListWidget>(form, "listBox");
      QCOMPARE(box->count(), 15);
      QCOMPARE(form->windowTitle(), QStringLiteral("Konfiguracja form płatności"));
      for (int row = 0; row < box->count(); ++row)
        if (box->item(row)->text() == text) box->item(row)->setCheckState(Qt::Unchecked);
    };
    {
      ModalAnswerer<TFormCheckListBox> answer([&](TFormCheckListBox* form) {
        untick(form, QStringLiteral("PayPal"));
        click(form, "btnAnuluj");
      });
      QVERIFY(!showFormCheckListBox(nullptr, *list));
    }
    {
      ModalAnswerer<TFormCheckListBox> answer([&](TFormCheckListBox* form) {
        untick(form, QStringLiteral("PayU"));
        // Sent to the list and not to the window, since a user's key arrives at the control in
        // use; the dialog must still get it.
        QTest::keyClick(child<QListWidget>(form, "listBox"), Qt::Key_Escape);
      });
      QVERIFY(!showFormCheckListBox(nullptr, *list));
    }
    // Neither cancel may create the file. This has to be checked before the OK below writes it.
    QVERIFY(!QFile::exists(folder + QStringLiteral("PaymentForm.xml")));
    {
      ModalAnswerer<TFormCheckListBox> answer([&](TFormCheckListBox* form) {
        untick(form, QStringLiteral("wekslem"));
        QTest::keyClick(child<QListWidget>(form, "listBox"), Qt::Key_Return);  // Enter is OK
      });
      QVERIFY(showFormCheckListBox(nullptr, *list));
    }
    QStringList strings;
    // A second list reads the folder afresh, so the check sees what was stored and not what the
    // first list holds in memory.
    newConfigurableList(0, folder)->fillStrings(strings);
    // 15 entries less the one unticked with OK; "PayPal", unticked only in a cancelled dialog, is
    // still there.
    QCOMPARE(strings.size(), 14);
    QVERIFY(!strings.contains(QStringLiteral("wekslem")));
    QVERIFY(strings.contains(QStringLiteral("PayPal")));
  }

  // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once per
  // row.
  void newDocumentQuestionByCount_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // One document has a wording of its own, without the number; 2 and 4 are the ends of the range
    // that shares the next wording, and 5 starts the one after it.
    QTest::newRow("1") << 1 << QStringLiteral("Czy wystawić nową fakturę \ndla wybranej pozycji ?");
    QTest::newRow("2") << 2 << QStringLiteral("Czy wystawić 2 nowe faktury \ndla wybranych pozycji ?");
    QTest::newRow("4") << 4 << QStringLiteral("Czy wystawić 4 nowe faktury \ndla wybranych pozycji ?");
    QTest::newRow("5") << 5 << QStringLiteral("Czy wystawić 5 nowych faktur \ndla wybranych pozycji ?");
    QTest::newRow("22") << 22 << QStringLiteral("Czy wystawić 22 nowych faktur \ndla wybranych pozycji ?");
  }

  void newDocumentQuestionByCount() {
    QFETCH(int, count);
    QFETCH(QString, text);
    // The text comes from a static function, so no dialog is opened here.
    QCOMPARE(TFormNewDocument::questionText(count), text);
  }

  // The codes do not follow the order of the buttons: the first gives 6, the second 4, and the
  // remaining three give 1, 2 and 3. Callers depend on these numbers, so they must not be
  // renumbered by position.
  void newDocumentAnswers_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<int>("answer");
    QTest::newRow("Wczytaj") << "RadioButton1" << false << 6;
    QTest::newRow("Zapisz") << "RadioButton2" << false << 4;
    QTest::newRow("Zapis + Wydruk") << "RadioButton3" << false << 1;
    QTest::newRow("Zapis + PDF") << "RadioButton4" << false << 2;
    QTest::newRow("Zapis + E-mail") << "RadioButton5" << false << 3;
    // Restricting disables buttons 2 to 4, while the fifth stays usable and keeps its code.
    QTest::newRow("restricted e-mail") << "RadioButton5" << true << 3;
    // An empty name tells the test to press Cancel instead of choosing a button.
    QTest::newRow("cancelled") << "" << false << 7;
  }

  void newDocumentAnswers() {
    QFETCH(QString, radio);
    QFETCH(bool, restricted);
    QFETCH(int, answer);
    ModalAnswerer<TFormNewDocument> answerer([&](TFormNewDocument* form) {
      // The first button is the default, restricted or not.
      QCOMPARE(child<QRadioButton>(form, "RadioButton1")->isChecked(), true);
      for (const char* name : {"RadioButton2", "RadioButton3", "RadioButton4"})
        QCOMPARE(child<QRadioButton>(form, name)->isEnabled(), !restricted);
      QVERIFY(child<QRadioButton>(form, "RadioButton5")->isEnabled());
      if (radio.isEmpty()) {
        click(form, "btnCancel");
        return;
      }
      child<QRadioButton>(form, radio.toLatin1().constData())->click();
      click(form, "btnOk");
    });
    QCOMPARE(showFormNewDocument(nullptr, 3, restricted), answer);
  }

  void announcementIsShownUntilSwitchedOff() {
    // One ini object is used for all three calls, as the choice made in one must be seen by the
    // next.
    auto ini = newIniFile(home.root() + QStringLiteral("/Lumeno.ini"), getLogging());
    {
      ModalAnswerer<TFormAnnouncement> answer([](TFormAnnouncement* form) {
        QCOMPARE(form->windowTitle(), QStringLiteral("Lumeno Zevra"));
        QVERIFY(child<QLabel>(form, "lblStatement")->text().startsWith(QStringLiteral("Pola oznaczone")));
        QCOMPARE(child<QCheckBox>(form, "chkDontShowThisAgain")->text(), QStringLiteral("Nie pokazuj tego okna ponownie"));
        click(form, "btnOK");  // box unticked: comes again
      });
      // Notice 1 keeps its switch under "ZapisSprzedawcy"; notice 0 uses "NoweRR".
      showFormAnnouncement(nullptr, 1, *ini);
      QCOMPARE(answer.answered(), 1);
    }
    // The default passed here is true, so this holds whether the key is absent or stored as true;
    // what matters is that it was not switched off.
    QCOMPARE(ini->getBool(QStringLiteral("Komunikaty"), QStringLiteral("ZapisSprzedawcy"), true), true);
    {
      ModalAnswerer<TFormAnnouncement> answer([](TFormAnnouncement* form) {
        child<QCheckBox>(form, "chkDontShowThisAgain")->setChecked(true);
        click(form, "btnOK");
      });
      showFormAnnouncement(nullptr, 1, *ini);
      QCOMPARE(answer.answered(), 1);
    }
    // With true as the default, false can only come from a stored value.
    QCOMPARE(ini->getBool(QStringLiteral("Komunikaty"), QStringLiteral("ZapisSprzedawcy"), true), false);
    // Switching off one notice leaves the other one on.
    QCOMPARE(ini->getBool(QStringLiteral("Komunikaty"), QStringLiteral("NoweRR"), true), true);
    {
      ModalAnswerer<TFormAnnouncement> answer([](TFormAnnouncement* form) { click(form, "btnOK"); });
      showFormAnnouncement(nullptr, 1, *ini);  // switched off: nothing to answer
      // The answerer sees only the active modal window, so a count of 0 alone would not rule out a
      // window shown without blocking.
      QCOMPARE(answer.answered(), 0);
      // Nor was it left open without waiting for an answer.
      for (QWidget* window : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<TFormAnnouncement*>(window));
    }
  }

  void announcementTextOfTheRrNotice() {
    const QString text = TFormAnnouncement::statement(0);
    QVERIFY(text.startsWith(
        QStringLiteral("Od 1 stycznia 2017 zmienia się sposób wystawiania dokumentów RR w programie Lumeno Zevra.\n            Od tej pory")));
    QVERIFY(text.contains(QStringLiteral("w rejestrze zakupów.\nAby móc skorzystać")));
    // The continuation lines carry their twelve blanks as part of the text, so reformatting the
    // string would change what the user sees.
    QCOMPARE(text.count(QStringLiteral("\n            ")), 3);
    QCOMPARE(TFormAnnouncement::iniKey(0), QStringLiteral("NoweRR"));
  }

  void folderChooserStartsAtTheEditsFolderAndWritesTheChoice() {
    const QString start = home.root() + QStringLiteral("/pdf");
    // Makes the parent folder as well, so both the start and the folder chosen later exist.
    QDir().mkpath(start + QStringLiteral("/inner"));
    QLineEdit edit(start);
    {
      ModalAnswerer<TFormSelectDirectory> answer([&](TFormSelectDirectory* form) {
        // The edit holds the path without a slash at the end; the dialog shows it with one.
        QCOMPARE(child<QLabel>(form, "panelPath")->text(), start + QLatin1Char('/'));
        form->setDirectory(start + QStringLiteral("/inner"));
        click(form, "btnOk");
      });
      QVERIFY(showFormSelectDirectory(nullptr, &edit, home.root()));
    }
    // The chosen path is written back with the trailing slash too.
    QCOMPARE(edit.text(), start + QStringLiteral("/inner/"));
    {
      ModalAnswerer<TFormSelectDirectory> answer([&](TFormSelectDirectory* form) {
        // A different folder is chosen before cancelling, so an edit overwritten by mistake would
        // be noticed.
        form->setDirectory(home.root());
        click(form, "btnAnuluj");
      });
      QVERIFY(!showFormSelectDirectory(nullptr, &edit, home.root()));
    }
    QCOMPARE(edit.text(), start + QStringLiteral("/inner/"));
  }

  void folderChooserFallsBackAndFailsWhenNothingOpens() {
    // This folder is never created, so the dialog has to start from the fallback given as the
    // third argument.
    QLineEdit edit(home.root() + QStringLiteral("/missing"));
    {
      ModalAnswerer<TFormSelectDirectory> answer([&](TFormSelectDirectory* form) {
        QCOMPARE(child<QLabel>(form, "panelPath")->text(), home.root() + QLatin1Char('/'));
        click(form, "btnOk");
      });
      QVERIFY(showFormSelectDirectory(nullptr, &edit, home.root()));
    }
    QCOMPARE(edit.text(), home.root() + QLatin1Char('/'));
    QLineEdit nowhere(home.root() + QStringLiteral("/missing"));
    // No answerer is waiting here, so the exception has to come before any dialog opens, or the
    // test would block.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             showFormSelectDirectory(nullptr, &nowhere, home.root() + QStringLiteral("/missing2")));
  }

 private:
  TempHome home;
  MessageBoxRecorder boxes;
};

QTEST_MAIN(SmallDialogsTest)
#include "SmallDialogs_test.moc"
