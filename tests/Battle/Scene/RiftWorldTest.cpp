// The rift world over the sample fighters: team 2 commanded at the hit
// points the rift record keeps, the opponent's team with its fallen members
// left out, combos for the player's side only, the rift loot dropped once
// where the last enemy fell, and the stars and hit points written back at
// the battle end, won or lost.

#include "Battle/Effects/LeaderSkill.h"
#include "Battle/Scene/GameLayerRift.h"
#include "Battle/Scene/LootItem.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "GameModes/RiftManager.h"
#include "SidesFixture.h"

namespace {

// The display, recording the combo counts it is given.
class ComboHud : public RecordingHud {
public:
    static ComboHud* create() { return engine::createAndInit<ComboHud>(); }
    // Notes the side and count, as in "normal 1", before passing the call on, so a test can check
    // both which side was shown and how often.
    void addCombo(bool isMirror, int count) override {
        combos.push_back((isMirror ? "mirror " : "normal ") + std::to_string(count));
        RecordingHud::addCombo(isMirror, count);
    }
    std::vector<std::string> combos;
};

// A test calls riftOf first to fill the player state and the rift record, and then loadRift to
// build the world from them. Both records are shared singletons, so a test that runs several
// battles has to clear the mode records between them.
class RiftWorldTest : public SidesTest {
protected:
    static RiftManager* rift() { return RiftManager::getInstance(); }

    // The player state outlives the test: no rift team for the next.
    void TearDown() override {
        VariantMap empty;
        PlayerManager::getInstance()->loadPlayerStatus(empty);
        SidesTest::TearDown();
    }
    void SetUp() override {
        SidesTest::SetUp();
        // The rift world takes its strategy, health balls and combo bonuses from the duel table.
        // The bonus rows start at combo 0, with 0.5 for the player and 0.7 for the opponent. The
        // 0.7 makes a bonus wrongly given to the opponent show up as more than zero.
        writeTable(
            GameLayerDual::kDuelTable,
            Variant(VariantMap{
                {"StrategyArray", Variant(VariantList{Variant(VariantMap{{"StrategyName", Variant("QuickStrike")},
                                                                         {"StrategyWeight", Variant(1)}})})},
                {"HealthBallArray", Variant(VariantList{Variant(VariantList{20, 20, 50})})},
                {"NormalBonus",
                 Variant(VariantList{Variant(VariantMap{{"ComboCount", Variant(0)}, {"AttackBonus", Variant(0.5f)}})})},
                {"MirrorBonus", Variant(VariantList{Variant(
                                    VariantMap{{"ComboCount", Variant(0)}, {"AttackBonus", Variant(0.7f)}})})}}));
    }

    // The player's team 2 of the unique ids (team 0 stays empty), the
    // stored hit points, and the opponent's rows.
    void riftOf(const std::vector<int>& team, const VariantList& hp, const std::vector<VariantList>& enemies,
                const VariantList& loot = {}) {
        const int exp = expForAnimalLevel(20);
        VariantList pets, members;
        for (int i = 0; i < static_cast<int>(team.size()); ++i) {
            // A negative id is an empty place: it stays in the member list but gets no pet. For
            // {21, -1, 22} the pets are 21, described with 0, and 22, described with 2, since the
            // index goes on counting over the gap.
            if (team[i] >= 0) pets.push_back(Variant(desc(i % 4, team[i], exp)));
            members.push_back(Variant(team[i]));
        }
        // A team is found by its position, so the two empty lists hold places 0 and 1 and put the
        // members at index 2. The lead list needs one entry for each of the three teams.
        VariantMap status{
            {"exp", Variant(expForPlayerLevel(20))},
            {"petlist", Variant(pets)},
            {"petmax", Variant(50)},
            {"teamlist", Variant(VariantList{Variant(VariantList{}), Variant(VariantList{}), Variant(members)})},
            {"leadlist", Variant(VariantList{Variant(0), Variant(0), Variant(0)})}};
        PlayerManager::getInstance()->loadPlayerStatus(status);
        VariantList rows;
        for (const VariantList& row : enemies) rows.push_back(Variant(row));
        rift()->loadEnemyTeamRiftInfo(VariantMap{{"stageid", Variant(3)},
                                                 {"reset", Variant(1)},
                                                 {"userid", Variant(9)},
                                                 {"nickname", Variant("Bo")},
                                                 {"userexp", Variant(900)},
                                                 {"petlist", Variant(rows)}});
        // The stored hit points are pairs of unique id and percent, such as {21, 60}. A member
        // without a pair starts at full life.
        rift()->loadTeamRiftInfo(VariantMap{{"list", Variant(hp)}});
        rift()->setupRiftByDesc(VariantMap{{"riftloot", Variant(loot)}});
        rift()->setIsRuningRift(true);
        afterAnAdventure();
    }
    // The row is read by position, so the order and number of its values matter; the last one is
    // the hit points in percent. Two rows with the same animalID would also share the value 800 +
    // animalID, which is why the teams here use different animals.
    static VariantList enemy(int animalID, int hp, bool leader = false) {
        const int exp = expForAnimalLevel(5);
        return VariantList{animalID,       exp, 0, 0, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 800 + animalID,
                           leader ? 1 : 0, hp};
    }

