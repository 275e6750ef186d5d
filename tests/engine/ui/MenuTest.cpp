/*
 * Sends synthetic touches through a HeadlessDirector and checks which hooks a menu's items
 * receive, and in what order. RecordingItem writes its hooks and its callback into a vector owned
 * by the test, so one list of strings proves both the calls and their sequence. The parameterized
 * suite covers a press and a release, and the plain tests cover moves, a menu outside the scene,
 * pausing and toggling. The image suite at the end uses no touches: it sets an item's state
 * directly and looks at which sprite is visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testkit/HeadlessDirector.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ToggleMenuItem.h"

using namespace engine;

namespace {

// Records the hooks the menu drives, in order, as a derived game item would.
class RecordingItem : public ImageMenuItem {
public:
    // The item keeps the raw pointer and does not own the vector, so the vector must still be
    // alive whenever a hook or the callback runs.
    static RecordingItem* create(std::vector<std::string>* journal) {
        auto* item = createAndInit<RecordingItem>();
        // The hooks dereference this without a null check, so it is set before the item is handed
        // out.
        item->_journal = journal;
        // The 40 by 20 frame gives the item its size; the touch points in the tests are chosen
        // against it.
        Sprite* image = Sprite::createWithSpriteFrame(SpriteFrame::create("button.png", Rect(0, 0, 40, 20)));
        item->setNormalImage(image);
        item->setCallback([journal](Ref*) { journal->push_back("activate"); });
        return item;
    }
    // The base call keeps the real selection behaviour in place; the journal entry is added after
    // it.
    void selected() override {
        ImageMenuItem::selected();
        _journal->push_back("selected");
    }
    void unselected() override {
        ImageMenuItem::unselected();
        _journal->push_back("unselected");
    }

private:
    std::vector<std::string>* _journal = nullptr;
};

// One press and release. The three flags are phrased as deviations, so all false means an
// ordinary, touchable item.
struct MenuCase {
    const char* name;
    bool disableItem;
    bool hideItem;
    bool hideMenu;
    // Where the finger lifts; the press itself is at (100, 100) in every case.
    Vec2 endPoint;
    // Whether the item takes the press, and so reads as selected while it is held.
    bool claimed;
    std::vector<std::string> journal;
};

// The item spans (80..120, 90..110) in world space.
class MenuTouch : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuTouch, RoutesOneTouchToTheItemUnderIt) {
    const MenuCase& c = GetParam();
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    std::vector<std::string> journal;
    RecordingItem* item = RecordingItem::create(&journal);
    item->setPosition(Vec2(100, 100));
    Menu* menu = Menu::createWithItems({item});
    scene->addChild(menu);
    // The flags are applied after the menu has joined the running scene and before the touch
    // begins, so they must take effect without re-adding anything.
    item->setEnabled(!c.disableItem);
    item->setVisible(!c.hideItem);
    menu->setVisible(!c.hideMenu);

    app.touchBegan(Vec2(100, 100));
    EXPECT_EQ(item->isSelected(), c.claimed) << "held down reads as selected";
    // One frame passes with the finger still down, which would reveal a selection that does not
    // survive an update.
    app.step();
    EXPECT_EQ(item->isSelected(), c.claimed) << "still selected on a later frame";
    app.touchEnded(c.endPoint);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(journal, c.journal);
}

// The release at (110, 105) lies inside 80..120 by 90..110 and activates, while (300, 300) lies
// outside and only unselects. The name becomes part of the test's name, so it must be unique and
// use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuTouch,
    ::testing::Values(
        MenuCase{"ReleaseInsideActivatesOnce",
                 false,
                 false,
                 false,
                 {110, 105},
                 true,
                 {"selected", "unselected", "activate"}},
        MenuCase{"ReleaseOutsideOnlyUnselects", false, false, false, {300, 300}, true, {"selected", "unselected"}},
        MenuCase{"DisabledItemTakesNothing", true, false, false, {100, 100}, false, {}},
        MenuCase{"InvisibleItemTakesNothing", false, true, false, {100, 100}, false, {}},
        MenuCase{"InvisibleMenuTakesNothing", false, false, true, {100, 100}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Activation depends on where the touch ends, not on whether it stayed inside: (300, 300)
// unselects, (105, 100) selects again, and the release there unselects once more before the single
// "activate".
TEST(MenuTouchMoves, LeavingTheItemUnselectsItAndComingBackSelectsItAgain) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    std::vector<std::string> journal;
    RecordingItem* item = RecordingItem::create(&journal);
    item->setPosition(Vec2(100, 100));
    scene->addChild(Menu::createWithItems({item}));

    app.touchBegan(Vec2(100, 100));
    app.touchMoved(Vec2(300, 300));
    EXPECT_FALSE(item->isSelected());
    app.touchMoved(Vec2(105, 100));
    EXPECT_TRUE(item->isSelected());
    app.touchEnded(Vec2(105, 100));
    EXPECT_EQ(journal, (std::vector<std::string>{"selected", "unselected", "selected", "unselected", "activate"}));
}

TEST(MenuTouchMoves, AMenuOffTheRunningSceneTakesNoTouch) {
    HeadlessDirector app;
    app.runScene(Scene::create());
    std::vector<std::string> journal;
    RecordingItem* item = RecordingItem::create(&journal);
    item->setPosition(Vec2(100, 100));
    // With no parent to hold a reference, the RefPtr keeps the menu alive through the tap.
    RefPtr<Menu> menu(Menu::createWithItems({item}));  // never added
    app.tap(Vec2(100, 100));
    EXPECT_TRUE(journal.empty());
}

// A page is paused by its exit hook; a press held across it must neither
// activate later nor leave the menu deaf once the page comes back.
TEST(MenuTouchMoves, APressHeldWhileThePageIsPausedIsDroppedAndTheNextTapWorks) {
    struct Case {
        const char* name;
        bool byExitHook;  // else the menu alone is paused
    };
    // Each round builds its own director, scene and journal, so the first way of pausing leaves
    // nothing behind for the second.
    for (const Case& c : {Case{"exit hook", true}, Case{"pause", false}}) {
        SCOPED_TRACE(c.name);
        HeadlessDirector app;
        Scene* scene = app.runScene(Scene::create());
        std::vector<std::string> journal;
        RecordingItem* item = RecordingItem::create(&journal);
        item->setPosition(Vec2(100, 100));
        Menu* menu = Menu::createWithItems({item});
        scene->addChild(menu);

        app.touchBegan(Vec2(100, 100));
        // The pause itself must unselect the item; the check that follows runs before any release
        // arrives.
        c.byExitHook ? menu->onExit() : menu->pause();
        EXPECT_FALSE(item->isSelected());
        // This release comes while the menu is paused and must add neither a second "unselected"
        // nor an "activate".
        app.touchEnded(Vec2(100, 100));
        c.byExitHook ? menu->onEnter() : menu->resume();
        EXPECT_EQ(journal, (std::vector<std::string>{"selected", "unselected"}));

        // Emptied so that the next comparison covers the new tap alone.
        journal.clear();
        app.tap(Vec2(100, 100));
        EXPECT_EQ(journal, (std::vector<std::string>{"selected", "unselected", "activate"}));
    }
}

// Starting from index 0, three taps must be seen by the callback as 1, 0, 1. A callback that ran
// before the flip would record 0, 1, 0.
TEST(ToggleMenuItem, TheIndexFlipsBeforeTheCallbackRuns) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    std::vector<unsigned> seen;
    // Declared ahead of create() because the callback captures it by reference; it holds the real
    // item by the time of the first tap.
    ToggleMenuItem* toggle = nullptr;
    auto image = [](float w) {
        return ImageMenuItem::create(Sprite::createWithSpriteFrame(SpriteFrame::create("t.png", Rect(0, 0, w, 20))),
                                     nullptr, nullptr);
    };
    toggle = ToggleMenuItem::create(
        [&](Ref* sender) {
            // The sender is the toggle itself, not the sub-item currently showing.
            EXPECT_EQ(sender, toggle);
            seen.push_back(toggle->getSelectedIndex());
        },
        {image(40), image(40)});
    toggle->setPosition(Vec2(100, 100));
    scene->addChild(Menu::createWithItems({toggle}));

    app.tap(Vec2(100, 100));
    app.tap(Vec2(100, 100));
    app.tap(Vec2(100, 100));
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0, 1}));
    EXPECT_EQ(toggle->getSelectedItem(), toggle->getSubItems().at(1));
}

// The item's available images and its state, with the one image expected to show.
struct ImageCase {
    const char* name;
    bool withSelected;
    bool withDisabled;
    bool enabled;
    bool pressed;
    const char* shown;  // "normal", "selected" or "disabled"
};

class ImageMenuItemImages : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageMenuItemImages, ShowOneImageForTheState) {
    const ImageCase& c = GetParam();
    HeadlessDirector app;
    auto sprite = [] { return Sprite::createWithSpriteFrame(SpriteFrame::create("b.png", Rect(0, 0, 40, 20))); };
    Sprite* normal = sprite();
    // A missing image is passed as null, which is how the fallback to the normal image is reached.
    Sprite* selected = c.withSelected ? sprite() : nullptr;
    Sprite* disabled = c.withDisabled ? sprite() : nullptr;
    ImageMenuItem* item = ImageMenuItem::create(normal, selected, disabled);
    item->setEnabled(c.enabled);
    if (c.pressed) item->selected();

    std::string shown = "none";
    int visible = 0;
    // Only the first pair spells out its type; the element type of the list is deduced from it.
    for (auto [image, name] :
         {std::pair<Sprite*, const char*>{normal, "normal"}, {selected, "selected"}, {disabled, "disabled"}}) {
        // Null images are skipped, and counting the visible ones catches two images drawn over
        // each other, which the name alone would miss.
        if (image && image->isVisible()) {
            shown = name;
            ++visible;
        }
    }
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(item->getContentSize(), Size(40, 20));
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageMenuItemImages,
                         ::testing::Values(ImageCase{"Enabled", true, true, true, false, "normal"},
                                           ImageCase{"Pressed", true, true, true, true, "selected"},
                                           ImageCase{"PressedWithoutSelectedImage", false, true, true, true, "normal"},
                                           ImageCase{"Disabled", true, true, false, false, "disabled"},
                                           ImageCase{"DisabledWithoutDisabledImage", true, false, false, false,
                                                     "normal"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
