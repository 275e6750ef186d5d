/*
 * Plays the phone's services on a SimulatedHost by registering behaviours for methods of its Java
 * classes, with the scripted answers held in one State behind one mutex. The constructor runs
 * install(), which does the registering; setters then change the State, and a behaviour reads it
 * when its method is called, so a new setting counts from the next call on. Services that answer
 * through a native method collect the answer under the lock and post it after releasing it. A buy
 * does more than read: it makes and signs fresh purchase data and restarts the order states.
 */
#include "host/SimulatedPlatform.h"

#include <cctype>
#include <cstdio>
#include <mutex>
#include <tuple>

#include "host/HostClasses.h"
#include "host/PurchaseSigner.h"

namespace host {

namespace {

const char* kText = "()Ljava/lang/String;";
const char* kIndexText = "(I)Ljava/lang/String;";

// Product ids are the library's; anything unusual is left out of the JSON.
bool plainId(const std::string& id) {
    // Keeps quotes, backslashes and the like from breaking the JSON, and bounds the length so that
    // the text fits signedPurchase's 512-byte buffer. "shop.gem_10" passes; "gem-10" fails for its
    // hyphen, and the empty id fails too.
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
    return true;
}

}  // namespace

// Shared by the platform and the registered behaviours. Each access takes the mutex, since host
// calls and a test's setters may come from different threads.
struct SimulatedPlatform::State {
    mutable std::mutex mutex;
    // publisher SDK
    std::string sdkToken = "token-1001";
    std::string sdkUser = "sdk-1001";
    std::optional<std::pair<std::string, std::string>> sdkFacebook;
    bool answersLogin = true;
    // Starts as a present but empty list, which is a different answer from nullopt, sent as null.
    std::optional<std::vector<std::string>> friendIds = std::vector<std::string>();
    std::optional<int> paymentResult = 0;
    // billing
    bool billingReady = true;
    std::map<std::string, std::string> prices;
    std::vector<std::string> orderStates{"S"};
    // Index of the next answer; grows up to orderStates.size() and stays there, so it must be
    // clamped before use.
    std::size_t nextOrderState = 0;
    // Set by a buy and never cleared; setPurchase leaves it alone.
    bool bought = false;
    std::string purchaseData;
    std::string purchaseSignature;
    // Shared by buy and makeSignedPurchase, so their order ids do not collide.
    int orderCounter = 0;
    // games service
    bool authenticateOver = true;
    bool signedIn = true;
    std::string playerId = "g-1001";
    std::string displayName = "Player One";
    // Facebook plugin
    FacebookPluginState facebook;
    bool loginOpensSession = true;
    std::string facebookUser = "100001";
    std::string facebookName = "Ann";
    // engine activity
    std::map<int, ScheduledNotification> notifications;
    std::vector<std::string> urls;
};

namespace {

// Purchase data as the billing service writes it, with a fresh order id; the
// caller holds the state's lock.
std::pair<std::string, std::string> signedPurchase(int* orderCounter, const PurchaseSigner& signer,
                                                   const std::string& productId) {
    // Counting up before use makes the first order 1: order id GPA.5500-0001, token ptok-0001 and
    // time 1700000000001. Four digits are a minimum width, so order 10000 just prints longer.
    const int order = ++*orderCounter;
    char data[512];
    std::snprintf(data, sizeof data,
                  "{\"orderId\":\"GPA.5500-%04d\",\"packageName\":\"%s\",\"productId\":\"%s\","
                  "\"purchaseTime\":%lld,\"purchaseState\":0,\"purchaseToken\":\"ptok-%04d\"}",
                  order, SimulatedPlatform::kPackageName, plainId(productId) ? productId.c_str() : "",
                  1700000000000LL + order, order);
    return {data, signer.sign(data)};
}

}  // namespace

// install() copies the signer and state pointers into the behaviours, so both must be set before
// it runs.
SimulatedPlatform::SimulatedPlatform(SimulatedHost& host, std::shared_ptr<PurchaseSigner> signer)
    : _host(host),
      _signer(signer ? std::move(signer) : std::make_shared<PurchaseSigner>()),
      _state(std::make_shared<State>()) {
    install();
}

// Leaves the methods registered: the behaviours own shares of the state and the signer and go on
// answering with the last settings.
SimulatedPlatform::~SimulatedPlatform() = default;

void SimulatedPlatform::install() {
    // Local copies for the lambdas to capture, so that none of them holds this object. The host
    // stays a plain pointer, used by behaviours that the host itself runs.
    SimulatedHost* host = &_host;
    std::shared_ptr<State> state = _state;
    std::shared_ptr<PurchaseSigner> signer = _signer;
    // Runs read under the state's lock and returns its result by value, so nothing handed out
    // refers to guarded data. The mutex is not recursive: read must not call locked again, and
    // natives are posted after it returns, because a poster that ran its task at once could lead
    // back here.
    auto locked = [state](auto&& read) {
        std::lock_guard<std::mutex> lock(state->mutex);
        return read(*state);
    };

    // --- main activity ---
    host->registerSingletonGetter(kMainActivityClass);
    host->registerInstanceValue(kMainActivityClass, "getAppPackageName", kText, kPackageName);
    host->registerStatic(kMainActivityClass, "loginOrvixgame", "()V", [host, locked](const HostCall&) {
        HostArgs answer;
        // One lock for the whole answer, so a token and user id set together are not mixed with
        // older ones. With no Facebook account the five arguments end in 0, null, null.
        const bool answers = locked([&answer](State& s) {
            const bool facebook = s.sdkFacebook.has_value();
            answer = {HostValue(s.sdkToken), HostValue(s.sdkUser), HostValue(facebook ? 1 : 0),
                      facebook ? HostValue(s.sdkFacebook->first) : HostValue::null(),
                      facebook ? HostValue(s.sdkFacebook->second) : HostValue::null()};
            return s.answersLogin;
        });
        if (answers) host->postNative(kMainActivityClass, "setUserInfo", answer);
        return HostValue();
    });
    host->registerStatic(kMainActivityClass, "fetchFacebookFriends", "()V", [host, locked](const HostCall&) {
        HostValue ids = locked([](State& s) { return s.friendIds ? HostValue(*s.friendIds) : HostValue::null(); });
        host->postNative(kMainActivityClass, "returnFacebookFriends", {ids});
        return HostValue();
    });
    host->registerStatic(
        kMainActivityClass, "queryPaymentType",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    host->registerStatic(kMainActivityClass, "startPayment",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                         "String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;F)V",
                         [host, locked](const HostCall&) {
                             // The result is fixed at this call; a setPaymentResult made before
                             // the posted native runs does not change it.
                             std::optional<int> result = locked([](State& s) { return s.paymentResult; });
                             if (result) host->postNative(kMainActivityClass, "handlePaymentResult", {*result});
                             return HostValue();
                         });
    host->registerStatic(kMainActivityClass, "shareToFb",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                         [host](const HostCall&) {
                             host->postNative(kMainActivityClass, "handleShareFbResult");
                             return HostValue();
                         });
    host->registerStatic(kMainActivityClass, "rateUs", "()V");
    host->registerStatic(kMainActivityClass, "gameServicesSignIn", "()V", [locked](const HostCall&) {
        // Ends the waiting but leaves signedIn as scripted, so a finished sign-in without a user
        // can be played.
        locked([](State& s) { return s.authenticateOver = true; });
        return HostValue();
    });
    host->registerInstance(kMainActivityClass, "getPlayerId", kText, [locked](const HostCall&) {
        return HostValue(locked([](State& s) { return s.playerId; }));
    });
    host->registerInstance(kMainActivityClass, "getPlayerDisplayName", kText, [locked](const HostCall&) {
        return HostValue(locked([](State& s) { return s.displayName; }));
    });
    host->registerInstance(kMainActivityClass, "getPurchaseData", kText, [locked](const HostCall&) {
        return HostValue(locked([](State& s) { return s.purchaseData; }));
    });
    host->registerInstance(kMainActivityClass, "getSignature", kText, [locked](const HostCall&) {
        return HostValue(locked([](State& s) { return s.purchaseSignature; }));
    });
    host->registerInstance(kMainActivityClass, "reConnectGoogleIAB", "()V");

    // --- billing activity, reached through the main activity's getter ---
    host->registerStaticValue(kMainActivityClass, "getGooglePlayIABActivity", kObjectGetterSignature,
                              HostValue(host->newObject(kBillingActivityClass)));
    host->registerInstance(
        kBillingActivityClass, "requestInitProduct", "([Ljava/lang/String;)Z",
        [locked](const HostCall&) { return HostValue(locked([](State& s) { return s.billingReady; })); });
    // Posts no native: the outcome shows in getOrderState on this object and in getPurchaseData
    // and getSignature on the main activity.
    host->registerInstance(
        kBillingActivityClass, "buy", "(Ljava/lang/String;)V", [signer, locked](const HostCall& call) {
            const std::string product = call.args.empty() ? std::string() : call.args[0].asText();
            // Data, signature and the restart of the order states change under one lock, so a new
            // purchase is not seen with states left over from the last one.
            locked([&](State& s) {
                std::tie(s.purchaseData, s.purchaseSignature) = signedPurchase(&s.orderCounter, *signer, product);
                s.bought = true;
                s.nextOrderState = 0;
                return 0;
            });
            return HostValue();
        });
    host->registerInstance(kBillingActivityClass, "getOrderState", kText, [locked](const HostCall&) {
        return HostValue(locked([](State& s) {
            // The empty check also guards the next line, where size() - 1 would wrap round for an
            // empty list.
            if (!s.bought || s.orderStates.empty()) return std::string("N");
            // With states {"P", "S"} the index goes 0, 1, 2: the first call takes entry 0, "P",
            // the second entry 1, "S", and from the third on min(2, 1) = 1 repeats "S".
            const std::string answer = s.orderStates[std::min(s.nextOrderState, s.orderStates.size() - 1)];
            if (s.nextOrderState < s.orderStates.size()) ++s.nextOrderState;
            return answer;
        }));
    });
    host->registerInstance(kBillingActivityClass, "getPrice", "(Ljava/lang/String;)Ljava/lang/String;",
                           [locked](const HostCall& call) {
                               const std::string product = call.args.empty() ? std::string() : call.args[0].asText();
                               return HostValue(locked([&product](State& s) {
                                   auto it = s.prices.find(product);
                                   return it == s.prices.end() ? std::string("$0.99") : it->second;
                               }));
                           });

    // --- games service ---
    host->registerStatic(kGamesServiceHelperClass, "getAuthenticateOver", "()Z", [locked](const HostCall&) {
        return HostValue(locked([](State& s) { return s.authenticateOver; }));
    });
    host->registerStaticValue(kGamesServiceActivityClass, "getBaseGameActivity", kObjectGetterSignature,
                              HostValue(host->newObject(kGamesServiceActivityClass)));
    // Looked up on the sign-in class, called on the activity object.
    host->registerInstance(kGamesServiceHelperClass, "isUserSignedIn", "()Z", [locked](const HostCall&) {
        return HostValue(locked([](State& s) { return s.signedIn; }));
    });

    // --- Facebook plugins ---
    host->registerStatic(kFacebookConnectPluginClass, "login", "(ILjava/lang/String;)V", [locked](const HostCall&) {
        locked([](State& s) {
            if (!s.loginOpensSession) return 0;
            s.facebook.status = "OPENED";
            s.facebook.userInfoOK = s.facebook.userInfoResponseOK = "TRUE";
            s.facebook.friendInfoOK = s.facebook.friendInfoResponseOK = "TRUE";
            // Fills in only what is empty, so an id, name or friend list from setFacebookPlugin
            // survives the login. "[]" is a JSON list with no friends; an empty text would not be
            // JSON.
            if (s.facebook.userId.empty()) s.facebook.userId = s.facebookUser;
            if (s.facebook.userName.empty()) s.facebook.userName = s.facebookName;
            if (s.facebook.friendsJson.empty()) s.facebook.friendsJson = "[]";
            return 0;
        });
        return HostValue();
    });
    host->registerStatic(kFacebookConnectPluginClass, "logout", "(I)V", [locked](const HostCall&) {
        locked([](State& s) {
            // The id, name and friend list stay, so they can be read after a logout and the next
            // login keeps them.
            s.facebook.status = "CLOSED";
            s.facebook.userInfoOK = s.facebook.userInfoResponseOK = "FALSE";
            s.facebook.friendInfoOK = s.facebook.friendInfoResponseOK = "FALSE";
            return 0;
        });
        return HostValue();
    });
    host->registerStatic(kFacebookConnectPluginClass, "getStatus", kIndexText, [locked](const HostCall&) {
        return HostValue(locked([](State& s) { return s.facebook.status; }));
    });
    host->registerStatic(kFacebookConnectPluginClass, "getUserInfo", kIndexText, [locked](const HostCall& call) {
        // A call without arguments counts as index 0, the id; an index other than 0 gives the
        // name.
        const int index = call.args.empty() ? 0 : call.args[0].asInt();
        return HostValue(locked([index](State& s) { return index == 0 ? s.facebook.userId : s.facebook.userName; }));
    });
    const std::pair<const char*, std::string FacebookPluginState::*> flags[] = {
        {"getIsUserInfoOK", &FacebookPluginState::userInfoOK},
        {"getIsUserInfoResponseOK", &FacebookPluginState::userInfoResponseOK},
        {"getIsUserFriendInfoOK", &FacebookPluginState::friendInfoOK},
        {"getIsUserFriendInfoResponseOK", &FacebookPluginState::friendInfoResponseOK},
        {"getFacebookFriends", &FacebookPluginState::friendsJson},
    };
    for (const auto& [name, field] : flags) {
        // A plain copy to capture, as not every compiler lets a lambda capture a structured
        // binding. It is held by value, so the table may go when install() returns.
        auto member = field;
        host->registerStatic(kFacebookConnectPluginClass, name, kIndexText, [locked, member](const HostCall&) {
            return HostValue(locked([member](State& s) { return s.facebook.*member; }));
        });
    }
    host->registerStaticValue(kFacebookSendRequestsPluginClass, "getIsInviteFriendsOK", kIndexText, "FALSE");
    host->registerStatic(kFacebookSendRequestsPluginClass, "sendRequests", "(I)V");
    host->registerStatic(kFacebookPickFriendPluginClass, "pickFriend", "(I)V");
    host->registerStatic(
        kFacebookPostPluginClass, "postStatus",
        "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    host->registerStatic(kFacebookPostPluginClass, "uploadLocalImage", "(I)V");

    // --- engine activity ---
    host->registerStatic(kEngineActivityClass, "addNotify", "(Ljava/lang/String;Ljava/lang/String;III)V",
                         [locked](const HostCall& call) {
                             // The arguments come as key, text, seconds, id, repeat, so the id
                             // sits between the two numbers that are stored. ("gift", "Come back",
                             // 60, 7, 1) is kept under 7 with seconds 60 and repeat 1. A call with
                             // another number of arguments is ignored.
                             if (call.args.size() != 5) return HostValue();
                             ScheduledNotification notification{call.args[0].asText(), call.args[1].asText(),
                                                                call.args[2].asInt(), call.args[4].asInt()};
                             const int id = call.args[3].asInt();
                             // A second reminder with the same id replaces the first. The comma
                             // makes the lambda return 0 instead of a copy of the notification.
                             locked([&](State& s) { return s.notifications[id] = notification, 0; });
                             return HostValue();
                         });
    host->registerStatic(kEngineActivityClass, "stopNotify", "()V", [locked](const HostCall&) {
        locked([](State& s) { return s.notifications.clear(), 0; });
        return HostValue();
    });
    host->registerStatic(kEngineActivityClass, "openUrl", "(Ljava/lang/String;)V", [locked](const HostCall& call) {
        const std::string url = call.args.empty() ? std::string() : call.args[0].asText();
        locked([&url](State& s) { return s.urls.push_back(url), 0; });
        return HostValue();
    });
    host->registerStatic(kEngineActivityClass, "deleteFrame",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
}

// Both change under one lock, so a login sees the old pair or the new one. An answer already
// posted keeps the old values.
void SimulatedPlatform::setSdkAccount(const std::string& token, const std::string& userId) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->sdkToken = token;
    _state->sdkUser = userId;
}

void SimulatedPlatform::setSdkFacebookAccount(std::optional<std::pair<std::string, std::string>> idAndName) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->sdkFacebook = std::move(idAndName);
}

void SimulatedPlatform::setAnswersLogin(bool answers) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->answersLogin = answers;
}

void SimulatedPlatform::setFacebookFriendIds(std::optional<std::vector<std::string>> ids) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->friendIds = std::move(ids);
}

