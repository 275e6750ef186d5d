#pragma once
// The running hub of the friend and mail screens over the sample tables,
// with recording stand-ins for the animal detail and the card overlay, and
// helpers for friend entries, mails and the parked requests.

#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/AnimalCardSetup.h"
#include "Core/LabelText.h"
#include "Network/NetManager.h"
#include "UIScene/BattleGroup/HubScreenFixture.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/TimelineManager.h"

namespace socialtest {

using namespace hubtest;

// Stands in for the animal detail dialog. The overloads all attach it to the scene as a dialog,
// but only the one taking a friend's entry is recorded, for example as "animal detail of 51".
class AnimalDetailLayer : public AlertDialog, public AnimalDetailSetup {
public:
    static AnimalDetailLayer* create() { return engine::createAndInit<AnimalDetailLayer>(); }
    void setCurrentPanelIndex(int) override {}
    void setupWithScene(HubScene* scene, int, int) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const VariantMap& entry) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("animal detail of " + std::to_string(engine::lookup(entry, "userid").asInt()));
    }
    void setupWithSceneWithDuelDesc(HubScene* scene, const VariantList&) override {
        AlertDialog::setupWithScene(scene);
    }
    void setupWithSceneWithPreviewAnimalDesc(HubScene* scene, const VariantList&) override {
        AlertDialog::setupWithScene(scene);
    }
};

class AnimalCardLayer : public engine::Layer, public AnimalCardSetup {
public:
    static AnimalCardLayer* create() { return engine::createAndInit<AnimalCardLayer>(); }
    void setupWithAnimalDescArray(const VariantList& animals) override {
        std::string line = "cards";
        for (const Variant& desc : animals) line += " " + std::to_string(desc.at(std::size_t{16}).asInt());
        opened().push_back(line);
    }
    void setupWithAnimalDesc(int, int, int) override {}
};

// Loads a Made node where a layout expects a colour layer, so the colour layer's properties are
// still read by the base loader. Made must therefore be a node that accepts them.
template <class Made>
class ColorLoader : public engine::ColorLayerLoader {
public:
    static ColorLoader* loader() {
        auto* made = new ColorLoader();
        // The caller gets no ownership, so the loader has to be registered or retained before the
        // autorelease pool is drained.
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return Made::create(); }
};

// An animal description: kind, rarity, unique id (17 values).
inline VariantList animal(int kind, int uniqueId, int rare = 0) {
    // Parentheses are needed for 17 zeros; braces would make a list from the two values.
    VariantList desc(17, Variant(0));
    desc[0] = kind;
    desc[2] = rare;
    // Indices 4 to 6 hold -1 where the rest default to 0, as in the descriptions the server tests
    // use.
    for (int i = 4; i <= 6; ++i) desc[static_cast<std::size_t>(i)] = -1;
    desc[16] = uniqueId;
    return desc;
}

// A list holding the one list given; braces alone would copy it.
inline VariantList listOf(const VariantList& only) {
    VariantList list;
    list.push_back(only);
    return list;
}

// The animal's unique id is derived from the user id so that tests can tell whose animal is shown:
// friend 51 is named "friend 51" and owns animal 951.
inline VariantMap friendEntry(int userId, int time = 0, int rare = 0) {
    return VariantMap{{"userid", userId},
                      {"nickname", "friend " + std::to_string(userId)},
                      {"userexp", 300},
                      {"time", time},
                      {"petdesc", animal(0, 900 + userId, rare)}};
}

// A friend entry with the server and social fields added. User 20 gets the id "fb20" and the name
// "social 20", which differs from the nickname "friend 20".
inline VariantMap facebookEntry(int userId, int serverId) {
    VariantMap entry = friendEntry(userId);
    entry["serverid"] = serverId;
    entry["facebook"] = "fb" + std::to_string(userId);
    entry["facebookname"] = "social " + std::to_string(userId);
    return entry;
}

// Base fixture for the friend and mail screens. The constants below are loaded as game constants
// in SetUp, so tests should refer to them instead of repeating the numbers.
class SocialTest : public HubScreenTest {
protected:
    static constexpr int kOwnId = 4242;
    static constexpr int kFriendLimit = 50;
    static constexpr int kMailCapacity = 5;
    static constexpr int kExpandPrice = 30;

