/*
 * Plays timelines read from one layout file and checks what they do to the nodes, step by step.
 * SetUp builds the root, its badge and its timeline manager; a test then starts a timeline by name
 * and steps the director by chosen amounts of time. Results show in the node properties, in the
 * journal the callbacks write to and in the list of completed names. Time advances only for a root
 * on the running scene, so the root must be added before a step is expected to move anything.
 */
#include <gtest/gtest.h>

#include "LayoutTestClasses.h"
#include "engine/layout/LayoutDocumentCache.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

using namespace engine;
using namespace layouttest;

namespace {

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        _savedPaths = FileUtils::getInstance().getSearchPaths();
        // Lets the layout file be found by its bare name. The search paths belong to a shared
        // instance, so TearDown puts the saved ones back.
        FileUtils::getInstance().setSearchPaths({GAME_SOURCE_DIR "/tests/engine/layout/fixtures"});
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(0, 0, 40, 20)),
                                                        "btn.png");
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(40, 0, 10, 12)),
                                                        "icon.png");
        journal().clear();
        _owner = new TestOwner();
        // Gives back the reference that came with new, leaving the RefPtr as the holder.
        _owner->release();
        _scene = _app.runScene(Scene::create());
        RefPtr<NodeLoaderLibrary> library(makeLibrary());
        _root = LayoutReader::create(library.get())->readNodeGraphFromFile("Elm_Timeline.uilx", _owner.get());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use the root,
        // badge and manager without checking them again.
        ASSERT_NE(_root, nullptr);
        _holder = _root;  // some tests keep it off the scene across frames
        _badge = dynamic_cast<Sprite*>(_root->getChildByTag(1));
        ASSERT_NE(_badge, nullptr);
        _timelines = TimelineManager::fromNode(_root);
        ASSERT_NE(_timelines, nullptr);
        _timelines->setTimelineCompletedCallback([this](const std::string& name) { _completed.push_back(name); });
    }
    void TearDown() override { FileUtils::getInstance().setSearchPaths(_savedPaths); }

    // Declared first and so destroyed last: the owner and the held root are released while the
    // director still exists.
    HeadlessDirector _app;
    RefPtr<TestOwner> _owner;
    Scene* _scene = nullptr;
    Node* _root = nullptr;
    RefPtr<Node> _holder;
    Sprite* _badge = nullptr;
    TimelineManager* _timelines = nullptr;
    std::vector<std::string> _completed;
    std::vector<std::string> _savedPaths;
};

// The state expected at one time. The two lists are cumulative: they hold everything since the
// start, not just what fired at that moment.
struct Moment {
    float time;
    bool visible;
    float x;
    int opacity;
    float rotation;
    const char* frame;
    std::vector<std::string> callbacks;
    std::vector<std::string> completed;
};

TEST_F(TimelineTest, ArrangeSetsEachPropertyAtItsKeyframesAndFiresCallbacksOnceInOrder) {
    // Position moves 100 units in one second, so 0.25 s gives 25. Opacity goes from 0 to 255 in
    // half a second; its midpoint, 127.5, is expected as 128. The first row wants the starting
    // values with an empty journal, and the last one checks that nothing moves or fires after the
    // end.
    const std::vector<Moment> moments = {
        {0.0f, false, 0, 0, 0, "icon.png", {}, {}},
        {0.25f, false, 25, 128, 0, "icon.png", {"start", "first"}, {}},
        {0.5f, true, 50, 255, 0, "icon.png", {"start", "first", "second"}, {}},
        {0.75f, true, 75, 255, 0, "btn.png", {"start", "first", "second"}, {}},
        {1.0f, true, 100, 255, 90, "btn.png", {"start", "first", "second"}, {"arrange_x"}},
        {1.25f, true, 100, 255, 90, "btn.png", {"start", "first", "second"}, {"arrange_x"}},
    };
    _scene->addChild(_root);
    ASSERT_TRUE(_timelines->runTimelineNamed("arrange_x"));
    float now = 0.0f;
    for (const Moment& m : moments) {
        // Steps by the difference from the previous row. The first row has none, so it is checked
        // before any frame runs. Multiples of 0.25 are exact in a float, so the steps add up to
        // exactly the listed times.
        if (m.time > now) _app.stepWithDelta(m.time - now);
        now = m.time;
        SCOPED_TRACE(testing::Message() << "at " << m.time << " s");
        EXPECT_EQ(_badge->isVisible(), m.visible);
        EXPECT_FLOAT_EQ(_badge->getPositionX(), m.x);
        EXPECT_EQ(_badge->getOpacity(), m.opacity);
        EXPECT_FLOAT_EQ(_badge->getRotation(), m.rotation);
        EXPECT_EQ(_badge->getSpriteFrame(), SpriteFrameCache::getInstance()->findSpriteFrameByName(m.frame));
        EXPECT_EQ(journal(), m.callbacks);
        EXPECT_EQ(_completed, m.completed);
    }
    // The timeline animates the root as well as the badge.
    EXPECT_EQ(_root->getScaleY(), 4.0f);
    EXPECT_EQ(_timelines->getLastRunTimelineName(), "arrange_x");
    EXPECT_EQ(_timelines->getLastCompletedTimelineName(), "arrange_x");
    EXPECT_FALSE(_timelines->isRunning());
}

