#pragma once
// The trigger bound to a fighter's HUD icon. Every tick it polls the icon's
// action and rage buttons (held down means act now), keeps their enabled
// state up to date and sets its flags from them during its side's turn. The
// button pressed last on a side is held back while another fighter of that
// side could act, so the player alternates between fighters outside rage.
//
// A trigger without an icon runs only the cool-down tick and shows nothing.
//
// Ownership: as BehaviourTrigger; the icon belongs to the HUD and is not
// held. Main thread only.

#include "Battle/Units/BehaviourTrigger.h"

class RageIconItem;

class BehaviourTriggerButton : public BehaviourTrigger {
public:
    static BehaviourTriggerButton* create();

    void tick(float dt) override;
    void setActionPointCost(int cost) override;
    void playDeadEffect() override;
    void ragePointChanged() override;
    void playRageReleaseEffect() override;
    // Whether the action button may be enabled now, as far as the other
    // fighters of the side are concerned.
    virtual bool enableActionButton();
    // Rage granted in full: the bar fills at once and the fire shows.
    virtual void enableRageEffect();

    RageIconItem* getIconItem() const { return _iconItem; }
    void setIconItem(RageIconItem* icon) { _iconItem = icon; }

private:
    RageIconItem* _iconItem = nullptr;
};
