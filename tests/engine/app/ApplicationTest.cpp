#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"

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

}  // namespace