    // The world in a plain running scene with a display, loaded and running.
    GameLayerRift* loadRift() {
        engine::Scene* scene = engine::Scene::create();
        scenes->changeScene(scene);
        app.step();
        GameLayerRift* made = GameLayerRift::create();
        comboHud = ComboHud::create();
        scene->addChild(comboHud);
        // The world gets its display before it joins the running scene, so that the display is
        // there when loading begins.
        made->setHudLayer(comboHud);
        scene->addChild(made);
        EXPECT_TRUE(stepUntilRunning(made));
        return made;
    }
    // Gives null once the fighter has left the player's side, which fell uses to see that it is
    // gone.
    static Brain* own(GameLayerRift* world, int uniqueID) { return world->findBrainByRiftID(uniqueID, false); }
    // A lethal hit; steps until the fallen fighter has left the list.
    void fell(GameLayerRift* world, int uniqueID) {
        Brain* brain = own(world, uniqueID);
        // An ASSERT here ends this helper and not the calling test, which goes on with its next
        // line.
        ASSERT_NE(brain, nullptr);
        CombatInfo hit;
        hit.attackerId = -1;
        hit.Damage = 1000000;
        hit.critDamageFactor = 1.0f;
        hit.armorFactor = 1.0f;
        brain->receieveCombatInfo(hit);
        // The fallen fighter leaves the list some frames after the hit. The limit of 600 frames,
        // ten seconds, keeps a fighter that stays from hanging the test; the check below then
        // fails.
        for (int i = 0; i < 600 && own(world, uniqueID); ++i) app.step();
        ASSERT_EQ(own(world, uniqueID), nullptr);
    }
    static void setLife(Brain* brain, float rate) { brain->setCurrentLifePoint(rate * brain->maxLife()); }

