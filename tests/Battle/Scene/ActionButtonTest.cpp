/*
 * Builds a RageIconItem from its layout on a running world, drives it and its AnimalActionButton
 * by direct calls, and compares what their nodes then show: sprite frames, visibility, label
 * texts, tagged children and opacity. Effects that end by themselves are checked before and after
 * app.stepSeconds, so the order of call, check and step carries the meaning of a test. Face, race
 * icon and labels each come in three looks, which are read together as a short string of letters.
 */
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/RageIconItem.h"
#include "BattleFixture.h"
#include "Core/LabelText.h"
#include "Core/Widgets/RageClipBar.h"
#include "engine/ui/MenuItem.h"

namespace {

class ActionButtonTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Loaded before an icon is built: frame() looks pictures up by name in this shared cache,
        // and the buttons' pictures are expected to come from it too.
        for (const char* sheet : {"Hud.plist", "Vfx.plist", "General_AnimalFace.plist"})
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        world = runWorld();
    }
    // The sample fighter's button description.
    static engine::VariantMap sampleDesc() {
        // Returned by value, so a test can replace ButtonName in its own copy and the next icon
        // still starts from the sample description.
        return engine::lookup(DataManager::getInstance()->getDictionaryByFileName("BramblefoxA.plist"), "ButtonDesc")
            .asMap();
    }
    // An icon read from its layout and set up, on the running world.
    RageIconItem* icon(int animalId = 0, bool noRage = false, engine::VariantMap desc = sampleDesc()) {
        auto* made = dynamic_cast<RageIconItem*>(LayoutManager::readNodeGraph("Elm_RageIconItem.uilx", nullptr));
        EXPECT_NE(made, nullptr);
        // An ASSERT macro returns without a value and cannot be used in a function returning a
        // pointer, so the expectation is followed by an explicit return that keeps a null icon
        // from being added to the world.
        if (!made) return nullptr;
        world->addChild(made);
        made->setupIconItem(desc, 0, animalId, noRage);
        return made;
    }
    static engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(name);
    }
    static bool shows(engine::Node* image, const char* frameName) {
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        // A null image or a node that is not a sprite counts as not showing the frame. Frames are
        // compared by address, which works because the cache hands out the same frame object for
        // the same name.
        return sprite && sprite->getSpriteFrame() == frame(frameName);
    }
    // Which of the three looks of a set are visible: "n", "p", "d" in order.
    static std::string looks(const AnimalActionButton* button,
                             engine::Node* (AnimalActionButton::*part)(AnimalActionButton::Look) const) {
        // The part is passed as a pointer to a member function, so one helper serves getFace,
        // getRaceIcon and getLabel. A look that has no node adds no letter, the same as a hidden
        // one; two visible looks would give two letters, such as "np".
        std::string shown;
        const char* letters = "npd";
        for (int look = 0; look < 3; ++look) {
            // The loop index is cast to a Look, so the letters must stand in the order of that
            // enum.
            engine::Node* node = (button->*part)(static_cast<AnimalActionButton::Look>(look));
            if (node && node->isVisible()) shown += letters[look];
        }
        return shown;
    }

    TestWorld* world = nullptr;
};

