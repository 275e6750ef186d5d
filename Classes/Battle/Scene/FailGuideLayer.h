#pragma once
// The hint after a lost battle that is not a challenge. It measures the team
// that lost (the adventure's team, else the duel team 1, else the rift team
// 2) against the player's level: levels (u), skill levels (w), rarity and
// stars (a) and equipment (c), and shows one of four hints ("arrange_guide_%d"
// and the text "FAIL_GUIDE_TEXT_%d" on child 0). A measure that is not a
// number ends the choice. Its OK button leaves the battle: an adventure back
// to the hub, a duel or a rift through its result scene as lost.
//
// Ownership: built from "Layer_FailGuide_%s.uilx" with the battle scene as
// owner, a child of the battle scene. Main thread only.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

class FailGuideLayer : public engine::Layer, public engine::LayoutSelectorResolver {
public:
    static constexpr int kTextTag = 0;

    // Single-precision sums over the team's owned animals.
    struct TeamSums {
        float animals = 0;     // N
        float levels = 0;      // L, 1-based levels
        float skills = 0;      // S, levels of the skills the rarity opens
        float skillsMax = 0;   // Smax
        float starBase = 0;    // X, 15 an animal
        float rareStars = 0;   // R, rare + star + 1 an animal
        float equipSlots = 0;  // E
        float equipped = 0;    // Q
    };
    struct Measures {
        float level = 0;  // u
        float skill = 0;  // w
        float star = 0;   // a
        float equip = 0;  // c
    };

    static FailGuideLayer* create();

    virtual void setupGuide();
    // The hint shown, -1 before setupGuide.
    int getHint() const { return _hint; }
    void okPress(engine::Ref* sender);

    // The team that lost: the adventure's, else 1 in a duel, else 2.
    static int losingTeam();
    static TeamSums sumTeam(int team);
    // playerLevel is 1-based.
    static Measures measure(float playerLevel, const TeamSums& sums);
    static int chooseHint(const Measures& measures);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

private:
    int _hint = -1;
};
