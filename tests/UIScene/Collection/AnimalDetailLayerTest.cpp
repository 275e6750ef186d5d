// The animal detail dialog: the synchronisation gate, the 4010 body and
// reply, star-up and rare-up replies, and the result dialogs they lead to.

#include "AnimalDetailFixture.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "UIScene/Collection/AnimalDetailEvolvePanel.h"
#include "UIScene/Collection/AnimalEvolveResultDialog.h"
#include "UIScene/Collection/AnimalRareUpResultDialog.h"

using namespace animaldetailtest;

namespace {

using json = nlohmann::json;

class DetailGate : public AnimalDetailTest {};

}  // namespace

TEST_F(DetailGate, CloseWithNothingPendingClosesAtOnceAndRaisesTheCloseTriggers) {
    ownAnimal(5);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    tutorial.setRunning(true);
    tutorial.expect(
        {TutorialTriggerId::kDetailClosed, TutorialTriggerId::kB2DetailClosed, TutorialTriggerId::kB4DetailClosed});
    detail->closePress();
    EXPECT_FALSE(detailOpen());
    EXPECT_TRUE(sent(MSG_ANIMAL_UPGRADE).empty());
    EXPECT_TRUE(tutorial.allCame());
}

TEST_F(DetailGate, AfterALevelUpCloseSendsTheUpgradeAndClosesOnlyOnItsReply) {
    ownAnimal(5);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    const int feat = player()->getPlayerFeat();
    const int cost = detail->getMainPanel()->getLevelUpFeat();
    ASSERT_GT(cost, 0);
    detail->upgradePress();
    EXPECT_EQ(player()->getAnimalLevelByListID(0), 6);
    EXPECT_EQ(player()->getPlayerFeat(), feat - cost);
    EXPECT_TRUE(sent(MSG_ANIMAL_UPGRADE).empty()) << "a level-up alone is not sent";

    detail->closePress();
    const std::vector<json> bodies = sentJson(MSG_ANIMAL_UPGRADE);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["exp"], expAtLevel(6));
    frames();
    EXPECT_TRUE(detailOpen()) << "waits for the reply";
    replyUpgrade();
    EXPECT_FALSE(detailOpen());
}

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
    for (engine::Node* child : scenes->getNowScene()->getChildren())
        fatal = fatal || dynamic_cast<FatalErrorLayer*>(child);
    EXPECT_TRUE(fatal);
}

