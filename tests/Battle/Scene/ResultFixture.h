#pragma once
// The result side as the game runs it: the real result scene from the scene
// switch's factories, a hub that records the pages it is asked to reopen, a
// player loaded from a status reply, an adventure of world 2, stage 3, level
// 5 (stage key 20305) won with an assisting friend, the parked requests in
// order and the effects played.

#include <string>
#include <utility>
#include <vector>

#include "Battle/Scene/AdvResultLayer.h"
#include "Battle/Scene/AdvResultNode.h"
#include "Battle/Scene/BaseResult.h"
#include "Battle/Scene/ResultBox.h"
#include "Battle/Scene/ResultBoxTab.h"
#include "Battle/Scene/ResultModule.h"
#include "Battle/Scene/ResultScene.h"
#include "BattleFixture.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "Core/Frame/HubScene.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/TimelineManager.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"

// A hub that records the pages the scene switch reopens on it.
class PageRecordingHub : public HubScene {
public:
    static PageRecordingHub* create() { return engine::createAndInit<PageRecordingHub>(); }
    // As the hub does: the scene switch reopens the page the battle came from.
    void prepareScene() override {
        HubScene::prepareScene();
        if (SceneManager* delegate = getScenePrepareDelegate()) delegate->scenePrepared();
    }
    void showHomeLayer() override { calls.push_back("home"); }
    void showBattleBaseLayer() override { calls.push_back("battle hub"); }
    void showEmptyDuelLayer() override { calls.push_back("duel"); }
    void showBattleLayer(int world) override { calls.push_back("world map " + std::to_string(world)); }
    void showEliteBattleLayer(int world) override { calls.push_back("elite map " + std::to_string(world)); }
    void showAdvStageLayer(int key) override { calls.push_back("stage " + std::to_string(key)); }
    void showEliteStageLayer(int key) override { calls.push_back("elite stage " + std::to_string(key)); }
    void showMaterialStageBaseLayer(int tag) override { calls.push_back("material list " + std::to_string(tag)); }
    void showArenaLayer() override { calls.push_back("arena"); }
    void showRiftLayer() override { calls.push_back("rift"); }
    void showChallengeLayer() override { calls.push_back("challenges"); }
    std::vector<std::string> calls;
};

class ResultTest : public BattleTest {
protected:
    static constexpr int kStageKey = 20305;
    static constexpr int kFriendID = 77;

