/*
 * Downloads a text over HTTP, cuts it down to its JSON part and reads one of two documents from
 * it. base_php fills a Buffer through httpWriteCallback and hands the body to the one-argument
 * deal_php_str. That text then goes either to parse_server_list, which builds the server rows, or
 * to the longer deal_php_str, which picks the notice for one named server. Both parsers read
 * members through read_text, so a bad member leaves the preset value standing instead of throwing.
 */
#include "Network/HttpSideChannel.h"

#include <curl/curl.h>
#include <iconv.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>
#include <sstream>

#include "Network/JsonText.h"
#include "Network/NetCodec.h"
#include "Network/NetEnums.h"
#include "engine/base/Clock.h"

namespace {

// jsoncpp throws on misuse (e.g. a member look-up on an array); every walk of
// outside JSON goes through these guards.
int secondNumber(const std::string& text) {
    // sscanf stops at the first mismatch, so numbers it does not reach stay 0: "1.12.3" gives 12,
    // "2" gives 0.
    int major = 0, minor = 0, patch = 0;
    std::sscanf(text.c_str(), "%d.%d.%d", &major, &minor, &patch);
    return minor;
}

}  // namespace

std::size_t HttpSideChannel::httpWriteCallback(char* data, std::size_t size, std::size_t count, void* buffer) {
    auto* out = static_cast<Buffer*>(buffer);
    std::size_t n = size * count;
    // A body of exactly limit bytes still fits. Returning 0 for a non-empty block makes libcurl
    // fail the transfer, which base_php counts as a failed try.
    if (out->data.size() + n > out->limit) {
        NETTRACE("not enough memory (realloc returned NULL)");
        return 0;
    }
    out->data.append(data, n);
    return n;
}

int32_t HttpSideChannel::base_php(const std::string& url, std::string& out, const HttpSettings& settings) {
    double started = engine::clock().now();
    Buffer buffer;
    buffer.limit = settings.max_body_bytes;
    for (int attempt = 0; attempt < settings.attempts; ++attempt) {
        // A transfer that broke off has already appended bytes; without this the next body would
        // be joined onto them.
        buffer.data.clear();
        CURL* curl = curl_easy_init();
        // A handle that cannot be made uses up a try.
        if (!curl) continue;
        NETLOG(url);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpSideChannel::httpWriteCallback);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &buffer);
        // Keeps libcurl from using signals for its timeouts, which does not work reliably with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.connect_timeout_s);
        // Applies to one try and includes the connect phase. With the default settings three tries
        // can hold the caller for about 90 seconds.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, settings.total_timeout_s);
        // The addresses come from downloaded files: only web schemes.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Without it libcurl guesses the protocol from the host name when the address has no
        // scheme.
        curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "http");
        CURLcode rc = curl_easy_perform(curl);
        long status = 0;
        // Must come before the cleanup, which frees the handle. An HTTP error still ends in
        // CURLE_OK, so the status needs its own test. Redirects are not followed, so a 302 is a
        // failed try as well.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
        if (rc != CURLE_OK) {
            NETTRACE(std::string("curl_easy_perform() failed: ") + curl_easy_strerror(rc));
            continue;
        }
        if (status < 200 || status > 299) {
            NETTRACE("http status " + std::to_string(status) + " for " + url);
            // Otherwise the error page of the last try would be passed on as the result.
            buffer.data.clear();
            continue;
        }
        break;
    }
    // Runs whether or not a try succeeded, and the return value is 1 either way, so callers have
    // to look at out itself.
    out = deal_php_str(buffer.data);
    // Building the line copies the whole body, so it is done only when debug lines are kept. The
    // time covers all tries, not just the last.
    if (engine::logKept(engine::LogPriority::Debug)) {
        std::ostringstream line;
        line << maskCredentials(out)
             << "\n\r\n##get php ok ...\n###download time:" << (engine::clock().now() - started);
        NETLOG(line.str());
    }
    return 1;
}

