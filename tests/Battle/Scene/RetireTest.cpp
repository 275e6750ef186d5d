// The retire dialogs of the battle: the adventure dialog's reloads and
// numbers, the duel and challenge dialogs, their sounds and where each
// leads.

#include "Battle/Scene/RetireLayer.h"
#include "Battle/Scene/RetireLayerChallenge.h"
#include "Battle/Scene/RetireLayerDuel.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "SceneFixture.h"
#include "engine/audio/SimpleAudioEngine.h"

namespace {

// Effects are unmuted and the audio journal is emptied before a test body runs, so effects() holds
// just the sounds that the test itself caused. The tests share one way in, retireFrom, and then
// press the dialog's buttons by calling its handlers or by a tap.
class RetireTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AccountManager::sharedAccountManager()->setMuteEffect(false);
        SoundController::getInstance()->reloadSwitches();
        engine::SimpleAudioEngine::getInstance()->reset();
    }
    // A loaded battle of the mode ("adventure", "duel" or "challenge") with
    // its retire dialog open.
    TestScene* retireFrom(const std::string& mode, int area = 0, int areas = 3) {
        // The case loops call this several times within one test, so the mode records are
        // destroyed first. A mode left running by the previous case would otherwise still be set
        // when this battle starts.
        GameModeRecords::destroyForTest();
        afterAnAdventure();
        if (mode == "adventure") {
            runAdventure(1, areas);
            AdventureManager::getInstance()->setupAreaID(area);
            // The 50 gold and 2 chests expected in the adventure dialog rest on these three items,
            // so a change here changes those numbers too.
            for (int item : {0, 1, 4}) AdventureManager::getInstance()->addLootItem(item);
        }
        // Both flags are written whatever the mode, which leaves them false for an adventure.
        DualManager::getInstance()->setRunningDual(mode == "duel");
        DualManager::getInstance()->setLoseCup(25);
        ChallengeManager::getInstance()->setIsRuningChallenge(mode == "challenge");
        ChallengeManager::getInstance()->currentStageID = 0;
        TestScene* scene = startBattle();
        // An ASSERT needs a function that returns void, so a failed load is reported here and the
        // scene is returned all the same.
        EXPECT_TRUE(loadFully(scene));
        scene->startRetireLayer();
        app.step();
        return scene;
    }
    // Lists the effect files in the journal's order with repeats kept, so a sound played twice
    // stands in the list twice.
    static std::vector<std::string> effects() {
        std::vector<std::string> files;
        for (const engine::AudioEvent& event :
             engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
            files.push_back(event.file);
        return files;
    }
    // Reading empties the transport's queue: a second call returns just what was sent after the
    // first. Tests use a bare call to throw away the messages of the battle's start.
    std::vector<uint32_t> sentIds() {
        std::vector<uint32_t> ids;
        message parked;
        while (transport().get_msg_of_send_error(parked)) ids.push_back(parked.get_id());
        return ids;
    }
    // Both halves are needed: the dialog must be gone and the lose pad shown. A retired challenge
    // starts the hub instead of a pad, so its test does not use this.
    static bool retired(TestScene* scene) { return !scene->getRetireLayer() && padName(scene) == "pad_lose"; }
};

TEST_F(RetireTest, TheAdventureDialogShowsGoldChestsAndAreasClearedOfTheLevel) {
    struct Case {
        int area;
        const char* shown;
    };
    // Areas count from 0, so the index equals the number already cleared: in area 2 the areas 0
    // and 1 are done and "2" is shown, while the level's count stays 3.
    for (const Case& c : {Case{0, "0"}, Case{2, "2"}}) {
        SCOPED_TRACE(c.area);
        TestScene* scene = retireFrom("adventure", c.area);
        auto* dialog = dynamic_cast<RetireLayer*>(scene->getRetireLayer());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(LabelText::get(dialog->getChildByTag(RetireLayer::kGoldTag)), "50");
        EXPECT_EQ(LabelText::get(dialog->getChildByTag(RetireLayer::kChestTag)), "2");
        EXPECT_EQ(LabelText::get(dialog->getChildByTag(RetireLayer::kAreaTag)), c.shown);
        EXPECT_EQ(LabelText::get(dialog->getChildByTag(RetireLayer::kAreaCountTag)), "3");
    }
}

