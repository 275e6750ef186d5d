/*
 * Runs a challenge level on top of GameLayer, with both teams and the win rule taken from tables
 * and from ChallengeManager. init creates the level's condition object, which setupPlayerGroup
 * later points at a brain of the player's side and playBattleEnd asks for the verdict. The stage,
 * the level and the battleMirror values must therefore be set in ChallengeManager before the layer
 * is built. Bad table data is mostly logged and skipped, so a fight can start with fewer units or
 * without a condition.
 */
#include "Battle/Scene/GameLayerChallenge.h"

#include "Battle/Effects/ChallengeCondition.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/GameFactory.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "GameModes/ChallengeManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

constexpr const char* kAnimalIDTable = "Animal_ID.plist";
constexpr const char* kGroupTable = "GroupList.plist";
// AnimalID .. the four slot counts of an animal desc.
constexpr std::size_t kDescLength = 16;

// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
// With 10 rows, index 9 gives the last row and 10 gives the null Variant.
const Variant& rowOf(const char* table, int index) {
    const VariantList& rows = DataManager::getInstance()->getArrayByFileName(table);
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return Variant::null();
    return rows[static_cast<std::size_t>(index)];
}

const Variant& levelEntry(const char* table, int stage, int level) {
    // A negative level becomes the largest std::size_t, which lies past the end of any list, so it
    // cannot pick a real entry.
    return rowOf(table, stage).at(static_cast<std::size_t>(level < 0 ? -1 : level));
}

const VariantMap& positionTable() {
    return DataManager::getInstance()->getDictionaryByFileName(LayoutManager::uiFileName("PositionDesc_%s.plist"));
}

engine::Vec2 iconStart(const Variant& slot) {
    return engine::Vec2(slot.at("ButtonStartPosX").asFloat(), slot.at("ButtonStartPosY").asFloat());
}

engine::Vec2 iconEnd(const Variant& slot) {
    return engine::Vec2(slot.at("ButtonFinalPosX").asFloat(), slot.at("ButtonFinalPosY").asFloat());
}

// Shared by both sides. Either key may be absent from the animal's own table, in which case that
// kind of skill is not set up; rare decides the count passed along with the passive list.
void learnSkills(Brain* brain, const VariantMap& row, int rare) {
    if (row.count("SkillPassive"))
        brain->setupPassiveSkillAttribute(engine::lookup(row, "SkillPassive").asList(),
                                          PlayerManager::getAnimalSkillCountByRare(rare));
    if (row.count("SkillDefend")) brain->setupDefendSkill(engine::lookup(row, "SkillDefend").asList());
}

}  // namespace

GameLayerChallenge* GameLayerChallenge::create() { return engine::createAndInit<GameLayerChallenge>(); }

// Balances the retain in init; _condition stays null when the level named no usable class.
GameLayerChallenge::~GameLayerChallenge() {
    if (_condition) _condition->release();
}

// A missing condition does not fail the layer: it returns true with _condition null, the two count
// getters then report 0 and the win flag alone decides the battle.
bool GameLayerChallenge::init() {
    if (!GameLayer::init()) return false;
    ChallengeManager* challenge = ChallengeManager::getInstance();
    const Variant& row =
        levelEntry(ChallengeManager::kIndexTable, challenge->currentStageID, challenge->currentLevelID);
    const std::string className = row.at("ChallengeConditionClass").asString();
    // The cast turns down both a name that yields no object and a class that is not a
    // ChallengeCondition.
    auto* condition = dynamic_cast<ChallengeCondition*>(GameFactory::CreateClass(className));
    if (!condition) {
        ENGINE_WARN("challenge world: stage %d level %d names no condition class (\"%s\"); no condition",
                    challenge->currentStageID, challenge->currentLevelID, className.c_str());
        return true;
    }
    condition->setupWithGameLayerAndCondition(this, row.isMap() ? row.asMap() : VariantMap());
    // The retain keeps the object for the life of the layer. _condition is set only after the
    // setup call, so the count getters do not see the new condition while it is being set up.
    condition->retain();
    _condition = condition;
    return true;
}

int GameLayerChallenge::getChallengeCurrentCount() { return _condition ? _condition->getCurrentCount() : 0; }

int GameLayerChallenge::getChallengeTargetCount() { return _condition ? _condition->getTargetCount() : 0; }

