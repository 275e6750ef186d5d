/*
 * Finds an object by name through an index of list positions, built at the first lookup after the
 * objects were set.
 */
#include "engine/controls/TMXObjectGroup.h"

namespace engine {

const VariantMap& TMXObjectGroup::getObject(const std::string& name) const {
    if (!_indexed) {
        _byName.reserve(_objects.size());
        // emplace leaves an existing entry alone, so the first of several objects with one name
        // stays.
        for (std::size_t i = 0; i < _objects.size(); ++i) _byName.emplace(_objects[i].at("name").asString(), i);
        _indexed = true;
    }
    auto found = _byName.find(name);
    return found == _byName.end() ? Variant::null().asMap() : _objects[found->second].asMap();
}

}  // namespace engine
