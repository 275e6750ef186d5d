/*
 * Drives the application object through launch, background and foreground against a simulated host
 * and checks what is left behind: search paths, design size, sound, settings, platform calls and
 * the running scene. The Launch fixture adds a host that answers the package name and a platform
 * object that records calls, then launch() starts the application and steps one frame to reach the
 * intro. From there the tests move time on or call the two life-cycle methods. Some state lives in
 * statics and singletons, so the platform pointer and the protected storage are put back after
 * use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/Frame/GameApplication.h"
#include "Core/Frame/IntroLayer.h"
#include "Core/Frame/IntroScene.h"
#include "Core/Frame/PlaceholderInitScene.h"
#include "Core/Frame/PlatformServices.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "FrameFixture.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/controls/VideoPlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "host/HostClasses.h"
#include "host/MemoryProtectedStorage.h"
#include "host/SimulatedHost.h"

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test has to come first: for a text of 2 and a tail of 3 characters the unsigned
    // subtraction would wrap round to a huge position, and compare would throw std::out_of_range.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The platform bridge's side of the life cycle, as the application calls it.
class RecordingPlatform : public PlatformServices {
public:
    void startStoreManager() override { calls.push_back("store"); }
    void cancelAllNotify() override {
        // The entry is added before the hook runs, so a hook that reads calls already finds
        // "cancel" in it. The hook lets a test look at the state in the middle of a launch.
        calls.push_back("cancel");
        if (onCancel) onCancel();
    }
    void scheduleNotify() override { calls.push_back("schedule"); }
    std::vector<std::string> calls;
    std::function<void()> onCancel;
};

class Launch : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        host.registerSingletonGetter(host::kMainActivityClass);
        host.registerInstanceValue(host::kMainActivityClass, "getAppPackageName", "()Ljava/lang/String;",
                                   std::string("net.pelmoran.game"));
        engine::SimpleAudioEngine::getInstance()->reset();
        // The services pointer is static while platform belongs to this fixture, so the former
        // pointer is kept here and put back in TearDown before platform is destroyed.
        _previousPlatform = GameApplication::getPlatformServices();
        GameApplication::setPlatformServices(&platform);
    }
    void TearDown() override {
        GameApplication::setPlatformServices(_previousPlatform);
        FrameTest::TearDown();
    }
    // Uses EXPECT_TRUE since an ASSERT would need a void function, so a failed launch is reported
    // and the caller still gets the running scene. The single frame carries out the scene change
    // that the launch asked for.
    engine::Scene* launch() {
        EXPECT_TRUE(application.applicationLaunched());
        app.step();
        return app.runningScene();
    }

    host::SimulatedHost host;
    // Members are built in declaration order and destroyed in reverse, so the host exists before
    // it is installed and is uninstalled before it goes away. Keep host above installed.
    host::ScopedHost installed{host};
    RecordingPlatform platform;
    GameApplication application;

private:
    PlatformServices* _previousPlatform = nullptr;
};

TEST_F(Launch, KeepsTheViewAndSetsDesignSizeFrameIntervalAndStatistics) {
    engine::GLView* view = app.view();
    app.director()->setDisplayStats(true);
    launch();
    EXPECT_EQ(app.director()->getOpenGLView(), view);
    EXPECT_EQ(view->getDesignResolutionSize().width, 568.0f);
    EXPECT_EQ(view->getDesignResolutionSize().height, 320.0f);
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_FALSE(app.director()->isDisplayStats());
    EXPECT_DOUBLE_EQ(app.director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"cancel", "store"}))
        << "pending reminders cancelled, then the store manager brought up";
}

TEST_F(Launch, SearchPathsKeepTheEngineListThenTwentyFoldersThenExternalThenWritable) {
    // Drops the temporary folder from the list, so its place at the end can only come from the
    // launch. With one entry before, the result has 1 + 20 + 2 = 23 entries: index 0 the layouts,
    // 1 to 20 the asset folders, 21 the external folder and 22 the writable path.
    files().setSearchPaths({frameLayoutDir()});
    const std::vector<std::string> before = files().getSearchPaths();
    launch();
    const std::vector<std::string> paths = files().getSearchPaths();
    const std::vector<std::string>& folders = GameApplication::assetFolders();
    ASSERT_EQ(folders.size(), 20u);
    ASSERT_EQ(paths.size(), before.size() + 20 + 2);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(paths[i], before[i]);
    for (std::size_t i = 0; i < folders.size(); ++i)
        EXPECT_TRUE(endsWith(paths[before.size() + i], folders[i] + "/")) << paths[before.size() + i];
    EXPECT_EQ(paths[before.size() + 20],
              "/storage/emulated/legacy/Android/data/net.pelmoran.game/files/assets/Background/");
    EXPECT_EQ(paths.back(), dir());
}

TEST_F(Launch, MissingHostMethodsSkipOnlyTheExternalFolder) {
    struct Case {
        const char* missing;
        const char* signature;
        bool isStatic;
        const char* logLine;
    };
    const Case cases[] = {
        {"getInstance", host::kObjectGetterSignature, true, "getInstance is null"},
        {"getAppPackageName", "()Ljava/lang/String;", false, "getAppPackageName is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        host::SimulatedHost bare;
        bare.registerSingletonGetter(host::kMainActivityClass);
        bare.registerInstanceValue(host::kMainActivityClass, "getAppPackageName", "()Ljava/lang/String;",
                                   std::string("net.pelmoran.game"));
        // One of the two answers is taken away per round, on a host of its own, so the second
        // round isn't affected by the first.
        bare.unregister(host::kMainActivityClass, c.missing, c.signature, c.isStatic);
        host::ScopedHost scoped(bare);
        files().setSearchPaths({frameLayoutDir()});
        const std::vector<std::string> paths = GameApplication::buildSearchPaths();
        EXPECT_EQ(paths.size(), 1u + 20u + 1u);
        EXPECT_EQ(paths.back(), dir());
        EXPECT_TRUE(app.log().contains(c.logLine));
    }
}

TEST_F(Launch, IntroPlaysItsLayoutAndHandsOverToTheStartupScene) {
    engine::Scene* scene = launch();
    ASSERT_NE(dynamic_cast<IntroScene*>(scene), nullptr);
    EXPECT_EQ(scenes->getNowScene(), scene);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<IntroLayer*>(scene->getChildren().at(0)), nullptr);
    EXPECT_TRUE(scenes->isInitScene());

    // One second in, the timeline has played its sound once and the intro is still running; 3.5
    // seconds in, the start-up scene has taken over.
    app.stepSeconds(1.0);
    auto effects = engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].file, IntroLayer::kLogoSound);
    EXPECT_EQ(app.runningScene(), scene) << "no time-out of its own";

    app.stepSeconds(2.5);
    EXPECT_NE(dynamic_cast<PlaceholderInitScene*>(app.runningScene()), nullptr);
    EXPECT_FALSE(scenes->getCanLocalNotify());
}

TEST_F(Launch, BackgroundAndForegroundDuringTheIntroKeepItRunning) {
    engine::Scene* scene = launch();
    engine::SimpleAudioEngine::getInstance()->playBackgroundMusic("BGM_Main.mp3", true);
    platform.calls.clear();
    application.applicationEnteredBackground();
    EXPECT_FALSE(app.director()->isAnimating());
    EXPECT_TRUE(engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PauseMusic).size() == 1);
    EXPECT_EQ(platform.calls, std::vector<std::string>{"schedule"});
    application.applicationEnteringForeground();
    EXPECT_TRUE(app.director()->isAnimating());
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"schedule", "cancel"}));
    EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::ResumeMusic).size(), 1u);
    app.step();
    EXPECT_EQ(app.runningScene(), scene) << "no video, no scene change";
}

TEST_F(Launch, ForegroundWhileTheVideoPlaysGoesStraightToStartup) {
    auto* intro = dynamic_cast<IntroScene*>(launch());
    ASSERT_NE(intro, nullptr);
    // The video is started by hand, because the launch itself shows the layout. The same
    // background and foreground calls that leave the intro layout running must end the scene when
    // a player is present.
    intro->showIntroVideo();
    ASSERT_NE(intro->getChildByTag(IntroScene::kVideoPlayerTag), nullptr);
    application.applicationEnteredBackground();
    application.applicationEnteringForeground();
    app.step();
    EXPECT_NE(dynamic_cast<PlaceholderInitScene*>(app.runningScene()), nullptr);
}

TEST_F(Launch, IntroLayerResolvesOnlyItsTwoTimelineCallbacks) {
    IntroLayer* layer = IntroLayer::create();
    EXPECT_TRUE(static_cast<bool>(layer->onResolveCallFuncSelector(layer, "playLogoSE")));
    EXPECT_TRUE(static_cast<bool>(layer->onResolveCallFuncSelector(layer, "animOver")));
    EXPECT_FALSE(static_cast<bool>(layer->onResolveCallFuncSelector(layer, "okPress")));
    // The name alone is not enough: with another object as the target the layer resolves nothing,
    // and a timeline name asked for as a menu selector gives nothing either.
    EXPECT_FALSE(static_cast<bool>(layer->onResolveCallFuncSelector(scenes, "animOver")));
    EXPECT_FALSE(static_cast<bool>(layer->onResolveMenuItemSelector(layer, "animOver")));
}

TEST_F(Launch, CreatesAViewTitledPelmoranWhenTheEngineHasNone) {
    engine::GLView* own = app.view();
    // The extra reference keeps the view alive while the director has none; it is given back only
    // after the director holds the view again.
    own->retain();
    app.director()->setOpenGLView(nullptr);
    launch();
    engine::GLView* made = app.director()->getOpenGLView();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, own);
    EXPECT_EQ(made->getViewName(), "Pelmoran");
    app.director()->setOpenGLView(own);
    own->release();
}

TEST_F(Launch, RunsItsStepsInOrder) {
    // At the cancel of the reminders (step 8) the settings, the sound and the
    // search paths are in place and the intro has not run yet.
    bool checked = false;
    // The expectations sit in a hook, which would pass unnoticed if it were never called; checked
    // proves that it ran. Host calls stand at 2 here because the search paths have already asked
    // for the instance and the package name.
    platform.onCancel = [&] {
        checked = true;
        EXPECT_EQ(AccountManager::sharedAccountManager()->getLanguage(), 1) << "a new store gets English";
        EXPECT_TRUE(files().isFileExist(dir() + "data.save"));
        EXPECT_TRUE(SoundController::_instance != nullptr);
        EXPECT_EQ(files().getSearchPaths().back(), dir());
        EXPECT_EQ(scenes->getNowScene(), nullptr);
        EXPECT_EQ(host.calls().size(), 2u) << "the package name was asked before";
    };
    files().setSearchPaths({frameLayoutDir()});
    launch();
    EXPECT_TRUE(checked);
    std::vector<std::string> hostCalls;
    for (const host::HostCall& call : host.calls()) hostCalls.push_back(call.methodName);
    EXPECT_EQ(hostCalls, std::vector<std::string>({"getInstance", "getAppPackageName"}));
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"cancel", "store"}));
    EXPECT_NE(dynamic_cast<IntroScene*>(scenes->getNowScene()), nullptr);
}

struct UIClassCase {
    engine::Size frame;
    engine::Size design;
};

class LaunchByUIClass : public Launch, public ::testing::WithParamInterface<UIClassCase> {};

TEST_P(LaunchByUIClass, SetsTheDesignSizeAndReadsTheIntroOfTheUIClass) {
    const UIClassCase c = GetParam();
    // Replaces the 1136 x 640 of the fixture and must come before launch(), which works out the
    // design size. c is captured by value since the source stays registered after the test body
    // has returned.
    DataManager::getInstance()->setFrameSizeSource([c] { return c.frame; });
    engine::Scene* scene = launch();
    const engine::Size design = app.view()->getDesignResolutionSize();
    EXPECT_EQ(design.width, c.design.width);
    EXPECT_EQ(design.height, c.design.height);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* intro = dynamic_cast<IntroLayer*>(scene->getChildren().at(0));
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getContentSize().width, c.design.width) << "the intro file of that UI class";
    EXPECT_EQ(intro->getContentSize().height, c.design.height);
}

// The design size is half the frame in both directions, for instance 1024 x 768 gives 512 x 384.
INSTANTIATE_TEST_SUITE_P(EveryUIClass, LaunchByUIClass,
                         ::testing::Values(UIClassCase{{960, 640}, {480, 320}}, UIClassCase{{1136, 640}, {568, 320}},
                                           UIClassCase{{1024, 768}, {512, 384}}));

TEST_F(Launch, BackgroundNeverSavesTheSettings) {
    launch();
    ASSERT_TRUE(files().removeFile(dir() + "data.save"));
    application.applicationEnteredBackground();
    application.applicationEnteringForeground();
    EXPECT_FALSE(files().isFileExist(dir() + "data.save"));
}

TEST_F(Launch, ForegroundTakesTheLanguageFromTheSettingsAgain) {
    launch();
    AccountManager::sharedAccountManager()->setLanguage(3);
    // The name is set to one that doesn't belong to language 3, so "fr" at the end shows that the
    // foreground call derived it anew from the settings.
    LocalizationManager::getInstance()->setLocalName("de");
    application.applicationEnteredBackground();
    application.applicationEnteringForeground();
    EXPECT_EQ(LocalizationManager::getInstance()->getLocalName(), "fr");
}

TEST_F(Launch, OnlyACompletedVideoGivesWayToTheIntroLayout) {
    using Event = engine::VideoPlayer::EventType;
    struct Case {
        Event event;
        bool videoStays;
    };
    const Case cases[] = {
        {Event::PLAYING, true}, {Event::PAUSED, true}, {Event::STOPPED, true}, {Event::COMPLETED, false}};
    auto* intro = dynamic_cast<IntroScene*>(launch());
    ASSERT_NE(intro, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        intro->showIntroVideo();
        auto* player = dynamic_cast<engine::VideoPlayer*>(intro->getChildByTag(IntroScene::kVideoPlayerTag));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getFileName(), IntroScene::kVideoFile);
        // Completion takes the player out of the scene, so player isn't touched after this line
        // and the scene is asked by tag instead.
        player->raiseEvent(c.event);
        EXPECT_EQ(intro->getChildByTag(IntroScene::kVideoPlayerTag) != nullptr, c.videoStays);
        if (!c.videoStays) {
            ASSERT_EQ(intro->getChildrenCount(), 1u);
            EXPECT_NE(dynamic_cast<IntroLayer*>(intro->getChildren().at(0)), nullptr);
        }
        app.step();
        EXPECT_EQ(app.runningScene(), intro);
    }
}

TEST_F(Launch, WithoutAPlatformBridgeTheLifeCycleOnlyLogs) {
    GameApplication::setPlatformServices(nullptr);
    engine::Scene* scene = launch();
    application.applicationEnteredBackground();
    application.applicationEnteringForeground();
    EXPECT_TRUE(app.log().contains("launch: no platform bridge"));
    EXPECT_TRUE(app.log().contains("background: no platform bridge"));
    EXPECT_TRUE(app.log().contains("foreground: no platform bridge"));
    EXPECT_NE(dynamic_cast<IntroScene*>(scene), nullptr) << "the launch goes on";
}

TEST(IntroLayout, EditionSwitchesChooseTheFile) {
    EXPECT_STREQ(IntroScene::introLayoutFormat(true, true), "Layer_IntroLayer_%s.uilx");
    EXPECT_STREQ(IntroScene::introLayoutFormat(false, true), "Layer_IntroLayer_my_%s.uilx");
    EXPECT_STREQ(IntroScene::introLayoutFormat(false, false), "Layer_IntroLayer_SEA_%s.uilx");
}

}  // namespace

namespace {

TEST_F(Launch, TheSettingsSecretsGoToTheHostsProtectedStorageNotToTheSavedFile) {
    host::MemoryProtectedStorage storage;
    host::ProtectedStorage* previous = host::setProtectedStorage(&storage);
    launch();
    AccountManager* settings = AccountManager::sharedAccountManager();
    settings->setPassword("hunter2-secret");
    settings->saveData();
    EXPECT_EQ(storage.get("pwd"), "hunter2-secret");
    const std::string saved = files().getStringFromFile(files().getWritablePath() + "data.save");
    // An empty text would also satisfy the search below, so the file is first shown to hold
    // something.
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(saved.find("hunter2-secret"), std::string::npos);
    EXPECT_FALSE(app.log().contains("hunter2-secret"));
    // storage is a local object while the settings are a singleton, so the settings let go of
    // their store and the former storage is put back before the function ends.
    settings->setCredentialStore(nullptr);
    host::setProtectedStorage(previous);
}

}  // namespace
