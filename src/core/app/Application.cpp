#include "core/app/Application.h"

#include "core/log/Logging.h"
#include "core/messages/Messages.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    const QString text = QString::fromUtf8(e.what());
    getLogging().error(QStringLiteral("CommonCode\\class\\Application Application::notify ") + text);
    showMessageBox(MessageType::Error, text);
  } catch (...) {
    getLogging().error(QStringLiteral("CommonCode\\class\\Application Application::notify unknown exception"));
    showMessageBox(MessageType::Error, QString());
  }
  return false;
}
