/*
 * Passes files, addresses and programs to the platform layer and turns its failures into log
 * entries that share one source prefix. The mail and web helpers only add a scheme and go through
 * openFile, so a refusal is logged there. Running a program also answers whether it succeeded.
 */
#include "core/log/Logging.h"
#include "core/utils/Methods.h"
#include "platform/system/Process.h"
#include "platform/system/ShellOpen.h"
#include "platform/text/ErrorText.h"

namespace {

const QString kSource = QStringLiteral("CommonCode\\code\\Methods ");

// The value Windows gave for a wait that timed out; kept so that logs read the same.
constexpr int kWaitTimeout = 258;

}  // namespace

void openFile(const QString& fileOrAddress) {
  // A refusal comes back as false and other failures may come as exceptions; both end in the log,
  // so callers need no handling for either.
  try {
    if (!platform::openWithDesktop(fileOrAddress)) {
      getLogging().error(kSource + QStringLiteral("openFile ") + QStringLiteral("nie można otworzyć: ") + fileOrAddress);
    }
  } catch (const std::exception& e) {
    getLogging().error(kSource + QStringLiteral("openFile ") + platform::errorText(e));
  }
}

void openMailTo(const QString& email) { openFile(QStringLiteral("mailto:") + email); }

// The scheme is added unconditionally, so the address must come without one.
void openWebPage(const QString& address) { openFile(QStringLiteral("http://") + address); }

bool executeExternalProgram(const QString& program, const QStringList& arguments, int timeoutMs, int* exitCode) {
  const platform::ProcessResult result = platform::runProcess(program, arguments, timeoutMs);
  const QString prefix = kSource + QStringLiteral("executeExternalProgram ");
  if (!result.started) {
    getLogging().error(prefix + result.error);
    return false;
  }
  if (!result.finished) {
    getLogging().error(prefix + QString::number(kWaitTimeout));
    return false;
  }
  // Stored before the crash and exit code checks, so a caller also gets the code of a program that
  // failed. After a start failure or a time-out the caller's variable keeps its old value, so set
  // it beforehand if it is read regardless of the answer.
  if (exitCode != nullptr) *exitCode = result.exitCode;
  if (result.crashed) {
    getLogging().error(prefix + result.error);
    return false;
  }
  if (result.exitCode != 0) {
    getLogging().error(prefix + program + QStringLiteral(" exit code ") + QString::number(result.exitCode));
    return false;
  }
  return true;
}
