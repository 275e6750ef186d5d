/*
 * Checks text boxes that share a single keyboard. A tap or a direct touchDownAction attaches a box
 * to TextInput, whose static calls then play the part of the user typing, deleting and pressing
 * return. The box applies its length limit and input mode, and reports to a delegate that logs
 * every callback. Most checks compare that log, since the order of callbacks matters as much as
 * the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/EditBox.h"
#include "engine/controls/EditBoxDelegate.h"
#include "engine/controls/Scale9Sprite.h"
#include "engine/controls/TextInput.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

// Turns each callback into one string, so order and content can be compared as a single vector.
// The ended and return entries read the box at the moment of the call, and so show the text it
// held by then.
class Journal : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxEditingDidEnd(EditBox* box) override { calls.push_back("ended:" + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
    void editBoxReturn(EditBox* box) override { calls.push_back("return:" + box->getText()); }
    std::vector<std::string> calls;
};

// A 100 x 40 box centred at (200, 100) of a running scene.
class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = app.runScene(Scene::create());
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("ui.png", Rect(0, 0, 30, 30)),
                                                        "box_bg.png");
        box = makeBox();
        ASSERT_NE(box, nullptr);
        box->setPosition(Vec2(200, 100));
        box->setDelegate(&journal);
        scene->addChild(box);
    }
    // TextInput's state is static and would outlast the test. Detaching here, while the box and
    // journal still exist, keeps it from holding on to a box that is gone.
    void TearDown() override { TextInput::detach(TextInput::getAttached()); }

    EditBox* makeBox() { return EditBox::create(Size(100, 40), Scale9Sprite::createWithSpriteFrameName("box_bg.png")); }

    HeadlessDirector app;
    Scene* scene = nullptr;
    EditBox* box = nullptr;
    Journal journal;
};

TEST_F(EditBoxTest, ATapOpensTheKeyboardAndTypingReachesTheDelegateInOrder) {
    app.tap(Vec2(200, 100));
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(TextInput::getAttached(), box);

    EXPECT_TRUE(TextInput::typeText("To"));
    EXPECT_TRUE(TextInput::typeText("m"));
    EXPECT_TRUE(TextInput::deleteBackward());
    EXPECT_TRUE(TextInput::typeText("m!"));
    EXPECT_TRUE(TextInput::pressReturn());

    // A stroke counts as one change however many characters it has, so "To" and "m!" give one
    // entry each. Return ends the editing before it is reported itself.
    std::vector<std::string> expected = {"began",        "changed:To", "changed:Tom", "changed:To",
                                         "changed:Tom!", "ended:Tom!", "return:Tom!"};
    EXPECT_EQ(journal.calls, expected);
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(TextInput::isKeyboardOpen());
    EXPECT_FALSE(TextInput::typeText("x")) << "nothing is attached after return";
}

TEST_F(EditBoxTest, TheMaximumLengthCountsCharactersAndCutsAStrokeToWhatFits) {
    // With limit 12 the box is already full, so the extra "3" changes nothing and only one change
    // is reported. With limit 3, two characters of three bytes each leave room for one more, so
    // "ab" is cut to "a". A limit of 0 means no limit.
    struct Case {
        int maxLength;
        std::vector<std::string> strokes;
        std::string text;
        std::size_t changes;
    } cases[] = {
        {12, {"123456789012", "3"}, "123456789012", 1},
        {3,
         {"\xE6\xB1\x89\xE5\xAD\x97", "ab"},
         "\xE6\xB1\x89\xE5\xAD\x97"
         "a",
         2},
        {0, {"no", " limit"}, "no limit", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLength);
        box->setText("");
        box->setMaxLength(c.maxLength);
        box->touchDownAction();
        // Cleared after the keyboard opens, so that the began entry is not counted among the
        // changes.
        journal.calls.clear();
        for (const std::string& stroke : c.strokes) TextInput::typeText(stroke);
        EXPECT_EQ(box->getText(), c.text);
        EXPECT_EQ(journal.calls.size(), c.changes);
        box->closeKeyboard();
    }
}

TEST_F(EditBoxTest, ANewlineActsAsReturnOutsideTheFreeTextMode) {
    box->setInputMode(EditBox::InputMode::SINGLE_LINE);
    box->touchDownAction();
    // The text before the newline is kept, the newline acts as return, and the rest of the stroke
    // is dropped.
    TextInput::typeText("ok\nlost");
    EXPECT_EQ(box->getText(), "ok");
    ASSERT_GE(journal.calls.size(), 2u);
    EXPECT_EQ(journal.calls.back(), "return:ok");
}

TEST_F(EditBoxTest, ADisabledOrHiddenBoxOpensNoKeyboard) {
    box->setEnabled(false);
    app.tap(Vec2(200, 100));
    // Called directly as well, because the refusal must come from the action itself and not just
    // from the tap's routing.
    box->touchDownAction();
    EXPECT_FALSE(TextInput::isKeyboardOpen());

    box->setEnabled(true);
    box->setVisible(false);
    app.tap(Vec2(200, 100));
    EXPECT_FALSE(TextInput::isKeyboardOpen());

    box->setVisible(true);
    // The box spans x from 150 to 250 and y from 80 to 120, so this point misses it.
    app.tap(Vec2(10, 10));
    EXPECT_FALSE(TextInput::isKeyboardOpen()) << "a tap outside the box";
    EXPECT_TRUE(journal.calls.empty());
}

TEST_F(EditBoxTest, DisablingOrRemovingAnOpenBoxEndsItsEditing) {
    box->touchDownAction();
    box->setEnabled(false);
    EXPECT_FALSE(TextInput::isKeyboardOpen());

    box->setEnabled(true);
    box->touchDownAction();
    // The scene may hold the last reference, so from here on the test reads the journal and no
    // longer the box.
    box->removeFromParentAndCleanup(true);
    EXPECT_FALSE(TextInput::isKeyboardOpen());
    std::vector<std::string> expected = {"began", "ended:", "began", "ended:"};
    EXPECT_EQ(journal.calls, expected);
}

TEST_F(EditBoxTest, AnotherBoxTakingTheKeyboardEndsTheFirstOne) {
    EditBox* other = makeBox();
    scene->addChild(other);
    box->touchDownAction();
    // The second box has no delegate, so the journal shows only what happens to the first.
    other->touchDownAction();
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(other->isEditing());
    TextInput::typeText("x");
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(other->getText(), "x");
    std::vector<std::string> expected = {"began", "ended:"};
    EXPECT_EQ(journal.calls, expected);
}

}  // namespace
}  // namespace engine
