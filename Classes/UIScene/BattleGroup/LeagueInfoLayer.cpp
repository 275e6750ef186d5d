/*
 * Builds the reward table once at set-up, then redraws the season countdown on each update. For
 * each tier a visitor writes the gold and diamond labels and fills the material icon. The sign of
 * the duel group tells whether the player has a league: it decides if the join button is hidden
 * and which page the back button opens.
 */
#include "UIScene/BattleGroup/LeagueInfoLayer.h"

#include <cstdio>

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/LeagueAward.h"
#include "UIScene/UIScene.h"

LeagueInfoLayer* LeagueInfoLayer::create() { return engine::createAndInit<LeagueInfoLayer>(); }

UIScene* LeagueInfoLayer::hub() const { return dynamic_cast<UIScene*>(getScene()); }

engine::MenuHandler LeagueInfoLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "joinPress") return [this](engine::Ref* sender) { joinPress(sender); };
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    return {};
}

engine::ControlHandler LeagueInfoLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

// Negative seconds count as zero. 3725 gives "01:02:05"; 90000 gives 1 and "SEASON_DAY"; 172800
// gives 2 and "SEASON_DAYS". Part days are dropped.
std::string LeagueInfoLayer::seasonTimeText(int seconds) {
    const int t = seconds < 0 ? 0 : seconds;
    if (t < 86401) {
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t / 3600, (t % 3600) / 60, t % 60);
        return text;
    }
    const char* key = t < 172800 ? "SEASON_DAY" : "SEASON_DAYS";
    return std::to_string(t / 86400) + " " + LocalizationManager::getInstance()->getLocalStringByKey(key);
}

// The thousands are cut, not rounded: 99999 is written in full, and 123999 becomes "123K".
std::string LeagueInfoLayer::amountText(int amount) {
    if (amount < 100000) return std::to_string(amount);
    return std::to_string(amount / 1000) + "K";
}

void LeagueInfoLayer::setupWithScene(HubScene* scene) {
    UILayer::setupWithScene(scene);
    const engine::VariantList& awards = PlayerManager::getInstance()->getLeagueAwardList();
    for (std::size_t tier = 0; tier < awards.size(); ++tier) {
        const int c = static_cast<int>(tier);
        auto* material = dynamic_cast<StackMaterialIconItem*>(getChildByTag(kFirstMaterialTag + c));
        // Hidden first, so a tier without a material entry shows no icon; the material visitor
        // shows it again.
        if (material) material->setVisible(false);
        // The visitor takes the tier number by value and is used up within this pass of the loop.
        LeagueAward::Visitor visitor;
        visitor.gold = [this, c](int amount) { LabelText::set(getChildByTag(kFirstGoldTag + c), amountText(amount)); };
        visitor.diamond = [this, c](int amount) {
            LabelText::set(getChildByTag(kFirstDiamondTag + c), amountText(amount));
        };
        visitor.material = [material](int id, int count) {
            if (!material) return;
            material->setVisible(true);
            material->setupWithMaterialID(id);
            material->setStackDisplayNum(count);
        };
        LeagueAward::visit(awards[tier], visitor);
    }
    scheduleUpdate();
    // Writes the countdown at once, so the label does not wait for the first update.
    updateLeageTime();
    if (PlayerManager::getInstance()->getDuelGroup() >= 0)
        if (engine::Node* join = getChildByTag(kJoinTag)) join->setVisible(false);
}

void LeagueInfoLayer::update(float) { updateLeageTime(); }

void LeagueInfoLayer::updateLeageTime() {
    LabelText::set(getChildByTag(kCountdownTag), seasonTimeText(PlayerManager::getInstance()->getLeagueTime()));
}

void LeagueInfoLayer::joinPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (UIScene* scene = hub()) scene->showArenaLayer();
}

void LeagueInfoLayer::backButtonPressed(engine::Ref*) {
    SoundController::getInstance()->playUIButtonCancelSound();
    UIScene* scene = hub();
    if (!scene) return;
    // A player without a league goes back to the duel page, the others to their league page.
    if (PlayerManager::getInstance()->getDuelGroup() < 0)
        scene->showDuelLayer();
    else
        scene->showLeagueLayer();
}
