// The service tools over a stand-in systemctl: each case runs once through the routine in
// this process and once through the real program (kindrel for start, dousel for stop) as a
// process without a display, with only the stand-in on its PATH.
#include "servicetools/Firebird.h"

#include "FakeSystemctl.h"
#include "TempHome.h"
#include "platform/system/ServiceManager.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// What the machine offers: both the marker and systemctl, systemctl without the marker, or the
// marker without systemctl. In the last two, the tools must end with 0 and ask for nothing.
enum class Systemd { Running, NoMarker, NoSystemctl };

// One scripted failure: this command on this unit ends with exitCode and prints errorText.
struct Refusal {
  const char* command;
  const char* unit;
  int exitCode;
  QByteArray errorText;
};

// One situation and what must come of it. The same expectations serve both runners, so the error
// lines are kept without the tool's name, which only the program puts in front.
struct Case {
  const char* name;
  int mode;
  QByteArray units;      // what "systemctl list-units" prints
  QByteArray unitFiles;  // what "systemctl list-unit-files" prints
  QList<Refusal> refusals;
  QStringList requests;  // the changes asked of systemctl, in order
  int exitCode;
  QStringList errors;  // the lines on standard error, after the tool's name
  // Last and with a default, so the cases on a normal machine can leave it out.
  Systemd systemd = Systemd::Running;
};

// These texts must stay above kCases, which builds its rows from them: globals in one source file
// are initialised in the order they are defined.
const QByteArray kServerInactive = "firebird3.0.service loaded inactive dead Firebird Database Server\n";
const QByteArray kServerActive = "firebird3.0.service loaded active running Firebird Database Server\n";
const QByteArray kServerFile = "firebird3.0.service disabled enabled\n";
// "Firebird-caps" differs from a server unit by its capital letter, so the tools must match unit
// names with regard to case.
const QByteArray kOthersInactive =
    "cron.service loaded inactive dead Regular background program\n"
    "Firebird-caps.service loaded inactive dead Not ours\n";
const QByteArray kOthersActive =
    "cron.service loaded active running Regular background program\n"
    "Firebird-caps.service loaded active running Not ours\n";
// "firebird@.service" is a template without an instance; despite its matching beginning it must
// not be started.
const QByteArray kOtherFiles = "cron.service enabled enabled\nfirebird@.service static -\n";
const QByteArray kNoRights = "Failed to start firebird-a.service: Interactive authentication required.\n";

