/*
 * Shows a health bar by switching between three content sprites according to the rate. All three
 * are made up front; setting a rate hides them, then places and shows the chosen one.
 */
#include "Battle/Scene/HPBarSprite.h"

#include "Battle/Scene/BattleAssets.h"

HPBarSprite* HPBarSprite::create() { return engine::createAndInit<HPBarSprite>(); }

bool HPBarSprite::initWithDic(const engine::VariantMap& desc) {
    if (!BarSprite::initWithDic(desc)) return false;
    // Until a first rate is placed, setBarRate must not take its shortcut, even if that rate
    // equals the initial _rate.
    _placed = false;
    _halfContent = BattleAssets::frameSprite(engine::lookup(desc, "ContentHalf").asString(), "health bar");
    _quarterContent = BattleAssets::frameSprite(engine::lookup(desc, "ContentQuarter").asString(), "health bar");
    for (engine::Sprite* content : {_halfContent, _quarterContent}) {
        if (!content) return false;
        content->setScaleX(_scaleFactor);
        content->setVisible(false);
        addChild(content, kAlternativeContentZ);
    }
    return true;
}

// Each limit belongs to the fuller picture: 0.5 gives the full content, 0.49 and 0.25 the half
// content, 0.24 the quarter content.
engine::Sprite* HPBarSprite::contentForRate(float rate) const {
    if (rate >= kHalfRate) return _content;
    if (rate >= kQuarterRate) return _halfContent;
    return _quarterContent;
}

void HPBarSprite::setBarRate(float rate) {
    // The fighter sets its rate every frame; an unchanged rate leaves the
    // pieces as they were placed.
    if (_placed && rate == _rate) return;
    _placed = true;
    _rate = rate;
    for (engine::Sprite* content : {_content, _halfContent, _quarterContent})
        if (content) content->setVisible(false);
    engine::Sprite* chosen = contentForRate(rate);
    if (!chosen) return;
    placeContent(chosen, rate);
    chosen->setVisible(true);
}

engine::Vec2 HPBarSprite::getBarRPosition() const { return endOf(contentForRate(_rate), _rate); }
