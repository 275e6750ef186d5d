// The start-up road end to end against the local game server on loopback.

#include <nlohmann/json.hpp>

#include "Core/Frame/PlayerExceedLayer.h"
#include "Core/Frame/SystemFacebookAlertLayer.h"
#include "Core/LabelText.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/GameModeRecords.h"
#include "GameModes/RiftManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Startup/EnterNameLayer.h"
#include "Startup/InitLoadingLayer.h"
#include "Startup/IntroduceLayer.h"
#include "Startup/MaintainLayer.h"
#include "Startup/StartupFixture.h"
#include "Startup/UpdateAppLayer.h"
#include "engine/controls/TextInput.h"
#include "engine/platform/PlistWriter.h"

namespace {

using json = nlohmann::json;

// The enum has no name and a fixed uint32_t base, so its values go into the uint32_t request lists
// and the server.on() calls without a cast.
enum : uint32_t {
    kNoticeList = 1007,
    kCreateAccount = 2001,
    kLogin = 2002,
    kLoginBonus = 2007,
    kStatus = 2008,
    kSdkLogin = 2020,
    kRelateFacebook = 2021,
    kFriendList = 3001,
    kMailList = 3006,
    kFacebookFriends = 3017,
    kRiftTeam = 5016,
    kAchievements = 6000,
    kQuests = 8000,
};

// The nine load requests in the order they must be sent. Tests compare this list whole with
// requestIds(), and the errno test cuts it after the failing step, so a step added or moved in the
// load must be added or moved here too.
const std::vector<uint32_t> kLoadChain = {kStatus,       kRiftTeam,   kMailList,   kFriendList, kFacebookFriends,
                                          kAchievements, kNoticeList, kLoginBonus, kQuests};

// The head is taken by value, so a braced list can be passed and the shared tail stays unchanged.
// join({kSdkLogin}, kLoadChain) gives ten numbers that start 2020, 2008, 5016.
std::vector<uint32_t> join(std::vector<uint32_t> head, const std::vector<uint32_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// With exceptions turned off, malformed text becomes a discarded value, which equals no other JSON
// value. A broken or empty body therefore fails the comparison instead of throwing out of the
// test.
json parsed(const std::string& text) { return json::parse(text, nullptr, false); }

}  // namespace

// A bound account goes from the SDK log-in straight into the load. The step trace checks the
// machine's path and requestIds() checks what really reached the server, so a step that runs
// without sending its request is noticed too.
TEST_F(StartupTest, ReturningPlayerWalksTheStepsAndTheLoadChainInOrderAndLandsOnTheHubWithThePushTimerOn) {
    // The requests compared are the load chain's alone.
    skipHubEntryDialogs();
    enterGame();
    ASSERT_TRUE(reachHub());

    // A bound account goes from step 26 directly to 16. The new player's trace further down has
    // 11, 12 and 14 between those two and is otherwise the same.
    EXPECT_EQ(machine->getStepTrace(), (std::vector<int>{1, 7, 5, 6, 26, 16, 17, 18, 19, 25, 20, 22, 23, 27, 21}));
    EXPECT_EQ(requestIds(), join({kSdkLogin}, kLoadChain));
    EXPECT_EQ(parsed(bodyOf(kSdkLogin)), (json{{"userid", "sdk-1001"}, {"token", "token-1001"}, {"time", ""}}));
    EXPECT_EQ(parsed(bodyOf(kStatus)), (json{{"language", 1}}));
    // The status request is checked apart because it carries the language. The other eight send
    // the JSON text null; an empty body would not pass, since it does not parse.
    for (uint32_t id :
         {kRiftTeam, kMailList, kFriendList, kFacebookFriends, kAchievements, kNoticeList, kLoginBonus, kQuests})
        EXPECT_EQ(parsed(bodyOf(id)), json(nullptr)) << id;

    EXPECT_TRUE(net->isNotifyTimerOn());
    EXPECT_EQ(account->getPlayerID(), 5001);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerName(), "Tamsin");
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerGold(), 15230);
    EXPECT_TRUE(PlayerManager::getInstance()->getFirstLogin());
    // ASSERT rather than EXPECT, because the next line reads entry 0 and must not run on an empty
    // list. The friend list below is guarded in the same way.
    ASSERT_EQ(PlayerManager::getInstance()->getMailList().size(), 1u);
    EXPECT_EQ(PlayerManager::getInstance()->getMailList()[0]["mailid"].asInt(), 12);
    ASSERT_EQ(PlayerManager::getInstance()->getFriendList().size(), 1u);
    EXPECT_EQ(PlayerManager::getInstance()->getFriendList()[0]["nickname"].asString(), "Orla");
    EXPECT_EQ(net->getGameNoticeList().size(), 1u);
    EXPECT_TRUE(scenes->getCanLocalNotify());
}

