/*
 * Looks up the host's static method first and calls it only when found, passing the localized
 * question, yes text and no text in that order. The call's result is not read here.
 */
#include "Core/Frame/ExitQuestion.h"

#include "Core/LocalizationManager.h"
#include "engine/base/Log.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

void ExitQuestion::ask() {
    host::MethodInfo info;
    // The signature must match the host method exactly: three strings in, nothing returned.
    // Changing the argument list below means changing it too.
    if (!host::HostBridge::getStaticMethodInfo(info, host::kEngineActivityClass, "deleteFrame",
                                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")) {
        ENGINE_LOG("deleteFrame is null");
        return;
    }
    ENGINE_LOG("deleteFrame found");
    LocalizationManager* texts = LocalizationManager::getInstance();
    host::HostBridge::callStatic(info, {host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_TEXT")),
                                        host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_YES")),
                                        host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_NO"))});
}
