#pragma once

#include <functional>

// The end of the run that the database repair and the program reset ask for: the message
// loop ends once the handler that asked returns, and the closing steps that write the
// stored state (the options, the column layouts, the scheduled archives, the settings file)
// are left out, so the files stay as the repair or the reset left them. The windows and
// services are freed as at any end.
namespace runend {

void terminateWithoutSaving();
// False once the run is ending without saving.
bool closeSavesState();

// The step that ends the message loop (by default QCoreApplication::exit); tests put a
// recorder in its place. An empty function restores the default.
void setTerminator(std::function<void()> terminator);
// Back to a run that saves at its close (for tests).
void reset();

}  // namespace runend
