// The database connection dialog over a stand-in model, driven by its control names.

#include "core/forms/IDatabaseLogin.h"
#include "core/forms/TFormDatabaseLogin.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"

#include "Controls.h"
#include "MessageBoxRecorder.h"
#include "FileDialogAnswer.h"
#include "ModalAnswerer.h"
#include "TempHome.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Serves the QPushButtons only. The browse button btnChange is a QToolButton, which is no
// QPushButton, so the test that needs it finds and clicks it itself.
void click(QWidget* parent, const char* name) { QTest::mouseClick(child<QPushButton>(parent, name), Qt::LeftButton); }

// A model that answers as told and remembers the connects it was asked for.
class StandInLogin final : public IDatabaseLogin {
 public:
  // Nothing to free: each test keeps the model on its own stack and hands it to the dialog by
  // reference.
  void release() override {}
  QString getServerName() const override { return QStringLiteral("localhost"); }
  QString getDatabasePath() const override { return QStringLiteral("/dane/firma.fdb"); }
  // Differs from getDatabasePath() on purpose of the reset check: after btnReset the path field
  // must go from firma.fdb to Lumeno.fdb, which equal values could not show.
  QString getDefaultDatabasePath() const override { return QStringLiteral("/home/jan/Tocarra/db/Lumeno.fdb"); }
  QString getDatabaseFileName() const override { return QStringLiteral("Lumeno.fdb"); }
  // One server name counts as unreachable. Whatever else a case types, "serwer" included, passes
  // this check.
  bool isHostReachable(const QString& server) const override { return server != QLatin1String("nieosiagalny"); }
  // The request is recorded before the result is returned, so a connect that fails is counted as
  // well. Server and path are joined as "serwer|/DANE/FIRMA.FDB", which lets one string compare
  // check both.
  bool connectDatabase(const QString& server, const QString& path) override {
    connects << server + QLatin1Char('|') + path;
    return connectResult;
  }

  bool connectResult = true;
  QStringList connects;
};

}  // namespace

