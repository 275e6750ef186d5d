/*
 * Passes each call straight to the host's protected storage, caching nothing.
 */
#include "Core/Frame/ProtectedCredentialStore.h"

#include "host/ProtectedStorage.h"

// Asking has() first tells a missing name from a stored empty value; a null value pointer just
// tests presence.
bool ProtectedCredentialStore::get(const std::string& name, std::string* value) const {
    host::ProtectedStorage& storage = host::protectedStorage();
    if (!storage.has(name)) {
        if (value) value->clear();
        return false;
    }
    if (value) *value = storage.get(name);
    return true;
}

bool ProtectedCredentialStore::set(const std::string& name, const std::string& value) {
    return host::protectedStorage().set(name, value);
}

bool ProtectedCredentialStore::remove(const std::string& name) { return host::protectedStorage().remove(name); }