    void SetUp() override {
        HubScreenTest::SetUp();
        const std::string dir = files().getWritablePath();
        // Replaces the whole search list. The writable directory comes first, then the fixtures,
        // so files there are found ahead of the game's own resources of the same name.
        files().setSearchPaths({dir, std::string(GAME_SOURCE_DIR) + "/tests/UIScene/Social/fixtures/",
                                std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/",
                                std::string(GAME_SOURCE_DIR) + "/Resources/data/"});
        // Done after the paths are changed, so that the tables are looked up in the new places.
        DataManager::getInstance()->resetDefaultConfigFiles();
        setConstants({{"MAX_FRIEND_LIST_LIMIT", kFriendLimit},
                      {"DEFAULT_MAIL_LIST_SIZE", kMailCapacity},
                      {"DIAMOND_EXPEND_FRIEND_PRICE", kExpandPrice}});
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        library->registerNodeLoader("AnimalDetailLayer", ColorLoader<AnimalDetailLayer>::loader());
        library->registerNodeLoader("AnimalCardLayer", Loader<AnimalCardLayer>::loader());
        addFrame("PlayerID_bar_bg.png");
        // Drops what the base set-up may have played, so that sounds() starts from an empty
        // journal.
        engine::SimpleAudioEngine::getInstance()->reset();
        AccountManager::sharedAccountManager()->setPlayerID(kOwnId);
        AccountManager::sharedAccountManager()->setFriendSort(6);
        PlayerManager::getInstance()->setFacebookID("");
        setFriends({});
    }

    // Friends and the maximum the server allows.
    void setFriends(const VariantList& friends, int maximum = 20) {
        // The maximum goes in through the status, as a value for this player; it is separate from
        // kFriendLimit, which is a game constant.
        status({{"friendmax", maximum}});
        PlayerManager::getInstance()->setupFriendList(friends);
    }

    template <class T>
    T* page() {
        // Null when no page is open and also when the page is of another class, so one check
        // covers both.
        return dynamic_cast<T*>(scene->getChildByTag(UI_TAG_LAYER));
    }
    template <class T>
    T* dialogAs() {
        return dynamic_cast<T*>(scene->getChildByTag(UI_TAG_DIALOG));
    }
    std::string dialogClass() {
        engine::Node* node = scene->getChildByTag(UI_TAG_DIALOG);
        return node ? UIScene::classNameOf(*node) : "";
    }
    std::string pageClass() {
        engine::Node* node = scene->getChildByTag(UI_TAG_LAYER);
        return node ? UIScene::classNameOf(*node) : "";
    }
    static std::string lastTimeline(engine::Node* node) {
        // A missing node and a node without a timeline manager both give an empty name.
        auto* manager = node ? engine::TimelineManager::fromNode(node) : nullptr;
        return manager ? manager->getLastRunTimelineName() : "";
    }
    static bool visible(engine::Node* parent, int tag) {
        engine::Node* node = parent ? parent->getChildByTag(tag) : nullptr;
        // A missing node counts as not visible, so a false result does not prove that the node
        // exists.
        return node && node->isVisible();
    }
    // The effects played since the last call.
    static std::vector<std::string> sounds() {
        std::vector<std::string> played;
        for (const auto& event : engine::SimpleAudioEngine::getInstance()->journal())
            if (event.kind == engine::AudioEvent::Kind::PlayEffect) played.push_back(event.file);
        // Clearing the journal is what limits the next call to new effects. It also discards the
        // music events, so check those before calling this.
        engine::SimpleAudioEngine::getInstance()->reset();
        return played;
    }
    // The parked requests with that id as maps, in order.
    std::vector<VariantMap> sentMaps(_MsgEnum id) {
        std::vector<VariantMap> maps;
        // Each parked body is parsed back into a map, so tests compare fields and not the text
        // layout.
        for (const std::string& body : sent(id)) maps.push_back(NetManager::jsonTextToMap(body));
        return maps;
    }
    void reply(_MsgEnum id, const VariantMap& body) { queueReply(id, NetManager::mapToRequestText(body)); }
    void frames(int count = 2) { app.step(count); }
};

}  // namespace socialtest
