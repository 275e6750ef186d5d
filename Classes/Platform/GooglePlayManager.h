#pragma once
// The games-service login over Google Play games: the sign-in class's
// "getAuthenticateOver", the games activity's "isUserSignedIn", the main
// activity's player id and display name; a method the host lacks answers
// false or "". restartGame forgets the games id in memory, resets the
// connection and returns to the start-up scene; checkGame resets when the
// connection broke, else asks the stamina state on the hub.
//
// Ownership as LoginCenter. Main thread only.

#include "Platform/LoginCenter.h"

class GooglePlayManager : public LoginCenter {
public:
    // The main activity's "getPlayerId"; "" when missing.
    static std::string getPlayerGooglePlayID();

    bool init() override;
    // Logs and asks the main activity's "gameServicesSignIn".
    void authenticateLocalUser() override;
    std::string getPlayerDisplayName() override;
    bool getAuthenticateOver() override;
    bool getUserAuthenticated() override;
    void restartGame() override;
    void startGameFromLogin() override;
    void checkGame() override;

private:
    friend class LoginCenter;
    GooglePlayManager() = default;
};
