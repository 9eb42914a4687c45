// The progress window: made only over an owner, captioned by the caller, stepped and closed.

#include "online/progress/TProgressBarForm.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

// The private slots are the tests, which QTest calls in the order of their declaration. Closing
// takes the owning pointer by reference and leaves it null.
class ProgressWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutAnOwnerThereIsNoWindow() {
    std::unique_ptr<TProgressBarForm> window = showProgressBarForm(nullptr, QStringLiteral("Trwa wysyłanie..."));
    QVERIFY(window == nullptr);
    closeProgressBarForm(window);  // does nothing
    // topLevelWidgets() lists hidden windows too, so this also rules out one that was made and not
    // shown.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
  }

  void theCallersCaptionShowsOverABusyBarCentredOnTheOwner() {
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    owner.show();
    std::unique_ptr<TProgressBarForm> window = showProgressBarForm(&owner, kSendingCaption);
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblOperation"))->text(), QStringLiteral("Trwa wysyłanie..."));
    auto* bar = window->findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QVERIFY(bar != nullptr);
    QVERIFY(!bar->isEnabled());
    QCOMPARE(bar->maximum(), 0);  // a busy indicator
    QCOMPARE(window->size(), QSize(400, 109));
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    // QRect rounds its centre down: the owner spans 100 to 899 and 100 to 699, which gives (499,
    // 399). A window of 400 × 109 has that centre when its corner is at (300, 345).
    QCOMPARE(window->geometry().center(), owner.geometry().center());
    // The steps add up: two calls with 2 make 4.
    stepProgressBarForm(window.get(), 2);
    stepProgressBarForm(window.get(), 2);
    QCOMPARE(window->steps(), 4);
    // QPointer turns null when the object is destroyed. No event loop runs between closing and the
    // check, so a deletion put off with deleteLater() would fail here.
    QPointer<TProgressBarForm> watch = window.get();
    closeProgressBarForm(window);
    QVERIFY(window == nullptr);
    QVERIFY(watch.isNull());
  }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ProgressWindowTest)
#include "TProgressBarForm_test.moc"
