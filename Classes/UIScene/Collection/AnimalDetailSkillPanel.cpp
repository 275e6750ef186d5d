/*
 * Fills the skill rows, the rage row and the leader row, for an owned animal by list index or for
 * any animal from a description list. Both setup overloads store their source and end in
 * setupWithType, which tells them apart by whether _listIndex is negative. Presses go to the
 * dialog. In mode 1 update runs each frame and polls PlayerManager for skill points, timer and
 * rage fruit.
 */
#include "UIScene/Collection/AnimalDetailSkillPanel.h"

#include "Core/LabelText.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/AnimalDetailLayer.h"
#include "UIScene/Collection/AnimalLeaderSkillItem.h"
#include "UIScene/Collection/AnimalRageSkillItem.h"
#include "UIScene/Collection/AnimalSkillItem.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"

AnimalDetailSkillPanel* AnimalDetailSkillPanel::create() { return engine::createAndInit<AnimalDetailSkillPanel>(); }

engine::MenuHandler AnimalDetailSkillPanel::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    // The colon is part of the name to match; unlike the other binding, this one uses the sender.
    if (name == "upgradeSkillPress:")
        return [this](engine::Ref* sender) {
            // Every row is flagged before the dialog handles the press, including the rows that
            // were not pressed.
            for (AnimalSkillItem* row : _skillItems)
                if (row) row->setIsupgradeSkillPress(true);
            auto* button = dynamic_cast<engine::Node*>(sender);
            // The button's tag tells the dialog which skill to upgrade.
            if (_parentLayer && button) _parentLayer->skillUpgradePress(button->getTag());
        };
    if (name == "upgradeSkillPointPress")
        return [this](engine::Ref*) {
            if (_parentLayer) _parentLayer->upgradeSkillPointPress();
        };
    return {};
}

// Also null for a valid slot whose row is absent from the layout, or before setup has run.
AnimalSkillBaseItem* AnimalDetailSkillPanel::getSkillItem(int slot) const {
    return slot >= 0 && slot < 4 ? _skillItems[slot] : nullptr;
}

void AnimalDetailSkillPanel::setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, int listIndex, int mode,
                                                        ContentScrollView* view) {
    setupWithLayer(dialog);
    _listIndex = listIndex;
    // Drops a description left from an earlier setup, so just one source is set at a time.
    _desc.clear();
    setupWithType(mode, view);
}

void AnimalDetailSkillPanel::setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, const engine::VariantList& desc,
                                                        ContentScrollView* view) {
    setupWithLayer(dialog);
    _listIndex = -1;
    _desc = desc;
    // Described animals always use mode 0, so update is not scheduled here.
    setupWithType(0, view);
}

void AnimalDetailSkillPanel::setupWithType(int mode, ContentScrollView* view) {
    const bool owned = _listIndex >= 0;
    for (int slot = 0; slot < 4; ++slot) {
        // The child's tag equals its slot. A missing row is stored as null, which the press
        // handler and getSkillItem's callers must allow for.
        _skillItems[slot] = dynamic_cast<AnimalSkillItem*>(getChildByTag(slot));
        AnimalSkillItem* row = _skillItems[slot];
        if (!row) continue;
        row->setItemDelegate_(_parentLayer);
        row->setContainer(view);
        if (owned)
            row->setupWithAnimalListID(_parentLayer, mode, slot, _listIndex);
        else
            row->setupWithAnimalDesc(_parentLayer, mode, slot, _desc);
    }
    _rageItem = dynamic_cast<AnimalRageSkillItem*>(getChildByTag(kRageRow));
    if (_rageItem) {
        _rageItem->setItemDelegate_(_parentLayer);
        _rageItem->setContainer(view);
        if (owned)
            _rageItem->setupWithAnimalListID(_parentLayer, mode, _listIndex);
        else
            _rageItem->setupWithAnimalDesc(_parentLayer, mode, _desc);
    }
    if (auto* leader = dynamic_cast<AnimalLeaderSkillItem*>(getChildByTag(kLeaderRow))) {
        PlayerManager* player = PlayerManager::getInstance();
        leader->setItemDelegate_(_parentLayer);
        leader->setContainer(view);
        // Stay at -1 when the description has fewer than 4 entries; the leader row is then set up
        // with these values.
        int id = -1, star = -1;
        if (owned) {
            id = player->getAnimalIDByListID(_listIndex);
            star = player->getAnimalStarByListID(_listIndex);
        } else if (_desc.size() > 3) {
            id = _desc[0].asInt();
            star = _desc[3].asInt();
        }
        leader->setupWithAnimalID(id, star);
    }
    engine::Node* buttons = getChildByTag(kButtons);
    _buyButton = buttons ? dynamic_cast<engine::MenuItem*>(buttons->getChildByTag(kBuyPoints)) : nullptr;
    // Points, fruit and the buy button are refreshed in update, so other modes do not start it
    // from here.
    if (mode == 1) {
        widgets::runTimeline(this, "arrange_normal");
        scheduleUpdate();
    } else {
        widgets::runTimeline(this, "arrange_display");
    }
}

// Shows minutes and seconds until the next point: 3 of 10 points with 754 seconds left gives "3
// (12:34)". A negative time is treated as 0 and reads "00:00".
std::string AnimalDetailSkillPanel::skillPointText(int points, int maxPoints, int secondsToNext) {
    if (points >= maxPoints) return std::to_string(points);
    const int t = secondsToNext < 0 ? 0 : secondsToNext;
    return engine::formatText("%d (%02d:%02d)", points, (t % 3600) / 60, t % 60);
}

void AnimalDetailSkillPanel::update(float) {
    PlayerManager* player = PlayerManager::getInstance();
    const int points = player->getSkillPoint();
    const int maxPoints = player->getMaxSkillPointsNum();
    LabelText::set(getChildByTag(kSkillPoints), skillPointText(points, maxPoints, player->getNextFreeSkillPointTime()));
    // Offered just when no points are left; a maximum of 0 keeps it hidden.
    if (_buyButton) _buyButton->setVisible(points < maxPoints && points == 0);
    engine::Node* fruit = getChildByTag(kRageFruit);
    if (fruit && fruit->isVisible()) LabelText::set(fruit, std::to_string(player->rageFruitCount));
}
