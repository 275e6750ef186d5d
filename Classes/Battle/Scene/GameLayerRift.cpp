/*
 * Builds a duel from the numbers RiftManager keeps and gives the remaining life back when the
 * battle ends. setupAIGroup creates the enemies and stamps them with their rift ids, and
 * setupBrainStart puts the stored life on the player's fighters. playBattleEnd finds both sides
 * again by those ids to store life and the star rating. RiftManager holds life as whole percent
 * while a Brain takes a rate, so values are divided by 100 on the way in and multiplied on the way
 * out. The loot flag is cleared during set-up and set by update on the first won frame.
 */
#include "Battle/Scene/GameLayerRift.h"

#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/Brain.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/SoundController.h"
#include "GameModes/RiftManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

constexpr const char* kAnimalIDTable = "Animal_ID.plist";
constexpr int kFullStars = 3;

// Callers chain further at() lookups on the result, so an id outside the table yields the shared
// null instead of a read past its end.
const Variant& animalRow(int animalID) {
    const VariantList& rows = DataManager::getInstance()->getArrayByFileName(kAnimalIDTable);
    return animalID >= 0 && static_cast<std::size_t>(animalID) < rows.size() ? rows[static_cast<std::size_t>(animalID)]
                                                                             : Variant::null();
}

const VariantMap& duelTable() { return DataManager::getInstance()->getDictionaryByFileName(GameLayerDual::kDuelTable); }

const VariantMap& positionTable() {
    return DataManager::getInstance()->getDictionaryByFileName(LayoutManager::uiFileName("PositionDesc_%s.plist"));
}

// The rarity decides how many passive skills are handed over as the count. A row without one of
// the keys leaves that part of the brain untouched.
void learnSkills(Brain* brain, const VariantMap& row, int rare) {
    if (row.count("SkillPassive"))
        brain->setupPassiveSkillAttribute(engine::lookup(row, "SkillPassive").asList(),
                                          PlayerManager::getAnimalSkillCountByRare(rare));
    if (row.count("SkillDefend")) brain->setupDefendSkill(engine::lookup(row, "SkillDefend").asList());
}

}  // namespace

GameLayerRift* GameLayerRift::create() { return engine::createAndInit<GameLayerRift>(); }

// Must run before the fight, since a loot flag left set would keep update from dropping anything.
// The team number chosen here is also the one playBattleEnd walks to store life.
void GameLayerRift::setupPlayerGroupPrepare() {
    _riftLootDropped = false;
    // The player commands the rift team.
    _isAutoAI = false;
    _teamNumber = kRiftTeam;
    SoundController::getInstance()->playRiftBgm();
}

void GameLayerRift::setPlayerGroupAnimals(engine::VariantList types) {
    RiftManager::getInstance()->setGroupAnimalTypes(types, false);
}

