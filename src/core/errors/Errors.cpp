/*
 * Keeps a single start-up problem and its cause in file-scope variables, so every caller shares
 * the same state.
 */
#include "core/errors/Errors.h"

namespace {

constexpr int kNoProblem = 7;

int errorLevel = kNoProblem;
int errorCode = 0;
StartupCause cause = StartupCause::Unknown;
QString causePath;

}  // namespace

int getErrorLevel() { return errorLevel; }

int getErrorCode() { return errorCode; }

void raiseErrorLevel(int level, int code) {
  // Lower is worse: after level 3 a report of 5 changes nothing, while a second 3 replaces the
  // code.
  if (level <= errorLevel) {
    errorLevel = level;
    errorCode = code;
  }
}

void resetErrorLevel() {
  errorLevel = kNoProblem;
  errorCode = 0;
  cause = StartupCause::Unknown;
  causePath.clear();
}

bool isStartupOk() { return errorLevel == 6 || errorLevel == 7; }

void recordStartupCause(StartupCause newCause, const QString& path) {
  cause = newCause;
  causePath = path;
}

StartupCause getStartupCause() { return cause; }

QString getStartupCausePath() { return causePath; }
