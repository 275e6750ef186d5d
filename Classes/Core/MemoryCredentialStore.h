#pragma once
// A CredentialStore that keeps its values in memory only (the default of the
// settings store, and the fake for tests).

#include <map>
#include <string>

#include "Core/CredentialStore.h"

class MemoryCredentialStore : public CredentialStore {
public:
    bool get(const std::string& name, std::string* value) const override;
    bool set(const std::string& name, const std::string& value) override;
    bool remove(const std::string& name) override;

    bool contains(const std::string& name) const { return _values.count(name) != 0; }
    std::size_t size() const { return _values.size(); }
    void clear() { _values.clear(); }

private:
    std::map<std::string, std::string> _values;
};
