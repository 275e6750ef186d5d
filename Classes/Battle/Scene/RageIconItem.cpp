/*
 * Binds the icon's parts by child tag and plays the rage effects on them. setupIconItem comes
 * first, since the rate and effect methods work on the pointers it stores and skip a part that is
 * null. The fire's visibility doubles as the record that rage is ready: playRageEffect turns it
 * on, and both the release and the death effect turn it off.
 */
#include "Battle/Scene/RageIconItem.h"

#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/BattleAssets.h"
#include "Core/Widgets/RageClipBar.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Animate.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr const char* kCaller = "rage icon";

}  // namespace

RageIconItem* RageIconItem::create() { return engine::createAndInit<RageIconItem>(); }

void RageIconItem::setupIconItem(const engine::VariantMap& buttonDesc, int animalType, int animalId, bool noRage) {
    // Both buttons carry tag 0 inside different menus, so each is looked up through its own menu
    // and not from the icon.
    engine::Node* rageMenu = getChildByTag(kRageMenuTag);
    _rageButton = rageMenu ? dynamic_cast<engine::MenuItem*>(rageMenu->getChildByTag(kButtonTag)) : nullptr;
    engine::Node* actionMenu = getChildByTag(kActionMenuTag);
    _actionButton = actionMenu ? dynamic_cast<AnimalActionButton*>(actionMenu->getChildByTag(kButtonTag)) : nullptr;
    _fire = getChildByTag(kFireTag);
    _rageBar = dynamic_cast<RageClipBar*>(getChildByTag(kRageBarTag));
    if (!_actionButton || !_rageButton || !_rageBar) ENGINE_WARN("%s: the icon's layout lacks a part", kCaller);

    if (_actionButton) _actionButton->initWithDic(buttonDesc, animalType, noRage);
    if (_rageBar) {
        _rageBar->setupBar();
        _rageBar->setTargetRate(0.0f);
        _rageBar->setBarRate(0.0f);
    }
    // The rage button starts disabled; nothing in this class enables it, so that is left to
    // whoever fetches it through getRageButton.
    if (_rageButton) _rageButton->setEnabled(false);

    // The parts stay as the layout has them just when the skill is enabled and noRage is false.
    // With the skill enabled but noRage true, the loop below still hides them. The action button
    // is not in the list and stays usable either way.
    if (PlayerManager::getInstance()->isAnimalRageSkillEnable(animalId) && !noRage) return;
    for (engine::Node* part : {static_cast<engine::Node*>(_fire), static_cast<engine::Node*>(_rageBar),
                               static_cast<engine::Node*>(_rageButton)})
        if (part) part->setVisible(false);
}

void RageIconItem::setRageBarRate(float rate) {
    if (_rageBar) _rageBar->setTargetRate(rate);
}

void RageIconItem::setInstantRageBarRate(float rate) {
    if (!_rageBar) return;
    // The target follows, so the bar does not ease back to an old one.
    _rageBar->setTargetRate(rate);
    _rageBar->setBarRate(rate);
}

// Reports where the bar is heading, not what it draws: right after setRageBarRate(0.8) this
// returns 0.8 even while the bar is still easing.
float RageIconItem::getRageBarRate() const { return _rageBar ? _rageBar->getTargetRate() : 0.0f; }

bool RageIconItem::isFireShown() const { return _fire && _fire->isVisible(); }

void RageIconItem::playRageUpEffect() {
    engine::Node* flash = getChildByTag(kFlashTag);
    if (!flash) return;
    // Stopping the old fade and restoring full opacity lets a second rage-up in the middle of a
    // flash start a whole new one.
    flash->stopAllActions();
    flash->setOpacity(255);
    flash->runAction(engine::FadeOut::create(kFlashSeconds));
}

void RageIconItem::playRageEffect() {
    // A visible fire is already burning, so repeated calls do not pile up endless animations on
    // it.
    if (!_fire || _fire->isVisible()) return;
    _fire->setVisible(true);
    engine::Animation* fire = BattleAssets::animation("button_fire", kFireDelay, kCaller);
    if (fire) _fire->runAction(engine::RepeatForever::create(engine::Animate::create(fire)));
}

void RageIconItem::playRageReleaseEffect() {
    // The tag marks a release effect still playing; a second call then adds no sprite but still
    // puts the fire out.
    if (!getChildByTag(kReleaseTag)) {
        engine::Sprite* release = BattleAssets::frameSprite("vfx_rage_button_effect_00.png", kCaller);
        if (release) {
            if (_rageButton) release->setPosition(_rageButton->getPosition());
            engine::Animation* play = BattleAssets::animation("vfx_rage_button_effect", kFireDelay, kCaller);
            // The callback at the end of the sequence removes the sprite, which frees the tag for
            // the next release.
            release->runAction(engine::Sequence::create(engine::Animate::create(play),
                                                        engine::CallFunc::create([this] { releaseAnimationEnd(); })));
            addChild(release, 0, kReleaseTag);
        }
    }
    if (_fire) {
        // The looping animation has to be stopped as well as hidden, or the next playRageEffect
        // would run a second loop beside it.
        _fire->stopAllActions();
        _fire->setVisible(false);
    }
}

void RageIconItem::releaseAnimationEnd() {
    if (engine::Node* release = getChildByTag(kReleaseTag)) removeChild(release, true);
}

void RageIconItem::playDeadEffect() {
    if (_actionButton) _actionButton->playDeadEffect();
    if (_fire) {
        _fire->stopAllActions();
        _fire->setVisible(false);
    }
    // Just the target changes, so the bar drains gradually instead of jumping to empty.
    if (_rageBar) _rageBar->setTargetRate(0.0f);
}
