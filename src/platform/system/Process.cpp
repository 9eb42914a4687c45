/*
 * Runs one program to its end and fills the result in stages: started, then finished, then crashed
 * or an exit code.
 */
#include "platform/system/Process.h"

#include <QProcess>

namespace platform {

ProcessResult runProcess(const QString& program, const QStringList& arguments, int timeoutMs) {
  ProcessResult result;
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  // A program that reads its input sees the end at once instead of waiting for it.
  process.setStandardInputFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted(-1)) {
    result.error = process.errorString();
    return result;
  }
  result.started = true;
  if (!process.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs)) {
    result.error = process.errorString();
    process.kill();
    // Waits for the killed program to be gone. The result carries no output, even when some was
    // written before the time-out.
    process.waitForFinished(5000);
    return result;
  }
  result.finished = true;
  result.output = process.readAllStandardOutput();
  result.errorOutput = process.readAllStandardError();
  result.crashed = process.exitStatus() == QProcess::CrashExit;
  result.exitCode = result.crashed ? -1 : process.exitCode();
  if (result.crashed) result.error = process.errorString();
  return result;
}

}  // namespace platform
