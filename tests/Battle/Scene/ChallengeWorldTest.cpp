// The challenge world over the sample fighters: the prescribed team with its
// opened material slots, the enemy group of the challenge record at full
// life, the challenge loot pool, and the battle end judged by the level's
// win condition through the real battle scene.

#include "Battle/Effects/ChallengeCondition.h"
#include "Battle/Scene/GameLayerChallenge.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "GameModes/ChallengeManager.h"
#include "SidesFixture.h"
#include "engine/ui/Menu.h"

namespace {

// A test calls challengeOf first, because the world takes its team, enemies and condition from the
// tables and the record that it fills. Then loadChallenge gives the bare world in a plain scene,
// while startChallengeBattle goes through the scene switch and is needed when the pads, the result
// or a retry matter.
class ChallengeWorldTest : public SidesTest {
protected:
    static ChallengeManager* challenge() { return ChallengeManager::getInstance(); }

    // Stage 1, level 2 of the test's tables: the team, the enemy group 0 of
    // the test's groups at five positions, and the condition row.
    void challengeOf(const std::vector<VariantList>& team, VariantMap condition) {
        VariantList descs;
        for (const VariantList& d : team) descs.push_back(Variant(d));
        // The two empty rows put the condition at index 2, which is currentLevelID; the empty list
        // in front of the stage puts the stage at index 1, which is currentStageID. Moving either
        // padding or either ID alone makes the world look up another row.
        const VariantList levels{Variant(VariantMap{}), Variant(VariantMap{}), Variant(condition)};
        writeTable("ChallengeIndex.plist", Variant(VariantList{Variant(VariantList{}), Variant(levels)}));
        // The team table is nested one list deeper than the condition table: index 2 is again the
        // level, and its entry 0 holds the fighters.
        const VariantList teams{Variant(VariantList{}), Variant(VariantList{}), Variant(VariantList{Variant(descs)})};
        writeTable(GameLayerChallenge::kAnimalTable, Variant(VariantList{Variant(VariantList{}), Variant(teams)}));
        // Enemies stand at positions 0 and 2 only, so a test that looks up enemies must ask for
        // these two.
        writeGroups({{{0, 1, 0, 0}, {2, 0, 0, 0}}});
        ChallengeManager* record = challenge();
        record->currentStageID = 1;
        record->currentLevelID = 2;
        record->battleMirrorGroupID = 0;
        // The loop below appends, so entries left from an earlier call would shift the new ones
        // away from their positions.
        record->battleMirrorBrainLevelList.clear();
        record->battleMirrorBrainSkillLevelList.clear();
        record->battleMirrorBrainDropHealthList.clear();
        // The lists are filled for all five positions although two are taken. Each value is
        // derived from its position, so a test can tell which entry an enemy got: position 2 has
        // level 5 and the drop list {2}.
        for (int p = 0; p < 5; ++p) {
            record->battleMirrorBrainLevelList.push_back(Variant(3 + p));
            record->battleMirrorBrainSkillLevelList.push_back(Variant(VariantList{1, 1, 0, 0}));
            record->battleMirrorBrainDropHealthList.push_back(Variant(VariantList{Variant(p)}));
        }
        // The battle scene picks the challenge world while this flag is set, so
        // startChallengeBattle relies on it.
        record->setIsRuningChallenge(true);
    }
    // The class name goes into the row unchecked, which lets a test pass a name that has no class
    // behind it.
    static VariantMap condition(const char* className, int target = 0) {
        return VariantMap{{"ChallengeConditionClass", Variant(className)},
                          {"ChallengeConditionTargetCount", Variant(target)},
                          {"ChallengeConditionKillType", Variant(3)}};
    }

    // The world in a plain running scene with a display, through its loading
    // step 4.
    GameLayerChallenge* loadChallenge() {
        engine::Scene* scene = engine::Scene::create();
        scenes->changeScene(scene);
        app.step();
        GameLayerChallenge* made = GameLayerChallenge::create();
        hud = RecordingHud::create();
        scene->addChild(hud);
        // The world gets its display before it joins the running scene, so the display is there
        // from the first loading step.
        made->setHudLayer(hud);
        scene->addChild(made);
        // The limit of 20 steps turns a stuck load into a failed expectation instead of an endless
        // loop. The check is an EXPECT because a fatal ASSERT cannot be used in a function that
        // returns a value.
        for (int i = 0; i < 20 && made->getLoadingStep() < 5; ++i) app.step();
        EXPECT_EQ(made->getLoadingStep(), 5);
        return made;
    }

