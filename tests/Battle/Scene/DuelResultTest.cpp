// The duel result page: what it reports, how it waits for its two replies,
// the cup count, the promotion, the publisher's edition and the tap home.

#include "Battle/Scene/DuelResultCup.h"
#include "Battle/Scene/DuelResultLayer.h"
#include "Battle/Scene/DuelResultLeague.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "ResultFixture.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// The tests share a running duel against one known opponent. ResultTest supplies the scene, the
// reply queue and the recorded requests and sounds, and the helpers below step the page from its
// replies to the end of the count.
class DuelResultTest : public ResultTest {
protected:
    // The id the page has to send as "userid". It differs from -1, the value the manager holds
    // once the duel is over, so the two states cannot be mistaken for each other.
    static constexpr int kOpponentID = 4242;

    // The duel's state is set last, on fresh records. The page's request takes the opponent's id
    // from it, and the tap home is expected to clear both values again.
    void SetUp() override {
        ResultTest::SetUp();
        GameModeRecords::destroyForTest();
        DualManager::getInstance()->setRunningDual(true);
        DualManager::getInstance()->setDuelUserID(kOpponentID);
    }
    // The edition flag is static and outlives a test. It is put back here even when a test stops
    // early on a failed ASSERT, so the next test starts without it.
    void TearDown() override {
        ThirdPartySDKManager::setVarnokVersionForTest(false);
        ResultTest::TearDown();
    }

    // Gives null both for a missing scene and for a page of another class, so a single ASSERT_NE
    // in the test covers both.
    static DuelResultLayer* pageOf(ResultScene* scene) {
        return scene ? dynamic_cast<DuelResultLayer*>(scene->getChildByTag(ResultScene::kPageTag)) : nullptr;
    }
    static std::string cupLabel(DuelResultLayer* page) {
        return LabelText::get(page->getCupPad()->getChildByTag(DuelResultCup::kCountTag));
    }
    // The name of the timeline started last, which may still be running. A node without a manager
    // gives an empty string, so a test that expects a name fails there instead of crashing.
    static std::string lastTimeline(engine::Node* root) {
        engine::TimelineManager* manager = timelines(root);
        return manager ? manager->getLastRunTimelineName() : std::string();
    }
    // Both replies, the duel's first.
    void reply(int rise, int oldCup, int addCup) {
        queueReply(MSG_DUEL_RESULT,
                   NetManager::mapToRequestText(VariantMap{{"rise", rise}, {"oldcup", oldCup}, {"addcup", addCup}}),
                   500);
        queueReply(MSG_QUEST_BATTLE_UPLOAD, "{}", 501);
    }
    // A page whose replies are in, stepped until its count starts.
    DuelResultLayer* counting(int rise, int oldCup, int addCup, bool win = true) {
        DuelResultLayer* page = pageOf(openResult(1, win));
        // EXPECT and a plain return are used because the fatal ASSERT macros only compile in
        // functions that return void. Callers therefore check the result for null themselves.
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        reply(rise, oldCup, addCup);
        // The cup pad's update is scheduled exactly while it counts, which makes it the sign that
        // the opening timelines are done. The limit of 300 steps keeps a page that never starts
        // from hanging the test; the caller's own checks then fail.
        for (int i = 0; i < 300 && !page->getCupPad()->getScheduler()->isUpdateScheduled(page->getCupPad()); ++i)
            app.step();
        return page;
    }
    // Steps until the count and its closing timeline have ended.
    void countToTheEnd(DuelResultLayer* page) {
        DuelResultCup* cups = page->getCupPad();
        // The end is awaited in two stages. First the pad drops its scheduled update when the
        // number has arrived, then the closing timeline has to play out.
        for (int i = 0; i < 120 && cups->getScheduler()->isUpdateScheduled(cups); ++i) app.step();
        for (int i = 0; i < 120; ++i) {
            // The last completed timeline is asked for, not the last one run: the run name already
            // changes when the closing timeline starts, while the tap is allowed only after it
            // ends. Either name will do, as the sign of the change decides which one plays.
            const std::string done = timelines(cups)->getLastCompletedTimelineName();
            if (done == "play_add_out" || done == "play_decline_out") break;
            app.step();
        }
    }
    // The count's looping sound is heard only when its file exists.
    void countSoundExists() { writeLayout("SE_ui_grow.mp3", "loop"); }
};

