#pragma once

#include <functional>

namespace platform {

// Runs a blocking piece of work so that the window stays painted: called on the thread
// of the user interface, the work runs on a worker thread while a local event loop
// repaints but takes no input; called on any other thread, it runs right there.
void runBlockingCall(const std::function<void()>& work);

}  // namespace platform
