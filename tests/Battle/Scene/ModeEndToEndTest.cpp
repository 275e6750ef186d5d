// End to end from fixture records: a challenge level of the sample tables
// fought in the real battle scene to its success pad, settled by the result
// scene against a scripted reply, its page tapped back to the challenge
// list; and a rift fight to its result and back, with the hit points it
// left carried into the next fight.

#include <cstdio>

#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/ChallengeResultLayer.h"
#include "Battle/Scene/GameLayerChallenge.h"
#include "Battle/Scene/GameLayerRift.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Scene/RiftResultLayer.h"
#include "ResultFixture.h"
#include "SidesFixture.h"
#include "Startup/GameModeRecordHooks.h"

namespace {

// Drives the whole loop a player sees: a manager record is filled, the battle scene built from it,
// the fight stepped frame by frame, the settlement answered by a scripted reply and the page
// tapped away. The helpers run in that order: an enter method, battle(), fightThenWin(), then
// tapBack(). They share the scene manager, the app that steps frames, and the player, challenge
// and rift singletons, which outlive a scene, so what one fight leaves there is what the next one
// reads.
class ModeEndToEndTest : public SidesTest {
protected:
    void SetUp() override {
        SidesTest::SetUp();
        ResultModule::install();
        scenes->setGameModeHooks(GameModeRecordHooks::instance());
        // The hub is kept in `pages` as it is built, so a non-null pointer is the sign tapBack()
        // polls for and its recorded calls can be compared afterwards.
        scenes->setHubSceneFactory([this]() -> HubScene* {
            pages = PageRecordingHub::create();
            return pages;
        });
        scenes->setBattleSceneFactory([this]() -> engine::Scene* {
            ++battleScenes;
            return GameScene::create();
        });
        LocalizationManager::getInstance()->setLocalName("en");
        connect();
        // Called for its effect, so the returned list is dropped. A test that calls it again after
        // its fight expects just that fight's form, hence the sizes of 1.
        parkedBodies(MSG_STAGE_RESULT);
    }
    void TearDown() override {
        // The player state outlives the test: no rift team for the next.
        VariantMap empty;
        PlayerManager::getInstance()->loadPlayerStatus(empty);
        // The hooks and the factory are taken off before the base class tears down the scene
        // manager's surroundings, so no later test runs with this one's modes.
        scenes->setGameModeHooks(nullptr);
        scenes->setRaidResultSceneFactory({});
        SidesTest::TearDown();
    }

