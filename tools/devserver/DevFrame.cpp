/*
 * Builds frames of a 16-byte little-endian header and a body: encode chooses a plain or
 * zlib-packed body and raw puts the header before it. The length counts the body as sent, while
 * the checksum covers the text before packing.
 */
#include "tools/devserver/DevFrame.h"

#include <zlib.h>

namespace devserver {

uint32_t DevFrame::crc32Of(const std::string& bytes) {
    return static_cast<uint32_t>(
        ::crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

uint32_t DevFrame::readLe(const unsigned char* p) {
    // Each byte is widened before its shift, so a high bit in p[3] never lands in a signed int.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::string DevFrame::raw(uint32_t id, uint32_t length, uint32_t crc, uint32_t seqno, const std::string& body) {
    std::string out;
    for (uint32_t v : {id, length, crc, seqno})
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    return out + body;
}

std::string DevFrame::encode(uint32_t id, uint32_t seqno, const std::string& text) {
    // Read as signed, so 0 and ids from 0x80000000 up go out unpacked.
    if (static_cast<int32_t>(id) < 1) return raw(id, static_cast<uint32_t>(text.size()), crc32Of(text), seqno, text);
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
             static_cast<uLong>(text.size()));
    // size came in as the worst-case bound and now holds the packed length.
    packed.resize(size);
    return raw(id, static_cast<uint32_t>(packed.size()), crc32Of(text), seqno, packed);
}

}  // namespace devserver
