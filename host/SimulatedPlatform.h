#pragma once
// The host's services as a phone would answer them, on a SimulatedHost:
// the publisher SDK's login, friends and payment; Google Play billing (the
// billing activity with its order states and signed purchase data); the
// games-service sign-in; the Facebook plugin's status texts, user info and
// friend list; sharing, web pages and local notifications. Everything is
// scriptable; what a test does not script answers like a signed-in phone.
//
// Ownership: the services' state is shared with the behaviours registered
// on the host, so the host may call them after this object is gone. The
// host must outlive this object; the signer is shared. Thread-safe; the
// natives the services post run on the main thread (SimulatedHost).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/SimulatedHost.h"

namespace host {

class PurchaseSigner;

// One reminder the host holds (addNotify), by id.
struct ScheduledNotification {
    std::string key;
    std::string text;
    int seconds = 0;
    int repeat = 0;
    bool operator==(const ScheduledNotification& other) const = default;
};

// The Facebook connect plugin's answers: getStatus(1), the four readiness
// flags ("TRUE" when ready), getUserInfo(0 / 1) and getFacebookFriends(0).
struct FacebookPluginState {
    std::string status = "CLOSED";
    std::string userInfoOK = "FALSE";
    std::string userInfoResponseOK = "FALSE";
    std::string friendInfoOK = "FALSE";
    std::string friendInfoResponseOK = "FALSE";
    std::string userId;
    std::string userName;
    std::string friendsJson;
};

class SimulatedPlatform {
public:
    static constexpr const char* kPackageName = "net.pelmoran.game";

    // Registers every service method on host (replacing earlier ones). A
    // null signer makes a fresh key pair.
    explicit SimulatedPlatform(SimulatedHost& host, std::shared_ptr<PurchaseSigner> signer = {});
    ~SimulatedPlatform();
    SimulatedPlatform(const SimulatedPlatform&) = delete;
    SimulatedPlatform& operator=(const SimulatedPlatform&) = delete;

    // --- publisher SDK (main activity) ---
    // loginOrvixgame answers with setUserInfo(token, userId, flag, id, name);
    // the Facebook pair is sent with flag 1, or absent with flag 0.
    void setSdkAccount(const std::string& token, const std::string& userId);
    void setSdkFacebookAccount(std::optional<std::pair<std::string, std::string>> idAndName);
    void setAnswersLogin(bool answers);
    // fetchFacebookFriends answers with returnFacebookFriends(ids); nullopt
    // sends an absent array.
    void setFacebookFriendIds(std::optional<std::vector<std::string>> ids);
    // startPayment answers with handlePaymentResult(result); nullopt: the
    // host never reports (a test posts it).
    void setPaymentResult(std::optional<int> result);

    // --- Google Play billing (billing activity) ---
    // requestInitProduct's answer.
    void setBillingReady(bool ready);
    void setPrice(const std::string& productId, const std::string& text);
    // getOrderState after a buy, one per call, the last repeated; "N"
    // before any buy. Default {"S"}.
    void setOrderStates(std::vector<std::string> states);
    // A buy makes purchase data for its product with a fresh order id,
    // signed by the signer; these replace that data (tampering, replays).
    void setPurchase(const std::string& data, const std::string& signature);
    std::string purchaseData() const;
    std::string purchaseSignature() const;
    // Signed purchase data of a product with a fresh order id.
    std::pair<std::string, std::string> makeSignedPurchase(const std::string& productId);
    PurchaseSigner& signer() const { return *_signer; }
    std::shared_ptr<PurchaseSigner> sharedSigner() const { return _signer; }

    // --- games service ---
    void setGamesService(bool authenticateOver, bool signedIn, const std::string& playerId,
                         const std::string& displayName);

    // --- Facebook plugin ---
    void setFacebookPlugin(const FacebookPluginState& state);
    FacebookPluginState facebookPlugin() const;
    // When true (the default) login(0, "login") opens the session at once:
    // status "OPENED" and every flag "TRUE". logout(1) closes it either way.
    void setFacebookLoginOpensSession(bool opens);

    // --- engine activity ---
    std::map<int, ScheduledNotification> scheduledNotifications() const;
    std::vector<std::string> openedUrls() const;

    // --- removed methods ---
    void removeMethod(const std::string& classPath, const std::string& methodName);
    void removeClass(const std::string& classPath);

    struct State;

private:
    void install();

    SimulatedHost& _host;
    std::shared_ptr<PurchaseSigner> _signer;
    std::shared_ptr<State> _state;
};

}  // namespace host
