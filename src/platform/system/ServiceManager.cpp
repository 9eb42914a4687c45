/*
 * Lists system services and asks for their start, stop or enabling by running systemctl and
 * reading what it prints. The calls go through run, which bounds them in time; rows cuts the
 * listings into columns, and request turns the result of an action into Done, AccessDenied or
 * Failed with a reason. The manager keeps only the program's path and the marker folder, so no
 * call depends on an earlier one.
 */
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

  std::optional<QList<ServiceUnit>> listServices() override {
    // The path is empty when no systemctl was found. The marker is looked for at each call, not
    // once at construction.
    if (systemctl_.isEmpty() || !QFileInfo(bootedMarker_).isDir()) return std::nullopt;
    const ProcessResult loadedUnits = run({"list-units", "--all", "--type=service", "--no-legend", "--no-pager",
                                           "--plain", "--full"});
    const ProcessResult unitFiles = run({"list-unit-files", "--type=service", "--no-legend", "--no-pager"});
    // One listing is enough to go on with: a failed one usually has no rows and adds nothing.
    if (!loadedUnits.succeeded() && !unitFiles.succeeded()) return std::nullopt;

    // Loaded units tell their state; unit files add the services that are not loaded now.
    QMap<QString, ServiceUnit> units;
    for (const QStringList& columns : rows(loadedUnits.output)) {
      // The columns used are name, load state and active state. "x.service loaded active running"
      // gives a running, loaded unit; "x.service not-found inactive dead" gives neither. Only
      // "active" counts as running, so "activating" and "failed" do not.
      if (columns.size() < 3) continue;
      units.insert(columns[0], ServiceUnit{columns[0], columns[2] == QLatin1String("active"),
                                           columns[1] == QLatin1String("loaded")});
    }
    for (const QStringList& columns : rows(unitFiles.output)) {
      // A unit already in the first listing keeps the state found there, as this listing says
      // nothing about running.
      if (columns.isEmpty() || units.contains(columns[0])) continue;
      // The prefix also covers "masked-runtime".
      const bool masked = columns.size() > 1 && columns[1].startsWith(QLatin1String("masked"));
      units.insert(columns[0], ServiceUnit{columns[0], false, !masked});
    }
    // The map is ordered by key, so the units come out sorted by name, with no name twice.
    return units.values();
  }

  ServiceRequest startService(const QString& name) override {
    // With --no-block, Done means that the job was queued, not that the service runs. The "--"
    // ends the options, so a name beginning with '-' is still read as a unit.
    return request(run({"start", "--no-block", "--no-ask-password", "--", name}));
  }

  ServiceRequest stopService(const QString& name) override {
    return request(run({"stop", "--no-block", "--no-ask-password", "--", name}));
  }

  ServiceRequest enableService(const QString& name) override {
    return request(run({"enable", "--no-ask-password", "--", name}));
  }

 private:
  ProcessResult run(const QStringList& arguments) const {
    return runProcess(systemctl_, arguments, kSystemctlTimeoutMs);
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
    if (result.succeeded()) return {ServiceRequest::Outcome::Done, 0, QString()};
    static const QRegularExpression denied(
        QStringLiteral("access denied|authentication required|not permitted|permission denied"),
        QRegularExpression::CaseInsensitiveOption);
    const QString said = lastLine(result.errorOutput);
    // A refusal shows either in the exit status or in the wording. The whole error output is
    // searched, because the telling line need not be the last one, which is the one reported.
    if ((result.finished && result.exitCode == kNoPermission) || denied.match(QString::fromUtf8(result.errorOutput)).hasMatch()) {
      return {ServiceRequest::Outcome::AccessDenied, 0, said};
    }
    return {ServiceRequest::Outcome::Failed, result.finished ? result.exitCode : -1, failureReason(result, said)};
  }

  // systemctl's own words without its "Failed to start x.service: " lead, which only
  // repeats what the caller asked for.
  static QString lastLine(const QByteArray& errorOutput) {
    static const QRegularExpression lead(QStringLiteral("^Failed to [^:]*: "));
    // Trimming first makes the last piece a line with text. Splitting empty output still gives one
    // empty piece, so last() has something to return.
    const QList<QByteArray> lines = errorOutput.trimmed().split('\n');
    return QString::fromUtf8(lines.last()).trimmed().remove(lead);
  }

  static QString failureReason(const ProcessResult& result, const QString& said) {
    // The order matters: a program that did not start or finish has no exit status to report, so
    // those cases come before systemctl's own words and the status.
    if (!result.started) return QStringLiteral("systemctl could not be run: ") + result.error;
    if (!result.finished) {
      return QStringLiteral("systemctl gave no answer within %1 s").arg(kSystemctlTimeoutMs / 1000);
    }
    if (!said.isEmpty()) return said;
    if (result.crashed) return QStringLiteral("systemctl crashed");
    return QStringLiteral("systemctl ended with exit status %1").arg(result.exitCode);
  }

  QString systemctl_;
  QString bootedMarker_;
};

}  // namespace

std::unique_ptr<IServiceManager> newSystemdServiceManager(const QString& systemctl, const QString& bootedMarker) {
  // When the search finds nothing the path stays empty, and listServices then reports that there
  // is no service manager.
  const QString program = systemctl.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("systemctl")) : systemctl;
  QString marker = bootedMarker;
  if (marker.isEmpty()) marker = qEnvironmentVariable(kSystemdMarkerVariable);
  if (marker.isEmpty()) marker = QStringLiteral("/run/systemd/system");
  return std::make_unique<SystemdServiceManager>(program, marker);
}

}  // namespace platform
