#include "host/ProtectedStorage.h"

#include <memory>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "host/FileProtectedStorage.h"
#include "host/MemoryProtectedStorage.h"

namespace host {

namespace {

std::mutex slotMutex;
ProtectedStorage* installed = nullptr;

}  // namespace

ProtectedStorage& protectedStorage() {
    std::lock_guard<std::mutex> lock(slotMutex);
    if (installed) return *installed;
    // Made on first use and kept for the process, like the platform's own.
    static std::unique_ptr<FileProtectedStorage> file;
    static MemoryProtectedStorage memory;
    if (file) return *file;
    std::string writable = engine::FileUtils::getInstance().getWritablePath();
    if (writable.empty()) {
        static bool warned = false;
        if (!warned) engine::logPrint(engine::LogPriority::Warn, "protected", "no writable path yet; values kept in memory");
        warned = true;
        return memory;
    }
    file = std::make_unique<FileProtectedStorage>(writable);
    return *file;
}

ProtectedStorage* setProtectedStorage(ProtectedStorage* storage) {
    std::lock_guard<std::mutex> lock(slotMutex);
    ProtectedStorage* previous = installed;
    installed = storage;
    return previous;
}

}  // namespace host