// Reads each layout file straight from disk, without a scene or replies. A missing tag or timeline
// then shows up here by name rather than as a page that gets stuck halfway through its sequence.
TEST_F(DuelResultTest, EveryUIClassHasThePageWithBothBannersBothPadsAndTheirTimelines) {
    for (const char* ui : {"iphone4", "iphone5", "ipad"}) {
        SCOPED_TRACE(ui);
        const std::string file = std::string("Layer_DuelResultLayer_") + ui + ".uilx";
        // The RefPtr owns the whole node graph for one pass of the loop. The page pointer below is
        // only a view of the same root and must not be used beyond it.
        engine::RefPtr<engine::Node> root(LayoutManager::readNodeGraph(file, nullptr));
        auto* page = dynamic_cast<DuelResultLayer*>(root.get());
        ASSERT_NE(page, nullptr);
        EXPECT_NE(dynamic_cast<engine::Sprite*>(page->getChildByTag(DuelResultLayer::kWinTag)), nullptr);
        EXPECT_NE(dynamic_cast<engine::Sprite*>(page->getChildByTag(DuelResultLayer::kLoseTag)), nullptr);
        ASSERT_NE(page->getCupPad(), nullptr);
        ASSERT_NE(page->getLeaguePad(), nullptr);
        for (const char* name : {"arrange_prepare", "play_prepare"}) EXPECT_TRUE(timelines(page)->hasTimeline(name));
        for (const char* name : {"play_enter", "play_add_in", "play_decline_in", "play_add_out", "play_decline_out"})
            EXPECT_TRUE(timelines(page->getCupPad())->hasTimeline(name)) << name;
        // The league pad builds its timeline names from the group number, so every group from 0 to
        // kLeagueCount - 1 needs an entry and a promotion of its own. A player without a league
        // takes the empty entry.
        EXPECT_TRUE(timelines(page->getLeaguePad())->hasTimeline("play_enter_empty"));
        for (int group = 0; group < DuelResultLeague::kLeagueCount; ++group) {
            EXPECT_TRUE(timelines(page->getLeaguePad())->hasTimeline("play_enter_" + std::to_string(group)));
            EXPECT_TRUE(timelines(page->getLeaguePad())->hasTimeline("play_promote_" + std::to_string(group)));
        }
        for (int tag : {DuelResultCup::kCountTag, DuelResultCup::kGainTag, DuelResultCup::kLossTag})
            EXPECT_TRUE(LabelText::set(page->getCupPad()->getChildByTag(tag), "1")) << "a label at " << tag;
    }
}

TEST_F(DuelResultTest, ALostDuelShowsTheLossBannerReportsItAsAJsonBooleanAndThenTheQuestCounters) {
    connect();
    DailyQuestManager::getInstance()->addBattleData(22, 4);
    // Discards what was sent so far. Each call returns only the requests since the previous one,
    // which is why both passes of the loop can expect exactly two.
    sent();
    for (bool win : {false, true}) {
        SCOPED_TRACE(win);
        ResultScene* scene = openResult(1, win);
        DuelResultLayer* page = pageOf(scene);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(scene->getDuelResultLayer(), page);
        EXPECT_EQ(page->getIsWin(), win);
        EXPECT_EQ(page->getChildByTag(DuelResultLayer::kWinTag)->isVisible(), win);
        EXPECT_EQ(page->getChildByTag(DuelResultLayer::kLoseTag)->isVisible(), !win);
        const auto requests = sent();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_DUEL_RESULT));
        EXPECT_EQ(requests[1].first, static_cast<uint32_t>(MSG_QUEST_BATTLE_UPLOAD));
        // The raw text is searched because the type on the wire matters: "iswin":1 or a quoted
        // "true" would not match, though either could still read as true after parsing.
        const std::string expected = std::string("\"iswin\":") + (win ? "true" : "false");
        EXPECT_NE(requests[0].second.find(expected), std::string::npos) << requests[0].second;
        EXPECT_EQ(engine::lookup(bodyOf(requests[0].second), "userid").asInt(), kOpponentID);
        // Exactly two keys, "iswin" and "userid", so an extra field in the request also fails the
        // test.
        EXPECT_EQ(bodyOf(requests[0].second).size(), 2u);
        EXPECT_EQ(engine::lookup(bodyOf(requests[1].second), "list"),
                  Variant(DailyQuestManager::getInstance()->getQuestBattleUploadData()));
    }
}

