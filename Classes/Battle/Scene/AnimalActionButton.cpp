/*
 * Builds a battle button from a description map and keeps the pictures layered on it in step with
 * the button's own state. initWithDic must run first: it creates the face, race and number images
 * in up to three looks, and _built then lets the overrides switch between them. Stun and assist
 * loops are created hidden and merely shown or hidden later, while marks and press animations are
 * made on demand and found again by tag. Death ends the stun display and blocks later automatic
 * marks.
 */
#include "Battle/Scene/AnimalActionButton.h"

#include "Battle/Scene/BattleAssets.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Animate.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/AtlasLabel.h"

using engine::lookup;

namespace {

constexpr const char* kCaller = "action button";
constexpr const char* kLookSuffix[3] = {".png", "_press.png", "_disable.png"};
// Indexed by animalType, which initWithDic checks against the range 0 to 2 first.
constexpr const char* kRaceNames[3] = {"Animal_type_melee", "Animal_type_range", "Animal_type_magic"};

engine::Vec2 pointOf(const engine::VariantMap& desc, const char* x, const char* y) {
    return engine::Vec2(lookup(desc, x).asFloat(), lookup(desc, y).asFloat());
}

// The sprite of a frame, or null when the frame is missing (that image is
// then absent).
engine::Sprite* optionalSprite(const std::string& frameName) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(frameName);
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
}

}  // namespace

AnimalActionButton* AnimalActionButton::create() { return engine::createAndInit<AnimalActionButton>(); }

void AnimalActionButton::initWithDic(const engine::VariantMap& desc, int animalType, bool noRage) {
    const std::string base =
        BattleAssets::plainName(lookup(desc, noRage ? "NoRageButtonName" : "ButtonName").asString(), kCaller);
    engine::Sprite* normal = base.empty() ? nullptr : optionalSprite(base + kLookSuffix[LOOK_NORMAL]);
    // Just the normal image is required; pressed and disabled may be null. On failure _built stays
    // false, so the look overrides leave the extra images alone.
    if (!normal || !initWithImages(normal, optionalSprite(base + kLookSuffix[LOOK_PRESSED]),
                                   optionalSprite(base + kLookSuffix[LOOK_DISABLED]),
                                   [this](engine::Ref* sender) { nullFunc(sender); })) {
        ENGINE_WARN("%s: no button frames \"%s\"", kCaller, base.c_str());
        return;
    }

    buildThree(_face, BattleAssets::plainName(lookup(desc, "AnimalFaceName").asString(), kCaller),
               pointOf(desc, "FacePosX", "FacePosY"), kFaceZ);
    // A type outside 0 to 2 gets no race icon, and the slots in _race are not filled.
    if (animalType >= 0 && animalType < 3)
        buildThree(_race, kRaceNames[animalType], pointOf(desc, "RacePosX", "RacePosY"), kFaceZ);

    const std::string labelName = BattleAssets::plainName(lookup(desc, "LabelName").asString(), kCaller);
    const engine::Vec2 labelAt = pointOf(desc, "LabelPosX", "LabelPosY");
    // An empty label name ends the loop before its first pass. Otherwise one number label is made
    // per look, all at the same spot, so that a change of look can swap the font image.
    for (int look = 0; look < 3 && !labelName.empty(); ++look) {
        engine::AtlasLabel* label =
            engine::AtlasLabel::create("0", labelName + kLookSuffix[look], lookup(desc, "LabelWidth").asInt(),
                                       lookup(desc, "LabelHeight").asInt(), '0');
        if (!label) continue;
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(labelAt);
        addChild(label, kLabelZ);
        _labels[look] = label;
    }

    // The flag must be set before the call below, which otherwise returns before hiding the looks
    // that do not apply.
    _built = true;
    updateImagesVisibility();

    // For the dead and automatic marks just the name and place are kept; their sprites are created
    // when the effect is played.
    _deadEffectName = BattleAssets::plainName(lookup(desc, "DeadEffectName").asString(), kCaller);
    _deadEffectPos = pointOf(desc, "DeadEffectPosX", "DeadEffectPosY");
    _isDead = false;
    _autoEffectName = BattleAssets::plainName(lookup(desc, "AutoEffectName").asString(), kCaller);
    _autoEffectPos = pointOf(desc, "AutoEffectPosX", "AutoEffectPosY");
    _isAutoShown = false;

    // The offset is stored because the press animations started later are placed there too, not
    // just the loop.
    _stunPressPos = pointOf(desc, "StunAnimOffsetX", "StunAnimOffsetY");
    _stunSprite = loopingSprite(lookup(desc, "StunEffectAnimName").asString(), _stunPressPos, kStunZ);
    _stunPressName = lookup(desc, "StunClickAnimName").asString();
    _assistSprite = loopingSprite(lookup(desc, "AssistEffectAnimName").asString(),
                                  pointOf(desc, "AssistAnimOffsetX", "AssistAnimOffsetY"), kAssistZ);
    _assistPressName = lookup(desc, "AssistClickAnimName").asString();
}

