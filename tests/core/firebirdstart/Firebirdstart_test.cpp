/*
 * Runs startDatabaseServices against an in-memory service manager and checks which requests it
 * makes and what error level it leaves. A test sets the units and the answers to start requests,
 * makes the call, then reads the recorded requests and the shared error level, which the fixture
 * resets before and after. In a unit the first flag tells that it runs, the second that it can be
 * loaded.
 */
#include "core/errors/Errors.h"
#include "core/firebirdstart/Firebirdstart.h"
#include "platform/system/ServiceManager.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using platform::ServiceRequest;
using platform::ServiceUnit;
using Outcome = ServiceRequest::Outcome;

ServiceRequest answer(Outcome outcome, int code = 0) { return ServiceRequest{outcome, code, QString()}; }

// A service manager whose units and answers the test sets, recording every request.
class FakeServices : public platform::IServiceManager {
 public:
  // An empty list means there are no services; no value at all stands for a missing service
  // manager.
  std::optional<QList<ServiceUnit>> units = QList<ServiceUnit>{};
  QMap<QString, ServiceRequest> startAnswers;  // Done when absent
  QStringList requests;

  std::optional<QList<ServiceUnit>> listServices() override { return units; }
  ServiceRequest startService(const QString& name) override {
    // Recorded before the answer is looked up, so refused and failed attempts show in the list
    // too.
    requests << QStringLiteral("start ") + name;
    return startAnswers.value(name, answer(Outcome::Done, 0));
  }
  ServiceRequest stopService(const QString& name) override {
    requests << QStringLiteral("stop ") + name;
    return answer(Outcome::Done, 0);
  }
  ServiceRequest enableService(const QString& name) override {
    requests << QStringLiteral("enable ") + name;
    return answer(Outcome::Done, 0);
  }
};

class StartDatabaseServices : public ::testing::Test {
 protected:
  void SetUp() override { resetErrorLevel(); }
  void TearDown() override { resetErrorLevel(); }
  FakeServices services;
};

TEST_F(StartDatabaseServices, NoServiceOrNoServiceManagerIsLevelZero) {
  // Units that do not count as the database server's are no service either.
  services.units = QList<ServiceUnit>{
      {"cron.service", false, true}, {"Firebird-caps.service", false, true}, {"firebird@.service", false, true}};
  // These three are stopped and loadable, so one counted by mistake would leave a start request
  // behind.
  startDatabaseServices(services);
  EXPECT_TRUE(services.requests.isEmpty());
  EXPECT_EQ(getErrorLevel(), 0);
  EXPECT_EQ(getErrorCode(), 0);

  // Level 0 is the most severe and would stay, so without this reset the second check would pass
  // whatever the call did.
  resetErrorLevel();
  services.units.reset();
  startDatabaseServices(services);
  EXPECT_EQ(getErrorLevel(), 0);
}

TEST_F(StartDatabaseServices, RunningServicesAreLeftAlone) {
  services.units = QList<ServiceUnit>{{"firebird3.0.service", true, true}};
  startDatabaseServices(services);
  EXPECT_TRUE(services.requests.isEmpty());
  EXPECT_EQ(getErrorLevel(), 7);
}

TEST_F(StartDatabaseServices, StoppedServicesAreStartedAndEnabledWhateverTheStartGives) {
  services.units = QList<ServiceUnit>{{"firebird3.0.service", false, true}, {"firebird-guard.service", false, true}};
  // A failed start of a loadable unit leaves the level at 7, and the unit is still enabled.
  services.startAnswers.insert("firebird3.0.service", answer(Outcome::Failed, 1));
  startDatabaseServices(services);
  EXPECT_EQ(services.requests, QStringList({"start firebird3.0.service", "enable firebird3.0.service",
                                            "start firebird-guard.service", "enable firebird-guard.service"}));
  EXPECT_EQ(getErrorLevel(), 7);
}

TEST_F(StartDatabaseServices, MissingRightsStopAtTheFirstRefusal) {
  services.units = QList<ServiceUnit>{{"firebird-a.service", false, true}, {"firebird-b.service", false, true}};
  // A refusal ends the run: this unit gets no enable request and the second unit isn't tried.
  services.startAnswers.insert("firebird-a.service", answer(Outcome::AccessDenied, 0));
  startDatabaseServices(services);
  EXPECT_EQ(services.requests, QStringList({"start firebird-a.service"}));
  EXPECT_EQ(getErrorLevel(), 2);
  EXPECT_EQ(getErrorCode(), 0);
}

TEST_F(StartDatabaseServices, AUnitThatCannotBeLoadedIsLevelOneAndTheNextIsTried) {
  services.units = QList<ServiceUnit>{{"firebird-masked.service", false, false}, {"firebird3.0.service", false, true}};
  // The code of this failed start becomes the error code, and the unit isn't enabled.
  services.startAnswers.insert("firebird-masked.service", answer(Outcome::Failed, 5));
  startDatabaseServices(services);
  EXPECT_EQ(services.requests, QStringList({"start firebird-masked.service", "start firebird3.0.service",
                                            "enable firebird3.0.service"}));
  EXPECT_EQ(getErrorLevel(), 1);
  EXPECT_EQ(getErrorCode(), 5);
}

TEST_F(StartDatabaseServices, TheLowestLevelOfARunStands) {
  services.units = QList<ServiceUnit>{{"firebird-x.service", false, false}, {"firebird-y.service", false, true}};
  services.startAnswers.insert("firebird-x.service", answer(Outcome::Failed, 1));
  // The refusal alone would give level 2, but the level 1 already set is more severe, so the first
  // unit's level and code both stay.
  services.startAnswers.insert("firebird-y.service", answer(Outcome::AccessDenied, 0));
  startDatabaseServices(services);
  EXPECT_EQ(getErrorLevel(), 1);
  EXPECT_EQ(getErrorCode(), 1);
}

}  // namespace
