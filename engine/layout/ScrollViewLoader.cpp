#include "engine/layout/ScrollViewLoader.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/controls/ScrollView.h"
#include "engine/layout/CachedCast.h"
#include "engine/layout/LayoutProperties.h"

namespace engine {

namespace {

const LayoutPropertyKey kViewSize = LayoutPropertyKey::numbered("viewSize");
const LayoutPropertyKey kDirection = LayoutPropertyKey::numbered("direction");
const LayoutPropertyKey kBounce = LayoutPropertyKey::numbered("bounce");

const std::vector<std::string> kDirections{"none", "horizontal", "vertical", "both"};

}  // namespace

ScrollViewLoader* ScrollViewLoader::loader() {
    auto* loader = new ScrollViewLoader();
    loader->autorelease();
    return loader;
}

Node* ScrollViewLoader::createNode(Node*, LayoutReader*) { return ScrollView::create(); }

void ScrollViewLoader::applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) {
    auto* view = CachedCast<ScrollView>::from(node);
    Size size;
    // The view size first: "size" is the container's and must not be clamped
    // against a stale view.
    if (view && properties.takeSize(kViewSize, &size)) view->setViewSize(size);
    NodeLoader::applyProperties(node, parent, properties, reader);
    if (!view) {
        ENGINE_WARN("layout %s: scroll view settings on a node that is no scroll view", properties.context().c_str());
        for (const char* key : {"viewSize", "direction", "bounce"}) properties.take(key);
        return;
    }
    int direction = 0;
    bool bounce = true;
    if (properties.takeEnum(kDirection, kDirections, &direction))
        view->setDirection(static_cast<ScrollView::Direction>(direction - 1));
    if (properties.takeBool(kBounce, &bounce)) view->setBounceable(bounce);
}

void ScrollViewLoader::addChildFromFile(Node* node, Node* child) {
    auto* view = CachedCast<ScrollView>::from(node);
    Node* target = view && view->getContainer() ? view->getContainer() : node;
    target->addChild(child, child->getLocalZOrder());
}

}  // namespace engine
