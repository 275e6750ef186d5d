#pragma once
// Posting work onto the engine's main thread from any thread: the task runs
// at the start of a later frame, through the director's main-thread queue.

#include <functional>

namespace host {

void postToMainThread(std::function<void()> task);

}  // namespace host
