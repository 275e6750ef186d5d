/*
 * Builds both sides of a duel and hands them to the base world's battle. Both sides take the same
 * path: a Fighter is filled with plain numbers from the player's list or from an opponent record,
 * the position table gives its place, spawnBrain makes the Brain, and equip adds gear and skills.
 * Leader skills are made by class name and registered per side. setupPlayerGroupPrepare has to run
 * before the team is read, and setupBrainStart works on the brains that both group set-ups have
 * made. Unusable rows are logged and skipped, so the battle goes on with fewer fighters or skills.
 */
#include "Battle/Scene/GameLayerDual.h"

#include "Battle/Effects/LeaderSkill.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/GameFactory.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/SoundController.h"
#include "GameModes/DualManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

constexpr const char* kAnimalTable = "Animal_ID.plist";
constexpr const char* kLeaderSkillTable = "LeaderSkillList.plist";
// Same order as the base world's combo tables, since computeComboLevel and addReachBonus of the
// base read _comboTables by these indices: 0 and 1 for the levels, 2 and 3 for exact counts.
constexpr const char* kTableKeys[4] = {"NormalBonus", "MirrorBonus", "NormalReachBonus", "MirrorReachBonus"};
// Animal desc fields 0-15, then the leader flag.
constexpr std::size_t kOpponentLength = 17;
// The last of the 17 values, so the length check in setupAIGroup covers this index too.
constexpr std::size_t kLeaderFlag = 16;

// An index outside the table gives the null variant instead of a row, so callers test the result
// with isMap or isList before they rely on it.
const Variant& rowOf(const char* table, int index) {
    const VariantList& rows = DataManager::getInstance()->getArrayByFileName(table);
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return Variant::null();
    return rows[static_cast<std::size_t>(index)];
}

const VariantMap& duelTable() { return DataManager::getInstance()->getDictionaryByFileName(GameLayerDual::kDuelTable); }

const VariantList& duelList(const char* key) { return engine::lookup(duelTable(), key).asList(); }

const VariantMap& positionTable() {
    return DataManager::getInstance()->getDictionaryByFileName(LayoutManager::uiFileName("PositionDesc_%s.plist"));
}

engine::Vec2 iconStart(const Variant& slot) {
    return engine::Vec2(slot.at("ButtonStartPosX").asFloat(), slot.at("ButtonStartPosY").asFloat());
}

engine::Vec2 iconEnd(const Variant& slot) {
    return engine::Vec2(slot.at("ButtonFinalPosX").asFloat(), slot.at("ButtonFinalPosY").asFloat());
}

// Every leader skill of an animal at a star; empty (logged) when its row
// names none.
VariantList leadSkills(int animalID, int star, const char* whose) {
    // A negative star is cast to the largest size_t, an index no list reaches, so it ends in the
    // warning below rather than in some other star's skills.
    const Variant& skills = rowOf(kAnimalTable, animalID)
                                .at("LeadSkill")
                                .at(static_cast<std::size_t>(star < 0 ? -1 : star))
                                .at("LeadSkillArray");
    if (!skills.isList()) {
        ENGINE_WARN("duel set-up: the %s (animal %d, star %d) has no leader skill", whose, animalID, star);
        return {};
    }
    return skills.asList();
}

// The numbers of one fighter.
struct Fighter {
    std::string name;
    int animalID = 0;
    int level = 0;
    int rare = 0;
    int star = 0;
    // -1 marks an empty place; equip passes on ids from 0 upwards.
    int equipment[3] = {-1, -1, -1};
    int skills[4] = {0, 0, 0, 0};
    int rageSkillLevel = 0;
    // Material count per slot; equip skips a slot whose count is 0.
    int slots[4] = {0, 0, 0, 0};
};

// listID is the animal's place in the player's list, not its unique ID; setupPlayerGroup converts
// and checks it first.
Fighter ownAnimal(int listID) {
    PlayerManager* player = PlayerManager::getInstance();
    Fighter f;
    f.name = player->getAnimalNameByListID(listID);
    f.animalID = player->getAnimalIDByListID(listID);
    f.level = player->getAnimalLevelByListID(listID);
    f.rare = player->getAnimalRareByListID(listID);
    f.star = player->getAnimalStarByListID(listID);
    for (int j = 0; j < 3; ++j) f.equipment[j] = player->getAnimalEquipByListID(listID, j);
    for (int k = 0; k < 4; ++k) f.skills[k] = player->getAnimalSkillLevelByListID(listID, k);
    f.rageSkillLevel = player->getAnimalRageSkillLevelByListID(listID);
    for (int k = 0; k < 4; ++k) f.slots[k] = player->getAnimalSlotCountByListID(listID, k);
    return f;
}

