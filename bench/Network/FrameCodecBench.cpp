// Encoding a request, beside its floor, and decoding a server frame (inflate
// and CRC) for 1 KB and 100 KB bodies.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "Network/MsgCatalogue.h"
#include "Network/NetCodec.h"
#include "Network/message.h"
#include "engine/base/Log.h"

namespace {

// Reply-like JSON of about `size` bytes; varied enough that zlib has work.
std::string jsonBody(std::size_t size) {
    std::string text = "{\"list\":[";
    for (unsigned i = 0; text.size() + 64 < size; ++i) {
        if (i) text += ',';
        text += "{\"id\":" + std::to_string(i * 7919 % 100003) + ",\"name\":\"item" + std::to_string(i) +
                "\",\"v\":" + std::to_string((i * 2654435761u) >> 12) + "}";
    }
    text += "]}";
    text.append(size > text.size() ? size - text.size() : 0, ' ');
    return text;
}

// A request as the send path makes it: a fresh message, encoded, and the
// header and body the socket writes.
void BM_EncodeRequest(benchmark::State& state) {
    engine::setLogSink([](const engine::LogLine&) {});
    const std::string text = jsonBody(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        message msg;
        msg.client_encode(text, MSG_PLAYER_STATUS);
        auto parts = msg.wire_parts();
        benchmark::DoNotOptimize(parts);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EncodeRequest)->Arg(1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);

// The same with the wire bytes gathered into one string.
void BM_EncodeRequestWireBytes(benchmark::State& state) {
    engine::setLogSink([](const engine::LogLine&) {});
    const std::string text = jsonBody(static_cast<std::size_t>(state.range(0)));
    message msg;
    for (auto _ : state) {
        msg.client_encode(text, MSG_PLAYER_STATUS);
        benchmark::DoNotOptimize(msg.wire_bytes());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EncodeRequestWireBytes)->Arg(1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);

// The encoder's floor: the one buffer a frame needs, one copy of the body
// into it and the CRC over it.
void BM_EncodeFloorCrcAndOneCopy(benchmark::State& state) {
    const std::string text = jsonBody(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<char[]> buffer(new char[text.size() + 1]);
        std::memcpy(buffer.get(), text.data(), text.size());
        buffer[text.size()] = '\0';
        uint32_t crc = frameCrc(std::string_view(buffer.get(), text.size() + 1));
        benchmark::DoNotOptimize(crc);
        benchmark::DoNotOptimize(buffer.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EncodeFloorCrcAndOneCopy)->Arg(1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);

void BM_DecodeServerFrame(benchmark::State& state) {
    engine::setLogSink([](const engine::LogLine&) {});
    const std::string text = jsonBody(static_cast<std::size_t>(state.range(0)));
    std::string packed;
    if (!Compress(text, packed)) {
        state.SkipWithError("compress failed");
        return;
    }
    message frame;
    frame.set_id(MSG_PLAYER_STATUS);
    frame.set_seqno(101);
    frame.set_length(static_cast<uint32_t>(packed.size()));
    frame.set_crc(frameCrc(text));
    message read;
    for (auto _ : state) {
        read = frame;
        read.body() = packed;
        if (!read.decode_msg(read.get_id())) {
            state.SkipWithError("decode failed");
            break;
        }
        benchmark::DoNotOptimize(read.body().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
}
BENCHMARK(BM_DecodeServerFrame)->Arg(1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