TEST_F(ActionButtonTest, RagePartsShowOnlyForARageAnimalOutsideNoRageBattlesWhichUseTheNoRageFrames) {
    struct Case {
        const char* name;
        int animal;
        bool noRage;
        bool rageParts;
        const char* buttonFrame;
    };
    // The rage parts need both a rage animal and a battle that allows rage. The button frame
    // follows the noRage flag alone: animal 1 has no rage parts and still gets Battle_button.png.
    const Case cases[] = {
        {"rage animal, adventure", 0, false, true, "Battle_button.png"},
        {"rage animal, duel", 0, true, false, "Battle_button_norage.png"},
        {"no rage skill, adventure", 1, false, false, "Battle_button.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RageIconItem* item = icon(c.animal, c.noRage);
        ASSERT_NE(item->getActionButton(), nullptr);
        ASSERT_NE(item->getRageButton(), nullptr);
        EXPECT_EQ(item->getRageBar()->isVisible(), c.rageParts);
        EXPECT_EQ(item->getRageButton()->isVisible(), c.rageParts);
        // Even where the rage button is visible it starts disabled.
        EXPECT_FALSE(item->getRageButton()->isEnabled());
        EXPECT_FALSE(item->isFireShown());
        EXPECT_TRUE(shows(item->getActionButton()->getNormalImage(), c.buttonFrame));
        // Face and race do not depend on the animal ID. All cases pass the same description, so
        // the third one shows AnimalFace_0.png although its animal is 1.
        EXPECT_TRUE(shows(item->getActionButton()->getFace(AnimalActionButton::LOOK_NORMAL), "AnimalFace_0.png"));
        EXPECT_TRUE(shows(item->getActionButton()->getRaceIcon(AnimalActionButton::LOOK_PRESSED),
                          "Animal_type_melee_press.png"));
    }
}

TEST_F(ActionButtonTest, FaceRaceAndLabelsFollowTheButtonsStateByTheirTable) {
    AnimalActionButton* button = icon()->getActionButton();
    const auto face = &AnimalActionButton::getFace;
    const auto race = &AnimalActionButton::getRaceIcon;
    const auto labels = &AnimalActionButton::getLabel;
    // The three results are joined in the order face, race, labels, one letter each when exactly
    // one look is visible.
    EXPECT_EQ(looks(button, face) + looks(button, race) + looks(button, labels), "nnn");
    button->selected();
    // Reads as face pressed, race icon still normal, labels pressed: the race icon does not follow
    // a press.
    EXPECT_EQ(looks(button, face) + looks(button, race) + looks(button, labels), "pnp") << "pressed";
    button->unselected();
    EXPECT_EQ(looks(button, face) + looks(button, race) + looks(button, labels), "nnn") << "released";
    button->setEnabled(false);
    // Disabling, unlike pressing, switches the race icon as well.
    EXPECT_EQ(looks(button, face) + looks(button, race) + looks(button, labels), "ddd") << "disabled";
    button->setEnabled(true);
    EXPECT_EQ(looks(button, face) + looks(button, race) + looks(button, labels), "nnn");

    // Without a pressed and a disabled picture of the button itself.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("test.png", engine::Rect(0, 0, 60, 60)), "Plain_button.png");
    engine::VariantMap desc = sampleDesc();
    // ButtonName is the frame name without its extension, so "Plain_button" finds the single frame
    // added above.
    desc["ButtonName"] = engine::Variant("Plain_button");
    AnimalActionButton* plain = icon(0, false, desc)->getActionButton();
    plain->setEnabled(false);
    EXPECT_EQ(looks(plain, face) + looks(plain, race) + looks(plain, labels), "nnn")
        << "disabled without a disabled image: the race icon keeps its look";
    // Enabled again first, so that the press starts from the normal state and not from the
    // disabled one.
    plain->setEnabled(true);
    plain->selected();
    EXPECT_EQ(looks(plain, face) + looks(plain, labels), "nn") << "pressed without a pressed image";
}

TEST_F(ActionButtonTest, TheButtonShowsTheCostAndWithoutItsBaseFramesIsLeftBare) {
    AnimalActionButton* button = icon()->getActionButton();
    button->setActionPoint(17);
    // The cost is written to all three labels at once, so a later change of look cannot bring up
    // an old number.
    for (int look = 0; look < 3; ++look)
        EXPECT_EQ(LabelText::get(button->getLabel(static_cast<AnimalActionButton::Look>(look))), "17");
    engine::VariantMap desc = sampleDesc();
    // No frame goes by this name. The button object is still created, but it gets no face and no
    // labels, so its getters return null, and the name that was not found is logged.
    desc["ButtonName"] = engine::Variant("../Battle_button");
    AnimalActionButton* bare = icon(0, false, desc)->getActionButton();
    EXPECT_EQ(bare->getFace(AnimalActionButton::LOOK_NORMAL), nullptr);
    EXPECT_EQ(bare->getLabel(AnimalActionButton::LOOK_NORMAL), nullptr);
    EXPECT_TRUE(app.log().contains("../Battle_button"));
}

TEST_F(ActionButtonTest, DeathTakesTheAutoMarkAndStampsTheButtonForGood) {
    AnimalActionButton* button = icon()->getActionButton();
    button->playAutoEffect(true);
    ASSERT_NE(button->getChildByTag(AnimalActionButton::kAutoEffectTag), nullptr);
    EXPECT_TRUE(button->isAutoEffectShown());
    // The mark appears at double width and shrinks to its normal size within 0.2 s.
    EXPECT_FLOAT_EQ(button->getChildByTag(AnimalActionButton::kAutoEffectTag)->getScaleX(), 2.0f);
    app.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(button->getChildByTag(AnimalActionButton::kAutoEffectTag)->getScaleX(), 1.0f);
    button->startStunEffect();

    // Counted with the auto mark and the stun both on. Death takes the mark away and adds the
    // stamp, so the count stays equal only if ending the stun neither adds nor removes a child.
    const std::size_t before = button->getChildrenCount();
    button->playDeadEffect();
    EXPECT_EQ(button->getChildByTag(AnimalActionButton::kAutoEffectTag), nullptr);
    EXPECT_FALSE(button->isAutoEffectShown());
    EXPECT_TRUE(button->isDeadShown());
    EXPECT_EQ(button->getChildrenCount(), before) << "the dead stamp took the auto mark's place";
    EXPECT_FALSE(button->isStunShown());
    button->playAutoEffect(true);
    EXPECT_EQ(button->getChildByTag(AnimalActionButton::kAutoEffectTag), nullptr) << "no auto mark after death";
    EXPECT_FALSE(button->isAutoEffectShown());
}

TEST_F(ActionButtonTest, TheStunShowsUntilItsEndPlaysThePressAnimation) {
    AnimalActionButton* button = icon()->getActionButton();
    button->startStunEffect();
    EXPECT_TRUE(button->isStunShown());
    // The stun is hidden at once, while the press animation is a separate tagged child that lives
    // on for a moment and is gone after 0.2 s.
    button->endStunEffect();
    EXPECT_FALSE(button->isStunShown());
    ASSERT_NE(button->getChildByTag(AnimalActionButton::kStunPressTag), nullptr);
    app.stepSeconds(0.2);
    EXPECT_EQ(button->getChildByTag(AnimalActionButton::kStunPressTag), nullptr) << "stunEnd after the animation";
}

TEST_F(ActionButtonTest, HintsNeedAnEnabledButtonLastASecondFromTheLastCallAndOnlyAHintCanBePressed) {
    AnimalActionButton* button = icon()->getActionButton();
    button->startAssistencePressAnim();
    EXPECT_EQ(button->getChildByTag(AnimalActionButton::kAssistPressTag), nullptr) << "no hint, no press";

    button->setEnabled(false);
    button->startAssistenceAnim();
    EXPECT_FALSE(button->getAssistSprite()->isVisible()) << "a disabled button shows no hint";

    button->setEnabled(true);
    button->startAssistenceAnim();
    app.stepSeconds(0.6);
    // Called again while the first hint still runs. This restarts the second instead of letting
    // the first call's end hide the hint at 1.0 s.
    button->startAssistenceAnim();
    app.stepSeconds(0.6);
    EXPECT_TRUE(button->getAssistSprite()->isVisible()) << "1.2 s after the first call, 0.6 s after the second";
    // Now 1.7 s after the first call and 1.1 s after the second, so the restarted second has run
    // out.
    app.stepSeconds(0.5);
    EXPECT_FALSE(button->getAssistSprite()->isVisible());

    button->startAssistenceAnim();
    // The press takes the hint's place: the hint sprite is hidden at once and a tagged child with
    // its own running action appears, which is gone after 0.2 s.
    button->startAssistencePressAnim();
    EXPECT_FALSE(button->getAssistSprite()->isVisible());
    engine::Node* press = button->getChildByTag(AnimalActionButton::kAssistPressTag);
    ASSERT_NE(press, nullptr);
    EXPECT_NE(press->getActionByTag(AnimalActionButton::kAssistPressAction), nullptr);
    app.stepSeconds(0.2);
    EXPECT_EQ(button->getChildByTag(AnimalActionButton::kAssistPressTag), nullptr);
}

TEST_F(ActionButtonTest, TheIconPlaysOneReleaseEffectAtATimeAndItsFireAndFlashOnDemand) {
    RageIconItem* item = icon();
    item->playRageEffect();
    EXPECT_TRUE(item->isFireShown());
    EXPECT_GT(item->getFireNode()->getNumberOfRunningActions(), 0u);
    item->playRageUpEffect();
    // The flash is a lasting child that only changes opacity, from 255 down to 0. It can still be
    // found by its tag after it has faded, unlike the release effect below.
    EXPECT_EQ(item->getChildByTag(RageIconItem::kFlashTag)->getOpacity(), 255);
    app.stepSeconds(0.6);
    EXPECT_EQ(item->getChildByTag(RageIconItem::kFlashTag)->getOpacity(), 0);

    item->playRageReleaseEffect();
    engine::Node* release = item->getChildByTag(RageIconItem::kReleaseTag);
    ASSERT_NE(release, nullptr);
    EXPECT_FALSE(item->isFireShown());
    // The count and the pointer are both needed: replacing the running effect with a new one would
    // keep the count but change the node.
    const std::size_t children = item->getChildrenCount();
    item->playRageReleaseEffect();
    EXPECT_EQ(item->getChildrenCount(), children) << "one release effect at a time";
    EXPECT_EQ(item->getChildByTag(RageIconItem::kReleaseTag), release);
    // Once the effect has run out its tag is free again.
    app.stepSeconds(0.4);
    EXPECT_EQ(item->getChildByTag(RageIconItem::kReleaseTag), nullptr);

    item->setRageBarRate(0.6f);
    EXPECT_FLOAT_EQ(item->getRageBarRate(), 0.6f);
    // Fire and a filled bar are put in place first, so that death has something to clear. The
    // icon's playDeadEffect must also reach the button inside it.
    item->playRageEffect();
    item->playDeadEffect();
    EXPECT_FALSE(item->isFireShown());
    EXPECT_FLOAT_EQ(item->getRageBarRate(), 0.0f);
    EXPECT_TRUE(item->getActionButton()->isDeadShown());
}

}  // namespace
