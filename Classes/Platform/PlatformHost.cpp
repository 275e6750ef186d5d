/*
 * Carries calls to the host in two steps, lookup and then call. callStatic and callInstance do
 * both and answer an empty optional when something is missing; findStatic and call offer the steps
 * apart, so that several calls can share one lookup. text, flag and arg turn an absent answer or
 * argument into a plain default, which lets callers use the result without a test of their own.
 */
#include "Platform/PlatformHost.h"

#include "engine/base/Log.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

std::optional<host::HostValue> PlatformHost::callStatic(const char* classPath, const char* method,
                                                        const char* signature, const host::HostArgs& args) {
    host::MethodInfo info;
    if (!host::HostBridge::getStaticMethodInfo(info, classPath, method, signature)) {
        ENGINE_LOG("%s is null", method);
        return std::nullopt;
    }
    return host::HostBridge::callStatic(info, args);
}

std::optional<host::HostValue> PlatformHost::callInstance(const char* getterClass, const char* getter,
                                                          const char* methodClass, const char* method,
                                                          const char* signature, const host::HostArgs& args) {
    host::MethodInfo getterInfo;
    if (!host::HostBridge::getStaticMethodInfo(getterInfo, getterClass, getter, host::kObjectGetterSignature)) {
        ENGINE_LOG("%s is null", getter);
        return std::nullopt;
    }
    const host::HostObject object = host::HostBridge::callStatic(getterInfo).asObject();
    // Finding the getter does not prove that it has an object to give, so its answer is tested
    // before a method is called on it.
    if (!object.valid()) {
        ENGINE_LOG("%s is null", getter);
        return std::nullopt;
    }
    host::MethodInfo info;
    // The method is resolved on methodClass while the getter promises no more than an Object, so
    // the caller must name a class that the object really has.
    if (!host::HostBridge::getMethodInfo(info, methodClass, method, signature)) {
        ENGINE_LOG("%s is null", method);
        return std::nullopt;
    }
    return host::HostBridge::callOn(info, object, args);
}

bool PlatformHost::findStatic(host::MethodInfo& info, const char* classPath, const char* method,
                              const char* signature) {
    return host::HostBridge::getStaticMethodInfo(info, classPath, method, signature);
}

// Needs an info from a findStatic that returned true; it is not checked again here.
host::HostValue PlatformHost::call(const host::MethodInfo& info, const host::HostArgs& args) {
    return host::HostBridge::callStatic(info, args);
}

std::optional<host::HostValue> PlatformHost::callMainActivity(const char* method, const char* signature,
                                                              const host::HostArgs& args) {
    return callInstance(host::kMainActivityClass, "getInstance", host::kMainActivityClass, method, signature, args);
}

std::string PlatformHost::text(const std::optional<host::HostValue>& answer) {
    return answer ? answer->asText() : std::string();
}

// A missing method and an answer of false both read as false; a caller that must tell them apart
// has to look at the optional itself.
bool PlatformHost::flag(const std::optional<host::HostValue>& answer) { return answer && answer->asBool(); }

host::HostValue PlatformHost::arg(const host::HostArgs& args, std::size_t index) {
    return index < args.size() ? args[index] : host::HostValue::null();
}
