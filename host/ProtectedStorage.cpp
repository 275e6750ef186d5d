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
    // Made on first use and kept for the process, like the platform's own.
    static std::unique_ptr<FileProtectedStorage> file;
    static MemoryProtectedStorage memory;
    static bool warned = false;
    bool warn = false;
    ProtectedStorage* storage = nullptr;
    {
        std::lock_guard<std::mutex> lock(slotMutex);
        if (installed) return *installed;
        if (!file) {
            std::string writable = engine::FileUtils::getInstance().getWritablePath();
            if (!writable.empty()) file = std::make_unique<FileProtectedStorage>(writable);
        }
        storage = file ? static_cast<ProtectedStorage*>(file.get()) : &memory;
        warn = !file && !warned;
        if (warn) warned = true;
    }
    if (warn) engine::logPrint(engine::LogPriority::Warn, "protected", "no writable path yet; values kept in memory");
    return *storage;
}

ProtectedStorage* setProtectedStorage(ProtectedStorage* storage) {
    std::lock_guard<std::mutex> lock(slotMutex);
    ProtectedStorage* previous = installed;
    installed = storage;
    return previous;
}

}  // namespace host
