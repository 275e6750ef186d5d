/*
 * Shows one animal as a small icon and keeps the numbers that lists sort by. The setupWith methods
 * take the animal from a list ID, a description, a friend's properties or plain values, store what
 * they learn and then draw frame, face and type through the shared helpers. setSortType afterwards
 * writes the stored number for the chosen order into the label, so it has to be called again after
 * the numbers change. The label colours come from layout properties.
 */
#include "Core/Widgets/AnimalIconItem.h"

#include <cstdio>
#include <unordered_map>

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"

namespace {

// Keeps the low 8 bits of each component, so 255 stays 255 but 256 wraps to 0.
engine::Color3B colorOf(int r, int g, int b) {
    return engine::Color3B(static_cast<uint8_t>(r & 0xff), static_cast<uint8_t>(g & 0xff),
                           static_cast<uint8_t>(b & 0xff));
}

}  // namespace

AnimalIconItem* AnimalIconItem::create() { return engine::createAndInit<AnimalIconItem>(); }

int AnimalIconItem::getSortValue(int sortType) const {
    switch (sortType) {
        case 0:
            return _rare;
        case 1:
            return _attack;
        case 2:
            return _hp;
        case 3:
            return _def;
        case 4:
            return _lv;
        case 5:
            return _rec;
        case 7:
            // Negated, so an order with the largest value first puts the lowest type number first.
            return -_animalType;
        default:
            return -1;
    }
}

AnimalIconItem::AnimalIconItem() {
    _lv = 0;
    // Lets the icon's opacity carry over to its child pictures and label, so the whole icon fades
    // together.
    setCascadeOpacityEnabled(true);
}

bool AnimalIconItem::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool AnimalIconItem::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                            const engine::Variant& value) {
    if (target != this) return false;
    // Hashed: every icon built from the layout sets all fifteen.
    using Setter = void (AnimalIconItem::*)(int);
    // Built on the first call and shared by all icons. Each entry points to the setter of one
    // colour component, which is then called on this icon.
    static const std::unordered_map<std::string, Setter> kColours{
        {"LevelR", &AnimalIconItem::setLevelR},     {"LevelG", &AnimalIconItem::setLevelG},
        {"LevelB", &AnimalIconItem::setLevelB},     {"AttackR", &AnimalIconItem::setAttackR},
        {"AttackG", &AnimalIconItem::setAttackG},   {"AttackB", &AnimalIconItem::setAttackB},
        {"DefendR", &AnimalIconItem::setDefendR},   {"DefendG", &AnimalIconItem::setDefendG},
        {"DefendB", &AnimalIconItem::setDefendB},   {"HP_R", &AnimalIconItem::setHP_R},
        {"HP_G", &AnimalIconItem::setHP_G},         {"HP_B", &AnimalIconItem::setHP_B},
        {"RecoverR", &AnimalIconItem::setRecoverR}, {"RecoverG", &AnimalIconItem::setRecoverG},
        {"RecoverB", &AnimalIconItem::setRecoverB},
    };
    auto entry = kColours.find(name);
    if (entry != kColours.end()) {
        (this->*entry->second)(value.asInt());
        return true;
    }
    return false;
}

// Also used by AnimalCard. An empty result means the type has no picture, and callers test for it
// before showing a frame.
std::string AnimalIconItem::typeFrameName(int type) {
    switch (type) {
        case ANIMAL_TYPE_MELEE:
            return "Animal_type_melee.png";
        case ANIMAL_TYPE_RANGE:
            return "Animal_type_range.png";
        case ANIMAL_TYPE_MAGIC:
            return "Animal_type_magic.png";
        default:
            return std::string();
    }
}

// Draws from the stored rarity and star, so callers set both first.
void AnimalIconItem::setupFrame() {
    widgets::showFrame(getChildByTag(kFrameTag), engine::formatText("Animal_frame_%d.png", getRare()));
    widgets::showFrame(getChildByTag(kBorderTag), engine::formatText("Animal_frame_border_%d.png", getRare()));
    engine::Node* star = getChildByTag(kStarTag);
    if (!star) return;
    // A star of -1 stands for no star picture. Other values switch the child back on, since an
    // earlier setup may have hidden it.
    if (getStar() == -1) {
        star->setVisible(false);
        return;
    }
    star->setVisible(true);
    widgets::showFrame(star, engine::formatText("Animal_frame_star_%d.png", getStar()));
}