// The upload reply comes first here, the reverse of the order in reply(). With the duplicate that
// follows, this shows that the page tracks which replies have arrived and does not merely count
// messages.
TEST_F(DuelResultTest, TheCountWaitsForBothRepliesInEitherOrderEachTakenOnce) {
    DuelResultLayer* page = pageOf(openResult(1, false));
    ASSERT_NE(page, nullptr);
    queueReply(MSG_QUEST_BATTLE_UPLOAD, "{}", 600);
    app.step(3);
    EXPECT_EQ(page->getReplyCount(), 1);
    queueReply(MSG_QUEST_BATTLE_UPLOAD, "{}", 601);
    app.step(3);
    EXPECT_EQ(page->getReplyCount(), 1) << "a second upload reply is not counted";
    EXPECT_NE(lastTimeline(page), "play_prepare");
    // The second distinct reply brings the count to two and starts the page. The label still shows
    // the old 140 at this point, not 128, because the change of -12 is applied only by the later
    // count.
    queueReply(MSG_DUEL_RESULT, R"({"rise": -1, "oldcup": 140, "addcup": -12})", 602);
    app.step(2);
    EXPECT_EQ(page->getReplyCount(), 2);
    EXPECT_EQ(lastTimeline(page), "play_prepare");
    EXPECT_EQ(cupLabel(page), "140");
    EXPECT_EQ(page->getOldCup(), 140);
    EXPECT_EQ(page->getAddCup(), -12);
}

TEST_F(DuelResultTest, AnErrnoInEitherReplyGoesToTheFatalPathAndNothingIsCounted) {
    for (_MsgEnum failing : {MSG_DUEL_RESULT, MSG_QUEST_BATTLE_UPLOAD}) {
        SCOPED_TRACE(static_cast<int>(failing));
        ResultScene* scene = openResult(1, true);
        DuelResultLayer* page = pageOf(scene);
        ASSERT_NE(page, nullptr);
        // The other reply is good in each pass, so the page may count one reply but must never
        // reach two. The error has to stop it whichever message carries it.
        queueReply(MSG_DUEL_RESULT,
                   failing == MSG_DUEL_RESULT ? R"({"errno": 704})" : R"({"rise": -1, "oldcup": 5, "addcup": 3})", 700);
        queueReply(MSG_QUEST_BATTLE_UPLOAD, failing == MSG_QUEST_BATTLE_UPLOAD ? R"({"errno": 705})" : "{}", 701);
        // A complete pair starts play_prepare within two steps in the test above, so 120 steps
        // leave plenty of time for a wrong start to show.
        app.step(120);
        EXPECT_LT(page->getReplyCount(), 2);
        EXPECT_EQ(fatalErrors(scene), 1);
        EXPECT_NE(lastTimeline(page), "play_prepare");
        EXPECT_FALSE(page->getCupPad()->getScheduler()->isUpdateScheduled(page->getCupPad()));
        EXPECT_FALSE(page->getCanTap());
    }
}

