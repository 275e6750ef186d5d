// The animal detail dialog: the synchronisation gate, the 4010 body and
// reply, star-up and rare-up replies, and the result dialogs they lead to.

#include "AnimalDetailFixture.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "UIScene/Collection/AnimalDetailEquipBar.h"
#include "UIScene/Collection/AnimalDetailEquipPanel.h"
#include "UIScene/Collection/AnimalDetailEvolvePanel.h"
#include "UIScene/Collection/AnimalEvolveResultDialog.h"
#include "UIScene/Collection/AnimalRageSkillItem.h"
#include "UIScene/Collection/AnimalRareUpResultDialog.h"
#include "UIScene/Collection/EvolveMaterialIcon.h"
#include "engine/ui/ImageMenuItem.h"

using namespace animaldetailtest;

namespace {

using json = nlohmann::json;

// Adds nothing to the fixture; it gives the tests on sending and closing a suite name of their
// own.
class DetailGate : public AnimalDetailTest {};

}  // namespace

// The base case of the gate: with no local change to save, closing needs no request and therefore
// no frame or reply either.
TEST_F(DetailGate, CloseWithNothingPendingClosesAtOnceAndRaisesTheCloseTriggers) {
    ownAnimal(5);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    // The tutorial is switched on after the dialog has opened, so the test is about the triggers
    // of the close.
    tutorial.setRunning(true);
    tutorial.expect(
        {TutorialTriggerId::kDetailClosed, TutorialTriggerId::kB2DetailClosed, TutorialTriggerId::kB4DetailClosed});
    detail->closePress();
    EXPECT_FALSE(detailOpen());
    EXPECT_TRUE(sent(MSG_ANIMAL_UPGRADE).empty());
    EXPECT_TRUE(tutorial.allCame());
}

// A level-up is applied to the player data at once and only marked as pending. Closing is what
// sends it, and the close itself is held back as an event until the reply arrives.
TEST_F(DetailGate, AfterALevelUpCloseSendsTheUpgradeAndClosesOnlyOnItsReply) {
    ownAnimal(5);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    const int feat = player()->getPlayerFeat();
    // The price must be read before the press, because the panel shows the cost of the next level
    // and that changes once the level has risen.
    const int cost = detail->getMainPanel()->getLevelUpFeat();
    ASSERT_GT(cost, 0);
    detail->upgradePress();
    EXPECT_EQ(player()->getAnimalLevelByListID(0), 6);
    EXPECT_EQ(player()->getPlayerFeat(), feat - cost);
    EXPECT_TRUE(sent(MSG_ANIMAL_UPGRADE).empty()) << "a level-up alone is not sent";

    detail->closePress();
    const std::vector<json> bodies = sentJson(MSG_ANIMAL_UPGRADE);
    ASSERT_EQ(bodies.size(), 1u);
    // The request carries the experience, not the level: the animal went from 0-based level 5 to
    // 6, so the entry for level 6 is expected.
    EXPECT_EQ(bodies[0]["exp"], expAtLevel(6));
    // These frames run with no reply queued, which shows that time alone does not close the
    // dialog.
    frames();
    EXPECT_TRUE(detailOpen()) << "waits for the reply";
    replyUpgrade();
    EXPECT_FALSE(detailOpen());
}

// An error reply must not carry out the close that was waiting for it. The event is dropped, the
// dialog stays, and the level raised locally is not rolled back.
TEST_F(DetailGate, AnErrnoReplyLeavesTheDialogOpenBehindTheFatalOverlayAndTheCloseUndone) {
    ownAnimal(5);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    detail->upgradePress();
    detail->closePress();
    ASSERT_EQ(sent(MSG_ANIMAL_UPGRADE).size(), 1u);
    queueReply(MSG_ANIMAL_UPGRADE, R"({"errno": 301})");
    frames();
    ASSERT_TRUE(detailOpen());
    EXPECT_EQ(detail->getPendingEvent(), AnimalDetailLayer::kNoEvent);
    EXPECT_EQ(player()->getAnimalLevelByListID(0), 6) << "the local level-up stays";
    bool fatal = false;
    // The overlay is a child of the current scene and not of the dialog, so the scene's children
    // are searched by type.
    for (engine::Node* child : scenes->getNowScene()->getChildren())
        fatal = fatal || dynamic_cast<FatalErrorLayer*>(child);
    EXPECT_TRUE(fatal);
}

