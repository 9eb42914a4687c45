/*
 * Two function-local statics hold the state: terminateWithoutSaving lowers the save flag before it
 * runs the end step, so that step already finds closeSavesState false.
 */
#include "core/app/RunEnd.h"

#include <QCoreApplication>

namespace runend {

namespace {

bool& savesState() {
  static bool saves = true;
  return saves;
}

std::function<void()>& terminator() {
  static std::function<void()> step;
  return step;
}

}  // namespace

void terminateWithoutSaving() {
  savesState() = false;
  if (terminator())
    terminator()();
  else
    QCoreApplication::exit(0);
}

bool closeSavesState() { return savesState(); }

void setTerminator(std::function<void()> step) { terminator() = std::move(step); }

// A terminator set earlier stays in place.
void reset() { savesState() = true; }

}  // namespace runend
