#include "host/NativeRegistry.h"

#include "engine/base/Log.h"

namespace host {

NativeRegistry& NativeRegistry::instance() {
    static NativeRegistry* registry = new NativeRegistry();  // never destroyed: natives may run at exit
    return *registry;
}

void NativeRegistry::registerNative(const std::string& classPath, const std::string& methodName,
                                    NativeFunction function) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (function)
        _natives[{classPath, methodName}] = std::move(function);
    else
        _natives.erase({classPath, methodName});
}

void NativeRegistry::unregisterNative(const std::string& classPath, const std::string& methodName) {
    std::lock_guard<std::mutex> lock(_mutex);
    _natives.erase({classPath, methodName});
}

bool NativeRegistry::has(const std::string& classPath, const std::string& methodName) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _natives.count({classPath, methodName}) != 0;
}

NativeFunction NativeRegistry::find(const std::string& classPath, const std::string& methodName) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _natives.find({classPath, methodName});
    return it == _natives.end() ? NativeFunction() : it->second;
}

std::optional<HostValue> NativeRegistry::invoke(const std::string& classPath, const std::string& methodName,
                                                const HostArgs& args) const {
    NativeFunction function = find(classPath, methodName);
    if (!function) {
        engine::logPrint(engine::LogPriority::Error, "host", "native %s.%s is not registered", classPath.c_str(),
                         methodName.c_str());
        return std::nullopt;
    }
    return function(args);
}

void NativeRegistry::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _natives.clear();
}

}  // namespace host
