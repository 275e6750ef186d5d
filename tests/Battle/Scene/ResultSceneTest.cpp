// The result scene: its preparation, the flows it builds by result type,
// the back key, and the assisting-friend prompt.

#include "Battle/Scene/AdvResultLayerFriend.h"
#include "Battle/Scene/ChallengeResultNode.h"
#include "Battle/Scene/RaidResultLayer.h"
#include "Battle/Scene/ResultFriendPad.h"
#include "Battle/Scene/RiftResultNode.h"
#include "ResultFixture.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Opens result scenes of each type and follows them to the hub or to the point where they must
// wait. The usual path is openResult, a queued settlement reply, a few frames, and then the page
// or, through prompt, the question about the assisting friend. Requests are read with sent(),
// which also empties the record, so a bare call to it discards earlier traffic before the part
// under test. The hubs counter tells whether and how often a flow has left.
class ResultSceneTest : public ResultTest {
protected:
    // The prompt for the adventure's friend, shown in place of the page.
    AdvResultLayerFriend* prompt(ResultScene* scene) {
        // The argument is the number of stars, seen later as arrange_star_3. The result is null
        // when the prompt's layout can't be read, and the page is then still in place.
        scene->startResultFriendLayer(3);
        return dynamic_cast<AdvResultLayerFriend*>(scene->getChildByTag(ResultScene::kFriendTag));
    }
    static std::string lastRun(engine::Node* node) { return timelines(node)->getLastRunTimelineName(); }
    // Keeps only the message ids, in sending order. It empties the record like sent() does, so a
    // second call lists just what was sent in between.
    std::vector<uint32_t> sentIds() {
        std::vector<uint32_t> ids;
        for (const auto& request : sent()) ids.push_back(request.first);
        return ids;
    }
};

TEST_F(ResultSceneTest, PreparingPlaysTheMenuMusicAndLoadsTheResultSheetsOnly) {
    // A sheet from another scene is loaded beforehand, so the test can show that preparing drops
    // it and doesn't merely add its own.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Hud.plist");
    ResultScene* scene = openResult();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scenes->getNowScene(), scene);
    const auto music = engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayMusic);
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().file, "BGM_Main.mp3");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : ResultScene::kSpriteSheets) EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(sheet));
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("Hud.plist"));
    EXPECT_NE(frames->findSpriteFrameByName("Result_box_gold_open.png"), nullptr);
}

TEST_F(ResultSceneTest, TypesTwoAndFourBuildNothingAndStayPut) {
    for (int type : {2, 4}) {
        SCOPED_TRACE(type);
        // With a connection up, a settlement request would go out and be recorded; the empty list
        // below therefore means that none was made.
        connect();
        sent();
        ResultScene* scene = openResult(type);
        ASSERT_NE(scene, nullptr);
        app.step(10);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(hubs, 0);
    }
}

TEST_F(ResultSceneTest, ADuelPageThatCannotBeReadHandsBackToTheHubWithItsRecordReset) {
    // A layout that fails to parse must not strand the player on an empty scene. The scene goes to
    // the hub instead, and the running duel is ended on the way.
    writeLayout("Layer_DuelResultLayer_iphone5.uilx", "{ not a layout");
    DualManager::getInstance()->setRunningDual(true);
    openResult(1, false);
    app.step(2);
    ASSERT_EQ(hubs, 1);
    // The type is still 1 on arrival, unlike after an adventure, where it is back at 0. The hub's
    // calls are checked one frame later.
    EXPECT_EQ(scenes->getM_ResultType(), 1);
    app.step();
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"duel", "arena"}));
    EXPECT_FALSE(DualManager::getInstance()->getRunningDual());
}

