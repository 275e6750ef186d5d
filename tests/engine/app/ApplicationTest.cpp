#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/TextInput.h"

namespace {

class Probe : public engine::Application {
public:
    bool applicationLaunched() override { return true; }
    void applicationEnteredBackground() override {}
    void applicationEnteringForeground() override {}
};

TEST(Application, TheNewestLiveApplicationIsTheInstanceAndTheOlderReturnsWhenItGoes) {
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    auto first = std::make_unique<Probe>();
    {
        Probe second;
        EXPECT_EQ(engine::Application::getInstance(), &second);
    }
    EXPECT_EQ(engine::Application::getInstance(), first.get());
    first.reset();
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST(Application, DestroyingAnOlderApplicationFirstLeavesNoDanglingInstance) {
    auto first = std::make_unique<Probe>();
    auto second = std::make_unique<Probe>();
    first.reset();
    EXPECT_EQ(engine::Application::getInstance(), second.get());
    second.reset();
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST(Application, StopIsOnlyRequestedWhenAsked) {
    Probe app;
    EXPECT_FALSE(app.isStopRequested());
    app.requestStop();
    EXPECT_TRUE(app.isStopRequested());
}

class Field : public engine::TextInputReceiver {
public:
    void insertText(const std::string& text) override { journal += "insert:" + text + ";"; }
    void deleteBackward() override { journal += "delete;"; }
    void pressReturn() override { journal += "return;"; }
    std::string journal;
};

TEST(TextInput, KeysReachOnlyTheAttachedReceiver) {
    Field first, second;
    EXPECT_FALSE(engine::TextInput::type("lost"));

    engine::TextInput::attach(&first);
    engine::TextInput::attach(&second);  // the keyboard moves to the newer field
    EXPECT_TRUE(engine::TextInput::type("abc"));
    EXPECT_TRUE(engine::TextInput::deleteBackward());
    EXPECT_TRUE(engine::TextInput::pressReturn());

    engine::TextInput::detach(&first);  // not attached: changes nothing
    EXPECT_TRUE(engine::TextInput::isOpen());
    engine::TextInput::detach(&second);
    EXPECT_FALSE(engine::TextInput::isOpen());
    EXPECT_FALSE(engine::TextInput::pressReturn());

    EXPECT_EQ(first.journal, "");
    EXPECT_EQ(second.journal, "insert:abc;delete;return;");
}

}  // namespace
