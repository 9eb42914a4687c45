#pragma once

#include "documents/base/OutputMode.h"

// Asks whether the count selected documents are put out in the mode: printed ("Czy
// wydrukować"), written to PDF ("Czy zapisać") or mailed ("Czy wysłać"); true only for Yes.
// A preview or a set-up asks nothing and gives false: it never runs over a selection.
bool askOutputConfirmation(OutputMode mode, unsigned count);
