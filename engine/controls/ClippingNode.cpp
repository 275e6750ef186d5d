/*
 * Works out whether content would show at a point by testing boxes of a stencil that is held
 * outside the child list. Since the stencil is no child, this code retains, releases, enters and
 * exits it by hand. The setter, both scene hooks and the destructor look at isRunning() so that it
 * is not entered or exited twice.
 */
#include "engine/controls/ClippingNode.h"

#include <algorithm>

namespace engine {

namespace {

// Whether a point in node's parent space lies on the node or one of its
// visible descendants.
bool coversPoint(const Node* node, const Vec2& pointInParent) {
    if (!node || !node->isVisible()) return false;
    // A node without area never counts itself, but its children still can.
    if (node->getBoundingBox().containsPoint(pointInParent) && node->getContentSize().width > 0 &&
        node->getContentSize().height > 0)
        return true;
    // Children are placed in this node's own space, and may stick out of its box, so a miss above
    // does not end the search.
    Vec2 local = node->getParentToNodeTransform().apply(pointInParent);
    for (Node* child : node->getChildren())
        if (coversPoint(child, local)) return true;
    return false;
}

}  // namespace

ClippingNode* ClippingNode::create() { return createAndInit<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new (std::nothrow) ClippingNode();
    if (node && node->init(stencil)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ClippingNode::~ClippingNode() {
    if (_stencil) {
        if (_stencil->isRunning()) _stencil->onExit();
        _stencil->release();
        _stencil = nullptr;
    }
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    // Retained before the old stencil is released, in case the old one holds the last other
    // reference to it.
    if (stencil) stencil->retain();
    if (_stencil) {
        if (_stencil->isRunning()) _stencil->onExit();
        _stencil->release();
    }
    _stencil = stencil;
    if (_stencil && isRunning()) _stencil->onEnter();
}

void ClippingNode::setAlphaThreshold(float threshold) { _alphaThreshold = std::clamp(threshold, 0.0f, 1.0f); }

bool ClippingNode::isPointOnStencil(const Vec2& point) const { return coversPoint(_stencil, point); }

bool ClippingNode::isContentVisibleAtWorldPoint(const Vec2& worldPoint) const {
    if (!_stencil) return !_inverted;
    bool on = isPointOnStencil(convertToNodeSpace(worldPoint));
    // On the stencil while inverted gives true != true, so the content is hidden.
    return on != _inverted;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onExit() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    Node::onExit();
}

}  // namespace engine
