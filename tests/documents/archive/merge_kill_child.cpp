// Saves the invoice of merged goods-release notes as the issue tab does when the user
// answers Yes, so that a test can kill it at any moment of the save. Arguments: the program
// folder, the number of notes and the lines per note; the data folder comes from
// XDG_DATA_HOME as for the program. Writes "ready" when it is about to save, then "saved
// <ms>" or "failed".

#include "MergeScenario.h"

#include "core/config/Editions.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/MessageBox.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "documents/archive/MergedNotes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 4) return 2;
  const int count = args[2].toInt();
  const int lines = args[3].toInt();
  databaseHooks() = defaultDatabaseHooks();
  databaseHooks().startDatabaseServices = nullptr;
  setMessageBoxPresenter([](const MessageBoxRequest& request) {
    std::fprintf(stderr, "%s\n", qPrintable(request.text));
    return request.buttons == MessageBoxRequest::Buttons::Ok ? MessageBoxRequest::Answer::Ok : MessageBoxRequest::Answer::Yes;
  });
  ReleasePtr<IConfiguration> configuration = newConfiguration(2, QStringLiteral("2017.2"), args[1] + QStringLiteral("tocarra"));
  initLogging(configuration->getDataFolder() + QStringLiteral("child.log"), 1, 0);
  ReleasePtr<IIniFile> ini = newIniFile(configuration->getIniPath(), getLogging());
  TFormDatabase module;
  module.init(configuration.get(), ini.get(), &getLogging());
  if (!connectDatabaseFromIni()) return 3;

  LumenoPrintSettings options;
  const std::unique_ptr<Invoice> invoice =
      merge_scenario::mergedInvoice(options, QStringLiteral("1/03/2017"), count, lines, 1);
  const QStringList notes = merge_scenario::notes(count);
  invoice->setAlsoInSave([&](BusinessWork& work, const QString& number) { settleMergedNotes(work, notes, number, true); });
  std::printf("ready\n");
  std::fflush(stdout);
  QElapsedTimer clock;
  clock.start();
  const bool saved = invoice->save(false);
  if (saved)
    std::printf("saved %lld\n", static_cast<long long>(clock.elapsed()));
  else
    std::printf("failed\n");
  std::fflush(stdout);
  return saved ? 0 : 1;
}
