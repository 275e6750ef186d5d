#pragma once
// A hit buff that counts turn ends (run type 1: the opposing side's, 3: its
// holder's own side's): at each one it plays its sound and turn effects on
// the holder, and after "MaxTurnCount" of them (at least one) it stops its
// effects and asks the holder to remove it. Its kinds act at every counted
// turn end, the last included, or change the bonus at set-up.
//
// Ownership: as AttributeBuff. Main thread only.

#include <string>

#include "Battle/Effects/AttributeBuff.h"

class TurnBuff : public AttributeBuff {
public:
    static TurnBuff* create();

    void turnEnd() override;
    // The attribute-buff set-up, then "MaxTurnCount", "TurnVfxArray" and
    // "TurnEndSfxName".
    void setupWithProp(engine::VariantMap& row) override;

    int getRemainingTurnCount() const { return _remainingTurnCount; }
    const std::string& getTurnEndSfxName() const { return _turnEndSfxName; }

protected:
    // The sender's skill number named by a {"CurveID", "SkillSlot"} map of
    // the row: its kind's curve at the level of that slot; 0 without a
    // sender.
    float senderSkillValue(const engine::VariantMap& row, const char* key) const;

    engine::VariantList _turnVfx;
    int _remainingTurnCount = 0;
    std::string _turnEndSfxName;
};