// Reads the record by position: 0 animal, 1 the value the level is looked up from, 2 rare, 3 star,
// 4 to 6 equipment, 7 to 10 skill levels, 11 rage skill level, 12 to 15 slot counts. The indexing
// is unchecked, so the caller must have verified the length.
Fighter opponentAnimal(const VariantList& desc) {
    PlayerManager* player = PlayerManager::getInstance();
    Fighter f;
    f.animalID = desc[0].asInt();
    f.level = player->getAnimalLevelByAnimalID(f.animalID, desc[1].asInt());
    f.rare = desc[2].asInt();
    f.star = desc[3].asInt();
    for (int j = 0; j < 3; ++j) f.equipment[j] = desc[static_cast<std::size_t>(4 + j)].asInt();
    for (int k = 0; k < 4; ++k) f.skills[k] = desc[static_cast<std::size_t>(7 + k)].asInt();
    f.rageSkillLevel = desc[11].asInt();
    for (int k = 0; k < 4; ++k) f.slots[k] = desc[static_cast<std::size_t>(12 + k)].asInt();
    // Comes after the rare value is read, because the name depends on both the animal and its
    // rare.
    f.name = player->getAnimalNameByAnimalID(f.animalID, f.rare);
    return f;
}

// What the fighter wears and has learned, with its rebuilt attributes.
void equip(Brain* brain, const Fighter& f) {
    // Single pieces go in before setupSetEquipments, and updateBuff closes the function so that
    // the rebuilt attributes include the equipment, materials and skills added above it.
    for (int id : f.equipment)
        if (id >= 0) brain->setupEquipmentAttribute(id);
    brain->setupSetEquipments();
    // The materials a fighter can hold depend on its rare: the animal's row lists, per rare, one
    // entry for each of the four slots.
    const Variant& unlocks = rowOf(kAnimalTable, f.animalID).at("RareUnlockList").at(static_cast<std::size_t>(f.rare));
    for (int k = 0; k < 4; ++k) {
        if (f.slots[k] <= 0) continue;
        const Variant& slot = unlocks.at(static_cast<std::size_t>(k));
        if (!slot.isMap()) {
            ENGINE_WARN("duel set-up: animal %d at rare %d has no slot %d; no material", f.animalID, f.rare, k);
            continue;
        }
        brain->setupSlotMatAttribute(slot.at("MaterialID").asInt(), k, f.slots[k]);
    }
    // The skill lists sit in a file named after the fighter, so f.name has to be filled before
    // equip is called.
    const VariantMap& row = DataManager::getInstance()->getDictionaryByFileName(f.name + ".plist");
    const VariantList& passive = engine::lookup(row, "SkillPassive").asList();
    // The count for the fighter's rare goes along with the full passive list; the list itself is
    // not cut here.
    if (!passive.empty()) brain->setupPassiveSkillAttribute(passive, PlayerManager::getAnimalSkillCountByRare(f.rare));
    const VariantList& defend = engine::lookup(row, "SkillDefend").asList();
    if (!defend.empty()) brain->setupDefendSkill(defend);
    brain->updateBuff();
}

}  // namespace

GameLayerDual* GameLayerDual::create() { return engine::createAndInit<GameLayerDual>(); }

// Sets the two members that setupPlayerGroup reads next. As a virtual step it lets a derived world
// pick another team or leave the commanding to the player without repeating the spawning code.
void GameLayerDual::setupPlayerGroupPrepare() {
    _isAutoAI = true;
    _teamNumber = kDuelTeam;
    SoundController::getInstance()->playDuelBgm();
}

void GameLayerDual::setPlayerGroupAnimals(VariantList types) {
    DualManager::getInstance()->setGroupAnimalTypes(types, false);
}

void GameLayerDual::generateLeaderSkill(const VariantList& ids, bool isMirror) {
    for (const Variant& id : ids) {
        const int index = id.asInt();
        const Variant& row = rowOf(kLeaderSkillTable, index);
        if (!row.isMap()) {
            ENGINE_WARN("duel set-up: no leader skill %d in %s; skipped", index, kLeaderSkillTable);
            continue;
        }
        // The cast gives null both when the factory returns nothing and when it makes an object of
        // another kind, so one test covers a missing and a wrong class name.
        auto* skill = dynamic_cast<LeaderSkill*>(GameFactory::CreateClass(row.at("SkillClass").asString()));
        if (!skill) {
            ENGINE_WARN("duel set-up: leader skill %d names no skill class; skipped", index);
            continue;
        }
        // The world is set before setupWithProp, so the skill already knows its layer while it
        // reads its row; registration follows once it is complete.
        skill->setGameLayer(this);
        skill->setupWithProp(row.asMap(), isMirror);
        registerLeaderSkill(skill);
    }
}

