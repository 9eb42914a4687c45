#pragma once

#include <QString>

namespace platform {

// Hands a file, a "mailto:" address or a web address to the desktop's opener (the
// equivalent of the shell's "open" verb). A text with a scheme is opened as an address,
// anything else as a local file. False when the desktop refused it.
bool openWithDesktop(const QString& target);

}  // namespace platform