// The adventure, rift and challenge records are checked after one pass through start-up: the
// adventure record must come out reset, the other two filled from the replies and the sample
// tables.
TEST_F(StartupTest, TheLoadChainFillsTheRiftRecordAndTheStatusFillsTheChallengeRecord) {
    // Called before the records are touched and again at the end, so neither this test nor the
    // next one reads values left behind by the other.
    GameModeRecords::destroyForTest();
    game.setGateMode(devserver::GateMode::DataUpdate, "1.9.1");  // the sample tables, the challenge index among them
    // Running is set to true and the back stage to 4, both different from the false and -1
    // expected at the end. Without these two lines the last checks would pass even if the scene
    // switch reset nothing.
    AdventureManager::getInstance()->setIsRunningAdventure(true);
    AdventureManager::getInstance()->setAdvBackStageID(4);
    enterGame();
    ASSERT_TRUE(reachHub());

    RiftManager* rift = RiftManager::getInstance();
    EXPECT_EQ(rift->getPlayerAnimalHpByUniqueID(9001), 60);
    EXPECT_EQ(rift->getPlayerAnimalHpByUniqueID(9002), 0);
    EXPECT_EQ(rift->getPlayerAnimalHpByUniqueID(9003), 100) << "not in the reply: whole";

    ChallengeManager* challenge = ChallengeManager::getInstance();
    // The count must be right before stages 0 and 1 are read, so a wrong one ends the test here.
    ASSERT_EQ(challenge->getTotalCountOfChallengeStage(), 2) << "one entry per stage of the sample index";
    EXPECT_EQ(challenge->getCurrentLevelOfStageID(0), 1);
    // The second stage still has an entry although its level is -1, so the count above says
    // nothing about which stages have a level.
    EXPECT_EQ(challenge->getCurrentLevelOfStageID(1), -1);
    EXPECT_TRUE(challenge->hasChallengeUnlock());
    EXPECT_TRUE(challenge->hasNewChallengeLevel());
    // The scene switch reset the adventure record on the way to the hub.
    EXPECT_FALSE(AdventureManager::getInstance()->getIsRunningAdventure());
    EXPECT_EQ(AdventureManager::getInstance()->getAdvBackStageID(), -1);
    GameModeRecords::destroyForTest();
}

// The account is unknown to the server, so start-up stops for a name, creates the account, logs in
// with it and only then joins the normal load chain.
TEST_F(StartupTest, NewPlayerGoesThroughIntroductionAndNameEntryAndKeepsTheLanguageChosenBefore) {
    // The requests compared are the load chain's alone.
    skipHubEntryDialogs();
    ASSERT_TRUE(game.loadFixture(fixturePath("new_player.json")));
    account->setLanguage(2);
    // The language is stored as well as set, so the choice also holds if start-up reads the
    // settings again.
    account->saveData();
    enterGame();
    // The introduction is recognised by tag and class together, because the name entry screen
    // later uses the same tag.
    ASSERT_TRUE(
        stepUntil([&] { return dynamic_cast<IntroduceLayer*>(initScene()->getChildByTag(InitScene::kIntroTag)); }));
    // Extra time under the introduction gives a request sent too early the chance to show up
    // before the list is compared.
    settle(30);
    EXPECT_EQ(requestIds(), (std::vector<uint32_t>{kSdkLogin})) << "nothing is sent before a name";
    EXPECT_EQ(account->getLanguage(), 2);
    EXPECT_EQ(account->getPlayerID(), 0) << "the stored account is cleared";

    // okPress() swaps the introduction for the name entry at once, under the same tag. That is why
    // the child is looked up again on the next line, without a step in between and without reusing
    // the old pointer.
    dynamic_cast<IntroduceLayer*>(initScene()->getChildByTag(InitScene::kIntroTag))->okPress(nullptr);
    auto* entry = dynamic_cast<EnterNameLayer*>(initScene()->getChildByTag(InitScene::kIntroTag));
    ASSERT_NE(entry, nullptr);
    // The text goes to whichever input is open, so this works because the name entry opens its
    // keyboard by itself. Return then submits the name.
    ASSERT_TRUE(engine::TextInput::typeText("Pip"));
    ASSERT_TRUE(engine::TextInput::pressReturn());
    ASSERT_TRUE(reachHub());

    // Creation and log-in must both come before the load chain, and in this order, since the
    // log-in uses the account that the creation has just made.
    EXPECT_EQ(requestIds(), join({kSdkLogin, kCreateAccount, kLogin}, kLoadChain));
    // "name" carries the SDK user id and "nickname" the typed name. Swapping the two would still
    // give a well-formed request, so the whole body is compared.
    EXPECT_EQ(parsed(bodyOf(kCreateAccount)), (json{{"nickname", "Pip"},
                                                    {"name", "sdk-1001"},
                                                    {"token", "token-1001"},
                                                    {"platform", 7},
                                                    {"platform_desc", "android"}}));
    EXPECT_EQ(parsed(bodyOf(kLogin)), (json{{"userid", 6001}, {"pwd", "dev-6001"}}));
    // Language 2 was chosen before the stored account was cleared, so this shows that clearing the
    // account leaves the language alone.
    EXPECT_EQ(parsed(bodyOf(kStatus)), (json{{"language", 2}}));
    EXPECT_EQ(game.createdAccounts(), 1);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerName(), "Pip");
    EXPECT_EQ(machine->getStepTrace(),
              (std::vector<int>{1, 7, 5, 6, 26, 11, 12, 14, 16, 17, 18, 19, 25, 20, 22, 23, 27, 21}));
}

