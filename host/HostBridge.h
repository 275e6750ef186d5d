#pragma once
// What the game calls in place of JNI: method lookup by class path, method
// name and exact signature text, then the call. A failed lookup answers
// false (or nullopt) and the caller logs its own line and goes on.
//
//   host::MethodInfo info;
//   if (!host::HostBridge::getStaticMethodInfo(info, host::kEngineActivityClass, "stopNotify", "()V")) {
//       ENGINE_LOG("stopNotify is null");
//       return;
//   }
//   host::HostBridge::callStatic(info);
//
// Main thread only. Argument values are never logged (they may be secrets).

#include <optional>
#include <string>

#include "host/Host.h"

namespace host {

class HostBridge {
public:
    // True when the installed host has the method; fills info.
    static bool getStaticMethodInfo(MethodInfo& info, const std::string& classPath, const std::string& methodName,
                                    const std::string& signature);
    static bool getMethodInfo(MethodInfo& info, const std::string& classPath, const std::string& methodName,
                              const std::string& signature);

    // Arguments that do not fit the signature, a static/instance mix-up or a
    // missing host: the call is skipped, logged, and the zero of the result
    // kind returned. A result of another kind is logged and zeroed likewise.
    static HostValue callStatic(const MethodInfo& info, const HostArgs& args = {});
    static HostValue callOn(const MethodInfo& info, const HostObject& target, const HostArgs& args = {});

    // Lookup and call in one step; nullopt when the method is missing.
    static std::optional<HostValue> callStaticMethod(const std::string& classPath, const std::string& methodName,
                                                     const std::string& signature, const HostArgs& args = {});
    // Instance call on the object that the class's static getter (signature
    // "()Ljava/lang/Object;") returns; nullopt when the getter or the method
    // is missing or the getter answers null.
    static std::optional<HostValue> callInstanceMethod(const std::string& getterClassPath,
                                                       const std::string& getterName, const std::string& classPath,
                                                       const std::string& methodName, const std::string& signature,
                                                       const HostArgs& args = {});
};

}  // namespace host
