#pragma once
// An effect placed in the battle world, registered there and ticked by the
// world's update: hidden for "AppearFrame" update frames, then shown and
// played by its kind; it leaves the scene and the registry when it stops.
// "OffsetForward" and "OffsetUp" move it from the given position; with
// "NeedMirror" a mirror-side owner's effect goes the other way, mirrored.
// Of "WorldVfxScale", "WorldVfxScaleX" and "WorldVfxScaleY" the first
// present key counts.
//
// Ownership: a child of the battle world, retained by its effect registry;
// the world is not held. Main thread only.

#include "engine/base/LiveCount.h"
#include "engine/base/Variant.h"
#include "engine/scene/Sprite.h"

class GameLayer;

class WorldVfx : public engine::Sprite {
public:
    static WorldVfx* create();

    virtual void setupWithProp(const engine::VariantMap& row, bool mirrored);
    virtual void playEffect();
    virtual void stopEffect();
    virtual void tick(float dt);
    virtual void setRealPosition(engine::Vec2 position);
    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }

    bool isStarted() const { return _started; }
    int getAppearFrame() const { return _appearFrame; }
    float getOffsetForward() const { return _offsetForward; }
    float getOffsetUp() const { return _offsetUp; }

protected:
    bool _started = false;
    int _appearFrame = 0;
    int _frameCounter = 0;
    float _offsetForward = 0.0f;
    float _offsetUp = 0.0f;
    GameLayer* _gameLayer = nullptr;

private:
    engine::LiveCount<WorldVfx> _liveCount;  // the soak's leak check
};
