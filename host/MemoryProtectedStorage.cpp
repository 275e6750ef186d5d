#include "host/MemoryProtectedStorage.h"

namespace host {

std::string MemoryProtectedStorage::get(const std::string& name) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(name);
    return it == _values.end() ? std::string() : it->second;
}

bool MemoryProtectedStorage::has(const std::string& name) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _values.count(name) != 0;
}

bool MemoryProtectedStorage::set(const std::string& name, const std::string& value) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_failWrites) return false;
    _values[name] = value;
    return true;
}

bool MemoryProtectedStorage::remove(const std::string& name) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_failWrites) return false;
    _values.erase(name);
    return true;
}

bool MemoryProtectedStorage::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_failWrites) return false;
    _values.clear();
    return true;
}

std::size_t MemoryProtectedStorage::size() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _values.size();
}

void MemoryProtectedStorage::setFailWrites(bool fail) {
    std::lock_guard<std::mutex> lock(_mutex);
    _failWrites = fail;
}

}  // namespace host
