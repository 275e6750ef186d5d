// The battle world's two sides: the spawn of one fighter, the player's
// group with its assisting friend and leader skills, the tutorial group, the
// enemy group of the current area, and the set-up steps that follow both.

#include <cctype>

#include "Battle/Effects/LeaderSkill.h"
#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/GameFactory.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/MoveTo.h"

namespace {

constexpr const char* kIconLayout = "Elm_RageIconItem.uilx";
constexpr const char* kAnimalTable = "Animal_ID.plist";
constexpr const char* kLeaderSkillTable = "LeaderSkillList.plist";
constexpr const char* kGroupTable = "GroupList.plist";
constexpr const char* kTutorialGroupTable = "TutorialGroupList.plist";
constexpr const char* kTutorialAnimalTable = "TutorialAnimalList.plist";
// As the adventure's group id this makes setupPlayerGroup read the tutorial table, and it keeps
// setupAIGroup from giving the player's AI a strategy list.
constexpr int kTutorialGroupID = -100;
// Stands for the friend in the member list. It must be negative, so it is not looked up as a
// unique id, and differ from -1, which marks an animal that was not found.
constexpr int kFriendEntry = -2;
constexpr int kIconInNodeZ = 100;
constexpr float kIconSlideSeconds = 0.5f;
// Pixels above the ground line a fighter placed too low stands.
constexpr float kLowestSpawnAboveFloor = 1.0f;
// The enemy's start under the mirror-start condition.
constexpr float kConditionMirrorAP = 60.0f;
// AnimalID, AnimalExp, AnimalRare, AnimalStar, three equipment ids, four
// skill levels, the rage-skill level, four slot counts (the unique id that
// follows is not read).
constexpr std::size_t kDescLength = 16;

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// A table name made of letters, digits and underscores only, so no row can
// reach outside the data folder.
bool isPlainName(const std::string& name) {
    if (name.empty()) return false;
    // The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Row index of a list table; the shared null outside it.
const Variant& rowOf(const char* table, int index) {
    const VariantList& rows = DataManager::getInstance()->getArrayByFileName(table);
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return Variant::null();
    return rows[static_cast<std::size_t>(index)];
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

// The numbers of one fighter of the normal side.
struct Member {
    std::string name;
    int animalID = 0;
    int level = 0;
    int rare = 0;
    int star = 0;
    // -1 means nothing is worn there, as equipMember skips ids below 0.
    int equipment[3] = {-1, -1, -1};
    int skills[4] = {0, 0, 0, 0};
    int rageSkillLevel = 0;
    int slots[4] = {0, 0, 0, 0};
};

// An animal desc (the friend's "petdesc", a tutorial desc).
Member memberFromDesc(const VariantList& desc) {
    PlayerManager* player = PlayerManager::getInstance();
    Member member;
    // The caller must have checked that desc holds at least kDescLength entries, since the indexes
    // up to 15 are read here without a test.
    member.animalID = desc[0].asInt();
    // The desc carries experience, not a level, so the level is worked out per animal.
    member.level = player->getAnimalLevelByAnimalID(member.animalID, desc[1].asInt());
    member.rare = desc[2].asInt();
    member.star = desc[3].asInt();
    for (int j = 0; j < 3; ++j) member.equipment[j] = desc[static_cast<std::size_t>(4 + j)].asInt();
    for (int k = 0; k < 4; ++k) member.skills[k] = desc[static_cast<std::size_t>(7 + k)].asInt();
    member.rageSkillLevel = desc[11].asInt();
    for (int k = 0; k < 4; ++k) member.slots[k] = desc[static_cast<std::size_t>(12 + k)].asInt();
    // The name is also the name of the animal's table, and it depends on the rarity as well as on
    // the id.
    member.name = player->getAnimalNameByAnimalID(member.animalID, member.rare);
    return member;
}

// Expects a list id that was found. setupPlayerGroup drops unknown animals before it calls this.
Member memberFromList(int listID) {
    PlayerManager* player = PlayerManager::getInstance();
    Member member;
    member.name = player->getAnimalNameByListID(listID);
    member.animalID = player->getAnimalIDByListID(listID);
    member.level = player->getAnimalLevelByListID(listID);
    member.rare = player->getAnimalRareByListID(listID);
    member.star = player->getAnimalStarByListID(listID);
    for (int j = 0; j < 3; ++j) member.equipment[j] = player->getAnimalEquipByListID(listID, j);
    for (int k = 0; k < 4; ++k) member.skills[k] = player->getAnimalSkillLevelByListID(listID, k);
    member.rageSkillLevel = player->getAnimalRageSkillLevelByListID(listID);
    for (int k = 0; k < 4; ++k) member.slots[k] = player->getAnimalSlotCountByListID(listID, k);
    return member;
}

// The first leader skill of an animal at a star, or -1 (logged) when its
// row names none.
int firstLeadSkill(int animalID, int star, const char* whose) {
    // A negative star becomes the largest index, so the lookup misses and the warning below
    // reports it. The entries after the first in "LeadSkillArray" are not used.
    const Variant& skills = rowOf(kAnimalTable, animalID)
                                .at("LeadSkill")
                                .at(static_cast<std::size_t>(star < 0 ? -1 : star))
                                .at("LeadSkillArray");
    if (!skills.isList() || skills.asList().empty()) {
        ENGINE_WARN("battle set-up: the %s (animal %d, star %d) has no leader skill; none is made", whose, animalID,
                    star);
        return -1;
    }
    return skills.at(0).asInt();
}

// What an own animal, the friend and a tutorial fighter wear and have
// learned, then the rebuilt attributes and the shown cost.
void equipMember(Brain* brain, const Member& member, const VariantMap& row) {
    // Equipment, slot materials and skills all go in before updateBuff, so that one rebuild takes
    // them all into account. Callers run this right after spawnBrain, which gives a fighter none
    // of these.
    for (int id : member.equipment)
        if (id >= 0) brain->setupEquipmentAttribute(id);
    brain->setupSetEquipments();
    const Variant& unlocks =
        rowOf(kAnimalTable, member.animalID).at("RareUnlockList").at(static_cast<std::size_t>(member.rare));
    for (int k = 0; k < 4; ++k) {
        // A count of 0 or less means the slot was never filled, so no material is looked up and no
        // warning is due.
        if (member.slots[k] <= 0) continue;
        const Variant& slot = unlocks.at(static_cast<std::size_t>(k));
        if (!slot.isMap()) {
            ENGINE_WARN("battle set-up: animal %d at rare %d has no slot %d; no material", member.animalID, member.rare,
                        k);
            continue;
        }
        brain->setupSlotMatAttribute(slot.at("MaterialID").asInt(), k, member.slots[k]);
    }
    if (const Variant* passive = engine::findValue(row, "SkillPassive"))
        brain->setupPassiveSkillAttribute(passive->asList(), PlayerManager::getAnimalSkillCountByRare(member.rare));
    if (const Variant* defend = engine::findValue(row, "SkillDefend")) brain->setupDefendSkill(defend->asList());
    brain->updateBuff();
    // Writes back the value just read. It has to follow updateBuff so that the cost is the one
    // after the rebuild.
    brain->setActionPointCost(brain->getActionPointCost());
}

}  // namespace

// --------------------------------------------------------------- one fighter

Brain* GameLayer::spawnBrain(const std::string& name, int positionID, float x, int, int animalID, int level, int rare,
                             int star, int skill0, int skill1, int skill2, int skill3, int rageSkillLevel,
                             bool isMirror, engine::Vec2 iconStart, engine::Vec2 iconEnd,
                             const engine::VariantList& dropList, float rageRate, bool commanded,
                             bool commandedWithAuto) {
    // Tested before the name becomes part of a file name. The caller gets null and must check for
    // it.
    if (!isPlainName(name)) {
        ENGINE_WARN("battle set-up: \"%s\" is not an animal table name; no fighter", name.c_str());
        return nullptr;
    }
    const VariantMap& row = DataManager::getInstance()->getDictionaryByFileName(name + ".plist");
    const std::string characterClass = engine::lookup(row, "CharacterClassName").asString();
    const std::string brainClass = engine::lookup(row, "BrainClass").asString();
    // Both made before anything joins the world, so a failure leaves nothing.
    auto* character = dynamic_cast<Character*>(GameFactory::CreateClass(characterClass));
    // The cast yields null both for an unknown class name and for a class that is no Brain, so one
    // test below covers either case.
    auto* brain = dynamic_cast<Brain*>(GameFactory::CreateClass(brainClass));
    if (!character || !brain) {
        ENGINE_WARN("battle set-up: %s makes no fighter (sprite \"%s\", logic \"%s\")", name.c_str(),
                    characterClass.c_str(), brainClass.c_str());
        return nullptr;
    }

    character->setGameLayer(this);
    float y = engine::lookup(row, "SpawnPosY").asFloat();
    // The body centre lands there: one on or below the ground line falls out
    // of the world and never lands, and its fall holds every turn open.
    if (!(y >= _floorHeight + kLowestSpawnAboveFloor)) {
        ENGINE_WARN("battle set-up: %s would stand at %g, not above the ground line at %g; it stands %g above",
                    name.c_str(), y, _floorHeight, kLowestSpawnAboveFloor);
        // With the ground line at 100, a "SpawnPosY" of 90 becomes 101. The negated comparison
        // above also catches a height that is not a number.
        y = _floorHeight + kLowestSpawnAboveFloor;
    }
    character->setPosition(x, y);
    character->setupWithProp(row, isMirror ? 2 : 0, isMirror, 0);
    // The position id doubles as the child's z order, so it decides which fighter is drawn in
    // front.
    addChild(character, positionID);

    // Counts up with each fighter made here, so the enemies of the next area do not reuse the ids
    // of earlier ones.
    brain->setBrainID(_nextBrainID++);
    brain->setPositionID(positionID);
    brain->setIsMirror(isMirror);
    // Fighter and sprite point at each other, and both links are set before triggers and
    // attributes are attached.
    brain->setCharacter(character);
    character->setBrain(brain);
    brain->setRageRate(rageRate);

    // Three set-ups are possible. A fighter without commands gets the AI as its main trigger; a
    // commanded one gets the button; with auto battle the button stays the main trigger and the AI
    // comes in as the auxiliary one.
    BehaviourTrigger* mainTrigger = nullptr;
    BehaviourTrigger* auxTrigger = nullptr;
    if (commanded || commandedWithAuto) {
        BehaviourTriggerButton* button = BehaviourTriggerButton::create();
        auto* icon =
            dynamic_cast<RageIconItem*>(LayoutManager::readNodeGraph(kIconLayout, this, BattleAssets::layouts()));
        // Until the icon's layout ships, the plain icon serves.
        if (!icon) icon = RageIconItem::create();
        // Duels, rifts and challenges build their icons with this flag set; an adventure fight
        // does so with it off.
        const bool noRage = DualManager::getInstance()->getRunningDual() ||
                            RiftManager::getInstance()->getIsRuningRift() ||
                            ChallengeManager::getInstance()->getIsRuningChallenge();
        icon->setupIconItem(engine::lookup(row, "ButtonDesc").asMap(), engine::lookup(row, "AnimalType").asInt(),
                            animalID, noRage);
        // The icon starts at iconStart and slides to its final place in half a second.
        icon->setPosition(iconStart);
        icon->runAction(engine::MoveTo::create(kIconSlideSeconds, iconEnd));
        // The tag ties the icon to the fighter's position.
        icon->setTag(positionID);
        if (_iconNode) _iconNode->addChild(icon, kIconInNodeZ);
        button->setIconItem(icon);
        mainTrigger = button;
        if (commandedWithAuto) auxTrigger = BehaviourTriggerAI::create();
    } else {
        mainTrigger = BehaviourTriggerAI::create();
    }
    // The auxiliary trigger is null unless auto battle was asked for, hence the test. Owner and
    // world are set before the trigger is registered.
    for (BehaviourTrigger* trigger : {mainTrigger, auxTrigger}) {
        if (!trigger) continue;
        trigger->setOwnerBrain(brain);
        trigger->setGameLayer(this);
        registerBehaviour(trigger);
    }
    brain->setMainBehaviourTrigger(mainTrigger);
    brain->setAuxiBehaviorTrigger(auxTrigger);

    // A virtual step: the rift world overrides it to record the life recovery of the side as well.
    // It comes before the skill levels and the table row are applied.
    setupBrainAttribute(brain, animalID, level, isMirror, rare, star);
    brain->setupSkillLevel(skill0, skill1, skill2, skill3);
    brain->setupRageSkillLevel(rageSkillLevel);
    brain->setupWithProp(row);

    // Registration comes last, so the loops over _brains never meet a half-built fighter, and the
    // early returns above leave no entry behind.
    registerBrain(brain);
    // An empty list is not passed on, so the brain keeps whatever drop list it has.
    if (!dropList.empty()) brain->setDropList(dropList);
    return brain;
}

void GameLayer::addAnimalTypeByBrainName(const std::string& name, engine::VariantList& types) {
    if (!isPlainName(name)) {
        ENGINE_WARN("battle set-up: \"%s\" is not an animal table name; its type is not counted", name.c_str());
        return;
    }
    const VariantMap& row = DataManager::getInstance()->getDictionaryByFileName(name + ".plist");
    // Duplicates stay in: two animals of the same type add two entries, so the list can be used
    // for counting.
    types.push_back(Variant(engine::lookup(row, "AnimalType").asInt()));
}

void GameLayer::generateLeaderSkill(const engine::VariantList& ids) {
    // An id without a row, or whose class is no LeaderSkill, is skipped by itself and the rest of
    // the list is still made.
    for (const Variant& id : ids) {
        const int index = id.asInt();
        const Variant& row = rowOf(kLeaderSkillTable, index);
        if (!row.isMap()) {
            ENGINE_WARN("battle set-up: no leader skill %d in %s; skipped", index, kLeaderSkillTable);
            continue;
        }
        auto* skill = dynamic_cast<LeaderSkill*>(GameFactory::CreateClass(row.at("SkillClass").asString()));
        if (!skill) continue;
        skill->setGameLayer(this);
        skill->setupWithProp(row.asMap(), false);
        // The registered skills are the ones the area reset later resets and applies again.
        registerLeaderSkill(skill);
    }
}

// ---------------------------------------------------------- the player's side

void GameLayer::setupPlayerGroup() {
    PlayerManager* player = PlayerManager::getInstance();
    AdventureManager* adventure = AdventureManager::getInstance();

    // The group id decides where the team comes from: the tutorial table or the player's saved
    // groups. Both branches fill the same four values, so the code after them is shared.
    const int group = adventure->getAdvGroupID();
    VariantList members;
    // -1 stands for no leader. It survives when the tutorial table has no fitting group or its
    // leader is not among the player's animals.
    int leaderListID = -1;
    int leaderAnimalID = -1;
    int memberCount = 0;
    if (group == kTutorialGroupID) {
        const VariantMap& tutorial = DataManager::getInstance()->getDictionaryByFileName(kTutorialGroupTable);
        // The table's groups count the areas already cleared from one.
        const int area = adventure->getSaveAreaID() - 1;
        const Variant& groups = engine::lookup(tutorial, "GroupList");
        // Saved area 2 reads index 1. Saved area 0 would give -1 and is caught here, which leaves
        // the team without own members.
        if (area < 0 || static_cast<std::size_t>(area) >= groups.size()) {
            ENGINE_WARN("battle set-up: %s has no group %d for saved area %d", kTutorialGroupTable, area,
                        adventure->getSaveAreaID());
        } else {
            members = groups.at(static_cast<std::size_t>(area)).asList();
            // "LeaderList" runs parallel to "GroupList": the entry for an area is the leader's
            // index within that area's group, not an animal id.
            const int leaderIndex = engine::lookup(tutorial, "LeaderList").at(static_cast<std::size_t>(area)).asInt();
            if (leaderIndex >= 0 && static_cast<std::size_t>(leaderIndex) < members.size()) {
                leaderListID =
                    player->getAnimalListIDByUniqueID(members[static_cast<std::size_t>(leaderIndex)].asInt());
                if (leaderListID >= 0) leaderAnimalID = player->getAnimalIDByListID(leaderListID);
            }
            // Negative ids are empty places and must not count, because this number picks the slot
            // layout below.
            for (const Variant& id : members) memberCount += id.asInt() >= 0 ? 1 : 0;
        }
    } else {
        leaderAnimalID = player->getLeaderAnimalID(group);
        leaderListID = player->getLeaderListID(group);
        members = player->getGroupList(group);
        memberCount = player->getCurrentGroupMemberCountByGroup(group);
    }

    // The assisting friend: fights and lends its leader skill only with a
    // whole animal desc.
    const VariantList& petdesc = lookup(adventure->getAdvFriendDesc(), "petdesc").asList();
    // The indexes 0 and 3 read below, and all those in memberFromDesc, rely on this length test.
    const bool hasFriend = petdesc.size() >= kDescLength;
    if (!hasFriend)
        ENGINE_WARN("battle set-up: the assisting friend's petdesc holds %zu of %zu numbers; no friend fights",
                    petdesc.size(), kDescLength);

    // Holds at most two ids, the friend's before the leader's, and is passed on even when empty.
    VariantList leaderSkills;
    if (hasFriend) {
        const int skill = firstLeadSkill(petdesc[0].asInt(), petdesc[3].asInt(), "friend");
        if (skill >= 0) leaderSkills.push_back(Variant(skill));
    }
    if (leaderListID >= 0) {
        const int skill = firstLeadSkill(leaderAnimalID, player->getAnimalStarByListID(leaderListID), "leader");
        if (skill >= 0) leaderSkills.push_back(Variant(skill));
    } else {
        ENGINE_WARN("battle set-up: group %d has no leader; no leader skill of its own", group);
    }
    generateLeaderSkill(leaderSkills);

    // A missing side reads as the shared empty map.
    const VariantMap& normalSide = engine::lookup(positionTable(), "NormalSide").asMap();
    // The layout is picked by head count: three own animals and a friend read the slots under "4".
    // Fallen fighters count too, so the layout does not change with losses.
    const std::string slotKey = std::to_string(memberCount + (hasFriend ? 1 : 0));
    const Variant& slots = engine::lookup(normalSide, slotKey);
    if (!slots.isList()) ENGINE_WARN("battle set-up: no \"NormalSide\" slots for %s fighters", slotKey.c_str());
    // The friend goes in before the sort, so it takes its place in the line among the others and
    // not at the end.
    if (hasFriend) members.push_back(Variant(kFriendEntry));
    // The order after sorting fixes each fighter's position, and the adventure's life rates are
    // kept by that position.
    player->bubbleSortGroup(members);
    const bool autoBattle = canAutoBattle();

    VariantList types;
    for (std::size_t i = 0; i < members.size(); ++i) {
        int entry = members[i].asInt();
        // Turns a unique id into a list id. The friend's marker is negative and passes through
        // unchanged.
        if (entry >= 0) entry = player->getAnimalListIDByUniqueID(entry);
        // Drops empty places and animals the player does not own, while the friend's marker goes
        // on.
        if (entry < 0 && entry != kFriendEntry) continue;
        const Variant& slot = slots.at(i);
        if (!slot.isMap()) {
            ENGINE_WARN("battle set-up: no \"NormalSide\"[\"%s\"] slot %zu; that fighter stays out", slotKey.c_str(),
                        i);
            continue;
        }
        Member member;
        if (entry == kFriendEntry) {
            member = memberFromDesc(petdesc);
            const int playerLevel = player->getPlayerLevel();
            // A stronger friend fights at the player's level and skill caps.
            if (member.level > playerLevel) {
                // A level 50 friend beside a level 30 player fights at 30, with each of the four
                // skills cut to its cap for level 30. The rage-skill level and the slot counts
                // stay as they are.
                member.level = playerLevel;
                for (int k = 0; k < 4; ++k) {
                    const int cap = PlayerManager::getAnimalSkillMaxLevelByAnimalLevel(playerLevel, k);
                    if (member.skills[k] > cap) member.skills[k] = cap;
                }
            }
        } else {
            member = memberFromList(entry);
        }
        // Counted before the life test, so a fallen fighter's type still belongs to the group.
        addAnimalTypeByBrainName(member.name, types);

        const int position = static_cast<int>(i);
        // A fighter without life is not built, but the others keep their positions because i runs
        // on.
        if (!(adventure->getLifeRateWithPosition(position) > 0.0f)) continue;
        // The player's fighters are commanded. The last argument adds the AI trigger when auto
        // battle is allowed.
        Brain* brain = spawnBrain(member.name, position, slot.at("PosX").asFloat(), 0, member.animalID, member.level,
                                  member.rare, member.star, member.skills[0], member.skills[1], member.skills[2],
                                  member.skills[3], member.rageSkillLevel, false, iconStart(slot), iconEnd(slot),
                                  VariantList(), 1.0f, true, autoBattle);
        if (!brain) continue;
        // The passive and defend skills are read from the same table spawnBrain used.
        equipMember(brain, member, DataManager::getInstance()->getDictionaryByFileName(member.name + ".plist"));
    }

    // The strategies come from the enemy group's row, not from the player's team.
    if (_normalAI) {
        _normalAI->setIsMirror(false);
        _normalAI->registerStrategy(
            rowOf(kGroupTable, adventure->getBattleMirrorGroupID()).at("StrategyArray").asList());
    }
    adventure->setGroupAnimalTypes(types);

    const Variant& autoDesc = engine::lookup(normalSide, "AutoBattle");
    // Without the position entry neither the switch nor the lock can be placed, so both are left
    // out and the fight goes on.
    if (!autoDesc.isMap()) {
        ENGINE_WARN("battle set-up: no \"AutoBattle\" position; neither switch nor lock is shown");
    } else if (autoBattle) {
        generateAutoBattleButton(autoDesc.asMap());
        switchAutoEffect();
    } else {
        generateAutoBattleLockSprite(autoDesc.asMap());
    }
}

// Builds ready-made fighters from a table instead of the player's own animals. Unlike
// setupPlayerGroup it makes no leader skills, records no animal types and shows no auto-battle
// switch.
void GameLayer::setupTutorialGroup() {
    AdventureManager* adventure = AdventureManager::getInstance();
    const int level = adventure->getAdvLevelID();
    const int area = adventure->getSaveAreaID();
    // The table is indexed by level first and area second. A negative area becomes an index beyond
    // the list, so it ends in the warning below.
    const Variant& descs = rowOf(kTutorialAnimalTable, level).at(static_cast<std::size_t>(area < 0 ? -1 : area));
    if (!descs.isList()) {
        ENGINE_WARN("battle set-up: %s has no fighters for level %d, area %d", kTutorialAnimalTable, level, area);
        return;
    }
    // As with the player's group, the number of descs names the layout: three descs use the slots
    // under "3".
    const std::string slotKey = std::to_string(descs.size());
    const Variant& slots = engine::lookup(engine::lookup(positionTable(), "NormalSide").asMap(), slotKey);
    for (std::size_t i = 0; i < descs.size(); ++i) {
        const VariantList& desc = descs.at(i).asList();
        const Variant& slot = slots.at(i);
        // The length is tested before memberFromDesc, which reads 16 entries without checking.
        if (desc.size() < kDescLength || !slot.isMap()) {
            ENGINE_WARN("battle set-up: tutorial fighter %zu has %s; it stays out", i,
                        slot.isMap() ? "a short desc" : "no \"NormalSide\" slot");
            continue;
        }
        const Member member = memberFromDesc(desc);
        const int position = static_cast<int>(i);
        if (!(adventure->getLifeRateWithPosition(position) > 0.0f)) continue;
        // Commanded by button but without the AI trigger, since the last argument is false.
        Brain* brain =
            spawnBrain(member.name, position, slot.at("PosX").asFloat(), 0, member.animalID, member.level, member.rare,
                       member.star, member.skills[0], member.skills[1], member.skills[2], member.skills[3],
                       member.rageSkillLevel, false, iconStart(slot), iconEnd(slot), VariantList(), 1.0f, true, false);
        if (!brain) continue;
        equipMember(brain, member, DataManager::getInstance()->getDictionaryByFileName(member.name + ".plist"));
    }
}

// ------------------------------------------------------------ the enemy side

void GameLayer::setupAIGroup() {
    AdventureManager* adventure = AdventureManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    // The area reset calls this method again, and the group id then names the enemies who join
    // next.
    const int groupID = adventure->getBattleMirrorGroupID();
    const Variant& group = rowOf(kGroupTable, groupID);
    if (!group.isMap()) ENGINE_WARN("battle set-up: no enemy group %d in %s", groupID, kGroupTable);
    const Variant& mirrorSide = engine::lookup(positionTable(), "MirrorSide");
    const VariantList& levels = adventure->getBattleMirrorBrainLevelList();
    const VariantList& skillLevels = adventure->getBattleMirrorBrainSkillLevelList();
    const VariantList& drops = adventure->getBattleMirrorBrainDropList();
    const VariantList& healthDrops = adventure->getBattleMirrorBrainDropHealthList();
    const VariantList& rageRates = adventure->getBattleMirrorBrainRageRateList();

    for (const Variant& unit : group.at("GroupArray").asList()) {
        // The position comes from the row and not from the loop, so a group may leave positions
        // empty. The same number indexes the slots, levels, skills, drops and rage rates.
        const int p = unit.at("PositionID").asInt();
        // A negative position becomes the largest index, which fails the slot lookup just below.
        const std::size_t at = static_cast<std::size_t>(p < 0 ? -1 : p);
        const Variant& slot = mirrorSide.at(at);
        if (!slot.isMap()) {
            ENGINE_WARN("battle set-up: no \"MirrorSide\" slot %d; that enemy stays out", p);
            continue;
        }
        if (!(adventure->getMirrorLifeRateWithPosition(p) > 0.0f)) continue;
        // Level and skills are required. Drops, health drops and rage rates are optional: a list
        // too short for the position falls back to an empty list or a rate of 0.
        if (levels.size() <= at || skillLevels.size() <= at) {
            ENGINE_WARN("battle set-up: the area lists no level or skills for position %d; that enemy stays out", p);
            continue;
        }
        const int animalID = unit.at("AnimalID").asInt();
        const int rare = unit.at("RareLevel").asInt();
        const Variant& skills = skillLevels[at];
        // Enemies get a rage-skill level of 0 and no commands, so spawnBrain makes no icon and
        // gives them the AI as their main trigger.
        Brain* brain =
            spawnBrain(player->getAnimalNameByAnimalID(animalID, rare), p, slot.at("PosX").asFloat(), 0, animalID,
                       levels[at].asInt(), rare, unit.at("StarLevel").asInt(), skills.at(0).asInt(),
                       skills.at(1).asInt(), skills.at(2).asInt(), skills.at(3).asInt(), 0, true, iconStart(slot),
                       iconEnd(slot), drops.size() > at ? drops[at].asList() : Variant::null().asList(),
                       rageRates.size() > at ? rageRates[at].asFloat() : 0.0f, false, false);
        if (!brain) continue;
        brain->updateBuff();
        // Set after updateBuff, because the life is a share of attributes that the rebuild may
        // change.
        brain->setLifeWithRate(adventure->getMirrorLifeRateWithPosition(p));
        brain->setDropHealthList(healthDrops.size() > at ? healthDrops[at].asList() : VariantList());
    }

    // Runs for every area, so the enemy AI receives the list of the group now standing.
    if (_mirrorAI) {
        _mirrorAI->setIsMirror(true);
        _mirrorAI->registerStrategy(group.at("StrategyArray").asList());
    }
    // The player's auto battle plays the list of the first area's group; a
    // first group without one leaves it the list of the next that has one.
    if (_normalAI && _normalAI->getStrategies().empty() && adventure->getAdvGroupID() != kTutorialGroupID)
        _normalAI->registerStrategy(group.at("StrategyArray").asList());
}

// ---------------------------------------------------- after both sides stand

void GameLayer::decideEmptySides() {
    // Works from _brains, so it must run after both sides are spawned.
    bool normal = false;
    bool mirror = false;
    // The conditional picks one of the two flags and the assignment sets it. Two own fighters and
    // no enemy leave normal true and mirror false.
    for (Brain* brain : _brains) (brain->getIsMirror() ? mirror : normal) = true;
    // The win follows from the empty registry, as when the last enemy falls.
    if (!mirror) ENGINE_WARN("battle set-up: the enemy side has nobody; it is beaten at once");
    if (!normal) {
        ENGINE_WARN("battle set-up: the player's side has nobody; the fight is lost");
        _loseFlag = true;
    }
}

// Expects both sides to be registered. The enemies' life is left alone here because setupAIGroup
// has already set it.
void GameLayer::setupBrainStart() {
    AdventureManager* adventure = AdventureManager::getInstance();
    for (std::size_t i = 0; i < _brains.size(); ++i) {
        Brain* brain = _brains.at(i);
        brain->playEquipGameStartEffect();
        // The rebuild comes before the life rate, as in setupAIGroup, so the share applies to the
        // final attributes.
        brain->updateBuff();
        // The player's fighters keep the life of the previous area.
        if (!brain->getIsMirror()) brain->setLifeWithRate(adventure->getLifeRateWithPosition(brain->getPositionID()));
    }
}

// Needs both maxima set beforehand, since a start value above its gauge is cut to it.
void GameLayer::setupInitAP() {
    AdventureManager* adventure = AdventureManager::getInstance();
    // The condition counts only while an adventure is running; otherwise the enemy starts at 0.
    float mirror = adventure->getIsRunningAdventure() && adventure->getAdvCondition() == ADV_CONDITION_MIRROR_START_AP
                       ? kConditionMirrorAP
                       : 0.0f;
    float normal = static_cast<float>(adventure->getGroupValue().initAP);
    // A start value of 70 with a gauge of 50 becomes 50.
    if (normal > _normalAPMax) normal = _normalAPMax;
    if (mirror > _mirrorAPMax) mirror = _mirrorAPMax;
    _normalAP = normal;
    _mirrorAP = mirror;
    // The points are stored before this test, so the fight has its start values even without a
    // HUD.
    if (!_hudLayer) return;
    // A side without a gauge shows an empty one.
    _hudLayer->updateActionBar(_normalAPMax > 0.0f ? _normalAP / _normalAPMax : 0.0f, false);
    // With 60 points in a gauge of 100 the bar is filled to 0.6.
    _hudLayer->updateActionBar(_mirrorAPMax > 0.0f ? _mirrorAP / _mirrorAPMax : 0.0f, true);
    // The counter shows whole points with the fraction cut off: 12.7 shows as 12, while the stored
    // value keeps the fraction.
    _hudLayer->updateActionPoint(static_cast<int>(_normalAP), false);
    _hudLayer->updateActionPoint(static_cast<int>(_mirrorAP), true);
}
