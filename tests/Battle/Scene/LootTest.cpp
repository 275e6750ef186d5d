/*
 * Drops loot into a loaded battle and follows it until it is credited, refused or removed. Boxes
 * and gold fly to their counters by themselves, while health orbs lie on the floor until the item
 * state sends them to a fighter. The fighters do not attack and their gauges stand still, so the
 * tests start that state by hand. Rows come from LootItemDesc.plist, which some tests extend and
 * have read again. load() has to come before the helpers, because they use the world it stores.
 */
#include <string>

#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/LootBox.h"
#include "Battle/Scene/LootGold.h"
#include "Battle/Scene/LootHealth.h"
#include "HudFixture.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

class LootTest : public HudTest {
protected:
    // A loaded adventure battle whose fighters stand; the world's gauges do
    // not fill, so the turn machine stays in the wait state.
    void SetUp() override {
        HudTest::SetUp();
        // Kept as a hook for when the world is made, so it has to be set before load(). The player
        // group reads players through the captured this at that time, and a test can change the
        // number until then.
        configure = [this](TestWorld* w) {
            w->playerGroup = [this](TestWorld* world) {
                for (int i = 0; i < players; ++i) {
                    // The fighters stand 60 apart: 80, 140 and 200 for the usual three.
                    FixtureBrain* brain = world->spawn(false, i, 80.0f + 60 * i, 1000.0f);
                    brain->recover = 0;
                    brain->attacks = false;
                }
            };
            w->aiGroup = [](TestWorld* world) {
                FixtureBrain* brain = world->spawn(true, 0, 400);
                brain->recover = 0;
                brain->attacks = false;
            };
        };
    }
    HUDLayer* load(Mode mode = Mode::Adventure) {
        HUDLayer* made = loadedHud(mode);
        // Stored for player() and the tests; it stays null if the battle did not start.
        world = scene ? scene->world : nullptr;
        app.stepSeconds(0.6);  // the fade
        return made;
    }
    Brain* player(int position) const { return world->findBrainByPosID(position, false); }
    // The players at 500 of 1000 life (the world recomputed their attributes
    // from empty base records while loading).
    void woundPlayers() {
        // With a maximum of 1000, a heal of 100 is worth 0.1 of a fighter's life. The current life
        // is set last, once updateBuff has taken in the new attributes.
        CharacterAttribute attribute;
        attribute.Life = 1000.0f;
        attribute.LifeRate = 1.0f;
        for (int i = 0; i < players; ++i) {
            player(i)->setBaseAttribute(attribute);
            player(i)->updateBuff();
            player(i)->setCurrentLifePoint(500.0f);
        }
    }
    // One update of the world's removal lists.
    void settle() { app.step(); }

    int players = 3;
    TestWorld* world = nullptr;
};

// The offset is the range times (draw - 50) / 100: with a range of 40, draw 75 gives 10, 0 gives
// -20 and 99 gives 19.6.
TEST_F(LootTest, ARangeOfFortyDrawsItsOffsetInStepsOfAHundredth) {
    RandomSource::getInstance()->script({75, 0, 99, 50, 0});
    EXPECT_FLOAT_EQ(BattleAssets::randomOffset(40.0f), 10.0f);
    EXPECT_FLOAT_EQ(BattleAssets::randomOffset(40.0f), -20.0f);
    EXPECT_FLOAT_EQ(BattleAssets::randomOffset(40.0f), 19.6f);
    // Two ranges take two draws: 50 of 40 is 0 for x, then 0 of 8 is -4 for y. With y drawn first
    // the result would be (-20, 0).
    EXPECT_EQ(BattleAssets::randomOffset(40.0f, 8.0f), engine::Vec2(0.0f, -4.0f)) << "x drawn first";
}

