/*
 * Checks the loading screen and the drifting clouds of the background, each built from a layout
 * without a battle around it. The screen's states are read through the timeline last run, its tips
 * through the child nodes by tag. Tips and cloud speeds follow the second of the app clock, so a
 * test moves that clock or keeps it still to decide whether a draw repeats.
 */
#include "Battle/Scene/BackgroundLayer.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "SceneFixture.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/FiniteTimeAction.h"
#include "engine/scene/Sprite.h"

namespace {

class LoadingTest : public SceneTest {
protected:
    // Adds the sprite frames before reading the layout, since pictures are looked up by name in
    // that cache. A wrong root class records a failure and gives null, so callers assert on the
    // result before using it.
    LoadingLayerBattle* readLoading() {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Hud.plist");
        auto* layer = dynamic_cast<LoadingLayerBattle*>(
            LayoutManager::readNodeGraph(LayoutManager::uiFileName("System_Battle_Loading_%s.uilx"), nullptr));
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    static bool shown(engine::Node* layer, int tag) { return layer->getChildByTag(tag)->isVisible(); }
    static engine::SpriteFrame* picture(engine::Node* layer) {
        return static_cast<engine::Sprite*>(layer->getChildByTag(0))->getSpriteFrame();
    }
    static engine::SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(name);
    }
};

// The valid states run from 0 to 8: 12 is cut to 8, -3 is raised to 0, and 5 stays.
TEST_F(LoadingTest, LoadingStatesAreClampedToTheNineTimelines) {
    LoadingLayerBattle* layer = readLoading();
    ASSERT_NE(layer, nullptr);
    engine::TimelineManager* timelines = engine::TimelineManager::fromNode(layer);
    const std::pair<int, const char*> cases[] = {
        {12, "arrange_loading_8"}, {-3, "arrange_loading_0"}, {5, "arrange_loading_5"}};
    for (const auto& [state, timeline] : cases) {
        layer->setLoadingState(state);
        EXPECT_EQ(timelines->getLastRunTimelineName(), timeline) << state;
    }
    layer->setLoadingState(4);
    layer->resetLoadingState();
    EXPECT_EQ(timelines->getLastRunTimelineName(), "arrange_loading_0");
}

// Group -100 gives the fixed tip 100, a picture with the nodes 1 to 4 hidden. A running challenge
// goes before the group, which is still set, and brings a drawn tip and its texts.
TEST_F(LoadingTest, TheTutorialGroupShowsTipOneHundredWithoutTextsUnlessAnotherModeRuns) {
    AdventureManager::getInstance()->setupAdvGroupID(-100);
    LoadingLayerBattle* layer = readLoading();
    ASSERT_NE(layer, nullptr);
    layer->initLoadingTip();
    EXPECT_EQ(layer->getTip(), 100);
    EXPECT_EQ(picture(layer), frame("tips_100.png"));
    for (int tag : {1, 2, 3, 4}) EXPECT_FALSE(shown(layer, tag)) << tag;

    ChallengeManager::getInstance()->setIsRuningChallenge(true);
    LocalizationManager::getInstance()->setLocalName("en");
    layer->initLoadingTip();
    // The tip is drawn, so the test checks its range and builds the names from the result: tip 7
    // needs tips_7.png and TIP_DESC_7_1 to TIP_DESC_7_3.
    const int tip = layer->getTip();
    ASSERT_GE(tip, 0);
    ASSERT_LE(tip, 20);
    EXPECT_EQ(picture(layer), frame("tips_" + std::to_string(tip) + ".png"));
    LocalizationManager* texts = LocalizationManager::getInstance();
    for (int line = 1; line <= 3; ++line) {
        EXPECT_TRUE(shown(layer, line));
        const std::string key = "TIP_DESC_" + std::to_string(tip) + "_" + std::to_string(line);
        EXPECT_EQ(LabelText::get(layer->getChildByTag(line)), texts->getLocalStringByKey(key));
        // Two empty texts would also be equal, so the text must hold something.
        EXPECT_FALSE(texts->getLocalStringByKey(key).empty()) << "the sample texts hold every tip line";
    }
    EXPECT_TRUE(shown(layer, 4));
    LocalizationManager::getInstance()->setLocalName("");
}

TEST_F(LoadingTest, TipsDrawnWithinOneSecondRepeatAndFollowTheClock) {
    LoadingLayerBattle* layer = readLoading();
    ASSERT_NE(layer, nullptr);
    std::vector<int> tips;
    for (int second = 0; second < 8; ++second) {
        layer->initLoadingTip();
        const int first = layer->getTip();
        // 0.4 and 0.6 add up to one second: the first step stays within the same second, the
        // second reaches the next, so the eight rounds use eight different seconds.
        app.clock().advance(0.4);
        layer->initLoadingTip();
        EXPECT_EQ(layer->getTip(), first) << "reseeded from the same second";
        tips.push_back(first);
        app.clock().advance(0.6);
    }
    std::sort(tips.begin(), tips.end());
    // std::unique drops equal neighbours, hence the sort. Two different tips among eight are
    // enough, since separate seconds may draw the same one.
    EXPECT_GT(std::unique(tips.begin(), tips.end()) - tips.begin(), 1) << "other seconds, other tips";
}

TEST_F(LoadingTest, CloudsUpToTheFirstMissingTagDriftAndRestartWithOneSpeedPerSecond) {
    writeLayout("Layer_clouds.uilx", R"({"root": {"class": "BackgroundLayer", "children": [
        {"class": "Sprite", "properties": {"tag": 0, "position": [100, 280]}},
        {"class": "Sprite", "properties": {"tag": 1, "position": [300, 260]}},
        {"class": "Sprite", "properties": {"tag": 3, "position": [200, 240]}}]}})");
    engine::Scene* scene = engine::Scene::create();
    scenes->changeScene(scene);
    app.step();
    auto* background = dynamic_cast<BackgroundLayer*>(LayoutManager::readNodeGraph("Layer_clouds.uilx", nullptr));
    ASSERT_NE(background, nullptr);
    scene->addChild(background);
    background->setupWithScenewithRandomLevel(nullptr, 2);
    app.step(2);
    auto drift = [&](int tag) {
        return background->getChildByTag(tag)->getActionByTag(BackgroundLayer::kCloudActionTag);
    };
    EXPECT_NE(drift(0), nullptr);
    EXPECT_NE(drift(1), nullptr);
    EXPECT_EQ(drift(3), nullptr) << "tag 2 is missing, so the list ends there";
    ASSERT_NE(background->getRagePicture(), nullptr);
    EXPECT_EQ(background->getRagePicture()->getOpacity(), 0);
    EXPECT_EQ(background->getVariant(), 2);

    engine::Node* cloud = background->getChildByTag(0);
    // Clears the running drift, so that the lookup by tag finds the new action.
    cloud->stopAllActions();
    background->setCloudMove(cloud);
    const float first = static_cast<engine::FiniteTimeAction*>(drift(0))->getDuration();
    EXPECT_EQ(cloud->getPositionX(), -200.0f);
    cloud->stopAllActions();
    background->setCloudMove(cloud);
    EXPECT_EQ(static_cast<engine::FiniteTimeAction*>(drift(0))->getDuration(), first) << "the same second";
    // The path is the window width plus 400 and the speed 10 to 30 units a second; a window 480
    // wide would give 880 units and 29.3 to 88 seconds.
    const float window = engine::Director::getInstance()->getWinSize().width;
    EXPECT_GE(first, (window + 400) / 30.0f);
    EXPECT_LE(first, (window + 400) / 10.0f);
}

}  // namespace
