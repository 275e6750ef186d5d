#pragma once
// Primitive shapes. Headless nothing is drawn and nothing is kept: the calls
// only exist so that debug drawers and effects compile and run.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawDot(const Vec2& position, float radius, const Color4B& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4B& color);
    void drawPolygon(const Vec2* vertices, int count, const Color4B& fill, float borderWidth, const Color4B& border);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    void clear();

    DrawNode() = default;
};

}  // namespace engine
