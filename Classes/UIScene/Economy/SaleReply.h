#pragma once
// The reply rules the sale dialogs share.

#include "Core/Frame/SceneManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Variant.h"

namespace sale {

inline constexpr const char* kConfirmSound = "SE_ui_sellconfirm.mp3";

// "errno" read as an integer, 0 when absent; a non-zero number goes to the
// fatal path and the caller stops.
inline bool succeeded(const engine::VariantMap& body) {
    auto error = body.find("errno");
    const int number = error != body.end() ? error->second.asInt() : 0;
    if (number == 0) return true;
    SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
    return false;
}

// A reply without "gold" leaves the balance as it was.
inline void applyGold(const engine::VariantMap& body) {
    auto gold = body.find("gold");
    if (gold != body.end() && !gold->second.isNull()) PlayerManager::getInstance()->setGold(gold->second.asInt());
}

}  // namespace sale
