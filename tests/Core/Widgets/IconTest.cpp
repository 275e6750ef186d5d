// Icons and cards built from their element layouts: the stat label by sort
// type, big counts, empty and missing places, card stars and the replaying
// effect.

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/AnimalCard.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/BattleAnimItem.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "WidgetFixture.h"
#include "engine/layout/TimelineManager.h"

namespace {

// The setters only store values. The label text and colour are picked when setSortType runs, so
// one icon can walk through all the sort types without being set up again.
TEST_F(WidgetTest, TheStatLabelFollowsTheSortTypeWithItsLayoutColour) {
    auto* icon = readElement<AnimalIconItem>("Elm_AnimalIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    // Levels are stored from zero and shown from one, so 9 reads as 10. Sorting by rarity writes
    // it with a space, "LV 10", while level and default sorting write "LV10".
    icon->setLv(9);
    icon->setAttack(1200);
    icon->setHp(3400);
    icon->setDef(560);
    icon->setRec(78);
    struct Case {
        int sortType;
        const char* text;
        engine::Color3B colour;
    } cases[] = {
        {SORT_TYPE_RARE, "LV 10", {255, 255, 255}},   {SORT_TYPE_ATTACK, "1200", {255, 96, 64}},
        {SORT_TYPE_HP, "3400", {96, 255, 96}},        {SORT_TYPE_DEFEND, "560", {96, 160, 255}},
        {SORT_TYPE_LEVEL, "LV10", {255, 255, 255}},   {SORT_TYPE_RECOVER, "78", {255, 224, 64}},
        {SORT_TYPE_DEFAULT, "LV10", {255, 255, 255}},
    };
    // The same label node serves every sort type, so the pointer can be fetched once before the
    // loop.
    engine::Node* label = icon->getChildByTag(AnimalIconItem::kLabelTag);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortType);
        icon->setSortType(c.sortType);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(LabelText::get(label), c.text);
        EXPECT_EQ(label->getColor(), c.colour);
    }
    // A value that matches no sort type hides the label instead of leaving the last text up. The
    // loop above ended with it visible, so 7 has to hide it and -1 has to keep it hidden.
    for (int outside : {7, -1}) {
        icon->setSortType(outside);
        EXPECT_FALSE(label->isVisible()) << outside;
    }
}

