/*
 * Fills the black market page on top of MarketBaseLayer: set-up fixes the market type, asks for
 * the goods and, for a player whose tutorial step is below 1, starts the tutorial. The close,
 * refresh and switch buttons hand the page to the marketpages functions.
 */
#include "UIScene/Economy/BlackMarketLayer.h"

#include "Core/LabelText.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/Economy/MarketPages.h"
#include "engine/base/Log.h"

namespace {

constexpr int kThousandsFrom = 1000000;

}  // namespace

BlackMarketLayer* BlackMarketLayer::create() { return engine::createAndInit<BlackMarketLayer>(); }

engine::MenuHandler BlackMarketLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "refreshPress") return [this](engine::Ref* sender) { refreshPress(sender); };
    if (target == this && name == "switchPress") return [this](engine::Ref* sender) { switchPress(sender); };
    // Names not matched above are left to the base, so its own bindings keep working.
    return MarketBaseLayer::onResolveMenuItemSelector(target, name);
}

void BlackMarketLayer::setupWithScene(HubScene* scene) {
    MarketBaseLayer::setupWithScene(scene);
    _marketType = MARKET_TYPE_BLACK;
    askMarketList();
    if (PlayerManager::getInstance()->getBlackMarketTutorialStep() < 1)
        TutorialManager::getInstance()->startBlackMarketTutorial();
}

void BlackMarketLayer::setPlayerStatus() {
    PlayerManager* player = PlayerManager::getInstance();
    const int gold = player->getPlayerGold();
    // Gold below 1000000 is written in full, so 999999 stays as it is. From there on the division
    // drops the remainder: 1234567 becomes "1234K".
    LabelText::set(getChildByTag(kGoldLabel),
                   gold < kThousandsFrom ? std::to_string(gold) : engine::formatText("%dK", gold / 1000));
    LabelText::set(getChildByTag(kDiamondLabel), std::to_string(player->getPlayerDiamond()));
}

void BlackMarketLayer::closePress(engine::Ref*) { marketpages::close(this); }
void BlackMarketLayer::refreshPress(engine::Ref*) { marketpages::refresh(this); }
void BlackMarketLayer::switchPress(engine::Ref*) { marketpages::switchMarket(this); }
