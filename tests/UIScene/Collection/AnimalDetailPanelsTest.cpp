// The animal detail's panels, skill rows and widgets: switching, the main
// panel's arrangements and labels, the skill rules and gains, the evolve
// groups, the equipment bars and material slots, and the result dialogs.

#include "AnimalDetailFixture.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/Widgets/ClipBar.h"
#include "UIScene/Collection/AnimalDetailEquipBar.h"
#include "UIScene/Collection/AnimalDetailEquipPanel.h"
#include "UIScene/Collection/AnimalDetailEvolvePanel.h"
#include "UIScene/Collection/AnimalDetailIcon.h"
#include "UIScene/Collection/AnimalEvolveResultDialog.h"
#include "UIScene/Collection/AnimalRageSkillItem.h"
#include "UIScene/Collection/AnimalRareUpResultDialog.h"
#include "UIScene/Collection/EvolveMaterialIcon.h"
#include "UIScene/Collection/SlideLabel.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/MenuItem.h"

using namespace animaldetailtest;

namespace {

// Adds table changes and child lookups for the tests that look at what the panels show.
class DetailPanels : public AnimalDetailTest {
protected:
    // Player levels whose animals may reach level 100.
    void uncapAnimals() {
        // Forty identical caps mean that the player's own level does not matter here, and an
        // animal can reach shown level 100, which is 0-based 99.
        VariantList levels;
        for (int level = 0; level < 40; ++level)
            levels.push_back(VariantMap{
                {"PlayerExp", level * 100}, {"PlayerMaxEnergy", 30}, {"TeamCaps", 3}, {"AnimalMaxLevel", 100}});
        writeTable("PlayerExpList.plist", levels);
    }
    static engine::Node* mainChild(AnimalDetailLayer* detail, int tag) {
        return detail->getMainPanel()->getChildByTag(tag);
    }
    // The buttons lie one node deeper than the labels, inside the main panel's kButtons child.
    static engine::Node* mainButton(AnimalDetailLayer* detail, int tag) {
        return mainChild(detail, AnimalDetailMainPanel::kButtons)->getChildByTag(tag);
    }
    int slideLabels(AnimalDetailLayer* detail) {
        int count = 0;
        // The labels are added directly to the detail, so its own children are enough to count;
        // the comparison adds 1 for a match and 0 otherwise.
        for (engine::Node* child : detail->getChildren()) count += dynamic_cast<SlideLabel*>(child) != nullptr;
        return count;
    }
};

}  // namespace