TEST_F(TimelineTest, OneLongFrameFiresEveryCallbackOnceThenTheEnd) {
    _scene->addChild(_root);
    _timelines->runTimelineNamed("arrange_x");
    // One step far longer than the one-second timeline passes all its callbacks at once; the three
    // steps after it would expose a second firing.
    _app.stepWithDelta(5.0f);
    _app.step(3);
    EXPECT_EQ(journal(), (std::vector<std::string>{"start", "first", "second"}));
    EXPECT_EQ(_completed, (std::vector<std::string>{"arrange_x"}));
    EXPECT_FLOAT_EQ(_badge->getPositionX(), 100);
}

TEST_F(TimelineTest, APausedOrAbsentRootDoesNotAdvance) {
    _timelines->runTimelineNamed("arrange_x");
    _app.stepWithDelta(0.5f);  // not on the running scene yet
    EXPECT_FLOAT_EQ(_badge->getPositionX(), 0);
    EXPECT_TRUE(journal().empty());

    _scene->addChild(_root);
    // Time spent off the scene is not made up for: the badge stands at 25, not at the 75 that 0.5
    // + 0.25 seconds would give.
    _app.stepWithDelta(0.25f);
    EXPECT_FLOAT_EQ(_badge->getPositionX(), 25);

    _root->onExit();  // what a page pause does
    _app.stepWithDelta(0.5f);
    EXPECT_FLOAT_EQ(_badge->getPositionX(), 25);
    EXPECT_EQ(journal(), (std::vector<std::string>{"start", "first"}));

    _root->onEnter();
    // Play resumes where it stopped, so 0.25 + 0.25 gives 50. Counting the paused half second
    // would have reached the end and reported completion.
    _app.stepWithDelta(0.25f);
    EXPECT_FLOAT_EQ(_badge->getPositionX(), 50);
    EXPECT_TRUE(_completed.empty());
}

TEST_F(TimelineTest, RunningAnotherTimelineStopsTheFirstWithoutCompletingIt) {
    _scene->addChild(_root);
    _timelines->runTimelineNamed("arrange_x");
    _app.stepWithDelta(0.25f);
    // Switches after "first" and before "second", so a journal without "second" proves the old
    // timeline stopped.
    ASSERT_TRUE(_timelines->runTimelineNamed("arrange_y"));
    EXPECT_EQ(_badge->getPosition(), Vec2(0, 50));  // its time-0 keyframe applies at once
    _app.stepWithDelta(0.5f);
    // Together the steps run well past the one second at which arrange_x would have completed, had
    // it still been running.
    _app.stepWithDelta(1.0f);
    EXPECT_EQ(_completed, (std::vector<std::string>{"arrange_y"}));
    EXPECT_EQ(journal(), (std::vector<std::string>{"start", "first"}));
    EXPECT_EQ(_timelines->getLastRunTimelineName(), "arrange_y");
}

TEST_F(TimelineTest, AnUnknownNameIsRefusedAndTheRunningTimelineGoesOn) {
    _scene->addChild(_root);
    _timelines->runTimelineNamed("arrange_x");
    // The refusal is reported by the return value and a log line, and must not disturb the current
    // run.
    EXPECT_FALSE(_timelines->runTimelineNamed("arrange_missing"));
    EXPECT_TRUE(_app.log().contains("timeline \"arrange_missing\" not found"));
    EXPECT_EQ(_timelines->getRunningTimelineName(), "arrange_x");
}

