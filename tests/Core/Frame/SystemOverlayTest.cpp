/*
 * Checks the overlays that SceneManager lays over the running scene: fatal errors, the connecting
 * cover, the server-full and message dialogs, banners and animal cards. A test starts a plain
 * scene or a recording hub, raises an overlay through scenes and then looks it up among the
 * scene's children. The hub's recorded calls show pausing and resuming, and the audio journal
 * shows sounds. An OK press leads to PlaceholderInitScene, but only after another frame, so those
 * tests step once before they look at the running scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Frame/AnimalCardSetup.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/NetConnectLayer.h"
#include "Core/Frame/PlaceholderInitScene.h"
#include "Core/Frame/PlayerExceedLayer.h"
#include "Core/Frame/SystemFacebookAlertLayer.h"
#include "FrameFixture.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/ui/SystemFontLabel.h"

namespace {

using Pages = std::vector<std::string>;

// Collects the direct children that are a T or derive from it, in child order, so index 0 is the
// first match. Deeper nodes are not searched, and the result is empty when nothing matches.
template <class T>
std::vector<T*> childrenOf(engine::Node* scene) {
    std::vector<T*> found;
    for (engine::Node* child : scene->getChildren().snapshot())
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    return found;
}

// Lists the files of played effects only, in the order of the journal, reaching back to the last
// clearJournal().
std::vector<std::string> effectsPlayed() {
    std::vector<std::string> files;
    for (const auto& event : engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
        files.push_back(event.file);
    return files;
}

class SystemOverlay : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The audio engine is a shared singleton, so sounds journaled by an earlier test would
        // otherwise show up in this one.
        engine::SimpleAudioEngine::getInstance()->clearJournal();
    }
    // Something in every store, so a facade reset shows.
    void fillTransport() {
        // The send time is 100 and not 0, because the tests read an oldest time of 0 as an emptied
        // list.
        transport().add_msgSendTimeList(100, MSG_FRIEND_LIST);
        queueReply(MSG_FRIEND_LIST, "{}");
    }
};

// With FATAL_DIALOG_NUMBER the number picks the timeline: 307 and 105 have their own, while others
// such as 208 fall to the one that prints the number. The other states ignore the number, so
// multiple login and kick pass 5 and still leave the label blank.
TEST_F(SystemOverlay, FatalErrorChoosesItsTimelineAndResetsTheFacadeUnlessTheConnectionIsLost) {
    struct Case {
        FatalDialogState state;
        int number;
        const char* timeline;
        const char* label;  // "" when the number label stays untouched
        bool reset;
    };
    // The row with number 0 expects the label "0", so zero is printed like any other number and
    // not treated as absent.
    const Case cases[] = {
        {FATAL_DIALOG_NUMBER, 307, "arrange_unauth", "", true},
        {FATAL_DIALOG_NUMBER, 105, "arrange_network_error", "", true},
        {FATAL_DIALOG_NUMBER, 208, "arrange_fatal_number", "208", true},
        {FATAL_DIALOG_NUMBER, 0, "arrange_fatal_number", "0", true},
        {FATAL_DIALOG_MULTIPLE_LOGIN, 5, "arrange_mutiple_login", "", true},
        {FATAL_DIALOG_KICK, 5, "arrange_kick", "", true},
        {FATAL_DIALOG_CONNECTION_LOST, 0, "arrange_connection_lost", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.number));
        // A new scene per row means that the single dialog found below belongs to this row.
        engine::Scene* scene = runPlainScene();
        fillTransport();
        scenes->startFatalError(c.state, c.number);

        auto dialogs = childrenOf<FatalErrorLayer>(scene);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0]->getLocalZOrder(), SceneManager::kSystemDialogZ);
        auto* timelines = engine::TimelineManager::fromNode(dialogs[0]);
        ASSERT_NE(timelines, nullptr);
        EXPECT_EQ(timelines->getLastRunTimelineName(), c.timeline);
        auto* number =
            dynamic_cast<engine::SystemFontLabel*>(dialogs[0]->getChildByTag(FatalErrorLayer::kNumberLabelTag));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), c.label);
        // Compares two booleans, so it checks both directions: the store must be empty when a
        // reset is expected and must still hold its entry when the connection was lost.
        EXPECT_EQ(transport().receive_count() == 0, c.reset);
        EXPECT_EQ(transport().get_oldest_time() == 0, c.reset);
        EXPECT_TRUE(
            app.log().contains("Fatal type:" + std::to_string(c.state) + " errNumber:" + std::to_string(c.number)));
        // The connection-lost row leaves its entries in the transport, so the facade is reset by
        // hand and nothing carries over.
        net->resetNetManager();
    }
}

// A second fatal error neither replaces the first nor is refused. One OK is enough: the scene
// change takes both dialogs away with the old scene.
TEST_F(SystemOverlay, TwoFatalErrorsStackAndTheFirstOkLeavesBothBehind) {
    engine::Scene* scene = runPlainScene();
    scenes->startFatalError(FATAL_DIALOG_NUMBER, 208);
    scenes->startFatalError(FATAL_DIALOG_KICK, 0);
    auto dialogs = childrenOf<FatalErrorLayer>(scene);
    ASSERT_EQ(dialogs.size(), 2u);
    // The dialog pointers are used only before the next step, since that frame replaces the scene
    // holding them.
    dialogs[0]->okPress(nullptr);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>({"SE_button_confirm.mp3"}));
    app.step();
    EXPECT_NE(dynamic_cast<PlaceholderInitScene*>(app.runningScene()), nullptr);
    EXPECT_TRUE(childrenOf<FatalErrorLayer>(app.runningScene()).empty());
}

// Goes through a real tap instead of calling okPress() directly, so the layout, the button's
// resolver and the touch order all have to work together.
TEST_F(SystemOverlay, DialogOkButtonsAnswerATap) {
    // The show member is a plain function pointer, which the lambdas convert to because they
    // capture nothing. The sounds list is empty for the two dialogs that close silently.
    struct Case {
        const char* name;
        void (*show)(SceneManager*);
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"fatal", [](SceneManager* s) { s->startFatalError(FATAL_DIALOG_NUMBER, 208); }, {"SE_button_confirm.mp3"}},
        {"server full", [](SceneManager* s) { s->showPlayerExceedLayer(); }, {}},
        {"message", [](SceneManager* s) { s->showFacebookAlertLayer("bound"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = runPlainScene();
        c.show(scenes);
        app.step();
        // Cleared after the dialog is up, so only sounds caused by the tap are compared.
        engine::SimpleAudioEngine::getInstance()->clearJournal();
        // The scene was created empty for this row, so its last child is the dialog just shown.
        engine::Node* dialog = scene->getChildren().snapshot().back();
        // The button is reached by layout tags: the menu has tag 1 in the dialog, and OK has tag 0
        // in the menu.
        engine::Node* menu = dialog->getChildByTag(1);
        ASSERT_NE(menu, nullptr);
        engine::Node* ok = menu->getChildByTag(0);
        ASSERT_NE(ok, nullptr);
        // Off the button's centre, as a finger lands.
        app.tap(menu->convertToWorldSpace(ok->getPosition() + engine::Vec2(30, 8)));
        EXPECT_EQ(effectsPlayed(), c.sounds);
        app.step();
        EXPECT_NE(dynamic_cast<PlaceholderInitScene*>(app.runningScene()), nullptr);
    }
}

TEST_F(SystemOverlay, FatalErrorPausesOnlyTheHubPage) {
    RecordingHub* hub = runHub();
    scenes->startFatalError(FATAL_DIALOG_NUMBER, 208);
    EXPECT_EQ(hub->calls, Pages({"pause"}));
}

// Ending without an overlay does nothing, two shows create one overlay, and two ends remove it
// once. The hub therefore records exactly one "pause" and one "resume", which keeps the page's
// pause state balanced.
TEST_F(SystemOverlay, ConnectingOverlayIsShownOnceAndEndedOnce) {
    RecordingHub* hub = runHub();
    scenes->endNetConnect();
    EXPECT_TRUE(hub->calls.empty()) << "no overlay, no resume";
    scenes->showNetConnect();
    scenes->showNetConnect();
    EXPECT_EQ(childrenOf<NetConnectLayer>(hub).size(), 1u);
    ASSERT_NE(hub->getChildByTag(SceneManager::kNetConnectTag), nullptr);
    EXPECT_EQ(hub->getChildByTag(SceneManager::kNetConnectTag)->getLocalZOrder(), SceneManager::kSystemDialogZ);
    scenes->endNetConnect();
    scenes->endNetConnect();
    // The overlay is gone as soon as endNetConnect() returns; no frame is needed.
    EXPECT_EQ(hub->getChildByTag(SceneManager::kNetConnectTag), nullptr);
    EXPECT_EQ(hub->calls, Pages({"pause", "resume"}));
}

// The fatal dialog is added after the connecting overlay, yet the tap still stops at the overlay.
// Once that has ended, the same tap passes the fatal dialog and reaches the page, which shows
// which of the two was holding touches back.
TEST_F(SystemOverlay, ConnectingOverlaySwallowsEveryTouchUntilItEnds) {
    engine::Scene* scene = runPlainScene();
    // A page below, and a fatal dialog added above it, both listening.
    engine::Node* page = engine::Node::create();
    page->setContentSize(engine::Size(568, 320));
    scene->addChild(page);
    int pageTouches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&pageTouches](engine::Touch*, engine::Event*) {
        ++pageTouches;
        return true;
    };
    app.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, page);

    scenes->showNetConnect();
    scenes->startFatalError(FATAL_DIALOG_NUMBER, 208);
    app.tap({100, 100});
    EXPECT_EQ(pageTouches, 0);
    scenes->endNetConnect();
    app.step();
    app.tap({100, 100});
    EXPECT_EQ(pageTouches, 1) << "the fatal dialog lets touches through";
}

// Both dialogs can be open together. Their OK buttons are pressed within one frame, so the change
// to the startup scene is requested twice and must still end there after a single step.
TEST_F(SystemOverlay, ServerFullAndMessageDialogsReturnToStartupWithoutASound) {
    engine::Scene* scene = runPlainScene();
    scenes->showPlayerExceedLayer();
    scenes->showFacebookAlertLayer("Already bound to Mira");
    auto exceed = childrenOf<PlayerExceedLayer>(scene);
    auto alerts = childrenOf<SystemFacebookAlertLayer>(scene);
    ASSERT_EQ(exceed.size(), 1u);
    ASSERT_EQ(alerts.size(), 1u);
    auto* text =
        dynamic_cast<engine::SystemFontLabel*>(alerts[0]->getChildByTag(SystemFacebookAlertLayer::kTextLabelTag));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Already bound to Mira");

    alerts[0]->okPress(nullptr);
    exceed[0]->okPress(nullptr);
    EXPECT_TRUE(effectsPlayed().empty());
    app.step();
    EXPECT_NE(dynamic_cast<PlaceholderInitScene*>(app.runningScene()), nullptr);
}

TEST_F(SystemOverlay, DialogButtonsResolveOnlyOkPressForThemselves) {
    runPlainScene();
    scenes->showPlayerExceedLayer();
    // Using at(0) throws if no layer was added, where operator[] on an empty vector would be
    // undefined.
    auto* dialog = childrenOf<PlayerExceedLayer>(scenes->getNowScene()).at(0);
    EXPECT_TRUE(static_cast<bool>(dialog->onResolveMenuItemSelector(dialog, "okPress")));
    EXPECT_FALSE(static_cast<bool>(dialog->onResolveMenuItemSelector(dialog, "cancelPress")));
    // The right name with a different target must yield nothing, so both parts of the pair are
    // checked.
    EXPECT_FALSE(static_cast<bool>(dialog->onResolveMenuItemSelector(scenes, "okPress")));
}

// Achievement and quest banners each have their own slot: a second one of the same kind is
// refused, but a quest banner may join an achievement banner. With n children after the first
// banner, the count stays n after the refusal, becomes n + 1 with the quest banner and stays
// there.
TEST_F(SystemOverlay, BannerIsRefusedWhileOneIsShown) {
    RecordingHub* hub = runHub();
    ASSERT_TRUE(scenes->showAchievementIndicator(0, 1));
    EXPECT_EQ(hub->getChildByTag(SceneManager::kAchievementIndicatorTag)->getLocalZOrder(),
              SceneManager::kAchievementIndicatorZ);
    EXPECT_EQ(hub->calls, Pages({"achievement icon", "top bar"}));
    const std::size_t children = hub->getChildrenCount();
    EXPECT_FALSE(scenes->showAchievementIndicator(0, 2));
    EXPECT_EQ(hub->getChildrenCount(), children);

    // The calls are cleared here so that the quest banner's own calls can be compared exactly, and
    // compared again after the refusal.
    hub->calls.clear();
    ASSERT_TRUE(scenes->showQuestIndicator(3));
    EXPECT_EQ(hub->getChildByTag(SceneManager::kQuestIndicatorTag)->getLocalZOrder(), SceneManager::kQuestIndicatorZ);
    EXPECT_EQ(hub->calls, Pages({"quest page", "top bar"})) << "the quest red dot is checked";
    EXPECT_FALSE(scenes->showQuestIndicator(4));
    EXPECT_EQ(hub->getChildrenCount(), children + 1);
    EXPECT_EQ(hub->calls, Pages({"quest page", "top bar"})) << "a refusal changes nothing";
}

// Loads each layout directly through LayoutManager, without SceneManager, and checks its root
// node. The %s in each name is filled in by uiFileName().
TEST_F(SystemOverlay, EveryOverlayDimsTheSceneInBlackAtOpacity200) {
    for (const char* format : {"System_Fatal_%s.uilx", "System_Connect_%s.uilx", "System_PlayerExceed_%s.uilx",
                               "System_FacebookAlert_%s.uilx"}) {
        SCOPED_TRACE(format);
        engine::Node* root = LayoutManager::readNodeGraph(LayoutManager::uiFileName(format), nullptr);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getColor().r, 0);
        EXPECT_EQ(root->getColor().g, 0);
        EXPECT_EQ(root->getColor().b, 0);
        EXPECT_EQ(root->getOpacity(), 200);
    }
}

// A negative fixed priority puts these listeners ahead of those ordered by the scene graph,
// whatever the z order. The listener is registered when the layer is created and must leave the
// dispatcher with it, or the count would grow with every overlay.
TEST_F(SystemOverlay, FatalAndConnectingListenersRunAheadOfTheSceneAndGoWithTheirLayer) {
    struct Case {
        const char* name;
        // Creates a layer but returns only its listener, so nothing keeps the layer. The returned
        // pointer is good only until the next step.
        engine::EventListenerTouchOneByOne* (*make)();
        bool swallows;
    };
    const Case cases[] = {
        {"fatal", [] { return FatalErrorLayer::create()->getTouchListener(); }, false},
        {"connecting", [] { return NetConnectLayer::create()->getTouchListener(); }, true},
    };
    engine::EventDispatcher* dispatcher = app.director()->getEventDispatcher();
    runPlainScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew in each row, after the scene is running, so the difference comes from this
        // layer alone.
        const std::size_t before = dispatcher->getListenerCount();
        engine::EventListenerTouchOneByOne* listener = c.make();
        ASSERT_NE(listener, nullptr);
        EXPECT_EQ(listener->getFixedPriority(), -1008);
        EXPECT_EQ(listener->isSwallowTouches(), c.swallows);
        EXPECT_EQ(dispatcher->getListenerCount(), before + 1);
        app.step();  // nobody kept the layer
        EXPECT_EQ(dispatcher->getListenerCount(), before);
    }
}

// The overlay has no time limit of its own: after 120 seconds with the late state still set, it is
// neither removed nor turned into a fatal error. The single "pause" also shows that the repeated
// checks do not raise it again.
TEST_F(SystemOverlay, ConnectingOverlayWaitsHoweverLongTheConnectionStaysLate) {
    RecordingHub* hub = runHub();
    // The facade's one-second check keeps seeing a late reply.
    transport().set_ui_state(UI_STATE_WATTING);
    scenes->showNetConnect();
    app.stepSeconds(120.0);
    EXPECT_NE(hub->getChildByTag(SceneManager::kNetConnectTag), nullptr);
    EXPECT_TRUE(childrenOf<FatalErrorLayer>(hub).empty());
    EXPECT_EQ(hub->calls, Pages({"pause"}));
}

TEST_F(SystemOverlay, ServerFullAndMessageDialogsBlockThePageBelow) {
    struct Case {
        const char* name;
        void (*show)(SceneManager*);
    };
    const Case cases[] = {
        {"server full", [](SceneManager* s) { s->showPlayerExceedLayer(); }},
        {"message", [](SceneManager* s) { s->showFacebookAlertLayer("bound"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = runPlainScene();
        engine::Node* page = engine::Node::create();
        page->setContentSize(engine::Size(568, 320));
        scene->addChild(page);
        int pageTouches = 0;
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&pageTouches](engine::Touch*, engine::Event*) {
            ++pageTouches;
            return true;
        };
        app.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, page);
        // Shows that the page receives touches while nothing covers it, which gives the unchanged
        // count of 1 below its meaning.
        app.tap({20, 20});
        ASSERT_EQ(pageTouches, 1);
        c.show(scenes);
        app.step();
        // Taps near two opposite corners, away from the middle, so the whole area has to block
        // touches and not just the dialog's panel.
        app.tap({20, 20});
        app.tap({500, 300});
        EXPECT_EQ(pageTouches, 1);
        // The callback refers to pageTouches, which ends with this loop pass, so the listener is
        // removed before a later tap could write to it.
        app.director()->getEventDispatcher()->removeEventListener(listener);
    }
}

// A card presentation that records how it was set up.
class ProbeCardLayer : public engine::Layer, public AnimalCardSetup {
public:
    static ProbeCardLayer* create() { return engine::createAndInit<ProbeCardLayer>(); }
    // Keeps only the number of animals, which is enough to tell that the whole list arrived.
    void setupWithAnimalDescArray(const engine::VariantList& animals) override { cards = animals.size(); }
    // Joins the three values in argument order, so swapped arguments would change the text; 1203,
    // 2 and 5 give "1203 2 5".
    void setupWithAnimalDesc(int animalId, int a, int b) override {
        single = std::to_string(animalId) + " " + std::to_string(a) + " " + std::to_string(b);
    }
    std::size_t cards = 0;
    std::string single;
};

// Lets a layout whose root class is "ProbeCardLayer" produce the probe, so the test can see what
// SceneManager passes to a card layer.
class ProbeCardLayerLoader : public engine::LayerLoader {
public:
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return ProbeCardLayer::create(); }
};

TEST_F(SystemOverlay, AnimalCardsAreShownAboveTheSceneBelowTheBanners) {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    auto* loader = new ProbeCardLayerLoader();
    // Gives up the reference that new created, leaving the library to keep the loader for as long
    // as it is registered.
    loader->autorelease();
    ASSERT_TRUE(library->registerNodeLoader("ProbeCardLayer", loader));
    // Writes a minimal layout under the name SceneManager looks for, with the probe as its root
    // class.
    ASSERT_TRUE(files().writeStringToFile(
        R"({"format": "uilx", "version": 1, "root": {"class": "ProbeCardLayer", "properties": {}}})",
        dir() + "Layer_AnimalCardLayer_iphone5.uilx"));

    engine::Scene* scene = runPlainScene();
    // The maps are empty because only their number matters here.
    engine::VariantList animals{engine::Variant(engine::VariantMap{}), engine::Variant(engine::VariantMap{})};
    auto* many = dynamic_cast<ProbeCardLayer*>(scenes->showAnimalCardLayer(animals));
    auto* one = dynamic_cast<ProbeCardLayer*>(scenes->showAnimalCardLayerWithAnimalDesc(1203, 2, 5));
    // Unregisters before the assertions, because a failing ASSERT leaves the function and would
    // keep the probe loader registered for later tests.
    library->unregisterNodeLoader("ProbeCardLayer");
    ASSERT_NE(many, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(many->cards, 2u);
    EXPECT_EQ(one->single, "1203 2 5");
    for (ProbeCardLayer* layer : {many, one}) {
        EXPECT_EQ(layer->getParent(), scene);
        EXPECT_EQ(layer->getLocalZOrder(), SceneManager::kAnimalCardZ);
    }

    // With the layout file gone the call returns null and adds nothing, so the scene still holds
    // just the two layers from before.
    files().removeFile(dir() + "Layer_AnimalCardLayer_iphone5.uilx");
    EXPECT_EQ(scenes->showAnimalCardLayer(animals), nullptr) << "no layout, no card layer";
    EXPECT_EQ(childrenOf<ProbeCardLayer>(scene).size(), 2u);
}

}  // namespace