// Covers the two cases in which a tab press is dropped: the panel is already shown, or another one
// is still sliding. A close is dropped during the slide as well.
TEST_F(DetailPanels, TheShownPanelsTabDoesNothingAndPressesDuringASlideAreIgnored) {
    ownAnimal(5);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    engine::Node* pad = detail->getChildByTag(AnimalDetailLayer::kSkillPad);
    ASSERT_NE(pad, nullptr);
    detail->skillPanelPress();
    EXPECT_FALSE(detail->isPanelMoving());
    // The same node is still there, so the press did not rebuild the panel.
    EXPECT_EQ(detail->getChildByTag(AnimalDetailLayer::kSkillPad), pad);

    tutorial.setRunning(true);
    tutorial.expect({TutorialTriggerId::kDetailPanelArrived, TutorialTriggerId::kB1DetailPanelArrived,
                     TutorialTriggerId::kB2DetailPanelArrived, TutorialTriggerId::kB7DetailPanelArrived});
    detail->evolvePanelPress();
    EXPECT_TRUE(detail->isPanelMoving());
    detail->equipPanelPress();
    detail->closePress();
    // The index changes when the slide starts, not when it ends. It therefore names the evolve
    // panel already and is not moved on to the equipment panel.
    EXPECT_EQ(detail->getCurrentPanelIndex(), AnimalDetailLayer::kEvolvePanel);
    EXPECT_TRUE(detailOpen());
    EXPECT_EQ(detail->getChildByTag(AnimalDetailLayer::kEquipPanel), nullptr);
    // The arrival triggers belong to the end of the slide, and none may be raised before it.
    EXPECT_TRUE(tutorial.checks().empty());

    seconds(detail->getMoveTime() + 0.1f);
    EXPECT_FALSE(detail->isPanelMoving());
    // The old panel is removed when the slide ends, and the new one rests at the start position.
    EXPECT_EQ(detail->getChildByTag(AnimalDetailLayer::kSkillPad), nullptr);
    engine::Node* evolve = detail->getChildByTag(AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(evolve, nullptr);
    EXPECT_FLOAT_EQ(evolve->getPosition().x, detail->getStartX());
    EXPECT_TRUE(tutorial.allCame());
}

// Two limits give two arrangements: the highest level there is, and the lower cap set by the
// player's level.
TEST_F(DetailPanels, TheMainPanelArrangesByLevelAndCap) {
    uncapAnimals();
    const struct {
        int level;
        const char* arrangement;
        bool gains;
    } cases[] = {{98, "arrange_normal", true}, {99, "arrange_normal_max_level", false}};
    for (const auto& c : cases) {
        ownAnimal(c.level);
        AnimalDetailLayer* detail = openDetail();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(lastTimeline(detail->getMainPanel()), c.arrangement) << c.level;
        EXPECT_EQ(mainChild(detail, AnimalDetailMainPanel::kHpGain)->isVisible(), c.gains) << c.level;
        EXPECT_EQ(LabelText::get(mainChild(detail, AnimalDetailMainPanel::kLevel)), std::to_string(c.level + 1));
        // Nothing is pending, so this closes at once and the next pass opens a dialog for the new
        // data.
        detail->closePress();
    }
    writeLevels();  // animals capped at 10
    // 0-based level 10 is shown as 11, past the cap of 10 but far from 100, so the limit
    // arrangement is expected and not the one for the highest level.
    ownAnimal(10);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(lastTimeline(detail->getMainPanel()), "arrange_normal_level_limit");
}

// The colour follows the player's feat frame by frame, without a press or a reopening.
TEST_F(DetailPanels, TheFeatCostTurnsRedWhenTheFeatIsShort) {
    ownAnimal(5, {{"feat", 0}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    // The check needs a frame first, because the colour is set in the frame update.
    frames(1);
    engine::Node* cost = mainChild(detail, AnimalDetailMainPanel::kFeatCost);
    EXPECT_EQ(LabelText::get(cost), std::to_string(detail->getMainPanel()->getLevelUpFeat()));
    EXPECT_EQ(cost->getColor(), engine::Color3B(255, 0, 0));
    // Only the player data is changed here; the next frame alone must bring back the normal
    // colour.
    player()->setFeat(100000);
    frames(1);
    EXPECT_EQ(cost->getColor(), engine::Color3B(254, 253, 204));
}

// A description may stop after four values: animal, experience, rare and star. What can be drawn
// from these is shown, and the stat labels keep the text of the layout.
TEST_F(DetailPanels, AShortDescriptionShowsNameIconAndLevelButLeavesTheStatsAndNoPreviousOrNext) {
    VariantList desc{0, expAtLevel(7), 2, 1};
    scene->showAnimalDetailDialogByDuelDesc(desc, false);
    auto* detail = dynamic_cast<AnimalDetailLayer*>(dialog());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getListIndex(), -1);
    EXPECT_EQ(LabelText::get(mainChild(detail, AnimalDetailMainPanel::kLevel)), "8");
    EXPECT_EQ(LabelText::get(mainChild(detail, AnimalDetailMainPanel::kAttack)), "0") << "as laid out";
    auto* icon = dynamic_cast<AnimalDetailIcon*>(mainChild(detail, AnimalDetailMainPanel::kIcon));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getRare(), 2);
    EXPECT_EQ(icon->getStar(), 1);
    EXPECT_FALSE(mainButton(detail, AnimalDetailMainPanel::kPrevious)->isVisible());
    EXPECT_FALSE(mainButton(detail, AnimalDetailMainPanel::kNext)->isVisible());
    detail->evolvePanelPress();
    // The press is refused before the index changes, so the skill pad stays the current panel.
    EXPECT_FALSE(detail->isPanelMoving()) << "a description has no evolve panel";
    EXPECT_EQ(detail->getCurrentPanelIndex(), AnimalDetailLayer::kSkillPad);
}

// Stepping needs neighbours, so two animals are owned and the inventory is opened before the
// detail.
TEST_F(DetailPanels, AnOwnedAnimalOverTheInventoryStepsToTheNextAnimal) {
    VariantList pets{animal(0, 11), animal(1, 12)};
    status({{"petlist", pets}, {"tutoriallist", VariantList(12, Variant(0))}});
    ASSERT_NE(openInventory(0), nullptr);
    AnimalDetailLayer* detail = openDetail(1);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(mainButton(detail, AnimalDetailMainPanel::kNext)->isVisible());
    const int first = detail->getListIndex();
    detail->goToNext();
    EXPECT_NE(detail->getListIndex(), first);
    // The main panel must follow the step: its animal is compared with the one at the new list
    // index, so the test does not depend on the sorting.
    EXPECT_EQ(detail->getMainPanel()->getAnimalID(), player()->getAnimalIDByListID(detail->getListIndex()));
}

TEST_F(DetailPanels, NoSkillPointsShowTheTimeToTheNextAndTheBuyButton) {
    // 3725 s is 1 hour, 2 minutes and 5 seconds; the text expected below holds just the 02:05.
    ownAnimal(5, {{"skillpoint", 0}, {"skillcd", 3725}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    frames(1);
    AnimalDetailSkillPanel* panel = detail->getSkillPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(player()->getMaxSkillPointsNum(), 0);
    EXPECT_EQ(LabelText::get(panel->getChildByTag(AnimalDetailSkillPanel::kSkillPoints)), "0 (02:05)");
    engine::Node* buy =
        panel->getChildByTag(AnimalDetailSkillPanel::kButtons)->getChildByTag(AnimalDetailSkillPanel::kBuyPoints);
    EXPECT_TRUE(buy->isVisible());
    // With 3 of 3 points there is nothing to wait for, so the 10 seconds passed in are left out of
    // the text.
    EXPECT_EQ(AnimalDetailSkillPanel::skillPointText(3, 3, 10), "3");
}

// --- skill rows ---

TEST(AnimalSkillRules, TheAnimalLevelHoldsEachSlotBackByItsStep) {
    // Levels as shown (1-based): skill S -> S + 1 needs animal level step x (S + 1).
    const struct {
        // The rows come in pairs on both sides of a limit. Slot 3 has step 5, so going from skill
        // 1 to 2 needs animal level 5 x 2 = 10 and 9 is refused; slot 1 has step 2, so going from
        // 5 to 6 needs 12.
        int slot, shownSkill, shownAnimal;
        bool allowed;
    } cases[] = {
        {3, 1, 10, true}, {3, 1, 9, false}, {1, 5, 12, true}, {1, 5, 11, false},
        {0, 7, 8, true},  {0, 7, 7, false}, {2, 1, 4, true},  {2, 1, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnimalSkillItem::canUpgradeAt(c.slot, c.shownAnimal - 1, c.shownSkill - 1), c.allowed)
            << "slot " << c.slot << " skill " << c.shownSkill << " animal " << c.shownAnimal;
    // The maxima are 0-based and follow from the steps at animal level 100: 100 / 1 - 1 = 99, 100
    // / 2 - 1 = 49 and 100 / 5 - 1 = 19.
    const int maxima[] = {99, 49, 49, 19};
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(AnimalSkillItem::maxLevelOf(slot), maxima[slot]);
}

// The price is looked up by the level to be reached. At 0-based level 1 that is entry 2, which is
// 30.
TEST_F(DetailPanels, TheCostIsTheNextLevelsEntryAndThePastTheEndLastStays) {
    writeTable("SkillLvlUpList_0.plist", VariantList{10, 20, 30});
    ownAnimal(20, {{"gold", 25}});
    player()->setAnimalSkillLevelByListID(0, 0, 1);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    AnimalSkillItem* row = skillRow(detail, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getCost(), 30);
    frames(1);
    engine::Node* cost = row->getChildByTag(AnimalSkillBaseItem::kCost);
    EXPECT_EQ(cost->getColor(), engine::Color3B(255, 0, 0)) << "25 gold is short of 30";
    // From level 2 the lookup would need entry 3, which a table of three does not have. The row
    // must keep its last price and not fall to 0.
    row->updateSkillAttributes(2, false);
    EXPECT_EQ(row->getCost(), 30);
    // Gold equal to the price is enough: 30 for 30 turns the label white.
    player()->setGold(30);
    frames(1);
    EXPECT_EQ(cost->getColor(), engine::Color3B(255, 255, 255));
}

// One skill-up can improve several values, and their texts are queued on the row so that they do
// not cover each other. The patched animal has three texts to make the queue visible.
TEST_F(DetailPanels, AnUpgradesGainsRiseOneAfterAnotherTheFirstOnTheNextFrame) {
    patchRow("Animal_ID.plist", 0,
             {{"SkillNumArray", VariantList{VariantList{"SKILL_TEXT_0", "SKILL_TEXT_0", "SKILL_TEXT_0"}, VariantList{1},
                                            VariantList{2}, VariantList{3}}}});
    ownAnimal(20);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->skillUpgradePress(0));
    // The press only fills the queue; the frame update takes the first text out of it.
    EXPECT_EQ(slideLabels(detail), 0);
    frames(1);
    EXPECT_EQ(slideLabels(detail), 1);
    seconds(0.2f);
    EXPECT_EQ(slideLabels(detail), 1) << "timeToNextLabel is 0.3 s";
    // After the first label, 12 + 6 = 18 frames have passed, which is the 0.3 s interval, so the
    // second label is due.
    seconds(0.1f);
    EXPECT_EQ(slideLabels(detail), 2);
    seconds(0.3f);
    // Only a lower bound is checked, since labels remove themselves after their move. The empty
    // queue below shows that the third text was started too.
    EXPECT_GE(slideLabels(detail), 2);
    EXPECT_TRUE(skillRow(detail, 0)->getSlideTexts().empty());
}

// The label hides when its move ends but is removed a little later, so the two moments are checked
// apart.
TEST_F(DetailPanels, ASlideLabelIsGoneATenthOfASecondAfterItsMoveEnds) {
    auto* label = SlideLabel::create();
    label->setMoveY(30.0f);
    label->setMoveTime(0.25f);
    base->addChild(label);
    label->playMove();
    seconds(0.25f);
    EXPECT_FLOAT_EQ(label->getPosition().y, 30.0f);
    ASSERT_EQ(label->getParent(), base);
    EXPECT_FALSE(label->isVisible());
    // Three frames after the end, about 0.05 s, the label is hidden but still attached.
    seconds(0.05f);
    EXPECT_EQ(label->getParent(), base);
    // Four more frames make seven, about 0.117 s, which is past the tenth of a second. The check
    // asks the parent, because the label may no longer exist.
    seconds(0.07f);
    EXPECT_EQ(base->getChildrenCount(), 0u);
}

// The row and its button both lie under the finger, so the row must leave a touch on the button
// alone. The same 0.2 s hold is tried at both places.
TEST_F(DetailPanels, ATouchOnTheUpgradeButtonOpensNoDescriptionButOneElsewhereOnTheRowDoes) {
    ownAnimal(20);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    AnimalSkillItem* row = skillRow(detail, 0);
    ASSERT_NE(row, nullptr);
    engine::Node* hold = detail->getChildByTag(AnimalDetailLayer::kHoldDescTag);
    engine::MenuItem* button = row->getUpgradeButton();
    const engine::Size size = button->getContentSize();
    const engine::Vec2 onButton = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    app.touchBegan(onButton);
    seconds(0.2f);
    EXPECT_FALSE(hold->isVisible());
    app.touchEnded(onButton);
    // The first touch is ended and given two frames, so that it cannot affect the second one.
    frames(2);

    // The point is in the row's own coordinates, near its corner and away from the button.
    const engine::Vec2 onRow = row->convertToWorldSpace(engine::Vec2(20, 20));
    app.touchBegan(onRow);
    seconds(0.2f);
    EXPECT_TRUE(hold->isVisible());
    EXPECT_EQ(LabelText::get(hold->getChildByTag(0)), row->getSkillDescOf(0));
    // Guards the comparison above, which two empty texts would also pass.
    EXPECT_NE(row->getSkillDescOf(0), "");
    app.touchEnded(onRow);
    frames(2);
    EXPECT_FALSE(hold->isVisible());
}

// The hold is made at the same point and for the same time as on an ordinary row, so only the lock
// can keep the description hidden.
TEST_F(DetailPanels, ARageRowWithoutARageSkillIsLockedAndTakesNoHold) {
    patchRow("Animal_ID.plist", 0, {{"RageSkillEnable", false}});
    ownAnimal(20);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    AnimalRageSkillItem* rage = detail->getSkillPanel()->getRageItem();
    ASSERT_NE(rage, nullptr);
    EXPECT_EQ(lastTimeline(rage), "arrange_lock");
    EXPECT_TRUE(rage->getIsSkillLock());
    const engine::Vec2 onRow = rage->convertToWorldSpace(engine::Vec2(20, 20));
    app.touchBegan(onRow);
    seconds(0.2f);
    EXPECT_FALSE(detail->getChildByTag(AnimalDetailLayer::kHoldDescTag)->isVisible());
    app.touchEnded(onRow);
}

// The two conditions are tested one at a time: first fruit with the level in order, then the level
// with enough fruit.
TEST_F(DetailPanels, TheRageRowNeedsFruitAndALevelBelowTheAnimalsAndShowsItsMaximum) {
    ownAnimal(20, {{"rage_fruit", 0}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    AnimalRageSkillItem* rage = detail->getSkillPanel()->getRageItem();
    ASSERT_NE(rage, nullptr);
    ASSERT_GT(rage->getCost(), 0);
    EXPECT_FALSE(rage->canDoUpgrade()) << "no fruit";
    // Fruit equal to the price is enough.
    player()->rageFruitCount = rage->getCost();
    EXPECT_TRUE(rage->canDoUpgrade());
    // The animal is at 0-based level 20, and a rage level of 20 is not below that, so the upgrade
    // is refused despite the fruit.
    rage->updateSkillAttributes(20, false);
    EXPECT_FALSE(rage->canDoUpgrade()) << "not below the animal's level";

    // The call above changed the row only. The press still succeeds and raises the level stored
    // for the player from 0 to 1.
    ASSERT_TRUE(detail->rageSkillUpgradePress());
    EXPECT_EQ(player()->getAnimalRageSkillLevelByListID(0), 1);
    // Level 99 is the 0-based maximum, where the row changes its arrangement.
    rage->updateSkillAttributes(99, false);
    frames(1);
    EXPECT_EQ(lastTimeline(rage), "arrange_max");
}

// Slot 3 ends at 0-based level 19, so the row has nothing left to sell. The level is set before
// the dialog opens, and a frame lets the row update its parts.
TEST_F(DetailPanels, ASkillRowAtItsMaximumShowsTheMarkAndNoCostOrButton) {
    ownAnimal(20, {}, 6);
    player()->setAnimalSkillLevelByListID(0, 3, 19);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    AnimalSkillItem* row = skillRow(detail, 3);
    ASSERT_NE(row, nullptr);
    frames(1);
    EXPECT_TRUE(row->getChildByTag(AnimalSkillItem::kMaxMarkTag)->isVisible());
    EXPECT_FALSE(row->getChildByTag(AnimalSkillBaseItem::kCost)->isVisible());
    EXPECT_FALSE(row->getUpgradeButton()->isVisible());
    EXPECT_EQ(lastTimeline(skillRow(detail, 2)), "arrange_normal_passive");
}

// --- the evolve panel ---

TEST_F(DetailPanels, TheHighestRareAndStarShowTheirMaximumMarksAndNoButtons) {
    // Rare 9 and star 4 are the last steps, so neither group has a next step to offer. The tags 10
    // to 13 are the marks that take the place of its contents.
    ownAnimal(60, {}, 9, 4);
    AnimalDetailLayer* detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    AnimalDetailEvolvePanel* evolve = detail->getEvolvePanel();
    ASSERT_NE(evolve, nullptr);
    for (int tag : {10, 11, 12, 13}) EXPECT_TRUE(evolve->getChildByTag(tag)->isVisible()) << tag;
    EXPECT_FALSE(evolve->getRareUpButton()->isVisible());
    EXPECT_FALSE(evolve->getStarUpButton()->isVisible());
    EXPECT_FALSE(evolve->getChildByTag(AnimalDetailEvolvePanel::kStarReady)->isVisible());
}

// Two obstacles share one disabled button and are told apart by its picture: missing pieces or a
// level that is too low.
TEST_F(DetailPanels, TheRareUpButtonStaysDisabledWhileASlotIsShortAndItsPictureTellsWhy) {
    addFrame("Button_rare_up_disable.png");
    addFrame("Button_rare_up_disable_1.png");
    ownAnimal(30);
    AnimalDetailLayer* detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    AnimalDetailEvolvePanel* evolve = detail->getEvolvePanel();
    ASSERT_NE(evolve, nullptr);
    // Level 30 is high enough and the slots are empty, so the picture for missing pieces is
    // expected.
    EXPECT_FALSE(evolve->getRareUpButton()->isEnabled());
    EXPECT_TRUE(showsFrame(evolve->getRareUpButton()->getDisabledImage(), "Button_rare_up_disable.png"));

    // Rare 1 unlocks at level 20: full slots at level 10 are level-locked.
    detail->closePress();
    ownAnimal(9, {}, 1);
    for (int slot = 0; slot < 4; ++slot) player()->setAnimalSlotCountlByListID(0, slot, 99);
    detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    evolve = detail->getEvolvePanel();
    EXPECT_FALSE(evolve->getRareUpButton()->isEnabled());
    EXPECT_TRUE(showsFrame(evolve->getRareUpButton()->getDisabledImage(), "Button_rare_up_disable_1.png"));

    detail->closePress();
    // With level 30 and full slots both obstacles are gone. Only the level differs from the case
    // before, so the level was what held that one back.
    ownAnimal(30, {}, 1);
    for (int slot = 0; slot < 4; ++slot) player()->setAnimalSlotCountlByListID(0, slot, 99);
    detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    EXPECT_TRUE(detail->getEvolvePanel()->getRareUpButton()->isEnabled());
}

// Opening the evolve panel on an animal that is ready moves the branch's step from -1, not
// started, to 0.
TEST_F(DetailPanels, AReadyRareUpStartsItsTutorialBranchOnce) {
    setConstants({{"BRANCH_RAREUP_ID", 2}, {"BRANCH_STARUP_ID", 4}});
    // The constants name list positions 2 and 4. Position 2 holds -1 and can start, while position
    // 4 already holds 0. This list replaces the default one of ownAnimal, whose zeros would leave
    // nothing to start.
    ownAnimal(30, {{"tutoriallist", VariantList{0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}, 1);
    for (int slot = 0; slot < 4; ++slot) player()->setAnimalSlotCountlByListID(0, slot, 99);
    ASSERT_NE(openDetail(1, AnimalDetailLayer::kEvolvePanel), nullptr);
    EXPECT_EQ(player()->getPlayerTutorialStep(2), 0);
    EXPECT_EQ(player()->getPlayerTutorialStep(4), 0) << "a started branch is left alone";
}

// Readiness compares the pieces owned with those needed, so 2 of 3 is not ready but 0 of 0 is.
TEST_F(DetailPanels, TheStarGroupIsReadyWhenTheMaterialIsOwnedOrNoneIsNeeded) {
    ownAnimal(5, {{"materiallist", VariantList{VariantList{6, 2}}}});
    AnimalDetailLayer* detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    AnimalDetailEvolvePanel* evolve = detail->getEvolvePanel();
    EXPECT_EQ(LabelText::get(evolve->getChildByTag(AnimalDetailEvolvePanel::kStarOwned)), "2");
    EXPECT_EQ(LabelText::get(evolve->getChildByTag(AnimalDetailEvolvePanel::kStarNeeded)), "3");
    EXPECT_FALSE(evolve->getStarUpButton()->isEnabled());
    EXPECT_FALSE(evolve->getChildByTag(AnimalDetailEvolvePanel::kStarReady)->isVisible());

    detail->closePress();
    // The need is set to 0 and no material is owned afterwards. The dialog is closed before and
    // opened again after the change, so that the panel is built from the new table.
    patchRow("Animal_ID.plist", 0,
             {{"StarUnlockList", VariantList{VariantList{VariantMap{{"MaterialID", 6}, {"Number", 0}}}}}});
    ownAnimal(5);
    detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->getEvolvePanel()->getStarUpButton()->isEnabled()) << "nothing needed is complete";
}

// --- widgets ---

TEST_F(DetailPanels, EquipmentBarsLockSlotsBeyondTheRaresCountAndAnEmptyOpenSlotIsInert) {
    // Rare 3 opens two slots, so bar 2 is the first locked one and bar 0 is open but empty. Both
    // refuse a press, and only their look differs.
    ownAnimal(5, {}, 3);
    AnimalDetailLayer* detail = openDetail(1, AnimalDetailLayer::kEquipPanel);
    ASSERT_NE(detail, nullptr);
    auto* panel = dynamic_cast<AnimalDetailEquipPanel*>(detail->getChildByTag(AnimalDetailLayer::kEquipPanel));
    ASSERT_NE(panel, nullptr);
    AnimalDetailEquipBar* locked = panel->getEquipBar(2);
    EXPECT_EQ(locked->getIsEquipLock(), 1);
    EXPECT_EQ(lastTimeline(locked), "arrange_lock");
    EXPECT_TRUE(locked->getChildByTag(6)->isVisible());
    EXPECT_FALSE(locked->getChildByTag(5)->isVisible());
    EXPECT_FALSE(locked->itemPress());
    // The button under tag 2 belongs to the locked bar and is hidden, so no picker can be opened
    // for it.
    EXPECT_FALSE(panel->getChildByTag(AnimalDetailEquipPanel::kButtons)->getChildByTag(2)->isVisible());

    AnimalDetailEquipBar* empty = panel->getEquipBar(0);
    EXPECT_EQ(empty->getIsEquipLock(), 0);
    auto* name = dynamic_cast<LocalizedBitmapFontLabel*>(empty->getChildByTag(AnimalDetailEquipBar::kName));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getLocKey(), "EQUIPMENT_EMPTY");
    EXPECT_TRUE(empty->getChildByTag(AnimalDetailEquipBar::kSlotIcon)->isVisible());
    EXPECT_FALSE(empty->itemPress());
    EXPECT_FALSE(empty->itemHold());
    EXPECT_TRUE(opened().empty());
}

// The slots follow a simple pattern: slot 0 needs 1 of material 0, slot 1 needs 2 of material 1,
// and so on.
TEST_F(DetailPanels, AMaterialSlotShowsItsFillCappedAtFullAndWhetherAPieceCanGoIn) {
    ownAnimal(5, {{"materiallist", VariantList{VariantList{2, 1}}}});
    player()->setAnimalSlotCountlByListID(0, 0, 7);
    player()->setAnimalSlotCountlByListID(0, 2, 3);
    AnimalDetailLayer* detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    EvolveMaterialIcon* full = detail->getEvolvePanel()->getMaterialIcon(0);
    EXPECT_TRUE(full->getItemFit());
    EXPECT_EQ(lastTimeline(full), "arrange_normal");
    auto* bar = dynamic_cast<ClipBar*>(full->getChildByTag(EvolveMaterialIcon::kBar));
    ASSERT_NE(bar, nullptr);
    // The fill can be read only from where the bar's content stands. The position is noted, the
    // bar is set to full, and the two must agree; a rate of 7 that was not capped would differ.
    const engine::Vec2 shown = bar->getContentSp()->getPosition();
    bar->setBarRate(1.0f);
    EXPECT_EQ(bar->getContentSp()->getPosition(), shown) << "7 of 1 shows a full bar";

    // Slot 2 needs 3 of material 2: full at 3; slot 1 needs 2 of material 1.
    EvolveMaterialIcon* one = detail->getEvolvePanel()->getMaterialIcon(1);
    EXPECT_FALSE(one->getItemFit());
    EXPECT_EQ(lastTimeline(one), "arrange_no_item");
    // No piece of material 1 is owned, so there is nothing to put in.
    EXPECT_FALSE(one->getCanEquip());

    // Slot 2 now holds 1 of 3 and one piece of material 2 is owned. It still lacks 3 - 1 = 2, and
    // a single piece can go in although it does not fill the slot.
    player()->setAnimalSlotCountlByListID(0, 2, 1);
    patchRow("Animal_ID.plist", 0,
             {{"RareUnlockList",
               VariantList{VariantList{
                   VariantMap{{"MaterialID", 0}, {"Number", 1}}, VariantMap{{"MaterialID", 1}, {"Number", 2}},
                   VariantMap{{"MaterialID", 2}, {"Number", 3}}, VariantMap{{"MaterialID", 3}, {"Number", 4}}}}}});
    // The icons do not follow the player data on their own, so the group is set up again and the
    // icon is fetched after that.
    detail->getEvolvePanel()->setupRareGroup(0);
    EvolveMaterialIcon* short2 = detail->getEvolvePanel()->getMaterialIcon(2);
    EXPECT_EQ(lastTimeline(short2), "arrange_have_item");
    EXPECT_TRUE(short2->getCanEquip());
    EXPECT_EQ(short2->getCountToFit(), 2);
    EXPECT_EQ(LabelText::get(short2->getChildByTag(EvolveMaterialIcon::kHave)), "1");
    EXPECT_EQ(LabelText::get(short2->getChildByTag(EvolveMaterialIcon::kNeeded)), "3");

    detail->itemPressed(short2);
    EXPECT_EQ(UIScene::classNameOf(*dialog()), "MaterialDetailDialog") << "the slot dialog, over the detail";
    EXPECT_EQ(scene->getParkedDialogCount(), 1u);
}

// --- result dialogs ---

class DetailResults : public AnimalDetailTest {};

// The dialog is opened after the star has risen, so the owned animal is the new state. The old one
// is derived from it: star 2 - 1 = 1, with the rare unchanged at 2.
TEST_F(DetailResults, TheEvolveResultComparesTheOldStarAtTheCurrentRareAndShowsTheLeaderSkill) {
    ownAnimal(0, {}, 2, 2);
    scene->showAnimalEvolveResultDialog(0);
    auto* result = dynamic_cast<AnimalEvolveResultDialog*>(dialog());
    ASSERT_NE(result, nullptr);
    auto* before = dynamic_cast<AnimalDetailIcon*>(result->getChildByTag(0));
    auto* after = dynamic_cast<AnimalDetailIcon*>(result->getChildByTag(1));
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->getStar(), 1);
    EXPECT_EQ(before->getRare(), 2);
    EXPECT_EQ(after->getStar(), 2);
    EXPECT_FALSE(before->getChildByTag(AnimalDetailIcon::kPreview)->isVisible());
    // At level 0 the stars' growth has not begun: nothing differs.
    EXPECT_EQ(lastTimeline(result), "arrange_no_attribute_add");
    auto* name = dynamic_cast<LocalizedBitmapFontLabel*>(result->getChildByTag(13));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getLocKey(), player()->getAnimalLeaderSkillDescByAnimalID(0, 2).at("LeadSkillName").asString());
    // Keeps the comparison above from passing on two empty keys.
    EXPECT_NE(name->getLocKey(), "");

    scene->returnFromDialog();
    // The same step from star 1 to 2 at level 30 does change the stats, so the labels 3 and 7 must
    // show different values.
    ownAnimal(30, {}, 2, 2);
    scene->showAnimalEvolveResultDialog(0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(lastTimeline(dialog()), "arrange_skill_unlock");
    EXPECT_NE(LabelText::get(dialog()->getChildByTag(3)), LabelText::get(dialog()->getChildByTag(7)));
}

// The old rare is derived as the current one less 1. From 1 to 2 the animal keeps two skills, so
// the skill label has no key; from 0 to 1 it gains one.
TEST_F(DetailResults, TheRareUpResultShowsTheNewSkillOnlyWhenTheSkillCountGrows) {
    ownAnimal(30, {}, 2);
    scene->showAnimalRareUpResultDialog(0);
    auto* same = dynamic_cast<AnimalRareUpResultDialog*>(dialog());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(lastTimeline(same), "arrange_normal") << "rare 1 and 2 have two skills";
    EXPECT_EQ(dynamic_cast<LocalizedBitmapFontLabel*>(same->getChildByTag(13))->getLocKey(), "");
    EXPECT_EQ(dynamic_cast<AnimalDetailIcon*>(same->getChildByTag(0))->getRare(), 1);

    scene->returnFromDialog();
    ownAnimal(30, {}, 1);
    scene->showAnimalRareUpResultDialog(0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(lastTimeline(dialog()), "arrange_skill_unlock");
    // The skill gained is that of slot 1, the second one, and its description must be filled in as
    // well.
    EXPECT_EQ(dynamic_cast<LocalizedBitmapFontLabel*>(dialog()->getChildByTag(13))->getLocKey(), "SKILL_NAME_1");
    EXPECT_NE(LabelText::get(dialog()->getChildByTag(14)), "");
}

// Both result dialogs share the way back, so one loop covers them. Rare 1 and star 1 give either
// of them an earlier step to compare with.
TEST_F(DetailResults, OkReopensTheDetailInEditModeOnTheEvolvePanel) {
    ownAnimal(5, {}, 1, 1);
    for (bool evolve : {true, false}) {
        if (evolve)
            scene->showAnimalEvolveResultDialog(0);
        else
            scene->showAnimalRareUpResultDialog(0);
        auto* result = dynamic_cast<AlertDialog*>(dialog());
        ASSERT_NE(result, nullptr);
        // The sender is null here; the way back must not depend on which button was pressed.
        result->okPress(nullptr);
        auto* detail = dynamic_cast<AnimalDetailLayer*>(dialog());
        ASSERT_NE(detail, nullptr) << evolve;
        EXPECT_EQ(detail->getMode(), 1);
        EXPECT_EQ(detail->getCurrentPanelIndex(), AnimalDetailLayer::kEvolvePanel);
        EXPECT_NE(detail->getEvolvePanel(), nullptr);
        // The reopened detail is closed, so that the second pass starts from the hub again.
        scene->returnFromDialog();
    }
}
