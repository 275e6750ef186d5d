/*
 * Draws a loot icon by looking up the item's name and rarity among equipment or materials,
 * depending on its type. The name gives the picture, the rarity the frame and border.
 */
#include "UIScene/BattleGroup/StageItem.h"

#include <string>

#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace {
constexpr int kEquipmentType = 4;
constexpr int kMaterialType = 5;
constexpr int kRageFruitType = 11;
}  // namespace

StageItem* StageItem::create() { return engine::createAndInit<StageItem>(); }

void StageItem::setupWithItemType(int itemType, int itemId) {
    const PlayerManager* player = PlayerManager::getInstance();
    // These defaults stand for a type with no lookup here: the picture node is left as it is,
    // while frame and border use level 0.
    std::string name;
    int rare = 0;
    bool material = false;
    if (itemType == kEquipmentType) {
        name = player->getEquipmentNameByEquipID(itemId);
        rare = player->getEquipmentRareByEquipID(itemId);
    } else if (itemType == kMaterialType || itemType == kRageFruitType) {
        name = player->getMaterialNameByMaterialID(itemId);
        rare = player->getMaterialRareByMaterialID(itemId);
        material = true;
    }
    widgets::showFrame(getChildByTag(kFrameTag), engine::formatText("Animal_frame_%d.png", rare));
    // An empty name would make the file name ".png", so the picture is skipped.
    if (!name.empty()) widgets::showFrame(getChildByTag(kPictureTag), name + ".png");
    if (engine::Node* border = getChildByTag(kBorderTag)) {
        widgets::showFrame(border, engine::formatText("Animal_frame_border_%d.png", rare));
        // Only materials and rage fruit name a material; an equipment id is
        // not looked up among them.
        border->setVisible(!(material && player->isMaterialHeartByMaterialID(itemId)));
    }
}
