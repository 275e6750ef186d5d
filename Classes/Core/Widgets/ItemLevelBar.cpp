#include "Core/Widgets/ItemLevelBar.h"

#include "Core/DataManager.h"
#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace {

// table[world][stage][level] when every index lies inside; null otherwise.
const engine::VariantMap* findLevelRow(const engine::VariantList& table, int world, int stage, int level) {
    if (world < 0 || stage < 0 || level < 0) return nullptr;
    if (static_cast<std::size_t>(world) >= table.size()) return nullptr;
    const engine::VariantList& stages = table[static_cast<std::size_t>(world)].asList();
    if (static_cast<std::size_t>(stage) >= stages.size()) return nullptr;
    const engine::VariantList& levels = stages[static_cast<std::size_t>(stage)].asList();
    if (static_cast<std::size_t>(level) >= levels.size()) return nullptr;
    const engine::Variant& row = levels[static_cast<std::size_t>(level)];
    return row.isMap() ? &row.asMap() : nullptr;
}

}  // namespace

ItemLevelBar* ItemLevelBar::create() { return engine::createAndInit<ItemLevelBar>(); }

bool ItemLevelBar::isPositionUnlocked(int world, int stage, int level, int unlockWorld, int unlockStage,
                                      int unlockLevel) {
    if (world != unlockWorld) return world < unlockWorld;
    if (stage != unlockStage) return stage < unlockStage;
    return level <= unlockLevel;
}

bool ItemLevelBar::isLevelUnlock() const {
    const PlayerManager* player = PlayerManager::getInstance();
    // The unsigned getters carry -1 (no elite progress yet) through the cast.
    if (getIsElite())
        return isPositionUnlocked(
            getWorldID(), getStageID(), getLevelID(), static_cast<int>(player->getUnlockEliteWorld()),
            static_cast<int>(player->getUnlockEliteStage()), static_cast<int>(player->getUnlockEliteLevel()));
    return isPositionUnlocked(getWorldID(), getStageID(), getLevelID(), static_cast<int>(player->getUnlockWorld()),
                              static_cast<int>(player->getUnlockStage()), static_cast<int>(player->getUnlockLevel()));
}

void ItemLevelBar::setupWithWorldID(int world, int stage, int level) {
    setWorldID(world);
    setStageID(stage);
    setLevelID(level);
    const engine::VariantList& table =
        DataManager::getInstance()->getArrayByFileName(getIsElite() ? kEliteTable : kNormalTable);
    const engine::VariantMap* row = findLevelRow(table, world, stage, level);
    if (!row) {
        ENGINE_WARN("ItemLevelBar: no table row for %d/%d/%d", world, stage, level);
        showLocked();
        return;
    }
    setupWithProp(*row);
}

void ItemLevelBar::setupWithProp(const engine::VariantMap& row) {
    LabelText::set(getChildByTag(kNameTag), LocalizationManager::getInstance()->getLocalStringByKey(
                                                engine::lookup(row, "LevelName").asString()));
    const bool elite = getIsElite();
    if (engine::Node* mark = getChildByTag(kEliteMarkTag)) mark->setVisible(elite);
    if (engine::Node* times = getChildByTag(kEliteTimesTag)) {
        times->setVisible(elite);
        LabelText::set(times, engine::formatText("%d/%d", eliteAttempts, kEliteTimesPerDay));
    }
    setLevelCost(engine::lookup(row, "LevelCost").asInt());
    _costLabel = getChildByTag(kCostTag);
    LabelText::set(_costLabel, engine::formatText("%d", getLevelCost()));
    _unlocked = isLevelUnlock();
    widgets::runTimeline(this, _unlocked ? "arrange_normal" : "arrange_lock");
}

void ItemLevelBar::showLocked() {
    // Nothing of another level may show through a reused row.
    LabelText::set(getChildByTag(kNameTag), std::string());
    _costLabel = getChildByTag(kCostTag);
    LabelText::set(_costLabel, std::string());
    if (engine::Node* mark = getChildByTag(kEliteMarkTag)) mark->setVisible(false);
    if (engine::Node* times = getChildByTag(kEliteTimesTag)) times->setVisible(false);
    setLevelCost(0);
    _unlocked = false;
    widgets::runTimeline(this, "arrange_lock");
}

bool ItemLevelBar::itemPress() {
    if (!_unlocked || !IconTouchItem::itemPress()) return false;
    getPressDelegate()->itemPressed(this);
    return true;
}

bool ItemLevelBar::itemHold() {
    if (!_unlocked || !IconTouchItem::itemHold()) return false;
    getHoldDelegate()->itemHold(this);
    return true;
}