void AnimalIconItem::setupFaceIcon(const std::string& spriteName) {
    widgets::showFrame(getChildByTag(kFaceTag), "face_" + spriteName + ".png");
}

void AnimalIconItem::setupTypeIcon(int type) {
    // The type is stored even when it has no picture, because getSortValue reads it.
    setAnimalType(type);
    const std::string frame = typeFrameName(type);
    if (!frame.empty()) widgets::showFrame(getChildByTag(kTypeTag), frame);
}

void AnimalIconItem::setupWithListID(int listID, bool /*flag*/) {
    setAnimalListID(listID);
    // A negative ID marks an empty slot, for which PlayerManager is not asked. With the language
    // code "en" the face becomes "face_Null_en.png".
    if (listID < 0) {
        setupFaceIcon("Null_" + LocalizationManager::getInstance()->getLocalName());
        if (engine::Node* type = getChildByTag(kTypeTag)) type->setVisible(false);
        return;
    }
    PlayerManager* player = PlayerManager::getInstance();
    setRare(player->getAnimalRareByListID(listID));
    setStar(player->getAnimalStarByListID(listID));
    setLv(player->getAnimalLevelByListID(listID));
    int hp = 0, attack = 0, defend = 0, recover = 0;
    // The four results come back through reference parameters in the order hp, attack, defend,
    // recover, which differs from the order of the setters below.
    player->getAnimalAttributesByListID(listID, hp, attack, defend, recover);
    setAttack(attack);
    setDef(defend);
    setHp(hp);
    setRec(recover);
    setupFrame();
    setupFaceIcon(player->getAnimalNameByListID(listID));
    // Undoes the hiding done for an empty slot, so an icon can be used again for a real animal.
    if (engine::Node* type = getChildByTag(kTypeTag)) type->setVisible(true);
    setupTypeIcon(player->getAnimalTypeByListID(listID));
}

// Works in two stages: four entries are enough for the picture and level, and sixteen are needed
// for the attributes. With 4 to 15 entries attack, defence, hp and recovery keep their former
// values.
void AnimalIconItem::setupWithAnimalDesc(const engine::VariantList& desc) {
    if (desc.size() < 4) return;
    PlayerManager* player = PlayerManager::getInstance();
    const int animalID = desc[0].asInt();
    setRare(desc[2].asInt());
    setStar(desc[3].asInt());
    // Entry 1 is not the level itself; PlayerManager derives the level from it. This must precede
    // the attribute calls, which take the level as an argument.
    setLv(player->getAnimalLevelByAnimalID(animalID, desc[1].asInt()));
    setupFrame();
    setupFaceIcon(player->getAnimalNameByAnimalID(animalID, getRare()));
    if (engine::Node* type = getChildByTag(kTypeTag)) type->setVisible(true);
    setupTypeIcon(player->getAnimalTypeByAnimalID(animalID, getRare()));
    if (desc.size() < 16) return;
    // Entries 4 to 6 and 12 to 15 go into all four attribute calls in the same order; entries 7 to
    // 11 are not read here.
    const int e0 = desc[4].asInt(), e1 = desc[5].asInt(), e2 = desc[6].asInt();
    const int s0 = desc[12].asInt(), s1 = desc[13].asInt(), s2 = desc[14].asInt(), s3 = desc[15].asInt();
    const int lv = getLv(), star = getStar(), rare = getRare();
    setAttack(player->getAnimalAttackByAnimalID(animalID, lv, star, rare, e0, e1, e2, s0, s1, s2, s3));
    setDef(player->getAnimalDefendByAnimalID(animalID, lv, star, rare, e0, e1, e2, s0, s1, s2, s3));
    setHp(player->getAnimalHPByAnimalID(animalID, lv, star, rare, e0, e1, e2, s0, s1, s2, s3));
    setRec(player->getAnimalRecoverByAnimalID(animalID, lv, star, rare, e0, e1, e2, s0, s1, s2, s3));
}

