/*
 * Builds a masked gauge from sprite frames and moves its content to show a rate. Layout properties
 * only store values; setupBar turns them into nodes, and the rate setters then slide the content
 * and increase sprites inside the clipper. Both setters share ratePosition, so the two sprites
 * follow the same scale. Before setupBar the sprite pointers are null and the setters do nothing.
 */
#include "Core/Widgets/ClipBar.h"

#include "engine/controls/ClippingNode.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

// A sprite of the named frame; an empty sprite (with a log line) when the
// frame is missing, so the bar still has its nodes and the rate setters work.
engine::Sprite* spriteForFrame(const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
}

}  // namespace

ClipBar* ClipBar::create() { return engine::createAndInit<ClipBar>(); }

bool ClipBar::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool ClipBar::onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) {
    if (target != this) return false;
    if (name == "stencilName")
        setStencilName(value.asString());
    else if (name == "contentName")
        setContentName(value.asString());
    else if (name == "increaseContentName")
        setIncreaseContentName(value.asString());
    else if (name == "fgName")
        setFgName(value.asString());
    else if (name == "stencilOffsetX")
        setStencilOffsetX(value.asFloat());
    else if (name == "stencilOffsetY")
        setStencilOffsetY(value.asFloat());
    else if (name == "contentOffsetX")
        setContentOffsetX(value.asFloat());
    else if (name == "contentOffsetY")
        setContentOffsetY(value.asFloat());
    else if (name == "fgOffsetX")
        setFgOffsetX(value.asFloat());
    else if (name == "fgOffsetY")
        setFgOffsetY(value.asFloat());
    else if (name == "isVertical")
        setIsVertical(value.asBool());
    else if (name == "maxContentOffset")
        setMaxContentOffset(value.asFloat());
    else
        return false;
    return true;
}

// May be called again to rebuild the bar, but it removes every child, including any not created
// here. A rate set earlier is lost and must be set again.
void ClipBar::setupBar() {
    removeAllChildrenWithCleanup(true);
    // The members are plain pointers that do not keep the removed sprites alive, so they are
    // cleared before anything below can return early.
    _contentSprite = nullptr;
    _increaseSprite = nullptr;
    _stencilSprite = nullptr;
    _clipper = nullptr;

    const engine::Vec2 stencilAt(getStencilOffsetX(), getStencilOffsetY());
    _stencilSprite = spriteForFrame(getStencilName());
    _contentSprite = spriteForFrame(getContentName());
    if (!_stencilSprite || !_contentSprite) return;
    // All sprites in the clipper start at the stencil's offset. The content offsets take effect
    // only with the first rate, and only along the bar's axis; the other coordinate stays at the
    // stencil's.
    _stencilSprite->setPosition(stencilAt);
    _contentSprite->setPosition(stencilAt);

    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* increase = cache->findSpriteFrameByName(getIncreaseContentName())) {
        _increaseSprite = engine::Sprite::createWithSpriteFrame(increase);
        if (_increaseSprite) _increaseSprite->setPosition(stencilAt);
    }

    _clipper = engine::ClippingNode::create(_stencilSprite);
    if (!_clipper) return;
    // The content draws above the increase sprite.
    if (_increaseSprite) _clipper->addChild(_increaseSprite);
    _clipper->addChild(_contentSprite);
    addChild(_clipper);
    _clipper->setAlphaThreshold(kAlphaThreshold);

    if (engine::SpriteFrame* fg = cache->findSpriteFrameByName(getFgName())) {
        if (engine::Sprite* foreground = engine::Sprite::createWithSpriteFrame(fg)) {
            foreground->setTag(kForegroundTag);
            foreground->setPosition(getFgOffsetX(), getFgOffsetY());
            addChild(foreground);
        }
    }

    // The start of travel is copied here, so changing the content offsets later has no effect
    // until the next setupBar, while a changed travel counts at the next rate.
    _contentBaseX = getContentOffsetX();
    _contentBaseY = getContentOffsetY();
}

// With a base of -200 and a travel of 200, rate 0 gives -200, 0.25 gives -150 and 1 gives 0. A
// negative travel moves the other way.
engine::Vec2 ClipBar::ratePosition(const engine::Vec2& current, float rate) {
    if (getIsVertical()) return engine::Vec2(current.x, _contentBaseY + rate * getMaxContentOffset());
    return engine::Vec2(_contentBaseX + rate * getMaxContentOffset(), current.y);
}

void ClipBar::setBarRate(float rate) {
    if (!_contentSprite) return;
    _contentSprite->setPosition(ratePosition(_contentSprite->getPosition(), rate));
}

void ClipBar::setIncreaseBarRate(float rate) {
    if (!_increaseSprite || !_contentSprite) return;
    // The kept coordinate comes from the content, not the increase sprite.
    _increaseSprite->setPosition(ratePosition(_contentSprite->getPosition(), rate));
}

// The sign of the travel picks the end: right for zero or more, left for negative. A bar at x 100
// and 200 wide, with 200 wide content at x 60, gives 100 + 60 - 100 + 100 = 160.
engine::Vec2 ClipBar::getBarEndPoint() const {
    if (!_contentSprite) return getPosition();
    const engine::Size& size = getContentSize();
    const engine::Vec2 p =
        getPosition() + _contentSprite->getPosition() + engine::Vec2(-0.5f * size.width, -0.5f * size.height);
    const float halfContent = 0.5f * _contentSprite->getContentSize().width;
    return getMaxContentOffset() >= 0.0f ? engine::Vec2(p.x + halfContent, p.y) : engine::Vec2(p.x - halfContent, p.y);
}

void ClipBar::showContentFrame(const std::string& frameName) {
    // A missing frame keeps the current picture.
    widgets::showFrame(_contentSprite, frameName);
}
