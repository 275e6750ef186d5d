// The press hints: which player fighter's button gets the hint animation,
// how often, and when the assistant falls silent.

#include "AIFixture.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/TestIcons.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/ButtonAssistence.h"

namespace {

// The icons node holds every icon the tests make, outside the world. The assistant stays null
// until a test calls start(), which lets a test change the settings first.
class ButtonAssistenceTest : public AIFixture {
protected:
    void SetUp() override {
        AIFixture::SetUp();
        icons = engine::Node::create();
        icons->retain();
    }
    // Releases what SetUp() and start() retained, before the base class takes the world down. The
    // null check covers a test that ends without having called start().
    void TearDown() override {
        if (assistant) assistant->release();
        icons->release();
        AIFixture::TearDown();
    }

    // Rows of "TotalWeight.plist" by animal id, then the assistant over them.
    void start(const VariantList& rows) {
        // The table is written before the assistant exists, so the assistant can't read anything
        // but the test's rows. A row's index is the animal id.
        writeTable(ButtonAssistence::kWeightTable, Variant(rows));
        assistant = ButtonAssistence::create();
        assistant->retain();
        assistant->setupWithLayer(world);
    }
    // A player fighter commanded through its button, as the battle spawns it.
    TestBrain* commanded(int position, int animalID, float cost = 20.0f) {
        // The button trigger goes in through fighter(), so the brain's main trigger is a
        // BehaviourTriggerButton with a counting icon. hints() depends on exactly this chain.
        auto* button = BehaviourTriggerButton::create();
        RageIconItem* icon = CountingIcon::make(animalID);
        icons->addChild(icon);
        button->setIconItem(icon);
        return fighter(false, position, animalID, cost, button);
    }
    // Works only for fighters made by commanded(). Both casts are static and unchecked, so a
    // fighter with another trigger or an ordinary icon must not be passed in.
    static int hints(Brain* brain) {
        auto* button = static_cast<BehaviourTriggerButton*>(brain->getMainBehaviourTrigger());
        return static_cast<CountingActionButton*>(button->getIconItem()->getActionButton())->getAssistenceAnimCount();
    }
    // Calls update() directly with a time step of zero, so the assistant's progress here is
    // measured in calls and not in seconds.
    void frames(int n) {
        for (int i = 0; i < n; ++i) assistant->update(0.0f);
    }

