// Both sides of an adventure battle as the world builds them from the
// player's team, the assisting friend, the tutorial tables and the area's
// enemy group, and the spawn every side set-up goes through.

#include "Battle/Effects/LeaderSkill.h"
#include "Battle/Effects/LeaderSkillPoisonDamage.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/ButtonAssistence.h"
#include "Battle/Units/Character.h"
#include "GameModes/DualManager.h"
#include "SidesFixture.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

// The same fighter's attributes, as numbers.
std::vector<float> numbers(const CharacterAttribute& a) {
    // Two fighters are compared by passing both through here and testing the lists with ==, so the
    // match is exact and covers just the 19 fields listed. An attribute missing from this list is
    // never compared.
    return {a.Damage,      a.DamageRate,     a.Armor,         a.ArmorRate,        a.Block,
            a.BlockRate,   a.Life,           a.LifeRate,      a.CritDamage,       a.CritRate,
            a.ApRecover,   a.ApProvide,      a.ApCost,        a.RageIncreaseRate, a.FloatFrameRate,
            a.CritHitRate, a.BuffEffectRate, a.BuffEvadeRate, a.MoveSpeedRate};
}

// The auto-battle lock: a sprite (not a fighter) and a text at z 100.
bool lockShown(GameLayer* world) {
    // The search covers direct children of the world. The fighter test keeps a Character that
    // happens to sit at z 100 from being taken for the lock.
    for (engine::Node* child : world->getChildren())
        if (child->getLocalZOrder() == 100 && dynamic_cast<engine::Sprite*>(child) && !dynamic_cast<Character*>(child))
            return true;
    return false;
}

// Starts each test in world 1, stage 0, level 0 with one area fighting group 0. The tests then set
// the player and the friend before calling loadSides(), because the sides are built during that
// call.
class PlayerSideTest : public SidesTest {
protected:
    void SetUp() override {
        SidesTest::SetUp();
        adventureOf(1, {0});
    }
};

// Unique ids 13, 11, 12 stand for animals 2, 0, 1, so a side built in saved order would put animal
// 2 in slot 0. Three members and the friend make four fighters, which selects list "4" of
// "NormalSide".
TEST_F(PlayerSideTest, ThreeMembersAndAFriendTakeTheFourSlotsOfTheirCountInSortedOrder) {
    // Saved out of order: the sort puts them by their animals' positions.
    loadPlayer(0, {desc(2, 13, 500), desc(0, 11, 500), desc(1, 12, 500)}, {13, 11, 12});
    // Unique id 99 belongs to none of the player's animals. The friend comes in through its own
    // desc and not through the team list.
    setFriend(desc(3, 99, 500));
    SidesWorld* world = loadSides();

    const int animals[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Brain* brain = at(world, i, false);
        ASSERT_NE(brain, nullptr);
        EXPECT_EQ(brain->getAnimalID(), animals[i]);
        EXPECT_FLOAT_EQ(brain->getCharacter()->getPositionX(), normalX("4", i)) << "slot i of \"4\"";
        // Ids 0 to 3 on this side also show that the player's fighters are spawned before the
        // enemies; otherwise the enemies would hold the low ids.
        EXPECT_EQ(brain->getBrainID(), i) << "ids in spawn order";
        auto* icon = dynamic_cast<RageIconItem*>(world->getIconNode()->getChildByTag(i));
        // An assertion that stops the test, since the lines below read through the icon.
        ASSERT_NE(icon, nullptr) << "a commanded fighter's icon, tagged with its position";
        EXPECT_EQ(icon->getLocalZOrder(), 100);
        ASSERT_NE(icon->getActionButton(), nullptr) << "the icon's layout";
        // The icon and the trigger must be a pair: the button trigger of a fighter refers to the
        // same icon that the world tagged with its position.
        EXPECT_EQ(static_cast<BehaviourTriggerButton*>(brain->getMainBehaviourTrigger())->getIconItem(), icon);
    }
    EXPECT_EQ(at(world, 4, false), nullptr);
    EXPECT_EQ(world->getSideBrianList(false).size(), 4u);
}

