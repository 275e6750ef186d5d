/*
 * Picks the cut-in's bust picture from a fighter's id and rarity. setupEffect must run before
 * setupIconItem, which changes the frame of the sprite bound there.
 */
#include "Battle/Scene/RageEffect.h"

#include "Battle/Scene/BattleAssets.h"
#include "engine/base/Log.h"

RageEffect* RageEffect::create() { return engine::createAndInit<RageEffect>(); }

std::string RageEffect::rarityLetter(int rarity) {
    if (rarity == 0) return "A";
    if (rarity >= 1 && rarity <= 2) return "B";
    if (rarity >= 3 && rarity <= 5) return "C";
    if (rarity >= 6 && rarity <= 9) return "D";
    return std::string();
}

std::string RageEffect::bustFrameName(int animalId, int rarity) {
    // Id 7 with rarity 4 gives "AnimalBust_07_C.png"; a rarity outside 0 to 9 leaves the letter
    // empty, giving "AnimalBust_07_.png".
    return engine::formatText("AnimalBust_%02d_%s.png", animalId, rarityLetter(rarity).c_str());
}

void RageEffect::setupEffect() {
    _bust = dynamic_cast<engine::Sprite*>(getChildByTag(kBustTag));
    if (!_bust) ENGINE_WARN("rage cut-in: no bust sprite under tag %d", kBustTag);
}

void RageEffect::setupIconItem(int animalId, int rarity) {
    BattleAssets::showFrame(_bust, bustFrameName(animalId, rarity), "rage cut-in");
}