TEST_F(LootTest, ABoxFliesToTheChestCounterAsSoonAsItHasAppearedAndIsCreditedThere) {
    HUDLayer* hud = load();
    ASSERT_EQ(world->getCurrentTurnState(), TURN_STATE_WAIT);
    // Start 75, 25 of (40, 20); target 50, 100 of (120, 30).
    RandomSource::getInstance()->script({75, 25, 50, 100});
    // The draws were scripted after load(), so loading cannot use them up. They shift the start by
    // (10, -5) and the target by (0, 15), and all four are taken at the moment of the drop.
    clearSounds();
    LootItem* box = world->dropItemWithItemID(0, engine::Vec2(200, 150));
    ASSERT_NE(dynamic_cast<LootBox*>(box), nullptr);
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 0u);
    EXPECT_EQ(box->getLocalZOrder(), 11);
    EXPECT_EQ(world->getItemCount(), 1u);
    EXPECT_NE(hud->getChestIndicator()->getActionByTag(HUDLayer::kLootEnterAction), nullptr) << "the counters come in";
    EXPECT_FALSE(box->isFinishing());
    // The box leaves the world when it arrives; this reference keeps it alive for the parent check
    // below.
    engine::RefPtr<LootItem> keep(box);

    app.stepSeconds(0.2);  // four appear pictures at 1/30 s
    EXPECT_TRUE(box->isFinishing()) << "it flies without waiting for the item state";
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_WAIT);
    app.stepSeconds(0.6);
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_EQ(world->getItemCount(), 0u);
    EXPECT_EQ(AdventureManager::getInstance()->getLevelLootChestCount(), 1);
    EXPECT_EQ(textOf(hud->getChestIndicator()->getLabel()), "1");
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_hud_get_treasurebox.mp3"});
}

TEST_F(LootTest, PerfectGoldCountsWhenItDropsAndIsCollectedWhenItArrives) {
    HUDLayer* hud = load();
    AdventureManager* adventure = AdventureManager::getInstance();
    // The outer list is indexed by the first argument of the drop calls, and its entries pair a
    // row with a number of drops: here row 3, once.
    adventure->setupLevelLootBase(VariantList{Variant(VariantList{Variant(VariantList{Variant(3), Variant(1)})}),
                                              Variant(VariantList{}), Variant(VariantList{})});
    const int perfect = adventure->getPerfectGold();
    EXPECT_TRUE(world->dropPerfectItem(0, engine::Vec2(200, 150)));
    EXPECT_EQ(adventure->getPerfectGold(), perfect + 20) << "at drop time";
    EXPECT_EQ(adventure->getLevelLootGoldCount(), 0);
    app.stepSeconds(1.0);
    EXPECT_EQ(adventure->getLevelLootGoldCount(), 20);
    EXPECT_EQ(textOf(hud->getGoldIndicator()->getLabel()), "20");
    EXPECT_FALSE(world->dropPerfectItem(0, engine::Vec2(200, 150))) << "the pool is empty now";
    EXPECT_FALSE(world->dropItem(0, engine::Vec2(200, 150)));
    EXPECT_EQ(world->getItemCount(), 0u);
}

TEST_F(LootTest, IdsOutsideTheTableAndUnknownClassesDropNothing) {
    load();
    EXPECT_EQ(world->dropItemWithItemID(-1, engine::Vec2(0, 0)), nullptr);
    EXPECT_EQ(world->dropItemWithItemID(10, engine::Vec2(0, 0)), nullptr);
    VariantList table = DataManager::getInstance()->getArrayByFileName("LootItemDesc.plist");
    // The new rows get the ids 10 and 11, after the ten already in the table. The first names the
    // base class, the second a class that cannot be made, and the log has to name that one.
    table.push_back(Variant(VariantMap{{"ItemClass", "LootItem"}}));
    table.push_back(Variant(VariantMap{{"ItemClass", "LootChest"}}));
    writeTable("LootItemDesc.plist", Variant(table));
    DataManager::getInstance()->resetDefaultConfigFiles();
    EXPECT_EQ(world->dropItemWithItemID(10, engine::Vec2(0, 0)), nullptr) << "the base never flies";
    EXPECT_EQ(world->dropItemWithItemID(11, engine::Vec2(0, 0)), nullptr);
    EXPECT_EQ(world->getItemCount(), 0u);
    EXPECT_TRUE(app.log().contains("LootChest"));
}

