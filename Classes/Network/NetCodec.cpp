/*
 * Packs and unpacks byte buffers with zlib, computes CRC-32 checksums, blanks credential values in
 * text bound for the log, and writes that log line. The two zlib wrappers size the output first,
 * let zlib fill it, then trim it, and leave it empty on failure. The masking makes one forward
 * pass with two helpers that find where a string or value ends, so it needs no valid JSON. No call
 * leaves state behind for the next.
 */
#include "Network/NetCodec.h"

#include <zlib.h>

#include <algorithm>
#include <array>

#include "engine/base/Log.h"

bool Compress(std::string_view plain, std::string& out) {
    // compressBound gives the worst-case packed size, so the buffer cannot be too small. `size`
    // goes in as the room available and comes back as the bytes written, which the final resize
    // trims to.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    out.assign(size, '\0');
    int rc = compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
                      static_cast<uLong>(plain.size()));
    if (rc != Z_OK) {
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

bool Uncompress(std::string_view packed, std::size_t capacity, std::string& out) {
    // The buffer never grows past `capacity`. With a capacity of 100, 40 plain bytes set `size` to
    // 40 and trim `out` to 40, while 101 plain bytes fail and leave it empty.
    out.assign(capacity, '\0');
    uLongf size = static_cast<uLongf>(capacity);
    int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                        static_cast<uLong>(packed.size()));
    if (rc != Z_OK) {
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

uint32_t frameCrc(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    return static_cast<uint32_t>(
        crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

namespace {

// "checkcodeandroid" carries a store receipt.
constexpr std::array<std::string_view, 7> kSecretKeys = {"pwd",       "token",    "gm_login_str",    "receipt",
                                                         "signature", "password", "checkcodeandroid"};
constexpr std::string_view kMask = "***";

// End of the JSON string starting at the quote at `start` (index after the
// closing quote, or the text size when unterminated).
std::size_t skipString(std::string_view text, std::size_t start) {
    std::size_t i = start + 1;
    while (i < text.size()) {
        if (text[i] == '\\') {
            // Stepping over the escaped character too keeps \" from ending the string. A backslash
            // at the very end moves `i` past the text, so the fallback returns text.size() and not
            // `i`.
            i += 2;
            continue;
        }
        if (text[i] == '"') return i + 1;
        ++i;
    }
    return text.size();
}

// End of the value starting at `start`: a string, a balanced object or
// array, or a bare token.
std::size_t skipValue(std::string_view text, std::size_t start) {
    if (start >= text.size()) return start;
    char c = text[start];
    if (c == '"') return skipString(text, start);
    if (c == '{' || c == '[') {
        // One counter serves both bracket kinds: {"a":[1]} counts 1, 2, 1, 0. Strings are skipped
        // whole, so a bracket inside quotes does not count.
        int depth = 0;
        std::size_t i = start;
        while (i < text.size()) {
            char d = text[i];
            if (d == '"') {
                i = skipString(text, i);
                continue;
            }
            if (d == '{' || d == '[') ++depth;
            if (d == '}' || d == ']') {
                if (--depth == 0) return i + 1;
            }
            ++i;
        }
        return text.size();
    }
    std::size_t i = start;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && text[i] != ' ' && text[i] != '\n' &&
           text[i] != '\r' && text[i] != '\t')
        ++i;
    return i;
}

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

std::string maskCredentials(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t end = skipString(text, i);
        std::string_view token = text.substr(i, end - i);
        out.append(token);
        i = end;
        // A lone quote at the end of the text gives a token of one character, for which size() - 2
        // would wrap around.
        if (token.size() < 2) continue;
        std::string_view name = token.substr(1, token.size() - 2);
        if (std::find(kSecretKeys.begin(), kSecretKeys.end(), name) == kSecretKeys.end()) continue;
        std::size_t j = i;
        while (j < text.size() && isSpace(text[j])) ++j;
        // Without a colon the string is a value, as in {"type":"token"}, and what follows is
        // copied as usual.
        if (j >= text.size() || text[j] != ':') continue;
        ++j;
        while (j < text.size() && isSpace(text[j])) ++j;
        out.append(text.substr(i, j - i));
        std::size_t valueEnd = skipValue(text, j);
        // The mask is a quoted string whatever the value's type was: "pwd": 123 becomes "pwd":
        // "***". Objects and arrays are replaced whole.
        if (valueEnd > j) {
            out.push_back('"');
            out.append(kMask);
            out.push_back('"');
        }
        i = valueEnd;
    }
    return out;
}

void netLogWrite(engine::LogPriority priority, const std::string& text) {
    engine::logPrint(priority, "net", "%s", text.c_str());
}
