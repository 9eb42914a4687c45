// Linked into the test executables of the "server" label: their databases are reached
// through the Firebird server on 127.0.0.1 that scripts/test.sh starts and stops.
#include <QByteArray>
#include <QtGlobal>

namespace {
const bool kServerMode = [] {
  if (qEnvironmentVariableIsEmpty("TOCARRA_TEST_FB_SERVER")) qputenv("TOCARRA_TEST_FB_SERVER", "127.0.0.1");
  return true;
}();
}  // namespace