TEST_F(DuelResultTest, TheCupsCountInHalfAnEngineSecondAndTheLabelNeverGoesBelowZero) {
    struct Case {
        const char* name;
        int oldCup;
        int addCup;
        const char* shown;  // on the change's label
        int changeTag;
        const char* in;
        const char* atQuarter;
        const char* atEnd;
    };
    // The count runs evenly towards the unclamped sum, and only the label stops at zero. A loss of
    // 30 from 20 shows 20 - 15 = 5 at the halfway point and 0 instead of -10 at the end; counting
    // towards a clamped 0 would show 10 halfway. A change of 0 takes the loss label and timelines,
    // since a gain starts at 1, and it carries no plus sign.
    const Case cases[] = {
        {"a gain of 10", 20, 10, "+10", DuelResultCup::kGainTag, "play_add_in", "25", "30"},
        {"a loss of 30 from 20", 20, -30, "-30", DuelResultCup::kLossTag, "play_decline_in", "5", "0"},
        {"no change", 20, 0, "0", DuelResultCup::kLossTag, "play_decline_in", "20", "20"},
    };
    countSoundExists();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the sounds of the previous case, so the one active effect below can only be this
        // count's loop.
        engine::SimpleAudioEngine::getInstance()->reset();
        DuelResultLayer* page = counting(-1, c.oldCup, c.addCup);
        ASSERT_NE(page, nullptr);
        DuelResultCup* cups = page->getCupPad();
        EXPECT_EQ(LabelText::get(cups->getChildByTag(c.changeTag)), c.shown);
        EXPECT_EQ(lastTimeline(cups), c.in);
        EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->activeEffectCount(), 1u) << "the looping count sound";
        int lowest = c.oldCup;
        // The elapsed time is a sum of float steps, so it may stop just short of 0.25. The small
        // margin keeps the loop from taking one frame too many, which would change the number
        // shown.
        while (cups->getElapsed() < 0.25f - 1e-4f) {
            app.step();
            lowest = std::min(lowest, std::stoi(cupLabel(page)));
        }
        EXPECT_NEAR(cups->getElapsed(), 0.25f, 1e-4f);
        EXPECT_EQ(cupLabel(page), c.atQuarter);
        EXPECT_FALSE(page->getCanTap()) << "no tap during the count";
        countToTheEnd(page);
        lowest = std::min(lowest, std::stoi(cupLabel(page)));
        EXPECT_EQ(cupLabel(page), c.atEnd);
        EXPECT_GE(lowest, 0);
        // The last step is cut to the full count time, so the elapsed value ends on it exactly and
        // does not run over by part of a frame.
        EXPECT_FLOAT_EQ(cups->getElapsed(), DuelResultCup::kCountSeconds);
        EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->activeEffectCount(), 0u) << "the loop stopped";
        EXPECT_EQ(lastTimeline(cups), c.addCup >= 1 ? "play_add_out" : "play_decline_out");
    }
}

TEST_F(DuelResultTest, ThePadThatGoesDuringTheCountStopsItsLoopingSound) {
    countSoundExists();
    engine::SimpleAudioEngine::getInstance()->reset();
    ASSERT_NE(counting(-1, 20, 10), nullptr);
    app.step(5);
    // Confirms that the count is still running when the scene changes. Had it ended already, the
    // loop would have stopped by itself and the check below would prove nothing.
    ASSERT_EQ(engine::SimpleAudioEngine::getInstance()->activeEffectCount(), 1u);
    scenes->changeScene(engine::Scene::create());
    app.step(2);
    EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->activeEffectCount(), 0u);
}