    ComboHud* comboHud = nullptr;
};

// Three places with one empty give two fighters. Member 21 has 60 stored and starts at a life rate
// of 0.6; 22 has nothing stored and starts at 1.
TEST_F(RiftWorldTest, TeamTwoIsCommandedAtItsStoredHitPointsWithItsUniqueIDsAsRiftIDs) {
    riftOf({21, -1, 22}, VariantList{VariantList{21, 60}}, {enemy(0, 100)});
    GameLayerRift* world = loadRift();
    ASSERT_EQ(world->getSideBrianList(false).size(), 2u);
    Brain* first = own(world, 21);
    Brain* second = own(world, 22);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(first->getLifeRate(), 0.6f, 1e-3);
    EXPECT_NEAR(second->getLifeRate(), 1.0f, 1e-3) << "no stored value: full";
    EXPECT_NE(dynamic_cast<BehaviourTriggerButton*>(first->getMainBehaviourTrigger()), nullptr) << "commanded";
    EXPECT_FALSE(world->getIsAutoBattle());
    EXPECT_EQ(first->getDropHealthList(), (VariantList{Variant(VariantList{20, 20, 50})}));
}

// Animal 0 stands at 0 percent, so one of the two enemies gets a fighter, yet the record still
// lists both. Leader skills and type counts must come from the record, or the fallen one would be
// lost to them.
TEST_F(RiftWorldTest, AnOpponentAtZeroIsNotBuiltButItsLeaderSkillAndTypeCount) {
    riftOf({21}, VariantList{}, {enemy(0, 0, true), enemy(1, 50)});
    GameLayerRift* world = loadRift();
    ASSERT_EQ(world->getSideBrianList(true).size(), 1u);
    Brain* standing = world->getSideBrianList(true).at(0);
    EXPECT_EQ(standing->getAnimalID(), 1);
    EXPECT_NEAR(standing->getLifeRate(), 0.5f, 1e-3);
    // The record's order is not taken for granted: the place of animal 1 is looked up, and -1
    // remains if it is missing.
    int index = -1;
    for (int i = 0; i < rift()->getEnemyAnimalCount(); ++i)
        if (rift()->getEnemyAnimalIDByIndex(i) == 1) index = i;
    EXPECT_EQ(standing->getRiftID(), rift()->getEnemyAnimalRiftIDByIndex(index));
    int mirrorLeaders = 0;
    for (LeaderSkill* skill : world->getLeaderSkills()) mirrorLeaders += skill->getIsMirror() ? 1 : 0;
    EXPECT_EQ(mirrorLeaders, 1) << "the fallen leader still leads";
    const int fallenType =
        engine::lookup(DataManager::getInstance()->getDictionaryByFileName("BramblefoxA.plist"), "AnimalType").asInt();
    // At least one rather than exactly one, because the standing enemy may be of the same type.
    EXPECT_GE(rift()->getGroupCountOfAnimalType(fallenType, true), 1);
    EXPECT_EQ(world->getSideAI(true)->getStrategies().size(), 1u) << "the strategies of Duel.plist";
}

TEST_F(RiftWorldTest, EachLostMemberCostsAStarDownToOneAndSurvivorsKeepTheirWholePercent) {
    struct Case {
        int fallen;
        int stars;
    };
    // Stars are 3 less the fallen, but not below 1: one fallen gives 2, three fallen would give 0
    // and are raised to 1, and a whole team lost gives 1 as well.
    for (const Case c : {Case{0, 3}, Case{1, 2}, Case{3, 1}, Case{4, 1}}) {
        SCOPED_TRACE(c.fallen);
        // Stars and hit points of the previous case must not reach this one.
        GameModeRecords::destroyForTest();
        riftOf({21, 22, 23, 24}, VariantList{}, {enemy(0, 100)});
        GameLayerRift* world = loadRift();
        const int ids[] = {21, 22, 23, 24};
        for (int i = 0; i < c.fallen; ++i) fell(world, ids[i]);
        // Member 24 is felled last, so it survives in all cases but the one with four fallen. Its
        // 37.9 percent is stored as 37: the fraction is cut off, where rounding would give 38.
        if (c.fallen < 4) setLife(own(world, ids[3]), 0.379f);
        world->playBattleEnd();
        EXPECT_EQ(rift()->getRiftStar(), c.stars);
        for (int i = 0; i < c.fallen; ++i) EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(ids[i]), 0);
        if (c.fallen < 4) EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(24), 37);
    }
}

// Both sides are written back after a loss. The player's members go to 0, even 22 with its stored
// 80, and the enemies keep what they had left.
TEST_F(RiftWorldTest, HitPointsAreWrittenBackOnALossAsOnAWin) {
    riftOf({21, 22}, VariantList{VariantList{22, 80}}, {enemy(0, 100), enemy(1, 40)});
    GameLayerRift* world = loadRift();
    Brain* hurt = world->getSideBrianList(true).at(0);
    setLife(hurt, 0.25f);
    // The rift id is kept so that the enemy's entry in the record can be found after the battle
    // has ended.
    const int hurtRiftID = hurt->getRiftID();
    world->playAllDead(false);
    for (int i = 0; i < 600 && !world->getLoseFlag(); ++i) app.step();
    ASSERT_TRUE(world->getLoseFlag());
    app.step(5);
    EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(21), 0);
    EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(22), 0);
    EXPECT_EQ(rift()->getRiftStar(), 1);
    for (int i = 0; i < rift()->getEnemyAnimalCount(); ++i) {
        // The hurt enemy may be either of the two. It must read 25, and animal 1 must still read
        // its stored 40 if it is not the hurt one.
        const int expected = rift()->getEnemyAnimalRiftIDByIndex(i) == hurtRiftID ? 25 : 40;
        if (rift()->getEnemyAnimalRiftIDByIndex(i) == hurtRiftID || rift()->getEnemyAnimalIDByIndex(i) == 1)
            EXPECT_EQ(rift()->getEnemyAnimalHpByIndex(i), expected) << "enemy " << i;
    }
}