TEST_F(ResultSceneTest, RiftAndChallengeResultsBuildTheirSettlementsAndSweepsTheirPage) {
    connect();
    sent();
    ResultScene* rift = openResult(3, false);
    ASSERT_EQ(rift->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<RiftResultNode*>(rift->getChildren().at(0)), nullptr);
    ResultScene* challenge = openResult(5, true);
    ASSERT_EQ(challenge->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<ChallengeResultNode*>(challenge->getChildren().at(0)), nullptr);
    std::vector<uint32_t> ids = sentIds();
    // Type 3 sends the rift message and type 5 the stage message, each exactly once and in the
    // order the scenes were opened.
    EXPECT_EQ(ids, (std::vector<uint32_t>{MSG_RIFT_RESULT, MSG_STAGE_RESULT}));
    // A sweep brings its rewards along as a list, here with one empty entry, and is opened through
    // the scene manager instead of openResult.
    scenes->changeRaidResultScene(VariantList{VariantMap{}}, STAGE_TYPE_NORMAL, kStageKey);
    app.step();
    auto* sweep = dynamic_cast<ResultScene*>(app.runningScene());
    ASSERT_NE(sweep, nullptr);
    EXPECT_NE(sweep->getRaidResultLayer(), nullptr);
    // The sweep's layer sits under the same tag as an adventure's page, so code that looks up the
    // page by tag finds it too.
    EXPECT_EQ(sweep->getChildByTag(ResultScene::kPageTag), sweep->getRaidResultLayer());
    EXPECT_EQ(hubs, 0);
}

