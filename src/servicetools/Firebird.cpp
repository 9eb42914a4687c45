/*
 * Starts or stops the database server's units and turns the answers into failure lines and an exit
 * code. The overload with a service manager walks the units, sends requests for those not yet in
 * the wanted state and lets record() reduce each unit's answers to one line. The overload with
 * just a mode supplies the systemd manager, prints the lines and returns the code.
 */
#include "servicetools/Firebird.h"

#include "platform/system/DatabaseServices.h"
#include "platform/system/ServiceManager.h"

#include <QList>

#include <cstdio>
#include <exception>

namespace {

using platform::ServiceRequest;

// An answer with the verb its failure line uses, as in "enable failed". The verb is only a view,
// so it must point to a literal.
struct Answer {
  QLatin1String action;
  ServiceRequest request;
};

// Turns the answers for one unit into at most one line: a refusal for lack of rights says
// most about what the caller must change, so it wins over any other failure.
void record(ServiceControlResult& result, const QString& unit, const QList<Answer>& answers) {
  // Points into the caller's list. Among plain failures the first one stays; a refusal replaces it
  // and ends the search.
  const Answer* worst = nullptr;
  for (const Answer& answer : answers) {
    if (answer.request.outcome == ServiceRequest::Outcome::AccessDenied) {
      worst = &answer;
      break;
    }
    if (!worst && answer.request.outcome == ServiceRequest::Outcome::Failed) worst = &answer;
  }
  if (!worst) return;
  if (worst->request.outcome == ServiceRequest::Outcome::AccessDenied) {
    result.failures << unit + QStringLiteral(": access denied");
    result.exitCode = kExitAccessDenied;
    return;
  }
  result.failures << QStringLiteral("%1: %2 failed: %3").arg(unit, worst->action, worst->request.reason);
  // A refusal outranks a failure across units too: one unit refused and another failed give 4 in
  // either order.
  if (result.exitCode != kExitAccessDenied) result.exitCode = kExitFailed;
}

// Any mode but stop is reported under the start tool's name.
const char* toolName(int mode) { return mode == kStopServices ? "dousel" : "kindrel"; }

}  // namespace

ServiceControlResult controlDatabaseServices(int mode, platform::IServiceManager& services) {
  ServiceControlResult result;
  const std::optional<QList<platform::ServiceUnit>> units = platform::listDatabaseServices(services);
  // No list at all ends like an empty one: code 0 and no lines.
  if (!units) return result;
  for (const platform::ServiceUnit& unit : *units) {
    if (mode == kStartServices && !unit.running) {
      const platform::ServiceStart started = platform::startAndEnable(services, unit);
      // The start answer goes first, so if both requests fail, the line names the start.
      QList<Answer> answers{{QLatin1String("start"), started.start}};
      if (started.enable) answers.append({QLatin1String("enable"), *started.enable});
      record(result, unit.name, answers);
    } else if (mode == kStopServices && unit.running) {
      record(result, unit.name, {{QLatin1String("stop"), services.stopService(unit.name)}});
    }
  }
  return result;
}

int controlDatabaseServices(int mode) {
  try {
    const std::unique_ptr<platform::IServiceManager> services = platform::newSystemdServiceManager();
    const ServiceControlResult result = controlDatabaseServices(mode, *services);
    for (const QString& line : result.failures) {
      std::fprintf(stderr, "%s: %s\n", toolName(mode), line.toLocal8Bit().constData());
    }
    return result.exitCode;
  } catch (const std::exception& error) {
    // An exception takes the place of the per-unit lines and gives the plain failure code.
    std::fprintf(stderr, "%s: %s\n", toolName(mode), error.what());
    return kExitFailed;
  }
}
