#include "core/errors/Errors.h"

namespace {

constexpr int kNoProblem = 7;

int errorLevel = kNoProblem;
int errorCode = 0;

}  // namespace

int getErrorLevel() { return errorLevel; }

int getErrorCode() { return errorCode; }

void raiseErrorLevel(int level, int code) {
  if (level <= errorLevel) {
    errorLevel = level;
    errorCode = code;
  }
}

void resetErrorLevel() {
  errorLevel = kNoProblem;
  errorCode = 0;
}

bool isStartupOk() { return errorLevel == 6 || errorLevel == 7; }
