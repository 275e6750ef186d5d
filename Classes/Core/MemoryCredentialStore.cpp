/*
 * Serves values from a map in memory, so set and remove always report success.
 */
#include "Core/MemoryCredentialStore.h"

bool MemoryCredentialStore::get(const std::string& name, std::string* value) const {
    auto it = _values.find(name);
    if (it == _values.end()) {
        // A missing name also empties the output, so no earlier value lingers there.
        value->clear();
        return false;
    }
    *value = it->second;
    return true;
}

bool MemoryCredentialStore::set(const std::string& name, const std::string& value) {
    _values[name] = value;
    return true;
}

bool MemoryCredentialStore::remove(const std::string& name) {
    _values.erase(name);
    return true;
}