TEST_F(RetireTest, ConfirmReloadsTheListsAndLaterPressesAreIgnoredSilently) {
    connect();
    TestScene* scene = retireFrom("adventure");
    auto* dialog = dynamic_cast<RetireLayer*>(scene->getRetireLayer());
    ASSERT_NE(dialog, nullptr);
    // Drops what the start of the battle sent, so that the next read holds the three list requests
    // and nothing else.
    sentIds();
    // The layout binds the confirm button.
    app.tap({0.38f * 568, 0.24f * 320});
    EXPECT_TRUE(dialog->isWaiting());
    EXPECT_EQ(sentIds(), (std::vector<uint32_t>{MSG_MAIL_LIST, MSG_FRIEND_LIST, MSG_FACEBOOK_FRIEND_LIST}));
    EXPECT_EQ(effects(), std::vector<std::string>{"SE_button_confirm.mp3"});
    // A waiting dialog must ignore both handlers. Three frames later there is still one effect, no
    // further request and a paused battle with the same dialog open.
    dialog->checkConfirm(nullptr);
    dialog->checkCancel(nullptr);
    app.step(3);
    EXPECT_EQ(effects().size(), 1u);
    EXPECT_TRUE(sentIds().empty());
    EXPECT_TRUE(scene->isGamePaused()) << "cancel did not resume";
    EXPECT_EQ(scene->getRetireLayer(), dialog);
}

// The dialog counts replies, not lists: a retire report or a reply without its list moves the
// count on as well, and their order does not matter.
TEST_F(RetireTest, TheBattleRetiresInTheFrameThatTakesTheThirdReply) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::pair<_MsgEnum, const char*>>> frames;  // replies queued before each frame
        int retiresAfter;                                                   // frames
    };
    // In the second case the frames bring 1, 0, 1 and 1 replies, so the third reply comes in frame
    // 4. In the last case two replies and then one make three after frame 2, without a Facebook
    // list.
    const Case cases[] = {
        {"all three in one frame",
         {{{MSG_MAIL_LIST, R"({"list": [{"mailid": 1}]})"},
           {MSG_FRIEND_LIST, R"({"list": []})"},
           {MSG_FACEBOOK_FRIEND_LIST, R"({"facebookfriendlist": []})"}}},
         1},
        {"spread over three frames, one without its list",
         {{{MSG_FRIEND_LIST, "{}"}}, {}, {{MSG_MAIL_LIST, R"({"list": []})"}}, {{MSG_FACEBOOK_FRIEND_LIST, "{}"}}},
         4},
        {"a retire report counts", {{{MSG_RETIRE_REPORT, "{}"}, {MSG_MAIL_LIST, "{}"}}, {{MSG_FRIEND_LIST, "{}"}}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestScene* scene = retireFrom("adventure");
        auto* dialog = dynamic_cast<RetireLayer*>(scene->getRetireLayer());
        ASSERT_NE(dialog, nullptr);
        // One friend is stored anew in each case. The check after the loop therefore speaks for
        // the last case, whose friend reply has no list.
        PlayerManager::getInstance()->setupFriendList({engine::VariantMap{{"userid", 4}}});
        dialog->checkConfirm(nullptr);
        uint32_t seqno = 600;
        for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
            // This runs before every frame of a case, so retiresAfter has to equal the number of
            // frames. A frame listed beyond it would find the battle already retired and fail
            // here.
            EXPECT_FALSE(retired(scene)) << "before frame " << frame;
            for (const auto& [id, body] : c.frames[frame]) queueReply(id, body, seqno++);
            app.step();
            if (static_cast<int>(frame) + 1 == c.retiresAfter) {
                EXPECT_TRUE(retired(scene)) << "frame " << frame;
            }
        }
        EXPECT_TRUE(retired(scene));
    }
    EXPECT_EQ(PlayerManager::getInstance()->getFriendCount(), 1) << "a reply without its list changes nothing";
}

