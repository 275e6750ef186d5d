#pragma once
// The host application's Java side as the library sees it. The game reaches
// it only through HostBridge; a test or the headless runner installs a
// SimulatedHost, an Android build would install a JNI-backed one.

#include <string>

#include "host/HostValue.h"
#include "host/MethodSignature.h"

namespace host {

// What a lookup resolved to; filled by HostBridge and passed back on calls.
struct MethodInfo {
    std::string classPath;
    std::string methodName;
    MethodSignature signature;
    bool isStatic = true;
};

class Host {
public:
    virtual ~Host() = default;

    // Whether the class offers the method with exactly this signature.
    virtual bool hasMethod(const std::string& classPath, const std::string& methodName, const std::string& signature,
                           bool isStatic) = 0;
    // Calls a method found by hasMethod. The arguments already fit the
    // signature; target is invalid for a static method.
    virtual HostValue invoke(const MethodInfo& method, const HostObject& target, const HostArgs& args) = 0;
};

// The installed host, or null (every lookup then fails). The caller of
// setHost keeps ownership and must uninstall (null) before destroying it.
Host* currentHost();
Host* setHost(Host* host);

// Installs a host for a scope and restores the previous one.
class ScopedHost {
public:
    explicit ScopedHost(Host& host) : _previous(setHost(&host)) {}
    ~ScopedHost() { setHost(_previous); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

private:
    Host* _previous;
};

}  // namespace host
