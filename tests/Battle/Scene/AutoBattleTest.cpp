// The auto-battle switch and its lock, the level's stored bit, the auto
// marks and running light, and which battles have the press hints.

#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/ButtonAssistence.h"
#include "Core/AccountManager.h"
#include "Core/LocalizationManager.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "SidesFixture.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"

namespace {

class AutoBattleTest : public SidesTest {
protected:
    // The adventure is set before any world is loaded, and a test that needs another stage calls
    // adventureOf again before loadSides. The frames of Hud.plist must be in the cache for shows()
    // to find them by name, and the language is fixed because the lock's text is compared in
    // English.
    void SetUp() override {
        SidesTest::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Hud.plist");
        LocalizationManager::getInstance()->setLocalName("en");
        adventureOf(1, {0});
    }
    // Level 8 is the unlock level the lock's text names; zero experience stays below it. Two
    // animals and an empty friend give two fighters on the player's side, hence two action
    // buttons. Call it before loadSides.
    void player(bool unlocked) {
        loadPlayer(unlocked ? expForPlayerLevel(8) : 0, {desc(0, 11), desc(1, 12)}, {11, 12});
        setFriend(VariantList());
    }
    // Null when the menu has no child with tag 0, which is how the tests tell that no switch was
    // made.
    static engine::ImageMenuItem* autoSwitch(GameLayer* world) {
        return dynamic_cast<engine::ImageMenuItem*>(world->getMenu()->getChildByTag(0));
    }
    // Compares frame objects by pointer, so the sprite must have taken its frame from the shared
    // cache. A sprite without a frame is ruled out first, so two nulls can't pass as a match.
    static bool shows(engine::Node* node, const char* frame) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getSpriteFrame() &&
               sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
    static bool shownFrame(engine::ImageMenuItem* item, const char* frame) {
        return shows(item->getNormalImage(), frame);
    }
    // Icon node children of other types are skipped, so the count is that of the rage icons alone.
    static std::vector<AnimalActionButton*> buttons(GameLayer* world) {
        std::vector<AnimalActionButton*> found;
        for (engine::Node* child : world->getIconNode()->getChildren())
            if (auto* icon = dynamic_cast<RageIconItem*>(child)) found.push_back(icon->getActionButton());
        return found;
    }
    // The reference points into the table positions() gives, so the expected places come from the
    // layout data and not from numbers in the tests.
    static const VariantMap& autoDesc() { return engine::lookup(positions(), "NormalSide").at("AutoBattle").asMap(); }
};

TEST_F(AutoBattleTest, BeforeTheUnlockTheLockAndItsTextSlideInAndNoSwitchIsMade) {
    player(false);
    SidesWorld* world = loadSides();
    EXPECT_EQ(autoSwitch(world), nullptr);
    engine::Sprite* lock = nullptr;
    LocalizedBitmapFontLabel* text = nullptr;
    for (engine::Node* child : world->getChildren()) {
        // The lock and its text are found by z-order 100 and then told apart by type.
        if (child->getLocalZOrder() != 100) continue;
        if (auto* label = dynamic_cast<LocalizedBitmapFontLabel*>(child)) text = label;
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) lock = sprite;
    }
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(shows(lock, "auto_battle_lock.png"));
    EXPECT_EQ(text->getString(), "Auto battle unlocks at player level 8");
    // The text's distance below the lock, taken off the final height: with a final y of 50 and a
    // distance of 20 the text would rest at 30.
    const float below = engine::lookup(autoDesc(), "LockLabelRelY").asFloat();
    // Forty frames let the slide finish, so the places compared are the final ones and the slide
    // no longer counts as a running action.
    app.step(40);
    EXPECT_EQ(lock->getPosition(), engine::Vec2(engine::lookup(autoDesc(), "ButtonFinalPosX").asFloat(),
                                                engine::lookup(autoDesc(), "ButtonFinalPosY").asFloat()));
    EXPECT_EQ(text->getPosition(), engine::Vec2(engine::lookup(autoDesc(), "ButtonFinalPosX").asFloat(),
                                                engine::lookup(autoDesc(), "ButtonFinalPosY").asFloat() - below));
    EXPECT_EQ(lock->getNumberOfRunningActions(), 0u) << "the lock has no action";
}

TEST_F(AutoBattleTest, TwoPressesReturnToTheFirstStateWritingTheLevelsBitEachTimeUnsavedAndSilently) {
    // An elite stage: its bit is the stage's.
    adventureOf(1, {0}, STAGE_TYPE_ELITE, 2);
    player(true);
    SidesWorld* world = loadSides();
    engine::ImageMenuItem* item = autoSwitch(world);
    ASSERT_NE(item, nullptr);
    AccountManager* settings = AccountManager::sharedAccountManager();
    // Clears the stored bit of world 1, stage 2 after loading, so the true read after the first
    // press can only come from that press.
    settings->setAdvEliteAutoBattle(false, 1, 2);
    // Empties the sound journal, so the last check hears the two presses and not the loading.
    engine::SimpleAudioEngine::getInstance()->reset();

    item->activate();
    EXPECT_TRUE(AdventureManager::getInstance()->getEnableAutoBattle());
    EXPECT_TRUE(settings->getAdvAuotEliteBattle(1, 2));
    EXPECT_TRUE(world->getIsAutoBattle());
    EXPECT_TRUE(shownFrame(item, "Button_auto_enable.png"));
    item->activate();
    EXPECT_FALSE(AdventureManager::getInstance()->getEnableAutoBattle());
    EXPECT_FALSE(settings->getAdvAuotEliteBattle(1, 2));
    EXPECT_FALSE(world->getIsAutoBattle());
    EXPECT_TRUE(shownFrame(item, "Button_auto_disable.png"));
    // The directory is new for this test, so a file here could only come from a save made during
    // it. The bits read above live in memory.
    EXPECT_FALSE(files().isFileExist(dir() + "data.save")) << "the store is not saved";
    EXPECT_TRUE(engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect).empty());
}

