/*
 * Checks the calls in both directions between the game and the simulated host. Outgoing calls go
 * through PlatformHost, which looks a method up by class, name and signature, and the tests read
 * the result back from the host's call records and the log. Incoming calls are invoked by class
 * path and method name on the native registry, as the host would, and the tests watch what reaches
 * the friends delegate or the Facebook controller. Both sides share the fixture's simulated host
 * and some singletons, so a case that depends on clean records clears them right before it acts.
 */
#include <set>
#include <utility>

#include "Platform/FacebookFriendsDelegate.h"
#include "Platform/PlatformHost.h"
#include "Platform/PlatformNatives.h"
#include "PlatformFixture.h"

namespace {

using host::HostArgs;
using host::HostValue;

class HostBoundary : public PlatformTest {};

// Each case registers one probe method, or leaves it out, and calls it through the matching
// PlatformHost entry. A found method gives a filled optional even when it returns void, so an
// empty optional means that nothing was called.
TEST_F(HostBoundary, EveryCallIsLookedUpAndAMissingMethodIsLoggedAndSkipped) {
    struct Case {
        const char* name;
        bool registered;
        bool instance;
        // A default-constructed value stands for a void answer, which is why the "static void"
        // case can be compared like the others.
        HostValue answer;
        std::string signature;
    };
    const Case cases[] = {
        {"static void", true, false, HostValue(), "()V"},
        {"static text", true, false, HostValue("OPENED"), "(I)Ljava/lang/String;"},
        {"static flag", true, false, HostValue(true), "()Z"},
        {"static int", true, false, HostValue(42), "()I"},
        {"instance text", true, true, HostValue("g-77"), "()Ljava/lang/String;"},
        {"missing static", false, false, HostValue(), "()V"},
        {"missing instance", false, true, HostValue(), "()Ljava/lang/String;"},
    };
    // Instance calls first fetch their object from this getter, so it must exist before the loop.
    // The returned object is kept to prove which target received the call.
    const host::HostObject activity = host.registerSingletonGetter(host::kMainActivityClass);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string method = std::string("probe") + (c.instance ? "Instance" : "Static");
        // Cases share the two names probeStatic and probeInstance. Without this, "missing static"
        // would still find the method that "static int" registered.
        host.unregisterAll(host::kMainActivityClass, method);
        if (c.registered) {
            if (c.instance)
                host.registerInstanceValue(host::kMainActivityClass, method, c.signature, c.answer);
            else
                host.registerStaticValue(host::kMainActivityClass, method, c.signature, c.answer);
        }
        // Records and log must hold this case alone, or the count of exactly one call and the
        // search for "is null" would see earlier cases.
        host.clearRecords();
        app.log().clear();
        // Finding "(I)" at position 0 means that the signature takes one int, so a single 1 is
        // passed. The other signatures in the table take nothing.
        const HostArgs args = c.signature.rfind("(I)", 0) == 0 ? HostArgs{HostValue(1)} : HostArgs{};
        const std::optional<HostValue> result =
            c.instance ? PlatformHost::callMainActivity(method.c_str(), c.signature.c_str(), args)
                       : PlatformHost::callStatic(host::kMainActivityClass, method.c_str(), c.signature.c_str(), args);
        const std::vector<host::HostCall> calls = host.callsTo(method);
        if (!c.registered) {
            EXPECT_FALSE(result.has_value());
            EXPECT_TRUE(calls.empty());
            // The logged line starts with the method's name, for example "probeStatic is null".
            EXPECT_TRUE(app.log().contains(method + " is null"));
            continue;
        }
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.answer);
        // Must stop the test on failure, because the lines below index the first record.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].signature, c.signature);
        EXPECT_EQ(calls[0].isStatic, !c.instance);
        EXPECT_EQ(calls[0].args, args);
        if (c.instance) EXPECT_EQ(calls[0].target, activity) << "called on the getter's object";
        EXPECT_FALSE(app.log().contains("is null"));
    }
}

