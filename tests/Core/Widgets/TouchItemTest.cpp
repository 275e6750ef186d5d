// Press and hold rules of the touch items, the hold item's panel and the
// tinting menu button.

#include <algorithm>
#include <functional>

#include "Core/Widgets/EquipItemButton.h"
#include "Core/Widgets/HoldTouchItem.h"
#include "Core/Widgets/MaterialItemButton.h"
#include "Core/Widgets/MenuItemColorButton.h"
#include "Core/Widgets/WareHouseItemAnimal.h"
#include "Core/Widgets/WareHouseItemEquip.h"
#include "Core/Widgets/WareHouseScroll.h"
#include "WidgetFixture.h"

namespace {

// A grid of 12 animal cells (three rows, taller than its view) at (40, 50).
class GridTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        grid = readElement<WareHouseScroll>("Elm_WareHouseScroll.uilx");
        ASSERT_NE(grid, nullptr);
        grid->setPosition(40, 50);
        page->addChild(grid);
        grid->initContainer(12);
        for (int i = 0; i < 12; ++i) {
            auto* cell = readElement<WareHouseItemAnimal>("Elm_WareHouseItemAnimal.uilx");
            ASSERT_NE(cell, nullptr);
            cell->setTag(i);
            cell->setPressDelegate(page);
            cell->setHoldDelegate(page);
            cell->setContainerDelegate(grid);
            grid->addItem(cell);
            grid->arrangeItemOrder(i, i);
        }
        app.step();
    }
    // Cell i's centre in world space.
    engine::Vec2 centre(int tag) const {
        engine::Node* cell = grid->getItemByTag(tag);
        return cell->getParent()->convertToWorldSpace(cell->getPosition());
    }
    WareHouseItemAnimal* cell(int tag) const { return static_cast<WareHouseItemAnimal*>(grid->getItemByTag(tag)); }

    WareHouseScroll* grid = nullptr;
};

TEST_F(GridTest, AQuickTapReportsAPressOnly) {
    app.tap(centre(1));
    ASSERT_EQ(page->pressed.size(), 1u);
    EXPECT_EQ(page->pressed[0], cell(1));
    EXPECT_TRUE(page->held.empty());
    EXPECT_EQ(soundCount(kOkSound), 0) << "the page plays the press sound, not the cell";
}

TEST_F(GridTest, AHoldFiresAtHalfASecondAndTheReleaseStillRunsThePressCheck) {
    app.touchBegan(centre(2));
    EXPECT_TRUE(cell(2)->getChildByTag(IconTouchItem::kTouchEffectTag)->isVisible());
    app.step(29);
    EXPECT_TRUE(page->held.empty());
    app.step(2);
    ASSERT_EQ(page->held.size(), 1u);
    EXPECT_EQ(page->held[0], cell(2));
    EXPECT_EQ(soundCount(kOkSound), 1);
    EXPECT_FALSE(cell(2)->getChildByTag(IconTouchItem::kTouchEffectTag)->isVisible());
    app.step(60);
    EXPECT_EQ(page->held.size(), 1u) << "one hold per press";
    app.touchEnded(centre(2));
    EXPECT_EQ(page->pressed.size(), 1u);
}

TEST_F(GridTest, ATouchThatScrolledTheListReportsNeitherPressNorHold) {
    const engine::Vec2 start = centre(1);
    app.touchBegan(start);
    for (int i = 1; i <= 4; ++i) {
        app.touchMoved(start + engine::Vec2(0, 5.0f * i));
        app.step();
    }
    ASSERT_TRUE(grid->isTouchMoved());
    app.touchEnded(centre(1));
    EXPECT_TRUE(page->pressed.empty());
    EXPECT_TRUE(page->held.empty());
}

TEST_F(GridTest, ASlowDragHeldOnOneTileStopsTheListAndReportsNothing) {
    const engine::Vec2 start = centre(1);
    app.touchBegan(start);
    app.touchMoved(start + engine::Vec2(0, 10));
    app.step(31);
    EXPECT_EQ(grid->getFollowedTouchCount(), 0u) << "the hold cancels the list's touches";
    const engine::Vec2 offset = grid->getContentOffset();
    app.touchMoved(start + engine::Vec2(0, 30));
    app.step();
    EXPECT_EQ(grid->getContentOffset(), offset);
    app.touchEnded(start + engine::Vec2(0, 30));
    EXPECT_TRUE(page->pressed.empty());
    EXPECT_TRUE(page->held.empty());
}

