// The battle world's auto-battle switch: shown once the feature is unlocked
// (else a lock with its unlock text), it flips the adventure record's switch
// of the running level, which the normal side's AI and the fighters' active
// triggers follow, and silences the press hints while it is on.

#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Units/ButtonAssistence.h"
#include "Core/LocalizationManager.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"

namespace {

// The switch and its light can share tag 0 because a tag is only matched among the children of one
// node: the switch is looked up in _menu and the light in the switch. Another child of _menu with
// tag 0 could be picked up in place of the switch.
constexpr int kSwitchTag = 0;
constexpr int kLightTag = 0;
constexpr int kLightActionTag = 0;
constexpr int kSwitchZ = 100;
constexpr int kLightZ = 100;
constexpr float kSlideSeconds = 0.5f;
constexpr float kLightFrameSeconds = 1.0f / 15.0f;
constexpr const char* kSwitchOffFrame = "Button_auto_disable.png";
constexpr const char* kSwitchOnFrame = "Button_auto_enable.png";
constexpr const char* kLockFrame = "auto_battle_lock.png";
constexpr const char* kLightFrame = "auto_battle_blank.png";
constexpr const char* kLightAnimation = "auto_battle";
constexpr const char* kLockTextKey = "AUTOBATTLE_UNLOCK_LEVEL";
constexpr const char* kLockFont = "SmallFNT.fnt";

// A sprite of the language's frame; an empty sprite (logged) when the frame
// is missing, so the switch still works.
engine::Sprite* localizedSprite(const char* frameName) {
    engine::Sprite* sprite = nullptr;
    if (engine::SpriteFrame* frame = LocalizationManager::getInstance()->getSpriteFrameByFileName(frameName))
        sprite = engine::Sprite::createWithSpriteFrame(frame);
    if (!sprite) {
        ENGINE_WARN("auto battle: no frame %s", frameName);
        sprite = engine::Sprite::create();
    }
    return sprite;
}

// Reads a position from two keys of the desc and lowers it by yLess: a y of 120 with a yLess of 30
// gives 90.
engine::Vec2 point(const engine::VariantMap& desc, const char* x, const char* y, float yLess = 0.0f) {
    return engine::Vec2(engine::lookup(desc, x).asFloat(), engine::lookup(desc, y).asFloat() - yLess);
}

}  // namespace

bool GameLayer::canAutoBattle() { return PlayerManager::getInstance()->canAutoBattle(); }

// Builds the switch with its off frame and the light on top, but starts no light animation and
// does not read the record's switch. switchAutoEffect brings the look in line with the record, so
// it has to run after this for a level where auto battle is already on.
void GameLayer::generateAutoBattleButton(const engine::VariantMap& desc) {
    engine::Animation* animation = engine::Animation::createWithNumberedFrames(kLightAnimation, kLightFrameSeconds);
    engine::Action* light = engine::RepeatForever::create(engine::Animate::create(animation));
    if (light) light->setTag(kLightActionTag);
    // The action is not running on any node yet, so this member's reference is what keeps it alive
    // until switchAutoEffect runs it.
    _autoBattleAction = light;

    engine::ImageMenuItem* item = engine::ImageMenuItem::create(
        localizedSprite(kSwitchOffFrame), nullptr, nullptr, [this](engine::Ref* sender) { autoButtonPress(sender); });
    // Without a menu no switch is added; switchAutoEffect allows for that and still updates the
    // flag and the icons.
    if (!item || !_menu) return;
    item->setTag(kSwitchTag);
    item->setPosition(point(desc, "ButtonStartPosX", "ButtonStartPosY"));
    item->runAction(engine::MoveTo::create(kSlideSeconds, point(desc, "ButtonFinalPosX", "ButtonFinalPosY")));

    engine::Sprite* lightSprite = engine::Sprite::createWithSpriteFrameName(kLightFrame);
    if (!lightSprite) {
        ENGINE_WARN("auto battle: no frame %s", kLightFrame);
        lightSprite = engine::Sprite::create();
    }
    // Child positions count from the switch's own corner, so half the image width centres the
    // light: a 120 wide image puts it at x 60.
    const float width = item->getNormalImage() ? item->getNormalImage()->getContentSize().width : 0.0f;
    lightSprite->setPosition(width / 2.0f, engine::lookup(desc, "AnimSpriteRelY").asFloat());
    lightSprite->setTag(kLightTag);
    item->addChild(lightSprite, kLightZ);
    _menu->addChild(item, kSwitchZ);
}

