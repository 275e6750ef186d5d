/*
 * Reads single fields out of a reply map without adding keys to it, and turns an error number in a
 * reply into the fatal dialog.
 */
#include "UIScene/BattleGroup/ReplyFields.h"

#include "Core/Frame/SceneManager.h"

namespace replies {

int intOf(const engine::VariantMap& body, const char* key, int fallback) {
    auto it = body.find(key);
    // Only a missing key or a null value takes the fallback; any other value goes through asInt.
    return it == body.end() || it->second.isNull() ? fallback : it->second.asInt();
}

float floatOf(const engine::VariantMap& body, const char* key, float fallback) {
    auto it = body.find(key);
    return it == body.end() || it->second.isNull() ? fallback : it->second.asFloat();
}

std::string textOf(const engine::VariantMap& body, const char* key) {
    auto it = body.find(key);
    return it == body.end() ? std::string() : it->second.asString();
}

engine::VariantList listOf(const engine::VariantMap& body, const char* key) {
    auto it = body.find(key);
    return it != body.end() && it->second.isList() ? it->second.asList() : engine::VariantList{};
}

// Callers stop when this is true: the rift page and its reset dialog return at once and do not set
// their net state back to idle.
bool raiseFatalError(const engine::VariantMap& body) {
    auto it = body.find("errno");
    if (it == body.end()) return false;
    SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, it->second.asInt());
    return true;
}

}  // namespace replies