TEST_F(GridTest, ATileOutsideTheVisiblePartOfItsListDoesNotReact) {
    // The third row lies below the view while the list shows its top.
    const engine::Vec2 hidden = centre(8);
    ASSERT_FALSE(grid->getViewRect().containsPoint(hidden));
    app.touchBegan(hidden);
    EXPECT_FALSE(cell(8)->isPressed());
    app.step(40);
    app.touchEnded(hidden);
    EXPECT_TRUE(page->pressed.empty());
    EXPECT_TRUE(page->held.empty());
}

TEST_F(GridTest, AVisibleTileOfAListWhoseParentIsOffsetStillReacts) {
    // The visible rectangle is taken in world space, not at the view's
    // position within its parent.
    page->setPosition(0, -100);
    const engine::Rect local(grid->getPosition(), grid->getViewSize());
    int tag = -1;
    for (int i = 0; i < 12 && tag < 0; ++i)
        if (grid->getViewRect().containsPoint(centre(i)) && !local.containsPoint(centre(i))) tag = i;
    ASSERT_GE(tag, 0);
    app.tap(centre(tag));
    ASSERT_EQ(page->pressed.size(), 1u);
    EXPECT_EQ(page->pressed[0], cell(tag));
}

TEST_F(GridTest, LeavingTheTileStopsTheHoldButAReleaseInsideStillPresses) {
    const engine::Vec2 start = centre(0);
    app.touchBegan(start);
    app.step(10);
    app.touchMoved(start + engine::Vec2(60, 0));  // sideways: the vertical list stays
    app.step(40);
    EXPECT_TRUE(page->held.empty());
    app.touchMoved(start);
    app.step(40);
    EXPECT_TRUE(page->held.empty()) << "coming back does not restart the hold";
    ASSERT_FALSE(grid->isTouchMoved());
    app.touchEnded(start);
    ASSERT_EQ(page->pressed.size(), 1u);
    EXPECT_EQ(page->pressed[0], cell(0));
}

TEST_F(GridTest, AnInvisibleTileNeverReportsAPress) {
    cell(1)->setVisible(false);
    app.tap(centre(1));
    EXPECT_TRUE(page->pressed.empty());
}

TEST_F(GridTest, AHiddenTileHeldForHalfASecondReportsNoHoldAndPlaysNoSound) {
    cell(1)->setVisible(false);
    app.touchBegan(centre(1));
    app.step(31);
    app.touchEnded(centre(1));
    EXPECT_TRUE(page->held.empty());
    EXPECT_TRUE(page->pressed.empty());
    EXPECT_EQ(soundCount(kOkSound), 0);
}