TEST_F(ResultSceneTest, TheBackKeyAsksTheExitQuestionWhileTheSettlementGoesOn) {
    ResultScene* scene = openResult();
    // The menu key goes first to show that only the back key raises the question.
    app.pressKey(engine::KeyCode::KEY_MENU);
    EXPECT_EQ(host.callCount("deleteFrame"), 0u);
    app.pressKey(engine::KeyCode::KEY_BACK);
    ASSERT_EQ(host.callCount("deleteFrame"), 1u);
    LocalizationManager* texts = LocalizationManager::getInstance();
    EXPECT_EQ(host.callsTo("deleteFrame")[0].args,
              (host::HostArgs{host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_TEXT")),
                              host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_YES")),
                              host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_NO"))}));
    // Compares with the literal text as well, because the check by keys would also pass if a key
    // were unknown and both sides got the same fallback.
    EXPECT_EQ(host.callsTo("deleteFrame")[0].args[0], host::HostValue("Leave the game now?"));

    replyToSettlement(stageReply());
    app.step(2);
    EXPECT_NE(pageOf(scene), nullptr) << "the settlement went on";

    // A host that offers no functions at all. The scoped object is declared after it, so it is
    // destroyed first and the bare host outlives its use.
    host::SimulatedHost bare{[](std::function<void()>) {}};
    host::ScopedHost scoped{bare};
    app.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_TRUE(app.log().contains("deleteFrame is null"));
}

TEST_F(ResultSceneTest, RemovingTheInstantShopTakesTagSevenOnly) {
    ResultScene* scene = openResult();
    const std::size_t before = scene->getChildrenCount();
    // Without a shop the call must change nothing; with one, the count has to return to its
    // earlier value, so no other child may go with it.
    scene->removeInstantShop();
    EXPECT_EQ(scene->getChildrenCount(), before);
    scene->addChild(engine::Node::create(), 0, ResultScene::kShopTag);
    scene->removeInstantShop();
    EXPECT_EQ(scene->getChildByTag(ResultScene::kShopTag), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), before);
}

TEST_F(ResultSceneTest, TheFriendPromptReplacesThePageAndShowsTheFriend) {
    ResultScene* scene = openResult();
    replyToSettlement(stageReply());
    // The page must be up before the prompt is asked for, otherwise its removal below would prove
    // nothing.
    app.step(2);
    ASSERT_NE(pageOf(scene), nullptr);
    AdvResultLayerFriend* friendPrompt = prompt(scene);
    ASSERT_NE(friendPrompt, nullptr);
    EXPECT_EQ(scene->getChildByTag(ResultScene::kPageTag), nullptr);
    // The scene's own pointer has to be cleared together with the child, or it would point to a
    // page that was removed.
    EXPECT_EQ(scene->getAdvResultLayer(), nullptr);
    EXPECT_EQ(lastRun(friendPrompt->getChildByTag(AdvResultLayerFriend::kStarTag)), "arrange_star_3");
    engine::Node* pad = friendPrompt->getChildByTag(AdvResultLayerFriend::kFriendPadTag);
    EXPECT_EQ(LabelText::get(pad->getChildByTag(ResultFriendPad::kNameTag)), "Ann");
    EXPECT_EQ(LabelText::get(pad->getChildByTag(ResultFriendPad::kLevelTag)), "3") << "320 experience";
    EXPECT_EQ(lastRun(friendPrompt), "play_prepare");
    // The buttons come in only after play_prepare has ended. An invitable friend gets both OK and
    // cancel, along with the invite note.
    app.stepSeconds(0.5);
    EXPECT_EQ(lastRun(friendPrompt), "play_ok_cancel");
    EXPECT_FALSE(friendPrompt->getChildByTag(AdvResultLayerFriend::kListFullNoteTag)->isVisible());
    EXPECT_TRUE(friendPrompt->getChildByTag(AdvResultLayerFriend::kInviteNoteTag)->isVisible());
}

TEST_F(ResultSceneTest, AFriendPromptThatCannotBeReadKeepsThePageWhichStillLeaves) {
    ResultScene* scene = openResult();
    replyToSettlement(stageReply());
    app.step(2);
    BaseResult* page = pageOf(scene);
    ASSERT_NE(page, nullptr);
    // The layout is broken only now, after the page has been built, so just the prompt fails to
    // load.
    writeLayout("Layer_AdvResultLayerFriend_iphone5.uilx", "{ not a layout");
    EXPECT_EQ(prompt(scene), nullptr);
    // It is the very same page, not a rebuilt one: the old page may be removed only once its
    // replacement exists.
    ASSERT_EQ(pageOf(scene), page);
    EXPECT_NE(scene->getAdvResultLayer(), nullptr);
    ASSERT_TRUE(finish(page));
    // Two taps in a row must still count as one exit, hence a single hub entry.
    app.tap({284, 160});
    app.tap({284, 160});
    app.stepSeconds(0.5);
    EXPECT_EQ(hubs, 1);
    EXPECT_EQ(scenes->getM_ResultType(), 0);
}

TEST_F(ResultSceneTest, APartnerWithoutANameIsTheTutorialGuide) {
    ResultScene* scene = openResult();
    // Takes the usual friend entry with just the nickname changed, and stores it before the prompt
    // is built.
    VariantMap partner = friendEntry();
    partner["nickname"] = "";
    adventure()->setupAdvFriendDesc(partner);
    AdvResultLayerFriend* friendPrompt = prompt(scene);
    ASSERT_NE(friendPrompt, nullptr);
    engine::Node* pad = friendPrompt->getChildByTag(AdvResultLayerFriend::kFriendPadTag);
    EXPECT_EQ(LabelText::get(pad->getChildByTag(ResultFriendPad::kNameTag)), "Guide");
}

TEST_F(ResultSceneTest, TheFriendPromptOnlyLeavesWhenThereIsNoOneToInvite) {
    struct Case {
        const char* name;
        bool alreadyFriend, friendListFull, tutorial;
        bool fullNote, inviteNote;
    };
    // Three reasons to offer no invitation. Only the friend's full list is explained with a note;
    // the other two show neither note, and each case ends in play_ok, without a cancel button.
    const Case cases[] = {
        {"already a friend", true, false, false, false, false},
        {"the friend's list is full", false, true, false, true, false},
        {"a tutorial runs", false, false, true, false, false},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left for the hub and may have filled the friend list, so the player
        // and the won adventure are set up anew each time.
        loadPlayer();
        wonAdventure();
        VariantMap partner = friendEntry();
        partner["isfriendmax"] = c.friendListFull;
        adventure()->setupAdvFriendDesc(partner);
        if (c.alreadyFriend) player()->setupFriendList({Variant(friendEntry())});
        tutorial.setRunning(c.tutorial);
        hubs = 0;
        ResultScene* scene = openResult();
        // Discards what opening the scene has sent, so the check after okPress sees only a friend
        // request, if there were one.
        sent();
        AdvResultLayerFriend* friendPrompt = prompt(scene);
        ASSERT_NE(friendPrompt, nullptr);
        EXPECT_EQ(friendPrompt->getChildByTag(AdvResultLayerFriend::kListFullNoteTag)->isVisible(), c.fullNote);
        EXPECT_EQ(friendPrompt->getChildByTag(AdvResultLayerFriend::kInviteNoteTag)->isVisible(), c.inviteNote);
        app.stepSeconds(0.5);
        EXPECT_EQ(lastRun(friendPrompt), "play_ok");
        friendPrompt->okPress(nullptr);
        // With nothing to wait for, OK leaves within the call itself; no frame is stepped in
        // between.
        EXPECT_EQ(hubs, 1);
        EXPECT_TRUE(sentIds().empty()) << "no friend request";
        // The tutorial state outlives the loop body and would otherwise leak into what runs next.
        tutorial.setRunning(false);
    }
}

TEST_F(ResultSceneTest, InvitingSendsTheRequestAndLeavesOnItsReply) {
    connect();
    ResultScene* scene = openResult();
    sent();
    AdvResultLayerFriend* friendPrompt = prompt(scene);
    ASSERT_NE(friendPrompt, nullptr);
    friendPrompt->okPress(nullptr);
    EXPECT_TRUE(friendPrompt->isRequestSent());
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_ADD_FRIEND));
    EXPECT_EQ(bodyOf(requests[0].second), (VariantMap{{"userid", kFriendID}}));
    // Drops the sound of the first press, so an empty list proves that the two presses below were
    // ignored altogether.
    engine::SimpleAudioEngine::getInstance()->clearJournal();
    friendPrompt->okPress(nullptr);
    friendPrompt->cancelPress(nullptr);
    EXPECT_TRUE(effects().empty()) << "ignored while the request is out";
    EXPECT_TRUE(sent().empty());
    // Without a reply the prompt keeps waiting, however the player taps; the hub is reached only
    // after the queued answer has been handled.
    app.step(3);
    EXPECT_EQ(hubs, 0);
    queueReply(MSG_ADD_FRIEND, "{}");
    app.step(2);
    EXPECT_EQ(hubs, 1);
    EXPECT_EQ(scenes->getM_ResultType(), 0);
}

