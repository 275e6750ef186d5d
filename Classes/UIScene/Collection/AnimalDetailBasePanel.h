#pragma once
// The base of the detail dialog's panels: a layer that knows its dialog.
// Its touch listener claims no touch, so rows and buttons below it get them.
//
// Ownership: the dialog owns its panels; the panel keeps a plain pointer to
// the dialog. The listener is retained until destruction. Main thread only.

#include "engine/scene/Layer.h"

class AnimalDetailLayer;
namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class AnimalDetailBasePanel : public engine::Layer {
public:
    ~AnimalDetailBasePanel() override;
    bool init() override;

    virtual void setupWithLayer(AnimalDetailLayer* dialog) { _parentLayer = dialog; }
    virtual AnimalDetailLayer* getParentLayer() const { return _parentLayer; }
    virtual void setParentLayer(AnimalDetailLayer* dialog) { _parentLayer = dialog; }

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);

protected:
    AnimalDetailLayer* _parentLayer = nullptr;

private:
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
};
