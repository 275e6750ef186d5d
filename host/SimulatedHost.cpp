#include "host/SimulatedHost.h"

#include "engine/base/Log.h"
#include "host/MainThread.h"

namespace host {

SimulatedHost::SimulatedHost() : SimulatedHost(MainThreadPoster(&postToMainThread)) {}

SimulatedHost::SimulatedHost(MainThreadPoster poster) : _poster(std::move(poster)) {}

SimulatedHost::~SimulatedHost() {
    // A host destroyed while installed would leave the bridge dangling.
    if (currentHost() == this) setHost(nullptr);
}

bool SimulatedHost::add(const std::string& classPath, const std::string& methodName, const std::string& signature,
                        bool isStatic, Behaviour behaviour) {
    MethodSignature parsed;
    if (!MethodSignature::parse(signature, &parsed)) {
        engine::logPrint(engine::LogPriority::Error, "host", "cannot register %s: unsupported signature %s",
                         methodName.c_str(), signature.c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _methods[Key{classPath, methodName, signature, isStatic}] = Entry{std::move(parsed), std::move(behaviour)};
    return true;
}

bool SimulatedHost::registerStatic(const std::string& classPath, const std::string& methodName,
                                   const std::string& signature, Behaviour behaviour) {
    return add(classPath, methodName, signature, true, std::move(behaviour));
}

bool SimulatedHost::registerInstance(const std::string& classPath, const std::string& methodName,
                                     const std::string& signature, Behaviour behaviour) {
    return add(classPath, methodName, signature, false, std::move(behaviour));
}

bool SimulatedHost::registerStaticValue(const std::string& classPath, const std::string& methodName,
                                        const std::string& signature, HostValue result) {
    return registerStatic(classPath, methodName, signature, [result](const HostCall&) { return result; });
}

bool SimulatedHost::registerInstanceValue(const std::string& classPath, const std::string& methodName,
                                          const std::string& signature, HostValue result) {
    return registerInstance(classPath, methodName, signature, [result](const HostCall&) { return result; });
}

void SimulatedHost::unregister(const std::string& classPath, const std::string& methodName,
                               const std::string& signature, bool isStatic) {
    std::lock_guard<std::mutex> lock(_mutex);
    _methods.erase(Key{classPath, methodName, signature, isStatic});
}

std::size_t SimulatedHost::unregisterAll(const std::string& classPath, const std::string& methodName) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::size_t removed = 0;
    for (auto it = _methods.begin(); it != _methods.end();) {
        const bool match =
            std::get<0>(it->first) == classPath && (methodName.empty() || std::get<1>(it->first) == methodName);
        if (match) {
            it = _methods.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

HostObject SimulatedHost::newObject(const std::string& classPath) {
    std::lock_guard<std::mutex> lock(_mutex);
    return HostObject{classPath, _nextHandle++};
}

HostObject SimulatedHost::registerSingletonGetter(const std::string& classPath, const std::string& getterName) {
    HostObject object;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _singletons.find({classPath, getterName});
        if (it == _singletons.end())
            it = _singletons.emplace(std::make_pair(classPath, getterName), HostObject{classPath, _nextHandle++}).first;
        object = it->second;
    }
    registerStaticValue(classPath, getterName, "()Ljava/lang/Object;", HostValue(object));
    return object;
}

bool SimulatedHost::hasMethod(const std::string& classPath, const std::string& methodName, const std::string& signature,
                              bool isStatic) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_methods.count(Key{classPath, methodName, signature, isStatic})) return true;
    _missing.push_back(MissingLookup{classPath, methodName, signature, isStatic});
    return false;
}

HostValue SimulatedHost::invoke(const MethodInfo& method, const HostObject& target, const HostArgs& args) {
    HostCall call{method.classPath, method.methodName, method.signature.text(), method.isStatic, target, args};
    Behaviour behaviour;
    MethodSignature signature;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _methods.find(Key{call.classPath, call.methodName, call.signature, call.isStatic});
        if (it == _methods.end()) {
            // Unregistered between lookup and call: the host would throw; we
            // answer the zero result.
            _missing.push_back(MissingLookup{call.classPath, call.methodName, call.signature, call.isStatic});
            return method.signature.zeroResult();
        }
        behaviour = it->second.behaviour;
        signature = it->second.signature;
        _calls.push_back(call);
    }
    return behaviour ? behaviour(call) : signature.zeroResult();
}

std::vector<HostCall> SimulatedHost::calls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
}

std::vector<HostCall> SimulatedHost::callsTo(const std::string& methodName) const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<HostCall> found;
    for (const HostCall& call : _calls)
        if (call.methodName == methodName) found.push_back(call);
    return found;
}

std::size_t SimulatedHost::callCount(const std::string& methodName) const { return callsTo(methodName).size(); }

std::vector<MissingLookup> SimulatedHost::missingLookups() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _missing;
}

void SimulatedHost::clearRecords() {
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.clear();
    _missing.clear();
}

bool SimulatedHost::postNative(const std::string& classPath, const std::string& methodName, HostArgs args,
                               std::function<void(const HostValue&)> onResult) {
    if (!NativeRegistry::instance().has(classPath, methodName)) {
        engine::logPrint(engine::LogPriority::Error, "host", "native %s.%s is not registered", classPath.c_str(),
                         methodName.c_str());
        return false;
    }
    if (!_poster) return false;
    // The task holds no pointer to this host: it may run after the host is gone.
    _poster([classPath, methodName, args = std::move(args), onResult = std::move(onResult)] {
        std::optional<HostValue> result = NativeRegistry::instance().invoke(classPath, methodName, args);
        if (onResult) onResult(result ? *result : HostValue());
    });
    return true;
}

}  // namespace host
