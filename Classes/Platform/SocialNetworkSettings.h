#pragma once
// Where the social network lives for this deployment: the picture service
// whose "/<id>/picture?width=40&height=40" gives a 40 x 40 profile picture,
// the web host of the profile pages ("/app_scoped_user_id/<id>"), and the
// game's own pages on the social network and on the microblogging service
// (the options screen's buttons). Every address is https, or plain http to
// a loopback host (tests and the local server).

#include <string>

class SocialNetworkSettings {
public:
    std::string pictureService = "https://graph.facebook.com";
    std::string profileHost = "https://www.facebook.com";
    std::string socialPage = "https://www.facebook.com/pelmoran";
    std::string microblogPage = "https://twitter.com/pelmoran";

    // "scheme://host[:port]" in lower case, for an address that is https or
    // http to 127.0.0.1, localhost or [::1], with no user part; "" for any
    // other text.
    static std::string originOf(const std::string& address);
    static bool isAccepted(const std::string& address) { return !originOf(address).empty(); }
    // Whether the address lies on the host of one of the profile host and
    // the two pages.
    bool opensPage(const std::string& address) const;
};
