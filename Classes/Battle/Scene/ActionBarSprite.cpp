/*
 * Binds the gauge's parts by tag and passes level, rate and number on to them. The layout's custom
 * properties supply the travel per level, which setBarLevel reads, so they need to arrive before
 * setupWithLevel.
 */
#include "Battle/Scene/ActionBarSprite.h"

#include <cmath>

#include "Battle/Scene/BattleAssets.h"
#include "Core/LabelText.h"
#include "Core/Widgets/ClipBar.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kLengthProperty = "maxContentLengthL";

}  // namespace

ActionBarSprite* ActionBarSprite::create() { return engine::createAndInit<ActionBarSprite>(); }

bool ActionBarSprite::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool ActionBarSprite::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                             const engine::Variant& value) {
    if (target != this || name.rfind(kLengthProperty, 0) != 0) return false;
    const std::string level = name.substr(std::string(kLengthProperty).size());
    // Accepts exactly one digit from 1 to 5: "maxContentLengthL3" fills index 2, while endings
    // such as "L0" or "L12" are refused.
    if (level.size() != 1 || level[0] < '1' || level[0] > '5') return false;
    _maxContentLength[level[0] - '1'] = value.asFloat();
    return true;
}

void ActionBarSprite::setupWithLevel(int level) {
    _clipBar = dynamic_cast<ClipBar*>(getChildByTag(kClipBarTag));
    _numberLabel = getChildByTag(kNumberTag);
    // Forgetting the shown label makes the next setBarNum write its number even if it is
    // unchanged.
    _shownLabel = nullptr;
    _overlay = getChildByTag(kOverlayTag);
    if (!_clipBar) ENGINE_WARN("action gauge: no clip bar under tag %d", kClipBarTag);
    if (_clipBar) _clipBar->setupBar();
    if (_overlay) _overlay->setOpacity(0);
    setBarLevel(level);
}

void ActionBarSprite::setBarLevel(int level) {
    // Also keeps level - 1 inside the five-entry travel array.
    if (level < kMinLevel || level > kMaxLevel) return;
    _level = level;
    BattleAssets::runTimeline(this, "arrange_L" + std::to_string(level), "action gauge");
    if (_clipBar) _clipBar->setMaxContentOffset(_maxContentLength[level - 1]);
}

void ActionBarSprite::setBarRate(float rate) {
    if (!std::isfinite(rate)) rate = 0.0f;
    _rate = rate;
    if (_clipBar) _clipBar->setBarRate(rate);
}

void ActionBarSprite::setBarNum(int number) {
    if (_numberLabel && _numberLabel == _shownLabel && number == _shownNumber) return;
    // If the text could not be set, null is remembered and the next call tries again.
    _shownLabel = LabelText::set(_numberLabel, std::to_string(number)) ? _numberLabel : nullptr;
    _shownNumber = number;
}

engine::Vec2 ActionBarSprite::getCurrentBarEndPoint() const {
    // Without a clip bar, the gauge's own position serves as the end point.
    if (!_clipBar) return getPosition();
    return getPosition() + _clipBar->getBarEndPoint();
}
