#pragma once
// The games-service login: answers the start-up and the account pages about
// the player's Google Play games account (sign-in over, signed in, player id
// and display name) and carries out the host's three requests: restart the
// game, start it from the login, check it when the app comes back. This base
// answers from its two fields; getInstance creates GooglePlayManager.
//
// Ownership: getInstance() creates the process-wide object on first use and
// never destroys it. Main thread only.

#include <string>

class LoginCenter {
public:
    static LoginCenter* getInstance();

    virtual ~LoginCenter() = default;

    virtual bool init() { return true; }
    virtual void authenticateLocalUser() {}
    // The games-service player id, for every implementation.
    virtual std::string getPlayerLoginID();
    virtual std::string getPlayerDisplayName() { return std::string(); }
    virtual bool getAuthenticateOver() { return _authenticateOver; }
    virtual bool getUserAuthenticated() { return _userAuthenticated; }
    virtual void restartGame() {}
    virtual void startGameFromLogin() {}
    virtual void checkGame() {}

protected:
    LoginCenter() = default;

    bool _authenticateOver = true;
    bool _userAuthenticated = false;
};
