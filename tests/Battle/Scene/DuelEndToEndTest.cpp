// End to end: a duel from a fixture duel record, fought by the AI on both
// sides with the sample fighters, won, reported on the duel result page
// against scripted replies, and left by a tap for the hub that reopens the
// arena. Replayed from one seed and clock it is the same duel frame for frame.

#include <cstdio>

#include "Battle/Scene/DuelResultCup.h"
#include "Battle/Scene/DuelResultLayer.h"
#include "DuelFixture.h"
#include "ResultFixture.h"
#include "Startup/GameModeRecordHooks.h"

namespace {

// The record of one duel, kept as text and counts so that two runs can be compared. The result
// pointer is different: it is the running scene itself, usable only while that scene stays on, and
// null if the duel never reached it.
struct Duel {
    int frames = 0;
    std::vector<std::string> record;  // one line per battle frame
    std::vector<std::string> pads;
    std::vector<std::pair<uint32_t, std::string>> requests;
    ResultScene* result = nullptr;
    // Adds one for each frame that a brain spends in the attack state, so an attack of 30 frames
    // counts 30. It shows whether a side attacked, not how often.
    int normalLaunches = 0;
    int mirrorLaunches = 0;
};

class DuelEndToEndTest : public DuelTest {
protected:
    static constexpr int kFrameCap = 60000;

    void SetUp() override {
        DuelTest::SetUp();
        ResultModule::install();
        scenes->setGameModeHooks(GameModeRecordHooks::instance());
        // The hub is remembered when it is made, so a null pages means that the hub has not been
        // opened yet.
        scenes->setHubSceneFactory([this]() -> HubScene* {
            pages = PageRecordingHub::create();
            return pages;
        });
        LocalizationManager::getInstance()->setLocalName("en");
    }
    // Hooks and factory are taken back before the base class tears down, so that they do not carry
    // over into the next test.
    void TearDown() override {
        scenes->setGameModeHooks(nullptr);
        scenes->setRaidResultSceneFactory({});
        DuelTest::TearDown();
    }

    // The fixture duel record: three of the sample animals at level 30
    // against the same three at level 12, the opponent's leader in the middle.
    void fixtureDuel() {
        // Old records go first, so that a second duel in one test starts clean; the world id and
        // the duel flags from SetUp are then set again.
        GameModeRecords::destroyForTest();
        AdventureManager::getInstance()->setupAdvWorldID(1);
        const int strong = expForAnimalLevel(30);
        // The team lists the unique ids 11 to 13 given to the animals just before it, and the two
        // must match. Leader index 0 makes animal 11 the leader.
        loadDuelPlayer({desc(0, 11, strong, {10, 5, 5, 2}), desc(1, 12, strong, {10, 5, 5, 2}),
                        desc(2, 13, strong, {10, 5, 5, 2})},
                       {11, 12, 13}, 0, expForPlayerLevel(10));
        const int weaker = expForAnimalLevel(12);
        setOpponents({opponent(0, false, weaker, {4, 2, 2, 1}), opponent(1, true, weaker, {4, 2, 2, 1}),
                      opponent(2, false, weaker, {4, 2, 2, 1})});
        duel()->setRunningDual(true);
        duel()->setDuelUserID(kOpponentID);
    }

    // Fights one duel from setup to the scene that follows it. The network is reset first, so the
    // requests collected at the end belong to this run alone; clock and seed are set after the
    // setup, so nothing drawn there shifts the duel.
    Duel fight(long seed, double clockStart) {
        Duel run;
        net->resetNetManager();
        connect();
        fixtureDuel();
        app.clock().set(clockStart);
        RandomSource::getInstance()->seed(seed);
        scenes->setBattleSceneFactory([]() -> engine::Scene* { return GameScene::create(); });
        scenes->changeBattleScene();
        app.step();
        auto* scene = dynamic_cast<GameScene*>(app.runningScene());
        EXPECT_NE(scene, nullptr);
        std::string lastPad;
        while (run.frames < kFrameCap) {
            app.step();
            ++run.frames;
            // Checked straight after the step and before scene is used again, because the old
            // battle scene may be gone once another one runs.
            if (app.runningScene() != scene) break;
            const std::string pad = padName(scene);
            if (!pad.empty() && pad != lastPad) run.pads.push_back(pad);
            // Also takes the empty name, so a pad that goes away and comes back is listed twice; a
            // single "pad_win" thus means one unbroken showing.
            lastPad = pad;
            GameLayer* world = scene->getGameLayer();
            // Frames without a world are counted but leave no record line, so record can be
            // shorter than frames.
            if (!world) continue;
            char line[160];
            std::snprintf(line, sizeof line, "turn %d ap %.3f %.3f", world->getCurrentTurnState(),
                          world->getActionPoint(false), world->getActionPoint(true));
            std::string entry = line;
            // The line grows by one part per fighter: id, state, position and life. The values are
            // rounded, positions to two decimals, so that is the precision at which two duels are
            // compared.
            for (Brain* brain : world->getBrainList()) {
                const engine::Vec2 at = brain->getCharacter()->getPosition();
                std::snprintf(line, sizeof line, " | %d %d %.2f,%.2f %.1f", brain->getBrainID(),
                              static_cast<int>(brain->getCurrentBrainState()), at.x, at.y,
                              brain->getCurrentLifePoint());
                entry += line;
                if (brain->getCurrentBrainState() == BRAIN_STATE_ATTACK)
                    ++(brain->getIsMirror() ? run.mirrorLaunches : run.normalLaunches);
            }
            run.record.push_back(entry);
        }
        run.result = dynamic_cast<ResultScene*>(app.runningScene());
        message parked;
        // Takes the messages out of the transport one at a time until it has no more, which leaves
        // it empty for the next run.
        while (transport().get_msg_of_send_error(parked))
            run.requests.emplace_back(parked.get_id(), parked.body_text());
        return run;
    }

