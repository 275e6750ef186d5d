#pragma once
// Shows its children only where its stencil is (or, inverted, only where the
// stencil is not). Nothing is drawn headless; what is kept is the geometry and
// the flags, and a point test that tells whether a child would show at a spot.
//
// The stencil is a node that is not a child: the clipping node retains it and
// positions it in its own space; it enters and leaves with the clipping node.
// Main thread only.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    // The stencil may be null (then nothing is clipped away, or everything
    // when inverted).
    static ClippingNode* create(Node* stencil);

    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return _stencil; }
    // Retains the new stencil and releases the old one.
    void setStencil(Node* stencil);

    // Only stencil pixels whose alpha is above the threshold count. 1 (the
    // default) takes the stencil's whole shape without an alpha test.
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold);

    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    // Whether a point (in this node's space) lies on the stencil: inside the
    // bounding box of the stencil or of one of its visible descendants. Only
    // boxes are known headless, so every covered pixel counts as opaque.
    bool isPointOnStencil(const Vec2& point) const;
    // Whether the children would show at a point in world space: on the
    // stencil, or off it when inverted. Without a stencil: shown unless
    // inverted.
    bool isContentVisibleAtWorldPoint(const Vec2& worldPoint) const;

    void onEnter() override;
    void onExit() override;

    ClippingNode() = default;
    ~ClippingNode() override;

private:
    Node* _stencil = nullptr;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
};

}  // namespace engine
