#pragma once
// One named object group of a tiled map: its objects in file order, each a
// VariantMap of texts: "name", "type", "x", "y", "width", "height" (as the
// file writes them, y counting down from the map's top), "polygonPoints" and
// "polylinePoints" (the points attribute unchanged, "x,y x,y ..."), plus the
// object's own properties. Keys the file does not give are absent.

#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/base/Variant.h"

namespace engine {

class TMXObjectGroup : public Ref {
public:
    TMXObjectGroup() = default;

    const std::string& getGroupName() const { return _groupName; }
    void setGroupName(const std::string& name) { _groupName = name; }

    const VariantList& getObjects() const { return _objects; }
    void setObjects(VariantList objects) {
        _objects = std::move(objects);
        _byName.clear();
        _indexed = false;
    }

    // The first object whose "name" is the name; the shared empty map when
    // none. Valid until the objects are set again or the group is gone.
    const VariantMap& getObject(const std::string& name) const;

    const VariantMap& getProperties() const { return _properties; }
    void setProperties(VariantMap properties) { _properties = std::move(properties); }

private:
    std::string _groupName;
    VariantList _objects;
    VariantMap _properties;
    // The first object of each name, made at the first getObject after the
    // objects were set: every body a battle makes asks by name.
    mutable std::unordered_map<std::string, std::size_t> _byName;
    mutable bool _indexed = false;
};

}  // namespace engine
