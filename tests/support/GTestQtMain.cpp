// GoogleTest entry with a QApplication, for tests of code that needs Qt's event loop.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // CTest hands the discovered test cases only the first variable of their environment, so
  // the folders the tests read are also known here.
  if (qEnvironmentVariableIsEmpty("TOCARRA_PROGRAM_DIR")) qputenv("TOCARRA_PROGRAM_DIR", TOCARRA_TEST_PROGRAM_DIR);
  if (qEnvironmentVariableIsEmpty("TOCARRA_SOURCE_DIR")) qputenv("TOCARRA_SOURCE_DIR", TOCARRA_TEST_SOURCE_DIR);
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