TEST_F(LootTest, ADrawOfTheTablesLastRowDropsAndOneOfItsSizeIsRefusedUnread) {
    load();
    VariantList table = DataManager::getInstance()->getArrayByFileName("LootItemDesc.plist");
    table.push_back(Variant(VariantMap{{"ItemClass", "LootGold"}, {"GoldValue", 5}}));
    // Ten rows and the added one make last 10 and size 11, the two sides of the border. List 0
    // draws the first and list 1 the second.
    const int last = static_cast<int>(table.size()) - 1;
    const int size = last + 1;
    writeTable("LootItemDesc.plist", Variant(table));
    DataManager::getInstance()->resetDefaultConfigFiles();
    AdventureManager::getInstance()->setupLevelLootBase(VariantList{
        Variant(VariantList{Variant(VariantList{last, 1})}), Variant(VariantList{Variant(VariantList{size, 1})})});

    EXPECT_TRUE(world->dropItem(0, engine::Vec2(200, 150)));
    ASSERT_EQ(world->getItemCount(), 1u);
    EXPECT_FALSE(world->dropItem(1, engine::Vec2(200, 150)));
    EXPECT_EQ(world->getItemCount(), 1u);
    EXPECT_TRUE(app.log().contains("no loot row " + std::to_string(size) + " in LootItemDesc.plist"));
    // The space after the number ends it, so the row is not mistaken for the start of a longer
    // number.
    EXPECT_FALSE(app.log().contains("no loot row " + std::to_string(last) + " "));
}

TEST_F(LootTest, ADrawnRowThatMakesNoItemIsNoDropAndCreditsNoPerfectGold) {
    load();
    VariantList table = DataManager::getInstance()->getArrayByFileName("LootItemDesc.plist");
    table.push_back(Variant(VariantMap{{"ItemClass", "LootChest"}, {"GoldValue", 50}}));
    writeTable("LootItemDesc.plist", Variant(table));
    DataManager::getInstance()->resetDefaultConfigFiles();
    AdventureManager* adventure = AdventureManager::getInstance();
    // Row 10 is there twice, so the second call still has something to draw and is refused for its
    // class, not for an empty pool.
    adventure->setupLevelLootBase(VariantList{Variant(VariantList{Variant(VariantList{10, 2})})});
    const int perfect = adventure->getPerfectGold();

    EXPECT_FALSE(world->dropItem(0, engine::Vec2(200, 150)));
    EXPECT_FALSE(world->dropPerfectItem(0, engine::Vec2(200, 150)));
    EXPECT_EQ(world->getItemCount(), 0u);
    // The row carries a gold value of 50, which must not be counted when no item was made.
    EXPECT_EQ(adventure->getPerfectGold(), perfect);
}

// The weight goes up when an orb picks its target, not when it arrives, so the next orb already
// sees the new value. With 0.4, 0.3 and 0.3 the first takes position 2, the second position 1, and
// position 0 gets nothing.
TEST_F(LootTest, HealthOrbsWaitOnTheFloorThenEachFliesToTheLowestWeightAndHealsHalfTheLifeRecovery) {
    load();
    AdventureManager::getInstance()->setupLifeRecover(200.0f);
    woundPlayers();
    player(0)->setLifeRecoverWeight(0.4f);
    player(1)->setLifeRecoverWeight(0.3f);
    player(2)->setLifeRecoverWeight(0.3f);
    ASSERT_TRUE(world->dropHealth(engine::Vec2(400, 200), true));
    ASSERT_TRUE(world->dropHealth(engine::Vec2(420, 200), true));
    app.stepSeconds(2.0);
    EXPECT_EQ(world->getItemCount(), 2u) << "they wait for the item state";
    int resting = 0;
    // The world has other children too, so the orbs are picked out by the cast.
    for (engine::Node* child : world->getChildren()) {
        auto* orb = dynamic_cast<LootHealth*>(child);
        if (!orb) continue;
        ++resting;
        EXPECT_FLOAT_EQ(orb->getPositionY(), world->getFloorHeight()) << "on the floor";
        EXPECT_FALSE(orb->isFinishing());
    }
    EXPECT_EQ(resting, 2);
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_WAIT);

    ASSERT_FLOAT_EQ(AdventureManager::getInstance()->getGroupLifeRecover(), 200.0f);
    world->startItemState();
    // The first takes the later of the two lowest, 0.3 + 100 / 1000; the
    // second then finds position 1 lowest.
    EXPECT_NEAR(player(2)->getLifeRecoverWeight(), 0.4f, 1e-5);
    // Adding 0.1 to 0.3 in floats may be off in the last digits, so a small difference is allowed;
    // position 0 keeps the value it was given.
    EXPECT_NEAR(player(1)->getLifeRecoverWeight(), 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(player(0)->getLifeRecoverWeight(), 0.4f);
    app.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(player(0)->getCurrentLifePoint(), 500.0f);
    EXPECT_FLOAT_EQ(player(1)->getCurrentLifePoint(), 600.0f);
    EXPECT_FLOAT_EQ(player(2)->getCurrentLifePoint(), 600.0f);
    settle();
    EXPECT_EQ(world->getItemCount(), 0u);
}