TEST_F(GridTest, ATileHiddenThroughAnyParentAnswersNeitherPressNorHold) {
    struct Case {
        const char* name;
        std::function<engine::Node*()> parent;
    };
    const Case cases[] = {
        {"its list's container", [this] { return grid->getContainer(); }},
        {"its list", [this] { return static_cast<engine::Node*>(grid); }},
        {"the page", [this] { return static_cast<engine::Node*>(page); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* hidden = c.parent();
        hidden->setVisible(false);
        app.tap(centre(1));
        app.touchBegan(centre(2));
        app.step(31);
        app.touchEnded(centre(2));
        EXPECT_TRUE(page->pressed.empty());
        EXPECT_TRUE(page->held.empty());
        EXPECT_EQ(soundCount(kOkSound), 0);

        hidden->setVisible(true);
        app.tap(centre(1));
        EXPECT_EQ(page->pressed.size(), 1u) << "shown again, it answers";
        page->pressed.clear();
    }
}

TEST_F(GridTest, ATileWithoutDelegatesReportsNothing) {
    cell(1)->setPressDelegate(nullptr);
    cell(1)->setHoldDelegate(nullptr);
    app.touchBegan(centre(1));
    app.step(31);
    app.touchEnded(centre(1));
    EXPECT_TRUE(page->pressed.empty());
    EXPECT_TRUE(page->held.empty());
    EXPECT_EQ(soundCount(kOkSound), 0);
}

TEST_F(WidgetTest, AMaterialButtonPlaysTheOkSoundOnlyWithAPressDelegate) {
    auto* button = readElement<MaterialItemButton>("Elm_MaterialItemButton.uilx");
    ASSERT_NE(button, nullptr);
    button->setPosition(100, 100);
    page->addChild(button);
    button->setupWithMaterialID(-1);
    EXPECT_EQ(button->getMaterialID(), -1);
    EXPECT_FALSE(button->getChildByTag(0)->getChildByTag(0)->isVisible()) << "the count is hidden";
    app.step();

    app.tap({100, 100});
    EXPECT_EQ(soundCount(kOkSound), 0);
    button->setPressDelegate(page);
    app.tap({100, 100});
    EXPECT_EQ(soundCount(kOkSound), 1);
    ASSERT_EQ(page->pressed.size(), 1u);
    EXPECT_EQ(page->pressed[0], button);
}

TEST_F(WidgetTest, AMaterialButtonHoldPlaysTheOkSoundAndReportsTheHold) {
    auto* button = readElement<MaterialItemButton>("Elm_MaterialItemButton.uilx");
    ASSERT_NE(button, nullptr);
    button->setPosition(100, 100);
    button->setHoldDelegate(page);
    page->addChild(button);
    app.step();
    app.touchBegan({100, 100});
    app.step(31);
    ASSERT_EQ(page->held.size(), 1u);
    EXPECT_EQ(page->held[0], button);
    EXPECT_EQ(soundCount(kOkSound), 1);
    app.touchEnded({100, 100});
    EXPECT_TRUE(page->pressed.empty()) << "no press delegate";
    EXPECT_EQ(soundCount(kOkSound), 1);
}

TEST_F(WidgetTest, ATileListensOnlyWhileInTheSceneAndOnceAfterReentering) {
    auto* button = readElement<MaterialItemButton>("Elm_MaterialItemButton.uilx");
    ASSERT_NE(button, nullptr);
    button->setPosition(100, 100);
    button->setPressDelegate(page);
    page->addChild(button);
    app.step();
    engine::RefPtr<MaterialItemButton> kept(button);
    button->removeFromParent();
    app.tap({100, 100});
    EXPECT_TRUE(page->pressed.empty());
    page->addChild(button);
    app.step();
    app.tap({100, 100});
    EXPECT_EQ(page->pressed.size(), 1u) << "one listener, one report";
}

TEST_F(WidgetTest, AnEquipButtonChecksThePressButReportsNothing) {
    auto* button = readElement<EquipItemButton>("Elm_EquipItemButton.uilx");
    ASSERT_NE(button, nullptr);
    button->setPosition(100, 100);
    button->setPressDelegate(page);
    page->addChild(button);
    button->setupWithEquipID(-1);
    EXPECT_TRUE(shows(button->getChildByTag(0)->getChildByTag(1), "EquipmentEmpty.png"));
    app.step();
    app.tap({100, 100});
    EXPECT_TRUE(page->pressed.empty());
    EXPECT_EQ(soundCount(kOkSound), 0);
}

TEST_F(GridTest, AnEquipmentCellInUsePlaysTheDisabledSoundEvenAfterADrag) {
    auto* equip = readElement<WareHouseItemEquip>("Elm_WareHouseItemEquip.uilx");
    ASSERT_NE(equip, nullptr);
    grid->getContainer()->removeChildByTag(0);  // the equipment cell takes its place
    equip->setTag(50);
    equip->setIsUse(true);
    equip->setPressDelegate(page);
    equip->setContainerDelegate(grid);
    grid->addItem(equip);
    grid->arrangeItemOrder(0, 50);
    app.step();
    const engine::Vec2 start = centre(50);

    app.tap(start);
    EXPECT_EQ(soundCount(kDisabledSound), 1);

    app.touchBegan(start);
    for (int i = 1; i <= 4; ++i) {
        app.touchMoved(start + engine::Vec2(0, 5.0f * i));
        app.step();
    }
    app.touchEnded(centre(50));
    EXPECT_EQ(soundCount(kDisabledSound), 2);
    EXPECT_TRUE(page->pressed.empty());
}

class HoldItemTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        item = readElement<HoldTouchItem>("Elm_HoldTouchItem.uilx");
        ASSERT_NE(item, nullptr);
        item->setPosition(200, 200);
        item->setItemDelegate_(page);
        page->addChild(item);
        app.step();
    }
    HoldTouchItem* item = nullptr;
};

TEST_F(HoldItemTest, ThePanelOpensATenthIntoAPressAndClosesTheFrameAfterRelease) {
    app.touchBegan({200, 200});
    app.step(5);
    EXPECT_TRUE(page->holdStarts.empty());
    app.step(2);
    ASSERT_EQ(page->holdStarts.size(), 1u);
    EXPECT_EQ(page->holdStarts[0], item);
    app.touchMoved({400, 20});  // moving off the item keeps the panel
    app.step(30);
    EXPECT_EQ(page->holdStarts.size(), 1u);
    EXPECT_EQ(page->holdEnds, 0);
    app.touchEnded({400, 20});
    app.step();
    EXPECT_EQ(page->holdEnds, 1);
    app.step(5);
    EXPECT_EQ(page->holdEnds, 1);
}

