#pragma once
// The platform's protected storage for credentials (account passwords, the
// data and signature of an unconfirmed purchase). Kept apart from the
// settings file; values never reach a log. Main thread only unless an
// implementation says otherwise.

#include <string>

namespace host {

class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;

    // The empty text when the name holds nothing.
    virtual std::string get(const std::string& name) const = 0;
    virtual bool has(const std::string& name) const = 0;
    // False when the value could not be kept (logged without the value); the
    // earlier value then stays.
    virtual bool set(const std::string& name, const std::string& value) = 0;
    virtual bool remove(const std::string& name) = 0;
    virtual bool clear() = 0;
};

// The process-wide storage. Until one is installed, a FileProtectedStorage
// in the writable path of that moment is created on first use and kept (a
// MemoryProtectedStorage while no writable path is set yet). The caller of
// setProtectedStorage keeps ownership and must uninstall (null) before
// destroying its storage.
ProtectedStorage& protectedStorage();
ProtectedStorage* setProtectedStorage(ProtectedStorage* storage);

}  // namespace host