// The loot rows are pairs of item row and count. {0, 2} gives two items, {99, 1} names no known
// row and leaves a log entry, and {4, 1} gives one, so three items lie in the world.
TEST_F(RiftWorldTest, TheRiftLootDropsOnceWhereTheLastEnemyFellAndUnknownIdsDropNothing) {
    riftOf({21}, VariantList{}, {enemy(0, 100), enemy(1, 100)},
           VariantList{VariantList{0, 2}, VariantList{99, 1}, VariantList{4, 1}});
    GameLayerRift* world = loadRift();
    EXPECT_EQ(world->getItemCount(), 0u);
    world->playAllDead(true);
    // The loot does not drop within playAllDead but in a later frame, so the test steps until the
    // flag is set.
    for (int i = 0; i < 600 && !world->getRiftLootDropped(); ++i) app.step();
    ASSERT_TRUE(world->getRiftLootDropped());
    EXPECT_EQ(world->getItemCount(), 3u) << "two of row 0, one of row 4, none of row 99";
    EXPECT_TRUE(app.log().contains("99"));
    const engine::Vec2 fell = world->getLastDeadMirrorPosition();
    // A position still at its default would make the distance check below measure from a point
    // where nobody fell.
    EXPECT_NE(fell, engine::Vec2());
    // Dropped there in this frame's update; they have moved one frame since.
    constexpr float kOneFrameOfFlight = 12.0f;
    int atTheSpot = 0;
    for (engine::Node* child : world->getChildren())
        if (auto* item = dynamic_cast<LootItem*>(child))
            atTheSpot += item->getPosition().distance(fell) < kOneFrameOfFlight ? 1 : 0;
    EXPECT_EQ(atTheSpot, 3);
    world->update(GameLayer::kFrameTime);
    world->update(GameLayer::kFrameTime);
    // At most three, since the test rules out a second drop and does not ask that the first items
    // are still there.
    EXPECT_LE(world->getItemCount(), 3u) << "no second drop";
}

TEST_F(RiftWorldTest, OnlyThePlayersSideCountsCombosAndTakesTheRiftComboBonus) {
    riftOf({21}, VariantList{}, {enemy(0, 100)});
    GameLayerRift* world = loadRift();
    // The rate is raised first so that it takes a visible part in the bonus. The expected values
    // are read back from the record instead of being written out here.
    RiftManager::getInstance()->buffGroupComboAttackRate(1.0f, false);
    const float rate = rift()->getGroupValue(false).comboAttackRate;
    // The opponent's combo must change neither the count nor the display, so "normal 1" from the
    // next call is the one entry recorded.
    world->addCombo(true);
    EXPECT_EQ(world->getCombo(true), 0);
    world->addCombo(false);
    EXPECT_EQ(world->getCombo(false), 1);
    EXPECT_FLOAT_EQ(world->getComboTimer(false), rift()->getGroupValue(false).comboWait);
    EXPECT_EQ(comboHud->combos, (std::vector<std::string>{"normal 1"}));
    const GameLayerRift* constWorld = world;
    // At combo 1 the row for 0 applies, so the player gets 0.5 times the rate. The opponent gets 0
    // although the table holds 0.7 for it.
    EXPECT_FLOAT_EQ(constWorld->getComboAttackBonus(false), 0.5f * rate);
    EXPECT_FLOAT_EQ(constWorld->getComboAttackBonus(true), 0.0f);
}

}  // namespace
