/*
 * Gives names consecutive numbers from one shared table, so two keys made from equal names carry
 * the same number.
 */
#include "engine/layout/LayoutPropertyKey.h"

#include <unordered_map>

namespace engine {

namespace {

// Made on first use: keys are numbered during static initialisation.
std::unordered_map<std::string, std::size_t>& numbers() {
    static std::unordered_map<std::string, std::size_t> held;
    return held;
}

}  // namespace

LayoutPropertyKey LayoutPropertyKey::numbered(const char* name) {
    LayoutPropertyKey key(name);
    auto& held = numbers();
    // emplace leaves an existing entry alone, so a repeated name gets its old number; a new name
    // gets the size before insertion: 0, then 1.
    key._number = held.emplace(key._name, held.size()).first->second;
    return key;
}

std::size_t LayoutPropertyKey::numberOf(const std::string& name) {
    const auto& held = numbers();
    auto it = held.find(name);
    return it == held.end() ? kUnnumbered : it->second;
}

std::size_t LayoutPropertyKey::numberedCount() { return numbers().size(); }

}  // namespace engine
