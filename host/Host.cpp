/*
 * Holds the process-wide host pointer; setHost() swaps it atomically and returns the previous one.
 */
#include "host/Host.h"

#include <atomic>

namespace host {

namespace {
std::atomic<Host*> installedHost{nullptr};
}

Host* currentHost() { return installedHost.load(); }

Host* setHost(Host* host) { return installedHost.exchange(host); }

}  // namespace host