// Unlike a successful level-up, the refused one goes to the server straight away, and the exchange
// waits for the reply as the recorded event.
TEST_F(DetailGate, LevelUpWithTooLittleFeatSendsTheUpgradeThenOpensTheFeatExchangeParked) {
    ownAnimal(5, {{"feat", 0}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    detail->upgradePress();
    EXPECT_EQ(player()->getAnimalLevelByListID(0), 5);
    ASSERT_EQ(sent(MSG_ANIMAL_UPGRADE).size(), 1u) << "sent though nothing else was pending";
    EXPECT_TRUE(opened().empty());
    // The exchange opens although this reply sets the feat to 800: the event recorded at the press
    // decides what follows. The detail stays parked under it, hence the count of 1.
    replyUpgrade();
    ASSERT_EQ(opened(), std::vector<std::string>{"FeatExchangeDialog"});
    EXPECT_EQ(scene->getParkedDialogCount(), 1u);
}

// A star-up must reach the server after the changes made before it. With a level-up pending, the
// press sends the upgrade and records the star-up, which the reply then releases.
TEST_F(DetailGate, StarUpWithPendingUpgradesSendsTheUpgradeFirstAndTheStarUpAfterItsReply) {
    // Three pieces of material 6 are just what the first star needs, so the star-up is not held
    // back by a shortage.
    ownAnimal(5, {{"materiallist", VariantList{VariantList{6, 3}}}});
    AnimalDetailLayer* detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    detail->upgradePress();
    detail->starUpgradePress();
    EXPECT_EQ(sent(MSG_ANIMAL_UPGRADE).size(), 1u);
    replyUpgrade();
    const std::vector<json> stars = sentJson(MSG_ANIMAL_UP_STAR);
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0], json({{"petid", kUniqueId}}));
}

TEST_F(DetailGate, TheUpgradeBodyCarriesTheExperienceAndTheFiveZeroBasedLevels) {
    VariantList desc = animal(0, kUniqueId);
    ownAnimal(12);
    // These two setters write the player data directly and leave nothing pending. The skill-up
    // below is what makes the close send a request.
    player()->setAnimalSkillLevelByListID(0, 1, 3);
    player()->setAnimalRageSkillLevelByListID(0, 2);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->skillUpgradePress(0));
    detail->closePress();
    const std::vector<json> bodies = sentJson(MSG_ANIMAL_UPGRADE);
    ASSERT_EQ(bodies.size(), 1u);
    // The list holds pairs of slot and level: slot 0 was raised from 0 to 1, slot 1 was set to 3,
    // slots 2 and 3 are untouched, and entry 4 is the rage skill at 2. The JSON library reads such
    // number pairs as arrays, since an object would need string keys. The experience is still that
    // of level 12, as no level-up took place.
    EXPECT_EQ(
        bodies[0],
        json({{"petid", kUniqueId}, {"exp", expAtLevel(12)}, {"list", {{0, 1}, {1, 3}, {2, 0}, {3, 0}, {4, 2}}}}));
}