// Drops whatever precedes the JSON: "abc{}" becomes "{}". Text after the closing brace stays.
std::string HttpSideChannel::deal_php_str(const std::string& text) {
    std::size_t brace = text.find('{');
    return brace == std::string::npos ? std::string() : text.substr(brace);
}

void HttpSideChannel::read_text(const Json::Value& object, const char* key, std::string& target) {
    // isObject has to come first, because isMember throws on an array or a text.
    if (!object.isObject() || !object.isMember(key)) {
        NETTRACE(std::string("json key not exist:") + key);
        return;
    }
    const Json::Value& value = object[key];
    // Numbers are not converted: a port written as 7000 instead of "7000" leaves the target as it
    // was.
    if (!value.isString()) {
        NETTRACE(std::string("json type error:") + key);
        return;
    }
    target = value.asString();
}

// The first entry with the asked name decides, and later duplicates are not looked at. Its tests
// run in a fixed order: maintenance, release version, check version, then update. When no entry
// matches, result is left untouched.
int32_t HttpSideChannel::deal_php_str(const std::string& gs_nick, const std::string& version,
                                      const std::string& password, const std::string& text, Json::Value& result,
                                      const std::string& bypass_word) {
    Json::Value root;
    if (!JsonText::parse(text, root) || !root.isObject() || !root.isMember("list") || !root["list"].isArray()) return 0;
    const Json::Value& list = root["list"];
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& entry = list[i];
        if (!entry.isObject()) continue;
        std::string gs_name, gs_ip, gs_port, check_gs_ip, check_gs_port, entry_version, check_version;
        std::string client_plist_url, check_client_plist_url, client_app_down_url, is_maintenance;
        // Preset so that an entry without its own gm_login_str falls back to the caller's word.
        std::string gm_login_str = bypass_word;
        read_text(entry, "gs_name", gs_name);
        read_text(entry, "gs_ip", gs_ip);
        read_text(entry, "gs_port", gs_port);
        read_text(entry, "check_gs_ip", check_gs_ip);
        read_text(entry, "check_gs_port", check_gs_port);
        read_text(entry, "version", entry_version);
        read_text(entry, "check_version", check_version);
        read_text(entry, "client_plist_url", client_plist_url);
        read_text(entry, "check_client_plist_url", check_client_plist_url);
        read_text(entry, "client_app_down_url", client_app_down_url);
        read_text(entry, "is_maintenance", is_maintenance);
        read_text(entry, "gm_login_str", gm_login_str);
        if (gs_name != gs_nick) continue;

        // An empty word would let every client without a password through.
        bool passes = !password.empty() && ((!gm_login_str.empty() && password == gm_login_str) ||
                                            (!bypass_word.empty() && password == bypass_word));
        result = Json::Value(Json::objectValue);
        if (is_maintenance == "1" && !passes) {
            result["noticetype"] = static_cast<int>(NOTICE_TYPE_MAINTENANCE);
            result["clientplisturl"] = client_plist_url;
            return 1;
        }
        // Versions are compared as text, so "1.2" and "1.2.0" differ. When both versions of the
        // entry equal the client's, the release address wins.
        if (version == entry_version) {
            result["noticetype"] = static_cast<int>(NOTICE_TYPE_CONNECT);
            result["clientplisturl"] = client_plist_url;
            result["ip"] = gs_ip;
            result["port"] = gs_port;
            return 1;
        }
        if (version == check_version) {
            result["noticetype"] = static_cast<int>(NOTICE_TYPE_CONNECT);
            result["clientplisturl"] = check_client_plist_url;
            result["ip"] = check_gs_ip;
            result["port"] = check_gs_port;
            return 1;
        }
        result["noticetype"] = static_cast<int>(NOTICE_TYPE_UPDATE);
        // The middle number chooses which version to offer. With version "1.2.5" and check_version
        // "1.3.2", a "1.3.0" client is sent to "1.3.2" and a "1.1.0" client to "1.2.5".
        if (secondNumber(version) == secondNumber(check_version)) {
            result["ver"] = check_version;
            result["clientplisturl"] = check_client_plist_url;
        } else {
            result["ver"] = entry_version;
            result["clientplisturl"] = client_plist_url;
        }
        result["url"] = client_app_down_url;
        return 1;
    }
    return 0;
}

