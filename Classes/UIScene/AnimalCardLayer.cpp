/*
 * Reveals a list of animals one card at a time on a dark overlay that holds back touches. Setup
 * loads the animals' frames and shows the first card; the effect timeline then calls back by name
 * to start particles and, at animationOver, to move on to the next card. Once the last card is
 * done, the end of a touch tells the delegate and removes the layer. The delegate has to be set
 * after setup, which clears it.
 */
#include "UIScene/AnimalCardLayer.h"

#include "Core/Widgets/AnimalCard.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/AnimalCardDelegate.h"
#include "engine/base/Log.h"
#include "engine/controls/ParticleSystem.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/SpriteFrameCache.h"

AnimalCardLayer* AnimalCardLayer::create() { return engine::createAndInit<AnimalCardLayer>(); }

AnimalCardLayer::~AnimalCardLayer() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // _sheets has one entry per description, so an animal listed twice is added twice and removed
    // twice.
    for (const std::string& sheet : _sheets) frames->removeSpriteFramesFromFile(sheet);
    // The listener is null if init never ran or failed before creating it.
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener->release();
    }
}

bool AnimalCardLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 200))) return false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    // Touches are claimed during the reveal too, which keeps them from the screens below; without
    // the claim onTouchEnded would not be called.
    _touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
    return true;
}

void AnimalCardLayer::setupWithAnimalDescArray(const engine::VariantList& animals) {
    _animals = animals;
    _index = 0;
    _finished = false;
    _delegate = nullptr;

    PlayerManager* player = PlayerManager::getInstance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const engine::Variant& desc : _animals) {
        // Element 0 of a description is the animal id, and the animal's name is the prefix of its
        // sheet's file name.
        const std::string sheet = player->getAnimalNameByAnimalID(desc.at(0).asInt()) + "Animation.plist";
        frames->addSpriteFramesWithFile(sheet);
        _sheets.push_back(sheet);
    }
    if (_animals.empty()) {
        // Nothing to reveal: the first touch closes.
        _finished = true;
        return;
    }
    showCard(_animals.front());
}

void AnimalCardLayer::setupWithAnimalDesc(int animalId, int rare, int star) {
    // Wraps one animal as a list holding one description: id 7, rare 3 and star 2 become {{7, 0,
    // 3, 2}}.
    setupWithAnimalDescArray(engine::VariantList{engine::Variant(engine::VariantList{animalId, 0, rare, star})});
}

void AnimalCardLayer::showCard(const engine::Variant& desc) {
    if (auto* card = dynamic_cast<AnimalCard*>(getChildByTag(kCardTag)))
        card->setupWithAnimalDesc(desc.asList());
    else
        ENGINE_WARN("animal card layer: no card at tag %d", kCardTag);
    // Without the timeline the reveal would never end; go on at once.
    if (!widgets::runTimeline(this, kEffectTimeline)) {
        ENGINE_WARN("animal card layer: no \"%s\" timeline", kEffectTimeline);
        // goToNextAnimal calls showCard again, so without the timeline the two run through all
        // remaining cards within this call until _finished is set.
        goToNextAnimal();
    }
}

void AnimalCardLayer::goToNextAnimal() {
    ++_index;
    // With three animals _index goes to 1, 2 and then 3, where the reveal ends and the last card
    // stays on screen.
    if (_index >= static_cast<int>(_animals.size())) {
        _finished = true;
        return;
    }
    // Hides the previous card's particles before the timeline starts again, so each system
    // reappears only when its own callback starts it.
    resetParticleSystem();
    showCard(_animals[static_cast<std::size_t>(_index)]);
}

void AnimalCardLayer::resetParticleSystem() {
    for (int tag = kFirstParticleTag; tag <= kLastParticleTag; ++tag) {
        auto* particles = dynamic_cast<engine::ParticleSystem*>(getChildByTag(tag));
        if (!particles) continue;
        particles->resetSystem();
        particles->setVisible(false);
    }
}

// The node comes from the timeline's callback; a null node, or a child that is missing or no
// particle system, starts nothing.
void AnimalCardLayer::startParticle(engine::Node* root, int tag) {
    auto* particles = root ? dynamic_cast<engine::ParticleSystem*>(root->getChildByTag(tag)) : nullptr;
    if (!particles) return;
    particles->resetSystem();
    particles->setVisible(true);
}

void AnimalCardLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // Touches that end before the reveal is over are ignored, and _closed keeps the delegate from
    // being told twice.
    if (!_finished || _closed) return;
    _closed = true;
    if (_delegate) _delegate->cardClosed();
    // Removal comes last because it may destroy this layer, so no member may be used after it.
    removeFromParentAndCleanup(true);
}

engine::MenuHandler AnimalCardLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

engine::CallFuncHandler AnimalCardLayer::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    // An empty handler rather than none: the name is resolved, though nothing has to start.
    if (name == "particle1Start") return [](engine::Node*) {};
    if (name == "particle2Start") return [this](engine::Node* root) { startParticle(root, kFirstParticleTag); };
    if (name == "particle3Start") return [this](engine::Node* root) { startParticle(root, kFirstParticleTag + 1); };
    if (name == "particle4Start") return [this](engine::Node* root) { startParticle(root, kLastParticleTag); };
    // This callback alone moves a running reveal forward; a timeline that never calls it leaves
    // the overlay open, since _finished stays false.
    if (name == "animationOver") return [this](engine::Node*) { goToNextAnimal(); };
    return {};
}

engine::ControlHandler AnimalCardLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
