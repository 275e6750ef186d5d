/*
 * Assembles a horizontal bar around its own origin and stretches one piece to show a rate.
 * initWithDic works out the scale that makes the content frame as long as the bar, and
 * placeContent and endOf both build on that scale, so it has to run before a rate is set.
 */
#include "Battle/Scene/BarSprite.h"

#include "Battle/Scene/BattleAssets.h"

using engine::lookup;

BarSprite* BarSprite::create() { return engine::createAndInit<BarSprite>(); }

bool BarSprite::initWithDic(const engine::VariantMap& desc) {
    if (!engine::Sprite::init()) return false;
    _barLength = lookup(desc, "Length").asFloat();
    engine::Sprite* left = BattleAssets::frameSprite(lookup(desc, "BackgroundLeft").asString(), "health bar");
    engine::Sprite* right = BattleAssets::frameSprite(lookup(desc, "BackgroundRight").asString(), "health bar");
    engine::Sprite* middle = BattleAssets::frameSprite(lookup(desc, "BackgroundMiddle").asString(), "health bar");
    _content = BattleAssets::frameSprite(lookup(desc, "Content").asString(), "health bar");
    if (!left || !right || !middle || !_content) return false;

    const float contentWidth = _content->getContentSize().width;
    // A content without width cannot be stretched; the bar then shows nothing.
    _scaleFactor = contentWidth > 0.0f ? _barLength / contentWidth : 0.0f;
    middle->setScaleX(_scaleFactor);
    // The content starts at full length; the first setBarRate call brings it to a rate.
    _content->setScaleX(_scaleFactor);
    // Each cap's inner edge meets the end of the middle: with length 100 and a cap 10 wide, x is
    // -55 and the cap covers -60 to -50.
    left->setPosition(-(left->getContentSize().width * 0.5f) - _barLength * 0.5f, 0.0f);
    right->setPosition(right->getContentSize().width * 0.5f + _barLength * 0.5f, 0.0f);

    addChild(middle, 0);
    addChild(left, 0);
    addChild(right, 0);
    addChild(_content, 0);
    setPosition(lookup(desc, "X").asFloat(), lookup(desc, "Y").asFloat());
    return true;
}

void BarSprite::placeContent(engine::Sprite* content, float rate) const {
    if (!content) return;
    const float width = content->getContentSize().width;
    content->setScaleX(rate * _scaleFactor);
    // Scaling works around the centre, so the sprite is shifted to hold its left edge. Width 50
    // and scale factor 2 at rate 0.5 give x = 25 - 50 = -25, covering -50 to 0.
    content->setPosition(rate * _scaleFactor * width * 0.5f - width * 0.5f * _scaleFactor, 0.0f);
}

engine::Vec2 BarSprite::endOf(const engine::Sprite* content, float rate) const {
    const float width = content ? content->getContentSize().width : 0.0f;
    return engine::Vec2(getPositionX() + _scaleFactor * (width * rate - width * 0.5f), getPositionY());
}

void BarSprite::setBarRate(float rate) {
    _rate = rate;
    placeContent(_content, rate);
}

engine::Vec2 BarSprite::getBarRPosition() const { return endOf(_content, _rate); }
