/*
 * Searches table rows through one reused string per thread, in place of a new one per lookup.
 */
#include "Battle/Units/RowKey.h"

#include <string>

namespace {

// The next call on the same thread overwrites the text, so use the reference at once.
const std::string& keyOf(const char* key) {
    thread_local std::string buffer;
    buffer.assign(key ? key : "");
    return buffer;
}

}  // namespace

const engine::Variant& RowKey::find(const engine::VariantMap& row, const char* key) {
    const engine::Variant* value = findIf(row, key);
    return value ? *value : engine::Variant::null();
}

const engine::Variant* RowKey::findIf(const engine::VariantMap& row, const char* key) {
    auto it = row.find(keyOf(key));
    return it == row.end() ? nullptr : &it->second;
}