    // The running battle scene once its world runs.
    GameScene* battle() {
        // The record must be complete before this call, since the running mode decides which world
        // the scene gets and the teams are read from it.
        scenes->changeBattleScene();
        app.step();
        auto* scene = dynamic_cast<GameScene*>(app.runningScene());
        // Waits at most 300 frames and still returns the scene when the limit is reached. A
        // running scene of another type gives null and skips the loop.
        for (int i = 0; scene && i < 300; ++i) {
            GameLayer* world = scene->getGameLayer();
            // The world can be missing in the first frames, so it is tested before its scheduler.
            // A scheduled update is the sign that the world has begun to run.
            if (world && world->getScheduler()->isUpdateScheduled(world)) break;
            app.step();
        }
        return scene;
    }
    // Frames of the battle with the player's presses, one line each (turn,
    // gauges, every fighter's life); after `frames` frames whatever enemy
    // still stands falls, and the result scene becomes current.
    ResultScene* fightThenWin(GameScene* scene, int frames, std::vector<std::string>* record) {
        // `scene` may already be released when the battle ends early, so it is compared by address
        // and dereferenced only while it is still the running scene.
        for (int i = 0; i < frames && app.runningScene() == scene; ++i) {
            GameLayer* world = scene->getGameLayer();
            // The presses go in before the step, so this frame's update sees them. The line
            // recorded below therefore shows the state after they took effect.
            pressInTurn(world);
            app.step();
            // A won battle may have replaced (and released) the scene.
            if (app.runningScene() != scene) break;
            char line[96];
            std::snprintf(line, sizeof line, "turn %d ap %.3f %.3f", world->getCurrentTurnState(),
                          world->getActionPoint(false), world->getActionPoint(true));
            // The buffer is reused for every fighter, so its text is copied into a string first.
            // Rounding to three decimals for gauges and one for life sets how small a difference
            // the replay test can notice.
            std::string entry = line;
            for (Brain* brain : world->getBrainList()) {
                std::snprintf(line, sizeof line, " | %d %.1f", brain->getBrainID(), brain->getCurrentLifePoint());
                entry += line;
            }
            // Tests that need just the outcome pass null and keep no lines.
            if (record) record->push_back(entry);
        }
        // Here true names the enemy side, as in getSideBrianList(true). The forced win spares the
        // tests from depending on how long a full fight takes.
        if (app.runningScene() == scene) scene->getGameLayer()->playAllDead(true);
        // Death and victory play out over many frames. After 2000 without a result scene the
        // helper returns null, which callers assert on rather than hang.
        for (int i = 0; i < 2000; ++i) {
            if (auto* result = dynamic_cast<ResultScene*>(app.runningScene())) return result;
            app.step();
        }
        return nullptr;
    }
    // The player's presses: in the player's turn every living fighter's
    // button is held one frame and let go the next.
    static void pressInTurn(GameLayer* world) {
        const bool ownTurn = world->getCurrentTurnState() == TURN_STATE_NORMAL;
        for (Brain* brain : world->getSideBrianList(false)) {
            auto* trigger = dynamic_cast<BehaviourTriggerButton*>(brain->getMainBehaviourTrigger());
            // Fighters whose trigger is of another type, or has no icon yet, yield null and are
            // passed over.
            AnimalActionButton* button =
                trigger && trigger->getIconItem() ? trigger->getIconItem()->getActionButton() : nullptr;
            if (!button) continue;
            // Release is tested first, which gives the alternation: frame 1 selects the button,
            // frame 2 finds it selected and lets go, frame 3 selects again. It also lets go when
            // the turn passes or the fighter dies, so no press is carried into the enemy's turn.
            if (button->isSelected() || !ownTurn || !brain->getIsAlive())
                button->unselected();
            else
                button->selected();
        }
    }
    // Steps until the page is finished, taps, and steps until a hub is up.
    bool tapBack(BaseResult* page) {
        // A null page ends the loop at once and is reported as false, as is a page unfinished
        // after 3000 frames.
        for (int i = 0; i < 3000 && page && !page->getIsFinised(); ++i) app.step();
        if (!page || !page->getIsFinised()) return false;
        app.tap({284, 160});
        // `pages` is not cleared here, so the wait works for the first hub of a test; a second
        // return would find the old pointer.
        for (int i = 0; i < 200 && !pages; ++i) app.step();
        // Two more frames let the new hub carry out the page calls that the tests compare.
        app.step(2);
        return pages != nullptr;
    }

    // Stage 1, level 2 of the sample tables (no condition to meet), entered
    // as the challenge list does: the level file loaded and a loot pool.
    static void enterSampleChallenge() {
        ChallengeManager* challenge = ChallengeManager::getInstance();
        challenge->loadChallengeInfo(VariantList{VariantList{0, 3, 0}, VariantList{1, 2, 0}});
        // Stage and level are chosen before the status is set up from them. They come back in the
        // result form as 1 * 100 + 2 = 102.
        challenge->currentStageID = 1;
        challenge->currentLevelID = 2;
        challenge->setupChallengeStatus();
        challenge->setupChallengeLevelLootBase(
            VariantList{Variant(VariantList{Variant(VariantList{0, 1}), Variant(VariantList{4, 2})})});
        // The flag marks the mode as running. The test later expects the tap on the result page to
        // have cleared it.
        challenge->setIsRuningChallenge(true);
        // A finished adventure sends no area message.
        AdventureManager::getInstance()->setupAdvWorldID(1);
    }

    // Team 2 of three sample animals at level 20 against a two-animal
    // opponent of level 5, as the rift page and builder leave the record.
    void enterRift() {
        const int exp = expForAnimalLevel(20);
        // The third teamlist entry, index 2, holds 21, 22 and 23, the same ids as the pets above
        // it. The first two teams stay empty, so a fight that read another team would have no
        // fighters.
        VariantMap status{
            {"exp", Variant(expForPlayerLevel(20))},
            {"gold", Variant(1000)},
            {"petlist",
             Variant(VariantList{Variant(desc(0, 21, exp)), Variant(desc(1, 22, exp)), Variant(desc(2, 23, exp))})},
            {"petmax", Variant(50)},
            {"teamlist",
             Variant(VariantList{Variant(VariantList{}), Variant(VariantList{}), Variant(VariantList{21, 22, 23})})},
            {"leadlist", Variant(VariantList{0, 0, 0})}};
        PlayerManager::getInstance()->loadPlayerStatus(status);
        RiftManager* rift = RiftManager::getInstance();
        VariantList rows;
        // Each row has 19 values. The last three are 800 plus the animal, the leader flag and the
        // hit points: animal 1 ends in 801, 1, 100 and leads, animal 3 in 803, 0, 100.
        for (int animal : {1, 3})
            rows.push_back(Variant(VariantList{animal, expForAnimalLevel(5), 0, 0, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0,
                                               0, 800 + animal, animal == 1 ? 1 : 0, 100}));
        rift->loadEnemyTeamRiftInfo(VariantMap{{"stageid", Variant(2)},
                                               {"reset", Variant(1)},
                                               {"userid", Variant(9)},
                                               {"nickname", Variant("Bo")},
                                               {"userexp", Variant(900)},
                                               {"petlist", Variant(rows)}});
        rift->setupRiftByDesc(VariantMap{{"riftloot", Variant(VariantList{Variant(VariantList{0, 1})})}});
        rift->setIsRuningRift(true);
        AdventureManager::getInstance()->setupAdvWorldID(1);
    }

