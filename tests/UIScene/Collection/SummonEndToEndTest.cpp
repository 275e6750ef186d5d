// Against the local game server: entering the summon tab asks the event
// info, a free diamond draw and a paid gold draw are skipped by a touch, and
// the client's goods, balances and countdowns agree with the server's record.

#include <functional>

#include "SummonFixture.h"
#include "UIScene/AnimalCardLayer.h"
#include "UIScene/LiveServerSession.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using namespace summontest;
using nlohmann::json;

namespace {

// Plays draws through the summon pages against a real connection. Beyond goods and gold, the
// compared state covers diamonds, feat and both countdowns.
class SummonEndToEndTest : public SummonTest {
protected:
    // The fixture comes first and the connection second. If connecting fails, the test body is
    // skipped but TearDown still runs.
    void SetUp() override {
        SummonTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(live.connect());
    }
    void TearDown() override {
        live.disconnect();
        SummonTest::TearDown();
    }

    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) { return live.stepUntil(done, seconds); }
    // Looks the handler up by its selector name, as a layout would, and calls it with no sender.
    // It works on pages and on the tab strip alike, since both resolve selectors. The assertions
    // need a void function and leave only this helper, not the calling test.
    void press(engine::Node* node, const char* selector) {
        auto* resolver = dynamic_cast<engine::LayoutSelectorResolver*>(node);
        ASSERT_NE(resolver, nullptr);
        engine::MenuHandler handler = resolver->onResolveMenuItemSelector(node, selector);
        ASSERT_TRUE(handler) << selector;
        handler(nullptr);
    }
    // Skips the effect with a touch and answers the result page.
    SummonResultLayer* skipEffect() {
        // Null if the effect has not opened before the time is up, which the callers assert on.
        if (!stepUntil([&] { return effect() != nullptr; })) return nullptr;
        // Press and release at one point make a tap, which ends the effect without waiting for it
        // to play out.
        app.touchBegan(engine::Vec2(500, 300));
        app.touchEnded(engine::Vec2(500, 300));
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<AnimalCardLayer*>(child)) child->removeFromParent();
        return result();
    }

    static json clientState() {
        PlayerManager* player = PlayerManager::getInstance();
        // The countdown list is gold first, then diamond, as in the server's cdlist.
        // getNextFreeDrawTime, without a word for the currency, is the diamond one.
        json state = {{"gold", player->getPlayerGold()},
                      {"jewel", player->getPlayerDiamond()},
                      {"feat", player->getPlayerFeat()},
                      {"cdlist", json::array({player->getNextFreeGoldDrawTime(), player->getNextFreeDrawTime()})},
                      {"pets", json::array()},
                      {"materials", json::array()}};
        for (int i = 0; i < player->getAnimalCount(); ++i)
            state["pets"].push_back(
                json::array({player->getAnimalUniqueIDByListID(i), player->getAnimalIDByListID(i)}));
        // Only counts above zero are listed here, while serverState() takes the record's material
        // rows whole.
        for (int i = 0; i < static_cast<int>(player->getMaterialList().size()); ++i)
            if (player->getCountOfMaterialByListID(i) > 0)
                state["materials"].push_back(
                    json::array({player->getMaterialIDByListID(i), player->getCountOfMaterialByListID(i)}));
        return state;
    }
    json serverState() const {
        const json status = logic.record()["status"];
        json state = {{"gold", status.value("gold", 0)}, {"jewel", status.value("jewel", 0)},
                      {"feat", status.value("feat", 0)}, {"cdlist", status.value("cdlist", json::array())},
                      {"pets", json::array()},           {"materials", status.value("materiallist", json::array())}};
        // Index 16 of an animal's record is its unique id and index 0 its kind.
        for (const json& desc : status.value("petlist", json::array()))
            state["pets"].push_back(json::array({desc[16], desc[0]}));
        return state;
    }

    devserver::DevServer server;
    devserver::GameLogic logic{server};
    LiveServerSession live{app, server, logic};
};

}  // namespace

TEST_F(SummonEndToEndTest, AFreeDiamondAndAPaidGoldDrawKeepTheClientAndTheServerInAgreement) {
    // Both draws take from this one table. The test names no prize: it checks that one good came
    // and that both sides hold the same.
    const json table = json::array({json::array({3, json::array({1})}), json::array({5, json::array({8, 2})}),
                                    json::array({8, json::array({15})})});
    // With the countdowns at 3600 and 0 the gold draw has to be paid and the diamond draw is free.
    // The draw keys 3 and 4 are the fixture's types for these two, and 10000 equals the fixture's
    // gold price, which the client tests before it sends.
    logic.loadRecord({{"status",
                       {{"gold", 30000},
                        {"jewel", 100},
                        {"feat", 0},
                        {"cdlist", json::array({3600, 0})},
                        {"petlist", json::array()},
                        {"materiallist", json::array()}}},
                      {"summon",
                       {{"event", {{"enable", true}, {"jewel", 150}, {"pictureid", 1}}},
                        {"seed", 3},
                        {"draws",
                         {{"3", {{"count", 1}, {"free", "diamond"}, {"table", table}}},
                          {"4", {{"count", 1}, {"gold", 10000}, {"table", table}}}}}}}});
    // Feat, animals and materials are not named here, so the assertion below also requires the
    // client to start without them.
    status({{"gold", 30000}, {"jewel", 100}, {"cdlist", VariantList{3600, 0}}});
    ASSERT_EQ(clientState(), serverState());

    // The top bar's summon entry.
    scene->showMagicLayer();
    SummonLayerBase* diamond = page();
    ASSERT_NE(diamond, nullptr);
    // The event info arrives some steps after the page opens, so the tab and the price can be read
    // only after this wait.
    ASSERT_TRUE(stepUntil([&] { return PlayerManager::getInstance()->isEventDrawEnable(); }));
    EXPECT_TRUE(visible(diamond->getCommonLayer()->getTab(3)));
    EXPECT_EQ(PlayerManager::getInstance()->getEventDrawCost(), 150);

    // The free diamond draw.
    ASSERT_TRUE(visible(child(diamond, 10, 1)));
    // The free button is on show because the diamond countdown stands at 0.
    press(diamond, "summonFreePress");
    SummonResultLayer* first = skipEffect();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getResultCount(), 1);
    // JSON objects compare without regard to key order, so only the two values matter.
    EXPECT_EQ(logic.summonRequests().back(), json({{"type", 3}, {"istutorial", false}}));
    // The free draw starts the diamond countdown anew at 24 hours, 24 * 3600 seconds.
    EXPECT_EQ(PlayerManager::getInstance()->getNextFreeDrawTime(), 86400);
    EXPECT_EQ(clientState(), serverState());

    // Back to the page, over to gold and a paid draw.
    press(first, "okPress");
    // The page is looked up in the scene again instead of going on with the diamond pointer from
    // before the draw.
    ASSERT_NE(page(), nullptr);
    press(page()->getCommonLayer(), "goldButtonPress");
    SummonLayerBase* gold = page();
    ASSERT_EQ(UIScene::classNameOf(*gold), "SummonGoldLayer");
    press(gold, "summon1Press");
    SummonResultLayer* second = skipEffect();
    ASSERT_NE(second, nullptr);
    // 30000 less the 10000 of one gold draw.
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerGold(), 20000);
    EXPECT_EQ(clientState(), serverState());
    // One request for each draw: neither the tab change nor closing the result sent another.
    EXPECT_EQ(logic.summonRequests().size(), 2u);
}