TEST_F(TimelineTest, ACallbackMayRemoveTheRootItAnimates) {
    _scene->addChild(_root);
    // Replaces the collector set in SetUp. The root leaves the scene while its own timeline is
    // finishing; _holder still keeps it alive, and the later steps show that frames go on without
    // it.
    _timelines->setTimelineCompletedCallback([this](const std::string&) { _root->removeFromParent(); });
    _timelines->runTimelineNamed("arrange_y");
    _app.stepWithDelta(0.5f);
    _app.step(2);
    EXPECT_EQ(_scene->getChildrenCount(), 0u);
}

TEST_F(TimelineTest, TimelinesAddedWhileOneRunsLeaveItRunningToItsEnd) {
    _scene->addChild(_root);
    _timelines->runTimelineNamed("arrange_y");
    // Names before and after the running one, and many: the timelines move.
    for (const char* name : {"arrange_a", "arrange_b", "arrange_z", "arrange_c", "arrange_d", "arrange_e"}) {
        Timeline added;
        added.name = name;
        added.duration = 3.0f;
        _timelines->addTimeline(std::move(added));
    }
    EXPECT_EQ(_timelines->getRunningTimelineName(), "arrange_y");
    // The added timelines last 3 seconds, so 0.5 shows that the name still leads to the original
    // one.
    EXPECT_FLOAT_EQ(_timelines->getTimelineDuration("arrange_y"), 0.5f);
    _app.stepWithDelta(0.5f);
    _app.step(2);
    EXPECT_EQ(_completed, (std::vector<std::string>{"arrange_y"}));
    // The names come back sorted, not in the order of adding: "arrange_z" was added before
    // "arrange_c" yet is last.
    EXPECT_EQ(_timelines->getTimelineNames(),
              (std::vector<std::string>{"arrange_a", "arrange_b", "arrange_c", "arrange_d", "arrange_e", "arrange_x",
                                        "arrange_y", "arrange_z"}));
}

TEST_F(TimelineTest, RootsBuiltFromOneCachedFileShareItsTimelinesYetEachAnimatesItsOwnNodes) {
    LayoutDocumentCache cache;
    RefPtr<NodeLoaderLibrary> library(makeLibrary());
    // Each call uses a new reader but the same cache, and returns a RefPtr so that the test holds
    // its own reference to the root.
    auto read = [&] {
        LayoutReader* reader = LayoutReader::create(library.get());
        reader->setDocumentCache(&cache);
        return RefPtr<Node>(reader->readNodeGraphFromFile("Elm_Timeline.uilx", _owner.get()));
    };
    RefPtr<Node> first = read();
    RefPtr<Node> second = read();
    ASSERT_TRUE(first && second);
    Node* firstBadge = first->getChildByTag(1);
    Node* secondBadge = second->getChildByTag(1);
    TimelineManager* firstTimelines = TimelineManager::fromNode(first.get());
    TimelineManager* secondTimelines = TimelineManager::fromNode(second.get());
    _scene->addChild(first.get());
    _scene->addChild(second.get());
    firstTimelines->runTimelineNamed("arrange_x");
    secondTimelines->runTimelineNamed("arrange_y");
    _app.stepWithDelta(0.25f);
    // Adding to one root's timelines while one runs leaves the other's alone.
    Timeline added;
    added.name = "arrange_a";
    firstTimelines->addTimeline(std::move(added));
    _app.stepWithDelta(0.25f);

    EXPECT_FLOAT_EQ(firstBadge->getPositionX(), 50);
    // The midpoint between 1 and the 4 that arrange_x reaches after one second.
    EXPECT_FLOAT_EQ(first->getScaleY(), 2.5f);
    EXPECT_EQ(secondBadge->getPosition(), Vec2(0, 50));
    EXPECT_FLOAT_EQ(second->getScaleY(), 1.0f);
    // These lines come from the first root alone, since arrange_y journals nothing.
    EXPECT_EQ(journal(), (std::vector<std::string>{"start", "first", "second"}));
    EXPECT_EQ(firstTimelines->getTimelineNames(), (std::vector<std::string>{"arrange_a", "arrange_x", "arrange_y"}));
    EXPECT_EQ(secondTimelines->getTimelineNames(), (std::vector<std::string>{"arrange_x", "arrange_y"}));
    // Both roots have played for 0.5 s, which is all of arrange_y but only half of arrange_x.
    EXPECT_EQ(secondTimelines->getLastCompletedTimelineName(), "arrange_y");
    EXPECT_EQ(firstTimelines->getRunningTimelineName(), "arrange_x");
}

}  // namespace