// A start is asked for units not yet active, and enable follows only a start that worked:
// firebird-a is refused and gets no enable, while firebird-b gets both. The guardian is stopped
// before the server although it is listed after it. Exit code 4 from systemctl means missing
// rights even with an empty error text, and it decides the tool's own exit code over other
// failures. For those, the reason is what systemctl printed after its "Failed to ..." beginning.
const Case kCases[] = {
    {"StoppedServerIsStartedThenEnabled", kStartServices, kServerInactive, kServerFile, {},
     {"start firebird3.0.service", "enable firebird3.0.service"}, 0, {}},
    {"RunningServerIsLeftAloneOnStart", kStartServices, kServerActive, kServerFile, {}, {}, 0, {}},
    {"InstalledButNotLoadedServerIsStarted", kStartServices, "", kServerFile, {},
     {"start firebird3.0.service", "enable firebird3.0.service"}, 0, {}},
    {"ServerAndGuardianAreStoppedEachOnItsOwn", kStopServices,
     kServerActive + "firebird3.0-guardian.service loaded active running Guardian\n", kServerFile, {},
     {"stop firebird3.0-guardian.service", "stop firebird3.0.service"}, 0, {}},
    {"StoppedServerIsLeftAloneOnStop", kStopServices, kServerInactive, kServerFile, {}, {}, 0, {}},
    {"OtherUnitsAreNeverStarted", kStartServices, kOthersInactive, kOtherFiles, {}, {}, 0, {}},
    {"OtherUnitsAreNeverStopped", kStopServices, kOthersActive, kOtherFiles, {}, {}, 0, {}},
    {"ARefusalForRightsDoesNotStopTheNextUnit", kStartServices,
     "firebird-a.service loaded inactive dead A\nfirebird-b.service loaded inactive dead B\n", "",
     {{"start", "firebird-a.service", 4, kNoRights}},
     {"start firebird-a.service", "start firebird-b.service", "enable firebird-b.service"}, kExitAccessDenied,
     {"firebird-a.service: access denied"}},
    {"AStopRefusedForRightsEndsWithFour", kStopServices, kServerActive, kServerFile,
     {{"stop", "firebird3.0.service", 4, "Failed to stop firebird3.0.service: Access denied\n"}},
     {"stop firebird3.0.service"}, kExitAccessDenied, {"firebird3.0.service: access denied"}},
    {"AMaskedUnitIsOnlyTriedAndSaysWhy", kStartServices, "", "firebird3.0.service masked enabled\n",
     {{"start", "firebird3.0.service", 1, "Failed to start firebird3.0.service: Unit firebird3.0.service is masked.\n"}},
     {"start firebird3.0.service"}, kExitFailed, {"firebird3.0.service: start failed: Unit firebird3.0.service is masked."}},
    {"ARefusedEnableOfAStartedUnitEndsWithFour", kStartServices, kServerInactive, kServerFile,
     {{"enable", "firebird3.0.service", 4, "Failed to enable unit: Access denied\n"}},
     {"start firebird3.0.service", "enable firebird3.0.service"}, kExitAccessDenied,
     {"firebird3.0.service: access denied"}},
    {"MissingRightsWinOverOtherFailures", kStopServices,
     "firebird-a.service loaded active running A\nfirebird-b.service masked active running B\n", "",
     {{"stop", "firebird-a.service", 5, "Failed to stop firebird-a.service: Unit firebird-a.service not loaded.\n"},
      {"stop", "firebird-b.service", 4, ""}},
     {"stop firebird-a.service", "stop firebird-b.service"}, kExitAccessDenied,
     {"firebird-a.service: stop failed: Unit firebird-a.service not loaded.", "firebird-b.service: access denied"}},
    {"NoSystemdMarkerStartsNothing", kStartServices, kServerInactive, kServerFile, {}, {}, 0, {}, Systemd::NoMarker},
    {"NoSystemdMarkerStopsNothing", kStopServices, kServerActive, kServerFile, {}, {}, 0, {}, Systemd::NoMarker},
    {"NoSystemctlStartsNothing", kStartServices, kServerInactive, kServerFile, {}, {}, 0, {}, Systemd::NoSystemctl},
    {"NoSystemctlStopsNothing", kStopServices, kServerActive, kServerFile, {}, {}, 0, {}, Systemd::NoSystemctl},
};

// GoogleTest finds this through the namespace of Case and prints the name in failure reports
// instead of the raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

enum class Runner { InProcess, Program };
void PrintTo(Runner runner, std::ostream* out) { *out << (runner == Runner::Program ? "program" : "in process"); }

class ServiceTools : public ::testing::TestWithParam<std::tuple<Case, Runner>> {
 protected:
  void SetUp() override {
    const Case& c = std::get<0>(GetParam());
    systemctl.setUnits(c.units);
    systemctl.setUnitFiles(c.unitFiles);
    for (const Refusal& refusal : c.refusals) {
      systemctl.fail(refusal.command, refusal.unit, refusal.exitCode, refusal.errorText);
    }
  }

  // Serves the in-process runner, which is given the full path of systemctl. In the empty folder
  // that path leads to no file.
  QString systemctlFolder() const {
    return std::get<0>(GetParam()).systemd == Systemd::NoSystemctl ? emptyFolder.path() : systemctl.programFolder();
  }
  // The stand-in first on PATH, so the machine's own systemctl is never reached; without
  // the stand-in nothing else is on PATH.
  QString path() const {
    if (std::get<0>(GetParam()).systemd == Systemd::NoSystemctl) return emptyFolder.path();
    return systemctl.programFolder() + ':' + qEnvironmentVariable("PATH");
  }
  QString marker() const {
    return std::get<0>(GetParam()).systemd == Systemd::NoMarker ? systemctl.marker() + "-missing" : systemctl.marker();
  }

  FakeSystemctl systemctl;
  QTemporaryDir emptyFolder;
};

