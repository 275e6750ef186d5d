#pragma once
// The rift battle world, a duel world whose damage carries over: the
// player commands team 2 against the current opponent's team, every fighter
// starts with the hit points the rift record keeps for it (by unique id for
// an own animal, by index for an opponent, percent of its life) and writes
// them back at the battle end, won or lost. An opponent at 0 HP is not
// built, though its leader skill and animal type still count. Only the
// player's side counts combos. A won fight drops the rift's loot once,
// where the last enemy fell, and is rated 3 stars less one per own fighter
// lost, at least 1.
//
// Every fighter carries its rift id: the unique id of an own animal, the
// opponent animal's rift id for an enemy.
//
// Ownership: as the duel world; the rift record is not held. Main thread
// only.

#include "Battle/Scene/GameLayerDual.h"

class GameLayerRift : public GameLayerDual {
public:
    static constexpr int kRiftTeam = 2;

    static GameLayerRift* create();

    void update(float dt) override;
    void setupAIGroup() override;
    void setupInitAP() override;
    void setupBrainStart() override;
    void setupBrainAttribute(Brain* brain, int animalId, int level, bool isMirror, int rare, int star) override;
    void addCombo(bool isMirror) override;
    void playBattleEnd() override;
    void setLastDeadMirrorPosition(engine::Vec2 position) override;
    // The player commands team 2 under the rift music.
    void setupPlayerGroupPrepare() override;
    void setPlayerGroupAnimals(engine::VariantList types) override;
    // The normal side's row at its combo level times the rift's normal
    // combo attack rate; 0 for the mirror side. As the duel's, nothing calls
    // it: the fighters' hits take the base bonus.
    using GameLayerDual::getComboAttackBonus;
    float getComboAttackBonus(bool isMirror) const override;

    // The first fighter of that side in the fighter list with that rift id;
    // a fallen fighter has left the list and is not found.
    Brain* findBrainByRiftID(int riftID, bool isMirror);
    // The last fighter of that side taken out since the last clean-up.
    Brain* getLastDeadBrain(bool isMirror);

    bool getRiftLootDropped() const { return _riftLootDropped; }
    engine::Vec2 getLastDeadMirrorPosition() const { return _lastDeadMirrorPosition; }

private:
    bool _riftLootDropped = false;
    engine::Vec2 _lastDeadMirrorPosition;
};
