#pragma once
// The library's native methods: plain C++ entry points that the game
// registers under the host class path and method name the host calls them
// by. Registration and lookup are thread-safe; the functions themselves run
// on the main thread (SimulatedHost posts them there).

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "host/HostValue.h"

namespace host {

// Arguments arrive as the host passed them (Null for an absent string or
// array); a "()V" native returns Void.
using NativeFunction = std::function<HostValue(const HostArgs& args)>;

class NativeRegistry {
public:
    static NativeRegistry& instance();

    // Replaces an earlier registration of the same class and method.
    void registerNative(const std::string& classPath, const std::string& methodName, NativeFunction function);
    void unregisterNative(const std::string& classPath, const std::string& methodName);
    bool has(const std::string& classPath, const std::string& methodName) const;
    // A copy of the function, so a native may re-register while it runs.
    NativeFunction find(const std::string& classPath, const std::string& methodName) const;
    // Runs the native on the calling thread; nullopt when none is registered
    // (logged).
    std::optional<HostValue> invoke(const std::string& classPath, const std::string& methodName,
                                    const HostArgs& args) const;
    void clear();

private:
    NativeRegistry() = default;

    mutable std::mutex _mutex;
    std::map<std::pair<std::string, std::string>, NativeFunction> _natives;
};

}  // namespace host