// The index i serves three purposes: the enemy's place in the rift record, its slot in
// "MirrorSide" and its position id. An enemy that is skipped therefore leaves a gap and does not
// shift the others.
void GameLayerRift::setupAIGroup() {
    RiftManager* rift = RiftManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    const Variant& mirrorSide = engine::lookup(positionTable(), "MirrorSide");
    VariantList types;
    const int count = rift->getEnemyAnimalCount();
    for (int i = 0; i < count; ++i) {
        const int animalID = rift->getEnemyAnimalIDByIndex(i);
        const int rare = rift->getEnemyAnimalRareByIndex(i);
        const int star = rift->getEnemyAnimalStarByIndex(i);
        const std::string name = player->getAnimalNameByAnimalID(animalID, rare);
        // A fallen leader still leads, and a fallen animal's type still counts.
        if (rift->isEnemyAnimalLeaderByIndex(i))
            generateLeaderSkill(animalRow(animalID)
                                    .at("LeadSkill")
                                    .at(static_cast<std::size_t>(star < 0 ? -1 : star))
                                    .at("LeadSkillArray")
                                    .asList(),
                                true);
        addAnimalTypeByBrainName(name, types);
        const int hp = rift->getEnemyAnimalHpByIndex(i);
        if (hp == 0) continue;
        const Variant& slot = mirrorSide.at(static_cast<std::size_t>(i));
        if (!slot.isMap()) {
            ENGINE_WARN("rift world: no \"MirrorSide\" slot %d; that enemy stays out", i);
            continue;
        }
        Brain* brain =
            spawnBrain(name, i, slot.at("PosX").asFloat(), 0, animalID,
                       player->getAnimalLevelByAnimalID(animalID, rift->getEnemyAnimalExpByIndex(i)), rare, star,
                       rift->getEnemyAnimalSkill0ByIndex(i), rift->getEnemyAnimalSkill1ByIndex(i),
                       rift->getEnemyAnimalSkill2ByIndex(i), rift->getEnemyAnimalSkill3ByIndex(i),
                       rift->getEnemyRageSkillByIndex(i), true,
                       engine::Vec2(slot.at("ButtonStartPosX").asFloat(), slot.at("ButtonStartPosY").asFloat()),
                       engine::Vec2(slot.at("ButtonFinalPosX").asFloat(), slot.at("ButtonFinalPosY").asFloat()),
                       VariantList(), 1.0f, false, false);
        // A name that is no table name, or a class the factory cannot make, gives no fighter, and
        // the loop goes on with the next enemy.
        if (!brain) continue;
        // Equipment id 0 is a real item; an id below 0 means that nothing is worn there.
        for (int equipment : {rift->getEnemyAnimalEquip0ByIndex(i), rift->getEnemyAnimalEquip1ByIndex(i),
                              rift->getEnemyAnimalEquip2ByIndex(i)})
            if (equipment >= 0) brain->setupEquipmentAttribute(equipment);
        brain->setupSetEquipments();
        const int runes[4] = {rift->getEnemyAnimalRune0ByIndex(i), rift->getEnemyAnimalRune1ByIndex(i),
                              rift->getEnemyAnimalRune2ByIndex(i), rift->getEnemyAnimalRune3ByIndex(i)};
        // A negative rarity turns into the largest index, which lies beyond the list, and the
        // isMap check below then skips the material.
        const Variant& unlocks =
            animalRow(animalID).at("RareUnlockList").at(static_cast<std::size_t>(rare < 0 ? -1 : rare));
        for (int k = 0; k < 4; ++k) {
            if (runes[k] <= 0) continue;
            const Variant& material = unlocks.at(static_cast<std::size_t>(k));
            if (!material.isMap()) {
                ENGINE_WARN("rift world: animal %d at rare %d has no slot %d; no material", animalID, rare, k);
                continue;
            }
            brain->setupSlotMatAttribute(material.at("MaterialID").asInt(), k, runes[k]);
        }
        learnSkills(brain, DataManager::getInstance()->getDictionaryByFileName(name + ".plist"), rare);
        // Equipment, runes and skills must be in place before the buffs are rebuilt, and the life
        // comes after that because it is given as a share: a stored 45 becomes a rate of 0.45.
        brain->updateBuff();
        brain->setLifeWithRate(static_cast<float>(hp) / 100.0f);
        // Without this id playBattleEnd would not find the enemy and would store 0 life for it.
        brain->setRiftID(rift->getEnemyAnimalRiftIDByIndex(i));
    }
    if (_mirrorAI) {
        _mirrorAI->setIsMirror(true);
        _mirrorAI->registerStrategy(engine::lookup(duelTable(), "StrategyArray").asList());
    }
    // Handed over after the loop, when the list is complete. The flag true marks the enemy side;
    // setPlayerGroupAnimals passes false for the player's.
    rift->setGroupAnimalTypes(types, true);
}

// Each side's start value is cut to its gauge: 80 points with a maximum of 60 start at 60 and show
// a full bar. The maxima must be set before this runs.
void GameLayerRift::setupInitAP() {
    RiftManager* rift = RiftManager::getInstance();
    float normal = static_cast<float>(rift->getGroupValue(false).initAP);
    float mirror = static_cast<float>(rift->getGroupValue(true).initAP);
    if (normal > _normalAPMax) normal = _normalAPMax;
    if (mirror > _mirrorAPMax) mirror = _mirrorAPMax;
    _normalAP = normal;
    _mirrorAP = mirror;
    if (!_hudLayer) return;
    // The bar takes a fraction and the counter a whole number, cut off and not rounded. A maximum
    // of 0 shows an empty bar instead of dividing by zero.
    _hudLayer->updateActionBar(_normalAPMax > 0.0f ? _normalAP / _normalAPMax : 0.0f, false);
    _hudLayer->updateActionBar(_mirrorAPMax > 0.0f ? _mirrorAP / _mirrorAPMax : 0.0f, true);
    _hudLayer->updateActionPoint(static_cast<int>(_normalAP), false);
    _hudLayer->updateActionPoint(static_cast<int>(_mirrorAP), true);
}

// Sets life for the player's side alone, because the enemies received theirs in setupAIGroup. The
// health ball list is the same for both sides.
void GameLayerRift::setupBrainStart() {
    RiftManager* rift = RiftManager::getInstance();
    const VariantList health = engine::lookup(duelTable(), "HealthBallArray").asList();
    for (std::size_t i = 0; i < _brains.size(); ++i) {
        Brain* brain = _brains.at(i);
        brain->updateBuff();
        if (!brain->getIsMirror())
            brain->setLifeWithRate(static_cast<float>(rift->getPlayerAnimalHpByUniqueID(brain->getRiftID())) / 100.0f);
        brain->setDropHealthList(health);
        brain->playEquipGameStartEffect();
    }
}