// Shows the lock as a plain sprite on the layer, not as a menu item, so it has no press callback.
void GameLayer::generateAutoBattleLockSprite(const engine::VariantMap& desc) {
    engine::Sprite* lock = localizedSprite(kLockFrame);
    lock->setPosition(point(desc, "ButtonStartPosX", "ButtonStartPosY"));
    lock->runAction(engine::MoveTo::create(kSlideSeconds, point(desc, "ButtonFinalPosX", "ButtonFinalPosY")));
    addChild(lock, kSwitchZ);

    // The same offset is taken off the start and the end point, so the text keeps its distance
    // below the lock during the whole slide.
    const float below = engine::lookup(desc, "LockLabelRelY").asFloat();
    LocalizedBitmapFontLabel* text = LocalizedBitmapFontLabel::createWithBMFontLoc(
        kLockFont, LocalizationManager::getInstance()->getLocalStringByKey(kLockTextKey),
        engine::BitmapFontLabel::Alignment::Center, 0);
    if (!text) {
        ENGINE_WARN("auto battle: the font %s is missing; the lock shows no text", kLockFont);
        return;
    }
    text->setPosition(point(desc, "ButtonStartPosX", "ButtonStartPosY", below));
    text->runAction(engine::MoveTo::create(kSlideSeconds, point(desc, "ButtonFinalPosX", "ButtonFinalPosY", below)));
    addChild(text, kSwitchZ);
}

// Copies the record's switch into _isAutoBattle and the visuals without changing the record.
// Repeated calls with the same state are harmless to the light, as its action is started only when
// absent and stopped only when present.
void GameLayer::switchAutoEffect() {
    const bool on = AdventureManager::getInstance()->getEnableAutoBattle();
    _isAutoBattle = on;
    auto* item = _menu ? dynamic_cast<engine::ImageMenuItem*>(_menu->getChildByTag(kSwitchTag)) : nullptr;
    engine::Node* light = item ? item->getChildByTag(kLightTag) : nullptr;
    if (light) {
        light->setVisible(on);
        // One action object serves every switch-on: stopping takes it off the light, while
        // _autoBattleAction still holds it for the next run.
        if (on && !light->getActionByTag(kLightActionTag) && _autoBattleAction) {
            light->runAction(_autoBattleAction.get());
        } else if (!on && light->getActionByTag(kLightActionTag)) {
            light->stopActionByTag(kLightActionTag);
        }
    }
    // The light is a child of the item and not of its image, so swapping the image leaves the
    // light in place.
    if (item) item->setNormalImage(localizedSprite(on ? kSwitchOnFrame : kSwitchOffFrame));
    if (_iconNode) {
        for (engine::Node* child : _iconNode->getChildren())
            if (auto* icon = dynamic_cast<RageIconItem*>(child))
                if (icon->getActionButton()) icon->getActionButton()->playAutoEffect(on);
    }
}

// The record is flipped first because switchAutoEffect reads the state back from it; called before
// the flip, it would show the old state. A missing _buttonAssistence skips only the hints, after
// the switch has taken effect.
void GameLayer::autoButtonPress(engine::Ref*) {
    AdventureManager* adventure = AdventureManager::getInstance();
    adventure->setEnableAutoBattle(!adventure->getEnableAutoBattle());
    adventure->updateAutoBattleStatus();
    switchAutoEffect();
    if (!_buttonAssistence) return;
    if (adventure->getEnableAutoBattle()) {
        _buttonAssistence->pauseNode();
    } else {
        _buttonAssistence->resumeNode();
    }
}
