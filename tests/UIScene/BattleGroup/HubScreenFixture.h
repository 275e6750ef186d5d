/*
 * Builds a fresh hub for a test and takes it down again. SetUp swaps the transport, points the
 * file system at a temporary folder, writes the level and constant tables, registers the loaders
 * and then runs the scene, in that order because later steps read what earlier ones leave. A test
 * drives the pages, reads their requests with sent(), answers through queueReply() and checks
 * opened() for the recorded screens. Much of the state lives in singletons, so SetUp resets them
 * on entry and TearDown puts back the search paths and removes the folder.
 */
#pragma once
// A running hub with a base page, over a folder of tables the test writes
// and the shipped layouts; requests are parked by a thread-less transport and
// replies queued by the test; the tutorial manager is the real one. Screens of
// later subsystems that these pages open are stood in for by recording
// classes registered under their names (see fixtures/).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Frame/UILayer.h"
#include "Core/LocalizationManager.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/GameModeRecords.h"
#include "Network/NetManager.h"
#include "Network/message.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialModule.h"
#include "Tutorial/TutorialRecorder.h"
#include "UIScene/HubScreenSetup.h"
#include "UIScene/UIScene.h"
#include "UIScene/UISceneModule.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

namespace hubtest {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// What the stand-in screens were opened with, in order.
inline std::vector<std::string>& opened() {
    // The static sits in an inline function, so files including this header share one list. SetUp
    // clears it, which keeps lines of an earlier test out of the next one.
    static std::vector<std::string> lines;
    return lines;
}

// Adds nothing to UILayer; it fills the place tagged UI_TAG_BASE_LAYER in the scene.
class BasePage : public UILayer {
public:
    static BasePage* create() { return engine::createAndInit<BasePage>(); }
};

// The stand-ins, each recording its set-up.
class TeamBuilderFacebookFriendLayer : public UILayer, public TeamBuilderSetup {
public:
    static TeamBuilderFacebookFriendLayer* create() { return engine::createAndInit<TeamBuilderFacebookFriendLayer>(); }
    // Keeps the team and limit without recording them, because the line is written later by
    // setStageType().
    void setupWithScene(HubScene* scene, int team, int limit) override {
        UILayer::setupWithScene(scene);
        _team = team;
        _limit = limit;
    }
    void setLevelChooseID(int key) override { _key = key; }
    // Writes the record, so setupWithScene() and setLevelChooseID() must have run before it; a
    // value not yet given shows as 0. With team 1, limit 3, key 205 and a type numbered 2 the line
    // reads "team builder 205 2 1 3".
    void setStageType(StageType type) override {
        opened().push_back("team builder " + std::to_string(_key) + " " + std::to_string(type) + " " +
                           std::to_string(_team) + " " + std::to_string(_limit));
    }
    void initScrollViewAnimal() override {}
    void setDuelUserID(int) override {}

private:
    int _team = 0, _limit = 0, _key = 0;
};

class EnergyAlertDialog : public AlertDialog, public ScreenSetupBool {
public:
    static EnergyAlertDialog* create() { return engine::createAndInit<EnergyAlertDialog>(); }
    // The base set-up has to be called by its qualified name, since this two-argument overload
    // hides the one-argument version.
    void setupWithScene(HubScene* scene, bool fromBattle) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back(std::string("energy dialog ") + (fromBattle ? "from battle" : "plain"));
    }
};

class MaterialStageLayer : public UILayer, public ScreenSetupInt {
public:
    static MaterialStageLayer* create() { return engine::createAndInit<MaterialStageLayer>(); }
    void setupWithScene(HubScene* scene, int tab) override {
        UILayer::setupWithScene(scene);
        opened().push_back("material list " + std::to_string(tab));
    }
};

