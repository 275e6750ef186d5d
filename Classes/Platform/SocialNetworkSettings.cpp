/*
 * Reduces an address to its origin and uses that to decide whether it belongs to one of the
 * configured pages. originOf cuts the text into scheme, host and port, refuses what does not fit
 * and drops a default port, so that equal origins compare as equal strings. opensPage compares
 * origins alone, so path and query play no part.
 */
#include "Platform/SocialNetworkSettings.h"

#include <cctype>

namespace {

std::string lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 can have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool hostCharacters(const std::string& host) {
    if (host.empty()) return false;
    if (host == "[::1]") return true;
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    return true;
}

bool isLoopback(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

}  // namespace

std::string SocialNetworkSettings::originOf(const std::string& address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos) return std::string();
    const std::string scheme = lower(address.substr(0, schemeEnd));
    if (scheme != "https" && scheme != "http") return std::string();
    const std::size_t start = schemeEnd + 3;
    const std::size_t end = address.find_first_of("/?#", start);
    const std::string authority =
        lower(address.substr(start, end == std::string::npos ? std::string::npos : end - start));
    // A user part would let "https://trusted@elsewhere" pass as trusted.
    if (authority.find('@') != std::string::npos) return std::string();
    std::string host = authority;
    std::string port;
    const std::size_t colon = authority.rfind(':');
    // A colon with "]" after it lies inside the brackets and starts no port. "[::1]" therefore
    // stays whole, while "[::1]:8080" splits into host "[::1]" and port "8080".
    if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return std::string();
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::string();
    }
    if (!hostCharacters(host)) return std::string();
    if (scheme == "http" && !isLoopback(host)) return std::string();
    // The default depends on the scheme: port 80 is dropped for http but kept for https.
    const bool defaultPort = port.empty() || (scheme == "https" && port == "443") || (scheme == "http" && port == "80");
    return scheme + "://" + host + (defaultPort ? std::string() : ":" + port);
}

bool SocialNetworkSettings::opensPage(const std::string& address) const {
    const std::string origin = originOf(address);
    // Must come before the loop: a page whose own address is refused also has an empty origin, and
    // the two would compare as equal.
    if (origin.empty()) return false;
    for (const std::string* page : {&profileHost, &socialPage, &microblogPage})
        if (origin == originOf(*page)) return true;
    return false;
}
