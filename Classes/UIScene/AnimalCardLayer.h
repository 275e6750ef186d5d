#pragma once
// The full-screen overlay that reveals newly gained animals one card at a
// time. Each card runs the layout's "play_effect" timeline, which resets and
// shows the particle systems (tags 2 to 4) through its callbacks and ends
// with "animationOver"; the next card follows without a touch. After the last
// one the overlay waits: the first touch then tells the delegate and removes
// the overlay. Every touch is claimed and swallowed, so nothing below reacts
// while the overlay is up. An empty list is finished at once.
//
// Children: 0 the card (AnimalCard), 2 to 4 particle systems.
//
// Ownership: built from "Layer_AnimalCardLayer_%s.uilx" by the scene switch,
// which adds it to the current scene; the delegate is not owned and must
// outlive the overlay or be cleared. The animals' "<Name>Animation.plist"
// sheets are added at set-up and removed on destruction. Main thread only.

#include <string>
#include <vector>

#include "Core/Frame/AnimalCardSetup.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class AnimalCardDelegate;

class AnimalCardLayer : public engine::LayerColor, public engine::LayoutSelectorResolver, public AnimalCardSetup {
public:
    enum ChildTag { kCardTag = 0, kFirstParticleTag = 2, kLastParticleTag = 4 };
    static constexpr const char* kEffectTimeline = "play_effect";

    static AnimalCardLayer* create();
    ~AnimalCardLayer() override;
    bool init() override;

    // Each description is an animal desc (at least id, exp, rare, star).
    void setupWithAnimalDescArray(const engine::VariantList& animals) override;
    // One animal: [[animalId, 0, rare, star]].
    void setupWithAnimalDesc(int animalId, int rare, int star) override;

    void goToNextAnimal();
    void resetParticleSystem();

    AnimalCardDelegate* getDelegate() const { return _delegate; }
    void setDelegate(AnimalCardDelegate* delegate) { _delegate = delegate; }
    bool isFinished() const { return _finished; }
    int getCurrentIndex() const { return _index; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

private:
    void showCard(const engine::Variant& desc);
    void startParticle(engine::Node* root, int tag);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::VariantList _animals;
    bool _finished = false;
    bool _closed = false;
    int _index = 0;
    AnimalCardDelegate* _delegate = nullptr;
    std::vector<std::string> _sheets;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // retained
};
