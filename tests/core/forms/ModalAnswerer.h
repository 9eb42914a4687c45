#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers the next modal dialog of a type: a timer owned by this object looks every 10 ms
// for the active modal window and, once it is a T, hands it to the answer (which usually
// clicks a button). After two seconds it gives up and closes whatever modal dialog is
// open, so a broken test fails instead of hanging. Scope it to the test.
template <class T>
class ModalAnswerer : public QObject {
 public:
  explicit ModalAnswerer(std::function<void(T*)> answer, int times = 1) : answer_(std::move(answer)), left_(times) {
    clock_.start();
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start(10);
  }

  int answered() const { return answered_; }

 private:
  void tick() {
    if (left_ <= 0) {
      timer_.stop();
      return;
    }
    if (clock_.elapsed() > 2000) {  // the dialog never came, or is another one: do not hang
      timer_.stop();
      if (auto* stray = qobject_cast<QDialog*>(QApplication::activeModalWidget())) stray->reject();
      return;
    }
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      if (last_ && dialog == last_) return;  // still closing after the previous answer
      last_ = dialog;
      --left_;
      ++answered_;
      answer_(dialog);
      // A check that failed inside the answer leaves the dialog open: close it so the test
      // reports the failure instead of waiting forever.
      if (QTest::currentTestFailed() && dialog->isVisible()) dialog->reject();
    }
  }

  std::function<void(T*)> answer_;
  QTimer timer_;
  QElapsedTimer clock_;
  int left_;
  int answered_ = 0;
  QPointer<QObject> last_;
};