    void SetUp() override {
        BattleTest::SetUp();
        ResultModule::install();
        scenes->setHubSceneFactory([this]() -> HubScene* {
            hub = PageRecordingHub::create();
            ++hubs;
            return hub;
        });
        host.registerStatic(host::kEngineActivityClass, "deleteFrame",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        LocalizationManager::getInstance()->setLocalName("en");
        engine::SimpleAudioEngine::getInstance()->reset();
        AccountManager::sharedAccountManager()->setMuteEffect(false);
        AccountManager::sharedAccountManager()->setMuteMusic(false);
        SoundController::getInstance()->reloadSwitches();
        loadPlayer();
        wonAdventure();
    }
    void TearDown() override {
        scenes->setRaidResultSceneFactory({});
        BattleTest::TearDown();
    }

    static PlayerManager* player() { return PlayerManager::getInstance(); }
    static AdventureManager* adventure() { return AdventureManager::getInstance(); }

    // Level 2 (150 of 320 experience), 1000 gold, two animals in team 0,
    // the newest stage 20203 and no elite stage yet.
    void loadPlayer(engine::VariantMap extra = {}) {
        engine::VariantMap status{
            {"exp", 150},
            {"gold", 1000},
            {"feat", 5},
            {"energy", 25},
            {"energytime", 300},
            {"friendmax", 20},
            {"curstage", 20203},
            {"laststage", 20203},
            {"curelitestage", -1},
            {"lastelitestage", -1},
            {"perfect_kill", 12},
            {"tutoriallist", engine::VariantList{0, 0, 0, 0}},
            {"petlist", engine::VariantList{animal(0, 501, 0), animal(1, 502, 1)}},
            {"teamlist", engine::VariantList{engine::VariantList{501, 502, -1, -1}}},
        };
        for (auto& [key, value] : extra) status[key] = value;
        player()->loadPlayerStatus(status);
        player()->setupFriendList({});
        player()->setupRandomFriendList({});
        player()->setupFacebookFriendList({});
        player()->setPerfectKillToAdd(0);
    }
    // An animal desc in wire order: id, exp, rare, star, 3 equipment, 4
    // skills, rage skill, 4 slots, UniqueID.
    static engine::Variant animal(int id, int uniqueID, int rare, int exp = 0, int star = 0,
                                  std::vector<int> equip = {-1, -1, -1}, std::vector<int> skills = {1, 0, 0, 0}) {
        return engine::Variant(engine::VariantList{id, exp, rare, star, equip[0], equip[1], equip[2], skills[0],
                                                   skills[1], skills[2], skills[3], 0, 0, 0, 0, 0, uniqueID});
    }
    static engine::VariantMap friendEntry(bool facebook = false) {
        engine::VariantMap entry{
            {"userid", kFriendID}, {"nickname", "Ann"}, {"userexp", 320}, {"petdesc", animal(2, 900, 3).asList()}};
        if (facebook) {
            entry["facebook"] = "1001";
            entry["serverid"] = 4;
        }
        return entry;
    }
    // World 2, stage 3, level 5 won with two gold chests, one wood chest,
    // 70 gold picked up (20 + 50), 9 perfect-kill gold and one fallen
    // fighter (two stars).
    void wonAdventure(StageType type = STAGE_TYPE_NORMAL, int stage = 3, bool facebookFriend = false) {
        GameModeRecords::destroyForTest();
        AdventureManager* adv = adventure();
        adv->setupAdvWorldID(2);
        adv->setupAdvStageID(stage);
        adv->setupAdvLevelID(5);
        adv->setupAdvStageType(type);
        adv->setupAdvGroupID(0);
        adv->setupAreaID(0);
        adv->setupAdvFriendDesc(friendEntry(facebookFriend));
        for (int item : {0, 0, 2, 3, 4}) adv->addLootItem(item);
        adv->addPerfectGold(9);
        adv->setLifeRateWithPosition(1, 0.0f);
    }

    // The result scene of that type made current by the scene switch.
    ResultScene* openResult(int type = 0, bool win = true) {
        scenes->changeResultScene(type, win);
        app.step();
        return dynamic_cast<ResultScene*>(app.runningScene());
    }

    // The requests parked so far, oldest first, as (id, body).
    std::vector<std::pair<uint32_t, std::string>> sent() {
        std::vector<std::pair<uint32_t, std::string>> all;
        message parked;
        while (transport().get_msg_of_send_error(parked)) all.emplace_back(parked.get_id(), parked.body_text());
        return all;
    }
    static engine::VariantMap bodyOf(const std::string& text) { return NetManager::jsonTextToMap(text); }

    // The stage reply: 30 battle and 70 stage gold, 40 experience, 3 feat,
    // energy 20 in 120 s, and the goods given.
    static std::string stageReply(const engine::VariantList& goods = {}, engine::VariantMap extra = {}) {
        engine::VariantMap reply{{"list", goods}, {"battlegold", 30}, {"stagegold", 70}, {"facebookgold", 0},
                                 {"exp", 40},     {"feat", 3},        {"energy", 20},    {"energytime", 120}};
        for (auto& [key, value] : extra) reply[key] = value;
        return NetManager::mapToRequestText(reply);
    }
    // Queues the five settlement replies, the stage reply at that place.
    void replyToSettlement(const std::string& stage, int stagePlace = 0) {
        std::vector<std::pair<_MsgEnum, std::string>> replies = {
            {MSG_MAIL_LIST, R"({"list": [{"mailid": 3}]})"},
            {MSG_FRIEND_LIST, R"({"list": [{"userid": 12}]})"},
            {MSG_FACEBOOK_FRIEND_LIST, R"({"facebookfriendlist": []})"},
            {MSG_QUEST_BATTLE_UPLOAD, "{}"},
        };
        replies.insert(replies.begin() + stagePlace, {MSG_STAGE_RESULT, stage});
        uint32_t seqno = 200;
        for (const auto& [id, body] : replies) queueReply(id, body, seqno++);
    }

    // The page of the adventure holder, or null.
    static BaseResult* pageOf(ResultScene* scene) {
        auto* holder = scene ? dynamic_cast<AdvResultLayer*>(scene->getChildByTag(ResultScene::kPageTag)) : nullptr;
        return holder ? holder->getPage() : nullptr;
    }
    static engine::TimelineManager* timelines(engine::Node* node) { return engine::TimelineManager::fromNode(node); }
    // Steps until the page is finished (at most limit frames).
    bool finish(BaseResult* page, int limit = 2000) {
        for (int i = 0; i < limit && page && !page->getIsFinised(); ++i) app.step();
        return page && page->getIsFinised();
    }
    static std::vector<std::string> effects() {
        std::vector<std::string> files;
        for (const engine::AudioEvent& event :
             engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
            files.push_back(event.file);
        return files;
    }
    static int fatalErrors(engine::Node* scene) {
        int count = 0;
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<FatalErrorLayer*>(child)) ++count;
        return count;
    }

    host::SimulatedHost host{[](std::function<void()>) {}};
    host::ScopedHost scopedHost{host};
    PageRecordingHub* hub = nullptr;
    int hubs = 0;
};