    // The real battle scene of the running challenge, loaded.
    GameScene* startChallengeBattle() {
        afterAnAdventure();
        // The factory counts the battle scenes it makes, which is how the defeat test notices that
        // a retry has begun.
        scenes->setBattleSceneFactory([this]() -> engine::Scene* {
            ++battleScenes;
            return GameScene::create();
        });
        scenes->changeBattleScene();
        app.step();
        auto* scene = dynamic_cast<GameScene*>(app.runningScene());
        // The world's scheduled update is the sign that loading is over. The cast gives null when
        // the running scene is no GameScene, and the loop is then skipped, so callers must check
        // the returned pointer before using it.
        for (int i = 0; scene && i < 300; ++i) {
            GameLayer* world = scene->getGameLayer();
            if (world && world->getScheduler()->isUpdateScheduled(world)) break;
            app.step();
        }
        return scene;
    }
    // Every enemy falls; steps until a pad shows.
    std::string beatEnemies(GameScene* scene) {
        scene->getGameLayer()->playAllDead(true);
        for (int i = 0; i < 600; ++i) {
            app.step();
            if (!padName(scene).empty()) return padName(scene);
        }
        // An empty name means that no pad came within 600 steps, and the caller's comparison with
        // a pad name then fails.
        return std::string();
    }
};

// Each adventure setting planted here has a check that would catch it: another fighter changes the
// side's size or the animal IDs, a leader skill fills getLeaderSkills, and auto battle shows in
// the auxiliary trigger, the strategies, the flag and the menu.
TEST_F(ChallengeWorldTest, ThePrescribedTeamFightsCommandedWithoutFriendLeaderSkillOrAutoBattle) {
    challengeOf({desc(0, -1, 400), desc(1, -1, 400), desc(2, -1, 400)}, condition("ChallengeCondition"));
    // What an adventure would use must not leak in.
    loadPlayer(0, {desc(3, 11, 500)}, {11});
    setFriend(desc(3, 99, 500));
    AdventureManager::getInstance()->setEnableAutoBattle(true);
    GameLayerChallenge* world = loadChallenge();

    ASSERT_EQ(world->getSideBrianList(false).size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Brain* brain = at(world, i, false);
        ASSERT_NE(brain, nullptr);
        EXPECT_EQ(brain->getAnimalID(), i);
        EXPECT_FLOAT_EQ(brain->getCharacter()->getPositionX(), normalX("3", i)) << "the slots of three descs";
        EXPECT_NE(dynamic_cast<BehaviourTriggerButton*>(brain->getMainBehaviourTrigger()), nullptr);
        EXPECT_EQ(brain->getAuxiBehaviorTrigger(), nullptr) << "no AI for auto battle";
    }
    EXPECT_TRUE(world->getLeaderSkills().empty());
    EXPECT_TRUE(world->getSideAI(false)->getStrategies().empty());
    EXPECT_FALSE(world->getIsAutoBattle());
    EXPECT_EQ(world->getMenu()->getChildByTag(0), nullptr) << "no auto-battle switch";
    EXPECT_EQ(world->getCondition()->getTargetBrain(), at(world, 0, false)) << "the first fighter is the target";
}

TEST_F(ChallengeWorldTest, SlotsOpenOnlyWhileTheFirstSlotsCountReachesThem) {
    struct Case {
        std::vector<int> slots;
        std::vector<bool> worn;
    };
    // The first count alone separates worn from unworn here: slot k is worn while k is below
    // slots[0]. With {2, 1, 5, 0} slots 0 and 1 are worn, and the 5 at slot 2 does not help
    // because 2 is not below 2.
    const Case cases[] = {{{1, 3, 0, 0}, {true, false, false, false}},
                          {{4, 1, 1, 1}, {true, true, true, true}},
                          {{2, 1, 5, 0}, {true, true, false, false}},
                          {{0, 3, 3, 3}, {false, false, false, false}}};
    for (const Case& c : cases) {
        // The trace packs the four counts into one decimal number, so {2, 1, 5, 0} is reported as
        // 2150.
        SCOPED_TRACE(c.slots[0] * 1000 + c.slots[1] * 100 + c.slots[2] * 10 + c.slots[3]);
        // Records and tables are held by singletons that outlive one case. They are reset before
        // challengeOf, which fills them again; resetting afterwards would undo its work.
        GameModeRecords::destroyForTest();
        DataManager::getInstance()->resetDefaultConfigFiles();
        challengeOf({desc(0, -1, 400, {1, 0, 0, 0}, {-1, -1, -1}, c.slots)}, condition("ChallengeCondition"));
        GameLayerChallenge* world = loadChallenge();
        Brain* brain = at(world, 0, false);
        ASSERT_NE(brain, nullptr);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(brain->getSlotMaterial(k) != nullptr, c.worn[k]) << "slot " << k;
    }
}

TEST_F(ChallengeWorldTest, EnemiesStartAtFullLifeWithTheRecordsLevelsAndHealthDrops) {
    challengeOf({desc(0, -1, 400)}, condition("ChallengeCondition"));
    // An adventure's fallen and wounded enemies do not count here.
    AdventureManager::getInstance()->setMirrorLifeRateWithPosition(0, 0.0f);
    // If these rates were used, position 2 would read 0.25 and position 0 would read 0 below,
    // where both must read 1.
    AdventureManager::getInstance()->setMirrorLifeRateWithPosition(2, 0.25f);
    GameLayerChallenge* world = loadChallenge();
    for (int p : {0, 2}) {
        SCOPED_TRACE(p);
        Brain* enemy = at(world, p, true);
        ASSERT_NE(enemy, nullptr);
        EXPECT_NEAR(enemy->getLifeRate(), 1.0f, 1e-4);
        EXPECT_EQ(enemy->getDropHealthList(), (VariantList{Variant(p)}));
    }
    EXPECT_EQ(world->getSideAI(true)->getStrategies().size(), 1u) << "the group's strategy list";
}

TEST_F(ChallengeWorldTest, LootComesFromTheChallengePoolAndAnEmptyPoolDropsNothing) {
    challengeOf({desc(0, -1, 400)}, condition("ChallengeCondition"));
    // The adventure's pool is not the challenge's.
    AdventureManager::getInstance()->setupLevelLootBase(VariantList{Variant(VariantList{Variant(VariantList{3, 5})})});
    GameLayerChallenge* world = loadChallenge();
    // The adventure's pool was filled just above, so a true here would mean that the world drew
    // from the wrong manager.
    EXPECT_FALSE(world->dropItem(0, engine::Vec2(200, 100)));
    EXPECT_EQ(world->getItemCount(), 0u);
    // The inner pair is a loot row and its amount: {4, 1} allows one drop of row 4, and the call
    // after that finds nothing left.
    challenge()->setupChallengeLevelLootBase(VariantList{Variant(VariantList{Variant(VariantList{4, 1})})});
    EXPECT_TRUE(world->dropItem(0, engine::Vec2(200, 100)));
    EXPECT_EQ(world->getItemCount(), 1u);
    EXPECT_FALSE(world->dropItem(0, engine::Vec2(200, 100))) << "the one item was taken from the pool";
}

TEST_F(ChallengeWorldTest, ADrawnRowThatMakesNoItemIsNoDrop) {
    challengeOf({desc(0, -1, 400)}, condition("ChallengeCondition"));
    VariantList table = DataManager::getInstance()->getArrayByFileName("LootItemDesc.plist");
    // The row is appended, so the 10 in the pool below reaches it only while the table has exactly
    // ten rows before it. A change in the length of the loot table has to be followed there.
    table.push_back(Variant(VariantMap{{"ItemClass", "LootChest"}}));
    writeTable("LootItemDesc.plist", Variant(table));
    // The table was already read above to extend it, so the manager has to let go of that copy
    // before the world asks for the rows.
    DataManager::getInstance()->resetDefaultConfigFiles();
    GameLayerChallenge* world = loadChallenge();
    challenge()->setupChallengeLevelLootBase(VariantList{Variant(VariantList{Variant(VariantList{10, 1})})});
    EXPECT_FALSE(world->dropItem(0, engine::Vec2(200, 100)));
    EXPECT_EQ(world->getItemCount(), 0u);
}

TEST_F(ChallengeWorldTest, TheStartingPointsAreTheChallengeGroupValuesCappedByTheGauge) {
    challengeOf({desc(0, -1, 400)}, condition("ChallengeCondition"));
    challenge()->groupValue.initAP = 1;
    AdventureManager::getInstance()->buffGroupInitAP(40);
    GameLayerChallenge* world = loadChallenge();
    // The maximum must lie above 1, or the cap could produce the expected value and hide a wrong
    // starting amount.
    ASSERT_GT(world->getActionPointMax(false), 1.0f);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 1.0f);
    // The changed value reaches the gauge only through another setupInitAP; 100000 is far beyond
    // the gauge, so the maximum is what remains.
    challenge()->groupValue.initAP = 100000;
    world->setupInitAP();
    EXPECT_FLOAT_EQ(world->getActionPoint(false), world->getActionPointMax(false));
}

