// The daily return against the local server: the hub's first entry opens
// the notice board, reading its notice tells the server, closing it opens
// the login-bonus calendar, whose claim credits and closes into the home
// page; then an achievement tier and a daily quest are claimed. The
// server's record agrees with the client at the end.

#include <gtest/gtest.h>

#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Startup/StartupFixture.h"
#include "UIScene/Economy/AchievementLayer.h"
#include "UIScene/Economy/AchievementScroll.h"
#include "UIScene/Economy/DailyQuestLayer.h"
#include "UIScene/Economy/NoticeLayer.h"
#include "UIScene/Economy/TotalBonusLayer.h"

namespace {

using json = nlohmann::json;

// Works on the hub's children: at() finds a page or dialog by its tag and received() searches the
// ids the server has logged. Each claim is pressed on the page itself, awaited with stepUntil,
// then checked against a running gold sum, and the server's own record is read once at the end.
class DailyReturnRoadTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        std::vector<std::string> paths = files().getSearchPaths();
        // The built tables go to the end of the list, so the directories the base fixture set up
        // keep their places ahead of them.
        paths.push_back(std::string(GAME_BINARY_DIR) + "/data/");
        files().setSearchPaths(paths);
    }
    template <class T>
    T* at(int tag) const {
        // Null when there is no hub, no child under the tag or a child of another class, so one
        // ASSERT_NE covers all three.
        return hub() ? dynamic_cast<T*>(hub()->getChildByTag(tag)) : nullptr;
    }
    bool received(uint32_t id) const {
        for (const auto& record : server.received())
            if (record.id == id) return true;
        return false;
    }
};

TEST_F(DailyReturnRoadTest, TheBoardAndTheCalendarMeetTheFirstEntryAndEveryClaimLandsOnBothSides) {
    enterGame();
    ASSERT_TRUE(reachHub());
    PlayerManager* player = PlayerManager::getInstance();
    const int gold = player->getPlayerGold();
    // The server's gold is noted apart from the client's, so each side is later measured by its
    // own gain.
    const int recordGold = game.record()["status"]["gold"].get<int>();

    auto* board = at<NoticeLayer>(UI_TAG_DIALOG);
    ASSERT_NE(board, nullptr) << "the board opens on the first entry";
    ASSERT_TRUE(stepUntil([&] { return net->isNoticeReadAt(0); }));
    EXPECT_NE(bodyOf(1008).find("{\"index\":0}"), std::string::npos) << bodyOf(1008);
    board->cancelPress(nullptr);

    // The calendar takes the board's tag and is looked up with no step in between, so cancelPress
    // has to put it up before it returns.
    auto* calendar = at<TotalBonusLayer>(UI_TAG_DIALOG);
    ASSERT_NE(calendar, nullptr) << "the first login of the day";
    ASSERT_TRUE(stepUntil([&] { return calendar->getNetState() == NET_DIALOG_IDLE; }));
    EXPECT_EQ(player->getPlayerTotalLogin(), 3);
    calendar->claimPress(nullptr);
    // Both halves are needed: the dialog must be gone and the base layer must be the home page.
    ASSERT_TRUE(stepUntil([&] {
        engine::Node* base = hub()->getChildByTag(UI_TAG_BASE_LAYER);
        return !hub()->getChildByTag(UI_TAG_DIALOG) && base && UIScene::classNameOf(*base) == "HomeLayer";
    }));
    EXPECT_EQ(player->getPlayerGold(), gold + 800);
    EXPECT_FALSE(player->getFirstLogin());

    hub()->showAchievementLayer();
    auto* achievements = at<AchievementLayer>(UI_TAG_LAYER);
    ASSERT_NE(achievements, nullptr);
    ASSERT_TRUE(stepUntil([&] { return achievements->getNetState() == NET_LAYER_IDLE; }));
    ASSERT_NE(achievements->getList()->getPad(0), nullptr);
    achievements->getPress(0);
    ASSERT_TRUE(stepUntil([&] { return AchievementManager::getInstance()->getRewardStep(0) == 1; }));
    // Claims add up: 800 from the calendar and 2000 from the achievement make 2800 above the
    // start.
    EXPECT_EQ(player->getPlayerGold(), gold + 800 + 2000);

    hub()->showDailyQuestLayer();
    auto* quests = at<DailyQuestLayer>(UI_TAG_LAYER);
    ASSERT_NE(quests, nullptr);
    ASSERT_TRUE(stepUntil([&] { return quests->getNetState() == NET_LAYER_IDLE; }));
    quests->getPress(1);
    // The page was already idle before the press, so idle alone could pass at once; the logged
    // request 8001 shows that the claim went out.
    ASSERT_TRUE(stepUntil([&] { return received(8001) && quests->getNetState() == NET_LAYER_IDLE; }));
    EXPECT_EQ(player->getPlayerGold(), gold + 800 + 2000 + 1500);
    EXPECT_FALSE(DailyQuestManager::getInstance()->hasNewQuest());

    const json record = game.record();
    EXPECT_EQ(record["notices"][0]["isread"], 1);
    EXPECT_FALSE(record["loginbonus"].get<bool>());
    EXPECT_EQ(record["achievements"]["rewardlist"][0], 1);
    EXPECT_EQ(record["quests"][0][2], 2);
    // The server must show the same 4300 gain as the client, counted from its own starting gold.
    EXPECT_EQ(record["status"]["gold"].get<int>(), recordGold + 800 + 2000 + 1500);
    EXPECT_EQ(fatalDialog(), nullptr);
}

}  // namespace
