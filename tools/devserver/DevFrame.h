#pragma once
// The server side of the frame codec, written apart from the client's.

#include <cstdint>
#include <string>

namespace devserver {

struct DevFrame {
    uint32_t id = 0;
    uint32_t length = 0;
    uint32_t crc = 0;
    uint32_t seqno = 0;
    std::string body;  // the raw body bytes

    static constexpr uint32_t kMaxBody = 102401;

    // A server frame: for id >= 1 the body is the zlib stream of text and the
    // CRC covers the text; otherwise the text is sent as it is.
    static std::string encode(uint32_t id, uint32_t seqno, const std::string& text);
    // Any header values, for broken frames.
    static std::string raw(uint32_t id, uint32_t length, uint32_t crc, uint32_t seqno, const std::string& body);
    static uint32_t crc32Of(const std::string& bytes);
    static uint32_t readLe(const unsigned char* p);
};

}  // namespace devserver
