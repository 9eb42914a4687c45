/*
 * Drives the systemd service manager against a fake systemctl that serves prepared lists, can be
 * told to fail and records its calls. The fixture sets up one list of units and one of unit files,
 * which listServices has to merge into a single list with a state for each unit. The request test
 * checks the exact command line and how an exit code and error text become an outcome, a code and
 * a reason.
 */
#include "platform/system/ServiceManager.h"

#include "FakeSystemctl.h"

#include <QMap>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::ServiceRequest;
using Outcome = ServiceRequest::Outcome;

class SystemdServices : public ::testing::Test {
 protected:
  void SetUp() override {
    // The third column decides whether a unit runs and the second whether it is loaded. The last
    // row starts with a marker before the name, which must not end up in the name or shift the
    // columns.
    systemctl.setUnits(
        "firebird3.0.service        loaded    inactive dead    Firebird Database Server\n"
        "cron.service               loaded    active   running Regular background program\n"
        "firebird-extra.service     not-found inactive dead    firebird-extra.service\n"
        "\xe2\x97\x8f broken.service     bad-setting failed failed broken.service\n");
    // firebird-off.service and firebird@.service appear only in this list, so they test the merge;
    // being masked makes the first count as not loaded. firebird3.0.service is in both lists and
    // may come out only once.
    systemctl.setUnitFiles(
        "firebird3.0.service disabled enabled\n"
        "firebird-off.service masked enabled\n"
        "firebird@.service static -\n"
        "cron.service enabled enabled\n");
  }
  std::unique_ptr<platform::IServiceManager> manager() {
    return platform::newSystemdServiceManager(systemctl.program(), systemctl.marker());
  }
  FakeSystemctl systemctl;
};

// Turns each unit into "name running loaded" with 1 or 0 for the flags, so "cron.service 1 1" is
// running and loaded. The result is sorted, so the order of the manager's list does not matter. No
// list at all gives an empty result too, which is why the listing test checks has_value first.
QStringList described(const std::optional<QList<platform::ServiceUnit>>& units) {
  QStringList result;
  if (!units) return result;
  for (const platform::ServiceUnit& unit : *units) {
    result << QStringLiteral("%1 %2 %3").arg(unit.name).arg(unit.running).arg(unit.loaded);
  }
  result.sort();
  return result;
}

TEST_F(SystemdServices, ListsLoadedAndInstalledUnitsWithTheirState) {
  const auto units = manager()->listServices();
  ASSERT_TRUE(units.has_value());
  EXPECT_EQ(described(units), QStringList({"broken.service 0 0", "cron.service 1 1", "firebird-extra.service 0 0",
                                           "firebird-off.service 0 0", "firebird3.0.service 0 1",
                                           "firebird@.service 0 1"}));
}

TEST_F(SystemdServices, WithoutSystemdThereIsNoList) {
  auto noMarker = platform::newSystemdServiceManager(systemctl.program(), systemctl.marker() + "-missing");
  EXPECT_FALSE(noMarker->listServices().has_value());
  auto noProgram = platform::newSystemdServiceManager(systemctl.program() + "-missing", systemctl.marker());
  EXPECT_FALSE(noProgram->listServices().has_value());
  // A missing marker must be noticed before the program is run, so the fake has seen no call.
  EXPECT_TRUE(systemctl.calls().isEmpty());
}

TEST_F(SystemdServices, TheMarkerFolderIsTakenFromItsVariable) {
  // The environment belongs to the whole process, so the old value is kept and put back for the
  // tests that follow.
  const QByteArray old = qgetenv(platform::kSystemdMarkerVariable);
  qputenv(platform::kSystemdMarkerVariable, systemctl.marker().toLocal8Bit());
  EXPECT_EQ(described(platform::newSystemdServiceManager(systemctl.program())->listServices()),
            described(manager()->listServices()));
  qputenv(platform::kSystemdMarkerVariable, (systemctl.marker() + "-missing").toLocal8Bit());
  EXPECT_FALSE(platform::newSystemdServiceManager(systemctl.program())->listServices().has_value());
  qputenv(platform::kSystemdMarkerVariable, old);
}

TEST_F(SystemdServices, RequestsNeverWaitOrAskAndSayWhyTheyFailed) {
  struct Case {
    const char* command;
    int exitCode;  // 0: no failure set
    QByteArray errorText;
    Outcome outcome;
    int code;
    const char* reason;
  };
  // Denied access is known by exit code 4 even without any text, or by the text "Access denied"
  // with another code; its code is then reported as 0. Other failures keep the exit code. The
  // reason is the message without its "Failed to start u.service: " part, and a failure without
  // text gets a sentence with the exit status.
  const Case cases[] = {
      {"start", 0, "", Outcome::Done, 0, ""},
      {"stop", 0, "", Outcome::Done, 0, ""},
      {"enable", 0, "", Outcome::Done, 0, ""},
      {"start", 4, "Failed to start u.service: Interactive authentication required.\n", Outcome::AccessDenied, 0,
       "Interactive authentication required."},
      {"stop", 1, "Failed to stop u.service: Access denied\n", Outcome::AccessDenied, 0, "Access denied"},
      {"enable", 4, "", Outcome::AccessDenied, 0, ""},
      {"start", 1, "Failed to start u.service: Unit u.service is masked.\n", Outcome::Failed, 1,
       "Unit u.service is masked."},
      {"stop", 5, "Failed to stop u.service: Unit u.service not loaded.\n", Outcome::Failed, 5,
       "Unit u.service not loaded."},
      {"enable", 1, "", Outcome::Failed, 1, "systemctl ended with exit status 1"},
  };
  const QMap<QString, std::function<ServiceRequest(platform::IServiceManager&)>> ask{
      {"start", [](platform::IServiceManager& m) { return m.startService("u.service"); }},
      {"stop", [](platform::IServiceManager& m) { return m.stopService("u.service"); }},
      {"enable", [](platform::IServiceManager& m) { return m.enableService("u.service"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.errorText.toStdString());
    // A new fake for each case keeps a set failure from reaching the next one and leaves exactly
    // one call to compare.
    FakeSystemctl fresh;
    if (c.exitCode != 0) fresh.fail(c.command, "u.service", c.exitCode, c.errorText);
    auto services = platform::newSystemdServiceManager(fresh.program(), fresh.marker());
    const ServiceRequest answer = ask.value(c.command)(*services);
    EXPECT_EQ(answer.outcome, c.outcome);
    EXPECT_EQ(answer.code, c.code);
    EXPECT_EQ(answer.reason, QString::fromUtf8(c.reason));
    // Start and stop must return without waiting for the job, hence --no-block; enable is sent
    // without it. The -- before the unit ends the options, so a name that begins with a dash could
    // not be read as one.
    const QString noWait = QString::fromLatin1(c.command) == "enable" ? "" : " --no-block";
    EXPECT_EQ(fresh.calls(), QStringList({QString(c.command) + noWait + " --no-ask-password -- u.service"}));
  }
}

}  // namespace