// Each member is a flat list read by index: 0 is the animal, 2 the rare level, 4 to 6 the
// equipment and 12 to 15 the slot counts. Changing that order in the table means changing the
// indexes here.
void GameLayerChallenge::setupPlayerGroup() {
    ChallengeManager* challenge = ChallengeManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    const Variant& descs =
        levelEntry(kAnimalTable, challenge->currentStageID, challenge->currentLevelID).at(static_cast<std::size_t>(0));
    if (!descs.isList())
        ENGINE_WARN("challenge world: %s has no team for stage %d level %d", kAnimalTable, challenge->currentStageID,
                    challenge->currentLevelID);
    // The positions depend on the team size: a team of three reads the entry "3", and member i
    // stands on its slot i. A skipped member leaves its place empty, as the others do not move up.
    const std::string slotKey = std::to_string(descs.size());
    const Variant& slots = engine::lookup(engine::lookup(positionTable(), "NormalSide").asMap(), slotKey);

    for (std::size_t i = 0; i < descs.size(); ++i) {
        const Variant& desc = descs.at(i);
        const Variant& slot = slots.at(i);
        // The highest index read below is 15, so a desc needs all 16 values.
        if (desc.size() < kDescLength || !slot.isMap()) {
            ENGINE_WARN("challenge world: team member %zu has %s; it stays out", i,
                        slot.isMap() ? "a short desc" : "no \"NormalSide\" slot");
            continue;
        }
        auto at = [&desc](std::size_t k) { return desc.at(k).asInt(); };
        const int animalID = at(0);
        const int rare = at(2);
        const std::string name = player->getAnimalNameByAnimalID(animalID, rare);
        Brain* brain =
            spawnBrain(name, static_cast<int>(i), slot.at("PosX").asFloat(), 0, animalID,
                       player->getAnimalLevelByAnimalID(animalID, at(1)), rare, at(3), at(7), at(8), at(9), at(10),
                       at(11), false, iconStart(slot), iconEnd(slot), VariantList(), 1.0f, true, false);
        if (!brain) continue;
        // A negative entry means no equipment in that place; 0 still counts as one.
        for (std::size_t k = 4; k <= 6; ++k)
            if (at(k) >= 0) brain->setupEquipmentAttribute(at(k));
        brain->setupSetEquipments();
        // Slot k opens only while the first slot's count reaches k + 1.
        const Variant& unlocks =
            rowOf(kAnimalIDTable, animalID).at("RareUnlockList").at(static_cast<std::size_t>(rare));
        // With counts 2, 1, 5, 0 only slots 0 and 1 are set up, with counts 2 and 1; the 5 is
        // ignored because the first count does not reach 3. A first count of 0 opens none.
        const int opened = at(12);
        for (int k = 0; k < 4 && opened >= k + 1; ++k) {
            const Variant& material = unlocks.at(static_cast<std::size_t>(k));
            if (!material.isMap()) {
                ENGINE_WARN("challenge world: animal %d at rare %d has no slot %d; no material", animalID, rare, k);
                // Ends the materials for this member only; it keeps the slots already set up and
                // still gets its skills.
                break;
            }
            brain->setupSlotMatAttribute(material.at("MaterialID").asInt(), k, at(12 + static_cast<std::size_t>(k)));
        }
        learnSkills(brain, DataManager::getInstance()->getDictionaryByFileName(name + ".plist"), rare);
        brain->updateBuff();
        brain->setActionPointCost(brain->getActionPointCost());
    }

    // The condition follows the first brain the side list returns, so this has to wait until the
    // team is spawned. If every member was skipped, no target is set.
    engine::RefVector<Brain> normal = getSideBrianList(false);
    if (_condition && !normal.empty()) _condition->setTargetBrain(normal.at(0));
}

