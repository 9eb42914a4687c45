// The service edition's entry as main.cpp has it, with one fault put in: the server check
// of the connect opens the business database and then throws, so a failure escapes the
// start-up while the windows exist and the data module holds an open connection. Message
// boxes are written to the error output instead of waiting for a click. The process test
// runs it to see how such a process ends.

#include "Entry.h"
#include "TocarraUserInterface.h"
#include "core/app/Application.h"
#include "core/messages/MessageBox.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
  Application application(argc, argv);
  setMessageBoxPresenter([](const MessageBoxRequest& request) {
    std::fprintf(stderr, "message box: %s\n", request.text.toUtf8().constData());
    return MessageBoxRequest::Answer::Ok;
  });
  databaseHooks().isHostReachable = [](const QString&) -> bool {
    FormDatabase->MainDatabase.open();
    throw std::runtime_error("sieć nie odpowiada");
  };
  return runTocarra(qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/tocarra"),
                    std::make_unique<TocarraUserInterface>());
}
