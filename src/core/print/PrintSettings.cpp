/*
 * Holds the run's single print settings pointer, without owning it, and computes the paper margin.
 */
#include "core/print/PrintSettings.h"

namespace {

LumenoPrintSettings*& theHolder() {
  static LumenoPrintSettings* holder = nullptr;
  return holder;
}

}  // namespace

void CommonPrintSettings::setPaperMargin(float value, bool letterhead) {
  // Resetting first discards an earlier letterhead value; 2.5 on letterhead gives 25.
  paperMargin_ = 10.0F;
  if (letterhead) paperMargin_ = value * 10.0F;
}

LumenoPrintSettings* getPrintSettings() { return theHolder(); }

void setPrintSettings(LumenoPrintSettings* holder) { theHolder() = holder; }