// The battleMirror lists are indexed by a unit's PositionID, not by its place in GroupArray, so
// reordering the group does not change who gets which level. Levels and skill levels are required;
// drops, health drops and rage rates fall back to an empty list or 0.
void GameLayerChallenge::setupAIGroup() {
    ChallengeManager* challenge = ChallengeManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    const Variant& group = rowOf(kGroupTable, challenge->battleMirrorGroupID);
    if (!group.isMap())
        ENGINE_WARN("challenge world: no enemy group %d in %s", challenge->battleMirrorGroupID, kGroupTable);
    const Variant& mirrorSide = engine::lookup(positionTable(), "MirrorSide");
    const VariantList& levels = challenge->battleMirrorBrainLevelList;
    const VariantList& skillLevels = challenge->battleMirrorBrainSkillLevelList;
    const VariantList& drops = challenge->battleMirrorBrainDropList;
    const VariantList& healthDrops = challenge->battleMirrorBrainDropHealthList;
    const VariantList& rageRates = challenge->battleMirrorBrainRageRateList;

    for (const Variant& unit : group.at("GroupArray").asList()) {
        const int p = unit.at("PositionID").asInt();
        const std::size_t at = static_cast<std::size_t>(p < 0 ? -1 : p);
        const Variant& slot = mirrorSide.at(at);
        // A list of five levels serves positions 0 to 4, so a unit at position 5 is left out. A
        // negative position has become a huge index and fails the same size tests.
        if (!slot.isMap() || levels.size() <= at || skillLevels.size() <= at) {
            ENGINE_WARN("challenge world: position %d has no %s; that enemy stays out", p,
                        slot.isMap() ? "level or skill levels" : "\"MirrorSide\" slot");
            continue;
        }
        const int animalID = unit.at("AnimalID").asInt();
        const int rare = unit.at("RareLevel").asInt();
        const std::string name = player->getAnimalNameByAnimalID(animalID, rare);
        const Variant& skills = skillLevels[at];
        Brain* brain = spawnBrain(name, p, slot.at("PosX").asFloat(), 0, animalID, levels[at].asInt(), rare,
                                  unit.at("StarLevel").asInt(), skills.at(0).asInt(), skills.at(1).asInt(),
                                  skills.at(2).asInt(), skills.at(3).asInt(), 0, true, iconStart(slot), iconEnd(slot),
                                  drops.size() > at ? drops[at].asList() : VariantList(),
                                  rageRates.size() > at ? rageRates[at].asFloat() : 0.0f, false, false);
        if (!brain) continue;
        learnSkills(brain, DataManager::getInstance()->getDictionaryByFileName(name + ".plist"), rare);
        brain->updateBuff();
        brain->setLifeWithRate(1.0f);
        brain->setDropHealthList(healthDrops.size() > at ? healthDrops[at].asList() : VariantList());
    }

    if (_mirrorAI) {
        // The side is set before the strategies are registered, and both come after the enemies
        // have been spawned.
        _mirrorAI->setIsMirror(true);
        _mirrorAI->registerStrategy(group.at("StrategyArray").asList());
    }
}

// The player's side starts from the challenge's own value, while the enemy's keeps what _mirrorAP
// already holds; both are capped at their maximum. An initAP of 120 with a maximum of 100 starts
// at 100.
void GameLayerChallenge::setupInitAP() {
    float normal = static_cast<float>(ChallengeManager::getInstance()->groupValue.initAP);
    if (normal > _normalAPMax) normal = _normalAPMax;
    if (_mirrorAP > _mirrorAPMax) _mirrorAP = _mirrorAPMax;
    _normalAP = normal;
    // The values are stored before this test, so they are right even without a HUD.
    if (!_hudLayer) return;
    // The bar takes a fraction and the number whole points: 37.5 of 150 fills the bar to 0.25 and
    // shows 37. A maximum of 0 gives an empty bar instead of a division by zero.
    _hudLayer->updateActionBar(_normalAPMax > 0.0f ? _normalAP / _normalAPMax : 0.0f, false);
    _hudLayer->updateActionBar(_mirrorAPMax > 0.0f ? _mirrorAP / _mirrorAPMax : 0.0f, true);
    _hudLayer->updateActionPoint(static_cast<int>(_normalAP), false);
    _hudLayer->updateActionPoint(static_cast<int>(_mirrorAP), true);
}

// A negative ID means that the slot drops nothing, while 0 is a valid item. True is returned only
// if the item was really created.
bool GameLayerChallenge::dropItem(int slot, engine::Vec2 position) {
    const int itemID = ChallengeManager::getInstance()->selectLootItem(slot);
    if (itemID < 0) return false;
    return dropItemWithItemID(itemID, position) != nullptr;
}

// A won fight whose condition is not met takes the losing path. The challenge state is reset only
// on that path and before the scene is told, so playLose already finds it reset.
void GameLayerChallenge::playBattleEnd() {
    pause();
    // Nothing to judge without a condition: a won fight is a win.
    if (_winFlag && (!_condition || _condition->isMatchCondition())) {
        if (_gameScene) _gameScene->playWin();
        return;
    }
    ChallengeManager::getInstance()->resetChallengeManagerWhenLose();
    if (_gameScene) _gameScene->playLose();
}

// Asks the engine for an update on every frame; the init of this class does not do so itself.
void GameLayerChallenge::fadeOver() { scheduleUpdate(); }