// List id -1 stands for an empty place. It swaps the face and hides the type image, but leaves the
// frame and star drawn earlier alone.
TEST_F(WidgetTest, AnEmptyAnimalPlaceShowsTheLanguageFaceAndKeepsTheFrame) {
    auto* icon = readElement<AnimalIconItem>("Elm_AnimalIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    // Rarity and star reach the images only through setupFrame, so it has to follow both setters.
    icon->setRare(3);
    icon->setStar(2);
    icon->setupFrame();
    // The empty face is localized by file name: a language named "en" would need face_Null_en.png.
    // The name is built from the current language so that the test does not depend on which one is
    // active.
    const std::string face = "face_Null_" + LocalizationManager::getInstance()->getLocalName() + ".png";
    addFrame(face);
    icon->setupWithListID(-1, false);
    EXPECT_EQ(icon->getAnimalListID(), -1);
    EXPECT_TRUE(shows(icon->getChildByTag(AnimalIconItem::kFaceTag), face));
    EXPECT_FALSE(icon->getChildByTag(AnimalIconItem::kTypeTag)->isVisible());
    EXPECT_TRUE(shows(icon->getChildByTag(AnimalIconItem::kFrameTag), "Animal_frame_3.png"));
    EXPECT_TRUE(shows(icon->getChildByTag(AnimalIconItem::kStarTag), "Animal_frame_star_2.png"));
}

// Opacity set on the icon has to cascade. The displayed opacity combines the node's own with its
// parent's, so a fully opaque face under an icon at 100 displays 100.
TEST_F(WidgetTest, AnAnimalIconFadesWithItsChildren) {
    auto* icon = readElement<AnimalIconItem>("Elm_AnimalIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    icon->setOpacity(100);
    EXPECT_EQ(icon->getChildByTag(AnimalIconItem::kFaceTag)->getDisplayedOpacity(), 100);
}

TEST_F(WidgetTest, StarMinusOneHidesTheStarAndAnUnknownTypeKeepsTheTypeImage) {
    auto* icon = readElement<AnimalIconItem>("Elm_AnimalIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    // Star -1 means "no star": the node is hidden, and no image name is built from the number.
    icon->setStar(-1);
    icon->setupFrame();
    EXPECT_FALSE(icon->getChildByTag(AnimalIconItem::kStarTag)->isVisible());

    // A known type goes first, so that there is an image for the unknown type to leave in place.
    icon->setupTypeIcon(ANIMAL_TYPE_MAGIC);
    EXPECT_TRUE(shows(icon->getChildByTag(AnimalIconItem::kTypeTag), "Animal_type_magic.png"));
    // The unknown type is still stored, so getAnimalType and the image shown can disagree
    // afterwards.
    icon->setupTypeIcon(5);
    EXPECT_EQ(icon->getAnimalType(), 5);
    EXPECT_TRUE(shows(icon->getChildByTag(AnimalIconItem::kTypeTag), "Animal_type_magic.png"));
}

TEST_F(WidgetTest, AShortAnimalDescChangesNothingAndAFriendlessEntryShowsTheSelectButton) {
    auto* icon = readElement<AnimalIconItem>("Elm_AnimalIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    icon->setRare(4);
    icon->setAttack(77);
    // Entry 2 of a desc is the rarity, here 2. With only three entries nothing is taken over, not
    // even the ones present, so the rarity stays 4.
    icon->setupWithAnimalDesc({engine::Variant(1), engine::Variant(0), engine::Variant(2)});
    EXPECT_EQ(icon->getRare(), 4);
    EXPECT_EQ(icon->getAttack(), 77);

    addFrame("Team_button_SelectFriend.png");
    // An empty map has neither a full nor a partial pet desc, which turns the icon into the button
    // for choosing a friend.
    icon->setupWithFriendProp(engine::VariantMap());
    EXPECT_TRUE(shows(icon->getChildByTag(AnimalIconItem::kFaceTag), "Team_button_SelectFriend.png"));
    EXPECT_FALSE(icon->getChildByTag(AnimalIconItem::kStarTag)->isVisible());
}

// Counts below 10000 are written in full. From there on the thousands are cut, not rounded: 10999
// / 1000 gives "10K".
TEST_F(WidgetTest, BigCountsAreShortenedToThousands) {
    auto* icon = readElement<StackMaterialIconItem>("Elm_StackMaterialIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    // The stack number is kept apart from the number on display. 5 appears in none of the cases,
    // so an overwritten stack would be noticed at the end.
    icon->setStackNum(5);
    engine::Node* count = icon->getChildByTag(StackMaterialIconItem::kCountTag);
    struct Case {
        int number;
        const char* text;
    } cases[] = {{0, "0"}, {9999, "9999"}, {10000, "10K"}, {10999, "10K"}, {123456, "123K"}};
    for (const Case& c : cases) {
        // Hiding the count before each case means that its visibility afterwards comes from
        // setStackBigNum and not from the round before.
        icon->hideDisplayNum();
        EXPECT_FALSE(count->isVisible());
        icon->setStackBigNum(c.number);
        EXPECT_EQ(LabelText::get(count), c.text) << c.number;
        EXPECT_TRUE(count->isVisible()) << "arrange_normal shows the count";
    }
    // The plain display setter never shortens: the number that just read "123K" is now written
    // out.
    icon->setStackDisplayNum(123456);
    EXPECT_EQ(LabelText::get(count), "123456");
    EXPECT_EQ(icon->getStackNum(), 5) << "the shown count is not the stack";
}

// The set-ups run on one icon in sequence, and the last check relies on that order: the face kept
// at the end is the rift coin put there just before.
TEST_F(WidgetTest, CurrencyIconsShowTheirFaceWithoutBorder) {
    auto* icon = readElement<StackMaterialIconItem>("Elm_StackMaterialIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    icon->setupWithDiamond();
    EXPECT_TRUE(shows(icon->getChildByTag(StackMaterialIconItem::kFaceTag), "diamondCoin.png"));
    EXPECT_FALSE(icon->getChildByTag(StackMaterialIconItem::kBorderTag)->isVisible());
    icon->setupWithRiftCoin();
    EXPECT_TRUE(shows(icon->getChildByTag(StackMaterialIconItem::kFaceTag), "riftCoin.png"));
    icon->setupWithFeat();  // no frame loaded: the face keeps its image
    EXPECT_TRUE(shows(icon->getChildByTag(StackMaterialIconItem::kFaceTag), "riftCoin.png"));
}

// Among equipment ids, -1 gives the empty face and anything lower the null face. Both reset order,
// rarity, attack and defence to -1.
TEST_F(WidgetTest, NegativeEquipmentIdsShowEmptyOrNullAndClearTheNumbers) {
    auto* icon = readElement<EquipIconItem>("Elm_EquipIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    struct Case {
        int id;
        const char* face;
    } cases[] = {{-1, "EquipmentEmpty.png"}, {-2, "EquipmentNull.png"}, {-7, "EquipmentNull.png"}};
    for (const Case& c : cases) {
        // The numbers are filled again in each round because the previous case left them all at
        // -1, which would hide a missing reset.
        icon->setOrderID(3);
        icon->setRare(2);
        icon->setAttack(10);
        icon->setDefend(20);
        icon->setupWithEquipID(c.id);
        EXPECT_TRUE(shows(icon->getChildByTag(EquipIconItem::kFaceTag), c.face)) << c.id;
        for (int value : {icon->getOrderID(), icon->getRare(), icon->getAttack(), icon->getDefend()})
            EXPECT_EQ(value, -1) << c.id;
    }
    // List ids follow another rule than equipment ids: here -1 leads to the null face, not the
    // empty one.
    icon->setupWithListID(-1);
    EXPECT_TRUE(shows(icon->getChildByTag(EquipIconItem::kFaceTag), "EquipmentNull.png"));
}

// Star values start at zero, so star 0 already lights one star and star 3 lights all four.
TEST_F(WidgetTest, TheCardLightsOneStarMoreThanItsStarValue) {
    auto* card = readElement<AnimalCard>("Elm_AnimalCard.uilx");
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(card->getAnimationDelay(), 0.1f);
    for (int star = 0; star < 4; ++star) {
        card->setRare(4);
        card->setStar(star);
        card->setupFrame();
        EXPECT_TRUE(shows(card, "Animal_card_frame_2.png")) << "rarity 4 has card colour 2";
        for (int k = 0; k < 4; ++k) {
            // Slot k is lit while k <= star. For star 1, slots 0 and 1 are normal and slots 2 and
            // 3 grey, and each slot has its own image number.
            const std::string expected =
                engine::formatText(k <= star ? "Animal_card_star_normal_%d.png" : "Animal_card_star_grey_%d.png", k);
            EXPECT_TRUE(shows(card->getChildByTag(AnimalCard::kFirstStarTag + k), expected))
                << "star " << star << " slot " << k;
        }
    }
}

TEST_F(WidgetTest, TheCardLoopsItsNumberedAnimation) {
    auto* card = readElement<AnimalCard>("Elm_AnimalCard.uilx");
    ASSERT_NE(card, nullptr);
    // The animation frames are numbered from 00 with two digits. They are registered before
    // setupFaceIcon, which looks the images up by the animal's name.
    addFrame("Animation_catB_00.png");
    addFrame("Animation_catB_01.png");
    addFrame("big_face_catB.png");
    // The card has to be on the page for its animation to advance with the app's steps.
    page->addChild(card);
    card->setupFaceIcon("catB");
    EXPECT_TRUE(shows(card->getChildByTag(AnimalCard::kFaceTag), "big_face_catB.png"));
    engine::Node* animation = card->getChildByTag(AnimalCard::kAnimationTag);
    EXPECT_EQ(animation->getNumberOfRunningActions(), 1u);
    // The samples fall in the middle of a frame. With a delay of 0.1 s and sixty updates a second,
    // 3, 9 and 15 updates are 0.05, 0.15 and 0.25 s: first frame, second frame, then the first
    // again.
    app.step(3);
    EXPECT_TRUE(shows(animation, "Animation_catB_00.png"));
    app.step(6);
    EXPECT_TRUE(shows(animation, "Animation_catB_01.png"));
    app.step(6);
    EXPECT_TRUE(shows(animation, "Animation_catB_00.png")) << "it loops";
    // Setting the same face again starts a new loop. Without stopping the old one, two actions
    // would fight over the sprite's image.
    card->setupFaceIcon("catB");
    EXPECT_EQ(animation->getNumberOfRunningActions(), 1u) << "the old loop is stopped";
}

TEST_F(WidgetTest, AnEffectWithEqualWaitsReplaysEveryThirtyUpdates) {
    auto* item = readElement<BattleAnimItem>("Elm_BattleAnimItem.uilx");
    ASSERT_NE(item, nullptr);
    // Equal minimum and maximum leave nothing to draw, which makes the replay rhythm exact.
    EXPECT_EQ(item->getMinWaitFrame(), 30);
    EXPECT_EQ(item->getMaxWaitFrame(), 30);
    engine::TimelineManager* timelines = engine::TimelineManager::fromNode(item);
    ASSERT_NE(timelines, nullptr);
    page->addChild(item);
    std::vector<int> starts;
    bool wasRunning = false;
    // 95 updates are enough for the start at 90 and end well before another could fall due at 120.
    for (int update = 1; update <= 95; ++update) {
        app.step();
        const bool running = timelines->isRunning();
        // A replay can begin while the timeline still counts as running, so the running flag alone
        // would miss it. An elapsed time of less than one frame also marks a fresh start.
        if (running && (!wasRunning || timelines->getElapsedTime() < engine::HeadlessDirector::kFrameTime))
            starts.push_back(update);
        wasRunning = running;
    }
    // The first start comes with the first update and the later ones on multiples of 30, so the
    // first gap is 29 updates and the others 30.
    EXPECT_EQ(starts, (std::vector<int>{1, 30, 60, 90}));
}

// The maximum is exclusive: with 10 and 13 the wait is 10, 11 or 12.
TEST_F(WidgetTest, DrawnWaitsStayBelowTheMaximum) {
    auto* item = BattleAnimItem::create();
    item->setMinWaitFrame(10);
    item->setMaxWaitFrame(13);
    for (int i = 0; i < 20; ++i) {
        // Draws within the same second repeat, so the clock moves on a full second to allow a new
        // value.
        app.clock().advance(1.0);
        const int wait = item->computeTargetWaitFrame();
        EXPECT_GE(wait, 10);
        EXPECT_LE(wait, 12);
    }
    // The range is made very wide so that two equal draws are hardly a coincidence.
    item->setMaxWaitFrame(100000);
    const int first = item->computeTargetWaitFrame();
    EXPECT_EQ(item->computeTargetWaitFrame(), first) << "draws within one second repeat";
    // With 40 and 13 the range is empty, and the minimum is returned without a draw.
    item->setMinWaitFrame(40);
    item->setMaxWaitFrame(13);
    EXPECT_EQ(item->computeTargetWaitFrame(), 40) << "a minimum not below the maximum is the wait";
}

}  // namespace
