// The start-up lands on the hub's home page with its top bar drawn from the
// player the load chain brought in (tools/devserver/fixtures/returning_player.json).

#include "Core/LabelText.h"
#include "Startup/StartupFixture.h"
#include "UIScene/Economy/HomeLayer.h"
#include "UIScene/Economy/NavigatorLayer.h"

TEST_F(StartupTest, TheHubsTopBarShowsTheLoadedPlayer) {
    // The top bar runs on the home page; the entry's dialogs would pause it.
    skipHubEntryDialogs();
    // The data set this installation already holds (no update is due).
    const std::string resources = std::string(GAME_SOURCE_DIR) + "/Resources/";
    files().setSearchPaths(
        {dir(), resources + "BuilderExport/", resources + "Language/", std::string(GAME_BINARY_DIR) + "/data/"});
    enterGame();
    ASSERT_TRUE(reachHub());
    auto* nav = dynamic_cast<NavigatorLayer*>(hub()->getNavLayer());
    ASSERT_NE(nav, nullptr) << "the hub has no top bar";
    EXPECT_EQ(hub()->getChildByTag(UI_TAG_NAVIGATOR), nav);
    // No notice board in this build: the player starts on the home page.
    EXPECT_NE(dynamic_cast<HomeLayer*>(hub()->getChildByTag(UI_TAG_BASE_LAYER)), nullptr);
    app.step();

    auto text = [&](int tag) { return LabelText::get(nav->getChildByTag(tag)); };
    // 4500 experience: level 8 of the sample table (4160 to 5220).
    EXPECT_EQ(text(NavigatorLayer::kExpLabel), "340/1060");
    EXPECT_EQ(text(NavigatorLayer::kLevelLabel), "9");
    EXPECT_EQ(text(NavigatorLayer::kEnergyLabel), "42/38");
    EXPECT_EQ(text(NavigatorLayer::kNameLabel), "Tamsin");
    EXPECT_EQ(text(NavigatorLayer::kGoldLabel), "15230");
    EXPECT_EQ(text(NavigatorLayer::kDiamondLabel), "85");
    EXPECT_EQ(text(NavigatorLayer::kFeatLabel), "10");
    EXPECT_EQ(text(NavigatorLayer::kPlayerIdLabel), "5001");
    EXPECT_EQ(text(NavigatorLayer::kAnimalLevelLabel), "26");
    EXPECT_EQ(text(NavigatorLayer::kServerLabel), "Local server");

    // Energy above the maximum: no countdown. An unread mail, the first
    // login of the day and the free gold draw light their badges.
    EXPECT_FALSE(nav->getChildByTag(NavigatorLayer::kEnergyTimeLabel)->isVisible());
    EXPECT_TRUE(nav->getChildByTag(NavigatorLayer::kMailBadge)->isVisible());
    EXPECT_TRUE(nav->getChildByTag(NavigatorLayer::kHomeBadge)->isVisible());
    EXPECT_TRUE(nav->getChildByTag(NavigatorLayer::kSummonBadge)->isVisible());
}