TEST_F(ChallengeWorldTest, AnUnknownConditionClassGivesNoConditionAndBothCountsReadZero) {
    // The row asks for a target of 4, yet the count must read 0: without a condition object the
    // number in the table is not used.
    challengeOf({desc(0, -1, 400)}, condition("NoSuchCondition", 4));
    GameLayerChallenge* world = loadChallenge();
    EXPECT_EQ(world->getCondition(), nullptr);
    EXPECT_EQ(world->getChallengeCurrentCount(), 0);
    EXPECT_EQ(world->getChallengeTargetCount(), 0);
    EXPECT_TRUE(app.log().contains("names no condition class (\"NoSuchCondition\")"));
}

TEST_F(ChallengeWorldTest, BeatingEveryEnemyBelowTheTargetIsADefeatThatClearsThePickedLootAndRetries) {
    // Both enemies fall through playAllDead, but those deaths do not bring this condition to its
    // target of 2, so a won fight is still judged a defeat.
    challengeOf({desc(0, -1, 400), desc(1, -1, 400)}, condition("ChallengeConditionSpecificKill", 2));
    GameScene* scene = startChallengeBattle();
    ASSERT_NE(scene, nullptr);
    auto* world = dynamic_cast<GameLayerChallenge*>(scene->getGameLayer());
    ASSERT_NE(world, nullptr) << "the challenge world is chosen while the challenge runs";
    EXPECT_EQ(world->getChallengeTargetCount(), 2);
    // Loot is picked before the end so that the zero counts below prove a clearing. Item 0 counts
    // as a chest, as the test of a won fight shows.
    challenge()->addLootItem(0);
    challenge()->addLootItem(3);
    ASSERT_EQ(beatEnemies(scene), "pad_fail");
    EXPECT_EQ(challenge()->getLevelLootChestCount(), 0);
    EXPECT_EQ(challenge()->getLevelLootGoldCount(), 0);
    EXPECT_TRUE(challenge()->getIsRuningChallenge()) << "the level is fought again";
    EXPECT_TRUE(results.empty());
    // The count is taken while the pad is showing, so the scene that started this fight is not
    // mistaken for the retry.
    const int before = battleScenes;
    for (int i = 0; i < 600 && battleScenes == before; ++i) app.step();
    EXPECT_EQ(battleScenes, before + 1) << "the pad's end starts a new battle scene";
}

TEST_F(ChallengeWorldTest, AWonFightIsAWinWhenTheConditionHoldsOrNoConditionExists) {
    for (const char* className : {"ChallengeCondition", "NoSuchCondition"}) {
        SCOPED_TRACE(className);
        GameModeRecords::destroyForTest();
        DataManager::getInstance()->resetDefaultConfigFiles();
        // The final comparison expects exactly one result, so the entry of the first class name
        // must not stay for the second.
        results.clear();
        challengeOf({desc(0, -1, 400)}, condition(className, 0));
        challenge()->addLootItem(0);
        GameScene* scene = startChallengeBattle();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(beatEnemies(scene), "pad_success");
        EXPECT_EQ(challenge()->getLevelLootChestCount(), 1) << "the picked loot is kept for the result";
        // The result is not reported together with the pad but some steps later, so the test keeps
        // stepping until it arrives.
        for (int i = 0; i < 600 && results.empty(); ++i) app.step();
        EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{5, true}}));
    }
}

}  // namespace