TEST_F(ResultSceneTest, AnErrnoToTheFriendRequestRaisesTheFatalErrorAndStays) {
    connect();
    ResultScene* scene = openResult();
    AdvResultLayerFriend* friendPrompt = prompt(scene);
    ASSERT_NE(friendPrompt, nullptr);
    friendPrompt->okPress(nullptr);
    // A reply that carries an errno isn't taken as success: one fatal error is raised on the scene
    // and the way to the hub stays closed.
    queueReply(MSG_ADD_FRIEND, R"({"errno": 310})");
    app.step(3);
    EXPECT_EQ(fatalErrors(scene), 1);
    EXPECT_EQ(hubs, 0);
}

TEST_F(ResultSceneTest, AFullOwnFriendListAsksTheSceneAndSendsNothing) {
    // A limit of 1 and one friend in the list make the player's own list full. This differs from
    // the friend's full list, which is known when the prompt opens and leaves only OK; here the
    // invitation is offered and stopped on pressing OK.
    loadPlayer({{"friendmax", 1}});
    player()->setupFriendList({Variant(VariantMap{{"userid", 5}})});
    connect();
    ResultScene* scene = openResult();
    sent();
    AdvResultLayerFriend* friendPrompt = prompt(scene);
    ASSERT_NE(friendPrompt, nullptr);
    friendPrompt->okPress(nullptr);
    EXPECT_FALSE(friendPrompt->isRequestSent());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(scene->getChildByTag(ResultScene::kFriendTag), friendPrompt) << "the prompt stays";
    // No request is out, so cancel still works and leaves at once.
    friendPrompt->cancelPress(nullptr);
    EXPECT_EQ(hubs, 1);
    EXPECT_EQ(effects().back(), "SE_button_cancel.mp3");
}

TEST_F(ResultSceneTest, APausedPromptStopsItsTimelinesOnce) {
    ResultScene* scene = openResult();
    AdvResultLayerFriend* friendPrompt = prompt(scene);
    ASSERT_NE(friendPrompt, nullptr);
    friendPrompt->pauseLayer();
    friendPrompt->pauseLayer();
    EXPECT_TRUE(friendPrompt->isPaused());
    // Unpaused, play_prepare gives way to the buttons within half a second, so a full second is
    // enough to show that the prompt stands still.
    app.stepSeconds(1);
    EXPECT_EQ(lastRun(friendPrompt), "play_prepare") << "no frames while paused";
}

}  // namespace
