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
    int normalLaunches = 0;
};

class AdventureBattleTest : public SidesTest {
protected:
    static constexpr int kFrameCap = 60000;

    Fight fight(long seed, double clockStart) {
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
        adventure->setupAdvWorldID(0);
        adventure->setupAdvStageID(0);
        adventure->setupAdvLevelID(0);
        adventure->setupAdvStageType(STAGE_TYPE_NORMAL);
        adventure->setupAdvGroupID(0);
        adventure->setupAreaID(0);
        adventure->setupBattleStatus();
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
            if (!pad.empty() && pad != lastPad) run.pads.push_back(pad);
            lastPad = pad;
            GameLayer* world = scene->getGameLayer();
            if (!world) continue;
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
