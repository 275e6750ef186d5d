#pragma once
// A stand-in for the host application's Java side: tests and the headless
// runner register methods with scripted behaviour; every call the library
// makes is recorded with its arguments, every lookup of a method that is not
// registered is recorded as missing. It also plays the host's part in the
// other direction, calling the library's native methods on the main thread.
//
// Thread-safe; behaviours run on the calling thread without the lock held,
// so a behaviour may register methods or read the records.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "host/Host.h"
#include "host/NativeRegistry.h"

namespace host {

// One call into the host, as recorded.
struct HostCall {
    std::string classPath;
    std::string methodName;
    std::string signature;
    bool isStatic = true;
    HostObject target;
    HostArgs args;
};

// One lookup that found nothing.
struct MissingLookup {
    std::string classPath;
    std::string methodName;
    std::string signature;
    bool isStatic = true;
};

class SimulatedHost : public Host {
public:
    using Behaviour = std::function<HostValue(const HostCall& call)>;
    // Runs a task on the main thread, later. The default posts to the
    // director's main-thread queue.
    using MainThreadPoster = std::function<void(std::function<void()> task)>;

    SimulatedHost();
    explicit SimulatedHost(MainThreadPoster poster);
    ~SimulatedHost() override;

    // A method with no behaviour returns the zero of its result kind. A
    // signature text that does not parse is refused (false, logged).
    bool registerStatic(const std::string& classPath, const std::string& methodName, const std::string& signature,
                        Behaviour behaviour = {});
    bool registerInstance(const std::string& classPath, const std::string& methodName, const std::string& signature,
                          Behaviour behaviour = {});
    // A method that always answers the same value.
    bool registerStaticValue(const std::string& classPath, const std::string& methodName, const std::string& signature,
                             HostValue result);
    bool registerInstanceValue(const std::string& classPath, const std::string& methodName,
                               const std::string& signature, HostValue result);
    void unregister(const std::string& classPath, const std::string& methodName, const std::string& signature,
                    bool isStatic);
    // Every registration of the class (any method when methodName is
    // empty), static or instance, whatever its signature; the count removed.
    std::size_t unregisterAll(const std::string& classPath, const std::string& methodName = {});

    // A fresh host-side object of the class, for getters to hand out.
    HostObject newObject(const std::string& classPath);
    // Registers the class's static getter returning one object, made on the
    // first call of this function and kept; returns that object.
    HostObject registerSingletonGetter(const std::string& classPath, const std::string& getterName = "getInstance");

    // Host interface.
    bool hasMethod(const std::string& classPath, const std::string& methodName, const std::string& signature,
                   bool isStatic) override;
    HostValue invoke(const MethodInfo& method, const HostObject& target, const HostArgs& args) override;

    // Records, oldest first.
    std::vector<HostCall> calls() const;
    std::vector<HostCall> callsTo(const std::string& methodName) const;
    std::size_t callCount(const std::string& methodName) const;
    std::vector<MissingLookup> missingLookups() const;
    void clearRecords();

    // The host calling a native method of the library: queued onto the main
    // thread through the poster; onResult (optional) gets the native's
    // result there. False when no such native is registered at posting time
    // (logged; nothing is queued).
    bool postNative(const std::string& classPath, const std::string& methodName, HostArgs args = {},
                    std::function<void(const HostValue&)> onResult = {});

private:
    using Key = std::tuple<std::string, std::string, std::string, bool>;
    struct Entry {
        MethodSignature signature;
        Behaviour behaviour;
    };

    bool add(const std::string& classPath, const std::string& methodName, const std::string& signature, bool isStatic,
             Behaviour behaviour);

    MainThreadPoster _poster;
    mutable std::mutex _mutex;
    std::map<Key, Entry> _methods;
    std::map<std::pair<std::string, std::string>, HostObject> _singletons;
    std::vector<HostCall> _calls;
    std::vector<MissingLookup> _missing;
    uint64_t _nextHandle = 1;
};

}  // namespace host