void AnimalActionButton::buildThree(engine::Node* set[3], const std::string& stem, const engine::Vec2& position,
                                    int z) {
    if (stem.empty()) return;
    for (int look = 0; look < 3; ++look) {
        // A missing frame leaves its slot unfilled and the other looks are still built; showLook
        // skips null slots.
        engine::Sprite* sprite = optionalSprite(stem + kLookSuffix[look]);
        if (!sprite) continue;
        sprite->setPosition(position);
        addChild(sprite, z);
        set[look] = sprite;
    }
}

engine::Sprite* AnimalActionButton::loopingSprite(const std::string& animName, const engine::Vec2& position, int z) {
    engine::Sprite* sprite = engine::Sprite::create();
    if (!sprite) return nullptr;
    engine::Animation* animation = BattleAssets::animation(animName, BattleAssets::kFrameDelay, kCaller);
    // The loop runs from the start although the sprite is hidden, so showing it later is a mere
    // change of visibility. Without an animation the sprite still exists but has nothing to play.
    if (animation) sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    sprite->setPosition(position);
    sprite->setVisible(false);
    addChild(sprite, z);
    return sprite;
}

void AnimalActionButton::showLook(engine::Node* const set[3], Look look) {
    // Showing one look hides the other two. If the wanted look has no image, nothing of that set
    // is visible.
    for (int i = 0; i < 3; ++i)
        if (set[i]) set[i]->setVisible(i == look);
}

void AnimalActionButton::updateImagesVisibility() {
    // The base class switches the button's own images first; the layered sets then follow the same
    // state.
    engine::ImageMenuItem::updateImagesVisibility();
    if (!_built) return;
    if (isEnabled()) {
        showLook(_face, LOOK_NORMAL);
        showLook(_race, LOOK_NORMAL);
        showLook(_labels, LOOK_NORMAL);
    } else if (getDisabledImage()) {
        showLook(_face, LOOK_DISABLED);
        showLook(_race, LOOK_DISABLED);
        showLook(_labels, LOOK_DISABLED);
    } else {
        showLook(_face, LOOK_NORMAL);
        showLook(_labels, LOOK_NORMAL);
    }
}

void AnimalActionButton::selected() {
    engine::ImageMenuItem::selected();
    if (!_built) return;
    // The pressed look is used just when the button itself has a pressed image, so face and number
    // do not change on a button that stays the same. The race icon is not touched by a press.
    const Look look = getSelectedImage() ? LOOK_PRESSED : LOOK_NORMAL;
    showLook(_face, look);
    showLook(_labels, look);
}

void AnimalActionButton::unselected() {
    engine::ImageMenuItem::unselected();
    if (!_built) return;
    showLook(_face, LOOK_NORMAL);
    showLook(_labels, LOOK_NORMAL);
}

void AnimalActionButton::setActionPoint(int points) {
    _actionPoint = points;
    // All three labels get the number, including the hidden ones, so a change of look never
    // reveals an old value.
    for (engine::Node* label : _labels) LabelText::set(label, std::to_string(points));
}

void AnimalActionButton::addMark(engine::Node* mark, const engine::Vec2& position, int tag) {
    // A mark whose image could not be made arrives as null and is dropped. Otherwise it starts at
    // kMarkScale and settles to full size within kMarkSeconds.
    if (!mark) return;
    mark->setPosition(position);
    mark->setScale(kMarkScale);
    mark->runAction(engine::ScaleTo::create(kMarkSeconds, 1.0f));
    addChild(mark, kMarkZ, tag);
}

void AnimalActionButton::playDeadEffect() {
    // The automatic mark is cleared before _isDead is set, because the condition tests that flag
    // and playAutoEffect does nothing once it is true.
    if (_isAutoShown && !_isDead) {
        _isAutoShown = false;
        removeChildByTag(kAutoEffectTag, true);
    }
    addMark(BattleAssets::frameSprite(_deadEffectName, kCaller), _deadEffectPos, -1);
    _isDead = true;
    stunEnd();
}