TEST_F(DuelResultTest, ARiseAllowsTheTapOnlyAfterThePromotionANegativeOneRightAfterTheCount) {
    struct Case {
        const char* name;
        int rise;
        bool varnok;
        int group;  // afterwards
        bool promoted;
    };
    // The rise names the league reached, not a number of steps: from group 1 a rise of 2 leads to
    // group 2, not 3. -1 means no rise. In the publisher's edition the same rise leaves the group
    // alone and plays no promotion.
    const Case cases[] = {
        {"a rise to league 2", 2, false, 2, true},
        {"no rise", -1, false, 1, false},
        {"a rise in the publisher's edition", 2, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThirdPartySDKManager::setVarnokVersionForTest(c.varnok);
        // Every case starts from group 1 again, because the first one moves the player to group 2.
        player()->setDuelGroup(1);
        engine::SimpleAudioEngine::getInstance()->reset();
        DuelResultLayer* page = counting(c.rise, 50, 20);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getLeaguePad()->isVisible(), !c.varnok) << "the publisher's edition shows no league";
        countToTheEnd(page);
        EXPECT_EQ(player()->getDuelGroup(), c.group);
        const std::vector<std::string> played = effects();
        const bool promotedSound = std::find(played.begin(), played.end(), "SE_hud_pvp_promoted.mp3") != played.end();
        EXPECT_EQ(promotedSound, c.promoted);
        if (!c.promoted) {
            EXPECT_TRUE(page->getCanTap()) << "right after the count";
            continue;
        }
        // The promotion timeline is named after the new group, and the tap stays closed until it
        // has finished. Without a promotion the closing timeline of the count opens the tap
        // directly, as checked above.
        EXPECT_EQ(lastTimeline(page->getLeaguePad()), "play_promote_2");
        EXPECT_FALSE(page->getCanTap()) << "the promotion plays first";
        engine::Node* turning = page->getLeaguePad()->getChildByTag(DuelResultLeague::kTurnTag);
        const float before = turning->getRotation();
        for (int i = 0; i < 200 && !page->getCanTap(); ++i) app.step();
        EXPECT_TRUE(page->getCanTap()) << "after \"promoteOver\"";
        EXPECT_GT(turning->getRotation(), before);
        // The turning does not end with the promotion: another 60 steps after the tap is allowed
        // must take it more than ten degrees past its starting angle.
        app.step(60);
        EXPECT_GT(turning->getRotation(), before + 10.0f) << "it turns on";
    }
}

TEST_F(DuelResultTest, APlayerWithoutALeagueSeesTheBlankEmblemAndTheEmptyEntry) {
    struct Case {
        int group;
        const char* frame;
        const char* entry;
    };
    // Group -1 stands for no league. Any other group picks both the emblem's frame and the entry
    // timeline by its number, as 3 does here.
    for (const Case& c :
         {Case{-1, "Result_blank.png", "play_enter_empty"}, Case{3, "LeaguePadL_3.png", "play_enter_3"}}) {
        SCOPED_TRACE(c.group);
        player()->setDuelGroup(c.group);
        DuelResultLayer* page = counting(-1, 10, 1);
        ASSERT_NE(page, nullptr);
        auto* emblem = dynamic_cast<engine::Sprite*>(page->getLeaguePad()->getChildByTag(DuelResultLeague::kEmblemTag));
        ASSERT_NE(emblem, nullptr);
        EXPECT_TRUE(emblem->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(c.frame)));
        EXPECT_EQ(lastTimeline(page->getLeaguePad()), c.entry);
    }
}

TEST_F(DuelResultTest, TapsBeforeTheCountEndsAreNotClaimedTheTapAfterLeavesForTheArenaAndResetsTheDuel) {
    DuelResultLayer* page = pageOf(openResult(1, true));
    ASSERT_NE(page, nullptr);
    // The first tap comes before any reply, the next ones while the page prepares and counts. None
    // of them may be remembered and carried out later.
    app.tap({284, 160});
    app.step(5);
    reply(-1, 30, 5);
    for (int i = 0; i < 90; ++i) {
        app.tap({284, 160});
        app.step();
    }
    // Shows that the 90 steps all fell before the end of the count, so each tap in the loop really
    // was an early one.
    ASSERT_FALSE(page->getCanTap());
    ASSERT_EQ(hubs, 0) << "early taps do nothing";
    EXPECT_TRUE(DualManager::getInstance()->getRunningDual());

    countToTheEnd(page);
    ASSERT_TRUE(page->getCanTap());
    engine::SimpleAudioEngine::getInstance()->reset();
    // Two taps without a step between them. The page has to close itself to taps on the first one,
    // or the scene change would be asked for twice and hubs would reach 2.
    app.tap({284, 160});
    app.tap({284, 160});
    for (int i = 0; i < 10 && !hub; ++i) app.step();
    ASSERT_NE(hub, nullptr);
    app.step(2);
    EXPECT_EQ(hubs, 1) << "one tap leaves";
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"duel", "arena"})) << "result type 1";
    EXPECT_FALSE(DualManager::getInstance()->getRunningDual());
    EXPECT_EQ(DualManager::getInstance()->getDuelUserID(), -1);
    ASSERT_FALSE(effects().empty());
}

}  // namespace