// Connects a class name used in a layout to a class of this header: the library holds the loader,
// and createNode() makes a Made whatever parent or reader it is given.
template <class Made>
class Loader : public engine::LayerLoader {
public:
    // The loader is handed to the autorelease pool, so the caller must not delete it and has to
    // retain it to keep it longer.
    static Loader* loader() {
        auto* made = new Loader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return Made::create(); }
};

class HubScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        opened().clear();
        TransportSettings settings;
        // Must be set before the transport is built from these settings in the next line.
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        // A writable array and not a literal, because mkdtemp replaces the six X characters in
        // place.
        char pattern[] = "/tmp/hub_screens_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        // Saved before the paths are replaced, so that TearDown can restore them for tests that
        // run afterwards.
        _paths = files().getSearchPaths();
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir, std::string(GAME_SOURCE_DIR) + "/tests/UIScene/BattleGroup/fixtures/",
                                std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/"});
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        AccountManager::sharedAccountManager()->resetState();
        LocalizationManager::getInstance()->setLocalName("en");
        // Needs _dir, which writeTable() puts in front of the file name.
        writeLevels();
        // An empty map means that the eight defaults apply unchanged.
        setConstants({});
        GameModeRecords::destroyForTest();
        TutorialModule::registerLoaders();

        LayoutManager::getInstance()->registerNodeLoader();
        UISceneModule::registerLoaders();
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        library->registerNodeLoader("TeamBuilderFacebookFriendLayer", Loader<TeamBuilderFacebookFriendLayer>::loader());
        library->registerNodeLoader("EnergyAlertDialog", Loader<EnergyAlertDialog>::loader());
        library->registerNodeLoader("MaterialStageLayer", Loader<MaterialStageLayer>::loader());

        net = NetManager::getInstance();
        net->resetNetManager();
        net->setSocketIp("127.0.0.1");
        net->setSocketPort("1");
        net->connectSocket();
        scenes = SceneManager::getInstance();
        scenes->setNowScene(nullptr);

        // The player is loaded before the hub is created, so the scene starts from a known state:
        // level 20, that is 2000 experience.
        status({});
        scene = app.runScene(UIScene::create());
        scenes->setNowScene(scene);
        base = BasePage::create();
        base->setupWithScene(scene);
        scene->addChild(base, 0, UI_TAG_BASE_LAYER);
        // These frames must be in the cache for showsFrame() to find them. They share one
        // rectangle of one texture, so what tells them apart is the frame object and its name, not
        // the picture.
        for (const char* frame : {"level_star_1.png", "level_star_2.png", "level_star_3.png", "Button_world_0_lock.png",
                                  "Button_world_1_lock.png", "Button_world_2_lock.png", "Button_world_3_lock.png",
                                  "UI_Battle_world_lock_icon_2.png", "UI_Battle_world_lock_icon_3.png"})
            addFrame(frame);
    }
    void TearDown() override {
        // Setting HUB_LOG in the environment prints the log collected by the director, which helps
        // when a test fails.
        if (std::getenv("HUB_LOG")) std::printf("%s\n", app.log().joined().c_str());
        scenes->setNowScene(nullptr);
        net->resetNetManager();
        GameModeRecords::destroyForTest();
        DataManager::getInstance()->resetDefaultConfigFiles();
        files().setSearchPaths(_paths);
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    // Returns void because ASSERT_TRUE needs that; a failed write leaves this method but not its
    // caller. The reset follows the write, so it comes before any load of the new table.
    void writeTable(const std::string& name, const Variant& root) const {
        ASSERT_TRUE(engine::PlistWriter::writeToFile(root, _dir + name));
        DataManager::getInstance()->resetDefaultConfigFiles();
    }
    // Global parameters: the world limits of the sample set unless given.
    void setConstants(VariantMap constants) {
        const VariantMap defaults = {{"PLAYER_LEVEL_WORLD_LIMIT_0", 0},    {"PLAYER_LEVEL_WORLD_LIMIT_1", 4},
                                     {"PLAYER_LEVEL_WORLD_LIMIT_2", 9},    {"PLAYER_LEVEL_WORLD_LIMIT_3", 15},
                                     {"TUTORIAL_STEP_LEVEL_D", 0},         {"TUTORIAL_STEP_LEVEL_E", 0},
                                     {"AUTO_BATTLE_DEFAULT_ENABLE", true}, {"LEVELPAD_ENTER_LEVEL", -1}};
        // emplace leaves an existing key alone, so the caller's values win. Passing
        // PLAYER_LEVEL_WORLD_LIMIT_1 as 7 keeps the 7 and fills in the other seven constants. The
        // file is written whole, so a value given in an earlier call is back at its default in it.
        for (const auto& [key, value] : defaults) constants.emplace(key, value);
        writeTable("GLOBAL_PARAMETER.plist", constants);
        DataManager::getInstance()->loadGlobalParameter(0);
    }
    // Player levels 0 to 39 at 100 experience each.
    void writeLevels() const {
        VariantList levels;
        for (int level = 0; level < 40; ++level)
            levels.push_back(VariantMap{
                {"PlayerExp", level * 100}, {"PlayerMaxEnergy", 30}, {"TeamCaps", 3}, {"AnimalMaxLevel", 10}});
        writeTable("PlayerExpList.plist", levels);
    }
    // A fresh player state at a 0-based level, with room in both stores.
    void status(VariantMap reply, int level = 20) {
        // Uses the same 100 per level as writeLevels(), and the two must stay in step: level 5
        // gives 500. An "exp" already in the reply is kept, and the level argument then has no
        // effect.
        reply.emplace("exp", level * 100);
        reply.emplace("petmax", 50);
        reply.emplace("equipmax", 50);
        PlayerManager::getInstance()->loadPlayerStatus(reply);
    }
    static void addFrame(const std::string& name) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("ui.png", engine::Rect(0, 0, 20, 20)), name);
    }
    // Compares frame objects, not names. The check for a frame on the sprite matters: without it,
    // a sprite with no frame would match a name missing from the cache, null against null. A null
    // node or one that is no sprite gives false.
    static bool showsFrame(engine::Node* node, const std::string& name) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getSpriteFrame() &&
               sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(name);
    }

    void queueReply(_MsgEnum id, const std::string& body) {
        message reply;
        reply.client_encode(body, id);
        // The newest request of the id awaiting its reply, as the server
        // would echo it; a number no request has otherwise.
        const uint32_t awaited = zq_sockets::singleton().newest_awaited(id);
        // Zero from newest_awaited() counts as no request. The fallback numbers start at
        // 1073741824 and advance only when one is used.
        reply.set_seqno(awaited != 0 ? awaited : _seqno++);
        zq_sockets::singleton().add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
    }
    // The bodies of the parked requests with that id, in order (each read once).
    std::vector<std::string> sent(_MsgEnum id) {
        std::vector<std::string> bodies;
        message parked;
        // The loop empties the whole queue and drops requests with other ids, so a second call for
        // a different id will not find them.
        while (zq_sockets::singleton().get_msg_of_send_error(parked))
            if (parked.get_id() == static_cast<uint32_t>(id)) {
                // Trailing newlines and spaces are cut, so tests can compare bodies without regard
                // to how the encoder ends them.
                std::string body = parked.body_text();
                while (!body.empty() && (body.back() == '\n' || body.back() == ' ')) body.pop_back();
                bodies.push_back(body);
            }
        return bodies;
    }

    // Declared first, so it is constructed before the members below and destroyed after them.
    engine::HeadlessDirector app;
    TutorialRecorder tutorial;
    SceneManager* scenes = nullptr;
    NetManager* net = nullptr;
    UIScene* scene = nullptr;
    BasePage* base = nullptr;

private:
    std::string _dir;
    std::vector<std::string> _paths;
    uint32_t _seqno = 1u << 30;
};

}  // namespace hubtest