TEST_F(AutoBattleTest, OnAtTheStartTheRunningLightAndEveryAutoMarkShowFromTheFirstFrame) {
    AdventureManager::getInstance()->setEnableAutoBattle(true);
    player(true);
    SidesWorld* world = loadSides();
    engine::ImageMenuItem* item = autoSwitch(world);
    ASSERT_NE(item, nullptr);
    // Tag 0 here is looked up on the switch itself and gives the light; on the menu the same tag
    // gives the switch.
    engine::Node* light = item->getChildByTag(0);
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->isVisible());
    EXPECT_NE(light->getActionByTag(0), nullptr) << "the running light plays";
    EXPECT_EQ(light->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(light->getPositionY(), engine::lookup(autoDesc(), "AnimSpriteRelY").asFloat());
    EXPECT_TRUE(shownFrame(item, "Button_auto_enable.png"));
    EXPECT_TRUE(world->getIsAutoBattle());
    // The count is checked first, because the loop below would pass without checking anything if
    // no button were found.
    ASSERT_EQ(buttons(world).size(), 2u);
    for (AnimalActionButton* button : buttons(world)) EXPECT_TRUE(button->isAutoEffectShown());
    // A brain is played by the AI when its active trigger is the auxiliary one, so comparing the
    // two pointers shows who is in control.
    for (Brain* brain : world->getSideBrianList(false))
        EXPECT_EQ(brain->getBehaviourTrigger(), brain->getAuxiBehaviorTrigger()) << "the AI plays them";

    // Switching off must remove the light's action as well as hide the light, and switching on
    // again must bring the action back.
    item->activate();
    EXPECT_FALSE(light->isVisible());
    EXPECT_EQ(light->getActionByTag(0), nullptr);
    for (AnimalActionButton* button : buttons(world)) EXPECT_FALSE(button->isAutoEffectShown());
    item->activate();
    EXPECT_NE(light->getActionByTag(0), nullptr) << "the kept action runs again";
}

// The limit is inclusive: in world 0, stage 0 the key equals the level, so level 5 has the hints
// and level 6 has none. The elite and material cases use level 1, well under the limit, so only
// their type can rule the hints out.
TEST_F(AutoBattleTest, OnlyEarlyNormalStagesHaveTheHintsAndTheSwitchPausesAndResumesThem) {
    struct Case {
        const char* name;
        StageType type;
        int world;
        int stage;
        int level;
        bool hints;
    };
    // "ASSIST_SYSTEM_ENABLE_LEVEL" is 5.
    const Case cases[] = {
        {"stage key 5", STAGE_TYPE_NORMAL, 0, 0, 5, true},
        {"stage key 6", STAGE_TYPE_NORMAL, 0, 0, 6, false},
        {"an elite stage", STAGE_TYPE_ELITE, 0, 0, 1, false},
        {"a material stage", STAGE_TYPE_MATERIAL, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adventureOf(c.world, {0}, c.type, c.stage, c.level);
        // No area message: the adventure is of world 0, so a reply is due.
        connect();
        // Queued before loadSides, so the answer is already waiting when loading asks for it and
        // the world doesn't stop there.
        queueReply(MSG_ENTER_AREA, "{}");
        player(true);
        SidesWorld* world = loadSides();
        ButtonAssistence* assistant = world->getButtonAssistence();
        EXPECT_EQ(assistant != nullptr, c.hints);
        if (assistant) {
            EXPECT_EQ(assistant->getParent(), world);
        }
        engine::ImageMenuItem* item = autoSwitch(world);
        ASSERT_NE(item, nullptr);
        item->activate();
        // Without an assistant these two checks hold trivially; such cases only show that the
        // switch works with no hints to pause.
        EXPECT_TRUE(!assistant || assistant->getIsPaused());
        item->activate();
        EXPECT_TRUE(!assistant || !assistant->getIsPaused());
        EXPECT_FALSE(world->getIsAutoBattle());
        // Drops the connection, so the next case connects afresh and gets its own reply.
        net->resetNetManager();
    }
}

TEST_F(AutoBattleTest, WithAutoBattleOnTheNormalSidesAIPlaysItsTurn) {
    AdventureManager::getInstance()->setEnableAutoBattle(true);
    player(true);
    SidesWorld* world = loadSides();
    // The gauge is set only once the per-frame update runs, so that the turn logic starts from the
    // value given below.
    ASSERT_TRUE(stepUntilRunning(world, 60));
    // The player's gauge fills first.
    world->setActionPoint(world->getActionPointMax(false) - 0.01f, false);
    // Stays true once any player fighter shows a sign of attacking, either its AI trigger being on
    // or its brain being in the attack state. Frames outside the player's turn are passed over,
    // and 3000 frames without a sign fail the test.
    bool launched = false;
    for (int i = 0; i < 3000 && !launched; ++i) {
        app.step();
        if (world->getCurrentTurnState() != TURN_STATE_NORMAL) continue;
        for (Brain* brain : world->getSideBrianList(false))
            launched = launched || brain->getAuxiBehaviorTrigger()->getIsTiggerOn() ||
                       brain->getCurrentBrainState() == BRAIN_STATE_ATTACK;
    }
    EXPECT_TRUE(launched) << "a player fighter attacks without a press";
}

}  // namespace