TEST_F(LootTest, AnOrbWhoseTargetLeftTheFieldOrThatFindsNoReceiverHealsNobodyAndGoes) {
    load();
    AdventureManager::getInstance()->setupLifeRecover(200.0f);
    woundPlayers();
    // 0.1 against 0.9 makes position 2 the sure target of the orb.
    for (int i = 0; i < 3; ++i) player(i)->setLifeRecoverWeight(i == 2 ? 0.1f : 0.9f);
    world->dropHealth(engine::Vec2(400, 200), true);
    world->startItemState();
    // The fighter is destroyed while the orb is in flight; this reference keeps it readable after
    // the world has let it go.
    engine::RefPtr<Brain> target(player(2));
    world->destroyBrain(target.get());
    app.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(target->getCurrentLifePoint(), 500.0f) << "gone by the time the orb arrives";
    // The orb does not turn to another fighter once its target is gone.
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(player(i)->getCurrentLifePoint(), 500.0f) << i;
    settle();
    EXPECT_EQ(world->getItemCount(), 0u);

    // With position 2 destroyed, these two are the last who could receive a heal.
    for (int i = 0; i < 2; ++i) player(i)->setIsAlive(false);
    world->dropHealth(engine::Vec2(400, 200), true);
    world->startItemState();
    settle();
    EXPECT_EQ(world->getItemCount(), 0u) << "no living receiver: removed at once";
}

// The expected heals are half of 120, 90 and 70; half of -50 would be -25 and is raised to 0.
TEST_F(LootTest, TheHealIsHalfTheReceivingSidesRecoveryNeverNegativeAndNothingInAChallenge) {
    struct Case {
        const char* name;
        Mode mode;
        float heal;
    };
    const Case cases[] = {
        {"adventure", Mode::Adventure, 60.0f}, {"adventure, negative", Mode::Adventure, 0.0f},
        {"duel", Mode::Duel, 45.0f},           {"rift", Mode::Rift, 35.0f},
        {"challenge", Mode::Challenge, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runMode(c.mode);
        // Written after runMode, which destroys the records. Rows other than the first get -50
        // here, so a duel or rift that read the adventure's value would heal 0.
        AdventureManager::getInstance()->setupLifeRecover(std::string(c.name) == "adventure" ? 120.0f : -50.0f);
        DualManager::getInstance()->setupLifeRecover(90.0f, false);
        // The other side's 400 would show as a heal of 200 if the wrong side were read.
        DualManager::getInstance()->setupLifeRecover(400.0f, true);
        RiftManager::getInstance()->setupLifeRecover(70.0f, false);
        RiftManager::getInstance()->setupLifeRecover(400.0f, true);
        // The orb is not dropped into a battle: healAmount is asked directly, with no flight and
        // no fighter.
        engine::RefPtr<LootHealth> orb(LootHealth::create());
        const VariantMap& row = DataManager::getInstance()->getArrayByFileName("LootItemDesc.plist").at(9).asMap();
        orb->setupWithProp(row, 9, nullptr, true);
        EXPECT_FLOAT_EQ(orb->healAmount(), c.heal) << "an enemy's orb heals the player's side";
    }
}

}  // namespace
