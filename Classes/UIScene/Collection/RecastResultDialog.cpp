/*
 * Shows the pieces gained from a recast, one icon for each pair of material id and count, and
 * leads to the animal warehouse on OK.
 */
#include "UIScene/Collection/RecastResultDialog.h"

#include "Core/SoundController.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "UIScene/UIScene.h"

RecastResultDialog* RecastResultDialog::create() { return engine::createAndInit<RecastResultDialog>(); }

void RecastResultDialog::setupWithScene(HubScene* scene, const engine::VariantList& goods) {
    AlertDialog::setupWithScene(scene);
    // The timeline is chosen by the number of entries, so three goods run "arrange_3".
    widgets::runTimeline(this, "arrange_" + std::to_string(goods.size()));
    for (std::size_t i = 0; i < goods.size(); ++i) {
        const engine::Variant& pair = goods[i];
        // A malformed entry is skipped but keeps its index, so later goods stay at their own tags.
        if (!pair.isList() || pair.size() < 2) continue;
        if (auto* pieces = dynamic_cast<StackMaterialIconItem*>(getChildByTag(static_cast<int>(i) + kPieceTagBase))) {
            pieces->setupWithMaterialID(pair.at(std::size_t{0}).asInt());
            pieces->setStackDisplayNum(pair.at(std::size_t{1}).asInt());
        }
    }
}

void RecastResultDialog::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showWareHouseAnimalLayer();
}
