#include "platform/system/ShellOpen.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace platform {

bool openWithDesktop(const QString& target) {
  // A scheme has at least two letters, so "C:/x" style paths stay files.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  const QUrl url = scheme.match(target).hasMatch() ? QUrl(target, QUrl::TolerantMode) : QUrl::fromLocalFile(target);
  if (!url.isValid()) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace platform