void AnimalActionButton::playAutoEffect(bool on) {
    // After death, calls to switch the mark on or off are both ignored.
    if (_isDead) return;
    if (!on) {
        _isAutoShown = false;
        if (getChildByTag(kAutoEffectTag)) removeChildByTag(kAutoEffectTag, true);
        return;
    }
    // One mark at a time: a second switch-on replaces the first.
    if (getChildByTag(kAutoEffectTag)) removeChildByTag(kAutoEffectTag, true);
    addMark(BattleAssets::localizedSprite(_autoEffectName, kCaller), _autoEffectPos, kAutoEffectTag);
    _isAutoShown = true;
}

bool AnimalActionButton::isStunShown() const { return _stunSprite && _stunSprite->isVisible(); }

void AnimalActionButton::startStunEffect() {
    if (_stunSprite) _stunSprite->setVisible(true);
}

void AnimalActionButton::endStunEffect() {
    // The loop gives way to a one-shot press animation, whose last step calls stunEnd to remove
    // its sprite.
    if (_stunSprite) _stunSprite->setVisible(false);
    engine::Sprite* press = engine::Sprite::create();
    if (!press) return;
    press->setPosition(_stunPressPos);
    engine::Animation* animation = BattleAssets::animation(_stunPressName, BattleAssets::kFrameDelay, kCaller);
    press->runAction(
        engine::Sequence::create(engine::Animate::create(animation), engine::CallFunc::create([this] { stunEnd(); })));
    // A press animation still playing gives way to the new one.
    if (getChildByTag(kStunPressTag)) removeChildByTag(kStunPressTag, true);
    // The tag goes to the new sprite after the old one is gone, so stunEnd finds the one that is
    // playing.
    addChild(press, kStunPressZ, kStunPressTag);
}

void AnimalActionButton::stunEnd() {
    // Works with or without a press sprite, so playDeadEffect can call it at any stage of the
    // stun.
    if (engine::Node* press = getChildByTag(kStunPressTag)) {
        press->stopAllActions();
        removeChild(press, true);
    }
    if (_stunSprite) _stunSprite->setVisible(false);
}

void AnimalActionButton::startAssistenceAnim() {
    // A disabled button gives no hint.
    if (!isEnabled() || !_assistSprite) return;
    _assistSprite->setVisible(true);
    // A repeated start drops the old timer, so the hint lasts the full kHintSeconds from the
    // latest call instead of being cut off by the earlier one.
    stopActionByTag(kHintTimerAction);
    engine::Sequence* timer = engine::Sequence::create(engine::DelayTime::create(kHintSeconds),
                                                       engine::CallFunc::create([this] { stopAssistenceAnim(); }));
    timer->setTag(kHintTimerAction);
    runAction(timer);
}

void AnimalActionButton::stopAssistenceAnim() {
    // Stopping by hand also cancels the timer, which could otherwise hide a hint started later.
    stopActionByTag(kHintTimerAction);
    if (_assistSprite) _assistSprite->setVisible(false);
}

void AnimalActionButton::startAssistencePressAnim() {
    // The press animation answers a visible hint; without one, a press changes nothing here.
    if (!_assistSprite || !_assistSprite->isVisible()) return;
    stopAssistenceAnim();
    engine::Sprite* press = engine::Sprite::create();
    if (!press) return;
    press->setPosition(_stunPressPos);
    engine::Animation* animation = BattleAssets::animation(_assistPressName, BattleAssets::kFrameDelay, kCaller);
    engine::Sequence* play = engine::Sequence::create(engine::Animate::create(animation),
                                                      engine::CallFunc::create([this] { assistPressEnd(); }));
    play->setTag(kAssistPressAction);
    press->runAction(play);
    // Removing an unfinished predecessor leaves one sprite under this tag, the one assistPressEnd
    // will look up.
    if (getChildByTag(kAssistPressTag)) removeChildByTag(kAssistPressTag, true);
    addChild(press, kAssistZ, kAssistPressTag);
}

void AnimalActionButton::assistPressEnd() {
    if (engine::Node* press = getChildByTag(kAssistPressTag)) {
        press->stopActionByTag(kAssistPressAction);
        removeChild(press, true);
    }
    // The hint is hidden again here, which also covers one that was restarted while the press
    // animation played.
    if (_assistSprite) _assistSprite->setVisible(false);
}

// initWithDic passes this as the button's callback, so a press has no effect through it.
void AnimalActionButton::nullFunc(engine::Ref*) {}
