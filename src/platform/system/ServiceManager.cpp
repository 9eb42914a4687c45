#include "platform/system/ServiceManager.h"

#include "platform/system/Process.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {

namespace {

constexpr int kSystemctlTimeoutMs = 15000;
// systemctl's exit status when the caller lacks the rights (LSB "insufficient privilege").
constexpr int kNoPermission = 4;

class SystemdServiceManager final : public IServiceManager {
 public:
  SystemdServiceManager(QString systemctl, QString bootedMarker)
      : systemctl_(std::move(systemctl)), bootedMarker_(std::move(bootedMarker)) {}

  std::optional<QList<ServiceUnit>> listServices(const QString& namePart) override {
    if (systemctl_.isEmpty() || !QFileInfo(bootedMarker_).isDir()) return std::nullopt;
    const ProcessResult loadedUnits = run({"list-units", "--all", "--type=service", "--no-legend", "--no-pager",
                                           "--plain", "--full"});
    const ProcessResult unitFiles = run({"list-unit-files", "--type=service", "--no-legend", "--no-pager"});
    if (!loadedUnits.succeeded() && !unitFiles.succeeded()) return std::nullopt;

    // Loaded units tell their state; unit files add the services that are not loaded now.
    QMap<QString, ServiceUnit> units;
    for (const QStringList& columns : rows(loadedUnits.output)) {
      if (columns.size() < 3 || !isStartable(columns[0], namePart)) continue;
      units.insert(columns[0], ServiceUnit{columns[0], columns[2] == QLatin1String("active"),
                                           columns[1] == QLatin1String("loaded")});
    }
    for (const QStringList& columns : rows(unitFiles.output)) {
      if (columns.isEmpty() || !isStartable(columns[0], namePart) || units.contains(columns[0])) continue;
      const bool masked = columns.size() > 1 && columns[1].startsWith(QLatin1String("masked"));
      units.insert(columns[0], ServiceUnit{columns[0], false, !masked});
    }
    return units.values();
  }

  ServiceRequest startService(const QString& name) override {
    return request(run({"start", "--no-block", "--no-ask-password", "--", name}));
  }

  ServiceRequest enableService(const QString& name) override {
    return request(run({"enable", "--no-ask-password", "--", name}));
  }

 private:
  ProcessResult run(const QStringList& arguments) const {
    return runProcess(systemctl_, arguments, kSystemctlTimeoutMs);
  }

  static bool isStartable(const QString& unit, const QString& namePart) {
    // Templates ("name@.service") need an instance name and cannot be started as they are.
    return unit.contains(namePart) && unit.endsWith(QLatin1String(".service")) && !unit.contains(QLatin1String("@."));
  }

  static QList<QStringList> rows(const QByteArray& output) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<QStringList> result;
    for (const QByteArray& line : output.split('\n')) {
      QString text = QString::fromUtf8(line).trimmed();
      // Some versions mark failed units with a leading bullet even with --plain.
      if (text.startsWith(QChar(0x25CF)) || text.startsWith(QLatin1Char('*'))) text = text.mid(1).trimmed();
      if (!text.isEmpty()) result.append(text.split(blanks, Qt::SkipEmptyParts));
    }
    return result;
  }

  static ServiceRequest request(const ProcessResult& result) {
    if (result.succeeded()) return {ServiceRequest::Outcome::Done, 0};
    static const QRegularExpression denied(
        QStringLiteral("access denied|authentication required|not permitted|permission denied"),
        QRegularExpression::CaseInsensitiveOption);
    if ((result.finished && result.exitCode == kNoPermission) ||
        denied.match(QString::fromUtf8(result.errorOutput)).hasMatch()) {
      return {ServiceRequest::Outcome::AccessDenied, 0};
    }
    return {ServiceRequest::Outcome::Failed, result.finished ? result.exitCode : -1};
  }

  QString systemctl_;
  QString bootedMarker_;
};

}  // namespace

std::unique_ptr<IServiceManager> newSystemdServiceManager(const QString& systemctl, const QString& bootedMarker) {
  const QString program = systemctl.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("systemctl")) : systemctl;
  return std::make_unique<SystemdServiceManager>(program, bootedMarker);
}

}  // namespace platform
