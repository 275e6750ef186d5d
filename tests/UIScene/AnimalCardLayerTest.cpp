// The new-animal card overlay: one card and several, its particles, its
// delegate, the animals' sheets and the touches it swallows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Widgets/AnimalCard.h"
#include "Core/Widgets/WidgetLoaders.h"
#include "Network/zq_sockets.h"
#include "UIScene/AnimalCardDelegate.h"
#include "UIScene/AnimalCardLayer.h"
#include "UIScene/AnimalCardLayerLoader.h"
#include "engine/controls/ParticleSystem.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelineManager.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistWriter.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Notes the state of the overlay at the moment of the call. The order of telling and removing
// can't be seen afterwards, since by the time the tap returns the overlay has left the scene.
class RecordingDelegate : public AnimalCardDelegate {
public:
    void cardClosed() override {
        ++closed;
        // With no overlay set this stays false, so tests that leave the pointer null can use the
        // count alone.
        overlayStillThere = overlay && overlay->getParent() != nullptr;
    }
    int closed = 0;
    // Not owned; the test that sets it has to keep the overlay valid for the call.
    engine::Node* overlay = nullptr;
    bool overlayStillThere = false;
};

// Runs the overlay on a headless director with the exported layouts, but with animal tables and
// sprite sheets written into a temporary directory, so the tests do not depend on the shipped
// animals.
class AnimalCardLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No transport threads: they would wait on the test clock.
        TransportSettings settings;
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal. The name it makes is unique, which keeps tests running side by
        // side apart.
        char pattern[] = "/tmp/animal_card_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        // The temporary directory holds the tables and sheets written below, the second path the
        // layouts. Both have to be set before anything is read.
        files().setSearchPaths({_dir, std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/"});
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        DataManager::getInstance()->resetDefaultConfigFiles();
        // The row position is the animal's id: 0 is Bramblefox, 1 Stonehorn, 2 Emberwing.
        // Reordering the names would break the tests that look for a certain sheet.
        VariantList animals;
        for (const char* name : {"Bramblefox", "Stonehorn", "Emberwing"})
            animals.push_back(VariantMap{{"Name", name}, {"AnimalName", VariantList{name}}});
        writeTable("Animal_ID.plist", Variant(animals));
        // Emberwing gets no sheet on purpose of coverage: the test with three cards shows id 2, so
        // an animal without one must not stop the overlay.
        writeSheet("BramblefoxAnimation.plist", "Animation_BramblefoxA_00.png");
        writeSheet("StonehornAnimation.plist", "Animation_StonehornC_00.png");

        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        LayoutManager::getInstance()->registerNodeLoader();
        registerWidgetLoaders(library);
        // Ties the class name to its loader, so that reading the layout makes a real
        // AnimalCardLayer, which the casts in the tests depend on.
        library->registerNodeLoader("AnimalCardLayer", AnimalCardLayerLoader::loader());
        engine::SpriteFrameCache::getInstance()->setSheetLoader(
            [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });
        scenes = SceneManager::getInstance();
        scene = app.runScene(engine::Scene::create());
        scenes->setNowScene(scene);
    }
    void TearDown() override {
        // The scene manager is a singleton and outlives the fixture, while the scene goes with the
        // director; clearing it leaves no pointer to a dead scene for the next test.
        scenes->setNowScene(nullptr);
        DataManager::getInstance()->resetDefaultConfigFiles();
        files().removeDirectory(_dir);
    }
    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    // Tables are enciphered before they are written, unlike the sheets below, which are plain
    // text. The ASSERT leaves this helper and not the calling test, and it compiles only because
    // the helper returns void.
    void writeTable(const std::string& name, const Variant& root) const {
        ASSERT_TRUE(
            files().writeStringToFile(engine::DataCipher::encipher(engine::PlistWriter::toXml(root)), _dir + name));
    }
    // Writes a sheet with a single 8x8 frame at the origin. The size does not matter here, as the
    // tests look the frame up by name.
    void writeSheet(const std::string& name, const std::string& frame) const {
        VariantMap frameDesc{{"x", 0}, {"y", 0}, {"width", 8}, {"height", 8}};
        Variant sheet(VariantMap{{"frames", VariantMap{{frame, frameDesc}}}});
        ASSERT_TRUE(files().writeStringToFile(engine::PlistWriter::toXml(sheet), _dir + name));
    }
    // Builds the list that describes one card: id, a fixed 0, rarity, stars. For example, desc(1,
    // 4, 2) gives {1, 0, 4, 2}.
    static VariantList desc(int id, int rare, int star) { return VariantList{id, 0, rare, star}; }
    // Null when the tag is absent or belongs to another kind of node. The callers dereference the
    // result at once, so a layout that loses one of these tags crashes the test instead of failing
    // a check.
    static engine::ParticleSystem* particles(AnimalCardLayer* overlay, int tag) {
        return dynamic_cast<engine::ParticleSystem*>(overlay->getChildByTag(tag));
    }
    static AnimalCard* card(AnimalCardLayer* overlay) {
        return dynamic_cast<AnimalCard*>(overlay->getChildByTag(AnimalCardLayer::kCardTag));
    }
    static bool frameCached(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(name) != nullptr;
    }
    // Compares addresses and does not touch the node, so it also works for one that has already
    // left the scene, where asking the node for its parent would need it to be alive.
    bool onScene(engine::Node* node) const {
        for (engine::Node* child : scene->getChildren())
            if (child == node) return true;
        return false;
    }

    // Taps are given in the 568x320 space, so {284, 160} is its middle (568 / 2, 320 / 2) and {10,
    // 10} lies near a corner.
    engine::HeadlessDirector app{engine::HeadlessDirector::Options{{1136, 640}, {568, 320}, 0, "cards"}};
    SceneManager* scenes = nullptr;
    engine::Scene* scene = nullptr;

private:
    std::string _dir;
};