TEST_F(DetailGate, LevelUpWithTooLittleFeatSendsTheUpgradeThenOpensTheFeatExchangeParked) {
    ownAnimal(5, {{"feat", 0}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    detail->upgradePress();
    EXPECT_EQ(player()->getAnimalLevelByListID(0), 5);
    ASSERT_EQ(sent(MSG_ANIMAL_UPGRADE).size(), 1u) << "sent though nothing else was pending";
    EXPECT_TRUE(opened().empty());
    replyUpgrade();
    ASSERT_EQ(opened(), std::vector<std::string>{"FeatExchangeDialog"});
    EXPECT_EQ(scene->getParkedDialogCount(), 1u);
}

TEST_F(DetailGate, StarUpWithPendingUpgradesSendsTheUpgradeFirstAndTheStarUpAfterItsReply) {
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
    player()->setAnimalSkillLevelByListID(0, 1, 3);
    player()->setAnimalRageSkillLevelByListID(0, 2);
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->skillUpgradePress(0));
    detail->closePress();
    const std::vector<json> bodies = sentJson(MSG_ANIMAL_UPGRADE);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(
        bodies[0],
        json({{"petid", kUniqueId}, {"exp", expAtLevel(12)}, {"list", {{0, 1}, {1, 3}, {2, 0}, {3, 0}, {4, 2}}}}));
}

TEST_F(DetailGate, WithThreeCachedPointsTheThirdSkillUpSendsAtOnceAndTheReplySetsTheTotals) {
    ownAnimal(20, {{"skillpoint", 3}, {"rage_fruit", 9}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->skillUpgradePress(0));
    ASSERT_TRUE(detail->skillUpgradePress(0));
    EXPECT_TRUE(sent(MSG_ANIMAL_UPGRADE).empty());
    ASSERT_TRUE(detail->skillUpgradePress(0));
    EXPECT_EQ(sent(MSG_ANIMAL_UPGRADE).size(), 1u);
    EXPECT_FALSE(detail->isPendingSync());
    replyUpgrade(R"({"gold": 900, "feat": 800, "skillpoint": 7, "skillcd": 60, "rage_fruit": 5})");
    EXPECT_EQ(player()->getPlayerGold(), 900);
    EXPECT_EQ(player()->getPlayerFeat(), 800);
    EXPECT_EQ(player()->getSkillPoint(), 7);
    EXPECT_EQ(player()->getNextFreeSkillPointTime(), 60);
    EXPECT_EQ(player()->rageFruitCount, 5);
    EXPECT_EQ(detail->getCachedSkillPoints(), 7);
    EXPECT_TRUE(detailOpen()) << "no event was recorded";
}

TEST_F(DetailGate, AReplyWithoutAKeyLeavesThatValueAsItWas) {
    ownAnimal(20, {{"gold", 5000}, {"skillpoint", 1}, {"skillcd", 30}, {"rage_fruit", 4}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->skillUpgradePress(0));
    ASSERT_EQ(sent(MSG_ANIMAL_UPGRADE).size(), 1u);
    const int gold = player()->getPlayerGold();
    replyUpgrade(R"({"feat": 3})");
    EXPECT_EQ(player()->getPlayerFeat(), 3);
    EXPECT_EQ(player()->getPlayerGold(), gold);
    EXPECT_EQ(player()->getSkillPoint(), 0);
    EXPECT_EQ(player()->getNextFreeSkillPointTime(), 30);
    EXPECT_EQ(player()->rageFruitCount, 4);
}

TEST_F(DetailGate, ASkillUpWithoutPointsOrGoldOpensTheMatchingExchange) {
    ownAnimal(20, {{"skillpoint", 0}});
    AnimalDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->skillUpgradePress(0));
    EXPECT_EQ(opened(), std::vector<std::string>{"SkillPointExchangeDialog"});
    scene->returnFromDialogToDialog();
    opened().clear();
    player()->setSkillPoint(2);
    player()->setGold(0);
    EXPECT_FALSE(detail->skillUpgradePress(0));
    EXPECT_EQ(opened(), std::vector<std::string>{"GoldExchangeDialog"});
    EXPECT_EQ(player()->getAnimalSkillLevelByListID(0, 0), 0);
}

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

TEST_F(DetailRaise, AStarUpReplyRaisesTheStarSpendsTheMaterialAndOpensTheEvolveResultAfterTheEffect) {
    ownAnimal(5, {{"materiallist", VariantList{VariantList{6, 5}}}});
    AnimalDetailLayer* detail = openDetail(1, AnimalDetailLayer::kEvolvePanel);
    ASSERT_NE(detail, nullptr);
    detail->starUpgradePress();
    ASSERT_EQ(sent(MSG_ANIMAL_UP_STAR).size(), 1u);
    queueReply(MSG_ANIMAL_UP_STAR, "{}");
    frames(1);
    EXPECT_EQ(player()->getAnimalStarByListID(0), 1);
    EXPECT_EQ(player()->getCountOfMaterialByMaterialID(6), 2) << "the star's 3 pieces are spent";
    EXPECT_TRUE(detail->isBusy());
    ASSERT_TRUE(detailOpen()) << "the effect plays first";
    tutorial.setRunning(true);
    tutorial.expect({TutorialTriggerId::kB4StarUpResultOpened});
    seconds(1.0f);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(UIScene::classNameOf(*dialog()), "AnimalEvolveResultDialog");
    EXPECT_TRUE(tutorial.allCame());
}

TEST_F(DetailRaise, ARareUpReplyRaisesTheRareAndEmptiesAllFourSlots) {
    ownAnimal(5);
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