// The version moves from 1.9.0 to 1.9.1 within one start: the gate asks for data, the archive is
// fetched and unpacked, the version is recorded and the gate is asked again, this time with
// nothing left to update.
TEST_F(StartupTest, DataUpdateDownloadsUnpacksAndRecordsTheVersionThenAsksTheGateAgainAndConnects) {
    game.setGateMode(devserver::GateMode::DataUpdate, "1.9.1");
    enterGame();
    ASSERT_TRUE(reachHub());

    EXPECT_EQ(server.http_requests(devserver::GameLogic::kArchivePath), 1u);
    // Two requests: the one that ordered the update and the one after it. A third would mean that
    // the new version was not recorded in time and the update was starting over.
    EXPECT_EQ(server.http_requests(devserver::GameLogic::kGatePath), 2u);
    EXPECT_EQ(account->getGameVersion(), "1.9.1");
    EXPECT_TRUE(files().isFileExist(dir() + "PatchAllGamePlist_0.plist"));
    EXPECT_TRUE(DataManager::getInstance()->isTableCached("Animal_ID.plist"));
    const std::vector<int>& trace = machine->getStepTrace();
    // Guards the iterator arithmetic on the next line, because begin() + 4 on a shorter trace
    // would run past its end.
    ASSERT_GE(trace.size(), 4u);
    // Just the first four steps matter here: the gate check 1, then 3 and 0 for the update, then
    // the gate check 1 again.
    EXPECT_EQ(std::vector<int>(trace.begin(), trace.begin() + 4), (std::vector<int>{1, 3, 0, 1}));
    // The version survives in the saved store.
    account->resetState();
    // The state in memory has just been reset, so a version of 1.9.1 after this call has to come
    // from the saved data.
    account->loadData();
    EXPECT_EQ(account->getGameVersion(), "1.9.1");
}

TEST_F(StartupTest, UnpackFailureHaltsUnderTheFatalDialogWithoutAnyRequestOrNewVersion) {
    game.setGateMode(devserver::GateMode::DataUpdate, "1.9.1");
    // The download itself succeeds and delivers bytes that cannot be unpacked. This separates an
    // unpack failure, which halts, from a failed download, which goes back to the gate.
    game.setArchiveBytes("this is not a zip archive");
    enterGame();
    ASSERT_TRUE(stepUntil([&] { return fatalDialog() != nullptr; }));
    settle();
    EXPECT_EQ(fatalNumber(), "99998");
    // -1 is the step of a halted machine. The errors during log-in behave differently and leave
    // the machine at the step where it was waiting.
    EXPECT_EQ(machine->getStep(), -1);
    // The version is written after a successful unpack, so the failed one leaves 1.9.0 in place
    // and the update still counts as due.
    EXPECT_EQ(account->getGameVersion(), "1.9.0");
    // The game server is contacted once the data is current, so a halt during the update must
    // leave no session at all.
    EXPECT_EQ(server.accepted_sessions(), 0);
}

TEST_F(StartupTest, FailedDownloadAsksTheGateAgain) {
    game.setGateMode(devserver::GateMode::DataUpdate, "1.9.1");
    game.setArchiveBytes("", 404);
    enterGame();
    // The comparison is >= because the archive keeps answering 404, so the machine may ask the
    // gate more than twice while the test is stepping.
    ASSERT_TRUE(stepUntil([&] { return server.http_requests(devserver::GameLogic::kGatePath) >= 2; }));
    EXPECT_EQ(account->getGameVersion(), "1.9.0");
    // The body of a failed answer must not stay on disk under the archive's name, where it could
    // be taken for a downloaded archive.
    EXPECT_FALSE(files().isFileExist(dir() + "GamePlist.zip"));
}

