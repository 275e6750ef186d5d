#pragma once
// Where the settings store keeps its secrets (account passwords, the pending
// purchase). The host plugs in the platform's protected storage; until then
// AccountManager uses a MemoryCredentialStore. Implementations must never
// write a value to the log.

#include <string>

class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // False (and *value emptied) when the name holds nothing.
    virtual bool get(const std::string& name, std::string* value) const = 0;
    virtual bool set(const std::string& name, const std::string& value) = 0;
    virtual bool remove(const std::string& name) = 0;
};
