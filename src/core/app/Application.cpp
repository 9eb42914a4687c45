#include "core/app/Application.h"

#include "core/app/QtTranslations.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "platform/system/TerminationSignals.h"
#include "platform/widgets/ScreenFit.h"

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv),
      terminationSignals_(std::make_unique<platform::TerminationSignals>()),
      screenFitter_(std::make_unique<platform::ScreenFitter>()) {
  connect(terminationSignals_.get(), &platform::TerminationSignals::requested, this, &Application::terminate);
  // Qt's own dialogs and buttons speak Polish as the program does; without the installed
  // translations they stay in English, which is no reason not to start.
  installQtPolishTranslations(*this);
}

Application::~Application() = default;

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

bool Application::isTerminating() { return platform::TerminationSignals::received() != 0; }

void Application::terminate(int signalNumber) {
  getLogging().debug(QStringLiteral("CommonCode\\class\\Application Application::terminate signal ") +
                     QString::number(signalNumber));
  // The windows get their close events as when the user closes them (open dialogs end as
  // cancelled); then every message loop ends, also when a window would not close.
  closeAllWindows();
  exit(0);
}
