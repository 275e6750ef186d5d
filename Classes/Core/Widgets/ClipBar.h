#pragma once
// A gauge drawn as a content sprite sliding under a mask: the visible length
// of the content is the bar's rate. The layout hands the bar its frame names,
// offsets, direction and travel as custom properties; the owner then calls
// setupBar once, before any rate is set.
//
// Ownership: the stencil, content and increase sprites belong to the
// clipping node, the foreground (tag 11) to the bar. Main thread only.

#include <string>

#include "Core/Widgets/WidgetSupport.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/Sprite.h"

namespace engine {
class ClippingNode;
}

class ClipBar : public engine::Sprite, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kForegroundTag = 11;
    static constexpr float kAlphaThreshold = 0.1f;

    static ClipBar* create();

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "stencilName", "contentName", "increaseContentName", "fgName" (text),
    // "stencilOffsetX/Y", "contentOffsetX/Y", "fgOffsetX/Y",
    // "maxContentOffset" (float), "isVertical" (bool).
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    WIDGET_PROPERTY(std::string, _stencilName, StencilName)
    WIDGET_PROPERTY(std::string, _contentName, ContentName)
    WIDGET_PROPERTY(std::string, _increaseContentName, IncreaseContentName)
    WIDGET_PROPERTY(std::string, _fgName, FgName)
    WIDGET_PROPERTY(float, _stencilOffsetX, StencilOffsetX)
    WIDGET_PROPERTY(float, _stencilOffsetY, StencilOffsetY)
    WIDGET_PROPERTY(float, _contentOffsetX, ContentOffsetX)
    WIDGET_PROPERTY(float, _contentOffsetY, ContentOffsetY)
    WIDGET_PROPERTY(float, _fgOffsetX, FgOffsetX)
    WIDGET_PROPERTY(float, _fgOffsetY, FgOffsetY)
    WIDGET_PROPERTY(bool, _isVertical, IsVertical)
    WIDGET_PROPERTY(float, _maxContentOffset, MaxContentOffset)

    // Builds stencil, content, optional increase sprite and foreground.
    virtual void setupBar();
    // 0 empty, 1 full; not clamped.
    virtual void setBarRate(float rate);
    // Does nothing without an increase sprite.
    virtual void setIncreaseBarRate(float rate);

    // The content's moving end in the parent's space (for a centred bar).
    engine::Vec2 getBarEndPoint() const;
    engine::Sprite* getContentSp() const { return _contentSprite; }
    engine::Sprite* getIncreaseSp() const { return _increaseSprite; }
    engine::Sprite* getStencilSp() const { return _stencilSprite; }
    engine::ClippingNode* getClippingNode() const { return _clipper; }

protected:
    // Shows that frame on the content; a missing frame keeps the picture.
    void showContentFrame(const std::string& frameName);
    // Base offset plus rate times travel along the bar's axis.
    engine::Vec2 ratePosition(const engine::Vec2& current, float rate);

    engine::Sprite* _contentSprite = nullptr;
    engine::Sprite* _increaseSprite = nullptr;
    engine::Sprite* _stencilSprite = nullptr;
    engine::ClippingNode* _clipper = nullptr;
    float _contentBaseX = 0.0f;
    float _contentBaseY = 0.0f;
};
