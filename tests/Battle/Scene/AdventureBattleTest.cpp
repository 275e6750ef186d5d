// The sample three-area adventure fought by the sample fighters with auto
// battle on: the scene loads, both side AIs play, each won area resets the
// world for the next (with the server's area replies scripted), and the
// last one ends in the clear pad and the request for the result scene.
// Replayed from one seed and clock it is the same battle frame for frame.

#include <cstdio>

#include "SidesFixture.h"
#include "engine/audio/SimpleAudioEngine.h"

namespace {

struct Fight {
    int frames = 0;
    std::vector<std::string> messages;
    std::vector<std::string> sounds;
    // One line per frame: the turn, both gauges and every fighter.
    std::vector<std::string> record;
    std::vector<std::string> pads;
    // The frame each pad appeared in, and each area's first frame of the
    // world's per-frame update.
    std::vector<int> padFrames;
    std::vector<int> fightStarts;
    int normalLaunches = 0;
};

class AdventureBattleTest : public SidesTest {
protected:
    static constexpr int kFrameCap = 60000;

    // The sample level, or one of the areas named (SidesTest::adventureOf).
    Fight fight(long seed, double clockStart, const std::vector<int>& groups = {}) {
        Fight run;
        GameModeRecords::destroyForTest();
        results.clear();
        net->resetNetManager();
        connect();
        engine::SimpleAudioEngine::getInstance()->reset();
        DataManager::getInstance()->loadGlobalParameter(0);

        // A player of level 10 with three of the sample animals well above
        // the stage's enemies, and the fourth lent by a friend.
        const int exp = expForAnimalLevel(30);
        loadPlayer(expForPlayerLevel(10),
                   {desc(0, 11, exp, {10, 5, 5, 2}), desc(1, 12, exp, {10, 5, 5, 2}), desc(2, 13, exp, {10, 5, 5, 2})},
                   {11, 12, 13});
        setFriend(desc(3, 99, exp, {10, 5, 5, 2}));
        AdventureManager* adventure = AdventureManager::getInstance();
        if (groups.empty()) {
            adventure->setupAdvWorldID(0);
            adventure->setupAdvStageID(0);
            adventure->setupAdvLevelID(0);
            adventure->setupAdvStageType(STAGE_TYPE_NORMAL);
            adventure->setupAdvGroupID(0);
            adventure->setupAreaID(0);
            adventure->setupBattleStatus();
        } else {
            DataManager::getInstance()->resetDefaultConfigFiles();  // the last fight's level
            adventureOf(0, groups);
        }
        adventure->setEnableAutoBattle(true);

        app.clock().set(clockStart);
        RandomSource::getInstance()->seed(seed);
        scenes->setBattleSceneFactory([]() -> engine::Scene* { return GameScene::create(); });
        scenes->changeBattleScene();
        app.step();
        auto* scene = dynamic_cast<GameScene*>(app.runningScene());
        EXPECT_NE(scene, nullptr);
        uint32_t seqno = 100;
        std::string lastPad;
        bool updating = false;
        while (results.empty() && run.frames < kFrameCap) {
            app.step();
            ++run.frames;
            // The scene switch may have replaced (and released) the battle.
            if (app.runningScene() != scene) break;
            for (const std::string& body : parkedBodies(MSG_ENTER_AREA)) {
                run.messages.push_back(body);
                queueReply(MSG_ENTER_AREA, "{}", seqno++);
            }
            const std::string pad = padName(scene);
            if (!pad.empty() && pad != lastPad) {
                run.pads.push_back(pad);
                run.padFrames.push_back(run.frames);
            }
            lastPad = pad;
            GameLayer* world = scene->getGameLayer();
            if (!world) continue;
            const bool nowUpdating = world->getScheduler()->isUpdateScheduled(world);
            if (nowUpdating && !updating) run.fightStarts.push_back(run.frames);
            updating = nowUpdating;
            char line[160];
            std::snprintf(line, sizeof line, "turn %d ap %.3f/%.0f %.3f/%.0f", world->getCurrentTurnState(),
                          world->getActionPoint(false), world->getActionPointMax(false), world->getActionPoint(true),
                          world->getActionPointMax(true));
            std::string entry = line;
            for (Brain* brain : world->getBrainList()) {
                const engine::Vec2 at = brain->getCharacter()->getPosition();
                std::snprintf(line, sizeof line, " | %d %d %.2f,%.2f %.1f", brain->getBrainID(),
                              static_cast<int>(brain->getCurrentBrainState()), at.x, at.y,
                              brain->getCurrentLifePoint());
                entry += line;
                if (!brain->getIsMirror() && world->getCurrentTurnState() == TURN_STATE_NORMAL &&
                    brain->getCurrentBrainState() == BRAIN_STATE_ATTACK)
                    ++run.normalLaunches;
            }
            run.record.push_back(entry);
        }
        for (const engine::AudioEvent& event :
             engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
            run.sounds.push_back(event.file);
        return run;
    }
};

TEST_F(AdventureBattleTest, TheSampleStageOfThreeAreasIsFoughtByBothAIsToItsClearPadAndTheResult) {
    const Fight run = fight(7, 1000.0);
    ASSERT_LT(run.frames, kFrameCap) << "the battle ends";
    EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{0, true}})) << "the adventure's result scene, won";
    EXPECT_EQ(run.pads, (std::vector<std::string>{"pad_win", "pad_win", "pad_clear"}));
    EXPECT_EQ(run.messages, (std::vector<std::string>{"{\"claws\":0,\"stageid\":0}\n", "{\"claws\":1,\"stageid\":0}\n",
                                                      "{\"claws\":2,\"stageid\":0}\n"}))
        << "one area message a area";
    EXPECT_GT(run.normalLaunches, 0) << "the player's side attacked without a press";
    EXPECT_FALSE(run.sounds.empty());
}

