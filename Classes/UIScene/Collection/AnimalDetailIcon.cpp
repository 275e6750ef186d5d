/*
 * Swaps the pictures of the tagged children to match an animal's rare and star, and starts the
 * effect timelines that go with an upgrade. The children are looked up by tag on each call, so the
 * layout has to keep the tags. The avatar's name comes from the stored ID, so setupWithAnimalID
 * has to run before a rare change is shown.
 */
#include "UIScene/Collection/AnimalDetailIcon.h"

#include "Core/Widgets/VisibleSwitchSprite.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kEvolveTimeline = "animal_evolve";

}  // namespace

AnimalDetailIcon* AnimalDetailIcon::create() { return engine::createAndInit<AnimalDetailIcon>(); }

void AnimalDetailIcon::setupWithAnimalID(int animalID, int rare, int star) {
    _animalID = animalID;
    _rare = rare;
    _star = star;
    setStarFrame(star);
    setRareFrame(rare);
    for (int tag : {kStarEffect, kRareEffect})
        if (engine::Node* effect = getChildByTag(tag)) effect->setVisible(false);
}

void AnimalDetailIcon::setStarFrame(int star) {
    _star = star;
    widgets::showFrame(getChildByTag(kStar), engine::formatText("Animal_Detail_star_%d.png", star));
}

void AnimalDetailIcon::setRareFrame(int rare) {
    _rare = rare;
    widgets::showFrame(getChildByTag(kBorder), engine::formatText("Animal_icon_border_%d.png", rare));
    // The name depends on ID and rare together, so a new rare can change the avatar as well as the
    // border.
    const std::string name = PlayerManager::getInstance()->getAnimalNameByAnimalID(_animalID, rare);
    widgets::showFrame(getChildByTag(kAvatar), "AnimalAvatar_" + name + ".png");
}

void AnimalDetailIcon::playUpgradeEffect() { widgets::runTimeline(getChildByTag(kLevelEffect), "animal_upgrade"); }

void AnimalDetailIcon::playUpgradeStarEffect(int star) {
    // The new picture is set even when the effect child is absent or of another class.
    setStarFrame(star);
    if (auto* effect = dynamic_cast<VisibleSwitchSprite*>(getChildByTag(kStarEffect)))
        effect->startArrange(kEvolveTimeline);
}

void AnimalDetailIcon::playUpgradeRareEffect(int rare) {
    setRareFrame(rare);
    if (auto* effect = dynamic_cast<VisibleSwitchSprite*>(getChildByTag(kRareEffect)))
        effect->startArrange(kEvolveTimeline);
}

void AnimalDetailIcon::hidePreviewIcon() {
    if (engine::Node* mark = getChildByTag(kPreview)) mark->setVisible(false);
}