// Besides the fighter's own attributes, its "LifeRecover" value is passed to the rift record under
// the fighter's side.
void GameLayerRift::setupBrainAttribute(Brain* brain, int animalId, int level, bool isMirror, int rare, int star) {
    if (!brain) return;
    brain->setupAttributeWithAnimalID(animalId, level, false, rare, star);
    RiftManager::getInstance()->setupLifeRecover(
        PlayerManager::getInstance()->getValue("LifeRecover", animalId, level, rare, star), isMirror);
}

// Every counted hit starts the wait time afresh, so the combo lasts as long as the next hit comes
// within comboWait.
void GameLayerRift::addCombo(bool isMirror) {
    if (isMirror) return;
    ++_normalComboCount;
    _normalComboTimer = RiftManager::getInstance()->getGroupValue(false).comboWait;
    if (_hudLayer) _hudLayer->addCombo(false, _normalComboCount);
    addReachBonus(false);
}

// A negative combo level reads row 0. An "AttackBonus" of 0.2 at a combo attack rate of 1.5 gives
// 0.3.
float GameLayerRift::getComboAttackBonus(bool isMirror) const {
    if (isMirror) return 0.0f;
    const VariantList& table = _comboTables[0];
    if (table.empty()) return 0.0f;
    const int level = computeComboLevel(false);
    const float bonus = table.at(static_cast<std::size_t>(level < 0 ? 0 : level)).at("AttackBonus").asFloat();
    return bonus * RiftManager::getInstance()->getGroupValue(false).comboAttackRate;
}

void GameLayerRift::setLastDeadMirrorPosition(engine::Vec2 position) { _lastDeadMirrorPosition = position; }

Brain* GameLayerRift::findBrainByRiftID(int riftID, bool isMirror) {
    for (std::size_t i = 0; i < _brains.size(); ++i) {
        Brain* brain = _brains.at(i);
        if (brain->getIsMirror() == isMirror && brain->getRiftID() == riftID) return brain;
    }
    return nullptr;
}

Brain* GameLayerRift::getLastDeadBrain(bool isMirror) {
    // Counts down from the size and reads i - 1, because an unsigned index tested against zero
    // from below would wrap around.
    for (std::size_t i = _brainsToRemove.size(); i > 0; --i) {
        Brain* brain = _brainsToRemove.at(i - 1);
        if (brain->getIsMirror() == isMirror) return brain;
    }
    return nullptr;
}

void GameLayerRift::update(float dt) {
    GameLayerDual::update(dt);
    // The duel's update runs first, so a win it sets is seen in the same frame. The flag is raised
    // before the drops, which limits them to one pass; rows with counts 3 and 1 drop four items.
    if (!_winFlag || _riftLootDropped) return;
    _riftLootDropped = true;
    RiftManager* rift = RiftManager::getInstance();
    for (int i = 0; i < rift->getRiftLootCount(); ++i) {
        const int itemID = rift->getRiftLootIDByIndex(i);
        // An id that is no loot row drops nothing (dropItemWithItemID logs it).
        for (int n = 0; n < rift->getRiftLootNumByIndex(i); ++n) dropItemWithItemID(itemID, _lastDeadMirrorPosition);
    }
}

void GameLayerRift::playBattleEnd() {
    GameLayerDual::playBattleEnd();
    RiftManager* rift = RiftManager::getInstance();
    int stars = kFullStars;
    for (const Variant& id : PlayerManager::getInstance()->getGroupList(_teamNumber)) {
        const int uniqueID = id.asInt();
        // A negative id is an empty place in the team: it costs no star and stores no life.
        if (uniqueID < 0) continue;
        Brain* brain = findBrainByRiftID(uniqueID, false);
        // One still falling when the battle ends is lost as well.
        if (!brain || !brain->getIsAlive()) {
            rift->setPlayerAnimalHp(0, uniqueID);
            --stars;
        } else {
            rift->setPlayerAnimalHp(static_cast<int>(brain->getLifeRate() * 100.0f), uniqueID);
        }
    }
    // One fighter lost gives 2 stars. Four lost would count down to -1, which is raised to 1.
    rift->setRiftStar(stars > 0 ? stars : 1);
    for (int i = 0; i < rift->getEnemyAnimalCount(); ++i) {
        // Life is stored by index but the fighter is found by rift id. An enemy not in the list
        // stores 0, which keeps it from being built next time. A rate of 0.456 is stored as 45.
        Brain* brain = findBrainByRiftID(rift->getEnemyAnimalRiftIDByIndex(i), true);
        rift->setEnemyAnimalHp(brain && brain->getIsAlive() ? static_cast<int>(brain->getLifeRate() * 100.0f) : 0, i);
    }
}
