// The reset between two areas of an adventure stage, from the victory pad
// of the first area to the fade of the next: one step a frame with its
// loading states, the next enemies, the player's side as the first area left
// it, and the area message of worlds up to 0.

#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/LoadingLayerBattle.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/StrategyBase.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "Core/LabelText.h"
#include "SidesFixture.h"

namespace {

class ResetTest : public SidesTest {
protected:
    // A level of two areas: one enemy at position 0, then two at 1 and 3.
    void twoAreas(int world, int stage = 0, int level = 0) {
        writeGroups({{{0, 0, 0, 0}}, {{1, 2, 0, 0}, {3, 1, 0, 0}}});
        adventureOf(world, {0, 1}, STAGE_TYPE_NORMAL, stage, level);
        loadPlayer(0, {desc(0, 11), desc(1, 12), desc(2, 13)}, {11, 12, 13});
        setFriend(VariantList());
    }
    SidesScene* loadBattle() {
        SidesScene* scene = startSidesBattle();
        EXPECT_TRUE(loadFully(scene));
        return scene;
    }
    // Steps until the world starts its reset (the first area's victory pad
    // has ended); false after a limit.
    bool untilReset(SidesScene* scene, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (scene->world->getScheduler()->isScheduled("gameLayerReseting", scene->world)) return true;
            app.step();
        }
        return false;
    }
    static int displayState(GameScene* scene) { return scene->getLoadingLayerBattle()->getLoadingState(); }
};

TEST_F(ResetTest, TheResetTakesOneStepAFrameThroughItsLoadingStatesAndTheNextEnemiesJoin) {
    twoAreas(1);
    SidesScene* scene = loadBattle();
    SidesWorld* world = scene->world;
    ASSERT_EQ(world->getSideBrianList(true).size(), 1u);
    // A player fighter falls in the first area; the enemy then falls too.
    Brain* fallen = at(world, 1, false);
    ASSERT_NE(fallen, nullptr);
    CombatInfo blow;
    blow.attackerId = -1;
    blow.Damage = 100000000;
    fallen->receieveCombatInfo(blow);
    auto* icon = dynamic_cast<RageIconItem*>(world->getIconNode()->getChildByTag(0));
    ASSERT_NE(icon, nullptr);
    icon->getActionButton()->startStunEffect();
    world->playAllDead(true);
    ASSERT_TRUE(untilReset(scene));
    EXPECT_FALSE(icon->getActionButton()->isStunShown()) << "the reset ends every stun display";

    std::vector<Brain*> standing;
    for (Brain* brain : world->getSideBrianList(false)) standing.push_back(brain);
    EXPECT_EQ(standing.size(), 2u);
    EXPECT_FLOAT_EQ(AdventureManager::getInstance()->getLifeRateWithPosition(1), 0.0f);
    AdventureManager::getInstance()->setLifeRateWithPosition(0, 0.5f);

    std::vector<int> states{displayState(scene)};
    std::vector<int> steps{world->getResetStep()};
    for (int i = 0; i < 5; ++i) {
        app.step();
        states.push_back(displayState(scene));
        steps.push_back(world->getResetStep());
    }
    EXPECT_EQ(states, (std::vector<int>{0, 1, 5, 6, 7, 8}));
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 5, 5})) << "world 1: no step 4";
    EXPECT_FALSE(world->getScheduler()->isScheduled("gameLayerReseting", world));

    // The next area's enemies, with their own levels; the player's side as
    // the first area left it.
    ASSERT_EQ(world->getSideBrianList(true).size(), 2u);
    EXPECT_EQ(at(world, 1, true)->getAnimalID(), 2);
    EXPECT_EQ(at(world, 3, true)->getAnimalID(), 1);
    EXPECT_EQ(world->attributesAt(3, true)->level, 4);
    std::vector<Brain*> after;
    for (Brain* brain : world->getSideBrianList(false)) after.push_back(brain);
    EXPECT_EQ(after, standing) << "not rebuilt";
    EXPECT_EQ(at(world, 1, false), nullptr) << "the fallen stays fallen";
    EXPECT_NEAR(at(world, 0, false)->getLifeRate(), 0.5f, 1e-4) << "the record's life";
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_WAIT);
    EXPECT_EQ(world->getCurrentTurnCount(false) + world->getCurrentTurnCount(true), 0);
    EXPECT_FALSE(world->isWinLose());
    EXPECT_EQ(world->getGameDeathRecorer()->getMirrorGroupCount(), 2);

    // The scene hides its loading screen and the next area starts.
    EXPECT_TRUE(stepUntilRunning(world, 60));
    EXPECT_FALSE(loadingShown(scene));
}

