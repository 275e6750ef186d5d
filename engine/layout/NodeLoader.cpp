#include "engine/layout/NodeLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Node.h"

namespace engine {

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
    if (properties.takeVec2("anchor", &vec)) node->setAnchorPoint(vec);
    if (properties.takeVec2("position", &vec)) node->setPosition(vec);
    if (properties.takeSize("size", &size)) node->setContentSize(size);
    if (properties.takeScale("scale", &vec)) node->setScale(vec.x, vec.y);
    if (properties.takeFloat("rotation", &number)) node->setRotation(number);
    if (properties.takeBool("visible", &flag)) node->setVisible(flag);
    if (properties.takeInt("tag", &integer)) node->setTag(integer);
    if (properties.takeInt("z", &integer)) node->setLocalZOrder(integer);
    if (properties.takeString("name", &text)) node->setName(text);
}

void NodeLoader::addChildFromFile(Node* node, Node* child) { node->addChild(child, child->getLocalZOrder()); }

}  // namespace engine
