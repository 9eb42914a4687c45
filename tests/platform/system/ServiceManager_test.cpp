#include "platform/system/ServiceManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A stand-in systemctl: prints the unit lists kept beside it, records its calls and
// answers "start" for a unit with the exit status and error text kept for that unit.
const char kFakeSystemctl[] = R"sh(#!/bin/sh
here=$(dirname "$0")
echo "$*" >> "$here/calls"
case "$1" in
  list-units) cat "$here/units" ;;
  list-unit-files) cat "$here/unit-files" ;;
  start)
    for unit; do :; done
    if [ -f "$here/fail-$unit" ]; then cat "$here/fail-$unit" >&2; exit "$(cat "$here/code-$unit")"; fi ;;
esac
exit 0
)sh";

class SystemdServices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("run/systemd/system")));
    write("systemctl", kFakeSystemctl);
    QFile::setPermissions(dir_.filePath("systemctl"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    write("units",
          "firebird3.0.service        loaded    inactive dead    Firebird Database Server\n"
          "cron.service               loaded    active   running Regular background program\n"
          "firebird-extra.service     not-found inactive dead    firebird-extra.service\n"
          "Firebird-caps.service      loaded    inactive dead    other case\n");
    write("unit-files",
          "firebird3.0.service disabled enabled\n"
          "firebird-off.service masked enabled\n"
          "firebird@.service static -\n"
          "firebird-new.service disabled enabled\n");
  }
  void write(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  std::unique_ptr<platform::IServiceManager> manager() {
    return platform::newSystemdServiceManager(dir_.filePath("systemctl"), dir_.filePath("run/systemd/system"));
  }
  QTemporaryDir dir_;
};

TEST_F(SystemdServices, ListsLoadedAndUnloadedUnitsWhoseNameMatches) {
  const auto units = manager()->listServices(QStringLiteral("firebird"));
  ASSERT_TRUE(units.has_value());
  QStringList described;
  for (const platform::ServiceUnit& unit : *units) {
    described << QStringLiteral("%1 %2 %3").arg(unit.name).arg(unit.running).arg(unit.loaded);
  }
  described.sort();
  EXPECT_EQ(described, QStringList({"firebird-extra.service 0 0", "firebird-new.service 0 1",
                                    "firebird-off.service 0 0", "firebird3.0.service 0 1"}));
}

TEST_F(SystemdServices, WithoutSystemdThereIsNoList) {
  auto noMarker = platform::newSystemdServiceManager(dir_.filePath("systemctl"), dir_.filePath("missing"));
  EXPECT_FALSE(noMarker->listServices(QStringLiteral("firebird")).has_value());
  auto noProgram = platform::newSystemdServiceManager(dir_.filePath("missing-systemctl"), dir_.filePath("run/systemd/system"));
  EXPECT_FALSE(noProgram->listServices(QStringLiteral("firebird")).has_value());
}

TEST_F(SystemdServices, RequestsNeverWaitOrAskAndMapRefusals) {
  write("fail-denied.service", "Failed to start denied.service: Access denied\n");
  write("code-denied.service", "1");
  write("fail-rights.service", "");
  write("code-rights.service", "4");
  write("fail-masked.service", "Failed to start masked.service: Unit masked.service is masked.\n");
  write("code-masked.service", "1");
  auto services = manager();
  using Outcome = platform::ServiceRequest::Outcome;
  EXPECT_EQ(services->startService("ok.service").outcome, Outcome::Done);
  EXPECT_EQ(services->startService("denied.service").outcome, Outcome::AccessDenied);
  EXPECT_EQ(services->startService("rights.service").outcome, Outcome::AccessDenied);
  const platform::ServiceRequest masked = services->startService("masked.service");
  EXPECT_EQ(masked.outcome, Outcome::Failed);
  EXPECT_EQ(masked.code, 1);
  EXPECT_EQ(services->enableService("ok.service").outcome, Outcome::Done);

  QFile calls(dir_.filePath("calls"));
  ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
  const QString log = QString::fromUtf8(calls.readAll());
  EXPECT_TRUE(log.contains("start --no-block --no-ask-password -- ok.service\n"));
  EXPECT_TRUE(log.contains("enable --no-ask-password -- ok.service\n"));
}

}  // namespace
