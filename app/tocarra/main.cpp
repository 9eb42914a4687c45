// The entry of the service edition: builds the application object for edition 2, runs it,
// and turns the outcome into the exit code.

#include "TocarraUserInterface.h"
#include "core/app/App.h"
#include "core/app/Application.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"

namespace {

constexpr int kServiceEdition = 2;
const char kVersion[] = "2017.02";

constexpr int kExitNormal = 0;
constexpr int kExitRefused = 1;      // another instance runs
constexpr int kExitStartFailed = 2;  // the start-up failed; the user was told

}  // namespace

int main(int argc, char** argv) {
  Application application(argc, argv);
  try {
    App& app = newApp(kServiceEdition, QString::fromLatin1(kVersion), QCoreApplication::applicationFilePath(),
                      std::make_unique<TocarraUserInterface>());
    const bool started = app.init();
    app.finish();
    return started ? kExitNormal : kExitRefused;
  } catch (const std::exception& e) {
    getLogging().error(QStringLiteral("Tocarra wWinMain ") + QString::fromUtf8(e.what()));
    showMessageById(1);
  } catch (...) {
    getLogging().error(QStringLiteral("Tocarra wWinMain"));
    showMessageBox(MessageType::Error, QString());
  }
  return kExitStartFailed;
}
