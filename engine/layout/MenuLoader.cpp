#include "engine/layout/MenuLoader.h"

#include "engine/base/Log.h"
#include "engine/layout/CachedCast.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/ui/Menu.h"

namespace engine {

namespace {

const LayoutPropertyKey kEnabled = LayoutPropertyKey::numbered("enabled");

}  // namespace

MenuLoader* MenuLoader::loader() {
    auto* loader = new MenuLoader();
    loader->autorelease();
    return loader;
}

Node* MenuLoader::createNode(Node*, LayoutReader*) { return Menu::create(); }

void MenuLoader::applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) {
    LayerLoader::applyProperties(node, parent, properties, reader);
    bool enabled = true;
    if (properties.takeBool(kEnabled, &enabled)) {
        if (auto* menu = CachedCast<Menu>::from(node))
            menu->setEnabled(enabled);
        else
            ENGINE_WARN("layout %s: \"enabled\" on a node that is no menu", properties.context().c_str());
    }
}

}  // namespace engine
