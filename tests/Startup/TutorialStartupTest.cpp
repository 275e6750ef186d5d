// The start-up of a player whose main tutorial is at a playable step: the
// tutorial's tables come with the data archive, the branch is chosen after
// the player status, and the hub opens with that step's first page.

#include <fstream>
#include <nlohmann/json.hpp>

#include "StartupFixture.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTouchDialogLayer.h"

namespace {

constexpr uint32_t kTutorialPoint = 5024;

}  // namespace

TEST_F(StartupTest, APlayerAtAPlayableMainStepLandsOnTheHubWithThatStepsFirstPage) {
    std::ifstream in(fixturePath("returning_player.json"));
    nlohmann::json fixture = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(fixture.is_object());
    fixture["status"]["tutoriallist"][0] = 0;
    const std::string path = dir() + "tutorial_player.json";
    std::ofstream(path) << fixture.dump();
    ASSERT_TRUE(game.loadFixture(path));
    game.setGateMode(devserver::GateMode::DataUpdate, "1.9.1");  // the sample tables

    enterGame();
    ASSERT_TRUE(reachHub());
    TutorialManager* tutorial = TutorialManager::getInstance();
    EXPECT_TRUE(tutorial->getIsTutorialRunning());
    EXPECT_EQ(tutorial->getCurrentBranch(), 0);
    engine::Node* page = hub()->getChildByTag(TutorialManager::kPageTag);
    ASSERT_NE(dynamic_cast<TutorialTouchDialogLayer*>(page), nullptr) << "the sample's welcome page";
    EXPECT_EQ(page->getLocalZOrder(), TutorialManager::kPageZOrder);
    EXPECT_TRUE(app.log().contains("Tutorial: Tutorial_Welcome_iphone5.uilx step:1"));
    EXPECT_EQ(hub()->getChildByTag(UI_TAG_DIALOG), nullptr) << "the tutorial comes before the notices";

    // Its checkpoint reaches the server, which does not answer it.
    ASSERT_TRUE(stepUntil([&] { return !game.tutorialPoints().empty(); }));
    EXPECT_EQ(game.tutorialPoints(), std::vector<int>{1});
    settle(30);
    EXPECT_EQ(net->newMessage(MSG_TUTORIAL_POINT), 0);
    EXPECT_EQ(fatalDialog(), nullptr);

    tutorial->setIsTutorialRunning(false);
    tutorial->setMainStepTable({});
}

TEST_F(StartupTest, TheMainCommandsFixturesKeepEveryBranchFinished) {
    for (const char* name : {"returning_player.json", "new_player.json"}) {
        SCOPED_TRACE(name);
        std::ifstream in(fixturePath(name));
        nlohmann::json fixture = nlohmann::json::parse(in, nullptr, false);
        ASSERT_EQ(fixture["status"]["tutoriallist"].size(), static_cast<std::size_t>(TutorialManager::kBranchCount));
    }
    game.setGateMode(devserver::GateMode::DataUpdate, "1.9.1");
    enterGame();
    ASSERT_TRUE(reachHub());
    EXPECT_FALSE(TutorialManager::getInstance()->getIsTutorialRunning());
    EXPECT_EQ(hub()->getChildByTag(TutorialManager::kPageTag), nullptr);
}
