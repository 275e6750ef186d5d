/*
 * Drives pages and dialogs that wait for a network reply, with the test stepping the frames
 * itself. The RequestWait tests start from a running recording hub, a live connection and one idle
 * page; they send a request, queue a reply by hand and check the state before and after
 * app.step(), because a queued reply is only taken during a frame. Replies are matched to screens
 * by ticket, so several screens can wait on the same message id. The DialogBase tests need no
 * connection and check dimming, touch claiming, sounds and button handling. Results are read
 * mainly from the hub's recorded calls and the probes' reply records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/AlertDialogNet.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "Core/Frame/HelpButton.h"
#include "Core/Frame/UILayerNet.h"
#include "FrameFixture.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace {

using Pages = std::vector<std::string>;

// A page that follows the reply rule; it handles errno 150 itself.
class ProbePage : public UILayerNet {
public:
    static ProbePage* create() { return engine::createAndInit<ProbePage>(); }
    // Any errno except 150 ends in a fatal error, even 0, because the key's presence is tested and
    // not its value. That path returns before the state is set to idle, so the page stays in
    // NET_LAYER_RECEIVED and refuses further sends. With errno 150, or none, the page goes idle
    // and records the reply. Calling count() first also keeps operator[] from adding an errno
    // entry to the shared body.
    void messageReceieved() override {
        engine::VariantMap& body = NetManager::getInstance()->getReceieveBody();
        if (body.count("errno") && body["errno"].asInt() != 150) {
            SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, body["errno"].asInt());
            return;
        }
        setNetState(NET_LAYER_IDLE);
        replies.push_back(NetManager::getInstance()->getReceievePara());
    }
    // Holds one entry per accepted reply, in order of arrival; the tests compare the entries with
    // the message id they sent.
    std::vector<int> replies;
};

// Counts replies without looking at errno, so each reply handed to the dialog adds exactly one and
// leaves it idle, ready to send again.
class ProbeDialog : public AlertDialogNet {
public:
    static ProbeDialog* create() { return engine::createAndInit<ProbeDialog>(); }
    void messageReceieved() override {
        setNetState(NET_DIALOG_IDLE);
        ++replies;
    }
    int replies = 0;
};

class KeyButton : public HelpButton {
public:
    // The fixed key lets a test recognise the press: the hub records it as "help Help_Team".
    std::string getHelpKey() const override { return "Help_Team"; }
};

class RequestWait : public FrameTest {
protected:
    // The page is set up with the hub before it is added to it, and the connection exists before
    // any test sends. Each test therefore begins with an idle, running page.
    void SetUp() override {
        FrameTest::SetUp();
        hub = runHub();
        connect();
        page = ProbePage::create();
        page->setupWithScene(hub);
        hub->addChild(page, 0, 10);
    }
    RecordingHub* hub = nullptr;
    // A plain pointer that does not keep the page alive. Once a test has removed the page from the
    // hub and stepped a frame, it must not use this again.
    ProbePage* page = nullptr;
};

TEST_F(RequestWait, SecondSendIsRefusedAndTheFirstIdStays) {
    EXPECT_TRUE(page->sendNetMessage(MSG_FRIEND_LIST));
    EXPECT_EQ(page->getNetState(), NET_LAYER_WAITING);
    // The refused send uses another id and carries parameters, so if it overwrote the waiting
    // request, the pending id checked next would change.
    EXPECT_FALSE(page->sendNetMessage(MSG_MAIL_LIST, {{"page", engine::Variant(1)}}));
    EXPECT_EQ(page->getPendingMessage(), MSG_FRIEND_LIST);
    EXPECT_EQ(transport().send_error_count(), 1u) << "only the first request went out";
}

TEST_F(RequestWait, RefusedSendLeavesThePageIdle) {
    // A fresh transport knows no connection, so the facade refuses.
    TransportSettings settings;
    // No worker threads are started, so nothing in the new transport runs beside the test.
    settings.start_threads = false;
    // Replaces the transport that SetUp connected, and the connection goes with it.
    zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
    EXPECT_FALSE(page->sendNetMessage(MSG_FRIEND_LIST));
    EXPECT_EQ(page->getNetState(), NET_LAYER_IDLE);
    // Message id 0 stands for no pending request; a refused send must leave neither an id nor a
    // wait entry behind.
    EXPECT_EQ(page->getPendingMessage(), static_cast<_MsgEnum>(0));
    EXPECT_EQ(scenes->replyWaitCount(), 0u);
}

// Sends one request per row and follows its reply through exactly one frame. All rows share one
// page, so each must first undo what the row before left behind.
TEST_F(RequestWait, ReplyIsTakenOnTheNextFrameAndAnsweredByTheReplyRule) {
    // The field after is the page's state one frame after the reply was queued, and replies is how
    // many replies the page itself recorded.
    struct Case {
        const char* name;
        std::string body;
        NetLayerState after;
        bool fatalShown;
        int replies;
    };
    // The two fatal outcomes differ in who finds the error. For 0 and 208 the page is handed the
    // reply and stops in NET_LAYER_RECEIVED; for 103 the facade deals with it, so the page is
    // never called and remains in NET_LAYER_WAITING.
    const Case cases[] = {
        {"success", R"({"list":[]})", NET_LAYER_IDLE, false, 1},
        {"errno 0 is present", R"({"errno":0})", NET_LAYER_RECEIVED, true, 0},
        {"errno the page handles", R"({"errno":150})", NET_LAYER_IDLE, false, 1},
        {"errno 208", R"({"errno":208})", NET_LAYER_RECEIVED, true, 0},
        {"errno 103 (the facade's own)", R"({"errno":103})", NET_LAYER_WAITING, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the page back to idle. Without it, the row after "errno 0 is present" would start
        // in NET_LAYER_RECEIVED and its send would be refused.
        page->setupWithScene(hub);
        page->replies.clear();
        // Fatal dialogs from earlier rows would otherwise be found by the search below. Walking a
        // snapshot allows children to be removed during the loop.
        for (engine::Node* child : hub->getChildren().snapshot())
            if (dynamic_cast<FatalErrorLayer*>(child)) child->removeFromParent();
        // A fatal error in the previous row resets the facade, so the connection is set up anew
        // before each send.
        connect();
        ASSERT_TRUE(page->sendNetMessage(MSG_FRIEND_LIST));
        queueReply(MSG_FRIEND_LIST, c.body);
        // Queueing alone delivers nothing: the wait entry is still there until the frame runs.
        EXPECT_EQ(scenes->replyWaitCount(), 1u);
        app.step();
        EXPECT_EQ(page->getNetState(), c.after);
        EXPECT_EQ(static_cast<int>(page->replies.size()), c.replies);
        bool fatal = false;
        for (engine::Node* child : hub->getChildren().snapshot())
            fatal |= dynamic_cast<FatalErrorLayer*>(child) != nullptr;
        EXPECT_EQ(fatal, c.fatalShown);
        if (c.after == NET_LAYER_RECEIVED) {
            EXPECT_FALSE(page->sendNetMessage(MSG_FRIEND_LIST)) << "blocked until the fatal dialog leads away";
        }
        if (c.after != NET_LAYER_IDLE) {
            // The fatal dialog has already made the hub record a "pause", so the list is emptied
            // to leave only what the help press might add.
            hub->calls.clear();
            KeyButton help;
            page->helpPress(&help);
            EXPECT_TRUE(hub->calls.empty()) << "no help while blocked";
        }
    }
}

// A paused page must neither take nor lose a reply. Three frames pass with the reply queued and
// the page still waiting; the first frame after resumeLayer() delivers it once.
TEST_F(RequestWait, ReplyArrivingWhilePausedIsTakenOnTheFirstFrameAfterResume) {
    ASSERT_TRUE(page->sendNetMessage(MSG_FRIEND_LIST));
    page->pauseLayer();
    queueReply(MSG_FRIEND_LIST, "{}");
    app.step(3);
    EXPECT_EQ(page->getNetState(), NET_LAYER_WAITING);
    EXPECT_TRUE(page->replies.empty());
    page->resumeLayer();
    app.step();
    EXPECT_EQ(page->replies, std::vector<int>({MSG_FRIEND_LIST}));
}

// Pausing is a flag and not a counter: two pauses are undone by one resume, and a further resume
// on a running page changes nothing.
TEST_F(RequestWait, PauseTwiceResumeOnceLeavesThePageRunning) {
    page->pauseLayer();
    page->pauseLayer();
    EXPECT_TRUE(page->isPaused());
    EXPECT_FALSE(page->isRunning());
    page->resumeLayer();
    EXPECT_FALSE(page->isPaused());
    EXPECT_TRUE(page->isRunning());
    page->resumeLayer();
    EXPECT_TRUE(page->isRunning());
}

// Presses help three times: while idle and running, while paused, and while waiting for a reply.
// Only the first reaches the hub, so exactly one call is recorded.
TEST_F(RequestWait, HelpPressWaitsForIdleAndRunningPage) {
    KeyButton help;
    page->helpPress(&help);
    page->pauseLayer();
    page->helpPress(&help);
    page->resumeLayer();
    ASSERT_TRUE(page->sendNetMessage(MSG_FRIEND_LIST));
    page->helpPress(&help);
    EXPECT_EQ(hub->calls, Pages({"help Help_Team"}));
}

// Covers both ends of a dialog's wait. The first request is answered and leaves the dialog idle,
// so a second one is accepted; the dialog is then removed with that request still open, and its
// wait entry must go too.
TEST_F(RequestWait, DialogTakesItsReplyInItsOwnUpdateAndForgetsTheWaitWhenDestroyed) {
    ProbeDialog* dialog = ProbeDialog::create();
    dialog->setupWithScene(hub);
    hub->addChild(dialog, 101, 101);
    ASSERT_TRUE(dialog->sendNetMessage(MSG_MAIL_LIST));
    EXPECT_FALSE(dialog->sendNetMessage(MSG_MAIL_LIST));
    queueReply(MSG_MAIL_LIST, "{}");
    app.step();
    EXPECT_EQ(dialog->replies, 1);
    EXPECT_EQ(dialog->getNetState(), NET_DIALOG_IDLE);

    ASSERT_TRUE(dialog->sendNetMessage(MSG_MAIL_LIST));
    EXPECT_EQ(scenes->replyWaitCount(), 1u);
    // Nothing else holds the dialog, so the pointer must not be used after this point.
    dialog->removeFromParent();
    app.step();
    EXPECT_EQ(scenes->replyWaitCount(), 0u);
}

TEST_F(RequestWait, DialogPausedByTheHubTakesItsReplyOnlyAfterItIsResumed) {
    ProbeDialog* dialog = ProbeDialog::create();
    dialog->setupWithScene(hub);
    hub->addChild(dialog, 101, 101);
    ASSERT_TRUE(dialog->sendNetMessage(MSG_MAIL_LIST));
    dialog->pauseDialog();
    // The second pause checks that dialog pauses do not add up either; the single resumeDialog()
    // below is enough to get the reply delivered.
    dialog->pauseDialog();
    EXPECT_FALSE(dialog->isRunning());
    queueReply(MSG_MAIL_LIST, "{}");
    app.step(3);
    EXPECT_EQ(dialog->replies, 0);
    EXPECT_EQ(dialog->getNetState(), NET_DIALOG_WAITING);
    dialog->resumeDialog();
    EXPECT_TRUE(dialog->isRunning());
    app.step();
    EXPECT_EQ(dialog->replies, 1);
}

// Both pages ask for the same message id, so only the ticket tells their replies apart. A reply to
// the removed page must be dropped, and the new page must go on waiting for its own.
TEST_F(RequestWait, APageThatGoesWhileWaitingLeavesItsReplyToNoLaterPage) {
    ASSERT_TRUE(page->sendNetMessage(MSG_FRIEND_LIST));
    // The ticket is copied now because the page cannot be asked for it once it has been removed.
    const uint32_t gone = page->getPendingTicket();
    ASSERT_NE(gone, 0u);
    page->removeFromParent();
    app.step();
    EXPECT_EQ(scenes->replyWaitCount(), 0u);

    ProbePage* next = ProbePage::create();
    next->setupWithScene(hub);
    hub->addChild(next, 0, 11);
    ASSERT_TRUE(next->sendNetMessage(MSG_FRIEND_LIST));
    queueReply(MSG_FRIEND_LIST, R"({"list":[1]})", gone);
    app.step(2);
    EXPECT_TRUE(next->replies.empty()) << "the gone page's reply is not the next page's";
    EXPECT_EQ(next->getNetState(), NET_LAYER_WAITING);
    EXPECT_EQ(transport().receive_count(), 0u) << "dropped, not kept for later";

    // The list holds 2 where the stale reply held 1, so the body check proves which of the two was
    // delivered.
    queueReply(MSG_FRIEND_LIST, R"({"list":[2]})", next->getPendingTicket());
    app.step();
    EXPECT_EQ(next->replies, std::vector<int>({MSG_FRIEND_LIST}));
    EXPECT_EQ(net->getReceieveBody()["list"].asList().at(0).asInt(), 2);
}

TEST_F(RequestWait, APageSetUpAgainGivesItsPendingRequestUp) {
    ASSERT_TRUE(page->sendNetMessage(MSG_FRIEND_LIST));
    const uint32_t first = page->getPendingTicket();
    // Setting up again abandons the open request, which is why the next send is accepted at once.
    // The late reply to the first ticket is then ignored, and only the second ticket's reply, with
    // list value 2, is recorded.
    page->setupWithScene(hub);
    ASSERT_TRUE(page->sendNetMessage(MSG_FRIEND_LIST));
    queueReply(MSG_FRIEND_LIST, R"({"list":[1]})", first);
    app.step();
    EXPECT_TRUE(page->replies.empty());
    queueReply(MSG_FRIEND_LIST, R"({"list":[2]})", page->getPendingTicket());
    app.step();
    EXPECT_EQ(page->replies, std::vector<int>({MSG_FRIEND_LIST}));
    EXPECT_EQ(net->getReceieveBody()["list"].asList().at(0).asInt(), 2);
}

// A screen's next request after it took its reply releases nothing of the
// requests other screens still wait for, even of the same id.
TEST_F(RequestWait, ANextRequestAfterAReplyLeavesEveryOtherScreensRequestAlone) {
    // This first page keeps its request open through the whole test while the dialog and the
    // second page each finish a request with the same id.
    ASSERT_TRUE(page->sendNetMessage(MSG_MAIL_LIST));
    const uint32_t waiting = page->getPendingTicket();
    ProbeDialog* dialog = ProbeDialog::create();
    dialog->setupWithScene(hub);
    hub->addChild(dialog, 101, 101);
    ProbePage* second = ProbePage::create();
    second->setupWithScene(hub);
    hub->addChild(second, 0, 11);

    ASSERT_TRUE(dialog->sendNetMessage(MSG_MAIL_LIST));
    queueReply(MSG_MAIL_LIST, R"({"n":1})", dialog->getPendingTicket());
    ASSERT_TRUE(second->sendNetMessage(MSG_MAIL_LIST));
    queueReply(MSG_MAIL_LIST, R"({"n":2})", second->getPendingTicket());
    // Both queued replies are taken in this single frame, each by the screen whose ticket it
    // carries. Of three open requests one is left, both in the scene manager's waits and in the
    // transport's records.
    app.step();
    ASSERT_EQ(dialog->replies, 1);
    ASSERT_EQ(second->replies.size(), 1u);
    EXPECT_EQ(scenes->replyWaitCount(), 1u) << "the first page still waits";
    EXPECT_EQ(transport().request_record_count(), 1u);

    // The open requests go from 1 to 3. If a new send cleared older entries with the same id, the
    // first page's request would vanish here and the counts would come out lower.
    ASSERT_TRUE(dialog->sendNetMessage(MSG_MAIL_LIST));
    ASSERT_TRUE(second->sendNetMessage(MSG_MAIL_LIST));
    EXPECT_EQ(scenes->replyWaitCount(), 3u);
    EXPECT_EQ(transport().request_record_count(), 3u);
    // Answers the oldest request last. Only the first page may react; the other two keep their
    // reply counts of 1, and two records stay open.
    queueReply(MSG_MAIL_LIST, R"({"n":3})", waiting);
    app.step();
    EXPECT_EQ(page->replies, std::vector<int>({MSG_MAIL_LIST})) << "its reply still reaches it";
    EXPECT_EQ(net->getReceieveBody()["n"].asInt(), 3);
    EXPECT_EQ(dialog->replies, 1);
    EXPECT_EQ(second->replies.size(), 1u);
    EXPECT_EQ(transport().request_record_count(), 2u);
}

TEST_F(RequestWait, AParkedDialogKeepsItsRequestAndTakesTheReplyWhenBroughtBack) {
    ProbeDialog* dialog = ProbeDialog::create();
    dialog->setupWithScene(hub);
    hub->addChild(dialog, 101, 101);
    ASSERT_TRUE(dialog->sendNetMessage(MSG_MAIL_LIST));
    // This reference keeps the dialog alive while it has no parent; without it, leaving the hub
    // could destroy the dialog along with its request.
    engine::RefPtr<ProbeDialog> parked(dialog);
    // Parked as the hub parks a dialog: out of the scene, not cleaned up.
    dialog->removeFromParentAndCleanup(false);
    queueReply(MSG_MAIL_LIST, "{}", dialog->getPendingTicket());
    // Outside the scene the dialog takes nothing, yet its reply has to stay queued, unlike the
    // reply to a page that is gone.
    app.step(2);
    EXPECT_EQ(dialog->replies, 0);
    hub->addChild(dialog, 101, 101);
    app.step();
    EXPECT_EQ(dialog->replies, 1);
}

// The dialog counterpart of RefusedSendLeavesThePageIdle, this time sending parameters as well; a
// refusal must leave no state, id or wait entry.
TEST_F(RequestWait, DialogSendRefusedByTheFacadeLeavesItIdle) {
    TransportSettings settings;
    settings.start_threads = false;
    zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
    ProbeDialog* dialog = ProbeDialog::create();
    dialog->setupWithScene(hub);
    hub->addChild(dialog, 101, 101);
    EXPECT_FALSE(dialog->sendNetMessage(MSG_MAIL_LIST, {{"page", engine::Variant(1)}}));
    EXPECT_EQ(dialog->getNetState(), NET_DIALOG_IDLE);
    EXPECT_EQ(dialog->getPendingMessage(), static_cast<_MsgEnum>(0));
    EXPECT_EQ(scenes->replyWaitCount(), 0u);
}

// ------------------------------------------------------------------ dialogs

class DialogBase : public FrameTest {};

TEST_F(DialogBase, PagesAndDialogsDimInBlackAtOpacity200) {
    // The casts give the list a single element type, so a plain page, a plain dialog and a network
    // page all go through the same checks.
    for (UILayer* base : {engine::createAndInit<UILayer>(), static_cast<UILayer*>(AlertDialog::create()),
                          static_cast<UILayer*>(ProbePage::create())}) {
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->getColor().r, 0);
        EXPECT_EQ(base->getColor().g, 0);
        EXPECT_EQ(base->getColor().b, 0);
        EXPECT_EQ(base->getOpacity(), 200);
    }
}

TEST_F(DialogBase, PausedDialogStopsClaimingTouchesUntilResumed) {
    RecordingHub* hub = runHub();
    AlertDialog* dialog = AlertDialog::create();
    dialog->setupWithScene(hub);
    hub->addChild(dialog, 101, 101);
    // Pausing must reach the touch listener as well as the dialog, or a paused dialog would go on
    // claiming touches.
    dialog->pauseDialog();
    EXPECT_TRUE(dialog->getTouchListener()->isPaused());
    dialog->resumeDialog();
    EXPECT_FALSE(dialog->getTouchListener()->isPaused());
}

TEST_F(DialogBase, TouchOnTheDimAreaNeverReachesThePageBelow) {
    RecordingHub* hub = runHub();
    UILayer* page = engine::createAndInit<UILayer>();
    page->setupWithScene(hub);
    hub->addChild(page, 0, 10);
    int pageTouches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch, and the counter shows whether a tap got as far as the page
    // at all.
    listener->onTouchBegan = [&pageTouches](engine::Touch*, engine::Event*) {
        ++pageTouches;
        return true;
    };
    app.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, page);
    // This tap proves that the listener works before the dialog exists. Without it, a count that
    // never rises would prove nothing about the dialog.
    app.tap({10, 10});
    ASSERT_EQ(pageTouches, 1);

    AlertDialog* dialog = AlertDialog::create();
    dialog->setupWithScene(hub);
    hub->addChild(dialog, 101, 101);
    app.tap({10, 10});
    app.tap({300, 200});
    EXPECT_EQ(pageTouches, 1);
}

// Tries both buttons with both origins. The button decides the sound, while setFromDialog()
// decides whether the hub is told "return" or "return to dialog".
TEST_F(DialogBase, OkAndCancelReturnWithTheirSoundToWhereTheDialogCameFrom) {
    struct Case {
        bool ok;
        bool fromDialog;
        const char* sound;
        const char* call;
    };
    const Case cases[] = {
        {true, false, "SE_button_confirm.mp3", "return"},
        {true, true, "SE_button_confirm.mp3", "return to dialog"},
        {false, false, "SE_button_cancel.mp3", "return"},
        {false, true, "SE_button_cancel.mp3", "return to dialog"},
    };
    RecordingHub* hub = runHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // The hub's calls and the audio journal outlive a row, so both are cleared to make the
        // exact comparisons below see this press only.
        hub->calls.clear();
        engine::SimpleAudioEngine::getInstance()->clearJournal();
        AlertDialog* dialog = AlertDialog::create();
        dialog->setupWithScene(hub);
        dialog->setFromDialog(c.fromDialog);
        if (c.ok)
            dialog->okPress(nullptr);
        else
            dialog->cancelPress(nullptr);  // the back key passes no sender
        EXPECT_EQ(hub->calls, Pages({c.call}));
        auto played = engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].file, c.sound);
    }
}

// The menu resolver yields a handler only when the target is the dialog itself and the name is
// "okPress"; cancelPress exists but is not offered to the layout. Help works on a paused dialog,
// unlike on a page, and does not resume it.
TEST_F(DialogBase, PlainDialogAnswersOnlyItsOkButtonAndHelpHasNoGuard) {
    RecordingHub* hub = runHub();
    AlertDialog* dialog = AlertDialog::create();
    dialog->setupWithScene(hub);
    EXPECT_TRUE(static_cast<bool>(dialog->onResolveMenuItemSelector(dialog, "okPress")));
    EXPECT_FALSE(static_cast<bool>(dialog->onResolveMenuItemSelector(dialog, "cancelPress")));
    EXPECT_FALSE(static_cast<bool>(dialog->onResolveMenuItemSelector(hub, "okPress")));
    EXPECT_FALSE(static_cast<bool>(dialog->onResolveControlSelector(dialog, "okPress")));
    dialog->pauseDialog();
    KeyButton help;
    dialog->helpPress(&help);
    EXPECT_EQ(hub->calls, Pages({"help Help_Team"}));
    EXPECT_TRUE(dialog->isPaused());
    dialog->resumeDialog();
    EXPECT_FALSE(dialog->isPaused());
}

}  // namespace
