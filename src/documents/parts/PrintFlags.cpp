/*
 * Holds the print flags in one object, created on first call.
 */
#include "documents/parts/PrintFlags.h"

printSettings& getPrintFlags() {
  static printSettings flags;
  return flags;
}
