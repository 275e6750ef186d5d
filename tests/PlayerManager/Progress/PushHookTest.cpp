/*
 * Sends server pushes through the network facade and checks that they change the player,
 * achievement and quest state. Frames are queued on the transport, notifyCheck takes them off, and
 * the events object passes them to the three managers. Nothing changes until notifyCheck runs, so
 * it has to come between queueing and checking.
 */
#include <gtest/gtest.h>

#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerStateEvents.h"
#include "PlayerStateFixture.h"

namespace {

// The push check of the facade reaches the three managers through the hooks.
class PushHooks : public PlayerStateFixture {
protected:
    void SetUp() override {
        // The base goes first: it creates the facade that the hooks are set on and the tables that
        // pm() reads.
        PlayerStateFixture::SetUp();
        _achievements = new AchievementManager();
        _quests = new DailyQuestManager();
        _events = std::make_unique<PlayerStateEvents>(&pm(), _achievements, _quests);
        _net->setPlayerEvents(_events.get());
        _net->setSceneEvents(&scene);
        connectFacade();
    }
    void TearDown() override {
        // The facade holds plain pointers to the hooks, so they are taken off before the managers
        // behind them are released.
        _net->setPlayerEvents(nullptr);
        _net->setSceneEvents(nullptr);
        _achievements->release();
        _quests->release();
        PlayerStateFixture::TearDown();
    }

    AchievementManager* _achievements = nullptr;
    DailyQuestManager* _quests = nullptr;
    std::unique_ptr<PlayerStateEvents> _events;
};

TEST_F(PushHooks, MailFriendAchievementAndQuestPushesChangeThePlayerState) {
    pm().setupMailList({VariantMap{{"mailid", 9}}, VariantMap{{"mailid", 5}}});
    pm().setupFriendList({VariantMap{{"userid", 1}, {"time", 0}}, VariantMap{{"userid", 2}, {"time", 0}}});
    // Two steps give the valid indexes 0 and 1, so in the push below [1,40] sets a step and [6,1]
    // falls outside.
    _achievements->setupAchievementStep({0, 0});
    _quests->setupQuestInfoList({VariantList{3, 0, 0}, VariantList{4, 0, 0}});

    queuePush(MSG_MAIL_NOTIFY, R"({"mailid":7,"isread":0})");
    queuePush(MSG_FRIEND_ADD_NOTIFY, R"({"userid":3,"time":0})");
    queuePush(MSG_FRIEND_REMOVE_NOTIFY, R"({"userid":1})");
    queuePush(MSG_FRIEND_TIME_NOTIFY, R"({"userid":2,"time":900})");
    queuePush(MSG_ACHIEVEMENT_NOTIFY, R"({"list":[[1,40],[6,1]]})");
    queuePush(MSG_QUEST_NOTIFY, R"({"list":[3],"overdue_list":[]})");
    _net->notifyCheck(0.0f);

    VariantList mailbox = pm().getMailList();
    ASSERT_EQ(mailbox.size(), 3u);
    EXPECT_EQ(mailbox[1].at("mailid").asInt(), 7);
    EXPECT_TRUE(pm().hasNewMail());
    EXPECT_FALSE(pm().isPlayerAlreadyFriend(1));
    EXPECT_TRUE(pm().isPlayerAlreadyFriend(3));
    EXPECT_EQ(engine::lookup(pm().getFriendDescByFriendUserID(2), "time").asInt(), 900);
    EXPECT_EQ(_achievements->getAchievementStep(1), 40);
    EXPECT_EQ(_achievements->getNotifyQueue().size(), 1u) << "the notice outside the list is ignored";
    EXPECT_TRUE(_quests->hasNewQuest());
    EXPECT_EQ(_quests->getNotifyQueue(), (VariantList{3}));

    // Quest 4 is overdue and goes, 8 was never in the list and does no harm, and 3 stays.
    queuePush(MSG_QUEST_NOTIFY, R"({"list":[],"overdue_list":[4,8]})");
    _net->notifyCheck(0.0f);
    EXPECT_TRUE(_quests->getQuestInfo(4).empty());
    EXPECT_FALSE(_quests->getQuestInfo(3).empty());
}

}  // namespace
