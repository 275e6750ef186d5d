#pragma once
// The login-bonus calendar: asks for the calendar on set-up (2007), shows
// one day icon per entry with the days before today claimed, and claims
// today's reward (2011), credited by goods type; today's icon then plays its
// claim animation, whose end closes the dialog into the home page.
//
// Children: the day icons (BonusIcon), tagged 0 up by day. Timelines
// "arrange_play_claim", "arrange_normal" (claim open), "arrange_claimed".
//
// Ownership: built from "Dialog_TotalBonus_%s.uilx" by the hub, which owns
// it as the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "Tutorial/TutorialGuideTargets.h"

class TotalBonusLayer : public AlertDialogNet, public TotalBonusGuideTarget {
public:
    static TotalBonusLayer* create();

    void setupWithScene(HubScene* scene) override;
    void cancelPress(engine::Ref* sender) override;
    void messageReceieved() override;
    void claimPress(engine::Ref* sender) override;
    // The home page replaces the calendar; `this` is gone after the call.
    void closeDialog();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    void takeCalendar(const engine::VariantMap& body);
    void takeClaim(const engine::VariantMap& body);

    _MsgEnum _asked = static_cast<_MsgEnum>(0);
};
