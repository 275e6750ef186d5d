/*
 * Gives every drawing call an empty body, so arguments are ignored, even a null vertex pointer,
 * and clear() has nothing to drop.
 */
#include "engine/controls/DrawNode.h"

namespace engine {

DrawNode* DrawNode::create() { return createAndInit<DrawNode>(); }

void DrawNode::drawDot(const Vec2&, float, const Color4B&) {}
void DrawNode::drawSegment(const Vec2&, const Vec2&, float, const Color4B&) {}
void DrawNode::drawPolygon(const Vec2*, int, const Color4B&, float, const Color4B&) {}
void DrawNode::drawRect(const Vec2&, const Vec2&, const Color4B&) {}
void DrawNode::clear() {}

}  // namespace engine