// At player level 30 the friend of level 40 is lowered to 30 and each skill to its cap: 35 to 30,
// 20 to 15, 9 to 6, while 10 is under 15 and stays. The friend of level 20 keeps 35, 20, 10, 9
// even though three of them exceed those caps, so the caps apply just when the level is lowered.
TEST_F(PlayerSideTest, AStrongerFriendFightsAtThePlayersLevelWithCappedSkillsAWeakerOneKeepsItsOwn) {
    struct Case {
        const char* name;
        int friendLevel;
        std::vector<int> skills;
        int expectedLevel;
        std::vector<int> expectedSkills;
    };
    // The caps at level 30: 30, 15, 15, 6.
    const Case cases[] = {
        {"level 40", 40, {35, 20, 10, 9}, 30, {30, 15, 10, 6}},
        {"level 20", 20, {35, 20, 10, 9}, 20, {35, 20, 10, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // expForPlayerLevel() gives -1 when no row of the table reaches the level; the assertion
        // on the next line stops the test in that case.
        loadPlayer(expForPlayerLevel(30), {desc(0, 11)}, {11});
        ASSERT_EQ(PlayerManager::getInstance()->getPlayerLevel(), 30);
        // The threshold is looked up on animal 0's table but used for animal 3, so the expected
        // levels hold as long as both reach the level at the same experience.
        setFriend(desc(3, 99, expForAnimalLevel(c.friendLevel), c.skills));
        SidesWorld* world = loadSides();
        // The friend is found by its animal, since its position depends on the sort. Animal 3 is
        // unique on this side because the player brings animal 0 alone.
        Brain* friendBrain = nullptr;
        for (Brain* brain : world->getSideBrianList(false))
            if (brain->getAnimalID() == 3) friendBrain = brain;
        ASSERT_NE(friendBrain, nullptr);
        // The level is the one passed to setupBrainAttribute(), as SidesWorld recorded it; the
        // skill levels below are read from the finished brain.
        const SidesWorld::Attributes* attributes = world->attributesAt(friendBrain->getPositionID(), false);
        ASSERT_NE(attributes, nullptr);
        EXPECT_EQ(attributes->level, c.expectedLevel);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(friendBrain->getSkillLevel(k), c.expectedSkills[k]) << "skill " << k;
    }
}

// Three members select slot list "3" although one has fallen. Animal 2 therefore stands at slot 2
// of "3"; a list chosen by the two survivors would have moved it.
TEST_F(PlayerSideTest, AFallenPositionStaysEmptyWithTheOthersInPlaceAndItsAnimalTypeStillCounts) {
    loadPlayer(0, {desc(0, 11), desc(1, 12), desc(2, 13)}, {11, 12, 13});
    // An empty petdesc means no friend, which keeps the count at three.
    setFriend(VariantList());
    // A life rate of 0 marks position 1 as fallen. It has to be set before loadSides(), which
    // decides there who is built.
    AdventureManager::getInstance()->setLifeRateWithPosition(1, 0.0f);
    SidesWorld* world = loadSides();
    EXPECT_EQ(at(world, 1, false), nullptr);
    ASSERT_NE(at(world, 0, false), nullptr);
    ASSERT_NE(at(world, 2, false), nullptr);
    EXPECT_FLOAT_EQ(at(world, 2, false)->getCharacter()->getPositionX(), normalX("3", 2));
    // Summed over the three types, the count must reach 3 with two fighters standing: the types
    // are counted from the team and not from the brains.
    int counted = 0;
    for (int type = 0; type < 3; ++type)
        counted += AdventureManager::getInstance()->getGroupCountOfAnimalType(type, false);
    EXPECT_EQ(counted, 3) << "the fallen animal's type counts";
    EXPECT_EQ(AdventureManager::getInstance()->getGroupCountOfAnimalType(1, false), 1) << "Stonehorn's type";
}

// Equipment id 0 is a real piece and -1 is an empty place, so the test for "nothing worn" has to
// be below zero and not zero itself.
TEST_F(PlayerSideTest, EquipmentIdsBelowZeroAndSlotCountsOfZeroAddNothing) {
    const VariantList bare = desc(1, 11, 0, {1, 0, 0, 0}, {-1, -1, -1}, {0, 0, 0, 0});
    const VariantList worn = desc(1, 11, 0, {1, 0, 0, 0}, {0, -1, -1}, {3, 0, 0, 0});
    // No leader skill buffs the fighter in this test.
    writeTable("LeaderSkillList.plist", Variant(VariantList()));
    // Index 0 holds the bare animal's numbers and index 1 those of the worn one, in the order of
    // the loop below.
    std::vector<std::vector<float>> seen;
    // The bare animal has to come first: the comparison inside the loop runs when one entry has
    // been collected and expects it to be the bare one.
    for (const VariantList& animal : {bare, worn}) {
        loadPlayer(0, {animal}, {11});
        setFriend(VariantList());
        SidesWorld* world = loadSides();
        ASSERT_NE(at(world, 0, false), nullptr);
        seen.push_back(numbers(at(world, 0, false)->getBuffedAttribute()));
        // The reference fighter is built in the bare animal's own world, at position 4, which the
        // team of one leaves free. Its skill levels 1, 0, 0, 0 are those of the desc.
        if (seen.size() == 1) {
            // The same animal spawned with what it has learned, nothing worn.
            Brain* plain = world->spawnBrain("StonehornA", 4, 200.0f, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, false,
                                             engine::Vec2(), engine::Vec2(), VariantList(), 1.0f, true, false);
            ASSERT_NE(plain, nullptr);
            const VariantMap& row = DataManager::getInstance()->getDictionaryByFileName("StonehornA.plist");
            // spawnBrain() does not teach passive or defend skills by itself, so the reference
            // gets them here by hand. A row may lack either key, hence the checks before the
            // lookups. The 0 passed for the skill count is the rare level desc() uses by default.
            if (row.count("SkillPassive"))
                plain->setupPassiveSkillAttribute(engine::lookup(row, "SkillPassive").asList(),
                                                  PlayerManager::getAnimalSkillCountByRare(0));
            if (row.count("SkillDefend")) plain->setupDefendSkill(engine::lookup(row, "SkillDefend").asList());
            // The buffed attributes are worked out from the skills set above, so this has to
            // follow them and come before the comparison.
            plain->updateBuff();
            EXPECT_EQ(seen[0], numbers(plain->getBuffedAttribute()));
        }
    }
    EXPECT_NE(seen[0], seen[1]) << "equipment 0 and three materials do add";
}

// The leader is an index into the team list: 1 selects unique id 12, which is animal 2. With the
// friend's skill in front the ids are 3, then 2; the team's first animal adds none.
TEST_F(PlayerSideTest, TheLeaderSkillsAreTheFriendsFirstThenTheLeadersFirst) {
    loadPlayer(0, {desc(0, 11), desc(2, 12, 0, {1, 0, 0, 0}, {-1, -1, -1}, {0, 0, 0, 0}, 0, 1)}, {11, 12}, 1);
    setFriend(desc(3, 99));
    SidesWorld* world = loadSides();
    // Animal_ID rows name leader skill 3 for animal 3 and 2 for animal 2.
    EXPECT_EQ(world->leaderSkillIDs, (VariantList{Variant(3), Variant(2)}));
    // Stops the test if a skill was not built, since the next line reads entry 0.
    ASSERT_EQ(world->getLeaderSkills().size(), 2u);
    EXPECT_NE(dynamic_cast<LeaderSkillPoisonDamage*>(world->getLeaderSkills().at(0)), nullptr) << "row 3's class";
    for (LeaderSkill* skill : world->getLeaderSkills()) {
        EXPECT_EQ(skill->getGameLayer(), world);
        EXPECT_FALSE(skill->getIsMirror()) << "the normal side's";
    }

    // Neither id has a row, so nothing is built for them, and the two skills already present stay:
    // a further call does not clear the list.
    world->generateLeaderSkill(VariantList{Variant(99), Variant(-1)});
    EXPECT_EQ(world->getLeaderSkills().size(), 2u);
    EXPECT_TRUE(app.log().contains("no leader skill 99"));

    // A short petdesc: no friend fighter and no friend skill.
    setFriend(VariantList{3, 0, 0});
    // A new world is loaded, so the ids recorded by the direct call above do not reach these
    // checks. A petdesc that is too short is dropped whole, even though its first value names a
    // valid animal. The 16 in the log leaves out the unique id, which desc() puts in 17th place.
    world = loadSides();
    EXPECT_EQ(world->leaderSkillIDs, (VariantList{Variant(2)}));
    EXPECT_EQ(world->getSideBrianList(false).size(), 2u);
    for (Brain* brain : world->getSideBrianList(false)) EXPECT_NE(brain->getAnimalID(), 3);
    EXPECT_TRUE(app.log().contains("petdesc holds 3 of 16"));
}

// The auto-battle AI is an auxiliary trigger beside the button, which stays the main one in both
// cases. Experience 0 is locked and player level 8 is unlocked.
TEST_F(PlayerSideTest, WithoutAutoBattleEveryFighterHasOnlyItsButtonTriggerAndTheLockShows) {
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        loadPlayer(unlocked ? expForPlayerLevel(8) : 0, {desc(0, 11), desc(1, 12)}, {11, 12});
        setFriend(desc(3, 99));
        SidesWorld* world = loadSides();
        ASSERT_EQ(world->getSideBrianList(false).size(), 3u);
        for (Brain* brain : world->getSideBrianList(false)) {
            EXPECT_NE(dynamic_cast<BehaviourTriggerButton*>(brain->getMainBehaviourTrigger()), nullptr);
            EXPECT_EQ(dynamic_cast<BehaviourTriggerAI*>(brain->getAuxiBehaviorTrigger()) != nullptr, unlocked);
        }
        // The switch is the menu's child with tag 0. Switch and lock exclude each other, so
        // exactly one of the two shows in either case.
        EXPECT_EQ(world->getMenu()->getChildByTag(0) != nullptr, unlocked) << "the switch";
        EXPECT_EQ(lockShown(world), !unlocked) << "or the lock";
        // Three fighters with a button and an AI trigger make 6, or 3 with the button alone. Group
        // 0 adds three enemies with one trigger each, for totals of 9 and 6.
        EXPECT_EQ(world->getBehaviourCount(), (unlocked ? 6u : 3u) + 3u) << "and the enemies' AI triggers";
    }
}

// The start is the smaller of 60 and the enemy gauge. A gauge of 40, for example, would start at
// 40 and show a full bar, 40 / 40 = 1. Without enemies the gauge may be 0, so the expected bar is
// not divided in that case.
TEST_F(PlayerSideTest, UnderConditionTwoTheEnemyStartsWithSixtyPointsCappedByItsGauge) {
    struct Case {
        const char* name;
        AdvCondition condition;
        std::vector<Unit> enemies;
    };
    const Case cases[] = {
        {"three enemies", ADV_CONDITION_MIRROR_START_AP, {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}}},
        {"one enemy", ADV_CONDITION_MIRROR_START_AP, {{0, 0, 0, 0}}},
        {"no condition", ADV_CONDITION_NONE, {{0, 0, 0, 0}}},
        {"no enemy", ADV_CONDITION_MIRROR_START_AP, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own GroupList.plist, so the tables are reset first and the battle
        // reads the new groups instead of the last case's.
        DataManager::getInstance()->resetDefaultConfigFiles();
        DataManager::getInstance()->loadGlobalParameter(0);
        writeGroups({c.enemies});
        // The starting points are given while the world loads, so the condition has to be in place
        // before loadSides().
        AdventureManager::getInstance()->setupAdvCondition(c.condition);
        loadPlayer(0, {desc(0, 11)}, {11});
        setFriend(VariantList());
        SidesWorld* world = loadSides();
        const float max = world->getActionPointMax(true);
        const float expected = c.condition == ADV_CONDITION_MIRROR_START_AP ? std::min(60.0f, max) : 0.0f;
        EXPECT_FLOAT_EQ(world->getActionPoint(true), expected);
        EXPECT_FLOAT_EQ(hud->mirrorBar, max > 0.0f ? expected / max : 0.0f) << "a gauge of 0 shows 0";
        // The display takes whole points, so a fraction is cut off and not rounded.
        EXPECT_EQ(hud->mirrorPoints, static_cast<int>(expected));
        // The player's own start follows initAP, capped by its gauge, and is the same with and
        // without the condition.
        EXPECT_FLOAT_EQ(world->getActionPoint(false),
                        std::min(static_cast<float>(AdventureManager::getInstance()->getGroupValue().initAP),
                                 world->getActionPointMax(false)));
    }
}

// Keeps the player's side to a single fighter without a friend, so that what varies is the enemy
// group. Each test writes its groups and then calls adventureOf().
class EnemySideTest : public SidesTest {
protected:
    void SetUp() override {
        SidesTest::SetUp();
        loadPlayer(0, {desc(0, 11)}, {11});
        setFriend(VariantList());
    }
};

// The units are listed as positions 4, 0, 2 so that list order and position give different
// answers. Taken by list order, the first unit would stand in slot 0 with rage rate 0.5; by
// position it stands in slot 4 with 1.5.
TEST_F(EnemySideTest, AUnitTakesTheMirrorSlotOfItsPositionWithItsOwnRageAndLifeRates) {
    writeGroups({{{4, 1, 0, 0}, {0, 0, 0, 0}, {2, 2, 0, 0}}});
    adventureOf(1, {0});
    AdventureManager* adventure = AdventureManager::getInstance();
    // These rates are set after adventureOf(), which ends by setting up the battle status. The
    // lists are indexed by position, so the 2.0 belongs to the fallen unit at position 2 and is
    // not used.
    adventure->setBattleMirrorBrainRageRateList(VariantList{0.5f, 0.0f, 2.0f, 0.0f, 1.5f});
    adventure->setMirrorLifeRateWithPosition(2, 0.0f);
    adventure->setMirrorLifeRateWithPosition(4, 0.25f);
    SidesWorld* world = loadSides();

    Brain* first = at(world, 4, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAnimalID(), 1);
    EXPECT_FLOAT_EQ(first->getCharacter()->getPositionX(), mirrorX(4)) << "\"MirrorSide\"[4], listed first";
    EXPECT_FLOAT_EQ(first->getRageRate(), 1.5f);
    EXPECT_NEAR(first->getLifeRate(), 0.25f, 1e-4);
    // adventureOf() writes level 1 + p for position p, so position 4 has level 5.
    EXPECT_EQ(world->attributesAt(4, true)->level, 5) << "the area's level list at position 4";
    for (int k = 0; k < 4; ++k) EXPECT_EQ(first->getSkillLevel(k), k + 1) << "the area's skill levels, slot " << k;
    Brain* second = at(world, 0, true);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->getRageRate(), 0.5f);
    // Position 0 was given no life rate, so its enemy starts with full life.
    EXPECT_NEAR(second->getLifeRate(), 1.0f, 1e-4);
    EXPECT_EQ(at(world, 2, true), nullptr) << "a fallen enemy is not built";
    EXPECT_EQ(dynamic_cast<BehaviourTriggerAI*>(first->getMainBehaviourTrigger()) != nullptr, true);
    // For an enemy the AI is the main trigger, with nothing beside it; for the player's fighters
    // it is the auxiliary one.
    EXPECT_EQ(first->getAuxiBehaviorTrigger(), nullptr);
    EXPECT_EQ(world->getIconNode()->getChildByTag(4), nullptr) << "no icon for an enemy";
    // Three units are listed and one has fallen, so the death count works with the two that were
    // built.
    EXPECT_EQ(world->getGameDeathRecorer()->getMirrorGroupCount(), 2);
}