// Both gate answers end start-up without a connection. The notice takes the place of the machine
// and of its loading screen, and its button leads back to a new title scene.
TEST_F(StartupTest, GateNoticesReplaceTheMachineAndConnectNothing) {
    struct Case {
        devserver::GateMode mode;
        bool maintenance;
    };
    for (const Case& c : {Case{devserver::GateMode::Maintenance, true}, Case{devserver::GateMode::AppUpdate, false}}) {
        SCOPED_TRACE(c.maintenance ? "maintenance" : "application update");
        server.clear_received();
        game.setGateMode(c.mode);
        LoginLayer* login = openTitle();
        ASSERT_NE(login, nullptr);
        login->enterGamePress(nullptr);
        // The scene's children are searched by class, and each case looks for its own notice.
        // Showing the wrong one of the two therefore times out instead of passing.
        ASSERT_TRUE(stepUntil([&] {
            for (engine::Node* child : initScene()->getChildren())
                if (c.maintenance ? dynamic_cast<MaintainLayer*>(child) != nullptr
                                  : dynamic_cast<UpdateAppLayer*>(child) != nullptr)
                    return true;
            return false;
        }));
        settle(30);
        EXPECT_EQ(initScene()->getInitNode(), nullptr);
        EXPECT_EQ(initScene()->getChildByTag(InitScene::kLoadingTag), nullptr) << "the loading screen goes too";
        EXPECT_EQ(server.accepted_sessions(), 0);
        EXPECT_EQ(fatalDialog(), nullptr);

        // The notice's button opens a fresh title at its login screen.
        InitScene* noticeScene = initScene();
        MaintainLayer* maintain = nullptr;
        UpdateAppLayer* update = nullptr;
        for (engine::Node* child : noticeScene->getChildren()) {
            // The first match is kept. Without the test for null, a later child of another class
            // would overwrite the pointer with the null of its failed cast.
            if (!maintain) maintain = dynamic_cast<MaintainLayer*>(child);
            if (!update) update = dynamic_cast<UpdateAppLayer*>(child);
        }
        if (maintain) maintain->okPress(nullptr);
        if (update) update->okPress(nullptr);
        ASSERT_TRUE(maintain || update);
        // The press replaces the scene, so noticeScene is just compared by address from here on.
        // initScene() is tested for null first, because there may be no title scene while the
        // switch is under way.
        ASSERT_TRUE(
            stepUntil([&] { return initScene() && initScene() != noticeScene && initScene()->getLoginLayer(); }));
        EXPECT_EQ(initScene()->getInitNode(), nullptr);
    }
}

TEST_F(StartupTest, GateUpdateWithTheSameVersionRaisesTheNetworkErrorInsteadOfHanging) {
    game.setGateMode(devserver::GateMode::DataUpdate, "1.9.0.7");
    enterGame();
    ASSERT_TRUE(stepUntil([&] { return fatalDialog() != nullptr; }));
    // The timeline is compared rather than the number shown, since timelineFor() decides from the
    // dialog kind and 105 which picture the player gets.
    EXPECT_EQ(fatalTimeline(), FatalErrorLayer::timelineFor(FATAL_DIALOG_NUMBER, 105));
    EXPECT_EQ(machine->getStep(), -1);
    EXPECT_EQ(server.http_requests(devserver::GameLogic::kArchivePath), 0u);
}

// Each round breaks one step and expects the steps before it to have run, the failing request to
// be the last one sent, and the hub to stay closed.
TEST_F(StartupTest, LoadStepWithAnErrnoStopsTheChainUnderTheFatalDialog) {
    // Every step of the chain, the Facebook friend list among them.
    for (std::size_t failing = 0; failing < kLoadChain.size(); ++failing) {
        const uint32_t id = kLoadChain[failing];
        SCOPED_TRACE(id);
        // Puts the normal handlers back, which removes the failing one of the previous round. It
        // has to come before server.on(), or it would remove the new handler as well.
        game.install();
        // A different number for each step, such as 402 for the mail list at index 2, so a dialog
        // that belongs to another step cannot satisfy the check.
        const int number = 400 + static_cast<int>(failing);
        // The number is captured by value because the handler stays with the server after this
        // round's local variable is gone.
        server.on(id, [number](const nlohmann::json&, devserver::DevSession&) {
            devserver::DevReply reply;
            reply.body = {{"errno", number}};
            return reply;
        });
        server.clear_received();
        // The SDK state of the previous round is dropped, so each round signs in again and its
        // request list starts with kSdkLogin.
        ThirdPartySDKManager::getInstance()->resetState();
        enterGame();
        ASSERT_TRUE(stepUntil([&] { return fatalDialog() != nullptr; }));
        settle();
        EXPECT_EQ(fatalNumber(), std::to_string(number));
        EXPECT_EQ(machine->getStep(), -1);
        // The cut includes the failing request itself, hence the + 1. With failing at 2 the list
        // is kSdkLogin, kStatus, kRiftTeam, kMailList.
        EXPECT_EQ(requestIds(),
                  join({kSdkLogin}, std::vector<uint32_t>(kLoadChain.begin(), kLoadChain.begin() + failing + 1)));
        EXPECT_EQ(hub(), nullptr);
    }
}