void SimulatedPlatform::setPaymentResult(std::optional<int> result) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->paymentResult = result;
}

void SimulatedPlatform::setBillingReady(bool ready) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->billingReady = ready;
}

void SimulatedPlatform::setPrice(const std::string& productId, const std::string& text) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->prices[productId] = text;
}

// Starts again from the first state, even in the middle of a purchase, but does not count as a
// buy: before one the answer stays "N". An empty list answers "N" after a buy too.
void SimulatedPlatform::setOrderStates(std::vector<std::string> states) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->orderStates = std::move(states);
    _state->nextOrderState = 0;
}

// Lasts until the next buy, which overwrites both texts, so call this after the buy it is meant to
// alter.
void SimulatedPlatform::setPurchase(const std::string& data, const std::string& signature) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->purchaseData = data;
    _state->purchaseSignature = signature;
}

std::string SimulatedPlatform::purchaseData() const {
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->purchaseData;
}

std::string SimulatedPlatform::purchaseSignature() const {
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->purchaseSignature;
}

// Leaves the stored purchase as it is; pass the pair to setPurchase to have the host serve it. It
// uses up an order number: after one buy it gives GPA.5500-0002, and the next buy gets 0003.
std::pair<std::string, std::string> SimulatedPlatform::makeSignedPurchase(const std::string& productId) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    return signedPurchase(&_state->orderCounter, *_signer, productId);
}

