/*
 * Turns one run of the application object into an exit code; init() returns only after the user
 * interface has ended, and finish() follows a refused start too.
 */
#include "Entry.h"

#include "core/app/App.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "online/OnlineServices.h"

namespace {

constexpr int kServiceEdition = 2;
const char kVersion[] = "2017.02";

}  // namespace

int runTocarra(const QString& programPath, std::unique_ptr<IUserInterface> ui) {
  try {
    registerOnlineServices();
    App& app = newApp(kServiceEdition, QString::fromLatin1(kVersion), programPath, std::move(ui));
    // Kept in a local, since finish() deletes the object app refers to.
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