// The player's auto battle plays the first area's strategy list; when that
// area's group names none (it is not in the table), the list of the next
// area that has one is taken, and kept from then on.
TEST_F(ResetTest, APlayersAIWithoutStrategiesTakesTheNextAreasListAndKeepsIt) {
    writeGroups({{{0, 0, 0, 0}}, {{1, 2, 0, 0}}});
    adventureOf(1, {9, 0, 1});
    loadPlayer(0, {desc(0, 11)}, {11});
    setFriend(VariantList());
    SidesScene* scene = loadBattle();
    SidesWorld* world = scene->world;
    AIBehaviourManager* ai = world->getSideAI(false);
    EXPECT_TRUE(ai->getStrategies().empty()) << "the first area's group is not there";

    ASSERT_TRUE(untilReset(scene)) << "the area without enemies is cleared";
    app.step(3);
    ASSERT_EQ(world->getSideBrianList(true).size(), 1u) << "the next area's enemy";
    ASSERT_EQ(ai->getStrategies().size(), 1u) << "the next area's list";
    StrategyBase* taken = ai->getStrategies().at(0);

    ASSERT_TRUE(stepUntilRunning(world, 120));
    world->playAllDead(true);
    ASSERT_TRUE(untilReset(scene));
    app.step(3);
    ASSERT_EQ(ai->getStrategies().size(), 1u);
    EXPECT_EQ(ai->getStrategies().at(0), taken) << "a list the side has stays";
}

TEST_F(ResetTest, WorldZeroSendsTheAreaMessageOnceAResetAndAnErrnoReplyStopsItOnTheFatalPath) {
    twoAreas(0, 3, 1);
    connect();
    SidesScene* scene = startSidesBattle();
    for (int i = 0; i < 40 && scene->world == nullptr; ++i) app.step();
    for (int i = 0; i < 40 && scene->world->getLoadingStep() < 6; ++i) app.step();
    ASSERT_EQ(parkedBodies(MSG_ENTER_AREA), std::vector<std::string>({"{\"claws\":0,\"stageid\":301}\n"}));
    queueReply(MSG_ENTER_AREA, "{}");
    ASSERT_TRUE(loadFully(scene));

    scene->world->playAllDead(true);
    ASSERT_TRUE(untilReset(scene));
    for (int i = 0; i < 8; ++i) app.step();
    EXPECT_EQ(scene->world->getResetStep(), 4) << "waits for the reply";
    EXPECT_EQ(displayState(scene), 7);
    EXPECT_EQ(parkedBodies(MSG_ENTER_AREA), std::vector<std::string>({"{\"claws\":1,\"stageid\":301}\n"}));

    queueReply(MSG_ENTER_AREA, "{\"errno\": 9}", 101);
    app.step(3);
    std::vector<FatalErrorLayer*> fatals;
    for (engine::Node* child : scene->getChildren())
        if (auto* fatal = dynamic_cast<FatalErrorLayer*>(child)) fatals.push_back(fatal);
    ASSERT_EQ(fatals.size(), 1u);
    EXPECT_EQ(LabelText::get(fatals[0]->getChildByTag(FatalErrorLayer::kNumberLabelTag)), "9");
    queueReply(MSG_ENTER_AREA, "{}", 102);
    app.step(20);
    EXPECT_EQ(scene->world->getResetStep(), 4) << "the reset does not go on";
    EXPECT_TRUE(loadingShown(scene));
}

TEST_F(ResetTest, AGoodReplyEndsTheResetInStepFive) {
    twoAreas(0);
    connect();
    SidesScene* scene = startSidesBattle();
    for (int i = 0; i < 40 && (scene->world == nullptr || scene->world->getLoadingStep() < 6); ++i) app.step();
    queueReply(MSG_ENTER_AREA, "{}");
    ASSERT_TRUE(loadFully(scene));
    scene->world->playAllDead(true);
    ASSERT_TRUE(untilReset(scene));
    for (int i = 0; i < 6; ++i) app.step();
    ASSERT_EQ(scene->world->getResetStep(), 4);
    queueReply(MSG_ENTER_AREA, "{}", 101);
    app.step();
    EXPECT_EQ(displayState(scene), 8);
    EXPECT_EQ(scene->world->getResetStep(), 5);
    app.step();
    EXPECT_FALSE(scene->world->getScheduler()->isScheduled("gameLayerReseting", scene->world));
}

}  // namespace