void SimulatedPlatform::setGamesService(bool authenticateOver, bool signedIn, const std::string& playerId,
                                        const std::string& displayName) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->authenticateOver = authenticateOver;
    _state->signedIn = signedIn;
    _state->playerId = playerId;
    _state->displayName = displayName;
}

// Replaces the whole plugin state, so fields left at their defaults undo earlier ones. To change
// one field, start from facebookPlugin().
void SimulatedPlatform::setFacebookPlugin(const FacebookPluginState& state) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->facebook = state;
}

FacebookPluginState SimulatedPlatform::facebookPlugin() const {
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->facebook;
}

void SimulatedPlatform::setFacebookLoginOpensSession(bool opens) {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->loginOpensSession = opens;
}

std::map<int, ScheduledNotification> SimulatedPlatform::scheduledNotifications() const {
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->notifications;
}

std::vector<std::string> SimulatedPlatform::openedUrls() const {
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->urls;
}

// Later lookups then fail as on a host that lacks the method. An empty methodName removes the
// whole class, as removeClass does.
void SimulatedPlatform::removeMethod(const std::string& classPath, const std::string& methodName) {
    _host.unregisterAll(classPath, methodName);
}

void SimulatedPlatform::removeClass(const std::string& classPath) { _host.unregisterAll(classPath); }

}  // namespace host
