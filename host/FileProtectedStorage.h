#pragma once
// Protected storage on Linux: one file (default "protected.store") in a
// folder of its own choosing, normally the writable path, never the settings
// file. Created with mode 0600 and replaced whole through a temporary file
// and a rename. The whole name-to-value map is sealed with AES-256-GCM under
// a key derived from the key setting:
//   1. the environment variable GAME_PROTECTED_KEY, when set and not empty;
//   2. else the key file named by GAME_PROTECTED_KEY_FILE, or by default
//      "protected.key" in the same folder, created with 32 random bytes and
//      mode 0600 when it does not exist yet.
// A file that is damaged, too large or sealed under another key reads as
// empty (logged); the next write replaces it. Thread-safe.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/ProtectedStorage.h"

namespace host {

class FileProtectedStorage : public ProtectedStorage {
public:
    static constexpr const char* kDefaultFileName = "protected.store";
    static constexpr const char* kDefaultKeyFileName = "protected.key";
    static constexpr const char* kKeyVariable = "GAME_PROTECTED_KEY";
    static constexpr const char* kKeyFileVariable = "GAME_PROTECTED_KEY_FILE";
    // Largest store file read back.
    static constexpr std::size_t kMaxFileSize = 1024u * 1024u;

    // folder: where the store (and the default key file) live; created when
    // missing. keySetting: the key text; empty resolves it as above.
    explicit FileProtectedStorage(std::string folder, std::string keySetting = {},
                                  std::string fileName = kDefaultFileName);

    std::string get(const std::string& name) const override;
    bool has(const std::string& name) const override;
    bool set(const std::string& name, const std::string& value) override;
    bool remove(const std::string& name) override;
    bool clear() override;

    const std::string& filePath() const { return _path; }
    // False when no key could be had (no setting and no key file could be
    // read or made); every write then fails.
    bool hasKey() const { return !_key.empty(); }

private:
    // The caller holds _mutex; what went wrong is returned for logging
    // after the lock is released. Never a value.
    void loadLocked(std::string* problem) const;
    bool writeLocked(const std::map<std::string, std::string>& values, std::string* problem) const;
    static void report(const std::string& problem);
    static std::vector<unsigned char> resolveKey(const std::string& folder, const std::string& keySetting);

    std::string _folder;
    std::string _path;
    std::vector<unsigned char> _key;  // derived, 32 bytes, or empty
    mutable std::mutex _mutex;
    mutable bool _loaded = false;
    mutable std::map<std::string, std::string> _values;
};

}  // namespace host
