#pragma once
// Loot on the battlefield, a row of "LootItemDesc.plist" (its index is the
// item id): it jumps out of a dying fighter playing its "AppearName"
// animation (first picture "<AppearName>_00.png"), waits, then flies
// ("MoveName" looped) to where it is collected. The kinds decide where it
// flies and what it gives: LootBox and LootGold to the display's counters,
// LootHealth to a fighter.
//
// Life: dropped -> waiting -> flying (startFinish, once) -> arrived
// (doFinish: off the scene, unregistered, credited).
//
// Ownership: a child of the battle world and retained by its loot registry;
// it retains its animations. The world is not held. Main thread only.

#include "engine/base/LiveCount.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

class GameLayer;

class LootItem : public engine::Sprite {
public:
    static constexpr float kFlightSeconds = 0.5f;

    static LootItem* create();

    virtual void setupWithProp(const engine::VariantMap& row, int itemId, GameLayer* layer);
    virtual void startFinish();
    virtual void doFinish();
    virtual void tick(float dt);

    int getItemID() const { return _itemID; }
    bool isFinishing() const { return _finishing; }
    GameLayer* getGameLayer() const { return _gameLayer; }

protected:
    // Off the scene and out of the world's registry.
    void finishCommon();
    // An animation of the row's key, or an empty one.
    static engine::Animation* rowAnimation(const engine::VariantMap& row, const char* key);

    GameLayer* _gameLayer = nullptr;
    int _itemID = -1;
    bool _finishing = false;
    engine::RefPtr<engine::Animation> _moveAnimation;
    engine::RefPtr<engine::Animation> _appearAnimation;

private:
    engine::LiveCount<LootItem> _liveCount;  // the soak's leak check
};
