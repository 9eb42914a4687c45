/*
 * Builds log lines from one shared method prefix: a debug line is dropped when the log is null,
 * while an error then goes to getLogging(), so the failure is still recorded.
 */
#include "mainwindow/MainWindowLog.h"

#include "core/log/Logging.h"
#include "platform/text/ErrorText.h"

#include <QString>

namespace {
QString lineOf(const char* method) { return QStringLiteral("LumenoCode\\Unit1 TFormMain::") + QLatin1String(method); }
}  // namespace

void logMainWindowDebug(ILogging* log, const char* method) {
  if (log) log->debug(lineOf(method));
}

void logMainWindowError(ILogging* log, const char* method, int line, const std::exception& e) {
  ILogging& target = log ? *log : getLogging();
  target.error(lineOf(method) + QLatin1Char(' ') + QString::number(line) + QLatin1Char(' ') + platform::errorText(e));
}