// The reference fighter gets no passive skills here, unlike the one in the player's equipment
// test. Equal numbers therefore show that the enemy set-up adds nothing beyond the spawn.
TEST_F(EnemySideTest, EnemiesWearNothingAndLearnNoPassiveSkills) {
    writeGroups({{{0, 1, 0, 0}}});
    adventureOf(1, {0});
    SidesWorld* world = loadSides();
    Brain* enemy = at(world, 0, true);
    ASSERT_NE(enemy, nullptr);
    // The same animal spawned on the enemy side with nothing more.
    Brain* plain = world->spawnBrain("StonehornA", 3, 400.0f, 0, 1, 1, 0, 0, 1, 2, 3, 4, 0, true, engine::Vec2(),
                                     engine::Vec2(), VariantList(), 1.0f, false, false);
    ASSERT_NE(plain, nullptr);
    // Both fighters need their buffs worked out before the numbers are read; the directly spawned
    // one has not been through the side set-up.
    plain->updateBuff();
    EXPECT_EQ(numbers(enemy->getBuffedAttribute()), numbers(plain->getBuffedAttribute()));
    // writeGroups() gives each group one strategy, so both sides end up with a list of one.
    EXPECT_EQ(world->getSideAI(true)->getStrategies().size(), 1u) << "the group's strategy list";
    EXPECT_TRUE(world->getSideAI(true)->getIsMirror());
    EXPECT_EQ(world->getSideAI(false)->getStrategies().size(), 1u) << "the normal side plays the same list";
}

