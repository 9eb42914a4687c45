/*
 * Reads an exception's what() as UTF-8 and returns it as text.
 */
#include "platform/text/ErrorText.h"

namespace platform {

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace platform