// An instance call has two steps, the static getInstance and then the method on its answer. Here
// the first step fails in two ways, and both must end in the same log line, no call and an empty
// text.
TEST_F(HostBoundary, AnInstanceCallWithoutItsGetterOrObjectCallsNothing) {
    // The wanted method does exist, so a count of zero can only come from the failed getter.
    host.registerInstanceValue(host::kMainActivityClass, "getPlayerId", "()Ljava/lang/String;", HostValue("g-1"));
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        const char* line;
    } cases[] = {
        {"getter missing", [&] { host.unregisterAll(host::kMainActivityClass, "getInstance"); }, "getInstance is null"},
        {"getter answers no object",
         [&] {
             // Puts back the getter that the first case removed, now answering null, so this case
             // reaches the check on the object and not the one on the method.
             host.registerStaticValue(host::kMainActivityClass, "getInstance", host::kObjectGetterSignature,
                                      HostValue::null());
         },
         "getInstance is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt();
        host.clearRecords();
        app.log().clear();
        EXPECT_EQ(PlatformHost::text(PlatformHost::callMainActivity("getPlayerId", "()Ljava/lang/String;")), "");
        EXPECT_EQ(host.callCount("getPlayerId"), 0u);
        EXPECT_TRUE(app.log().contains(c.line));
    }
}

// The return type takes part in the lookup: a method registered as returning a flag (Z) isn't
// found by a call that expects void (V), though name and parameters agree.
TEST_F(HostBoundary, TheSignatureMustMatchExactly) {
    // The simulated phone brings its own openUrl. It has to go first, or the call could find that
    // one.
    platform.removeMethod(host::kEngineActivityClass, "openUrl");
    host.registerStatic(host::kEngineActivityClass, "openUrl", "(Ljava/lang/String;)Z");
    EXPECT_FALSE(PlatformHost::callStatic(host::kEngineActivityClass, "openUrl", "(Ljava/lang/String;)V",
                                          {HostValue("https://www.facebook.com/pelmoran")})
                     .has_value());
    EXPECT_EQ(host.callCount("openUrl"), 0u);
}

// Comparing whole sets fails in both directions, for an entry that is absent from the table and
// for a new one not listed here. Whoever adds a native has to extend this list too.
TEST_F(HostBoundary, EveryNativeOfTheBridgeIsRegistered) {
    const std::set<std::pair<std::string, std::string>> expected = {
        {host::kMainActivityClass, "setUserInfo"},
        {host::kMainActivityClass, "switchAccount"},
        {host::kMainActivityClass, "handleRelateResult"},
        {host::kMainActivityClass, "userLogout"},
        {host::kMainActivityClass, "returnFacebookFriends"},
        {host::kMainActivityClass, "handleShareFbResult"},
        {host::kFacebookConnectPluginClass, "nativeCallback"},
        {host::kMainActivityClass, "restartGame"},
        {host::kMainActivityClass, "startGameFromLogin"},
        {host::kMainActivityClass, "checkGame"},
        {host::kGamesServiceActivityClass, "getLocalPlayerID"},
        {host::kGamesServiceActivityClass, "getPlayerID"},
        {host::kMainActivityClass, "handlePaymentResult"},
        {host::kBillingActivityClass, "getPriceListOk"},
        {host::kBillingActivityClass, "connectFailed"},
        {host::kBillingActivityClass, "getProductIDList"},
        {host::kBillingActivityClass, "checkUnfinishPurchase"},
        {host::kEngineActivityClass, "scheduleNotify"},
    };
    std::set<std::pair<std::string, std::string>> table;
    for (const PlatformNatives::Entry& entry : PlatformNatives::table()) table.emplace(entry.classPath, entry.method);
    EXPECT_EQ(table, expected);
    // The table only declares the natives. This confirms that registerAll, run by the fixture's
    // SetUp, put them into the registry.
    for (const auto& [classPath, method] : expected)
        EXPECT_TRUE(host::NativeRegistry::instance().has(classPath, method)) << method;
}

