#pragma once

#include <exception>

class ILogging;

// The main window's log lines: its steps log their entry at the debug level, its catch
// sites the same text with the source line and the failure at the error level
// ("LumenoCode\Unit1 TFormMain::<method>"). Without a log of the window, the run's log.
void logMainWindowDebug(ILogging* log, const char* method);
void logMainWindowError(ILogging* log, const char* method, int line, const std::exception& e);
