// End to end: the fixture adventure is won, the result scene settles it
// against scripted replies, the page opens its chests, and the tap returns
// to a new hub that reopens the stage's page or the world map.

#include "ResultFixture.h"
#include "SceneFixture.h"
#include "Startup/GameModeRecordHooks.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Plays a whole adventure with the real result module and mode hooks installed. The hub is
// replaced by a recording one, so a test can see when the result scene was left and which pages
// were reopened.
class ResultEndToEndTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ResultModule::install();
        scenes->setGameModeHooks(GameModeRecordHooks::instance());
        // Runs when the scene switch wants a hub. Storing the pointer here is what lets a test
        // wait for the hub by watching pages.
        scenes->setHubSceneFactory([this]() -> HubScene* {
            pages = PageRecordingHub::create();
            return pages;
        });
        LocalizationManager::getInstance()->setLocalName("en");
        VariantMap status{{"exp", 150}, {"gold", 1000}, {"curstage", 10101}, {"laststage", 10101}};
        PlayerManager::getInstance()->loadPlayerStatus(status);
    }
    // The hooks are taken off while the scene switch still exists, before the base tears it down.
    void TearDown() override {
        scenes->setGameModeHooks(nullptr);
        scenes->setRaidResultSceneFactory({});
        SceneTest::TearDown();
    }

    // Three against three, the player's side stronger: the battle is won and
    // the scene switch makes the result scene current.
    ResultScene* winTheAdventure() {
        // Clears what an earlier round recorded, so it has to come before the adventure and its
        // friend are set up.
        GameModeRecords::destroyForTest();
        runAdventure(1, 1);
        AdventureManager::getInstance()->setupAdvFriendDesc(VariantMap{{"userid", 77}, {"nickname", "Ann"}});
        // A fixed seed makes the fight run the same way in both rounds.
        RandomSource::getInstance()->seed(42);
        // Must be set before startBattle, which builds the world these groups are spawned into.
        configure = [](TestWorld* world) {
            world->playerGroup = [](TestWorld* w) {
                for (int i = 0; i < 3; ++i) {
                    FixtureBrain* brain = w->spawn(false, i, 80.0f + 60 * i, 2000.0f);
                    brain->provide = 20;
                    brain->damage = 400;
                    brain->recover = 8.0f;
                }
            };
            world->aiGroup = [](TestWorld* w) {
                for (int i = 0; i < 3; ++i) {
                    FixtureBrain* brain = w->spawn(true, i, 380.0f + 60 * i, 900.0f);
                    brain->provide = 20;
                    brain->damage = 150;
                    brain->recover = 10.0f;
                }
            };
        };
        startBattle();
        for (int frame = 0; frame < 20000; ++frame) {
            if (auto* result = dynamic_cast<ResultScene*>(app.runningScene())) return result;
            app.step();
        }
        return nullptr;
    }
    // Empties the parked requests while listing them, so a second call returns only what was sent
    // since.
    std::vector<std::pair<uint32_t, std::string>> sent() {
        std::vector<std::pair<uint32_t, std::string>> all;
        message parked;
        while (transport().get_msg_of_send_error(parked)) all.emplace_back(parked.get_id(), parked.body_text());
        return all;
    }

    // Null until the scene switch asks for a hub.
    PageRecordingHub* pages = nullptr;
};