// Skill-ups are gathered until the cached points run out. Three points go 3, 2, 1, 0, and the
// press that reaches 0 sends at once without waiting for a close.
TEST_F(DetailGate, WithThreeCachedPointsTheThirdSkillUpSendsAtOnceAndTheReplySetsTheTotals) {
    ownAnimal(20, {{"skillpoint", 3}, {"rage_fruit", 9}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->skillUpgradePress(0));
    ASSERT_TRUE(detail->skillUpgradePress(0));
    EXPECT_TRUE(sent(MSG_ANIMAL_UPGRADE).empty());
    ASSERT_TRUE(detail->skillUpgradePress(0));
    EXPECT_EQ(sent(MSG_ANIMAL_UPGRADE).size(), 1u);
    // The pending mark is cleared on sending, not on the reply, so a close from here on has
    // nothing more to save.
    EXPECT_FALSE(detail->isPendingSync());
    replyUpgrade(R"({"gold": 900, "feat": 800, "skillpoint": 7, "skillcd": 60, "rage_fruit": 5})");
    EXPECT_EQ(player()->getPlayerGold(), 900);
    EXPECT_EQ(player()->getPlayerFeat(), 800);
    EXPECT_EQ(player()->getSkillPoint(), 7);
    EXPECT_EQ(player()->getNextFreeSkillPointTime(), 60);
    EXPECT_EQ(player()->rageFruitCount, 5);
    // The reply refills the dialog's own cached count as well as the player's, so 7 further points
    // can be spent before it runs out again.
    EXPECT_EQ(detail->getCachedSkillPoints(), 7);
    EXPECT_TRUE(detailOpen()) << "no event was recorded";
}

// The reply holds totals, and a missing key means no news rather than zero. The single point is
// spent by the press, which empties the cache and sends the request that is answered here.
TEST_F(DetailGate, AReplyWithoutAKeyLeavesThatValueAsItWas) {
    ownAnimal(20, {{"gold", 5000}, {"skillpoint", 1}, {"skillcd", 30}, {"rage_fruit", 4}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->skillUpgradePress(0));
    ASSERT_EQ(sent(MSG_ANIMAL_UPGRADE).size(), 1u);
    // Read after the press, so the price of the skill-up is already taken off and only the effect
    // of the reply is measured.
    const int gold = player()->getPlayerGold();
    replyUpgrade(R"({"feat": 3})");
    EXPECT_EQ(player()->getPlayerFeat(), 3);
    EXPECT_EQ(player()->getPlayerGold(), gold);
    // The point spent locally stays spent, because the reply names no new total.
    EXPECT_EQ(player()->getSkillPoint(), 0);
    EXPECT_EQ(player()->getNextFreeSkillPointTime(), 30);
    EXPECT_EQ(player()->rageFruitCount, 4);
}

// A refused skill-up returns false, changes no level and, unlike a refused level-up, opens the
// exchange at once without a request.
TEST_F(DetailGate, ASkillUpWithoutPointsOrGoldOpensTheMatchingExchange) {
    ownAnimal(20, {{"skillpoint", 0}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->skillUpgradePress(0));
    EXPECT_EQ(opened(), std::vector<std::string>{"SkillPointExchangeDialog"});
    // The detail must be on top again before the second press. Points are then granted and the
    // gold removed, so that gold is the only thing short.
    scene->returnFromDialogToDialog();
    opened().clear();
    player()->setSkillPoint(2);
    player()->setGold(0);
    EXPECT_FALSE(detail->skillUpgradePress(0));
    EXPECT_EQ(opened(), std::vector<std::string>{"GoldExchangeDialog"});
    EXPECT_EQ(player()->getAnimalSkillLevelByListID(0, 0), 0);
}

TEST_F(DetailGate, ASkillUpPaysItsRowsGoldAndAPointAndARageUpItsRowsFruitWithoutAskingTheServer) {
    ownAnimal(20, {{"skillpoint", 5}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    AnimalSkillItem* row = skillRow(detail, 0);
    ASSERT_NE(row, nullptr);
    // Each skill-up pays the price shown before it, which rises with the level.
    for (int point = 4; point >= 3; --point) {
        SCOPED_TRACE(point);
        const int gold = player()->getPlayerGold();
        // Read again in each pass, since the row moves on to the next level's price after a
        // successful press.
        const int cost = row->getCost();
        ASSERT_GT(cost, 0);
        ASSERT_TRUE(detail->skillUpgradePress(0));
        EXPECT_EQ(player()->getPlayerGold(), gold - cost);
        EXPECT_EQ(player()->getSkillPoint(), point);
        EXPECT_EQ(detail->getCachedSkillPoints(), point);
    }

    AnimalRageSkillItem* rage = detail->getSkillPanel()->getRageItem();
    ASSERT_NE(rage, nullptr);
    ASSERT_GT(rage->getCost(), 0);
    // Two fruit more than the price leaves a remainder of 2 whatever the table's price is.
    player()->rageFruitCount = rage->getCost() + 2;
    const int gold = player()->getPlayerGold();
    ASSERT_TRUE(detail->rageSkillUpgradePress());
    EXPECT_EQ(player()->rageFruitCount, 2);
    EXPECT_EQ(player()->getPlayerGold(), gold) << "a rage-up costs fruit only";
    EXPECT_EQ(player()->getSkillPoint(), 3);
    EXPECT_TRUE(sent(MSG_ANIMAL_UPGRADE).empty()) << "charged locally, saved later";
    EXPECT_TRUE(detail->isPendingSync());
}

// While another dialog covers it, the detail does not follow the player data. It reads the values
// again when it returns to the top.
TEST_F(DetailGate, ComingBackFromAParkedDialogReadsTheSkillPointsAndTheRareAndStarGroupsAgain) {
    ownAnimal(5, {{"skillpoint", 0}, {"materiallist", VariantList{VariantList{2, 1}, VariantList{6, 2}}}});
    AnimalDetailLayer* detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    AnimalDetailEvolvePanel* evolve = detail->getEvolvePanel();
    ASSERT_NE(evolve, nullptr);
    // Slot 1 needs 2 of material 1, none owned; the star needs 3 of material 6.
    EXPECT_EQ(lastTimeline(evolve->getMaterialIcon(1)), "arrange_no_item");
    EXPECT_EQ(LabelText::get(evolve->getChildByTag(AnimalDetailEvolvePanel::kStarOwned)), "2");
    EXPECT_FALSE(evolve->getStarUpButton()->isEnabled());

    detail->upgradeSkillPointPress();
    ASSERT_EQ(opened(), std::vector<std::string>{"SkillPointExchangeDialog"});
    // What the parked dialog bought.
    player()->setSkillPoint(6);
    player()->addMaterialByMatID(1, 1);
    player()->addMaterialByMatID(6, 1);
    // The player already has 6 points here, yet the cached count is still 0: the refresh belongs
    // to the return, not to the purchase.
    EXPECT_EQ(detail->getCachedSkillPoints(), 0);
    scene->returnFromDialogToDialog();
    // The same dialog object comes back and is not rebuilt, which is why the evolve pointer taken
    // earlier can still be used.
    ASSERT_EQ(dialog(), detail);

    EXPECT_EQ(detail->getCachedSkillPoints(), 6);
    // One piece of the 2 needed is enough for this arrangement; a slot can be filled piece by
    // piece. The star, by contrast, needs all 3 pieces, and 2 + 1 reaches that.
    EXPECT_EQ(lastTimeline(evolve->getMaterialIcon(1)), "arrange_have_item");
    EXPECT_TRUE(evolve->getMaterialIcon(1)->getCanEquip());
    EXPECT_EQ(LabelText::get(evolve->getChildByTag(AnimalDetailEvolvePanel::kStarOwned)), "3");
    EXPECT_TRUE(evolve->getStarUpButton()->isEnabled());
}

// The first, direct call has nothing to save and sends nothing. The second goes through the
// player's delegate, so it also proves that the open detail is the one registered there.
TEST_F(DetailGate, AStaminaRefreshSendsPendingUpgradesAndForgetsTheEvent) {
    ownAnimal(5);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    detail->energyChanged();
    EXPECT_TRUE(sent(MSG_ANIMAL_UPGRADE).empty());
    detail->upgradePress();
    player()->energyChangeDelegate->energyChanged();
    EXPECT_EQ(sent(MSG_ANIMAL_UPGRADE).size(), 1u);
    EXPECT_FALSE(detail->isPendingSync());
}

// --- star-up, rare-up and their results ---

class DetailRaise : public AnimalDetailTest {};

// The star-up reply is empty, so the client works out the change itself: star 0 becomes 1 and 3 of
// the 5 pieces are taken. The result dialog follows only once the effect has ended.
TEST_F(DetailRaise, AStarUpReplyRaisesTheStarSpendsTheMaterialAndOpensTheEvolveResultAfterTheEffect) {
    ownAnimal(5, {{"materiallist", VariantList{VariantList{6, 5}}}});
    AnimalDetailLayer* detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    detail->starUpgradePress();
    ASSERT_EQ(sent(MSG_ANIMAL_UP_STAR).size(), 1u);
    queueReply(MSG_ANIMAL_UP_STAR, "{}");
    // A single frame delivers the reply but leaves the effect running, which is the moment to
    // check that the data has changed and the dialog is busy.
    frames(1);
    EXPECT_EQ(player()->getAnimalStarByListID(0), 1);
    EXPECT_EQ(player()->getCountOfMaterialByMaterialID(6), 2) << "the star's 3 pieces are spent";
    EXPECT_TRUE(detail->isBusy());
    ASSERT_TRUE(detailOpen()) << "the effect plays first";
    tutorial.setRunning(true);
    tutorial.expect({TutorialTriggerId::kB4StarUpResultOpened});
    // Sixty frames are enough for the effect to end and the result dialog to take over.
    seconds(1.0f);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(UIScene::classNameOf(*dialog()), "AnimalEvolveResultDialog");
    EXPECT_TRUE(tutorial.allCame());
}

TEST_F(DetailRaise, ARareUpReplyRaisesTheRareAndEmptiesAllFourSlots) {
    ownAnimal(5);
    // Nine pieces are more than the slots need, so the zeros checked below show that a surplus is
    // not carried over to the next rare.
    for (int slot = 0; slot < 4; ++slot) player()->setAnimalSlotCountlByListID(0, slot, 9);
    AnimalDetailLayer* detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    detail->rareUpgradePress();
    ASSERT_EQ(sent(MSG_ANIMAL_UP_RARE).size(), 1u);
    queueReply(MSG_ANIMAL_UP_RARE, "{}");
    frames(1);
    EXPECT_EQ(player()->getAnimalRareByListID(0), 1);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(player()->getAnimalSlotCountByListID(0, slot), 0) << slot;
    seconds(1.0f);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(UIScene::classNameOf(*dialog()), "AnimalRareUpResultDialog");
}

// --- the hub's openers ---

class DetailOpeners : public AnimalDetailTest {};

// The dialog works from the passed description alone: the status holds no animals, and the list
// index of -1 marks that there is no owned animal behind it.
TEST_F(DetailOpeners, AFriendsAnimalIsShownReadOnlyFromItsDescriptionWithItsEquipment) {
    VariantList desc = animal(1, 70);
    desc[1] = expAtLevel(4);
    desc[2] = 3;
    // Index 4 of the description is the equipment of the first bar, where the ID 2 is found again
    // below.
    desc[4] = 2;
    status({{"tutoriallist", VariantList(12, Variant(0))}});
    scene->showAnimalDetailDialogByFriendDesc(VariantMap{{"petdesc", desc}, {"userid", 5}});
    auto* detail = dynamic_cast<AnimalDetailLayer*>(dialog());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getMode(), 0);
    EXPECT_EQ(detail->getListIndex(), -1);
    EXPECT_EQ(lastTimeline(detail->getMainPanel()), "arrange_display");
    EXPECT_EQ(LabelText::get(detail->getMainPanel()->getChildByTag(AnimalDetailMainPanel::kLevel)), "5");
    ASSERT_NE(detail->getSkillPanel(), nullptr);
    EXPECT_EQ(lastTimeline(detail->getSkillPanel()), "arrange_display");

    detail->equipPanelPress();
    // The panel slides in, so the test waits for the move time and a little more before it looks
    // at the bars.
    seconds(detail->getMoveTime() + 0.1f);
    auto* equip = dynamic_cast<AnimalDetailEquipPanel*>(detail->getChildByTag(AnimalDetailLayer::kEquipPanel));
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->getEquipBar(0)->getEquipmentID(), 2);
    // Rare 3 opens two equipment slots: bar 1 is open and bar 2 is locked.
    EXPECT_EQ(equip->getEquipBar(1)->getIsEquipLock(), 0);
    EXPECT_EQ(equip->getEquipBar(2)->getIsEquipLock(), 1);
    EXPECT_EQ(lastTimeline(equip), "arrange_display");
}

// Mode 2 has no other panel to switch to, so a press on a tab is dropped before a slide starts or
// a panel is created.
TEST_F(DetailOpeners, APreviewShowsOnlyTheSkillPadAndSwitchesNoPanel) {
    status({{"tutoriallist", VariantList(12, Variant(0))}});
    scene->showAnimalDetailDialogByAnimalDesc(animal(2, 0), false);
    auto* detail = dynamic_cast<AnimalDetailLayer*>(dialog());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getMode(), 2);
    EXPECT_EQ(lastTimeline(detail->getMainPanel()), "arrange_preview");
    EXPECT_NE(detail->getSkillPanel(), nullptr);
    detail->equipPanelPress();
    detail->skillPanelPress();
    EXPECT_FALSE(detail->isPanelMoving());
    EXPECT_EQ(detail->getChildByTag(AnimalDetailLayer::kEquipPanel), nullptr);
}

// The back key goes through the hub but obeys the same gate as the close button: save first, stay
// open, close on the reply.
TEST_F(DetailOpeners, TheBackKeySavesPendingUpgradesBeforeClosing) {
    ownAnimal(5);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    detail->upgradePress();
    scene->onKeyReleased(engine::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(sent(MSG_ANIMAL_UPGRADE).size(), 1u);
    EXPECT_TRUE(detailOpen());
    replyUpgrade();
    EXPECT_FALSE(detailOpen());
}

TEST_F(DetailOpeners, TheEquipButtonOpensThePickerAndAMaterialButtonItsDetail) {
    // Rare 3 opens slot 1, the one whose equip button is pressed below.
    ownAnimal(5, {}, 3);
    AnimalDetailLayer* detail = openDetail(1, AnimalDetailLayer::kEquipPanel);
    ASSERT_NE(detail, nullptr);
    detail->equipPress(1);
    EXPECT_EQ(opened(), std::vector<std::string>{"equipment target 1 0"});
    EXPECT_FALSE(detailOpen()) << "the picker replaces the dialog";

    opened().clear();
    // The picker was not opened over a parked detail, so the old pointer must not be used again
    // and a new dialog is opened. The material dialog does park the detail, as the count of 1 at
    // the end shows.
    detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    auto* star =
        dynamic_cast<IconTouchItem*>(detail->getEvolvePanel()->getChildByTag(AnimalDetailEvolvePanel::kStarMaterial));
    ASSERT_NE(star, nullptr);
    detail->itemHold(star);
    EXPECT_EQ(opened(), std::vector<std::string>{"material 6 mode 0"});
    EXPECT_EQ(scene->getParkedDialogCount(), 1u);
}
