#pragma once
// The cipher of the data tables: obfuscation, not security. An enciphered
// file is a 16-byte header followed by the XXTEA-enciphered body:
//   bytes 0-3   magic "PLXT"
//   byte  4     format version (1)
//   bytes 5-7   zero
//   bytes 8-11  plain length, little endian
//   bytes 12-15 CRC-32 of the plain bytes, little endian
// The body is the plain bytes zero-padded to a multiple of 4 (at least 8).
// A wrong key or damaged bytes fail the CRC check.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class DataCipher {
public:
    static constexpr const char* kDefaultKey = "Pelmoran-tables!";
    static constexpr std::size_t kHeaderSize = 16;
    // Largest plain body accepted when deciphering.
    static constexpr std::size_t kMaxPlainSize = 256u * 1024u * 1024u;

    // The process-wide key setting (thread-safe). It starts as
    // GAME_DATA_KEY from the environment, or kDefaultKey without one; the
    // build enciphers the data set with the same rule.
    static std::string initialKey();
    static void setKey(const std::string& key);
    static std::string key();

    // True when the bytes start with the header magic.
    static bool isEnciphered(std::string_view data);

    static std::string encipher(std::string_view plain, const std::string& key);
    static std::string encipher(std::string_view plain) { return encipher(plain, key()); }
    // False (and *plain emptied) on a bad header, length, key or CRC.
    static bool decipher(std::string_view data, const std::string& key, std::string* plain);
    static bool decipher(std::string_view data, std::string* plain) { return decipher(data, key(), plain); }
};

}  // namespace engine
