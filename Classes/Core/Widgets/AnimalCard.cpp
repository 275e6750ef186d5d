/*
 * Fills a card from an animal description: the values are stored first, then the name, frame, face
 * and type are drawn from them and from PlayerManager's data. The setup methods find their
 * children by tag. The animation delay has to be assigned before the face is set up, as the
 * animation is built with it.
 */
#include "Core/Widgets/AnimalCard.h"

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/RepeatForever.h"

AnimalCard* AnimalCard::create() { return engine::createAndInit<AnimalCard>(); }

bool AnimalCard::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool AnimalCard::onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) {
    if (target != this || name != "animationDelay") return false;
    setAnimationDelay(value.asFloat());
    return true;
}

void AnimalCard::setupWithAnimalDesc(const engine::VariantList& desc) {
    // Entries 0, 2 and 3 are read (animal, rarity, star), so a shorter list leaves the card
    // unchanged.
    if (desc.size() < 4) return;
    PlayerManager* player = PlayerManager::getInstance();
    const int animalID = desc[0].asInt();
    setRare(desc[2].asInt());
    setStar(desc[3].asInt());
    LabelText::set(getChildByTag(kNameTag), LocalizationManager::getInstance()->getLocalStringByKey(
                                                player->getAnimalDisplayNameByAnimalID(animalID, getRare())));
    // Reads the rarity and star stored above, so it has to come after both setters.
    setupFrame();
    setupFaceIcon(player->getAnimalNameByAnimalID(animalID, getRare()));
    setupTypeIcon(player->getAnimalTypeByAnimalID(animalID, getRare()));
}

void AnimalCard::setupFrame() {
    widgets::showFrame(
        this, engine::formatText("Animal_card_frame_%d.png", PlayerManager::getAnimalColorRareByRare(getRare())));
    for (int k = 0; k < kStarSlots; ++k) {
        // The star value counts from 0: star 2 lights slots 0, 1 and 2 and leaves slot 3 grey,
        // while -1 greys all four.
        const char* pattern = k <= getStar() ? "Animal_card_star_normal_%d.png" : "Animal_card_star_grey_%d.png";
        widgets::showFrame(getChildByTag(kFirstStarTag + k), engine::formatText(pattern, k));
    }
}

void AnimalCard::setupFaceIcon(const std::string& spriteName) {
    widgets::showFrame(getChildByTag(kFaceTag), "big_face_" + spriteName + ".png");
    engine::Node* animationNode = getChildByTag(kAnimationTag);
    if (!animationNode) return;
    // A card can be set up again, so the former animal's endless loop is stopped before another
    // one starts.
    animationNode->stopAllActions();
    engine::Animation* animation =
        engine::Animation::createWithNumberedFrames("Animation_" + spriteName, getAnimationDelay());
    // An animation without frames would loop on nothing.
    if (!animation || animation->getFrameCount() == 0) return;
    if (engine::Animate* animate = engine::Animate::create(animation))
        animationNode->runAction(engine::RepeatForever::create(animate));
}

void AnimalCard::setupTypeIcon(int type) {
    const std::string frame = AnimalIconItem::typeFrameName(type);
    // A type without a picture yields an empty name, and the icon keeps its present frame.
    if (!frame.empty()) widgets::showFrame(getChildByTag(kTypeTag), frame);
}