// The push travels with a valid mail reply, so the load is not broken by an error. It must still
// reach the hub, and the dialog is then expected there.
TEST_F(StartupTest, LoginElsewhereDuringTheLoadRaisesTheMultipleLoginDialogOnTheHub) {
    server.on(kMailList, [](const nlohmann::json&, devserver::DevSession&) {
        devserver::DevReply reply;
        reply.body = {{"list", nlohmann::json::array()}};
        reply.pushes.push_back({2006, nlohmann::json::object()});
        return reply;
    });
    enterGame();
    ASSERT_TRUE(reachHub());
    ASSERT_TRUE(stepUntil([&] { return fatalDialog() != nullptr; }));
    EXPECT_EQ(fatalTimeline(), FatalErrorLayer::timelineFor(FATAL_DIALOG_MULTIPLE_LOGIN, 0));
}

TEST_F(StartupTest, ReEntryAfterALanguageChangeSendsThePlayerStatusFirstInTheNewLanguage) {
    // The requests compared are the load chain's alone.
    skipHubEntryDialogs();
    enterGame();
    ASSERT_TRUE(reachHub());
    // The count is taken before re-entry and compared afterwards, which shows that the second way
    // in does not ask the gate again.
    const std::size_t gateRequests = server.http_requests(devserver::GameLogic::kGatePath);
    server.clear_received();
    account->setLanguage(3);
    account->saveData();

    // With true the title scene starts its machine directly, so there is no login screen to press
    // and its absence is checked.
    openTitle(true);
    ASSERT_NE(initScene(), nullptr);
    EXPECT_EQ(initScene()->getLoginLayer(), nullptr);
    // The fixture still holds the machine of the first start. Without this assignment reachHub()
    // and the trace check would look at the old one.
    machine = initScene()->getInitNode();
    ASSERT_NE(machine.get(), nullptr);
    ASSERT_TRUE(reachHub());

    // No SDK log-in comes before the chain this time, because the player is already logged in. The
    // status request leads and carries the new language.
    EXPECT_EQ(requestIds(), kLoadChain);
    EXPECT_EQ(parsed(bodyOf(kStatus)), (json{{"language", 3}}));
    EXPECT_EQ(server.http_requests(devserver::GameLogic::kGatePath), gateRequests);
    EXPECT_EQ(machine->getStepTrace().front(), InitNode::kReEnterStep);
}

// The friend list comes from the host and may never arrive. The machine waits for it at step 28,
// then either sends the relation request or drops it and loads as usual.
TEST_F(StartupTest, FacebookRelationWaitsForTheFriendListButAtMostFiveSeconds) {
    // The requests compared are the load chain's alone.
    skipHubEntryDialogs();
    struct Case {
        const char* name;
        bool hostDeliversFriends;
        std::vector<uint32_t> requests;
    };
    const Case cases[] = {
        {"friends delivered", true, join({kSdkLogin, kRelateFacebook}, kLoadChain)},
        {"friends never come", false, join({kSdkLogin}, kLoadChain)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clear_received();
        facebookFlag = 1;
        facebookId = "fb-77";
        facebookName = "Tam S";
        // A null pointer stands for a host that does not answer, which is different from a host
        // that answers with an empty list.
        facebookFriends.reset(c.hostDeliversFriends ? new host::HostValue(std::vector<std::string>{"fb-1", "fb-2"})
                                                    : nullptr);
        ThirdPartySDKManager::getInstance()->resetState();
        enterGame();
        ASSERT_TRUE(stepUntil([&] { return machine->getStep() == 28; }));
        // The time is taken when the wait begins, so the steps before it do not count towards the
        // five seconds.
        const double waitStart = engine::clock().now();
        ASSERT_TRUE(reachHub());
        EXPECT_EQ(requestIds(), c.requests);
        if (c.hostDeliversFriends) {
            EXPECT_EQ(parsed(bodyOf(kRelateFacebook)),
                      (json{{"facebook", "fb-77"}, {"facebookname", "Tam S"}, {"facebooks", {"fb-1", "fb-2"}}}));
        } else {
            // This is a lower bound, since the load after the wait adds its own time. That the hub
            // is reached at all shows that the wait ends.
            EXPECT_GE(engine::clock().now() - waitStart, 5.0);
        }
        EXPECT_FALSE(FacebookController::getInstance()->isAccountLogged());
    }
}

TEST_F(StartupTest, RefusedPublisherCredentialsForgetTheSdkAccountUnderTheFatalDialog) {
    // The game server does not accept this token, so the refusal comes from its own rules and no
    // handler is replaced.
    sdkToken = "stolen-token";
    enterGame();
    ASSERT_TRUE(stepUntil([&] { return fatalDialog() != nullptr; }));
    settle(10);
    EXPECT_EQ(fatalNumber(), "107");
    EXPECT_FALSE(ThirdPartySDKManager::getInstance()->getIsLogin());
    // Both the id and the token must go. If they stayed, the next attempt would send the same
    // refused pair again.
    EXPECT_EQ(ThirdPartySDKManager::getInstance()->getThirdPartyID(), "");
    EXPECT_EQ(ThirdPartySDKManager::getInstance()->getThirdPartyToken(), "");
    EXPECT_EQ(requestIds(), (std::vector<uint32_t>{kSdkLogin}));
}

namespace {

// Returns the first direct child of the given class, or null. A null scene is accepted, so the
// helper can be called while scenes are being switched.
template <class Overlay>
Overlay* overlayOn(engine::Scene* scene) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* overlay = dynamic_cast<Overlay*>(child)) return overlay;
    return nullptr;
}

}  // namespace

