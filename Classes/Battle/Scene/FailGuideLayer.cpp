/*
 * Picks one of four hints from ratios of the losing team's strength and then routes the player out
 * of the battle. setupGuide runs the chain: losingTeam finds the team, sumTeam adds up its
 * animals, measure turns the sums into four numbers and chooseHint compares them. The mode
 * managers say which battle was lost, so setupGuide must run before okPress, which resets a
 * running adventure.
 */
#include "Battle/Scene/FailGuideLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace {

constexpr int kDuelTeam = 1;
constexpr int kRiftTeam = 2;
constexpr int kEquipPlaces = 3;
constexpr int kResultAdventure = 0;
constexpr int kResultDuel = 1;
constexpr int kResultRift = 3;

}  // namespace

FailGuideLayer* FailGuideLayer::create() { return engine::createAndInit<FailGuideLayer>(); }

int FailGuideLayer::losingTeam() {
    if (AdventureManager::getInstance()->getIsRunningAdventure())
        return AdventureManager::getInstance()->getAdvGroupID();
    if (DualManager::getInstance()->getRunningDual()) return kDuelTeam;
    return kRiftTeam;
}

FailGuideLayer::TeamSums FailGuideLayer::sumTeam(int team) {
    PlayerManager* player = PlayerManager::getInstance();
    TeamSums sums;
    for (const engine::Variant& member : player->getGroupList(team)) {
        const int animal = player->getAnimalListIDByUniqueID(member.asInt());
        // A member without an entry in the player's animal list adds to no sum, so it can't drag
        // the averages down.
        if (animal < 0) continue;
        // Stored levels count from 0; the sums use levels from 1, as setupGuide does for the
        // player's.
        const int level = player->getAnimalLevelByListID(animal) + 1;
        const int rare = player->getAnimalRareByListID(animal);
        const int skillCount = PlayerManager::getAnimalSkillCountByRare(rare);
        sums.animals += 1;
        sums.levels += static_cast<float>(level);
        for (int j = 0; j < skillCount; ++j)
            sums.skills += static_cast<float>(player->getAnimalSkillLevelByListID(animal, j));
        // Level 11 with a skill count of 3 adds 11 + 5 + 5 + 2 = 23. The halves and the fifth are
        // integer divisions, rounded down before the conversion.
        if (skillCount >= 0) sums.skillsMax += static_cast<float>(level);
        if (skillCount >= 1) sums.skillsMax += static_cast<float>(level / 2);
        if (skillCount >= 2) sums.skillsMax += static_cast<float>(level / 2);
        if (skillCount >= 3) sums.skillsMax += static_cast<float>(level / 5);
        sums.starBase += 15;
        sums.rareStars += static_cast<float>(rare + player->getAnimalStarByListID(animal) + 1);
        sums.equipSlots += static_cast<float>(PlayerManager::getAnimalEquipCountByRare(rare));
        // Looks at all three places whatever the rarity opens; an index of 0 or more means the
        // place is filled.
        for (int k = 0; k < kEquipPlaces; ++k)
            if (player->getAnimalEquipByListID(animal, k) >= 0) sums.equipped += 1;
    }
    return sums;
}

FailGuideLayer::Measures FailGuideLayer::measure(float playerLevel, const TeamSums& sums) {
    Measures m;
    // A player at level 20 with three animals totalling 48 levels gives 1 - 20 / 16 = -0.25. An
    // empty team makes 0 / 0, which in floating point is not a number rather than a crash, and
    // chooseHint then returns 0.
    m.level = 1.0f - playerLevel / (sums.levels / sums.animals);
    const float skillShare = sums.skills / sums.skillsMax;
    m.skill = static_cast<float>(0.7 - static_cast<double>(skillShare));
    // The divisor is negative, so the result approaches 0.5 from below as level and stars grow.
    // Three animals with 30 rare stars at player level 60 give 45 / -18 + 0.5 = -2.
    m.star = sums.starBase / (playerLevel * sums.rareStars / -100.0f) + 0.5f;
    const float equipShare = sums.equipped / sums.equipSlots;
    m.equip = static_cast<float>(0.3 - static_cast<double>(equipShare));
    return m;
}

int FailGuideLayer::chooseHint(const Measures& m) {
    // A comparison with a not-a-number side is false and ends the chain.
    if (!(m.level < m.skill)) return 0;
    if (!(m.star > m.skill)) return 1;
    if (!(m.equip > m.star)) return 2;
    return 3;
}

void FailGuideLayer::setupGuide() {
    const float playerLevel = static_cast<float>(PlayerManager::getInstance()->getPlayerLevel() + 1);
    _hint = chooseHint(measure(playerLevel, sumTeam(losingTeam())));
    const std::string timeline = engine::formatText("arrange_guide_%d", _hint);
    if (!widgets::runTimeline(this, timeline)) ENGINE_WARN("fail guide: no timeline \"%s\"", timeline.c_str());
    LabelText::set(getChildByTag(kTextTag), LocalizationManager::getInstance()->getLocalStringByKey(
                                                engine::formatText("FAIL_GUIDE_TEXT_%d", _hint)));
}

void FailGuideLayer::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonCancelSound();
    SceneManager* scenes = SceneManager::getInstance();
    if (AdventureManager::getInstance()->getIsRunningAdventure()) {
        // An adventure ends here, so its state is cleared at once. A duel's is kept, because its
        // result page still reads the opponent from DualManager and resets it on leaving.
        AdventureManager::getInstance()->resetAdvManager();
        scenes->changeUISceneFromResult(kResultAdventure);
    } else if (DualManager::getInstance()->getRunningDual()) {
        scenes->changeResultScene(kResultDuel, false);
    } else if (RiftManager::getInstance()->getIsRuningRift()) {
        scenes->changeResultScene(kResultRift, false);
    }
}

engine::MenuHandler FailGuideLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

engine::CallFuncHandler FailGuideLayer::onResolveCallFuncSelector(engine::Ref*, const std::string&) { return {}; }

engine::ControlHandler FailGuideLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