    ButtonAssistence* assistant = nullptr;
    engine::Node* icons = nullptr;
};

TEST_F(ButtonAssistenceTest, NoHintBeforeThePlayersFirstAttackThenAPassEveryTenthFrame) {
    // The maximum of 1000 keeps the remembered attack alive for the whole test, so only the
    // ten-frame rhythm decides when a hint comes.
    start({weightRow(5, "0,0,0,0,0", 1000)});
    TestBrain* brain = commanded(0, 0);
    fighter(true, 0);
    world->setActionPoint(100.0f, false);

    // 50 is a whole number of ten-frame passes, so the counts below hold whether or not these
    // silent frames are counted.
    frames(50);
    EXPECT_EQ(hints(brain), 0) << "nothing remembered, nothing hinted";
    assistant->generateTimeLine(0);
    frames(9);
    EXPECT_EQ(hints(brain), 0);
    frames(1);
    EXPECT_EQ(hints(brain), 1) << "the tenth frame with a remembered attack";
    frames(10);
    EXPECT_EQ(hints(brain), 2);
}

TEST_F(ButtonAssistenceTest, TheHintGoesByWeightToIdleFightersThatCanPay) {
    // Animal 0 weighs 5, 1 and 2 weigh 1, 3 weighs 0, 4 weighs 2.
    start({weightRow(5, "0", 1000), weightRow(1, "0"), weightRow(1, "0"), weightRow(0, "0"), weightRow(2, "0")});
    fighter(true, 0);
    world->setActionPoint(50.0f, false);
    struct Case {
        const char* name;
        std::vector<int> animals;  // at positions 0, 1, ...
        long draw;
        std::vector<int> hinted;  // hints per fighter after one pass
    };
    // In the case of weights 1 and 2 with draw 2, the first weight is too small (1 < 2) and leaves
    // 1, which the second covers (2 >= 1). In the last case the fighter of weight 0 comes first
    // and still gets no hint, even on draw 0.
    const Case cases[] = {
        {"one of weight 5", {0}, 4, {1}},
        // The first weight at least the draw wins: 1 >= 1 keeps the first.
        {"weights 1 and 1, draw 0", {1, 2}, 0, {1, 0}},
        {"weights 1 and 1, draw 1", {1, 2}, 1, {1, 0}},
        {"weights 1 and 2, draw 2", {1, 4}, 2, {0, 1}},
        {"weight 0 never", {3, 0}, 0, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TestBrain*> brains;
        // The case's index times ten gives each case its own spawn places: the fourth case starts
        // at 30 and 31. The position ids are then set back to 0 and 1.
        for (std::size_t i = 0; i < c.animals.size(); ++i)
            brains.push_back(commanded(static_cast<int>(i) + 10 * static_cast<int>(&c - cases), c.animals[i]));
        // Only this case's fighters stand at positions 0 to 4.
        for (std::size_t i = 0; i < brains.size(); ++i) brains[i]->setPositionID(static_cast<int>(i));
        // The reset comes before the attack is remembered, so each case starts clean and its ten
        // frames hold exactly one pass, which uses the one scripted draw.
        assistant->resetButtonAssistence();
        assistant->generateTimeLine(0);
        script({c.draw});
        frames(10);
        for (std::size_t i = 0; i < brains.size(); ++i) EXPECT_EQ(hints(brains[i]), c.hinted[i]) << i;
        // The fighters of a finished case remain in the world, idle and affordable. Position 99
        // takes them out of the choice for the next case.
        for (TestBrain* brain : brains) brain->setPositionID(99);
    }
}

TEST_F(ButtonAssistenceTest, AFighterThatIsBusyOrShortOfPointsIsNeverHinted) {
    start({weightRow(5, "0", 1000)});
    // Each fighter fails one condition only: this one could pay its 20 of 50 points but is
    // attacking, while the other is idle but costs 80. Forty frames give four chances for a wrong
    // hint.
    TestBrain* busy = commanded(0, 0);
    busy->setState(BRAIN_STATE_ATTACK);
    TestBrain* poor = commanded(1, 0, 80.0f);
    fighter(true, 0);
    world->setActionPoint(50.0f, false);
    assistant->generateTimeLine(0);
    frames(40);
    EXPECT_EQ(hints(busy), 0);
    EXPECT_EQ(hints(poor), 0);
}

TEST_F(ButtonAssistenceTest, AutoBattleSilencesItUntilThePlayerAttacksAgain) {
    start({weightRow(5, "0", 1000)});
    TestBrain* brain = commanded(0, 0);
    fighter(true, 0);
    world->setActionPoint(50.0f, false);
    // An attack is remembered before the pause, so that there is an entry for the pause to remove.
    assistant->generateTimeLine(0);

    assistant->pauseNode();
    EXPECT_TRUE(assistant->getIsPaused());
    EXPECT_TRUE(assistant->getTimeLine().empty()) << "auto on empties the timeline";
    assistant->generateTimeLine(0);
    EXPECT_TRUE(assistant->getTimeLine().empty()) << "the AI's attacks are not the player's";
    assistant->resumeNode();
    frames(30);
    EXPECT_EQ(hints(brain), 0) << "resumed, but nothing remembered";
    assistant->generateTimeLine(0);
    frames(10);
    EXPECT_EQ(hints(brain), 1);
}

TEST_F(ButtonAssistenceTest, WithAutoBattleOnAtTheStartTheSetUpLeavesItPaused) {
    // The flag must be set before start(), because the set-up decides from it whether the
    // assistant begins paused. The second assistant is set up after the flag is cleared and is
    // scheduled.
    adventure()->setEnableAutoBattle(true);
    start({weightRow(5, "0", 1000)});
    EXPECT_TRUE(assistant->getIsPaused());
    EXPECT_FALSE(world->getScheduler()->isUpdateScheduled(assistant));
    adventure()->setEnableAutoBattle(false);
    ButtonAssistence* other = ButtonAssistence::create();
    other->setupWithLayer(world);
    EXPECT_FALSE(other->getIsPaused());
    EXPECT_TRUE(world->getScheduler()->isUpdateScheduled(other));
}

TEST_F(ButtonAssistenceTest, TheTimelineAgesOutAfterItsMaximumAndTheHintsStop) {
    start({weightRow(5, "0", 25)});
    TestBrain* brain = commanded(0, 0);
    fighter(true, 0);
    world->setActionPoint(50.0f, false);
    assistant->generateTimeLine(0);
    // A hundred frames would hold ten passes. With the maximum at 25, the pass on frame 30 already
    // finds no entry, so the count stays at two.
    frames(100);
    EXPECT_EQ(hints(brain), 2) << "passes on frames 10 and 20; the entry is gone at 25";
    EXPECT_TRUE(assistant->getTimeLine().empty());
}

}  // namespace
