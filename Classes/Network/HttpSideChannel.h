#pragma once
// The plain-HTTP half of the connection: fetching the server list and gate
// files, the gate decision, and the server-list parse. Stateless; the
// connection manager keeps the results (zq_sockets). Runs on the caller's
// thread and blocks it for the transfer.

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Network/ServerInfo.h"

struct HttpSettings {
    long connect_timeout_s = 10;
    long total_timeout_s = 30;
    int attempts = 3;
    // Bodies above this abort the transfer (a bounded reader).
    std::size_t max_body_bytes = 4 * 1024 * 1024;
};

class HttpSideChannel {
public:
    // Growable response buffer of httpWriteCallback; keeps a NUL after data.
    struct Buffer {
        std::string data;
        std::size_t limit = 4 * 1024 * 1024;
    };

    // HTTP GET of url (no scheme means plain HTTP) with up to
    // settings.attempts tries; a non-2xx status is a failed try and every try
    // starts from an empty buffer. out = deal_php_str(body of the last try).
    // Returns 1 (0 is kept for a buffer that cannot be made, which cannot
    // happen here).
    static int32_t base_php(const std::string& url, std::string& out, const HttpSettings& settings = {});

    // libcurl write callback; appends to a Buffer, 0 aborts past its limit.
    static std::size_t httpWriteCallback(char* data, std::size_t size, std::size_t count, void* buffer);

    // The text from its first '{' on; empty when there is none.
    static std::string deal_php_str(const std::string& text);

    // The gate decision for one server name. Returns 1 and fills result when
    // an entry decided, 0 otherwise. An empty password or bypass word never
    // lets a client past maintenance.
    static int32_t deal_php_str(const std::string& gs_nick, const std::string& version, const std::string& password,
                                const std::string& text, Json::Value& result, const std::string& bypass_word);

    // Reads a text member: missing or non-text members are traced and leave
    // target unchanged.
    static void read_text(const Json::Value& object, const char* key, std::string& target);

    // Parses a server-list text. False when it does not parse as a JSON
    // object. Otherwise fills the list (entries in file order, names of the
    // asked language) and the games-service lookup address.
    static bool parse_server_list(const std::string& text, int32_t language, std::vector<ServerInfo>& list,
                                  std::string& gc_server_ip, std::string& gc_server_port);

    // Decimal value of a leading number, like atoi but without overflow.
    static int32_t leading_int(const std::string& text);

    // Compact JSON text with a trailing line feed.
    static std::string compact(const Json::Value& value);

    // GB2312 to UTF-8 through iconv; empty on any failure.
    static std::string convertGb2312ToUtf8(const std::string& text);
};
