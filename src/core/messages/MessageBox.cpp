#include "core/messages/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <cstdio>

namespace {

using Answer = MessageBoxRequest::Answer;

QMessageBox::Icon toQtIcon(MessageBoxRequest::Icon icon) {
  switch (icon) {
    case MessageBoxRequest::Icon::Information: return QMessageBox::Information;
    case MessageBoxRequest::Icon::Warning: return QMessageBox::Warning;
    case MessageBoxRequest::Icon::Error: return QMessageBox::Critical;
    case MessageBoxRequest::Icon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// A modal box without an owner window, as every catalogue box is.
Answer showWithQt(const MessageBoxRequest& request) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // No windows in this process (a command-line tool): the text goes to the error output.
    std::fprintf(stderr, "%s: %s\n", qPrintable(request.caption), qPrintable(request.text));
    return request.buttons == MessageBoxRequest::Buttons::Ok ? Answer::Ok : Answer::No;
  }
  QMessageBox box(toQtIcon(request.icon), request.caption, request.text);
  if (request.buttons == MessageBoxRequest::Buttons::Ok) {
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
  }
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(request.defaultButton == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

MessageBoxPresenter& presenter() {
  static MessageBoxPresenter current;
  return current;
}

}  // namespace

Answer presentMessageBox(const MessageBoxRequest& request) {
  // Windows live on the UI thread: a box asked for by a worker is shown there, and the
  // worker waits for the answer. The UI thread then runs an event loop (runBlockingCall).
  QCoreApplication* app = QCoreApplication::instance();
  if (app != nullptr && QThread::currentThread() != app->thread()) {
    Answer answer = Answer::Ok;
    QMetaObject::invokeMethod(app, [&answer, &request] { answer = presentMessageBox(request); },
                              Qt::BlockingQueuedConnection);
    return answer;
  }
  return presenter() ? presenter()(request) : showWithQt(request);
}

void setMessageBoxPresenter(MessageBoxPresenter newPresenter) { presenter() = std::move(newPresenter); }
