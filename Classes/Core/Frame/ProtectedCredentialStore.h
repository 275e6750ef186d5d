#pragma once
// The settings store's secrets kept in the host's protected storage, so they
// never land in "data.save". Holds no values itself.

#include "Core/CredentialStore.h"

class ProtectedCredentialStore : public CredentialStore {
public:
    bool get(const std::string& name, std::string* value) const override;
    bool set(const std::string& name, const std::string& value) override;
    bool remove(const std::string& name) override;
};