    // Null until the hub factory runs. The fixture does not delete it.
    PageRecordingHub* pages = nullptr;
};

TEST_F(ModeEndToEndTest, ASampleChallengeIsFoughtSettledShownAndLeftForTheChallengeList) {
    // No teams or pets are given to the player, so the four fighters counted below must come from
    // the level.
    loadPlayer(expForPlayerLevel(10), {}, {});
    PlayerManager::getInstance()->setGold(1000);
    enterSampleChallenge();
    // Seeded before the scene is built, so draws made while building the battle are covered as
    // well as those of the fight.
    RandomSource::getInstance()->seed(11);
    GameScene* scene = battle();
    ASSERT_NE(scene, nullptr);
    auto* world = dynamic_cast<GameLayerChallenge*>(scene->getGameLayer());
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getSideBrianList(false).size(), 4u) << "the sample level's prescribed team";
    EXPECT_EQ(world->getSideBrianList(true).size(), 3u) << "the sample group 0";

    // 120 frames of real play come first, then the enemies still standing are felled.
    ResultScene* result = fightThenWin(scene, 120, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getResultType(), 5);
    const std::vector<std::string> bodies = parkedBodies(MSG_STAGE_RESULT);
    ASSERT_EQ(bodies.size(), 1u);
    const VariantMap body = NetManager::jsonTextToMap(bodies[0]);
    // The form joins stage and level into one number, so 102 shows that both ids survived the
    // battle.
    EXPECT_EQ(engine::lookup(body, "stageid").asInt(), 102);
    EXPECT_EQ(engine::lookup(body, "type").asInt(), 5);

    queueReply(MSG_STAGE_RESULT,
               NetManager::mapToRequestText(VariantMap{{"list", VariantList{VariantList{5, 0, 2, 1}}},
                                                       {"battlegold", 0},
                                                       {"stagegold", 60},
                                                       {"exp", 30},
                                                       {"feat", 2},
                                                       {"energy", 18},
                                                       {"energytime", 240},
                                                       {"challengestate", VariantList{1, 3, 1}}}),
               700);
    app.step(2);
    auto* holder = dynamic_cast<ChallengeResultLayer*>(result->getChildByTag(ResultScene::kPageTag));
    ASSERT_NE(holder, nullptr);
    // 1000 at the start, plus battlegold 0 and stagegold 60.
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerGold(), 1060);
    // The record began with stage 1 at level 2; the reply's challengestate row moves it to 3.
    EXPECT_EQ(ChallengeManager::getInstance()->getCurrentLevelOfStageID(1), 3);
    ASSERT_TRUE(tapBack(holder->getPage()));
    EXPECT_EQ(pages->calls, (std::vector<std::string>{"home", "challenges"}));
    EXPECT_FALSE(ChallengeManager::getInstance()->getIsRuningChallenge());
}

TEST_F(ModeEndToEndTest, OneSeedReplaysTheSameChallengeBattle) {
    std::vector<std::string> runs[2];
    for (std::vector<std::string>& record : runs) {
        // Dropping the records first keeps the first round's progress out of the second, which
        // must start from the same state.
        GameModeRecords::destroyForTest();
        loadPlayer(expForPlayerLevel(10), {}, {});
        enterSampleChallenge();
        // Clock and seed are both reset before the scene is built. If either kept its value from
        // round one, the two recordings could differ.
        app.clock().set(1000.0);
        RandomSource::getInstance()->seed(11);
        GameScene* scene = battle();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(fightThenWin(scene, 900, &record), nullptr);
        // Takes the first round's form away before the next round begins.
        parkedBodies(MSG_STAGE_RESULT);
    }
    ASSERT_FALSE(runs[0].empty());
    bool enemyActed = false;
    // rfind with position 0 is a starts-with test. Without an enemy turn in the recording, equal
    // runs would say nothing about the AI's use of random numbers.
    for (std::size_t i = 1; i < runs[0].size(); ++i) enemyActed = enemyActed || runs[0][i].rfind("turn 2", 0) == 0;
    EXPECT_TRUE(enemyActed) << "the enemy's AI played turns";
    // Equal lengths are asserted first, so the loop can index both runs. The assertion inside
    // stops at the first frame that differs, which is where a divergence begins.
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (std::size_t i = 0; i < runs[0].size(); ++i) ASSERT_EQ(runs[0][i], runs[1][i]) << "frame " << i;
}

