/*
 * Types into a text field through the global text input and checks the text, the events and the
 * keyboard state. The fixture's listener records each event with the text at that moment, so one
 * list shows both the order of events and whether the edit came first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/TextField.h"
#include "engine/controls/TextInput.h"
#include "engine/scene/Scene.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

const char* eventName(TextField::EventType type) {
    switch (type) {
        case TextField::EventType::ATTACH_WITH_IME:
            return "attach";
        case TextField::EventType::DETACH_WITH_IME:
            return "detach";
        case TextField::EventType::INSERT_TEXT:
            return "insert";
        case TextField::EventType::DELETE_BACKWARD:
            return "backward";
    }
    return "?";
}

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = app.runScene(Scene::create());
        field = TextField::create("Subject", "SimSun.ttf", 20);
        ASSERT_NE(field, nullptr);
        field->setAnchorPoint(Vec2(0, 0.5f));
        field->setPosition(Vec2(100, 200));
        field->setContentSize(Size(120, 30));
        field->addEventListener([this](Ref*, TextField::EventType type) {
            events.push_back(std::string(eventName(type)) + ":" + field->getString());
        });
        scene->addChild(field);
    }
    // The attached field is global state that outlives the fixture, so a test that ends while
    // typing must not leave it to the next.
    void TearDown() override { TextInput::detach(TextInput::getAttached()); }

    HeadlessDirector app;
    Scene* scene = nullptr;
    TextField* field = nullptr;
    std::vector<std::string> events;
};

TEST_F(TextFieldTest, InsertAndDeleteBackwardEditTheTextWithinTheMaximumLength) {
    field->setMaxLengthEnabled(true);
    field->setMaxLength(5);
    field->attachWithIME();
    TextInput::typeText("abc");
    // The limit counts characters, not bytes: abc and two more make 5, though the accented one
    // takes two bytes in UTF-8.
    TextInput::typeText("\xC3\xA9t\xC3\xA9");  // three characters, two fit
    TextInput::typeText("z");                  // full: refused
    EXPECT_EQ(field->getString(), "abc\xC3\xA9t");
    EXPECT_EQ(field->getStringLength(), 5);

    TextInput::deleteBackward();
    TextInput::deleteBackward();
    EXPECT_EQ(field->getString(), "abc");
    // Setting the text from code raises no event, so the expected list goes from the last deletion
    // straight to the detach.
    field->setString("");
    TextInput::deleteBackward();  // empty: no event
    field->detachWithIME();

    std::vector<std::string> expected = {"attach:",      "insert:abc", "insert:abc\xC3\xA9t", "backward:abc\xC3\xA9",
                                         "backward:abc", "detach:"};
    EXPECT_EQ(events, expected);
}

TEST_F(TextFieldTest, WithoutTheLimitEnabledTheMaximumIsIgnored) {
    field->setMaxLength(2);
    field->attachWithIME();
    TextInput::typeText("longer");
    EXPECT_EQ(field->getString(), "longer");
}

TEST_F(TextFieldTest, ReturnAndDestructionDetachTheKeyboard) {
    field->attachWithIME();
    EXPECT_TRUE(field->isAttached());
    TextInput::pressReturn();
    EXPECT_FALSE(field->isAttached());
    EXPECT_FALSE(TextInput::isKeyboardOpen());

    field->attachWithIME();
    // Takes the field out while it is attached; the keyboard must not stay open for a field that
    // is gone.
    field->removeFromParentAndCleanup(true);
    app.step();
    EXPECT_FALSE(TextInput::isKeyboardOpen());
}

TEST_F(TextFieldTest, TheTouchAreaDecidesWhereATapAttaches) {
    // Content spans x 100..220, y 185..215.
    struct Case {
        const char* name;
        bool areaEnabled;
        Vec2 tap;
        bool attaches;
    } cases[] = {
        {"inside the content", false, {110, 200}, true},
        {"outside the content", false, {250, 200}, false},
        {"inside a wider touch area", true, {250, 200}, true},
        {"outside the touch area", true, {330, 200}, false},
    };
    // The size is set for all cases, but counts only where the area is enabled: x 250 is 30 past
    // the content's edge at 220 and attaches in the third case alone.
    field->setTouchSize(Size(200, 30));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case detached, so that an attachment left by the one before cannot pass for
        // a hit.
        field->detachWithIME();
        field->setTouchAreaEnabled(c.areaEnabled);
        app.tap(c.tap);
        EXPECT_EQ(field->isAttached(), c.attaches);
    }
}

}  // namespace
}  // namespace engine