// Three units, each a different case: position 7 has no slot on the mirror side, position 2 lies
// past the end of the shortened level list, and position 1 has all it needs. One bad unit does not
// stop the others from being built.
TEST_F(EnemySideTest, AMissingSlotOrPositionListLeavesThatEnemyOutWithALogLine) {
    writeGroups({{{7, 1, 0, 0}, {1, 0, 0, 0}, {2, 2, 0, 0}}});
    adventureOf(1, {0});
    // Replaces the five levels of the area with two, which cover positions 0 and 1.
    AdventureManager::getInstance()->setBattleMirrorBrainLevelList(VariantList{1, 1});
    SidesWorld* world = loadSides();
    EXPECT_EQ(world->getSideBrianList(true).size(), 1u);
    EXPECT_NE(at(world, 1, true), nullptr);
    EXPECT_TRUE(app.log().contains("no \"MirrorSide\" slot 7"));
    EXPECT_TRUE(app.log().contains("no level or skills for position 2"));
}

// A side with nobody on it decides the area in the fight's first frames: an
// enemy side without fighters is beaten as if its last one had fallen, and a
// player's side without fighters has lost, against enemies or none.
TEST_F(SidesTest, ASideWithNobodyOnItDecidesTheAreaInTheFightsFirstFrames) {
    struct Case {
        const char* name;
        std::vector<int> team;
        int group;
        const char* pad;
        const char* logged;
    };
    // The table written below has rows 0 and 1, so group 9 has no row and group 1 is a row without
    // units. In the last case both sides are empty and the result is a loss: the player's side is
    // judged first.
    const Case cases[] = {
        {"a group outside the table", {11}, 9, "pad_clear", "the enemy side has nobody"},
        {"an empty group", {11}, 1, "pad_clear", "the enemy side has nobody"},
        {"a team of nobody", {}, 0, "pad_lose", "the player's side has nobody"},
        {"a team of nobody against nobody", {}, 9, "pad_lose", "the player's side has nobody"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two pairs of cases expect the same log text, so a line left from the case before would
        // let the next one pass.
        app.log().clear();
        DataManager::getInstance()->resetDefaultConfigFiles();
        writeGroups({{{0, 0, 0, 0}}, {}});
        adventureOf(1, {c.group});
        loadPlayer(0, {desc(0, 11)}, c.team);
        setFriend(VariantList());
        // The whole scene is needed here, since loadSides() stops before the fight and the area is
        // decided in the first running frames.
        SidesScene* scene = startSidesBattle();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(loadFully(scene));
        ASSERT_TRUE(stepUntilRunning(scene->world, 60));
        app.step(2);
        EXPECT_EQ(padName(scene), c.pad);
        EXPECT_TRUE(scene->world->isPaused()) << "the area is decided";
        EXPECT_TRUE(app.log().contains(c.logged));
    }
}

// Loads a team of one and a friend, which an ordinary battle would build as two fighters. A
// different count thus shows that the tutorial's own team was used.
class TutorialSideTest : public SidesTest {
protected:
    void SetUp() override {
        SidesTest::SetUp();
        adventureOf(1, {0});
        AdventureManager* adventure = AdventureManager::getInstance();
        // Has to follow adventureOf(), which sets the group id to 0.
        adventure->setupAdvGroupID(AdventureManager::kTutorialGroupID);
        adventure->setupAdvLevelID(0);
        loadPlayer(0, {desc(0, 9001), desc(1, 9002), desc(2, 9003), desc(3, 9004)}, {9001});
        setFriend(desc(3, 99));
    }
};

// The fighters are animals 0, 1 and 2, so neither the saved team of one nor the friend, animal 3,
// is on the side.
TEST_F(TutorialSideTest, AnAreaOfThreeDescsTakesTheSlotsOfThreeWithButtonsOnly) {
    SidesWorld* world = loadSides();
    ASSERT_EQ(world->getSideBrianList(false).size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Brain* brain = at(world, i, false);
        ASSERT_NE(brain, nullptr);
        EXPECT_EQ(brain->getAnimalID(), i);
        EXPECT_FLOAT_EQ(brain->getCharacter()->getPositionX(), normalX("3", i));
        EXPECT_EQ(brain->getAuxiBehaviorTrigger(), nullptr);
    }
    // The calls are counted because an empty id list would look the same after a call with no ids.
    EXPECT_EQ(world->leaderSkillCalls, 0) << "no leader skills";
    EXPECT_TRUE(world->getSideAI(false)->getStrategies().empty()) << "no strategy for the normal side";
    EXPECT_EQ(world->getMenu()->getChildByTag(0), nullptr) << "neither switch";
    EXPECT_FALSE(lockShown(world)) << "nor lock";
    int types = 0;
    for (int type = 0; type < 3; ++type)
        types += AdventureManager::getInstance()->getGroupCountOfAnimalType(type, false);
    EXPECT_EQ(types, 0) << "no animal types counted";
}

// The group index is the saved area minus 1. Area 1 uses group 0, three animals and the friend,
// for 4 fighters; area 2 uses group 1 for 5. Areas 0 and 3 give -1 and 2, which lie outside the
// table, so the friend fights alone and brings the one leader skill.
TEST_F(TutorialSideTest, OutsideARunningAdventureTheTutorialTeamIsTheGroupOfTheAreaBeforeTheSavedOne) {
    struct Case {
        int savedArea;
        std::size_t fighters;
        VariantList leaderSkills;
        const char* log;
    };
    // "GroupList"[0] holds three animals led by animal 0, [1] four led by
    // animal 1; the friend is animal 3.
    const Case cases[] = {
        {1, 4u, VariantList{Variant(3), Variant(0)}, nullptr},
        {2, 5u, VariantList{Variant(3), Variant(1)}, nullptr},
        {0, 1u, VariantList{Variant(3)}, "no group -1 for saved area 0"},
        {3, 1u, VariantList{Variant(3)}, "no group 2 for saved area 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedArea);
        AdventureManager::getInstance()->setupAreaID(c.savedArea);
        AdventureManager::getInstance()->setIsRunningAdventure(false);
        SidesWorld* world = loadSides();
        EXPECT_EQ(world->getSideBrianList(false).size(), c.fighters) << "the group and the friend";
        EXPECT_EQ(world->leaderSkillIDs, c.leaderSkills);
        // The first two cases expect no log line and hold a null pointer, which must not be passed
        // on as text. The log is not cleared between cases, but each text names its own saved
        // area.
        if (c.log) {
            EXPECT_TRUE(app.log().contains(c.log));
        }
    }
}

class SpawnTest : public SidesTest {
protected:
    void SetUp() override {
        SidesTest::SetUp();
        adventureOf(1, {0});
        loadPlayer(0, {desc(0, 11)}, {11});
        setFriend(VariantList());
    }
    // Spawns on the player's side at position 3, which a team of one leaves free. The two points
    // are where the icon starts and where it comes to rest; a commanded fighter is one that gets
    // an icon.
    Brain* spawn(GameLayer* world, const std::string& name, bool commanded = true) {
        return world->spawnBrain(name, 3, 120.0f, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, false, engine::Vec2(-40, 28),
                                 engine::Vec2(60, 28), VariantList(), 1.0f, commanded, false);
    }
};

// "Broken" names a known character class and an unknown brain class, so the spawn fails with half
// of the fighter known. The four counts show that no sprite, icon, brain or trigger stays behind.
// The other names are no plain table name, as with a path or an extension, or have no table.
TEST_F(SpawnTest, ANameThatIsNoPlainTableOrAnUnknownClassBuildsNothing) {
    writeTable("Broken.plist", Variant(VariantMap{{"CharacterClassName", Variant("CharacterWarrior")},
                                                  {"BrainClass", Variant("NoSuchBrain")}}));
    SidesWorld* world = loadSides();
    const std::size_t children = world->getChildrenCount();
    const std::size_t icons = world->getIconNode()->getChildrenCount();
    const std::size_t fighters = world->getBrainList().size();
    const std::size_t triggers = world->getBehaviourCount();
    for (const char* name : {"Broken", "../data/BramblefoxA", "BramblefoxA.plist", "", "Missing"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(spawn(world, name), nullptr);
        EXPECT_EQ(world->getChildrenCount(), children);
        EXPECT_EQ(world->getIconNode()->getChildrenCount(), icons);
        EXPECT_EQ(world->getBrainList().size(), fighters);
        EXPECT_EQ(world->getBehaviourCount(), triggers);
    }
    Brain* made = spawn(world, "BramblefoxA");
    ASSERT_NE(made, nullptr);
    // Ids start at 0, so the next one equals the number of fighters. An id used up by a failed
    // spawn would make it larger.
    EXPECT_EQ(made->getBrainID(), static_cast<int>(fighters)) << "the failures took no fighter id";
}

// A row placing its fighter on or under the ground line would drop its body
// out of the world, where it never lands: it stands a pixel above instead.
TEST_F(SpawnTest, AFighterPlacedNotAPixelAboveTheGroundLineStandsAPixelAbove) {
    SidesWorld* world = loadSides();
    const float floor = world->getFloorHeight();
    // The case with height 0 is below the ground line just when the floor is above 0.
    ASSERT_GT(floor, 0.0f);
    VariantMap row = DataManager::getInstance()->getDictionaryByFileName("BramblefoxA.plist");
    const struct {
        float spawnY;
        float standsAt;
    } cases[] = {{floor + 1.0f, floor + 1.0f}, {floor + 0.5f, floor + 1.0f}, {0.0f, floor + 1.0f}, {180.0f, 180.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spawnY);
        app.log().clear();
        // The row is a copy of a working fighter's in which the height alone changes, so a
        // different result comes from the height.
        row["SpawnPosY"] = Variant(c.spawnY);
        writeTable("Lowfox.plist", Variant(row));
        // The spawn of the previous turn has read Lowfox.plist, so the tables are reset after
        // writing to make the new height count.
        DataManager::getInstance()->resetDefaultConfigFiles();
        Brain* brain = spawn(world, "Lowfox");
        ASSERT_NE(brain, nullptr);
        Character* character = brain->getCharacter();
        // The row's height is meant for the body centre, which is the node's position plus the
        // body offset; the node's own y would differ by that offset.
        EXPECT_FLOAT_EQ(character->getPositionY() + character->getBodyOffset().y, c.standsAt) << "the body centre";
        // The line is logged just when the fighter was moved. Exactly one pixel above the floor
        // still counts as high enough.
        EXPECT_EQ(app.log().contains("not above the ground line"), c.spawnY != c.standsAt);
    }
}

TEST_F(SpawnTest, ACommandedFightersIconSlidesFromItsStartInHalfASecondAndHasNoRageInADuel) {
    SidesWorld* world = loadSides();
    Brain* brain = spawn(world, "BramblefoxA");
    auto* icon = dynamic_cast<RageIconItem*>(world->getIconNode()->getChildByTag(3));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(-40, 28));
    // At 60 frames a second this is a quarter of a second, so the icon is still on its way; 20
    // more frames make 35, past the 30 that half a second takes.
    app.step(15);
    EXPECT_LT(icon->getPosition().x, 60.0f);
    app.step(20);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(60, 28));
    EXPECT_EQ(brain->getCharacter()->getLocalZOrder(), 3) << "the sprite's z is its position";

    // The duel flag lives in a shared manager, so it is set for this one spawn and put back at
    // once; left on, it would reach later tests.
    DualManager::getInstance()->setRunningDual(true);
    spawn(world, "BramblefoxA");
    DualManager::getInstance()->setRunningDual(false);
    // Bramblefox has its rage skill: only the duel's icon hides the rage parts.
    int noRage = 0;
    // Both spawns use position 3, so two icons carry the same tag and a search by tag could not
    // tell them apart. All icons are counted instead, and one without a rage button adds 0.
    for (engine::Node* child : world->getIconNode()->getChildren())
        if (auto* other = dynamic_cast<RageIconItem*>(child))
            noRage += other->getRageButton() && !other->getRageButton()->isVisible();
    EXPECT_EQ(noRage, 1);
}

}  // namespace
