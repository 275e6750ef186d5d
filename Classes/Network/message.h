#pragma once
// One protocol frame in memory: the 16 header bytes exactly as on the wire,
// the body bytes and the bookkeeping the stores need. A plain value: every
// store keeps its own copy.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Network/NetEnums.h"

class message {
public:
    static constexpr uint32_t kHeaderSize = 16;
    // A frame body never exceeds this (a request: text plus its NUL).
    static constexpr uint32_t kMaxBodyLength = 102401;
    // Longest plain text a frame may carry.
    static constexpr uint32_t kMaxTextLength = 102400;

    // Fills header (id, sequence number 0, length, CRC) and body for a
    // request: the text and its NUL, or the JSON null text "null\n" and its
    // NUL when the text is empty. Texts of any size are encoded (pseudo
    // replies may be large); send() refuses frames over the limit.
    void client_encode(const std::string& text, uint32_t id);

    // Checks a body just read from the server and, for id >= 1, inflates it.
    // On success the body holds the plain text and a NUL, and the header's
    // length is the plain size. False on a zlib error, an oversized text or a
    // CRC mismatch.
    bool decode_msg(uint32_t id);

    uint32_t get_id() const { return field(0); }
    uint32_t get_length() const { return field(4); }
    uint32_t get_crc() const { return field(8); }
    uint32_t get_seqno() const { return field(12); }
    void set_id(uint32_t value) { set_field(0, value); }
    void set_length(uint32_t value) { set_field(4, value); }
    void set_crc(uint32_t value) { set_field(8, value); }
    void set_seqno(uint32_t value) { set_field(12, value); }

    std::array<uint8_t, kHeaderSize>& header() { return _header; }
    const std::array<uint8_t, kHeaderSize>& header() const { return _header; }

    // The body bytes: `length` bytes as read, or after decode/encode the text
    // followed by its NUL.
    std::string& body() { return _body; }
    const std::string& body() const { return _body; }
    // The body up to its first NUL.
    std::string body_text() const;

    // What goes on the wire, in place: the header and the first
    // min(length, kMaxBodyLength) body bytes. Views into this message, valid
    // while it lives and its header and body are left alone.
    std::array<std::string_view, 2> wire_parts() const;
    // The same bytes as one string.
    std::string wire_bytes() const;

    // Empties header, body and the answered-request fields.
    void clear_frame();

    // The connection a received frame came from; 0 for messages made locally.
    int32_t socket_id = 0;
    MsgResult result = MSG_RESULT_NONE;
    // For a reply: the request it answers; empty when no sent record matched.
    uint32_t answered_id = 0;
    std::string answered_body;

private:
    uint32_t field(int offset) const;
    void set_field(int offset, uint32_t value);

    std::array<uint8_t, kHeaderSize> _header{};
    std::string _body;
};
