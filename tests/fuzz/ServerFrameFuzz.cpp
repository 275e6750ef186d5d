// libFuzzer entry: the input is what a server wrote on the game connection.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ServerFrameFeed.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ServerFrameFeed::feed(data, size);
    return 0;
}

#ifdef GAME_LIBFUZZER
#include <random>
#include <string_view>

#include "Network/NetCodec.h"

extern "C" std::size_t LLVMFuzzerMutate(uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Formatting every received body into a log line is part of the path;
    // writing it out is not.
    engine::setLogSink([](const engine::LogLine&) {});
    return 0;
}

namespace {

uint32_t readLe(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void writeLe(std::string& out, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>(v >> (8 * i));
}

}  // namespace

// Compressed bodies hide their JSON from byte mutations: now and then pick a
// frame, mutate its plain text and pack it again with a matching CRC, so the
// login and push rules behind inflate get exercised.
extern "C" std::size_t LLVMFuzzerCustomMutator(uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::minstd_rand random(seed);
    if (random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::size_t frames[64];
    std::size_t count = 0;
    for (std::size_t pos = 0; pos + 16 <= size && count < 64;) {
        uint32_t length = readLe(data + pos + 4);
        if (length > size - pos - 16) break;
        frames[count++] = pos;
        pos += 16 + length;
    }
    if (count == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::size_t at = frames[random() % count];
    uint32_t id = readLe(data + at);
    uint32_t length = readLe(data + at + 4);
    std::string_view body(reinterpret_cast<const char*>(data + at + 16), length);
    std::string plain;
    if (static_cast<int32_t>(id) < 1 || !Uncompress(body, 4096, plain)) return LLVMFuzzerMutate(data, size, maxSize);
    std::size_t used = plain.size();
    plain.resize(used * 2 + 16);
    plain.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(plain.data()), used, plain.size()));
    std::string packed;
    if (!Compress(plain, packed)) return LLVMFuzzerMutate(data, size, maxSize);
    std::string frame(reinterpret_cast<const char*>(data + at), 16);
    writeLe(frame, 4, static_cast<uint32_t>(packed.size()));
    writeLe(frame, 8, frameCrc(plain));
    frame += packed;
    std::string out(reinterpret_cast<const char*>(data), at);
    out += frame;
    out.append(reinterpret_cast<const char*>(data + at + 16 + length), size - at - 16 - length);
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
#endif
