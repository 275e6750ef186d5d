/*
 * Drives the hub's team builders in a headless director, with process-wide managers put back to a
 * known state before each test. SetUp settles transport, files, sounds and player first, then
 * opens the hub and connects, because the helpers need a running hub and a socket. A test opens a
 * builder, steps frames and reads the page; server traffic goes through the zq_sockets singleton,
 * where queueReply puts answers in and sent takes parked requests out. Both sent and sounds
 * consume what they return, so each call reports what came since the call before.
 */
#pragma once
// The team builders as the hub opens them: a running hub scene of one UI
// class with the game's layouts and sample tables, a transport without
// worker threads whose requests are parked, replies queued by the test, a
// player of level 2 (team of three) with five animals, the tutorial hooks
// recorded and the battle scene switch counted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WareHouseItemAnimal.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/GameModeRecords.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "Platform/FacebookController.h"
#include "Platform/SocialNetworkSettings.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderFacebookFriendLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamItem.h"
#include "UIScene/BattleGroup/TeamLayer/TeamLayerModule.h"
#include "UIScene/BattleGroup/TeamLayer/TeamScroll.h"
#include "UIScene/UIScene.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

// The director is a member, so it exists before SetUp runs and is destroyed after TearDown; both
// may therefore touch the scene graph.
class TeamTest : public ::testing::Test {
protected:
    // Animal unique ids, list index = position.
    static constexpr int kAnimals[5] = {501, 502, 503, 504, 505};
    static constexpr int kFriendID = 77;

    void SetUp() override {
        TransportSettings settings;
        settings.start_threads = false;
        // A new transport for each test keeps requests parked by an earlier test out of sent().
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        // mkdtemp overwrites the six X characters in place, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/team_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        // The temporary directory is searched first, so a file a test writes there wins over the
        // shipped one of the same name.
        files().setSearchPaths({_dir, std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/",
                                std::string(GAME_BINARY_DIR) + "/data/"});
        AccountManager::sharedAccountManager()->resetState();
        DataManager::getInstance()->resetDefaultConfigFiles();
        DataManager::getInstance()->loadGlobalParameter(0);
        LayoutManager::getInstance()->registerNodeLoader();
        TeamLayerModule::registerLoaders();
        engine::SpriteFrameCache::getInstance()->setSheetLoader(
            [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });
        engine::SimpleAudioEngine::getInstance()->reset();
        AccountManager::sharedAccountManager()->setMuteEffect(false);
        // The switches are reloaded after the mute setting was changed, so the controller works
        // with effects on; sounds() and effectCount() read nothing from a muted game.
        SoundController::getInstance()->reloadSwitches();

        scenes = SceneManager::getInstance();
        net = NetManager::getInstance();
        net->setSceneEvents(scenes);
        net->resetNetManager();
        TutorialManager::getInstance()->setIsTutorialRunning(false);
        GameModeRecords::destroyForTest();
        // Pictures are asked of a closed local port: no network.
        SocialNetworkSettings social;
        social.pictureService = "http://127.0.0.1:1";
        ASSERT_TRUE(FacebookController::setSettings(social));
        scenes->setBattleSceneFactory([this]() -> engine::Scene* {
            ++battles;
            return engine::Scene::create();
        });
        // The player is loaded before the hub exists, so the hub's first frame already runs on the
        // sample data.
        loadPlayer();
        hub = UIScene::create();
        scenes->changeScene(hub);
        // The scene change is given a frame to take effect before the socket is connected and any
        // helper uses the hub.
        app.step();
        net->setSocketIp("127.0.0.1");
        net->setSocketPort("1");
        net->connectSocket();
        ASSERT_GE(net->getSocketId(), 1);
    }
    void TearDown() override {
        // The scene manager outlives the test while the hub does not, so its pointer has to be
        // cleared here.
        scenes->setNowScene(nullptr);
        // The factory captures this fixture and would point at a destroyed object in the next
        // test.
        scenes->setBattleSceneFactory({});
        net->resetNetManager();
        GameModeRecords::destroyForTest();
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    static PlayerManager* player() { return PlayerManager::getInstance(); }
    static AdventureManager* adventure() { return AdventureManager::getInstance(); }
    const std::string& dir() const { return _dir; }

    // An animal desc in wire order (17 integers).
    static engine::VariantList animal(int id, int uniqueID, int rare = 0, int exp = 0, int star = 0) {
        // The list order differs from the parameter order: exp comes second and the unique id
        // last. animal(1, 505, 1) gives 1, 0, 1, 0, then three times -1, a 1, eight zeros and 505.
        return engine::VariantList{id, exp, rare, star, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, uniqueID};
    }
    // Five animals of the four sample kinds; team 0 and 1 as given.
    void loadPlayer(engine::VariantList team0 = {-1, -1, -1, -1}, engine::VariantList team1 = {-1, -1, -1, -1},
                    int exp = 320, engine::VariantMap extra = {}) {
        // The fifth pet has the kind of the second, 1, but rare 1 and its own unique id, so a test
        // can tell two animals of one kind apart.
        engine::VariantMap status{
            {"exp", exp},
            {"gold", 1000},
            {"energy", 25},
            {"energytime", 300},
            {"curstage", 20203},
            {"laststage", 20203},
            {"curelitestage", 10102},
            {"lastelitestage", 10102},
            {"tutoriallist", engine::VariantList{1, 1, 1, 1}},
            {"petlist",
             engine::VariantList{animal(0, 501), animal(1, 502), animal(2, 503), animal(3, 504), animal(1, 505, 1)}},
            {"teamlist", engine::VariantList{team0, team1}},
            {"leadlist", engine::VariantList{-1, -1}},
        };
        // An entry of extra replaces the default of the same key: passing gold 5 leaves 5 and not
        // 1000, and a new key is added.
        for (auto& [key, value] : extra) status[key] = value;
        player()->loadPlayerStatus(status);
        // The status map carries no friend lists, and the player manager outlives a test, so the
        // three lists are emptied one by one.
        player()->setupFriendList({});
        player()->setupRandomFriendList({});
        player()->setupFacebookFriendList({});
    }
    // The partner's animal gets the unique id 900 + userID, 977 for user 77, which cannot meet the
    // player's own 501 to 505 for a user id of zero or more.
    static engine::VariantMap partner(int userID, int choose = 0, int animalID = 2) {
        return engine::VariantMap{{"userid", userID},
                                  {"nickname", "P" + std::to_string(userID)},
                                  {"userexp", 100},
                                  {"choose", choose},
                                  {"petdesc", animal(animalID, 900 + userID, 1)}};
    }
    // Built from partner so that both shapes stay alike; a friend entry has a time where a partner
    // has the choose flag.
    static engine::VariantMap friendEntry(int userID, int time) {
        engine::VariantMap entry = partner(userID);
        entry.erase("choose");
        entry["time"] = time;
        return entry;
    }

    // The awaited number is looked up when the reply is queued, so the request must have been made
    // by then. Nothing is handled here: step a frame or more afterwards.
    void queueReply(_MsgEnum id, const std::string& body) {
        message reply;
        reply.client_encode(body, id);
        // The newest request of the id awaiting its reply, as the server
        // would echo it; a number no request has otherwise.
        const uint32_t awaited = zq_sockets::singleton().newest_awaited(id);
        reply.set_seqno(awaited != 0 ? awaited : _seqno++);
        zq_sockets::singleton().add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
    }
    void queueReply(_MsgEnum id, const engine::VariantMap& body) { queueReply(id, NetManager::mapToRequestText(body)); }
    // The parked requests so far, oldest first, as (id, body).
    std::vector<std::pair<uint32_t, engine::VariantMap>> sent() {
        std::vector<std::pair<uint32_t, engine::VariantMap>> all;
        message parked;
        // Taking a message removes it from the parked queue, which is what ends the loop and why a
        // second call returns newer requests alone.
        while (zq_sockets::singleton().get_msg_of_send_error(parked))
            all.emplace_back(parked.get_id(), NetManager::jsonTextToMap(parked.body_text()));
        return all;
    }
    // Drains the queue as sent() does, so the bodies are lost; call sent() instead when a test
    // needs both.
    std::vector<uint32_t> sentIds() {
        std::vector<uint32_t> ids;
        for (auto& [id, body] : sent()) ids.push_back(id);
        return ids;
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) app.step();
    }