TEST_F(ResultEndToEndTest, AWonAdventureIsSettledShownAndLeftForTheStagesPageOrTheWorldMap) {
    struct Case {
        const char* name;
        // The stage whose page is to be reopened; -1 leads to the world map.
        int backStage;
        std::vector<std::string> reopened;
    };
    AccountManager::sharedAccountManager()->setCurrentWorld(1);
    const Case cases[] = {
        {"from the stage pop-up", 10101, {"home", "stage 10101"}},
        {"from the world map", -1, {"home", "world map 1"}},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first round ends with 1060 gold, so without this reset the second would end with
        // 1120. Materials are not reset, hence the count taken before.
        PlayerManager::getInstance()->setGold(1000);
        const int materialsBefore = PlayerManager::getInstance()->getCountOfMaterialByMaterialID(2);
        // A hub left from the previous round would end the wait below at once.
        pages = nullptr;
        // Throws away requests parked before the battle, so the list checked later holds this
        // round's alone.
        sent();
        ResultScene* result = winTheAdventure();
        ASSERT_NE(result, nullptr);
        // Set only after the win, because winTheAdventure destroys the mode records at its start.
        AdventureManager::getInstance()->setAdvBackStageID(c.backStage);
        EXPECT_EQ(scenes->getNowScene(), result);

        std::vector<uint32_t> ids;
        VariantMap stageBody;
        for (const auto& [id, body] : sent()) {
            ids.push_back(id);
            if (id == MSG_STAGE_RESULT) stageBody = NetManager::jsonTextToMap(body);
        }
        EXPECT_EQ(ids, (std::vector<uint32_t>{MSG_STAGE_RESULT, MSG_MAIL_LIST, MSG_FRIEND_LIST,
                                              MSG_FACEBOOK_FRIEND_LIST, MSG_QUEST_BATTLE_UPLOAD}));
        EXPECT_EQ(engine::lookup(stageBody, "stageid").asInt(), 10101);
        EXPECT_EQ(engine::lookup(stageBody, "partner").asInt(), 77);

        // Two goods fill the first two boxes. The first entry gives 3 of material 2, and 60 stage
        // gold on top of 1000 makes 1060.
        const VariantMap stageReply{{"list", VariantList{VariantList{5, 0, 2, 3}, VariantList{5, 2, 4, 1}}},
                                    {"battlegold", 0},
                                    {"stagegold", 60},
                                    {"exp", 30},
                                    {"feat", 2},
                                    {"energy", 18},
                                    {"energytime", 240},
                                    {"stageid", 10102}};
        // Queued in another order than the requests went out, so the settlement cannot rely on
        // replies arriving in sequence.
        queueReply(MSG_FACEBOOK_FRIEND_LIST, R"({"facebookfriendlist": []})", 900);
        queueReply(MSG_QUEST_BATTLE_UPLOAD, "{}", 901);
        queueReply(MSG_STAGE_RESULT, NetManager::mapToRequestText(stageReply), 902);
        queueReply(MSG_MAIL_LIST, R"({"list": []})", 903);
        queueReply(MSG_FRIEND_LIST, R"({"list": []})", 904);
        app.step(2);

        auto* holder = dynamic_cast<AdvResultLayer*>(result->getChildByTag(ResultScene::kPageTag));
        ASSERT_NE(holder, nullptr);
        BaseResult* page = holder->getPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(PlayerManager::getInstance()->getPlayerGold(), 1060);
        EXPECT_EQ(PlayerManager::getInstance()->getCountOfMaterialByMaterialID(2), materialsBefore + 3);
        EXPECT_EQ(static_cast<int>(PlayerManager::getInstance()->getUnlockLevel()), 2);
        // Compared with the stars in the request, since they depend on how the battle went.
        EXPECT_EQ(page->getStarCount(), engine::lookup(stageBody, "star").asInt());

        for (int i = 0; i < 3000 && !page->getIsFinised(); ++i) app.step();
        ASSERT_TRUE(page->getIsFinised());
        EXPECT_TRUE(page->getBox(0)->getIsEffect());
        EXPECT_TRUE(page->getBox(1)->getIsEffect());
        // Finishing the page does not leave the scene; that waits for the tap.
        EXPECT_EQ(pages, nullptr);
        app.tap({284, 160});
        for (int i = 0; i < 120 && !pages; ++i) app.step();
        ASSERT_NE(pages, nullptr);
        // Gives the new hub time to be prepared, which is when the pages are reopened.
        app.step(2);
        EXPECT_EQ(pages->calls, c.reopened);
        EXPECT_FALSE(AdventureManager::getInstance()->getIsRunningAdventure());
        EXPECT_EQ(AdventureManager::getInstance()->getAdvBackStageID(), -1) << "the hub took the back target";
    }
}

}  // namespace
