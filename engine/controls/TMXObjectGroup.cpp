#include "engine/controls/TMXObjectGroup.h"

namespace engine {

VariantMap TMXObjectGroup::getObject(const std::string& name) const {
    for (const Variant& object : _objects)
        if (object["name"].asString() == name) return object.asMap();
    return VariantMap();
}

}  // namespace engine