    PageRecordingHub* pages = nullptr;
};

TEST_F(DuelEndToEndTest, TheAIsFightTheFixtureDuelToTheResultPageWhoseTapReturnsToTheArena) {
    Duel run = fight(11, 1000.0);
    ASSERT_LT(run.frames, kFrameCap) << "the duel ends";
    ASSERT_NE(run.result, nullptr) << "the result scene follows the victory pad";
    EXPECT_EQ(run.pads, (std::vector<std::string>{"pad_win"}));
    EXPECT_GT(run.normalLaunches, 0) << "the player's side attacked on its own";
    EXPECT_GT(run.mirrorLaunches, 0) << "so did the opponent's";
    EXPECT_EQ(run.result->getResultType(), 1);

    std::vector<uint32_t> ids;
    VariantMap duelBody;
    std::string duelText;
    // Other requests are skipped, but the order is kept, so the comparison below proves that each
    // of the two was sent once and the duel result first.
    for (const auto& [id, body] : run.requests) {
        if (id != MSG_DUEL_RESULT && id != MSG_QUEST_BATTLE_UPLOAD) continue;
        ids.push_back(id);
        if (id == MSG_DUEL_RESULT) {
            duelBody = NetManager::jsonTextToMap(body);
            duelText = body;
        }
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{MSG_DUEL_RESULT, MSG_QUEST_BATTLE_UPLOAD}));
    EXPECT_EQ(engine::lookup(duelBody, "userid").asInt(), kOpponentID);
    EXPECT_NE(duelText.find("\"iswin\":true"), std::string::npos) << duelText;

    // Starts from group 0, so that the 1 checked later can only come from the "rise" in the reply.
    PlayerManager::getInstance()->setDuelGroup(0);
    queueReply(MSG_QUEST_BATTLE_UPLOAD, "{}", 900);
    // The page must show the new total, 90 + 15 = 105, which the reply does not contain.
    queueReply(MSG_DUEL_RESULT, R"({"rise": 1, "oldcup": 90, "addcup": 15})", 901);
    auto* page = dynamic_cast<DuelResultLayer*>(run.result->getChildByTag(ResultScene::kPageTag));
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 600 && !page->getCanTap(); ++i) app.step();
    ASSERT_TRUE(page->getCanTap());
    EXPECT_EQ(LabelText::get(page->getCupPad()->getChildByTag(DuelResultCup::kCountTag)), "105");
    EXPECT_EQ(PlayerManager::getInstance()->getDuelGroup(), 1) << "promoted";
    EXPECT_EQ(pages, nullptr);

    app.tap({284, 160});
    // The change to the hub takes some frames, so the loop waits for it, up to 120. Two more
    // frames then let the hub open its pages.
    for (int i = 0; i < 120 && !pages; ++i) app.step();
    ASSERT_NE(pages, nullptr);
    app.step(2);
    EXPECT_EQ(pages->calls, (std::vector<std::string>{"duel", "arena"}));
    EXPECT_FALSE(DualManager::getInstance()->getRunningDual());
    EXPECT_EQ(DualManager::getInstance()->getDuelUserID(), -1);
}

TEST_F(DuelEndToEndTest, OneSeedAndOneClockReplayTheSameDuelFrameForFrame) {
    const Duel first = fight(11, 1000.0);
    const Duel second = fight(11, 1000.0);
    ASSERT_FALSE(first.record.empty());
    EXPECT_EQ(first.frames, second.frames);
    ASSERT_EQ(first.record.size(), second.record.size());
    // Compared line by line and stopped at the first difference, so a failure names the frame
    // where the duels part.
    for (std::size_t i = 0; i < first.record.size(); ++i) ASSERT_EQ(first.record[i], second.record[i]) << "frame " << i;
    // The seed is the same and only the clock differs, which shows that the start time feeds the
    // duel too and must be fixed for a replay.
    EXPECT_NE(fight(11, 5000.0).record, first.record) << "another start is another duel";
}

}  // namespace
