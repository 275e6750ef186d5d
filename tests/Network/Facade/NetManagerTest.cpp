/*
 * Drives the facade through sending, receiving, supervision and address conversion, with the test
 * itself playing the server. Replies are queued straight into the transport and then taken by id
 * with receieveMessage, which stores the body and the matching request for the getters. The
 * supervision check runs off the scheduler, so it advances when a test calls update. Fatal numbers
 * and kicks go out through the scene events, and the scene's answer is to reset the facade, which
 * clears the queue and the transport state that the tests look at afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FacadeFixture.h"
#include "engine/base/Log.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;
using Calls = std::vector<std::string>;

TEST_F(FacadeTest, SendingBeforeConnectSocketReturnsZeroAndRecordsNothing) {
    EXPECT_EQ(-1, net->getSocketId());
    EXPECT_EQ(0, net->sendMessage(MSG_PLAYER_STATUS, {{"language", 1}}));
    EXPECT_EQ(0, net->sendMessage(MSG_FRIEND_LIST));
    EXPECT_EQ(0u, transport().send_time_count());
    EXPECT_EQ(0u, transport().send_error_count());
    // The refused sends must not use up a sequence number, so the next one is still the first.
    EXPECT_EQ(zq_sockets::kFirstSeqno, transport().peek_next_seqno());
    EXPECT_EQ(0, net->getNetState());
    EXPECT_EQ(0, net->getUserState());
}

TEST_F(FacadeTest, SendingBeforeLoginParksTheRequestWithAnEmptyBodyFramedAsNull) {
    connect();
    // Returns 1 although nothing can go out yet: the request waits in the transport's list of
    // failed sends, already numbered.
    EXPECT_EQ(1, net->sendMessage(MSG_FRIEND_LIST, {}));
    message parked;
    ASSERT_TRUE(transport().get_msg_of_send_error(parked));
    EXPECT_EQ(MSG_FRIEND_LIST, parked.get_id());
    EXPECT_EQ("null\n", parked.body_text());
    EXPECT_EQ(zq_sockets::kFirstSeqno, parked.get_seqno());
}

TEST_F(FacadeTest, LoggedRequestsNeverCarryCredentials) {
    engine::LogCapture log;
    connect();
    net->sendMessage(MSG_LOGIN, {{"userid", 7}, {"pwd", "s3cret-pw"}, {"token", "tok-999"}});
    // Shows that the request was logged at all; without this the two checks below would also pass
    // on an empty log.
    EXPECT_TRUE(log.contains("MSG_LOGIN"));
    EXPECT_FALSE(log.contains("s3cret-pw"));
    EXPECT_FALSE(log.contains("tok-999"));
}

TEST_F(FacadeTest, FatalErrorNumbersRaiseTheDialogAndKeepTheBody) {
    struct Case {
        const char* body;
        int result;
        Calls calls;
    };
    // The result is 0 when the dialog was raised and 1 otherwise. Ordinary errors such as 307
    // return 1, as do a body without errno and one that is not JSON, so a caller has to inspect
    // the body itself.
    const Case cases[] = {
        {R"({"errno":101})", 0, {"fatal 0 101"}},
        {R"({"errno":103,"x":1})", 0, {"fatal 0 103"}},
        {R"({"errno":104})", 0, {"fatal 0 104"}},
        {R"({"errno":105})", 0, {"fatal 0 105"}},
        {R"({"errno":100})", 1, {}},
        {R"({"errno":106})", 1, {}},
        {R"({"errno":307})", 1, {}},
        {R"({"errno":0})", 1, {}},
        {R"({"ok":1})", 1, {}},
        {"not json", 1, {}},
    };
    for (const Case& c : cases) {
        scene.calls.clear();
        queue(MSG_PLAYER_STATUS, c.body, 120, R"({"language":2})");
        EXPECT_EQ(c.result, net->receieveMessage(MSG_PLAYER_STATUS)) << c.body;
        EXPECT_EQ(c.calls, scene.calls) << c.body;
        EXPECT_EQ(MSG_PLAYER_STATUS, net->getReceievePara());
        // Holds for the fatal rows too: the scene has reset the facade by now, yet the last reply
        // must still be readable.
        EXPECT_EQ(NetManager::jsonTextToMap(c.body), net->getReceieveBody()) << c.body;
        EXPECT_EQ((VariantMap{{"language", 2}}), net->getReceieveSendBody());
    }
}

TEST_F(FacadeTest, AFatalNumberResetsTheFacadeThroughTheDialog) {
    queue(MSG_PLAYER_STATUS, R"({"errno":102})", 120);
    // This innocent reply is there to be lost. The recording scene resets the facade while the
    // first reply is being handled, so nothing may remain queued afterwards.
    queue(MSG_FRIEND_LIST, R"({"list":[]})", 121);
    EXPECT_EQ(0, net->receieveMessage(MSG_PLAYER_STATUS));
    EXPECT_EQ(0, net->newMessage(MSG_FRIEND_LIST));
    EXPECT_EQ(0u, transport().receive_count());
}

TEST_F(FacadeTest, NothingQueuedLeavesTheLastReplyInPlace) {
    queue(MSG_MAIL_LIST, R"({"list":[1]})", 130, R"({"page":1})");
    ASSERT_EQ(1, net->receieveMessage(MSG_MAIL_LIST));
    // A miss, whether for the id just taken or for another one, returns 0 and leaves the stored
    // id, body and request untouched. Callers must check the result, or they will handle the same
    // reply twice.
    EXPECT_EQ(0, net->newMessage(MSG_MAIL_LIST));
    EXPECT_EQ(0, net->receieveMessage(MSG_MAIL_LIST));
    EXPECT_EQ(0, net->receieveMessage(MSG_FRIEND_LIST));
    EXPECT_EQ(MSG_MAIL_LIST, net->getReceievePara());
    EXPECT_EQ((VariantMap{{"list", VariantList{1}}}), net->getReceieveBody());
    EXPECT_EQ((VariantMap{{"page", 1}}), net->getReceieveSendBody());
}

TEST_F(FacadeTest, QueuedRepliesOfOneIdAreTakenNewestFirst) {
    // Taking MSG_PLAYER_STATUS gives n 2 first and then n 1, and skips the other id queued between
    // them. No request was put on record, so the stored request body must be empty.
    queue(MSG_PLAYER_STATUS, R"({"n":1})", 140);
    queue(MSG_FRIEND_LIST, R"({"n":9})", 141);
    queue(MSG_PLAYER_STATUS, R"({"n":2})", 142);
    EXPECT_EQ(1, net->newMessage(MSG_PLAYER_STATUS));
    ASSERT_EQ(1, net->receieveMessage(MSG_PLAYER_STATUS));
    EXPECT_EQ(2, net->getReceieveBody()["n"].asInt());
    EXPECT_TRUE(net->getReceieveSendBody().empty());
    ASSERT_EQ(1, net->receieveMessage(MSG_PLAYER_STATUS));
    EXPECT_EQ(1, net->getReceieveBody()["n"].asInt());
    EXPECT_EQ(0, net->newMessage(MSG_PLAYER_STATUS));
    EXPECT_EQ(1, net->newMessage(MSG_FRIEND_LIST));
}

TEST_F(FacadeTest, SupervisionCheckFollowsTheTransportStateEverySecond) {
    struct Step {
        UIState state;
        float seconds;
        Calls calls;
    };
    // Calls pile up over the steps, so each row lists all calls so far. The two half seconds show
    // that the check waits for a full second, and the third row that waiting reports show again on
    // each check. The state cast from 2 adds no call.
    const Step steps[] = {
        {UI_STATE_WATTING, 0.5f, {}},
        {UI_STATE_WATTING, 0.5f, {"show"}},
        {UI_STATE_WATTING, 1.0f, {"show", "show"}},
        {UI_STATE_NORMAL, 1.0f, {"show", "show", "end"}},
        {static_cast<UIState>(2), 1.0f, {"show", "show", "end"}},
        {UI_STATE_KICK, 1.0f, {"show", "show", "end", "fatal 2 0"}},
    };
    for (const Step& step : steps) {
        transport().set_ui_state(step.state);
        scheduler.update(step.seconds);
        EXPECT_EQ(step.calls, scene.calls) << "state " << step.state;
    }
    // The dialog's reset puts the state back to normal: the kick is raised once.
    EXPECT_EQ(UI_STATE_NORMAL, transport().get_ui_state());
}

TEST_F(FacadeTest, StandInSceneShowsTheOverlayOnceAndKicksOnce) {
    // With no scene set, the facade falls back to its own handling, which is observed through the
    // log.
    net->setSceneEvents(nullptr);
    engine::LogCapture log;
    // Each state is held for one check. Unlike the recording scene, which is told to show on each
    // waiting check, the fallback must log the overlay once for two waiting checks and its removal
    // once for two normal ones.
    const UIState states[] = {UI_STATE_WATTING, UI_STATE_WATTING, UI_STATE_NORMAL, UI_STATE_NORMAL, UI_STATE_KICK};
    for (UIState state : states) {
        transport().set_ui_state(state);
        scheduler.update(1.0f);
    }
    // Two more checks after the kick prove that it is not raised again, because handling it has
    // put the state back to normal.
    scheduler.update(1.0f);
    scheduler.update(1.0f);
    EXPECT_EQ(1u, log.count("connecting overlay shown"));
    EXPECT_EQ(1u, log.count("connecting overlay removed"));
    EXPECT_EQ(1u, log.count("Fatal type:2 errNumber:0"));
    EXPECT_EQ(UI_STATE_NORMAL, transport().get_ui_state());
}

TEST_F(FacadeTest, StandInSceneResetsTheFacadeOnAFatalNumber) {
    net->setSceneEvents(nullptr);
    queue(MSG_PLAYER_STATUS, R"({"errno":101})", 150);
    queue(MSG_FRIEND_LIST, "{}", 151);
    EXPECT_EQ(0, net->receieveMessage(MSG_PLAYER_STATUS));
    // The second reply is gone, so the fallback resets the facade just as the recording scene
    // does.
    EXPECT_EQ(0u, transport().receive_count());
}

TEST(NetManagerText, Gb2312AddressesAreConvertedAndBadBytesGiveEmptyText) {
    struct Case {
        std::string in;
        std::string out;
    };
    // ASCII passes through unchanged. Bytes that are not valid GB2312 give empty text, not a
    // partial result. The last row turns 8 bytes into 12, so an output buffer no larger than the
    // input would cut it short.
    const Case cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"8101", "8101"},
        {"", ""},
        {"\xd6\xd0", "\xe4\xb8\xad"},
        {"\xff\xff", ""},
        // Three UTF-8 bytes for every two: the output needs half as much again as the input.
        {"\xd6\xd0\xce\xc4\xb5\xd8\xd6\xb7", "\xe4\xb8\xad\xe6\x96\x87\xe5\x9c\xb0\xe5\x9d\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.out, NetManager::convertGb2312ToUtf8(c.in)) << c.in;
}
