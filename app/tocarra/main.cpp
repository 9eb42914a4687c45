// The entry of the service edition: the Qt application object, then the program's run.

#include "Entry.h"
#include "TocarraUserInterface.h"
#include "core/app/Application.h"

int main(int argc, char** argv) {
  Application application(argc, argv);
  return runTocarra(QCoreApplication::applicationFilePath(), std::make_unique<TocarraUserInterface>());
}
