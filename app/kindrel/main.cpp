// Starts every database server unit that is not running and makes it start with the
// system. No window, no arguments; the exit code and standard error tell what failed.
#include "servicetools/Firebird.h"

int main() { return controlDatabaseServices(kStartServices); }
