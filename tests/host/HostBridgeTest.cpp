/*
 * Checks how HostBridge finds and calls host methods, using a SimulatedHost that records the calls
 * and the lookups that failed. A test registers a method under class path, name and signature,
 * looks it up through the bridge and then calls it. The bridge compares the arguments with the
 * signature before the call and the result with it afterwards. A method that is not found gives an
 * empty answer, while a call that does not fit is skipped with a log message and gives void. The
 * tests at the end cover signature parsing and registration without an installed host.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"

namespace {

using host::HostArgs;
using host::HostBridge;
using host::HostValue;
using Kind = host::HostValue::Kind;

// A JNI method descriptor: three java.lang.String arguments and a void result.
const char* kThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// Gives each test its own simulated host, already installed, so calls and failed lookups recorded
// by one test do not reach the next.
class HostBridgeTest : public ::testing::Test {
protected:
    HostBridgeTest() : _installed(_host) {}
    // Must stay declared before _installed: it is then constructed before it is installed and
    // uninstalled before it is destroyed. The function passed in drops the tasks it is given, so
    // work handed to it does not run.
    host::SimulatedHost _host{[](std::function<void()>) {}};
    host::ScopedHost _installed;
};

TEST_F(HostBridgeTest, PresentStaticMethodIsCalledWithItsArgumentsRecorded) {
    _host.registerStatic(host::kEngineActivityClass, "deleteFrame", kThreeTexts);

    host::MethodInfo info;
    ASSERT_TRUE(HostBridge::getStaticMethodInfo(info, host::kEngineActivityClass, "deleteFrame", kThreeTexts));
    // No behaviour was registered, so the call is recorded and answers the void that the signature
    // asks for.
    HostValue result = HostBridge::callStatic(info, {"Leave?", "Yes", "No"});

    EXPECT_TRUE(result.isVoid());
    auto calls = _host.callsTo("deleteFrame");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].classPath, host::kEngineActivityClass);
    EXPECT_EQ(calls[0].signature, kThreeTexts);
    EXPECT_TRUE(calls[0].isStatic);
    EXPECT_EQ(calls[0].args, (HostArgs{"Leave?", "Yes", "No"}));
}

TEST_F(HostBridgeTest, ScriptedBehaviourSeesTheArgumentsAndItsResultComesBack) {
    // The answer depends on the argument, 0 giving "u-17" and anything else "Ann". Two calls with
    // different results show that the argument really reaches the behaviour.
    _host.registerStatic(
        host::kFacebookConnectPluginClass, "getUserInfo", "(I)Ljava/lang/String;",
        [](const host::HostCall& call) { return HostValue(call.args[0].asInt() == 0 ? "u-17" : "Ann"); });

    EXPECT_EQ(
        HostBridge::callStaticMethod(host::kFacebookConnectPluginClass, "getUserInfo", "(I)Ljava/lang/String;", {0})
            ->asText(),
        "u-17");
    EXPECT_EQ(
        HostBridge::callStaticMethod(host::kFacebookConnectPluginClass, "getUserInfo", "(I)Ljava/lang/String;", {1})
            ->asText(),
        "Ann");
}

TEST_F(HostBridgeTest, MissingMethodAnswersMissingAndNothingIsCalled) {
    _host.registerStatic(host::kMainActivityClass, "rateUs", "()V");

    // Each row differs from the registered method in a single respect, so a lookup that ignored
    // that respect would wrongly succeed.
    struct Case {
        const char* classPath;
        const char* method;
        const char* signature;
        bool isStatic;
    } cases[] = {
        {host::kMainActivityClass, "rateUS", "()V", true},    // name is case-sensitive
        {host::kMainActivityClass, "rateUs", "()Z", true},    // signature must match exactly
        {host::kEngineActivityClass, "rateUs", "()V", true},  // another class
        {host::kMainActivityClass, "rateUs", "()V", false},   // registered as static only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + c.signature);
        host::MethodInfo info;
        bool found = c.isStatic ? HostBridge::getStaticMethodInfo(info, c.classPath, c.method, c.signature)
                                : HostBridge::getMethodInfo(info, c.classPath, c.method, c.signature);
        EXPECT_FALSE(found);
    }
    // The one-step form reports a method that was not found as an empty optional, which keeps it
    // distinct from a method that ran and returned void.
    EXPECT_FALSE(HostBridge::callStaticMethod(host::kEngineActivityClass, "stopNotify", "()V").has_value());
    EXPECT_TRUE(_host.calls().empty());
    // Four rows plus the one-step call. They are kept in order, so the last entry is "stopNotify".
    ASSERT_EQ(_host.missingLookups().size(), 5u);
    EXPECT_EQ(_host.missingLookups().back().methodName, "stopNotify");
}

TEST_F(HostBridgeTest, NoInstalledHostAnswersMissing) {
    _host.registerStatic(host::kMainActivityClass, "rateUs", "()V");
    // The method stays registered, so its absence below comes from having no host at all. The
    // earlier host is put back at the end because _installed still expects to undo its own
    // installation.
    host::Host* previous = host::setHost(nullptr);
    host::MethodInfo info;
    EXPECT_FALSE(HostBridge::getStaticMethodInfo(info, host::kMainActivityClass, "rateUs", "()V"));
    // The failed lookup has left info without a method, and calling it must still be answered with
    // void.
    EXPECT_TRUE(HostBridge::callStatic(info).isVoid());
    host::setHost(previous);
}

TEST_F(HostBridgeTest, InstanceMethodRunsOnTheObjectTheGetterReturns) {
    // Registers a static getter and returns the object it will hand out, which is compared with
    // the target of the recorded call below.
    host::HostObject activity = _host.registerSingletonGetter(host::kMainActivityClass);
    _host.registerInstanceValue(host::kMainActivityClass, "getAppPackageName", "()Ljava/lang/String;",
                                "net.pelmoran.game");

    // Takes two steps: the static getter is called first, then the method is looked up and run on
    // the object it returned.
    auto name = HostBridge::callInstanceMethod(host::kMainActivityClass, "getInstance", host::kMainActivityClass,
                                               "getAppPackageName", "()Ljava/lang/String;");

    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(name->asText(), "net.pelmoran.game");
    auto calls = _host.callsTo("getAppPackageName");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].isStatic);
    EXPECT_EQ(calls[0].target, activity);
}

TEST_F(HostBridgeTest, InstanceCallIsMissingWhenTheGetterAnswersNull) {
    // The getter is found and does answer, but with null. There is then no object to call on,
    // which counts the same as a method that was not found.
    _host.registerStaticValue(host::kMainActivityClass, "getInstance", host::kObjectGetterSignature, HostValue::null());
    // Registered on purpose, so the empty result can only come from the null object.
    _host.registerInstance(host::kMainActivityClass, "getPlayerId", "()Ljava/lang/String;");

    EXPECT_FALSE(HostBridge::callInstanceMethod(host::kMainActivityClass, "getInstance", host::kMainActivityClass,
                                                "getPlayerId", "()Ljava/lang/String;")
                     .has_value());
    EXPECT_EQ(_host.callCount("getPlayerId"), 0u);
}

TEST_F(HostBridgeTest, ArgumentsThatDoNotFitTheSignatureSkipTheCallWithoutLoggingTheirValues) {
    const char* payment = "(Ljava/lang/String;Ljava/lang/String;I)V";
    _host.registerStatic(host::kMainActivityClass, "pay", payment);
    host::MethodInfo info;
    ASSERT_TRUE(HostBridge::getStaticMethodInfo(info, host::kMainActivityClass, "pay", payment));

    // Each row fits the signature of two texts and an int except in one way. All of them contain
    // "secret", so a single search of the log covers every value.
    const HostArgs bad[] = {
        {"secret-1", "secret-2"},                     // too few
        {"secret-1", "secret-2", 3, 4},               // too many
        {"secret-1", 7, 3},                           // int for a text
        {"secret-1", "secret-2", 3.5f},               // float for an int
        {"secret-1", "secret-2", HostValue::null()},  // null only stands in for objects
    };
    engine::LogCapture log;
    for (const HostArgs& args : bad) EXPECT_TRUE(HostBridge::callStatic(info, args).isVoid());

    EXPECT_EQ(_host.callCount("pay"), 0u);
    // One message naming the method for each of the five rows, so a skipped call is never silent.
    EXPECT_EQ(log.count("pay"), std::size(bad));
    EXPECT_FALSE(log.contains("secret"));
}

TEST_F(HostBridgeTest, NullStandsInForAnAbsentTextOrList) {
    _host.registerStatic(host::kFacebookConnectPluginClass, "login", "(ILjava/lang/String;)V");
    _host.registerInstance(host::kBillingActivityClass, "requestInitProduct", "([Ljava/lang/String;)Z");

    ASSERT_TRUE(HostBridge::callStaticMethod(host::kFacebookConnectPluginClass, "login", "(ILjava/lang/String;)V",
                                             {0, HostValue::null()}));
    host::MethodInfo info;
    ASSERT_TRUE(
        HostBridge::getMethodInfo(info, host::kBillingActivityClass, "requestInitProduct", "([Ljava/lang/String;)Z"));
    // An instance method needs a target, so one is made directly instead of going through a
    // getter.
    HostBridge::callOn(info, _host.newObject(host::kBillingActivityClass), {HostValue::null()});

    // The null must reach the host as null, so that the other side can tell an absent text from a
    // given one.
    EXPECT_EQ(_host.callsTo("login").at(0).args.at(1), HostValue::null());
    EXPECT_EQ(_host.callCount("requestInitProduct"), 1u);
}

TEST_F(HostBridgeTest, StaticAndInstanceCallsAreNotInterchangeable) {
    _host.registerInstance(host::kBillingActivityClass, "buy", "(Ljava/lang/String;)V");
    host::MethodInfo info;
    ASSERT_TRUE(HostBridge::getMethodInfo(info, host::kBillingActivityClass, "buy", "(Ljava/lang/String;)V"));

    engine::LogCapture log;
    // The lookup was for an instance method, so a static call must refuse it even though the
    // arguments fit.
    HostBridge::callStatic(info, {"gem_pack_1"});
    // The right kind of call but with an empty object, which is refused and logged just the same.
    HostBridge::callOn(info, host::HostObject(), {"gem_pack_1"});

    EXPECT_EQ(_host.callCount("buy"), 0u);
    EXPECT_EQ(log.count("buy"), 2u);
}

TEST_F(HostBridgeTest, AResultOfTheWrongKindIsLoggedAndZeroed) {
    // A text where "()Z" promises a bool, so the bridge cannot pass it on.
    _host.registerStaticValue(host::kGamesServiceHelperClass, "getAuthenticateOver", "()Z", "yes");
    _host.registerStaticValue(host::kMainActivityClass, "getStatus", "()Ljava/lang/String;", HostValue::null());

    engine::LogCapture log;
    auto over = HostBridge::callStaticMethod(host::kGamesServiceHelperClass, "getAuthenticateOver", "()Z");
    auto status = HostBridge::callStaticMethod(host::kMainActivityClass, "getStatus", "()Ljava/lang/String;");

    // Both methods exist, so both optionals hold a value. A wrong result is not reported as a
    // method that was not found.
    ASSERT_TRUE(over && status);
    // The text "yes" is not interpreted; the caller gets the zero of the promised kind, which is
    // false for a bool.
    EXPECT_EQ(*over, HostValue(false));
    EXPECT_TRUE(status->isNull());  // an absent string is a fair answer
    EXPECT_EQ(log.count("getAuthenticateOver"), 1u);
    EXPECT_FALSE(log.contains("getStatus"));
}

TEST_F(HostBridgeTest, AMethodWithoutBehaviourAnswersTheZeroOfItsResult) {
    struct Case {
        const char* signature;
        HostValue expected;
    } cases[] = {
        {"()V", HostValue()},
        {"()Z", HostValue(false)},
        {"()I", HostValue(0)},
        {"()F", HostValue(0.0f)},
        {"()Ljava/lang/String;", HostValue::null()},
        {"()Ljava/lang/Object;", HostValue::null()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        // The same name is registered again with another result type. The signature is part of a
        // method's identity, so each row finds its own entry.
        _host.registerStatic(host::kMainActivityClass, "probe", c.signature);
        auto result = HostBridge::callStaticMethod(host::kMainActivityClass, "probe", c.signature);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.expected);
    }
}

TEST(MethodSignature, ParsesTheKindsTheGameExchanges) {
    struct Case {
        const char* text;
        std::vector<Kind> arguments;
        Kind result;
    } cases[] = {
        {"()V", {}, Kind::Void},
        {"()Ljava/lang/Object;", {}, Kind::Object},
        {"(Ljava/lang/String;Ljava/lang/String;III)V",
         {Kind::Text, Kind::Text, Kind::Int, Kind::Int, Kind::Int},
         Kind::Void},
        {"([Ljava/lang/String;)Z", {Kind::TextList}, Kind::Bool},
        {"(ILjava/lang/String;)V", {Kind::Int, Kind::Text}, Kind::Void},
        {"(Ljava/lang/String;F)V", {Kind::Text, Kind::Float}, Kind::Void},
        {"(Landroid/app/Activity;)I", {Kind::Object}, Kind::Int},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host::MethodSignature signature;
        ASSERT_TRUE(host::MethodSignature::parse(c.text, &signature));
        EXPECT_EQ(signature.arguments(), c.arguments);
        EXPECT_EQ(signature.result(), c.result);
    }
}

// Mixes broken texts with valid descriptors the bridge does not carry. "()VV" has something left
// after the result and "(L;)V" an empty class name, while J, D and arrays of anything but String
// are correct JNI yet refused.
TEST(MethodSignature, RefusesMalformedOrUnsupportedTexts) {
    const char* bad[] = {"",
                         "V",
                         "()",
                         "(V)V",
                         "(I",
                         "()VV",
                         "(Ljava/lang/String)V",
                         "(L;)V",
                         "(J)V",
                         "()D",
                         "([I)V",
                         "([Ljava/lang/Object;)V",
                         "(I)Ljava/lang/String"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        host::MethodSignature signature;
        EXPECT_FALSE(host::MethodSignature::parse(text, &signature));
    }
}

TEST(HostBridgeRegistration, ASignatureTheHostCannotCarryIsRefused) {
    // Built without being installed, since registration works on the host itself and does not pass
    // through the bridge.
    host::SimulatedHost simulated([](std::function<void()>) {});
    engine::LogCapture log;
    // Refusing here, with the method's name in the log, shows the mistake at registration instead
    // of at some later lookup.
    EXPECT_FALSE(simulated.registerStatic(host::kMainActivityClass, "wide", "(J)V"));
    EXPECT_TRUE(log.contains("wide"));
}

}  // namespace
