/*
 * Enciphers and deciphers data tables held in memory. encipher() packs the bytes into
 * little-endian 32-bit words, mixes them with a key folded by keyWords() and puts a header in
 * front; decipher() checks the header, reverses the steps and hands out bytes only if their CRC
 * matches. Both take the body length from bodySizeFor(), so a change there breaks existing files.
 * The process-wide key sits behind g_keyMutex and is used when a caller passes none.
 */
#include "engine/platform/DataCipher.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace engine {

namespace {

constexpr char kMagic[4] = {'P', 'L', 'X', 'T'};
constexpr uint8_t kVersion = 1;
constexpr uint32_t kDelta = 0x9E3779B9u;

std::mutex g_keyMutex;
// Callers hold g_keyMutex. The string is made on first use from initialKey() and never destroyed,
// so it stays usable while other static objects are torn down.
std::string& keySetting() {
    static std::string* key = new std::string(DataCipher::initialKey());
    return *key;
}

// Any key text folds into 128 bits; short keys are zero-padded.
void keyWords(const std::string& key, uint32_t out[4]) {
    uint8_t bytes[16] = {};
    // Byte i is XORed into slot i % 16, so an 18-character key changes slots 0 and 1 a second
    // time.
    for (std::size_t i = 0; i < key.size(); ++i) bytes[i % 16] ^= static_cast<uint8_t>(key[i]);
    for (int i = 0; i < 4; ++i)
        out[i] = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 | uint32_t(bytes[4 * i + 2]) << 16 |
                 uint32_t(bytes[4 * i + 3]) << 24;
}

uint32_t mx(uint32_t sum, uint32_t y, uint32_t z, std::size_t p, uint32_t e, const uint32_t k[4]) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void xxteaEncrypt(std::vector<uint32_t>& v, const uint32_t k[4]) {
    const std::size_t n = v.size();
    // Needs at least two words, which bodySizeFor() ensures. Short data gets more rounds: 2 words
    // give 6 + 52 / 2 = 32, while more than 52 words give 6.
    uint32_t rounds = 6 + 52 / static_cast<uint32_t>(n);
    uint32_t sum = 0, z = v[n - 1], y;
    while (rounds-- > 0) {
        sum += kDelta;
        uint32_t e = (sum >> 2) & 3;
        std::size_t p;
        // z is the word just changed and y the one not yet reached, so each word depends on both
        // neighbours; the last one wraps round to v[0].
        for (p = 0; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += mx(sum, y, z, p, e, k);
        }
        y = v[0];
        z = v[n - 1] += mx(sum, y, z, p, e, k);
    }
}

void xxteaDecrypt(std::vector<uint32_t>& v, const uint32_t k[4]) {
    const std::size_t n = v.size();
    uint32_t rounds = 6 + 52 / static_cast<uint32_t>(n);
    // Starts from the sum that encryption ended on and walks back to 0, undoing the words from
    // last to first. The unsigned product wraps just as the repeated additions did.
    uint32_t sum = rounds * kDelta, y = v[0], z;
    while (sum != 0) {
        uint32_t e = (sum >> 2) & 3;
        std::size_t p;
        for (p = n - 1; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= mx(sum, y, z, p, e, k);
        }
        z = v[n - 1];
        y = v[0] -= mx(sum, y, z, p, e, k);
        sum -= kDelta;
    }
}

void putLE32(std::string& out, std::size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint32_t getLE32(std::string_view in, std::size_t offset) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t(static_cast<uint8_t>(in[offset + i])) << (8 * i);
    return value;
}

uint32_t crcOf(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const Bytef* p = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        // zlib takes the length as uInt, so longer input is fed in pieces of at most 1 GiB.
        uInt chunk = static_cast<uInt>(left > (1u << 30) ? (1u << 30) : left);
        crc = crc32(crc, p, chunk);
        p += chunk;
        left -= chunk;
    }
    return static_cast<uint32_t>(crc);
}

std::size_t bodySizeFor(std::size_t plainSize) {
    // 5 plain bytes round up to 2 words, or 8 bytes; empty input also takes 8, because the cipher
    // needs two words.
    std::size_t words = (plainSize + 3) / 4;
    if (words < 2) words = 2;
    return words * 4;
}

}  // namespace

std::string DataCipher::initialKey() {
    const char* configured = std::getenv("GAME_DATA_KEY");
    return configured && *configured ? std::string(configured) : std::string(kDefaultKey);
}

void DataCipher::setKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(g_keyMutex);
    keySetting() = key;
}

std::string DataCipher::key() {
    std::lock_guard<std::mutex> lock(g_keyMutex);
    return keySetting();
}

bool DataCipher::isEnciphered(std::string_view data) {
    return data.size() >= sizeof kMagic && std::memcmp(data.data(), kMagic, sizeof kMagic) == 0;
}

std::string DataCipher::encipher(std::string_view plain, const std::string& key) {
    const std::size_t bodySize = bodySizeFor(plain.size());
    std::vector<uint32_t> words(bodySize / 4, 0);
    for (std::size_t i = 0; i < plain.size(); ++i)
        words[i / 4] |= uint32_t(static_cast<uint8_t>(plain[i])) << (8 * (i % 4));
    uint32_t k[4];
    keyWords(key, k);
    xxteaEncrypt(words, k);

    std::string out(kHeaderSize + bodySize, '\0');
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    out[4] = static_cast<char>(kVersion);
    putLE32(out, 8, static_cast<uint32_t>(plain.size()));
    putLE32(out, 12, crcOf(plain));
    for (std::size_t i = 0; i < words.size(); ++i) putLE32(out, kHeaderSize + 4 * i, words[i]);
    return out;
}

bool DataCipher::decipher(std::string_view data, const std::string& key, std::string* plain) {
    // Emptied before data is read, so data must not be a view of the string plain points to.
    plain->clear();
    if (data.size() < kHeaderSize || !isEnciphered(data)) return false;
    if (static_cast<uint8_t>(data[4]) != kVersion) return false;
    const std::size_t plainSize = getLE32(data, 8);
    const uint32_t expectedCrc = getLE32(data, 12);
    // The length comes from the file, so it is bounded and matched against the real body size
    // before anything is allocated from it.
    if (plainSize > kMaxPlainSize) return false;
    const std::size_t bodySize = bodySizeFor(plainSize);
    if (data.size() - kHeaderSize != bodySize) return false;

    std::vector<uint32_t> words(bodySize / 4);
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = getLE32(data, kHeaderSize + 4 * i);
    uint32_t k[4];
    keyWords(key, k);
    xxteaDecrypt(words, k);

    std::string out(plainSize, '\0');
    for (std::size_t i = 0; i < plainSize; ++i) out[i] = static_cast<char>((words[i / 4] >> (8 * (i % 4))) & 0xFF);
    // The cipher cannot tell a wrong key, it just yields other bytes; this comparison rejects
    // them, and *plain stays empty.
    if (crcOf(out) != expectedCrc) return false;
    *plain = std::move(out);
    return true;
}

}  // namespace engine