// An area whose group the table does not have, or whose group has nobody in
// it, is cleared in the fight's first frames as if its last enemy had
// fallen; the stage goes on to its next area or its result, the player's
// auto battle playing every area after it.
TEST_F(AdventureBattleTest, AnAreaOfAMissingOrEmptyGroupIsClearedAtOnceAndTheStageGoesOn) {
    // The sample groups, then one with nobody in it (4); the table has no 9.
    VariantList groups = DataManager::getInstance()->getArrayByFileName("GroupList.plist");
    ASSERT_EQ(groups.size(), 4u);
    VariantMap empty = groups[0].asMap();
    empty["GroupArray"] = Variant(VariantList());
    groups.push_back(Variant(empty));
    writeTable("GroupList.plist", Variant(groups));
    DataManager::getInstance()->resetDefaultConfigFiles();

    struct Case {
        const char* name;
        std::vector<int> groups;
        std::vector<std::string> pads;
        std::size_t cleared;  // the area without enemies
    };
    const Case cases[] = {
        {"a group outside the table first", {9, 1}, {"pad_win", "pad_clear"}, 0},
        {"an empty group first", {4, 1}, {"pad_win", "pad_clear"}, 0},
        {"a group outside the table last", {1, 9}, {"pad_win", "pad_clear"}, 1},
        {"an empty group in the middle", {1, 4, 0}, {"pad_win", "pad_win", "pad_clear"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.log().clear();
        const Fight run = fight(7, 1000.0, c.groups);
        ASSERT_LT(run.frames, kFrameCap) << "the stage ends";
        EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{0, true}})) << "the adventure's result, won";
        ASSERT_EQ(run.pads, c.pads);
        EXPECT_TRUE(app.log().contains("the enemy side has nobody"));
        ASSERT_EQ(run.fightStarts.size(), c.groups.size());
        EXPECT_LE(run.padFrames[c.cleared] - run.fightStarts[c.cleared], 2) << "cleared in its first frames";
        EXPECT_GT(run.normalLaunches, 0) << "the player's side fought the areas with enemies";
    }
}

TEST_F(AdventureBattleTest, OneSeedAndOneClockReplayTheSameBattleFrameForFrame) {
    const Fight first = fight(7, 1000.0);
    const Fight second = fight(7, 1000.0);
    ASSERT_FALSE(first.record.empty());
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.messages, second.messages);
    EXPECT_EQ(first.sounds, second.sounds);
    ASSERT_EQ(first.record.size(), second.record.size());
    for (std::size_t i = 0; i < first.record.size(); ++i) ASSERT_EQ(first.record[i], second.record[i]) << "frame " << i;
    // The battle reseeds from the clock's seconds: another start is another
    // battle.
    EXPECT_NE(fight(7, 5000.0).record, first.record);
}

}  // namespace