TEST_F(HoldItemTest, AnUpgradePressOpensNoPanelAndTheFlagClearsOnRelease) {
    app.touchBegan({200, 200});
    item->setIsupgradeSkillPress(true);
    app.step(20);
    EXPECT_TRUE(page->holdStarts.empty());
    app.touchEnded({200, 200});
    EXPECT_FALSE(item->getIsupgradeSkillPress());
}

TEST_F(HoldItemTest, WithoutADelegateThePanelStateStillFollowsThePress) {
    item->setItemDelegate_(nullptr);
    app.touchBegan({200, 200});
    app.step(7);
    EXPECT_TRUE(item->isPanelShown());
    app.touchEnded({200, 200});
    app.step();
    EXPECT_FALSE(item->isPanelShown());
    EXPECT_TRUE(page->holdStarts.empty());
    EXPECT_EQ(page->holdEnds, 0);
}

TEST_F(HoldItemTest, AnInvisibleItemIgnoresTouches) {
    item->setVisible(false);
    app.touchBegan({200, 200});
    app.step(20);
    EXPECT_FALSE(item->isPressed());
    EXPECT_TRUE(page->holdStarts.empty());
}

class ColorButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        for (int tag : {5, 7, 9}) {
            auto* node = engine::Sprite::create();
            node->addChild(engine::Sprite::create());
            page->addChild(node, 0, tag);
        }
        engine::Node* menu = LayoutManager::readNodeGraph("Elm_MenuItemColorButton.uilx", nullptr);
        ASSERT_NE(menu, nullptr);
        page->addChild(menu);
        button = dynamic_cast<MenuItemColorButton*>(menu->getChildByTag(1));
        ASSERT_NE(button, nullptr);
    }
    engine::Color3B colorOf(int tag) const { return page->getChildByTag(tag)->getColor(); }
    engine::Color3B childColorOf(int tag) const { return page->getChildByTag(tag)->getChildren().at(0)->getColor(); }
    MenuItemColorButton* button = nullptr;
};

TEST_F(ColorButtonTest, PressingTintsTheButtonAndTheTaggedNodesWithTheirChildren) {
    EXPECT_EQ(button->getAnimTagString(), "5,7");
    button->setupWithLayer(page);
    button->selected();
    EXPECT_EQ(button->getNormalImage()->getColor(), MenuItemColorButton::kGrey);
    for (int tag : {5, 7}) {
        EXPECT_EQ(colorOf(tag), MenuItemColorButton::kGrey) << tag;
        EXPECT_EQ(childColorOf(tag), MenuItemColorButton::kGrey) << tag;
    }
    EXPECT_EQ(colorOf(9), engine::Color3B::white());
    button->unselected();
    EXPECT_EQ(colorOf(5), engine::Color3B::white());
    EXPECT_EQ(childColorOf(7), engine::Color3B::white());
}

TEST_F(ColorButtonTest, DisablingTintsGreyAndKeepsTheNormalImage) {
    button->setupWithLayer(page);
    button->setIsEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->getNormalImage()->isVisible());
    EXPECT_EQ(colorOf(7), MenuItemColorButton::kGrey);
    button->setIsEnabled(true);
    EXPECT_EQ(colorOf(7), engine::Color3B::white());
}

TEST_F(ColorButtonTest, TagListsTable) {
    struct Case {
        const char* tags;
        std::vector<int> tinted;
    } cases[] = {
        {"", {}},
        {"9", {9}},
        {"5,42", {5}},  // no page child 42: skipped
        {"5,,7", {5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tags);
        auto* fresh = MenuItemColorButton::create();
        fresh->setNormalImage(engine::Sprite::create());
        fresh->setAnimTagString(c.tags);
        fresh->setupWithLayer(page);
        fresh->selected();
        for (int tag : {5, 7, 9}) {
            const bool expected = std::find(c.tinted.begin(), c.tinted.end(), tag) != c.tinted.end();
            EXPECT_EQ(colorOf(tag), expected ? MenuItemColorButton::kGrey : engine::Color3B::white()) << tag;
        }
        EXPECT_EQ(fresh->getNormalImage()->getColor(), MenuItemColorButton::kGrey);
        fresh->unselected();
    }
}

TEST_F(ColorButtonTest, AnEmptyPieceStandsForTagZero) {
    button->setAnimTagString("5,,7");
    button->setupWithLayer(page);
    ASSERT_EQ(button->getTagList().size(), 3u);
    EXPECT_EQ(button->getTagList()[1].asInt(), 0);
}

}  // namespace
