// The services this folder adds to the start-up and shut-down of the application object:
// the program password check, the settings store and the colour service.

#include "core/app/App.h"
#include "core/config/Editions.h"
#include "core/forms/TFormTextBox.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/password/Password.h"
#include "core/settings/XmlParser.h"

#include "MessageBoxRecorder.h"
#include "ModalAnswerer.h"
#include "TempHome.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QString programPath() { return qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/tocarra"); }

// Stores the password through the program's own model, with the same edition number, version and
// program path as the tests' newApp() calls, so getPasswordFile() names the file the start-up
// check will read. Call it after init() has made the temporary home and before the application
// object starts.
void setPassword(const QString& text) {
  auto configuration = newConfiguration(2, QStringLiteral("2017.02"), programPath());
  MessageBoxRecorder boxes;
  QVERIFY(newPassword(0, configuration->getPasswordFile(), getLogging())->accept(text));
}

// Types each text into the password dialog and presses OK; cancels after the last one.
void answerPassword(TFormTextBox* form, const QStringList& texts, bool cancelAtEnd) {
  auto* edit = form->findChild<QLineEdit*>(QStringLiteral("edtText"));
  // One dialog takes all the tries: a refused text leaves it open, and setText() replaces what was
  // typed before.
  for (const QString& text : texts) {
    edit->setText(text);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
  }
  if (cancelAtEnd) QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
}

}  // namespace

class AppStartupTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { home = std::make_unique<TempHome>(); }
  void cleanup() { home.reset(); }

  void withoutPasswordTheServicesLiveForTheRunAndSettingsAreSavedAtTheEnd() {
    // Rejects a password dialog if one does appear, so the test fails on the count below instead
    // of waiting for input.
    ModalAnswerer<TFormTextBox> unexpected([](TFormTextBox* form) { form->reject(); });
    App& app = newApp(2, QStringLiteral("2017.02"), programPath(), nullptr);
    QVERIFY(app.init());
    QCOMPARE(unexpected.answered(), 0);
    QVERIFY(getColors() != nullptr);
    QVERIFY(app.getSettings() != nullptr);
    // Copied now, because finish() ends the application object and its configuration with it.
    const QString settingsFile = app.getConfiguration()->getSettingsFile();
    app.getSettings()->set(QStringLiteral("TaxExemption"), true, QStringLiteral("art. 113"));
    // set() changes the value in memory only; the file is written by finish().
    QVERIFY(!QFile::exists(settingsFile));
    app.finish();
    QVERIFY(getApp() == nullptr);
    QVERIFY(getColors() == nullptr);
    XmlParser::records records;
    QVERIFY(XmlParser::loadFromFile(settingsFile, records));
    QCOMPARE(records, XmlParser::records({{"TaxExemption", true, "art. 113"}}));
  }

  void theSettingsOfTheLastRunAreReadAtStart() {
    {
      App& app = newApp(2, QStringLiteral("2017.02"), programPath(), nullptr);
      QVERIFY(app.init());
      // XML readers that follow the standard turn a raw CR LF into LF, so a note of two lines
      // shows whether the carriage return survives saving and loading.
      app.getSettings()->set(QStringLiteral("WzNotes"), true, QStringLiteral("linia 1\r\nlinia 2"));
      app.finish();
    }
    App& app = newApp(2, QStringLiteral("2017.02"), programPath(), nullptr);
    QVERIFY(app.init());
    QCOMPARE(app.getSettings()->get(QStringLiteral("WzNotes")), std::make_pair(true, QStringLiteral("linia 1\r\nlinia 2")));
    app.finish();
  }

  void aCancelledPasswordRefusesTheStartAndTouchesNothing() {
    setPassword(QStringLiteral("Serwisant"));
    MessageBoxRecorder boxes;
    // The second text differs from the stored password only in the case of its first letter, so
    // its refusal shows that case counts.
    ModalAnswerer<TFormTextBox> answer(
        [](TFormTextBox* form) { answerPassword(form, {QStringLiteral("Zlehaslo"), QStringLiteral("serwisant")}, true); });
    App& app = newApp(2, QStringLiteral("2017.02"), programPath(), nullptr);
    // The configuration is there from newApp() on, even before init(); the paths are kept for the
    // checks after finish().
    const QString iniPath = app.getConfiguration()->getIniPath();
    const QString settingsFile = app.getConfiguration()->getSettingsFile();
    QVERIFY(!app.init());
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(boxes.boxes().size(), size_t(2));  // two wrong tries, then cancelled
    QCOMPARE(boxes.boxes()[0].text, getMessage(10).text);
    QVERIFY(getColors() == nullptr);
    // finish() follows a refused init() too, and must then write neither file.
    app.finish();
    QVERIFY(!QFile::exists(iniPath));
    QVERIFY(!QFile::exists(settingsFile));
  }

  void theRightPasswordLetsTheProgramStart() {
    setPassword(QStringLiteral("Serwisant"));
    MessageBoxRecorder boxes;
    ModalAnswerer<TFormTextBox> answer([](TFormTextBox* form) {
      QCOMPARE(form->windowTitle(), QStringLiteral("Hasło"));
      QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("edtText"))->text(), QString());
      // The blanks around the text do not count, so this is accepted at the first try with no
      // message box. The dialog then closes by itself, hence no click on the closing button.
      answerPassword(form, {QStringLiteral("  Serwisant ")}, false);
    });
    App& app = newApp(2, QStringLiteral("2017.02"), programPath(), nullptr);
    QVERIFY(app.init());
    QCOMPARE(answer.answered(), 1);
    QVERIFY(boxes.boxes().empty());
    app.finish();
  }

 private:
  std::unique_ptr<TempHome> home;
};

QTEST_MAIN(AppStartupTest)
#include "AppStartup_test.moc"
