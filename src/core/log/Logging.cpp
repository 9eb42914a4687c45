/*
 * Appends timestamped lines to a file and, in mode 2, also shows them in an error box. error() and
 * debug() each check their own mode and then share write(), while theLog() holds the single
 * instance that initLogging() configures.
 */
#include "core/log/Logging.h"

#include "core/messages/Messages.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Formats.h"

#include <QDateTime>
#include <QFile>

namespace {

constexpr int kWrite = 1;
constexpr int kWriteAndShow = 2;

// Any mode other than 1 or 2 counts as off, so 3 or -1 writes nothing.
bool writes(int mode) { return mode == kWrite || mode == kWriteAndShow; }

// Shows a logged line in the error box (from a worker thread too: the box goes to the UI
// thread, see presentMessageBox).
void showLoggedLine(const QString& text) { showMessageBox(MessageType::Error, text); }

}  // namespace

void Logging::init(const QString& path, int errorMode, int debugMode) {
  path_ = path;
  errorMode_ = errorMode;
  debugMode_ = debugMode;
}

void Logging::error(const QString& text) {
  if (!writes(errorMode_)) return;
  // Written before the box opens, so the line is already on disk while the box waits for the user.
  write("ERROR", text);
  if (errorMode_ == kWriteAndShow) showLoggedLine(text);
}

void Logging::debug(const QString& text) {
  if (!writes(debugMode_)) return;
  write("DEBUG", text);
  if (debugMode_ == kWriteAndShow) showLoggedLine(text);
}

void Logging::write(const char* level, const QString& text) const {
  if (path_.isEmpty()) return;
  QFile file(path_);
  // A file that cannot be opened loses the line silently; in mode 2 the box still appears.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  const QDateTime now = QDateTime::currentDateTime();
  const QString line = QString::fromLatin1(level) + QStringLiteral(": ") + platform::formatShortDate(now.date()) +
                       QLatin1Char(' ') + platform::formatLongTime(now.time()) + QLatin1Char(' ') + text +
                       QStringLiteral("\r\n");
  file.write(platform::toCp1250(line));
}

namespace {

Logging& theLog() {
  static Logging log;
  return log;
}

}  // namespace

void initLogging(const QString& path, int errorMode, int debugMode) { theLog().init(path, errorMode, debugMode); }

ILogging& getLogging() { return theLog(); }
