/*
 * Carries the game's calls to the installed host in two steps, a lookup that fills a MethodInfo
 * and a call that uses it. The public methods are thin wrappers over one shared lookup and one
 * shared call, so static and instance calls obey the same checks. The host is fetched anew at each
 * step, so it may be uninstalled between them.
 */
#include "host/HostBridge.h"

#include "engine/base/Log.h"

namespace host {

namespace {

const char* kTag = "host";

bool lookup(MethodInfo& info, const std::string& classPath, const std::string& methodName, const std::string& signature,
            bool isStatic) {
    // Cleared first, so a failed lookup leaves an empty method name, which call() recognises and
    // refuses.
    info = MethodInfo();
    MethodSignature parsed;
    // A signature that cannot be parsed is logged here, while a missing host or method fails
    // without a line.
    if (!MethodSignature::parse(signature, &parsed)) {
        engine::logPrint(engine::LogPriority::Error, kTag, "unsupported signature %s for %s", signature.c_str(),
                         methodName.c_str());
        return false;
    }
    Host* host = currentHost();
    if (!host || !host->hasMethod(classPath, methodName, signature, isStatic)) return false;
    info.classPath = classPath;
    info.methodName = methodName;
    info.signature = std::move(parsed);
    info.isStatic = isStatic;
    return true;
}

HostValue call(const MethodInfo& info, const HostObject& target, const HostArgs& args, bool asStatic) {
    const MethodSignature& signature = info.signature;
    Host* host = currentHost();
    if (!host || info.methodName.empty()) {
        engine::logPrint(engine::LogPriority::Error, kTag, "%s called without a host method", info.methodName.c_str());
        return signature.zeroResult();
    }
    // The target matters only for instance calls; static ones arrive with an empty object.
    if (info.isStatic != asStatic || (!asStatic && !target.valid())) {
        engine::logPrint(engine::LogPriority::Error, kTag, "%s called as %s method on %s", info.methodName.c_str(),
                         asStatic ? "a static" : "an instance", target.valid() ? "an object" : "no object");
        return signature.zeroResult();
    }
    // Checked before invoke(), because a host may rely on arguments that fit.
    if (!signature.accepts(args)) {
        engine::logPrint(engine::LogPriority::Error, kTag, "%s: arguments do not fit %s", info.methodName.c_str(),
                         signature.text().c_str());
        return signature.zeroResult();
    }
    // Lets a result of the wrong kind be reported after coercion.
    bool matched = true;
    HostValue result = signature.coerceResult(host->invoke(info, target, args), &matched);
    if (!matched)
        engine::logPrint(engine::LogPriority::Error, kTag, "%s answered a value that is not %s",
                         info.methodName.c_str(), signature.text().c_str());
    return result;
}

}  // namespace

bool HostBridge::getStaticMethodInfo(MethodInfo& info, const std::string& classPath, const std::string& methodName,
                                     const std::string& signature) {
    return lookup(info, classPath, methodName, signature, true);
}

bool HostBridge::getMethodInfo(MethodInfo& info, const std::string& classPath, const std::string& methodName,
                               const std::string& signature) {
    return lookup(info, classPath, methodName, signature, false);
}

HostValue HostBridge::callStatic(const MethodInfo& info, const HostArgs& args) {
    return call(info, HostObject(), args, true);
}

HostValue HostBridge::callOn(const MethodInfo& info, const HostObject& target, const HostArgs& args) {
    return call(info, target, args, false);
}

// An empty optional means the lookup failed. A call skipped for unfitting arguments still gives a
// value, the zero result, so having a value does not prove that the host ran the method.
std::optional<HostValue> HostBridge::callStaticMethod(const std::string& classPath, const std::string& methodName,
                                                      const std::string& signature, const HostArgs& args) {
    MethodInfo info;
    if (!getStaticMethodInfo(info, classPath, methodName, signature)) return std::nullopt;
    return callStatic(info, args);
}

std::optional<HostValue> HostBridge::callInstanceMethod(const std::string& getterClassPath,
                                                        const std::string& getterName, const std::string& classPath,
                                                        const std::string& methodName, const std::string& signature,
                                                        const HostArgs& args) {
    std::optional<HostValue> object = callStaticMethod(getterClassPath, getterName, "()Ljava/lang/Object;");
    // asObject() is invalid for a null or any other kind, so one test covers every unusable getter
    // answer.
    if (!object || !object->asObject().valid()) return std::nullopt;
    MethodInfo info;
    if (!getMethodInfo(info, classPath, methodName, signature)) return std::nullopt;
    return callOn(info, object->asObject(), args);
}

}  // namespace host