// Records what the host related.
class RelateProbe : public FacebookFriendsDelegate {
public:
    void facebookFriendsUpdate(const std::string& id, const std::string& name,
                               const engine::VariantList& friends) override {
        // Packs a call into one text, so that id 100001, name Ann and two friends become
        // "100001|Ann|2".
        calls.push_back(id + "|" + name + "|" + std::to_string(friends.size()));
        for (const engine::Variant& friendId : friends) ids.push_back(friendId.asString());
    }
    std::vector<std::string> calls;
    std::vector<std::string> ids;
};

// Null and empty differ here. A null id or name blanks both texts and drops the friends, giving
// "||0", while empty texts count as present and keep the two friends, giving "||2". A null array
// alone costs only the friends, and an empty argument list behaves like nulls.
TEST_F(HostBoundary, AbsentStringsAndArraysArriveAbsent) {
    struct Case {
        const char* name;
        HostArgs args;
        std::string call;
        std::vector<std::string> ids;
    };
    const std::vector<std::string> two = {"1001", "1002"};
    const Case cases[] = {
        {"all present", {HostValue("100001"), HostValue("Ann"), HostValue(two)}, "100001|Ann|2", two},
        {"absent array", {HostValue("100001"), HostValue("Ann"), HostValue::null()}, "100001|Ann|0", {}},
        {"absent name", {HostValue("100001"), HostValue::null(), HostValue(two)}, "||0", {}},
        {"absent id", {HostValue::null(), HostValue("Ann"), HostValue(two)}, "||0", {}},
        {"empty texts are present", {HostValue(""), HostValue(""), HostValue(two)}, "||2", two},
        {"nothing at all", {}, "||0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RelateProbe probe;
        // Registered again for each case because the manager drops its delegate after telling it
        // once. That also keeps it from holding a pointer to a probe that dies at the end of the
        // pass.
        ThirdPartySDKManager::getInstance()->setFacebookFriendsDelegate(&probe);
        ASSERT_TRUE(host::NativeRegistry::instance().invoke(host::kMainActivityClass, "handleRelateResult", c.args));
        EXPECT_EQ(probe.calls, std::vector<std::string>{c.call});
        EXPECT_EQ(probe.ids, c.ids);
        EXPECT_EQ(ThirdPartySDKManager::getInstance()->getFacebookFriendsDelegate(), nullptr) << "told once";
    }
}

// The probe is deliberately never handed to the manager, so the native runs with no delegate to
// tell.
TEST_F(HostBoundary, ARelatedAccountWithoutARegisteredScreenChangesNothing) {
    RelateProbe probe;
    host::NativeRegistry::instance().invoke(host::kMainActivityClass, "handleRelateResult",
                                            {HostValue("100001"), HostValue("Ann"), HostValue::null()});
    EXPECT_TRUE(probe.calls.empty());
}

TEST_F(HostBoundary, TheSocialPluginsCallbackHasNoEffect) {
    FacebookController* facebook = FacebookController::getInstance();
    // Gives the callback a session that it could disturb. The checks after the loop compare
    // against this account.
    facebook->loginWithFacebookAccount("100001", "Ann");
    for (const HostArgs& args :
         {HostArgs{}, HostArgs{HostValue(3), HostValue("anything")}, HostArgs{HostValue(0), HostValue::null()}}) {
        const std::optional<HostValue> result =
            host::NativeRegistry::instance().invoke(host::kFacebookConnectPluginClass, "nativeCallback", args);
        // A filled optional shows that the native was found and run; the void inside it is its
        // answer.
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->isVoid());
    }
    EXPECT_TRUE(facebook->isAccountLogged());
    EXPECT_EQ(facebook->getFacebookID(), "100001");
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