int32_t HttpSideChannel::leading_int(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    bool negative = false;
    // Only one sign is consumed, so "--5" gives 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping at each digit keeps value small enough for the next multiplication.
        // "3000000000" gives 2147483647, and the negative limit is -2147483647.
        if (value > INT_MAX) {
            value = INT_MAX;
            break;
        }
    }
    return static_cast<int32_t>(negative ? -value : value);
}

bool HttpSideChannel::parse_server_list(const std::string& text, int32_t language, std::vector<ServerInfo>& list,
                                        std::string& gc_server_ip, std::string& gc_server_port) {
    // Cleared before parsing, so a failed parse leaves an empty list, while the two address
    // strings keep their values.
    list.clear();
    Json::Value root;
    if (!JsonText::parse(text, root) || !root.isObject()) return false;
    read_text(root, "gc_server_ip", gc_server_ip);
    read_text(root, "gc_server_port", gc_server_port);
    // A missing list still counts as success: the addresses are already stored and the list stays
    // empty.
    if (!root.isMember("list") || !root["list"].isArray()) return true;
    const char* name1Key;
    const char* name2Key;
    switch (language) {
        case 0:
            name1Key = "name1_zh_hans";
            name2Key = "name2_zh_hans";
            break;
        case 1:
            name1Key = "name1_en";
            name2Key = "name2_en";
            break;
        case 2:
            name1Key = "name1_de";
            name2Key = "name2_de";
            break;
        case 3:
            name1Key = "name1_fr";
            name2Key = "name2_fr";
            break;
        default:
            name1Key = "name1_zh_hant";
            name2Key = "name2_zh_hant";
            break;
    }
    const Json::Value& entries = root["list"];
    for (Json::ArrayIndex i = 0; i < entries.size(); ++i) {
        const Json::Value& entry = entries[i];
        ServerInfo info;
        read_text(entry, "server_id", info.server_id);
        read_text(entry, "name1", info.name1);
        read_text(entry, "name2", info.name2);
        // Must follow the plain names: a localized name replaces them, and an entry without one
        // keeps name1 and name2.
        read_text(entry, name1Key, info.name1);
        read_text(entry, name2Key, info.name2);
        read_text(entry, "state", info.state);
        read_text(entry, "gs_nick", info.gs_nick);
        read_text(entry, "php_url_str", info.php_url_str);
        read_text(entry, "php_ip_port", info.php_ip_port);
        std::string recommend;
        read_text(entry, "recommend", recommend);
        // A missing member leaves the text empty, which reads as 0.
        info.recommend = leading_int(recommend);
        list.push_back(std::move(info));
    }
    return true;
}

std::string HttpSideChannel::compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + "\n";
}

std::string HttpSideChannel::convertGb2312ToUtf8(const std::string& text) {
    iconv_t cd = iconv_open("UTF-8", "GB2312");
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    // iconv takes a pointer to non-const input, hence the copy.
    std::string in = text;
    // GB2312 uses at most 2 bytes per character, UTF-8 at most 3 for them.
    std::string out(text.size() * 2 + 2, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // An invalid or cut-off character discards the whole text, not just its tail.
    if (rc == static_cast<std::size_t>(-1)) return {};
    out.resize(out.size() - outLeft);
    // Text behind an embedded NUL is dropped, as a C string would end there.
    std::size_t nul = out.find('\0');
    if (nul != std::string::npos) out.resize(nul);
    return out;
}
