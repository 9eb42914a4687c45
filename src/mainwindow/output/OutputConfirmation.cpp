/*
 * Turns an output mode into the matching question about the count of documents; both mail modes
 * share one, and a mode without a question gives false, which callers treat as a refusal.
 */
#include "mainwindow/output/OutputConfirmation.h"

#include "core/messages/Questions.h"

bool askOutputConfirmation(OutputMode mode, unsigned count) {
  const auto ask = [count](ConfirmationKind kind) { return askConfirmation(int(kind), count); };
  switch (mode) {
    case OutputMode::Print: return ask(ConfirmationKind::Print);
    case OutputMode::Pdf: return ask(ConfirmationKind::Save);
    case OutputMode::PdfForMail:
    case OutputMode::Mail: return ask(ConfirmationKind::Send);
    case OutputMode::Preview:
    case OutputMode::SetUpOnly: return false;
  }
  return false;
}
