// The dialog events on the battle and the hub under the dialog.

#include "TutorialScreensFixture.h"
#include "UIScene/HubScreenSetup.h"

namespace {

// Kept outside the class because the page is created by the layout loader, out of the test's reach
// until it is already on the hub.
int g_summonRequests = 0;

class SummonDiamondLayer : public UILayer, public SummonLayerSetup {
public:
    static SummonDiamondLayer* create() { return engine::createAndInit<SummonDiamondLayer>(); }
    void setupWithScene(HubScene* scene, int kind) override {
        UILayer::setupWithScene(scene);
        // The kind starts at -1, so reading 0 later shows that this method ran and was given 0.
        this->kind = kind;
    }
    // Counts the request where the page would send it, so the test can tell one request from none
    // or two.
    void sendSummonMessage() override { ++g_summonRequests; }
    int kind = -1;
};

}  // namespace

class TutorialEventsTest : public TutorialScreensFixture {
protected:
    void SetUp() override {
        TutorialScreensFixture::SetUp();
        g_summonRequests = 0;
    }
};

TEST_F(TutorialEventsTest, HubEventsOpenTheirScreenOnlyWhenItsPlaceIsFree) {
    useHub();
    tutorial->playDialogEvent(2);
    EXPECT_TRUE(opened("Layer_HomeLayer"));
    // The log still holds the first opening; without clearing it the check for no second opening
    // would fail.
    app.log().clear();
    putOnHub(UI_TAG_BASE_LAYER);
    tutorial->playDialogEvent(2);
    EXPECT_FALSE(opened("Layer_HomeLayer")) << "a base page is open";

    tutorial->playDialogEvent(4);
    EXPECT_TRUE(app.log().contains("Layer_BattleLayer")) << "no world map yet";
    app.log().clear();
    putOnHub(UI_TAG_LAYER);
    tutorial->playDialogEvent(4);
    EXPECT_FALSE(app.log().contains("Layer_BattleLayer")) << "a second page is open: only the un-dimming";

    tutorial->playDialogEvent(3);
    EXPECT_TRUE(opened("Layer_SummonDiamondLayer"));
}

TEST_F(TutorialEventsTest, EventEightOpensTheDiamondSummonPageAndAsksForItsInformation) {
    // Two things must agree here: the layout names the root class as text, and the loader
    // registered below under the same text makes the counting page.
    writeLayout(std::string("Layer_SummonDiamondLayer_") + kUi + ".uilx",
                R"({ "root": { "class": "SummonDiamondLayer", "properties": { "size": [480, 320] } } })");
    LayoutManager::getInstance()->getNodeLoaderLibrary()->registerNodeLoader("SummonDiamondLayer",
                                                                             MadeLoader<SummonDiamondLayer>::loader());
    useHub();
    tutorial->playDialogEvent(8);
    auto* page = dynamic_cast<SummonDiamondLayer*>(hub->getChildByTag(UI_TAG_BASE_LAYER));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->kind, 0);
    EXPECT_EQ(g_summonRequests, 1);
}

TEST_F(TutorialEventsTest, BattleEventsMakeTheFighterAtTheirPositionAttackOnceAndDriveThePause) {
    useBattle();
    // Pairs of event and fighter position: event 9 makes the fighter at 4 attack, event 15 the one
    // at 0.
    const std::pair<int, int> eventPositions[] = {{9, 4}, {10, 3}, {13, 2}, {14, 1}, {15, 0}};
    for (const auto& [event, position] : eventPositions) {
        SCOPED_TRACE(event);
        // Each round starts with no fighters, so attack counts from the round before cannot mix
        // in.
        world->fighters.clear();
        RecordingBrain* target = world->addFighter(position);
        // The bystander stands at 0, or at 1 when the target itself is at 0, as for event 15. It
        // proves that only the target attacks.
        RecordingBrain* other = world->addFighter(position == 0 ? 1 : 0);
        tutorial->playDialogEvent(event);
        EXPECT_EQ(target->attacks, 1);
        EXPECT_EQ(target->getattackCount(), 1);
        EXPECT_EQ(other->attacks, 0);
    }
    tutorial->playDialogEvent(5);
    EXPECT_TRUE(battle->isGamePaused());
    tutorial->playDialogEvent(6);
    EXPECT_FALSE(battle->isGamePaused());
}

TEST_F(TutorialEventsTest, EventSixteenFillsTheRageButtonOfTheFighterAtThreeAndNothingWithoutIt) {
    useBattle();
    RecordingBrain* fighter = world->addFighter(2);
    engine::RefPtr<RecordingTriggerButton> button(RecordingTriggerButton::create());
    fighter->setMainBehaviourTrigger(button.get());
    tutorial->playDialogEvent(16);
    EXPECT_EQ(button->rageEffects, 0) << "no fighter at 3";

    // The same fighter now stands under both 2 and 3, so only the position differs from the first
    // try, and one effect is expected in total.
    world->fighters[3] = world->fighters[2];
    tutorial->playDialogEvent(16);
    EXPECT_EQ(button->rageEffects, 1);
    // Unhooked while the local reference still holds the button, so the fighter is not left
    // pointing at it after the test.
    fighter->setMainBehaviourTrigger(nullptr);
}

TEST_F(TutorialEventsTest, EventsOutsideTheTableAndEventsOfTheOtherSceneDoNothing) {
    useBattle();
    RecordingBrain* fighter = world->addFighter(4);
    // Position 4 is the one event 9 would make attack, so a stray battle event would show up on
    // this fighter or in the pause.
    for (int event : {-1, 17, 2, 3, 4, 7, 8, 12}) tutorial->playDialogEvent(event);
    EXPECT_EQ(fighter->attacks, 0);
    EXPECT_FALSE(battle->isGamePaused());
    EXPECT_EQ(scenes->getNowScene(), battle);

    useHub();
    for (int event : {-1, 17, 1, 5, 6, 9, 16}) tutorial->playDialogEvent(event);
    EXPECT_EQ(hub->getChildByTag(UI_TAG_BASE_LAYER), nullptr);
    // Layout file names end in .uilx, so this one check covers pages of whatever name.
    EXPECT_FALSE(app.log().contains(".uilx"));
}