// The mail reply makes the count 1, the errno reply opens the fatal layer and adds nothing, and
// the Facebook reply makes it 2. The battle stays, because it needs three.
TEST_F(RetireTest, AnErrnoReplyGoesToTheFatalPathAndIsNotCounted) {
    TestScene* scene = retireFrom("adventure");
    auto* dialog = dynamic_cast<RetireLayer*>(scene->getRetireLayer());
    ASSERT_NE(dialog, nullptr);
    dialog->checkConfirm(nullptr);
    queueReply(MSG_MAIL_LIST, R"({"list": []})", 700);
    app.step();
    queueReply(MSG_FRIEND_LIST, R"({"errno": 305})", 701);
    app.step();
    // Each cast result is added as 0 or 1, so the sum also shows a fatal layer that was opened
    // twice.
    int fatals = 0;
    for (engine::Node* child : scene->getChildren()) fatals += dynamic_cast<FatalErrorLayer*>(child) != nullptr;
    EXPECT_EQ(fatals, 1);
    queueReply(MSG_FACEBOOK_FRIEND_LIST, "{}", 702);
    app.step(2);
    EXPECT_EQ(dialog->getReplyCount(), 2);
    EXPECT_FALSE(retired(scene));
}

TEST_F(RetireTest, CancellingResumesTheBattle) {
    TestScene* scene = retireFrom("adventure");
    auto* dialog = dynamic_cast<RetireLayer*>(scene->getRetireLayer());
    ASSERT_NE(dialog, nullptr);
    dialog->checkCancel(nullptr);
    EXPECT_FALSE(scene->isGamePaused());
    EXPECT_EQ(scene->getRetireLayer(), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"SE_button_cancel.mp3"});
}

// A duel has no lists to wait for, so the lose pad is expected straight after the handler, without
// a frame in between. The 25 cups are the value retireFrom sets.
TEST_F(RetireTest, TheDuelDialogShowsTheCupsAndRetiresAtOnceWithTheCancelSound) {
    connect();
    TestScene* scene = retireFrom("duel");
    auto* dialog = dynamic_cast<RetireLayerDuel*>(scene->getRetireLayer());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(LabelText::get(dialog->getChildByTag(RetireLayerDuel::kCupTag)), "25");
    sentIds();
    dialog->checkConfirm(nullptr);
    EXPECT_TRUE(retired(scene));
    EXPECT_TRUE(sentIds().empty()) << "no reloads";
    EXPECT_EQ(effects(), std::vector<std::string>{"SE_button_cancel.mp3"});
}

TEST_F(RetireTest, TheChallengeDialogPlaysTheConfirmSoundBothWays) {
    TestScene* scene = retireFrom("challenge");
    auto* dialog = dynamic_cast<RetireLayerChallenge*>(scene->getRetireLayer());
    ASSERT_NE(dialog, nullptr);
    dialog->checkCancel(nullptr);
    EXPECT_FALSE(scene->isGamePaused());
    EXPECT_EQ(scene->getRetireLayer(), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"SE_button_confirm.mp3"});

    scene->startRetireLayer();
    // The first dialog left the scene when it was cancelled, so the pointer must be fetched again
    // before it is used.
    dialog = dynamic_cast<RetireLayerChallenge*>(scene->getRetireLayer());
    ASSERT_NE(dialog, nullptr);
    dialog->checkConfirm(nullptr);
    EXPECT_EQ(effects(), (std::vector<std::string>{"SE_button_confirm.mp3", "SE_button_confirm.mp3"}));
    // The fixture fills hub when the scene switch asks for one, so a null here means that retiring
    // did not lead to the hub.
    ASSERT_NE(hub, nullptr) << "a retired challenge starts the hub";
    EXPECT_EQ(hub->calls, std::vector<std::string>{"home"});
    EXPECT_FALSE(ChallengeManager::getInstance()->getIsRuningChallenge());
}

}  // namespace