void GameLayerDual::setupPlayerGroup() {
    setupPlayerGroupPrepare();
    PlayerManager* player = PlayerManager::getInstance();

    const int leaderListID = player->getLeaderListID(_teamNumber);
    if (leaderListID >= 0)
        generateLeaderSkill(
            leadSkills(player->getLeaderAnimalID(_teamNumber), player->getAnimalStarByListID(leaderListID), "leader"),
            false);
    else
        ENGINE_WARN("duel set-up: team %d has no leader; no leader skill", _teamNumber);

    // No assisting friend, yet the key counts one more than the members.
    const std::string slotKey = std::to_string(player->getCurrentGroupMemberCountByGroup(_teamNumber) + 1);
    // A missing list is logged without leaving the function: the members are then checked one by
    // one against their slots, and the strategy and type set-up at the end still run.
    const Variant& slots = engine::lookup(engine::lookup(positionTable(), "NormalSide").asMap(), slotKey);
    if (!slots.isList()) ENGINE_WARN("duel set-up: no \"NormalSide\" slots for key %s", slotKey.c_str());
    VariantList members = player->getGroupList(_teamNumber);
    // Sorts the local copy. The order matters, as the index in the sorted list becomes both the
    // slot index and the brain's ID.
    player->bubbleSortGroup(members);

    VariantList types;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int uniqueID = members[i].asInt();
        // A skipped member still uses up its index. If the member at index 1 is gone, the one at
        // index 2 keeps slot 2 and ID 2, and slot 1 stays empty.
        if (uniqueID < 0) continue;
        const int listID = player->getAnimalListIDByUniqueID(uniqueID);
        if (listID < 0) continue;  // sold or fused since the team was saved
        const Variant& slot = slots.at(i);
        if (!slot.isMap()) {
            ENGINE_WARN("duel set-up: no \"NormalSide\"[\"%s\"] slot %zu; that fighter stays out", slotKey.c_str(), i);
            continue;
        }
        const Fighter f = ownAnimal(listID);
        addAnimalTypeByBrainName(f.name, types);
        Brain* brain = spawnBrain(f.name, static_cast<int>(i), slot.at("PosX").asFloat(), 0, f.animalID, f.level,
                                  f.rare, f.star, f.skills[0], f.skills[1], f.skills[2], f.skills[3], f.rageSkillLevel,
                                  false, iconStart(slot), iconEnd(slot), VariantList(), 1.0f, !_isAutoAI, false);
        if (!brain) continue;
        equip(brain, f);
        brain->setActionPointCost(brain->getActionPointCost());
        // Ties the fighter to the owned animal by unique ID, not by listID, which is just a place
        // in the list.
        brain->setRiftID(uniqueID);
    }

    // Runs after the spawning loop. Without the AI flag neither auto battle nor a strategy is set,
    // and the normal side is left to be commanded.
    if (_isAutoAI) {
        setIsAutoBattle(true);
        if (_normalAI) {
            // The side is set before the strategies are registered, here and for the mirror AI
            // below.
            _normalAI->setIsMirror(false);
            _normalAI->registerStrategy(duelList("StrategyArray"));
        }
    }
    setPlayerGroupAnimals(types);
}

void GameLayerDual::setupAIGroup() {
    // Unlike "NormalSide", this entry is not keyed by team size: the opponent's index picks the
    // slot directly.
    const Variant& mirrorSide = engine::lookup(positionTable(), "MirrorSide");
    const VariantList opponents = DualManager::getInstance()->getDualTarget();
    VariantList types;
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        const Variant& entry = opponents[i];
        // Guards the unchecked reads in opponentAnimal (up to index 15) and the leader flag at 16.
        // A record of 16 values is refused as a whole.
        if (!entry.isList() || entry.size() < kOpponentLength) {
            ENGINE_WARN("duel set-up: opponent animal %zu has %zu of %zu values; it stays out", i, entry.size(),
                        kOpponentLength);
            continue;
        }
        const Variant& slot = mirrorSide.at(i);
        if (!slot.isMap()) {
            ENGINE_WARN("duel set-up: no \"MirrorSide\" slot %zu; that opponent stays out", i);
            continue;
        }
        const Fighter f = opponentAnimal(entry.asList());
        // Comes after the length and slot checks, so an opponent refused by them brings no leader
        // skill either.
        if (entry.at(kLeaderFlag).asBool())
            generateLeaderSkill(leadSkills(f.animalID, f.star, "opponent leader"), true);
        addAnimalTypeByBrainName(f.name, types);
        Brain* brain = spawnBrain(f.name, static_cast<int>(i), slot.at("PosX").asFloat(), 0, f.animalID, f.level,
                                  f.rare, f.star, f.skills[0], f.skills[1], f.skills[2], f.skills[3], f.rageSkillLevel,
                                  true, iconStart(slot), iconEnd(slot), VariantList(), 1.0f, false, false);
        if (!brain) continue;
        equip(brain, f);
        // Follows equip, so that full life is measured against the attributes rebuilt there.
        brain->setLifeWithRate(1.0f);
    }
    if (_mirrorAI) {
        _mirrorAI->setIsMirror(true);
        _mirrorAI->registerStrategy(duelList("StrategyArray"));
    }
    DualManager::getInstance()->setGroupAnimalTypes(types, true);
}

