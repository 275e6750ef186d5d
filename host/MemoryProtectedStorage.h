#pragma once
// The in-memory fake of protected storage for tests. Thread-safe.

#include <map>
#include <mutex>
#include <string>

#include "host/ProtectedStorage.h"

namespace host {

class MemoryProtectedStorage : public ProtectedStorage {
public:
    std::string get(const std::string& name) const override;
    bool has(const std::string& name) const override;
    bool set(const std::string& name, const std::string& value) override;
    bool remove(const std::string& name) override;
    bool clear() override;

    std::size_t size() const;
    // Makes every later set, remove and clear fail, as a full disk would.
    void setFailWrites(bool fail);

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _values;
    bool _failWrites = false;
};

}  // namespace host
