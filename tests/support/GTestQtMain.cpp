// GoogleTest entry with a QApplication, for tests of code that needs Qt's event loop.
#include <QApplication>

#include <gtest/gtest.h>

namespace {

void setDefault(const char* name, const char* value) {
  if (qEnvironmentVariableIsEmpty(name)) qputenv(name, value);
}

}  // namespace

int main(int argc, char** argv) {
  setDefault("QT_QPA_PLATFORM", "offscreen");
  setDefault("TOCARRA_PROGRAM_DIR", TOCARRA_PROGRAM_DIR_DEFAULT);
  setDefault("TOCARRA_SOURCE_DIR", TOCARRA_SOURCE_DIR_DEFAULT);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
