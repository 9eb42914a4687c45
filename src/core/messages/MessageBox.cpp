#include "core/messages/MessageBox.h"

#include "core/log/Logging.h"
#include "platform/system/TerminationSignals.h"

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
    case MessageBoxRequest::Icon::None: return QMessageBox::NoIcon;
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

// While the program ends on a termination signal nobody may be there to answer a box
// (a log-out, a shut-down, `systemctl stop`): the box is written to the log instead and
// answered as a closed box is, so the shut-down goes on.
Answer answerUnshown(const MessageBoxRequest& request) {
  static thread_local bool logging = false;  // the log may show its lines in a box itself
  if (!logging) {
    logging = true;
    const QString source = QStringLiteral("CommonCode\\class\\Messages showMessageBox ");
    getLogging().error(source + QStringLiteral("not shown while ending on a signal: ") + request.caption +
                       QStringLiteral(": ") + request.text);
    logging = false;
  }
  return request.buttons == MessageBoxRequest::Buttons::Ok ? Answer::Ok : Answer::No;
}

}  // namespace

Answer presentMessageBox(const MessageBoxRequest& request) {
  if (platform::TerminationSignals::received() != 0) return answerUnshown(request);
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