TEST_F(ModeEndToEndTest, ARiftFightIsSettledShownAndLeftForTheRiftPageWithItsHitPointsCarriedIntoTheNextFight) {
    enterRift();
    RandomSource::getInstance()->seed(5);
    GameScene* scene = battle();
    ASSERT_NE(scene, nullptr);
    auto* world = dynamic_cast<GameLayerRift*>(scene->getGameLayer());
    ASSERT_NE(world, nullptr) << "the rift world is chosen while the rift runs";
    ASSERT_EQ(world->getSideBrianList(false).size(), 3u);
    // SetUp does this for the stage message alone, so the rift message needs its own call before
    // the fight can send it.
    parkedBodies(MSG_RIFT_RESULT);

    // The long run of 1500 frames gives the enemy time to land hits; the check for a hurt fighter
    // below depends on it.
    ResultScene* result = fightThenWin(scene, 1500, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getResultType(), 3);
    const std::vector<std::string> bodies = parkedBodies(MSG_RIFT_RESULT);
    ASSERT_EQ(bodies.size(), 1u);
    const VariantMap body = NetManager::jsonTextToMap(bodies[0]);
    EXPECT_EQ(engine::lookup(body, "iswin").asInt(), 1);
    // One value per opponent, both 0 because the fight ended with every enemy down.
    EXPECT_EQ(engine::lookup(body, "enemypetlist"), Variant(VariantList{0, 0}));
    RiftManager* rift = RiftManager::getInstance();
    std::vector<int> carried;
    bool hurt = false;
    // Each pair is an animal's unique id and its hit points out of 100. They must match what the
    // rift record now holds, as the next fight starts from that record.
    for (const Variant& pair : engine::lookup(body, "mypetlist").asList()) {
        EXPECT_EQ(pair.at(1).asInt(), rift->getPlayerAnimalHpByUniqueID(pair.at(0).asInt()));
        carried.push_back(pair.at(1).asInt());
        hurt = hurt || pair.at(1).asInt() < 100;
    }
    // `carried` follows the order of the team, so index 0 belongs to 21, 1 to 22 and 2 to 23 in
    // the last loop.
    ASSERT_EQ(carried.size(), 3u);
    EXPECT_TRUE(hurt) << "the enemy's AI hit the team";

    queueReply(MSG_RIFT_RESULT, R"({"list": [[7, 0, 50]], "stagegold": 80})", 710);
    app.step(2);
    auto* holder = dynamic_cast<RiftResultLayer*>(result->getChildByTag(ResultScene::kPageTag));
    ASSERT_NE(holder, nullptr);
    // Gold is 1000 + 80 from stagegold, while the 50 in the list row arrives as rift coins and
    // leaves the gold alone.
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerGold(), 1080);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerRiftCoin(), 50);
    ASSERT_TRUE(tapBack(holder->getPage()));
    EXPECT_EQ(pages->calls, (std::vector<std::string>{"battle hub", "rift"}));
    // Leaving clears the running flag but keeps the hit points, which the second fight goes on to
    // prove.
    EXPECT_FALSE(rift->getIsRuningRift());

    // The next fight: the builder starts the rift again.
    rift->setIsRuningRift(true);
    GameScene* next = battle();
    ASSERT_NE(next, nullptr);
    auto* nextWorld = dynamic_cast<GameLayerRift*>(next->getGameLayer());
    ASSERT_NE(nextWorld, nullptr);
    const int ids[] = {21, 22, 23};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(ids[i]);
        Brain* brain = nextWorld->findBrainByRiftID(ids[i], false);
        // A fighter carried over at 0 is not placed in the next battle, so finding no brain is the
        // right outcome for it.
        if (carried[static_cast<std::size_t>(i)] == 0) {
            EXPECT_EQ(brain, nullptr);
            continue;
        }
        ASSERT_NE(brain, nullptr);
        // Hit points are carried as whole percentages, so the life rate is compared with a
        // tolerance of one point: 37 carried accepts a rate from 0.36 to 0.38.
        EXPECT_NEAR(brain->getLifeRate() * 100.0f, static_cast<float>(carried[static_cast<std::size_t>(i)]), 1.0f);
    }
}

}  // namespace
