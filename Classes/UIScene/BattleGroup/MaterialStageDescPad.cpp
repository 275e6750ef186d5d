/*
 * Fills the detail pad for one material from its MaterialList.plist row and the player's owned
 * count, then plays the one timeline that fits how close the material is to fusing.
 */
#include "UIScene/BattleGroup/MaterialStageDescPad.h"

#include <string>

#include "Core/DataManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/TableRow.h"
#include "engine/base/Ref.h"

MaterialStageDescPad* MaterialStageDescPad::create() { return engine::createAndInit<MaterialStageDescPad>(); }

void MaterialStageDescPad::setupWithMaterialID(int materialId) {
    const engine::Variant& row =
        tablerow::at(DataManager::getInstance()->getArrayByFileName("MaterialList.plist"), materialId);
    const LocalizationManager* texts = LocalizationManager::getInstance();
    LabelText::set(getChildByTag(0), texts->getLocalStringByKey(row["Desc"].asString()));
    LabelText::set(getChildByTag(1), texts->getLocalStringByKey(row["TipsDesc_Line1"].asString()));
    const int owned = PlayerManager::getInstance()->getCountOfMaterialByMaterialID(materialId);
    LabelText::set(getChildByTag(2), std::to_string(owned));
    const int fuse = row["FuseNum"].asInt();
    // Tested before the counts, so for a material that is not a heart FuseNum has no effect.
    if (!row["IsHeart"].asBool()) {
        widgets::runTimeline(this, "arrange_noheart");
    } else if (owned < fuse) {
        // With 3 owned and a FuseNum of 5 the label reads 2. At 5 owned the test above fails, the
        // fuse arrangement plays and this label is not written.
        LabelText::set(getChildByTag(3), std::to_string(fuse - owned));
        widgets::runTimeline(this, "arrange_normal");
    } else {
        widgets::runTimeline(this, "arrange_fuse");
    }
}