TEST_F(AnimalCardLayerTest, OneCardIgnoresTouchesWhileItPlaysAndClosesOnTheFirstTouchAfter) {
    // The arguments are id, rarity and stars: animal 0 with rarity 2 and one star, as the card is
    // asked below.
    auto* overlay = dynamic_cast<AnimalCardLayer*>(scenes->showAnimalCardLayerWithAnimalDesc(0, 2, 1));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getParent(), scene);
    EXPECT_EQ(overlay->getLocalZOrder(), SceneManager::kAnimalCardZ);
    EXPECT_EQ(overlay->getDelegate(), nullptr);
    RecordingDelegate delegate;
    delegate.overlay = overlay;
    overlay->setDelegate(&delegate);
    ASSERT_NE(card(overlay), nullptr);
    EXPECT_EQ(card(overlay)->getRare(), 2);
    EXPECT_EQ(card(overlay)->getStar(), 1);

    app.step(30);
    // This tap and the next fall while the card is still playing. They must be dropped and not
    // stored: once the card has finished, the delegate still counts 0 closings until a new tap
    // comes.
    app.tap({284, 160});
    app.step(30);
    app.tap({284, 160});
    EXPECT_TRUE(onScene(overlay));
    EXPECT_FALSE(overlay->isFinished());
    app.stepSeconds(1.1);
    ASSERT_TRUE(overlay->isFinished());
    for (int tag : {2, 3, 4}) {
        EXPECT_TRUE(particles(overlay, tag)->isVisible()) << tag;
        // One reset, made when the card finished and its particles appeared. A second one would
        // come from the start of a following card, and there is none here.
        EXPECT_EQ(particles(overlay, tag)->getResetCount(), 1) << tag;
    }
    EXPECT_EQ(delegate.closed, 0);

    // Keeps the overlay alive past its removal, so that the last tap is made with the object still
    // in memory and no new node can take its address.
    engine::RefPtr<AnimalCardLayer> keep(overlay);
    app.tap({10, 10});
    EXPECT_EQ(delegate.closed, 1);
    EXPECT_TRUE(delegate.overlayStillThere) << "told before it goes";
    EXPECT_FALSE(onScene(overlay));
    // The overlay is still alive but off the scene; a listener left behind would raise the count
    // to 2.
    app.tap({10, 10});
    EXPECT_EQ(delegate.closed, 1);
}

