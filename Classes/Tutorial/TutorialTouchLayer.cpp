/*
 * Provides what the click guides share: the touch guard, the optional darkening mask and the
 * once-only press. The constructor registers the guard's listener, and the page description later
 * decides whether a mask is added. limitPressBase admits a single press, and stopPage hands the
 * closing to the manager along with the page's two flags.
 */
#include "Tutorial/TutorialTouchLayer.h"

#include "Tutorial/TutorialManager.h"
#include "engine/base/Log.h"
#include "engine/controls/ClippingNode.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

TutorialTouchLayer* TutorialTouchLayer::create() { return engine::createAndInit<TutorialTouchLayer>(); }

TutorialTouchLayer::TutorialTouchLayer() {
    _touchListener = engine::EventListenerTouchOneByOne::create();
    // This reference keeps the listener valid until the destructor has removed it from the
    // dispatcher.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    // The callbacks hold a bare this, so the listener must be removed before the page dies. They
    // go through the virtual methods, so overrides in derived guides take effect.
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

TutorialTouchLayer::~TutorialTouchLayer() {
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
}

// Claiming the touch is what makes the listener swallow it; an override returning false lets it
// through to whatever lies below.
bool TutorialTouchLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
void TutorialTouchLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void TutorialTouchLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void TutorialTouchLayer::setupWithTutorialDesc(engine::VariantMap page) {
    TutorialLayer::setupWithTutorialDesc(page);
    const engine::Variant& mask = engine::lookup(page, "MaskName");
    if (mask.isString() && !mask.asString().empty()) addMask(mask.asString());
}

void TutorialTouchLayer::addMask(const std::string& frameName) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(frameName);
    if (!frame) {
        ENGINE_WARN("Tutorial: no mask frame \"%s\"", frameName.c_str());
        return;
    }
    engine::Sprite* stencil = engine::Sprite::createWithSpriteFrame(frame);
    if (!stencil) return;
    if (engine::Node* spot = getChildByTag(kMaskAnchorTag)) {
        stencil->setPosition(spot->getPosition());
    } else {
        // The mask is still added, with the hole left at the stencil's default position.
        ENGINE_WARN("Tutorial: mask \"%s\" has no spot at tag %d", frameName.c_str(), kMaskAnchorTag);
    }
    engine::ClippingNode* clipping = engine::ClippingNode::create(stencil);
    if (!clipping) return;
    clipping->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kMaskOpacity)));
    // Inverted, the dark layer is drawn outside the stencil's shape and the shape itself stays
    // clear.
    clipping->setInverted(true);
    // Without a threshold the frame's transparent pixels would count too, and the hole would be
    // the whole rectangle.
    clipping->setAlphaThreshold(kMaskAlphaThreshold);
    addChild(clipping, kMaskZOrder);
}

bool TutorialTouchLayer::limitPressBase() {
    if (_pressed) return false;
    _pressed = true;
    return true;
}

void TutorialTouchLayer::stopPage() { TutorialManager::getInstance()->stopTutorialPage(_needContinue, _needAddStep); }
