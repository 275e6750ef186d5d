#include "Core/Widgets/ItemLevelBar.h"

#include "Core/DataManager.h"
#include "Core/Frame/UILayer.h"
#include "Core/LocalizationManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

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
        return isPositionUnlocked(getWorldID(), getStageID(), getLevelID(),
                                  static_cast<int>(player->getUnlockEliteWorld()),
                                  static_cast<int>(player->getUnlockEliteStage()),
                                  static_cast<int>(player->getUnlockEliteLevel()));
    return isPositionUnlocked(getWorldID(), getStageID(), getLevelID(), static_cast<int>(player->getUnlockWorld()),
                              static_cast<int>(player->getUnlockStage()),
                              static_cast<int>(player->getUnlockLevel()));
}

void ItemLevelBar::setupWithWorldID(int world, int stage, int level) {
    setWorldID(world);
    setStageID(stage);
    setLevelID(level);
    const engine::VariantList& table =
        DataManager::getInstance()->getArrayByFileName(getIsElite() ? kEliteTable : kNormalTable);
    const engine::Variant& row = (world < 0 || stage < 0 || level < 0)
                                     ? engine::Variant::null()
                                     : engine::Variant(table).at(static_cast<std::size_t>(world))
                                           .at(static_cast<std::size_t>(stage))
                                           .at(static_cast<std::size_t>(level));
    if (!row.isMap()) {
        ENGINE_WARN("ItemLevelBar: no table row for %d/%d/%d", world, stage, level);
        showLocked();
        return;
    }
    setupWithProp(row.asMap());
}
