#pragma once
// One day of the login-bonus calendar: the day number, the day's reward icon
// and count, and the VIP double badge where the server gives one. Its node
// tag is the day number - 1.
//
// Children by tag: 0 day number, 1 holder of the reward icon, 2 count, 3 VIP
// double badge. Timelines "arrange_normal", "arrange_claimed" and
// "arrange_claimed_animation", which ends with the callback "animationOver".
//
// Ownership: a child of its calendar dialog; the dialog pointer is not owned
// (the dialog holds the icon). Main thread only.

#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class TotalBonusLayer;

class BonusIcon : public engine::Sprite, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kDay = 0, kHolder = 1, kCount = 2, kVipBadge = 3 };
    static constexpr const char* kVipFrame = "vip_%d_double.png";

    static BonusIcon* create();

    // [goods type, goods values, VIP level].
    void setupWithItemDesc(const engine::VariantList& entry);
    void arrangeState(bool claimed);
    TotalBonusLayer* getBonusLayer() const { return _bonusLayer; }
    void setBonusLayer(TotalBonusLayer* layer) { _bonusLayer = layer; }

    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;

private:
    // The reward icon of the type and the count shown beside it; null (and
    // no count) for a type without an icon.
    engine::Node* rewardIcon(int type, const engine::VariantList& values, int* count) const;

    TotalBonusLayer* _bonusLayer = nullptr;
};
