/*
 * Picks the pictures of an enemy portrait from its animal id, rarity and stars. The rarity sets
 * frame and border and also takes part in the face lookup, so the face can differ by rarity for
 * the same animal.
 */
#include "UIScene/BattleGroup/StageAnimal.h"

#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

StageAnimal* StageAnimal::create() { return engine::createAndInit<StageAnimal>(); }

void StageAnimal::setupWithAnimalID(int animalId, int rare, int star) {
    const PlayerManager* player = PlayerManager::getInstance();
    // Rarity 3 with 2 stars gives Animal_frame_3.png, Animal_frame_border_3.png and
    // Animal_frame_star_2.png.
    widgets::showFrame(getChildByTag(kFrameTag), engine::formatText("Animal_frame_%d.png", rare));
    widgets::showFrame(getChildByTag(kFaceTag), "face_" + player->getAnimalNameByAnimalID(animalId, rare) + ".png");
    if (engine::Node* boss = getChildByTag(kBossTag)) boss->setVisible(player->getAnimalIsBossByAnimalID(animalId));
    widgets::showFrame(getChildByTag(kBorderTag), engine::formatText("Animal_frame_border_%d.png", rare));
    widgets::showFrame(getChildByTag(kStarTag), engine::formatText("Animal_frame_star_%d.png", star));
}