TEST_F(AnimalCardLayerTest, ThreeCardsFollowEachOtherWithTheirParticlesResetAndHidden) {
    auto* overlay = dynamic_cast<AnimalCardLayer*>(
        scenes->showAnimalCardLayer(VariantList{desc(0, 0, 0), desc(1, 4, 2), desc(2, 7, 3)}));
    ASSERT_NE(overlay, nullptr);
    engine::TimelineManager* timelines = engine::TimelineManager::fromNode(overlay);
    int index = 0;
    // The bound makes an overlay that gets stuck fail at the check after the loop instead of
    // running for ever.
    for (int i = 0; i < 400 && !overlay->isFinished(); ++i) {
        app.step();
        // Most frames change nothing; the checks below run on the frame in which the next card has
        // just begun.
        if (overlay->getCurrentIndex() == index) continue;
        index = overlay->getCurrentIndex();
        // After the last card the index moves on to 3 and no card follows, so the checks for a
        // starting card do not apply.
        if (overlay->isFinished()) break;
        SCOPED_TRACE(index);
        // The card that follows starts with its particles reset and hidden.
        for (int tag : {2, 3, 4}) {
            EXPECT_FALSE(particles(overlay, tag)->isVisible()) << tag;
            // Two resets for each card before this one: one when it finishes and its particles
            // appear, one when the next begins and they are hidden. So 2 at index 1 and 4 at index
            // 2.
            EXPECT_EQ(particles(overlay, tag)->getResetCount(), 2 * index) << tag;
        }
        EXPECT_EQ(timelines->getRunningTimelineName(), AnimalCardLayer::kEffectTimeline);
        // The rarities are 0, 4 and 7. Index 0 does not come up here, because the loop waits for
        // the index to move away from 0.
        EXPECT_EQ(card(overlay)->getRare(), index == 1 ? 4 : 7);
    }
    EXPECT_TRUE(overlay->isFinished());
    // One past the last index, as three cards use 0 to 2.
    EXPECT_EQ(overlay->getCurrentIndex(), 3);
    EXPECT_EQ(card(overlay)->getStar(), 3) << "the last card stays";
    EXPECT_TRUE(onScene(overlay)) << "no touch yet";
}

TEST_F(AnimalCardLayerTest, TheAnimalsSheetsAreAddedForTheOverlayAndRemovedWithIt) {
    engine::Node* overlay = scenes->showAnimalCardLayer(VariantList{desc(0, 0, 0), desc(1, 3, 0)});
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(frameCached("Animation_BramblefoxA_00.png"));
    EXPECT_TRUE(frameCached("Animation_StonehornC_00.png"));
    // Long enough for both cards to play out. A tap before that would be ignored, and the overlay
    // would keep its sheets.
    app.stepSeconds(3.5);
    app.tap({284, 160});
    // Lets one more frame pass, so that clean-up left to the frame after the touch is counted too.
    app.step();
    EXPECT_FALSE(frameCached("Animation_BramblefoxA_00.png"));
    EXPECT_FALSE(frameCached("Animation_StonehornC_00.png"));
}

// With nothing to play the overlay is finished from the start, so it does not wait for a card and
// the first touch closes it. Were it not finished, it would swallow touches with no way out.
TEST_F(AnimalCardLayerTest, AnEmptyListClosesOnTheFirstTouch) {
    auto* overlay = dynamic_cast<AnimalCardLayer*>(scenes->showAnimalCardLayer(VariantList{}));
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isFinished());
    RecordingDelegate delegate;
    overlay->setDelegate(&delegate);
    app.tap({284, 160});
    EXPECT_EQ(delegate.closed, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(AnimalCardLayerTest, NothingBelowTheOverlayHearsATouch) {
    int heard = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch, as a real button below the overlay would. The count rises
    // before that, so hearing a touch at all is what gets recorded.
    below->onTouchBegan = [&heard](engine::Touch*, engine::Event*) {
        ++heard;
        return true;
    };
    scene->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
    ASSERT_NE(scenes->showAnimalCardLayerWithAnimalDesc(1, 0, 0), nullptr);
    app.tap({100, 100});
    app.stepSeconds(2);
    // This tap closes the overlay and still has to be swallowed; otherwise the touch that
    // dismisses a card would also press whatever lies under it.
    app.tap({100, 100});
    EXPECT_EQ(heard, 0) << "both touches, during and after the card";
    app.tap({100, 100});
    EXPECT_EQ(heard, 1) << "the overlay is gone";
    // The callback refers to the local counter, so the listener has to be gone before the test
    // returns.
    scene->getEventDispatcher()->removeEventListener(below);
}

}  // namespace
