#pragma once
// An arched hitting bullet that bursts once it passes within 5 px of its
// cluster archer's target x, at any height: it explodes as a plain bullet,
// and each explosion (the burst or a hit) lets its burst entries
// ("BulletClusterArray") go as plain bullets at their explosion ticks. An
// entry of frame 0 goes with frame 1, and each entry goes at most once. An
// owner that is no cluster archer gives no target x: the bullet then flies
// and hits as an arched bullet.
//
// Ownership: as Bullet; the burst bullets are registered with the battle
// world and live on their own. Main thread only.

#include <vector>

#include "Battle/Effects/BulletArch.h"

class BulletCluster : public BulletArch {
public:
    static constexpr float kBurstDistance = 5.0f;

    static BulletCluster* create();

    void setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                       bool isMirror) override;
    void tick(float dt) override;
    void updateExplode() override;

    bool hasTargetExplodeX() const { return _hasTargetExplodeX; }
    float getTargetExplodeX() const { return _targetExplodeX; }
    bool hasBurst() const { return _burst; }

protected:
    engine::VariantList _burstEntries;
    float _targetExplodeX = 0.0f;
    bool _burst = false;

private:
    void launchBurstBullet(const engine::VariantMap& entry);

    bool _hasTargetExplodeX = false;
    std::vector<bool> _burstFired;
};
