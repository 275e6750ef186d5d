/*
 * Fills the level-up pad from the player's experience and passes its OK press on.
 * setupWithDelegate turns the experience into a level, asks PlayerManager for that level's limits
 * and writes them into children found by tag. The button reaches okPress through
 * onResolveMenuItemSelector, which matches it by name; the other two resolvers bind nothing.
 */
#include "Battle/Scene/BaseLevelup.h"

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/RotateBy.h"

namespace {

// A localized label gets the number through its own replacement call; a label of another class is
// simply set to the digits.
void showNumber(engine::Node* label, int number) {
    if (auto* localized = dynamic_cast<LocalizedBitmapFontLabel*>(label))
        localized->replaceWithNumber(number);
    else
        LabelText::set(label, engine::formatText("%d", number));
}

}  // namespace

BaseLevelup* BaseLevelup::create() { return engine::createAndInit<BaseLevelup>(); }

void BaseLevelup::setupWithDelegate(UILayer* delegate, int exp) {
    _delegate = delegate;
    if (engine::Node* glow = getChildByTag(kGlowTag))
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegrees)));

    PlayerManager* player = PlayerManager::getInstance();
    const int level = player->getPlayerLevelByExp(exp);
    // PlayerManager counts levels from 0 and the screen from 1, so level 4 is shown as 5. The
    // animal level cap below is raised by one for the same reason.
    LabelText::set(getChildByTag(kLevelTag), engine::formatText("%d", level + 1));
    const int teamSize = player->getPlayerMaxGroupAnimalCountByLevel(level);
    if (engine::Node* teamLabel = getChildByTag(kTeamSizeTag)) {
        // Level 0 has no level before it to compare with. If level 6 allows 4 animals and level 7
        // allows 5, reaching 7 shows the label with 5.
        if (level > 0 && player->getPlayerMaxGroupAnimalCountByLevel(level - 1) < teamSize) {
            teamLabel->setVisible(true);
            showNumber(teamLabel, teamSize);
        }
    }
    showNumber(getChildByTag(kAnimalLevelTag), player->getPlayerMaxAnimalLevelByLevel(level) + 1);
    showNumber(getChildByTag(kEnergyTag), player->getPlayerMaxEnergyByLevel(level));
}

void BaseLevelup::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    // The delegate usually removes this pad: nothing of it is used after.
    if (_delegate) _delegate->levelUpOkPress();
}

engine::MenuHandler BaseLevelup::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

engine::CallFuncHandler BaseLevelup::onResolveCallFuncSelector(engine::Ref*, const std::string&) { return {}; }

engine::ControlHandler BaseLevelup::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
