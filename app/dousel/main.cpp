// Stops every running database server unit. No window, no arguments; the exit code and
// standard error tell what failed.
#include "servicetools/Firebird.h"

int main() { return controlDatabaseServices(kStopServices); }
