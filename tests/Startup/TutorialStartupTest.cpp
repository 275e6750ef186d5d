// The start-up of a player whose main tutorial is at a playable step: the
// tutorial's tables come with the data archive, the branch is chosen after
// the player status, and the hub opens with that step's first page.

#include <fstream>
#include <nlohmann/json.hpp>

#include "Battle/Scene/GameScene.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/PlayerManager.h"
#include "StartupFixture.h"
#include "Tutorial/TutorialClickHome.h"
#include "Tutorial/TutorialDialog.h"
#include "Tutorial/TutorialDialogEnterAdv.h"
#include "Tutorial/TutorialManager.h"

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
    ASSERT_NE(dynamic_cast<TutorialDialog*>(page), nullptr) << "the sample's welcome page";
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

// The sample's first step: the welcome dialog's two pages, the guide to the
// home page, then the battle entry, which the local server answers and
// which starts the tutorial battle.
TEST_F(StartupTest, TheSampleTutorialsFirstStepLeadsFromTheWelcomeToTheTutorialBattle) {
    std::ifstream in(fixturePath("returning_player.json"));
    nlohmann::json fixture = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(fixture.is_object());
    fixture["status"]["tutoriallist"][0] = 0;
    const std::string path = dir() + "tutorial_player.json";
    std::ofstream(path) << fixture.dump();
    ASSERT_TRUE(game.loadFixture(path));
    game.setGateMode(devserver::GateMode::DataUpdate, "1.9.1");
    enterGame();
    ASSERT_TRUE(reachHub());
    auto page = [&] { return hub() ? hub()->getChildByTag(TutorialManager::kPageTag) : nullptr; };

    ASSERT_NE(dynamic_cast<TutorialDialog*>(page()), nullptr);
    app.tap({100, 100});
    EXPECT_EQ(dynamic_cast<TutorialDialog*>(page())->getCurrentPage(), 1u);
    app.tap({100, 100});
    settle(2);
    ASSERT_NE(dynamic_cast<TutorialClickHome*>(page()), nullptr) << "the guide to the home page";
    app.tap({284, 176});
    // The entry page asks for the stage at once and closes on the reply,
    // which a quick server can send before the next frame.
    ASSERT_NE(dynamic_cast<TutorialDialogEnterAdv*>(page()), nullptr) << "the battle entry follows the guide";

    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GameScene*>(app.runningScene()) != nullptr; }));
    const std::vector<nlohmann::json> entered = game.enteredStages();
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.back(), nlohmann::json({{"stageid", 0}, {"partner", -1}, {"teamid", -1}, {"type", 4}}));
    AdventureManager* adventure = AdventureManager::getInstance();
    EXPECT_EQ(adventure->getAdvStageType(), STAGE_TYPE_TUTORIAL);
    EXPECT_EQ(adventure->getAdvGroupID(), AdventureManager::kTutorialGroupID);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerTutorialStep(0), 1) << "the first step is done";
    EXPECT_EQ(game.tutorialPoints(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(fatalDialog(), nullptr);

    TutorialManager::getInstance()->setIsTutorialRunning(false);
    TutorialManager::getInstance()->setMainStepTable({});
}

// The returning player has every branch behind them; the new player starts
// the main tutorial, so that the run with a new account lands on its first
// page after the name entry.
TEST_F(StartupTest, TheMainCommandsReturningPlayerHasFinishedEveryBranchAndTheNewPlayerStartsTheMainTutorial) {
    struct Case {
        const char* fixture;
        int firstBranch;  // the main tutorial's step
        bool tutorial;
    } cases[] = {
        {"returning_player.json", 99, false},
        {"new_player.json", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        std::ifstream in(fixturePath(c.fixture));
        nlohmann::json fixture = nlohmann::json::parse(in, nullptr, false);
        const nlohmann::json& branches = fixture["status"]["tutoriallist"];
        ASSERT_EQ(branches.size(), static_cast<std::size_t>(TutorialManager::kBranchCount));
        EXPECT_EQ(branches[0], c.firstBranch);
        for (std::size_t branch = 1; branch < branches.size(); ++branch) EXPECT_EQ(branches[branch], 99) << branch;

        ASSERT_TRUE(game.loadFixture(fixturePath(c.fixture)));
        game.install();
        ThirdPartySDKManager::getInstance()->resetState();
        game.setGateMode(devserver::GateMode::DataUpdate, "1.9.1");
        enterGame();
        ASSERT_TRUE(stepUntil([&] {
            if (machine->getStep() == 11 && machine->getNickname().empty()) machine->nickNameSelect("Pip");
            return hub() != nullptr && net->isNotifyTimerOn();
        }));
        EXPECT_EQ(TutorialManager::getInstance()->getIsTutorialRunning(), c.tutorial);
        engine::Node* page = hub()->getChildByTag(TutorialManager::kPageTag);
        EXPECT_EQ(dynamic_cast<TutorialDialog*>(page) != nullptr, c.tutorial);
        if (c.tutorial) {
            EXPECT_EQ(TutorialManager::getInstance()->getCurrentBranch(), 0);
        }
        TutorialManager::getInstance()->setIsTutorialRunning(false);
        TutorialManager::getInstance()->setMainStepTable({});
        TearDown();
        SetUp();
    }
}
