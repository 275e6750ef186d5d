#include <gtest/gtest.h>

#include <thread>

#include "engine/testkit/HeadlessDirector.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "host/NativeRegistry.h"
#include "host/SimulatedHost.h"

namespace {

using host::HostArgs;
using host::HostValue;

class NativeCalls : public ::testing::Test {
protected:
    ~NativeCalls() override { host::NativeRegistry::instance().clear(); }
    engine::HeadlessDirector _app;
    host::SimulatedHost _host;  // posts through the director's main-thread queue
};

TEST_F(NativeCalls, ANativePostedFromTheHostThreadRunsOnTheMainThreadAtTheNextFrame) {
    std::thread::id ranOn;
    HostArgs received;
    host::NativeRegistry::instance().registerNative(host::kMainActivityClass, "setUserInfo", [&](const HostArgs& args) {
        ranOn = std::this_thread::get_id();
        received = args;
        return HostValue();
    });
    int results = 0;
    std::thread hostThread([&] {
        EXPECT_TRUE(_host.postNative(host::kMainActivityClass, "setUserInfo",
                                     {"token", "user-7", 1, HostValue::null(), "Ann"}, [&](const HostValue& result) {
                                         EXPECT_TRUE(result.isVoid());
                                         ++results;
                                     }));
    });
    hostThread.join();
    EXPECT_EQ(ranOn, std::thread::id());  // nothing runs before a frame

    _app.step();

    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(received, (HostArgs{"token", "user-7", 1, HostValue::null(), "Ann"}));
    EXPECT_EQ(results, 1);
}

TEST_F(NativeCalls, ANativeResultReachesTheHostCallback) {
    host::NativeRegistry::instance().registerNative(host::kGamesServiceActivityClass, "getPlayerID",
                                                    [](const HostArgs&) { return HostValue(4711); });
    HostValue answer;
    ASSERT_TRUE(_host.postNative(host::kGamesServiceActivityClass, "getPlayerID", {},
                                 [&](const HostValue& result) { answer = result; }));
    _app.step();
    EXPECT_EQ(answer, HostValue(4711));
}

TEST_F(NativeCalls, AnUnregisteredNativeIsRefusedAtPostingAndARemovedOneAtItsTurn) {
    EXPECT_FALSE(_host.postNative(host::kMainActivityClass, "userLogout"));
    EXPECT_TRUE(
        _app.log().contains("native " + std::string(host::kMainActivityClass) + ".userLogout is not registered"));

    int calls = 0;
    host::NativeRegistry::instance().registerNative(host::kMainActivityClass, "restartGame", [&](const HostArgs&) {
        ++calls;
        return HostValue();
    });
    bool answered = false;
    ASSERT_TRUE(_host.postNative(host::kMainActivityClass, "restartGame", {},
                                 [&](const HostValue& result) { answered = result.isVoid(); }));
    host::NativeRegistry::instance().unregisterNative(host::kMainActivityClass, "restartGame");
    _app.step();

    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(answered);
    EXPECT_EQ(_app.log().count("restartGame is not registered"), 1u);
}

TEST(SimulatedHostRecords, CallsFromSeveralThreadsAreAllRecorded) {
    host::SimulatedHost simulated([](std::function<void()>) {});
    host::ScopedHost installed(simulated);
    simulated.registerStatic(host::kEngineActivityClass, "addNotify", "(Ljava/lang/String;Ljava/lang/String;III)V");
    host::MethodInfo info;
    ASSERT_TRUE(host::HostBridge::getStaticMethodInfo(info, host::kEngineActivityClass, "addNotify",
                                                      "(Ljava/lang/String;Ljava/lang/String;III)V"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) host::HostBridge::callStatic(info, {"key", "text", t, i, 0});
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(simulated.callCount("addNotify"), 200u);
    simulated.clearRecords();
    EXPECT_TRUE(simulated.calls().empty());
}

}  // namespace
