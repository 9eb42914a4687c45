/*
 * Reads a copy count from typed text and forces it into the permitted range.
 */
#include "core/print/PrintCopies.h"

#include "core/convert/Converter.h"
#include "platform/text/Formats.h"

#include <algorithm>

int printCopiesFromText(const QString& text, bool* unreadable) {
  const std::optional<int> copies = platform::parseInt(keepDigits(text, true));
  // Judged before clamping, so "0" becomes 1 and "250" becomes 99 without being reported as
  // unreadable.
  if (unreadable) *unreadable = !copies;
  return std::clamp(copies.value_or(1), 1, kMaxPrintCopies);
}
