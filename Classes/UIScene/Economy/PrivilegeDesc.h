#pragma once
// The privilege pages: one page per VIP level 1 to 15 with its badge (child
// 0), the badges of the levels left and right of it (children 1 and 2,
// hidden at the ends) and nine description lines (children 10-18, the texts
// "VIP_DES_<page>_LINE_<1-9>"). Timelines "arrange_first", "arrange_normal",
// "arrange_last".
//
// Ownership: part of the store's layout (its own sub-layout). Main thread
// only.

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

class PrivilegeDesc : public engine::Layer, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kBadge = 0, kLeftBadge = 1, kRightBadge = 2, kFirstLine = 10 };
    static constexpr int kFirstPage = 1;
    static constexpr int kLastPage = 15;
    static constexpr int kLines = 9;

    static PrivilegeDesc* create();

    // Clamped to the pages there are.
    void setupWithVipLevel(int level);
    int getVipLevel() const { return _vipLevel; }

    void leftPress(engine::Ref* sender);
    void rightPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    int _vipLevel = kFirstPage;
};