struct ToolRun {
  int exitCode = -1;  // -1 when the tool did not end by itself
  QByteArray output;
  QByteArray errors;
};
// Runs a tool as the user would: no display, the stand-in alone on PATH, a data folder of
// its own.
ToolRun runTool(const QString& tool, const QString& path, const QString& marker, const QString& dataHome,
                const QStringList& arguments = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The environment starts as a copy of the test's own, so the display settings have to be taken
  // out; a tool that needed a display would then fail here.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  environment.insert("PATH", path);
  environment.insert(platform::kSystemdMarkerVariable, marker);
  // Points the tool at a folder the caller can inspect afterwards for anything left behind.
  environment.insert("XDG_DATA_HOME", dataHome);
  QProcess process;
  process.setProcessEnvironment(environment);
  // TOCARRA_PROGRAM_DIR must name the folder of the built tools. A tool that cannot be started
  // fails the wait below, and the exit code stays -1, which no case expects.
  process.start(qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + '/' + tool, arguments);
  ToolRun run;
  // A crash counts as not ending by itself, just like running past 30 seconds.
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
    // Collects the killed process before the QProcess goes out of scope.
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitCode();
  run.output = process.readAllStandardOutput();
  run.errors = process.readAllStandardError();
  return run;
}

// Hidden entries are asked for because QDir leaves out dot files by default. A folder that does
// not exist also counts as empty.
bool isEmptyFolder(const QString& path) {
  return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
}

TEST_P(ServiceTools, RequestsAndExitCodeFollowTheUnits) {
  const auto& [c, runner] = GetParam();
  if (runner == Runner::InProcess) {
    const QString program = systemctlFolder() + "/systemctl";
    auto services = platform::newSystemdServiceManager(program, marker());
    const ServiceControlResult result = controlDatabaseServices(c.mode, *services);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.failures, c.errors);
  } else {
    TempHome home;
    const QString tool = c.mode == kStartServices ? "kindrel" : "dousel";
    const ToolRun run = runTool(tool, path(), marker(), home.dataHome());
    EXPECT_EQ(run.exitCode, c.exitCode);
    // The tools are silent on standard output, even when a unit fails.
    EXPECT_EQ(run.output, QByteArray());
    QStringList errors;
    // Turns "firebird3.0.service: access denied" into "kindrel: firebird3.0.service: access
    // denied" for the start tool.
    for (const QString& line : c.errors) errors << tool + ": " + line;
    EXPECT_EQ(QString::fromUtf8(run.errors).split('\n', Qt::SkipEmptyParts), errors);
    EXPECT_TRUE(isEmptyFolder(home.dataHome()));
  }
  EXPECT_EQ(systemctl.requests(), c.requests);
  // The requests compared above leave out the options, so these are checked on the full calls.
  // --no-ask-password keeps systemctl from waiting for a password, and "--" ends the options, so a
  // unit name cannot be taken for one.
  for (const QString& call : systemctl.calls()) {
    if (!call.startsWith("list-")) {
      EXPECT_TRUE(call.contains(" --no-ask-password -- ")) << call.toStdString();
    }
    // --no-block queues the job and returns without waiting for the unit. Enable only changes unit
    // files and has no job to wait for.
    if (call.startsWith("start") || call.startsWith("stop")) {
      EXPECT_TRUE(call.contains(" --no-block ")) << call.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ServiceTools,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Runner::InProcess, Runner::Program)),
                         [](const ::testing::TestParamInfo<ServiceTools::ParamType>& info) {
                           // Test names must be unique and hold only letters, digits and
                           // underscores, so a new case needs a name of that kind.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Runner::Program ? "_Program" : "_InProcess");
                         });

// Each argument would show if it were read: "start" contradicts the tool, "--help" would print,
// and "-platform xcb" asks Qt for a display. The server must still be stopped, in silence.
TEST(ServiceToolPrograms, ArgumentsAreIgnored) {
  FakeSystemctl systemctl;
  systemctl.setUnits(kServerActive);
  TempHome home;
  const ToolRun run = runTool("dousel", systemctl.programFolder() + ':' + qEnvironmentVariable("PATH"),
                              systemctl.marker(), home.dataHome(),
                              {"start", "--help", "-platform", "xcb"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output + run.errors, QByteArray());
  EXPECT_EQ(systemctl.requests(), QStringList({"stop firebird3.0.service"}));
}

}  // namespace
