#include "engine/layout/NodeLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

const LayoutPropertyKey kAnchor = LayoutPropertyKey::numbered("anchor");
const LayoutPropertyKey kPosition = LayoutPropertyKey::numbered("position");
const LayoutPropertyKey kSize = LayoutPropertyKey::numbered("size");
const LayoutPropertyKey kScale = LayoutPropertyKey::numbered("scale");
const LayoutPropertyKey kRotation = LayoutPropertyKey::numbered("rotation");
const LayoutPropertyKey kVisible = LayoutPropertyKey::numbered("visible");
const LayoutPropertyKey kTag = LayoutPropertyKey::numbered("tag");
const LayoutPropertyKey kZ = LayoutPropertyKey::numbered("z");
const LayoutPropertyKey kName = LayoutPropertyKey::numbered("name");

}  // namespace

NodeLoader* NodeLoader::loader() {
    auto* loader = new NodeLoader();
    loader->autorelease();
    return loader;
}

Node* NodeLoader::createNode(Node*, LayoutReader*) { return Node::create(); }

void NodeLoader::applyProperties(Node* node, Node*, LayoutProperties& properties, LayoutReader*) {
    Vec2 vec;
    Size size;
    float number = 0;
    int integer = 0;
    bool flag = false;
    std::string text;
    // Anchor before position: layers ignore it, other nodes place by it.
    if (properties.takeVec2(kAnchor, &vec)) node->setAnchorPoint(vec);
    if (properties.takeVec2(kPosition, &vec)) node->setPosition(vec);
    if (properties.takeSize(kSize, &size)) node->setContentSize(size);
    if (properties.takeScale(kScale, &vec)) node->setScale(vec.x, vec.y);
    if (properties.takeFloat(kRotation, &number)) node->setRotation(number);
    if (properties.takeBool(kVisible, &flag)) node->setVisible(flag);
    if (properties.takeInt(kTag, &integer)) node->setTag(integer);
    if (properties.takeInt(kZ, &integer)) node->setLocalZOrder(integer);
    if (properties.takeString(kName, &text)) node->setName(text);
}

void NodeLoader::addChildFromFile(Node* node, Node* child) { node->addChild(child, child->getLocalZOrder()); }

}  // namespace engine
