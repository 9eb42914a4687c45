#pragma once

#include <QString>

#include <exception>

namespace platform {

// The message of an exception for a log line or a message box. Our own errors and the
// standard library's carry UTF-8 text in what().
QString errorText(const std::exception& e);

}  // namespace platform