// The slots share one temporary home and one box recorder, while each builds its own model. The
// dialog is modal, so a test first sets up an answerer whose callback works the form, then calls
// showFormDatabaseLogin, and checks the model and the boxes once that call has returned.
class TFormDatabaseLoginTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { initLogging(home.root() + QStringLiteral("/logs"), 1, 0); }
  // QtTest runs this before each test slot. The recorder lives as long as the whole class, so
  // without the clearing a box from one test would be counted in the next.
  void init() { boxes.clear(); }

  void showsTheValuesInUseAndTheDefaultsWithoutStoringThem() {
    StandInLogin model;
    ModalAnswerer<TFormDatabaseLogin> answer([&](TFormDatabaseLogin* form) {
      QCOMPARE(form->windowTitle(), QStringLiteral("Połączenie z bazą danych"));
      QCOMPARE(child<QLineEdit>(form, "Server")->text(), QStringLiteral("localhost"));
      QCOMPARE(child<QLineEdit>(form, "Database")->text(), QStringLiteral("/dane/firma.fdb"));
      QCOMPARE(child<QLabel>(form, "lblInfo")->text(), QStringLiteral("Przykład ustawień sieciowych w instrukcji programu."));
      // The typed server gives the reset something to undo. After btnReset both fields are
      // checked, and at the end of the test the model must still have no connect: showing or
      // resetting values does not use them.
      child<QLineEdit>(form, "Server")->setText(QStringLiteral("serwer-biuro"));
      click(form, "btnReset");
      QCOMPARE(child<QLineEdit>(form, "Server")->text(), QStringLiteral("localhost"));
      QCOMPARE(child<QLineEdit>(form, "Database")->text(), QStringLiteral("/home/jan/Tocarra/db/Lumeno.fdb"));
      if (!qEnvironmentVariableIsEmpty("TOCARRA_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("TOCARRA_GRAB_DIR") + QStringLiteral("/TFormDatabaseLogin.png"));
      // The callback has to close the dialog itself, as showFormDatabaseLogin returns only after
      // that.
      click(form, "btnAnuluj");
    });
    showFormDatabaseLogin(nullptr, model);
    // Proves that the callback ran. If no dialog had opened, the checks inside it would have been
    // skipped without a failure.
    QCOMPARE(answer.answered(), 1);
    QVERIFY(model.connects.isEmpty());
    QVERIFY(boxes.boxes().empty());
  }

  // Follows the order behind btnPolacz: an unreachable server or a path with no file name ends in
  // a message, with no connect asked for and the dialog still open. Only input that passes both
  // checks reaches connectDatabase, and the dialog closes only when that returns true.
  void connectChecksTheServerAndTheFileNameFirst() {
    struct Case {
      const char* name;
      QString server;
      QString path;
      bool connectResult;
      QString box;  // the message shown, or none
      QString connect;  // the connect asked for, or none
      bool closed;
    };
    const QString noFile = QStringLiteral("Ścieżka do bazy danych nie zawiera nazwy pliku z bazą.\n"
                                          "Domyślnym plikiem jest \"Lumeno.fdb\".");
    // The third row shows that the extension may be in capitals and that the path is passed on
    // unchanged. In the last row the blanks around the input are trimmed, " localhost " becoming
    // "localhost", and the failed connect brings no box from the dialog itself.
    const Case cases[] = {
        {"an unreachable server", QStringLiteral("nieosiagalny"), QStringLiteral("/dane/firma.fdb"), true,
         getMessage(24).text, QString(), false},
        {"a folder without a database file", QStringLiteral("localhost"), QStringLiteral("/dane/"), true, noFile,
         QString(), false},
        {"a file name in capitals", QStringLiteral("serwer"), QStringLiteral("/DANE/FIRMA.FDB"), true, QString(),
         QStringLiteral("serwer|/DANE/FIRMA.FDB"), true},
        {"a connect that fails keeps the dialog open", QStringLiteral(" localhost "), QStringLiteral("/dane/inna.fdb "),
         false, QString(), QStringLiteral("localhost|/dane/inna.fdb"), false},
    };
    for (const Case& c : cases) {
      StandInLogin model;
      model.connectResult = c.connectResult;
      boxes.clear();
      bool closed = true;
      QString focused;
      ModalAnswerer<TFormDatabaseLogin> answer([&](TFormDatabaseLogin* form) {
        child<QLineEdit>(form, "Server")->setText(c.server);
        child<QLineEdit>(form, "Database")->setText(c.path);
        click(form, "btnPolacz");
        // State of the form is copied into locals here, while the form is surely alive; the checks
        // after the modal call use only these copies.
        closed = !form->isVisible();
        focused = form->focusWidget() ? form->focusWidget()->objectName() : QString();
        // A refused or failed connect leaves the dialog open, so it is cancelled here to let the
        // modal call return.
        if (!closed) click(form, "btnAnuluj");
      });
      showFormDatabaseLogin(nullptr, model);
      QVERIFY2(answer.answered() == 1, c.name);
      QVERIFY2(closed == c.closed, c.name);
      // An empty c.connect stands for no connect at all, so the expected list is then empty;
      // otherwise exactly one entry must match.
      QVERIFY2(model.connects == (c.connect.isEmpty() ? QStringList() : QStringList{c.connect}), c.name);
      QVERIFY2(boxes.boxes().size() == (c.box.isEmpty() ? 0u : 1u), c.name);
      if (!c.box.isEmpty()) QVERIFY2(boxes.boxes()[0].text == c.box, c.name);
      // Besides its caption and icon, this message must put the focus back into the path field,
      // where the user has to correct the input.
      if (c.box == noFile) {
        QCOMPARE(boxes.boxes()[0].caption, QStringLiteral("Uwaga!"));
        QCOMPARE(boxes.boxes()[0].icon, MessageBoxRequest::Icon::Warning);
        QCOMPARE(focused, QStringLiteral("Database"));
      }
    }
  }

  // Two modal dialogs are nested here: the click on btnChange inside the form's callback opens the
  // file dialog. Both answerers are therefore set up before the form is shown.
  void theOpenDialogPicksTheDatabaseFile() {
    const QString file = home.root() + QStringLiteral("/Biuro.fdb");
    QFile(file).open(QIODevice::WriteOnly);
    StandInLogin model;
    ModalAnswerer<QFileDialog> pick([&](QFileDialog* dialog) {
      QCOMPARE(dialog->objectName(), QStringLiteral("DatabaseOpenDialog"));
      QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Firebird database (*.fdb)")});
      answerFileDialog(dialog, file);
    });
    ModalAnswerer<TFormDatabaseLogin> answer([&](TFormDatabaseLogin* form) {
      QTest::mouseClick(child<QToolButton>(form, "btnChange"), Qt::LeftButton);
      // The choice lands in the text field and goes no further; the empty list of connects at the
      // end confirms it.
      QCOMPARE(child<QLineEdit>(form, "Database")->text(), file);
      click(form, "btnAnuluj");
    });
    showFormDatabaseLogin(nullptr, model);
    QCOMPARE(pick.answered(), 1);
    QVERIFY(model.connects.isEmpty());
  }

 private:
  TempHome home;
  MessageBoxRecorder boxes;
};

QTEST_MAIN(TFormDatabaseLoginTest)
#include "TFormDatabaseLogin_test.moc"
