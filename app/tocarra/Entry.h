#pragma once

#include "core/app/AppServices.h"

#include <QString>

#include <memory>

// Exit codes of the program.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitRefused = 1;      // another instance runs, or the password was refused
inline constexpr int kExitStartFailed = 2;  // the start-up failed; the user was told

// Runs the service edition over the given windows: builds the application object, starts
// it, shuts it down and turns the outcome into the exit code. A failure that escapes the
// start-up is logged ("Tocarra wWinMain " and its text), shown as message 1, and ends with
// kExitStartFailed without the ordered shut-down: the windows, the data module and the
// services are freed at once, the settings are not saved. Needs the Qt application object.
int runTocarra(const QString& programPath, std::unique_ptr<IUserInterface> ui);
