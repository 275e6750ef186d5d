#pragma once
// The running hub of the screen tests with the social tab's screens, the
// options sheet loaded, a simulated phone (games service, Facebook plugin,
// web pages) and recording stand-ins for the screens of other tabs
// (fixtures/). Helpers read the parked requests and press layout buttons.

#include <string>
#include <utility>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/StartupScene.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Platform/FacebookController.h"
#include "Platform/ThirdPartySDKManager.h"
#include "UIScene/BattleGroup/HubScreenFixture.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/TimelineManager.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/MenuItem.h"
#include "host/Host.h"
#include "host/SimulatedHost.h"
#include "host/SimulatedPlatform.h"

namespace socialhubtest {

using namespace hubtest;

// Stand-ins named as the classes the hub's openers look for.
class MailLayer : public UILayer, public ScreenSetupFloat {
public:
    static MailLayer* create() { return engine::createAndInit<MailLayer>(); }
    void setupWithScene(HubScene* scene, float rate) override {
        UILayer::setupWithScene(scene);
        // The cast cuts the fraction off: a rate of 1.5 is recorded as "mailbox at 1".
        opened().push_back("mailbox at " + std::to_string(static_cast<int>(rate)));
    }
};

class TestFriendPage : public UILayer, public ScreenSetupInt {
public:
    static TestFriendPage* create() { return engine::createAndInit<TestFriendPage>(); }
    void setupWithScene(HubScene* scene, int type) override {
        UILayer::setupWithScene(scene);
        opened().push_back("friends of type " + std::to_string(type));
    }
};

class StartupProbe : public engine::Scene, public StartupScene {
public:
    static StartupProbe* create() { return engine::createAndInit<StartupProbe>(); }
    void setReEnter(bool reEnter) override { _reEnter = reEnter; }
    bool getReEnter() const override { return _reEnter; }
    bool needReset() override { return false; }

private:
    bool _reEnter = false;
};

struct Request {
    int id;
    VariantMap body;
};

class SocialTest : public HubScreenTest {
protected:
    // The base SetUp runs first, since the search paths and the scene controller used below come
    // from it.
    void SetUp() override {
        HubScreenTest::SetUp();
        std::vector<std::string> paths = files().getSearchPaths();
        // Inserted at the front, so the fixture folder is the first entry of the search paths.
        paths.insert(paths.begin(), std::string(GAME_SOURCE_DIR) + "/tests/UIScene/SocialHub/fixtures/");
        files().setSearchPaths(paths);
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        // The loader has to be set before the sheet is added on the next line, which needs it to
        // read the plist.
        frames->setSheetLoader([](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });
        frames->addSpriteFramesWithFile("UI_Option.plist");
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        library->registerNodeLoader("MailLayer", Loader<MailLayer>::loader());
        library->registerNodeLoader("TestFriendPage", Loader<TestFriendPage>::loader());
        account = AccountManager::sharedAccountManager();
        SoundController::getInstance()->reloadSwitches();
        ThirdPartySDKManager::getInstance()->resetState();
        FacebookController::getInstance()->clearSession();
        FacebookController::getInstance()->setFacebookFriendDelegate(nullptr);
        FacebookController::setSettings(SocialNetworkSettings());
        scenes->setStartupSceneFactory([] { return StartupProbe::create(); });
        scenes->setCanLocalNotify(true);
        // The result is dropped on purpose: this empties the queue of requests parked during
        // set-up.
        sentRequests();
        engine::SimpleAudioEngine::getInstance()->clearJournal();
    }
    void TearDown() override {
        FacebookController::getInstance()->setFacebookFriendDelegate(nullptr);
        // Pictures the screens asked for are still queued: drop them.
        engine::HttpClient::destroyInstance();
        ThirdPartySDKManager::getInstance()->resetState();
        scenes->setStartupSceneFactory({});
        HubScreenTest::TearDown();
    }

    // Every request parked since the last call, oldest first.
    std::vector<Request> sentRequests() {
        std::vector<Request> requests;
        message parked;
        // Reading takes the request off the queue, so a second call straight after returns an
        // empty list.
        while (zq_sockets::singleton().get_msg_of_send_error(parked))
            requests.push_back({static_cast<int>(parked.get_id()), NetManager::jsonTextToMap(parked.body_text())});
        return requests;
    }
    std::vector<int> sentIds() {
        // Drains the same queue as sentRequests(); call one or the other for a step, since the
        // second finds nothing.
        std::vector<int> ids;
        for (const Request& request : sentRequests()) ids.push_back(request.id);
        return ids;
    }
    // The reply is only queued here; the two steps let the app take it up before the test goes on.
    void reply(_MsgEnum id, const std::string& body = "{}") {
        queueReply(id, body);
        app.step(2);
    }
    void replyTime(const std::string& time = "2026-12-29 06:00") {
        reply(MSG_SERVER_TIME, "{\"time\":\"" + time + "\"}");
    }

    template <class T = UILayer>
    T* at(int tag) const {
        // Gives null both when no child has the tag and when the child is of another class.
        return dynamic_cast<T*>(scene->getChildByTag(tag));
    }
    // An empty string means that no child has the tag.
    std::string classAt(int tag) const {
        engine::Node* node = scene->getChildByTag(tag);
        return node ? UIScene::classNameOf(*node) : std::string();
    }
    // Activates the item of a menu child of the node, as a tap does.
    static bool press(engine::Node* parent, int menuTag, int itemTag) {
        engine::Node* menu = parent ? parent->getChildByTag(menuTag) : nullptr;
        auto* item = menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(itemTag)) : nullptr;
        // A missing parent, menu or item ends here with false, so a test can check that a button
        // exists by expecting true.
        if (!item) return false;
        // The item is activated directly, without a touch position, so this does not show that a
        // finger could reach it.
        item->activate();
        return true;
    }
    static std::string lastTimeline(engine::Node* root) {
        engine::TimelineManager* timelines = engine::TimelineManager::fromNode(root);
        return timelines ? timelines->getLastRunTimelineName() : std::string();
    }
    static int soundCount() {
        return static_cast<int>(
            engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect).size());
    }
    // Reads the file back from disk, so it shows what was really written and not what the account
    // manager holds in memory.
    VariantMap savedSettings() const {
        return engine::PlistReader::readMapFromFile(files().getWritablePath() + AccountManager::kFileName);
    }

    // Must stay above scopedHost and platform: both take a reference to it, and members are built
    // in this order and destroyed in reverse.
    host::SimulatedHost host;
    host::ScopedHost scopedHost{host};
    host::SimulatedPlatform platform{host};
    AccountManager* account = nullptr;
};

}  // namespace socialhubtest