    // The duel builder for opponent 55, its list built.
    TeamBuilderLayer* openDuel() {
        hub->showDuelConfirmLayer(55);
        app.step();
        // Null when the page under the tag is of another class, so a caller should assert the
        // result first.
        return dynamic_cast<TeamBuilderLayer*>(hub->getChildByTag(UI_TAG_LAYER));
    }
    // The stage builder of stage 20305 with the partner reply taken.
    TeamBuilderFacebookFriendLayer* openStage(engine::VariantList partners = {}, StageType type = STAGE_TYPE_NORMAL,
                                              int key = 20305, int team = 0) {
        hub->showTeamBuildPVELayer(key, type, team, -1);
        auto* page = dynamic_cast<TeamBuilderFacebookFriendLayer*>(hub->getChildByTag(UI_TAG_LAYER));
        // Queued after the page was opened, so the reply can carry the number of a partner request
        // the page has made.
        queueReply(MSG_PARTNER_LIST, engine::VariantMap{{"list", partners}});
        steps(2);
        return page;
    }
    static WareHouseItemAnimal* listCell(TeamBuilderLayer* page, int listIndex) {
        // Rows are tagged with their list index; a missing row or an item of another class gives
        // null, which press() reports as a failure.
        return dynamic_cast<WareHouseItemAnimal*>(page->getTeamScroll()->getItemByTag(listIndex));
    }
    // A press, then long enough for the row's item delay to end.
    void press(TeamBuilderLayer* page, IconTouchItem* item) {
        // A fatal assertion leaves this helper and not the test that called it; the test goes on
        // with the failure recorded.
        ASSERT_NE(item, nullptr);
        page->itemPressed(item);
        steps(16);
    }
    // Counts without clearing, so the number grows until sounds() empties the journal.
    static int effectCount() {
        return static_cast<int>(
            engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect).size());
    }
    // The effects played since the last call.
    static std::vector<std::string> sounds() {
        std::vector<std::string> files;
        for (const engine::AudioEvent& event :
             engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
            files.push_back(event.file);
        engine::SimpleAudioEngine::getInstance()->clearJournal();
        return files;
    }
    static constexpr const char* kOk = "SE_button_confirm.mp3";
    static constexpr const char* kCancel = "SE_button_cancel.mp3";
    static constexpr const char* kDisabled = "SE_button_error.mp3";

    engine::HeadlessDirector app{engine::HeadlessDirector::Options{{1136, 640}, {568, 320}, 0, "team"}};
    SceneManager* scenes = nullptr;
    NetManager* net = nullptr;
    UIScene* hub = nullptr;
    int battles = 0;

private:
    std::string _dir;
    // Starts at 1073741824, far above the low numbers a short test run would reach, and grows by
    // one for each reply that answers no waiting request.
    uint32_t _seqno = 1u << 30;
};
