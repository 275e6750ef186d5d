#pragma once
// A health orb (row 9 of "LootItemDesc.plist"): it lands on the floor and
// waits ("IdleName" looped) until the item state of the turn; then it flies
// to the living fighter of the other side than its dropper's with the lowest
// life-recover weight (ties to the later fighter) and heals half that side's
// group life recovery (negative counts as 0; nothing in a challenge). The
// target is kept by its brain id and looked up on arrival: a fighter gone by
// then is not healed. With no receiver at all the orb is removed at once.
//
// Ownership as LootItem; no fighter is held.

#include "Battle/Scene/LootItem.h"

class Brain;

class LootHealth : public LootItem {
public:
    static constexpr int kHealthRow = 9;
    static constexpr int kLandingTag = 12;
    static constexpr float kHealShare = 0.5f;

    static LootHealth* create();

    void setupWithProp(const engine::VariantMap& row, int itemId, GameLayer* layer) override;
    // isMirror: the dropper's side.
    virtual void setupWithProp(const engine::VariantMap& row, int itemId, GameLayer* layer, bool isMirror);
    void startFinish() override;
    void doFinish() override;

    bool getIsMirror() const { return _isMirror; }
    int getTargetBrainID() const { return _targetBrainID; }
    // What an arrival heals the receiving side's fighter.
    float healAmount() const;

private:
    // The receiving fighter by the weight rule; null when none lives.
    Brain* chooseTarget() const;

    bool _isMirror = false;
    int _targetBrainID = -1;
    engine::RefPtr<engine::Animation> _idleAnimation;
    engine::RefPtr<engine::Animation> _movePrepareAnimation;
};
