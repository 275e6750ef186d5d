#include "Network/message.h"

#include <algorithm>

#include "Network/NetCodec.h"

namespace {
// Room for the inflated text; one byte more than a frame may carry tells an
// oversized body from a fitting one.
constexpr std::size_t kInflateCapacity = 102417;
}  // namespace

uint32_t message::field(int offset) const {
    return static_cast<uint32_t>(_header[offset]) | static_cast<uint32_t>(_header[offset + 1]) << 8 |
           static_cast<uint32_t>(_header[offset + 2]) << 16 | static_cast<uint32_t>(_header[offset + 3]) << 24;
}

void message::set_field(int offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) _header[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void message::client_encode(const std::string& text, uint32_t id) {
    // One allocation and one copy of the text: the body is reserved whole and
    // filled in place, so a large request is not moved again for its NUL.
    const std::string_view source = text.empty() ? std::string_view("null\n") : std::string_view(text);
    _body.clear();
    _body.reserve(source.size() + 1);
    _body.append(source);
    _body.push_back('\0');
    set_id(id);
    set_seqno(0);
    set_length(static_cast<uint32_t>(_body.size()));
    set_crc(frameCrc(_body));
}

bool message::decode_msg(uint32_t id) {
    uint32_t length = get_length();
    if (_body.size() < length) return false;
    std::string_view raw(_body.data(), length);
    if (static_cast<int32_t>(id) >= 1) {
        std::string plain;
        if (!Uncompress(raw, kInflateCapacity, plain)) {
            NETTRACE("uncompress failed.");
            return false;
        }
        NETTRACE("压缩比例前 大小=" + std::to_string(length) + "  解压后的大小=" + std::to_string(plain.size()));
        set_length(static_cast<uint32_t>(plain.size()));
        if (plain.size() > kMaxTextLength) return false;
        uint32_t crc = frameCrc(plain);
        _body = std::move(plain);
        _body.push_back('\0');
        return crc == get_crc();
    }
    if (static_cast<uint64_t>(length) + 1 > kMaxBodyLength) return false;
    _body.resize(length);
    uint32_t crc = frameCrc(_body);
    _body.push_back('\0');
    return crc == get_crc();
}

std::string message::body_text() const {
    std::size_t nul = _body.find('\0');
    return nul == std::string::npos ? _body : _body.substr(0, nul);
}

std::array<std::string_view, 2> message::wire_parts() const {
    std::size_t n = std::min<std::size_t>({get_length(), kMaxBodyLength, _body.size()});
    return {std::string_view(reinterpret_cast<const char*>(_header.data()), kHeaderSize),
            std::string_view(_body.data(), n)};
}

std::string message::wire_bytes() const {
    auto [head, body] = wire_parts();
    std::string out;
    out.reserve(head.size() + body.size());
    out.append(head);
    out.append(body);
    return out;
}

void message::clear_frame() {
    _header.fill(0);
    _body.clear();
    answered_id = 0;
    answered_body.clear();
}
