#pragma once

// Shared by the PlayerManager implementation files only.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Variant.h"

namespace playerstate {

using engine::lookup;
using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Bounded element access: a negative or too large index reads as null.
inline const Variant& elementAt(const VariantList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return Variant::null();
    return list[static_cast<std::size_t>(index)];
}

inline const Variant& elementAt(const Variant& value, int index) {
    if (index < 0) return Variant::null();
    return value.at(static_cast<std::size_t>(index));
}

inline int intOf(const VariantMap& map, const char* key) { return lookup(map, key).asInt(); }
inline int intOf(const VariantMap& map, const std::string& key) { return lookup(map, key).asInt(); }

// Threshold walk: index of the last row whose threshold is at most the
// value; 0 when none is (or the table is empty). key null: rows are ints.
inline int thresholdOf(const Variant& row, const char* key) { return key ? row.at(key).asInt() : row.asInt(); }

inline int thresholdLevel(const VariantList& rows, const char* key, int value) {
    int result = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (thresholdOf(rows[i], key) > value) break;
        result = static_cast<int>(i);
    }
    return result;
}

// Index of the first row whose threshold is above the value, -1 when none.
inline int firstAbove(const VariantList& rows, const char* key, int value) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (thresholdOf(rows[i], key) > value) return static_cast<int>(i);
    }
    return -1;
}

inline int insideLevel(const VariantList& rows, const char* key, int value) {
    const int above = firstAbove(rows, key, value);
    if (above < 0) return 0;
    const int base = above == 0 ? 0 : thresholdOf(rows[static_cast<std::size_t>(above - 1)], key);
    return value - base;
}

inline int toNextLevel(const VariantList& rows, const char* key, int value) {
    const int above = firstAbove(rows, key, value);
    if (above < 0) return 0;
    return thresholdOf(rows[static_cast<std::size_t>(above)], key) - value;
}

// The list under a reply key; a present value of another kind is logged
// and read as empty.
inline const VariantList& replyList(const VariantMap& reply, const char* key) {
    const Variant& value = lookup(reply, key);
    if (!value.isList() && !value.isNull()) ENGINE_WARN("player status: \"%s\" is not a list", key);
    return value.asList();
}

inline void logShortList(const char* key, std::size_t size, std::size_t expected) {
    if (size < expected) ENGINE_WARN("player status: \"%s\" holds %zu of %zu values", key, size, expected);
}

inline constexpr const char* kAttributeNames[] = {"Life", "Armor", "Damage"};

// Shared by animals and equipment: after the first entry that is the last
// or has a greater UniqueID.
inline int insertByUniqueID(VariantList& list, VariantMap entry, int uniqueID) {
    if (list.empty()) {
        list.push_back(std::move(entry));
        return 0;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + 1 == list.size() || list[i].at("UniqueID").asInt() > uniqueID) {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(entry));
            return static_cast<int>(i + 1);
        }
    }
    return -1;  // not reached
}

inline std::vector<int> validListIDs(const VariantList& ids, std::size_t size, const char* caller) {
    std::vector<int> result;
    for (const Variant& id : ids) {
        const int listID = id.asInt();
        if (listID < 0 || static_cast<std::size_t>(listID) >= size) {
            ENGINE_WARN("%s: skipped list id %d of %zu", caller, listID, size);
            continue;
        }
        result.push_back(listID);
    }
    return result;
}

}  // namespace playerstate

#define ANIMAL_AT(id) animalAt((id), __func__, __LINE__)
#define MUTABLE_ANIMAL_AT(id) mutableAnimalAt((id), __func__, __LINE__)
#define EQUIPMENT_AT(id) equipmentAt((id), __func__, __LINE__)
#define MATERIAL_AT(id) materialAt((id), __func__, __LINE__)