// Replaces the base version to take the tables from the duel file. A missing reach table gives no
// warning, since it just means that no exact count pays.
void GameLayerDual::setupCombo() {
    for (int i = 0; i < 4; ++i) {
        _comboTables[i] = duelList(kTableKeys[i]);
        if (i < 2 && _comboTables[i].empty())
            ENGINE_WARN("duel world: %s has no \"%s\" rows; that side's combo bonus is 0", kDuelTable, kTableKeys[i]);
    }
}

// Caps each side's starting points at its maximum: with a maximum of 10, a starting value of 12
// gives 10 and a full bar. The values are stored before the HUD test, so they hold without a HUD
// too.
void GameLayerDual::setupInitAP() {
    DualManager* duel = DualManager::getInstance();
    float normal = static_cast<float>(duel->getGroupValue(false).initAP);
    float mirror = static_cast<float>(duel->getGroupValue(true).initAP);
    if (normal > _normalAPMax) normal = _normalAPMax;
    if (mirror > _mirrorAPMax) mirror = _mirrorAPMax;
    _normalAP = normal;
    _mirrorAP = mirror;
    if (!_hudLayer) return;
    // The bar takes a share from 0 to 1, and a maximum of 0 shows an empty bar instead of dividing
    // by zero. The number display takes the points cut to a whole number.
    _hudLayer->updateActionBar(_normalAPMax > 0.0f ? _normalAP / _normalAPMax : 0.0f, false);
    _hudLayer->updateActionBar(_mirrorAPMax > 0.0f ? _mirrorAP / _mirrorAPMax : 0.0f, true);
    _hudLayer->updateActionPoint(static_cast<int>(_normalAP), false);
    _hudLayer->updateActionPoint(static_cast<int>(_mirrorAP), true);
}

void GameLayerDual::setupBrainStart() {
    const VariantList& healthBalls = duelList("HealthBallArray");
    for (std::size_t i = 0; i < _brains.size(); ++i) {
        Brain* brain = _brains.at(i);
        // Buffs are refreshed before life is filled, because leader skills and gear may have
        // changed the maximum since the fighter was spawned.
        brain->updateBuff();
        brain->setLifeWithRate(1.0f);
        brain->setDropHealthList(healthBalls);
        brain->playEquipGameStartEffect();
    }
}

void GameLayerDual::setupBrainAttribute(Brain* brain, int animalId, int level, bool isMirror, int rare, int star) {
    if (!brain) return;
    brain->setupAttributeWithAnimalID(animalId, level, false, rare, star);
    // The recovery is computed from the same animal, level, rare and star as the attributes, then
    // stored with the side rather than with the fighter.
    DualManager::getInstance()->setupLifeRecover(
        PlayerManager::getInstance()->getValue("LifeRecover", animalId, level, rare, star), isMirror);
}

// Differs from the base in the timer alone: both sides take their wait from the duel's group
// values, so the mirror side has no fixed wait here. Count, HUD and reach bonus keep the base's
// order.
void GameLayerDual::addCombo(bool isMirror) {
    int& count = isMirror ? _mirrorComboCount : _normalComboCount;
    ++count;
    (isMirror ? _mirrorComboTimer : _normalComboTimer) = DualManager::getInstance()->getGroupValue(isMirror).comboWait;
    if (_hudLayer) _hudLayer->addCombo(isMirror, count);
    addReachBonus(isMirror);
}

// Scales both sides, where the base scales the normal one only. A row bonus of 0.2 at a rate of
// 1.5 gives 0.3. The empty test has to come first, as computeComboLevel returns 0 for an empty
// table and row 0 would not exist.
float GameLayerDual::getComboAttackBonus(bool isMirror) const {
    const VariantList& table = _comboTables[isMirror ? 1 : 0];
    if (table.empty()) return 0.0f;
    const VariantMap& row = table[static_cast<std::size_t>(computeComboLevel(isMirror))].asMap();
    return engine::lookup(row, "AttackBonus").asFloat() *
           DualManager::getInstance()->getGroupValue(isMirror).comboAttackRate;
}

void GameLayerDual::playBattleEnd() {
    // The world stops even when no scene is attached. A win is tested before a loss, and with
    // neither flag set nothing plays.
    pause();
    if (!_gameScene) return;
    if (_winFlag)
        _gameScene->playWin();
    else if (_loseFlag)
        _gameScene->playLose();
}

void GameLayerDual::fadeOver() { scheduleUpdate(); }