void AnimalIconItem::setupWithFriendProp(const engine::VariantMap& friendProp) {
    // Empty properties mean that no friend is chosen: the face shows the selection picture, in the
    // current language if there is one, and the star is hidden.
    if (friendProp.empty()) {
        auto* face = dynamic_cast<engine::Sprite*>(getChildByTag(kFaceTag));
        engine::SpriteFrame* frame =
            LocalizationManager::getInstance()->getSpriteFrameByFileName("Team_button_SelectFriend.png");
        // The frame is null when neither the localized nor the plain picture exists, and the face
        // then keeps what it shows.
        if (face && frame) face->setSpriteFrame(frame);
        if (engine::Node* star = getChildByTag(kStarTag)) star->setVisible(false);
        return;
    }
    // "petdesc" wins when both keys are present; "petpartdesc" is used only without it. Either
    // list then follows the length rules of setupWithAnimalDesc.
    const engine::Variant& pet =
        friendProp.count("petdesc") ? engine::lookup(friendProp, "petdesc") : engine::lookup(friendProp, "petpartdesc");
    setupWithAnimalDesc(pet.asList());
}

// Sets rarity, star and type but leaves the level and the four attributes untouched.
void AnimalIconItem::setupWithAnimalID(int animalID, int rare, int star) {
    PlayerManager* player = PlayerManager::getInstance();
    setRare(rare);
    setStar(star);
    setupFrame();
    setupFaceIcon(player->getAnimalNameByAnimalID(animalID, rare));
    if (engine::Node* type = getChildByTag(kTypeTag)) type->setVisible(true);
    setupTypeIcon(player->getAnimalTypeByAnimalID(animalID, rare));
}

std::string AnimalIconItem::sortLabelText(int sortType, int level, int attack, int hp, int defend, int recover) {
    switch (sortType) {
        case SORT_TYPE_RARE:
            // Levels are stored from 0 and shown from 1: level 0 reads "LV 1" here, and "LV1"
            // without the space for the level and default orders.
            return engine::formatText("LV %d", level + 1);
        case SORT_TYPE_ATTACK:
            return engine::formatText("%d", attack);
        case SORT_TYPE_HP:
            return engine::formatText("%d", hp);
        case SORT_TYPE_DEFEND:
            return engine::formatText("%d", defend);
        case SORT_TYPE_LEVEL:
        case SORT_TYPE_DEFAULT:
            return engine::formatText("LV%d", level + 1);
        case SORT_TYPE_RECOVER:
            return engine::formatText("%d", recover);
        default:
            return std::string();
    }
}

void AnimalIconItem::setSortType(int sortType) {
    engine::Node* label = getChildByTag(kLabelTag);
    if (!label) return;
    // Hidden first, so a sort type outside the range leaves no old text on show.
    label->setVisible(false);
    if (sortType < SORT_TYPE_RARE || sortType > SORT_TYPE_DEFAULT) return;
    label->setVisible(true);
    engine::Color3B color;
    switch (sortType) {
        case SORT_TYPE_ATTACK:
            color = colorOf(getAttackR(), getAttackG(), getAttackB());
            break;
        case SORT_TYPE_HP:
            color = colorOf(getHP_R(), getHP_G(), getHP_B());
            break;
        case SORT_TYPE_DEFEND:
            color = colorOf(getDefendR(), getDefendG(), getDefendB());
            break;
        case SORT_TYPE_RECOVER:
            color = colorOf(getRecoverR(), getRecoverG(), getRecoverB());
            break;
        default:
            // Rarity, level and default orders all show the level, so they share its colour.
            color = colorOf(getLevelR(), getLevelG(), getLevelB());
            break;
    }
    label->setColor(color);
    LabelText::set(label, sortLabelText(sortType, getLv(), getAttack(), getHp(), getDef(), getRec()));
}
