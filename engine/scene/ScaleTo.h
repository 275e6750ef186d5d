#pragma once
// Scales the node to a scale (x and y apart).

#include "engine/scene/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _startX = 1.0f;
    float _startY = 1.0f;
    float _endX = 1.0f;
    float _endY = 1.0f;
};

}  // namespace engine
