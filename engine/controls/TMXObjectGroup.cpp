#include "engine/controls/TMXObjectGroup.h"

namespace engine {

VariantMap TMXObjectGroup::getObject(const std::string& name) const {
    // Every body a battle makes asks: names that are texts are compared
    // without a copy each.
    const Variant wanted(name);
    for (const Variant& object : _objects) {
        const Variant& objectName = object.at("name");
        if (objectName.isString() ? objectName == wanted : objectName.asString() == name) return object.asMap();
    }
    return VariantMap();
}

}  // namespace engine