// Unlike the load steps, a log-in error does not halt the machine at -1. The table gives, for each
// error, the overlay, the step the machine stays at, and whether the SDK account is forgotten.
TEST_F(StartupTest, LogInErrorRepliesRaiseTheirOverlayAndTheMachineWaitsUnderIt) {
    enum class Shows { Fatal, ServerFull, FacebookAlert };
    struct Case {
        const char* name;
        const char* fixture;
        bool facebook;
        uint32_t failing;  // 0: the game logic's own answer
        json reply;
        Shows shows;
        const char* number;  // of the fatal dialog
        int waitingStep;
        bool sdkForgotten;
        std::vector<uint32_t> requests;
    };
    // At log-in the mere presence of errno is a failure, so 0 raises a dialog. 106 means a full
    // server at both log-in steps. 312 and 313 raise the Facebook alert and clear the SDK account,
    // while 500 at the same step keeps it.
    const Case cases[] = {
        {"errno 0 still counts",
         "returning_player.json",
         false,
         kSdkLogin,
         {{"errno", 0}},
         Shows::Fatal,
         "0",
         26,
         false,
         {kSdkLogin}},
        {"full server at the SDK log-in",
         "returning_player.json",
         false,
         kSdkLogin,
         {{"errno", 106}},
         Shows::ServerFull,
         "",
         26,
         false,
         {kSdkLogin}},
        {"account creation refused",
         "new_player.json",
         false,
         kCreateAccount,
         {{"errno", 305}},
         Shows::Fatal,
         "305",
         12,
         false,
         {kSdkLogin, kCreateAccount}},
        {"full server at the log-in",
         "new_player.json",
         false,
         kLogin,
         {{"errno", 106}},
         Shows::ServerFull,
         "",
         14,
         false,
         {kSdkLogin, kCreateAccount, kLogin}},
        {"log-in refused",
         "new_player.json",
         false,
         kLogin,
         {{"errno", 303}},
         Shows::Fatal,
         "303",
         14,
         false,
         {kSdkLogin, kCreateAccount, kLogin}},
        {"Facebook account of another player (312)",
         "returning_player.json",
         true,
         kRelateFacebook,
         {{"errno", 312}},
         Shows::FacebookAlert,
         "",
         29,
         true,
         {kSdkLogin, kRelateFacebook}},
        {"Facebook account bound twice (313)",
         "returning_player.json",
         true,
         0,
         nullptr,
         Shows::FacebookAlert,
         "",
         29,
         true,
         {kSdkLogin, kRelateFacebook}},
        {"other relation error",
         "returning_player.json",
         true,
         kRelateFacebook,
         {{"errno", 500}},
         Shows::Fatal,
         "500",
         29,
         false,
         {kSdkLogin, kRelateFacebook}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(game.loadFixture(fixturePath(c.fixture)));
        // No handler is replaced in the 313 case. The record is marked as taken and the game logic
        // produces the error itself.
        if (!c.failing) {
            json record = game.record();
            record["facebook_taken"] = true;
            game.loadRecord(record);
        }
        // Installing comes after the record is loaded and before the failing handler is set, so it
        // clears the last case's handler and leaves the new one in place.
        game.install();
        if (c.failing) {
            const json reply = c.reply;
            server.on(c.failing, [reply](const json&, devserver::DevSession&) {
                devserver::DevReply answer;
                answer.body = reply;
                return answer;
            });
        }
        server.clear_received();
        facebookFlag = c.facebook ? 1 : 0;
        facebookId = "fb-77";
        facebookName = "Tam S";
        // Facebook cases need a friend list at once. Without one the machine would give up waiting
        // and never send the relation request that is meant to fail.
        facebookFriends.reset(c.facebook ? new host::HostValue(std::vector<std::string>{"fb-1"}) : nullptr);
        ThirdPartySDKManager::getInstance()->resetState();
        FacebookController::getInstance()->clearFacebookAccount();
        enterGame();

        auto shown = [&] {
            engine::Scene* scene = app.runningScene();
            switch (c.shows) {
                case Shows::Fatal:
                    return fatalDialog() != nullptr;
                case Shows::ServerFull:
                    return overlayOn<PlayerExceedLayer>(scene) != nullptr;
                case Shows::FacebookAlert:
                    return overlayOn<SystemFacebookAlertLayer>(scene) != nullptr;
            }
            return false;
        };
        ASSERT_TRUE(stepUntil([&] {
            // Stands in for the player at the name entry, step 11. The test for an empty nickname
            // stops a second call while the machine is still at that step.
            if (machine->getStep() == 11 && machine->getNickname().empty()) machine->nickNameSelect("Pip");
            return shown();
        }));
        // The overlay is already up. The extra time shows that the machine stays at its step and
        // sends nothing more underneath it.
        settle(30);
        EXPECT_EQ(machine->getStep(), c.waitingStep);
        EXPECT_EQ(requestIds(), c.requests);
        EXPECT_EQ(hub(), nullptr);
        if (c.shows == Shows::Fatal) {
            EXPECT_EQ(fatalNumber(), c.number);
        }
        if (c.shows == Shows::FacebookAlert) {
            auto* alert = overlayOn<SystemFacebookAlertLayer>(app.runningScene());
            EXPECT_EQ(LabelText::get(alert->getChildByTag(SystemFacebookAlertLayer::kTextLabelTag)), "Tam S");
        }
        // Id and token are compared as "is empty" against the same flag, so this checks both that
        // 312 and 313 clear them and that the other errors keep them.
        EXPECT_EQ(ThirdPartySDKManager::getInstance()->getThirdPartyID().empty(), c.sdkForgotten);
        EXPECT_EQ(ThirdPartySDKManager::getInstance()->getThirdPartyToken().empty(), c.sdkForgotten);
    }
}

TEST_F(StartupTest, TheMachineMovesTheLoadingScreenThroughItsStagesInOrder) {
    struct Case {
        const char* fixture;
        std::vector<int> stages;
    };
    const Case cases[] = {
        {"returning_player.json", {1, 3, 4, 5, 6, 9}},
        {"new_player.json", {1, 3, 4, 5, 6, 7, 9}},  // 7: logging in the account just made
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        ASSERT_TRUE(game.loadFixture(fixturePath(c.fixture)));
        ThirdPartySDKManager::getInstance()->resetState();
        enterGame();
        // The reference keeps the loading screen alive after the scene drops it, because the
        // predicate below still reads it in the frame in which the hub appears.
        engine::RefPtr<InitLoadingLayer> loading(machine->getLoadingLayer());
        ASSERT_NE(loading.get(), nullptr);
        std::vector<int> stages;
        // At most one stage moves per frame, so every one is seen.
        ASSERT_TRUE(stepUntil([&] {
            if (machine->getStep() == 11 && machine->getNickname().empty()) machine->nickNameSelect("Pip");
            const int stage = loading->getLoadingState();
            // Negative values, from before the first stage, are skipped and repeats are folded
            // together. Readings of 1, 1, 3, 3, 4 are stored as 1, 3, 4.
            if (stage >= 0 && (stages.empty() || stages.back() != stage)) stages.push_back(stage);
            return hub() != nullptr;
        }));
        EXPECT_EQ(stages, c.stages);
    }
}

// A full disk must not re-download for ever with nothing on screen: the
// player sees the unpack failure and can try again.
TEST_F(StartupTest, AnArchiveThatCannotBeWrittenEndsUnderTheUnpackFatalDialogAfterOneDownload) {
    game.setGateMode(devserver::GateMode::DataUpdate, "1.9.1");
    // A folder in the archive's place: the file cannot be replaced.
    ASSERT_TRUE(files().createDirectory(dir() + InitNode::kArchiveName));
    enterGame();
    ASSERT_TRUE(stepUntil([&] { return fatalDialog() != nullptr; }));
    settle();
    EXPECT_EQ(fatalNumber(), "99998");
    EXPECT_EQ(machine->getStep(), -1);
    // One download and one gate request: a write failure ends here, whereas the 404 case above
    // goes back to the gate.
    EXPECT_EQ(server.http_requests(devserver::GameLogic::kArchivePath), 1u);
    EXPECT_EQ(server.http_requests(devserver::GameLogic::kGatePath), 1u);
    EXPECT_EQ(account->getGameVersion(), "1.9.0");
    EXPECT_EQ(server.accepted_sessions(), 0);
}

// The machine and the transport read "isbind" by the same rule, so a bound
// account is logged in on both sides or on neither.
TEST_F(StartupTest, TheSdkLoginReadsIsbindByItsIntegerValueOnTheMachineAndTheConnectionAlike) {
    // The requests compared are the load chain's alone.
    skipHubEntryDialogs();
    struct Case {
        const char* name;
        json isbind;  // null: the member is missing
        bool bound;
    };
    const Case cases[] = {
        {"1", 1, true}, {"true", true, true}, {"0", 0, false}, {"false", false, false}, {"missing", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clear_received();
        ThirdPartySDKManager::getInstance()->resetState();
        // A copy of the value, so the handler has its own and does not depend on the table.
        const json isbind = c.isbind;
        server.on(kSdkLogin, [isbind](const json&, devserver::DevSession&) {
            devserver::DevReply reply;
            // The user id and password are sent in all five cases, so the outcome depends on
            // isbind alone and not on whether an account came with the reply.
            reply.body = {{"userid", 5001}, {"pwd", "pw-5001"}};
            if (!isbind.is_null()) reply.body["isbind"] = isbind;
            return reply;
        });
        enterGame();
        if (c.bound) {
            ASSERT_TRUE(reachHub());
            EXPECT_EQ(requestIds(), join({kSdkLogin}, kLoadChain));
            EXPECT_EQ(account->getPlayerID(), 5001);
        } else {
            ASSERT_TRUE(stepUntil(
                [&] { return dynamic_cast<IntroduceLayer*>(initScene()->getChildByTag(InitScene::kIntroTag)); }));
            settle(30);
            EXPECT_EQ(requestIds(), (std::vector<uint32_t>{kSdkLogin}));
            // An unbound player waits at step 11 for a name, and the log-in reply has caused no
            // further request.
            EXPECT_EQ(machine->getStep(), 11);
        }
    }
}

TEST_F(StartupTest, LoadRepliesWithErrnoZeroCountAsSuccessAndReachTheHub) {
    json record = game.record();
    // The status reply is built from the record, so its errno is planted there. The other eight
    // steps get handlers with small but complete bodies.
    record["status"]["errno"] = 0;
    game.loadRecord(record);
    const std::pair<uint32_t, json> replies[] = {
        {kRiftTeam, {{"list", json::array()}}},
        {kMailList, {{"list", json::array()}}},
        {kFriendList, {{"list", json::array()}}},
        {kFacebookFriends, {{"facebookfriendlist", json::array()}}},
        {kAchievements, {{"achievementlist", json::array()}, {"rewardlist", json::array()}}},
        {kNoticeList, {{"list", json::array()}}},
        {kLoginBonus, {{"isget", 1}}},
        {kQuests, {{"list", json::array()}}},
    };
    for (const auto& [id, body] : replies) {
        // The errno goes into a copy, which the handler then keeps for itself, so the table stays
        // as written.
        json withErrno = body;
        withErrno["errno"] = 0;
        server.on(id, [withErrno](const json&, devserver::DevSession&) {
            devserver::DevReply reply;
            reply.body = withErrno;
            return reply;
        });
    }
    enterGame();
    ASSERT_TRUE(reachHub());
    EXPECT_EQ(fatalDialog(), nullptr);
    EXPECT_EQ(requestIds(), join({kSdkLogin}, kLoadChain));
    // The errno must not just be tolerated: the name shows that the rest of the status reply was
    // still read.
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerName(), "Tamsin");
    EXPECT_TRUE(PlayerManager::getInstance()->getFirstLogin());
}

// A settings file whose version is no version must not lock the player out
// at the application-update screen: it reads as the bundled data version.
TEST_F(StartupTest, ASettingsVersionThatIsNoVersionStartsTheNormalDataUpdate) {
    // The file is written directly, past the account class, since that is how a damaged version
    // gets into the settings.
    ASSERT_TRUE(engine::PlistWriter::writeToFile(
        engine::VariantMap{{"version", "abc"}, {"Language", 1}, {"ServerUID", -1}}, dir() + "data.save"));
    account->resetState();
    account->loadData();
    game.setGateMode(devserver::GateMode::DataUpdate, "1.9.1");
    enterGame();
    ASSERT_TRUE(reachHub());
    // One download shows that "abc" was replaced before the comparison. Compared as it stands, its
    // first part would differ from "1" and ask for a new application instead.
    EXPECT_EQ(server.http_requests(devserver::GameLogic::kArchivePath), 1u);
    EXPECT_EQ(account->getGameVersion(), "1.9.1");
    // The unusable version does not discard the rest of the file, so the stored language is still
    // there.
    EXPECT_EQ(account->getLanguage(), 1);
}
