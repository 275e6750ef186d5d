#pragma once
// The one path from the managers into the host's Java side. Every call looks
// its method up by class path, name and JNI signature (through
// host::HostBridge) at the moment it is made; a method the host lacks is
// logged as "<method> is null" and the call skipped, so the caller's step
// goes on with the answer's zero value. An instance method is called on the
// object that its class's static getter answers.
//
// Argument values are never logged: receipts, signatures and tokens cross
// here. Main thread only.

#include <optional>
#include <string>

#include "host/Host.h"
#include "host/HostValue.h"

class PlatformHost {
public:
    // The result, or nullopt when the host lacks the method (logged).
    static std::optional<host::HostValue> callStatic(const char* classPath, const char* method, const char* signature,
                                                     const host::HostArgs& args = {});
    // The method of methodClass called on the object of getterClass's static
    // getter (signature "()Ljava/lang/Object;"); nullopt, logged with the
    // name of what is missing, when the getter, its object or the method is.
    static std::optional<host::HostValue> callInstance(const char* getterClass, const char* getter,
                                                       const char* methodClass, const char* method,
                                                       const char* signature, const host::HostArgs& args = {});
    // Lookup alone, for a caller with its own log lines; no line here.
    static bool findStatic(host::MethodInfo& info, const char* classPath, const char* method, const char* signature);
    static host::HostValue call(const host::MethodInfo& info, const host::HostArgs& args = {});

    // The instance of the main activity ("getInstance").
    static std::optional<host::HostValue> callMainActivity(const char* method, const char* signature,
                                                           const host::HostArgs& args = {});

    // The answer as text (an absent or missing answer reads "").
    static std::string text(const std::optional<host::HostValue>& answer);
    static bool flag(const std::optional<host::HostValue>& answer);
    // The argument at index as the host passed it; Null when it is missing.
    static host::HostValue arg(const host::HostArgs& args, std::size_t index);
};
