#pragma once
// The battlefield picture from its layout, drifting clouds (the layout's
// children with tags 0 to 9, up to the first missing tag) and the rage
// picture that fades in while a rage attack plays.
//
// Ownership: built by the layout reader, a child of the battle scene; the
// scene is not held. Main thread only.

#include "engine/scene/Layer.h"

class GameScene;
namespace engine {
class Sprite;
}

class BackgroundLayer : public engine::Layer {
public:
    static constexpr int kMaxClouds = 10;
    // The drift action on each cloud.
    static constexpr int kCloudActionTag = 77;
    static constexpr float kRageFadeSeconds = 0.5f;

    static BackgroundLayer* create();

    // Stores both and sets up in the next frame.
    virtual void setupWithScenewithRandomLevel(GameScene* scene, int variant);
    // The one-time set-up: the rage picture, the scene's loadingLayerEnd,
    // the first drift of every cloud.
    virtual void updateLoading(float dt);
    // Puts the cloud at x -200 and drifts it across again, for ever.
    virtual void setCloudMove(engine::Node* cloud);
    virtual void playRageBg();
    virtual void endRageBg();

    // Pixels per second, 10 to 30, drawn after reseeding from the clock.
    static float drawCloudSpeed();

    int getVariant() const { return _variant; }
    engine::Sprite* getRagePicture() const { return _ragePicture; }

private:
    float cloudTargetX() const;
    void driftCloud(engine::Node* cloud, float duration);

    GameScene* _scene = nullptr;
    int _variant = 0;
    int _loadingStep = 0;
    engine::Sprite* _ragePicture = nullptr;
};
