#pragma once
// One opponent found by the arena's search: node 0 the opponent's animal,
// 1 the nickname, 4 the tier icon, 5 the cups; its "fightPress" button asks
// the arena to fight this opponent, a press on the row shows the
// opponent's team.
//
// Ownership: a child of the arena page, which it keeps as a plain pointer.
// Main thread only.

#include "Core/Widgets/IconTouchItem.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

class ArenaLayer;

class DuelSearchBar : public IconTouchItem, public engine::LayoutSelectorResolver {
public:
    enum Tag { kIconTag = 0, kNameTag = 1, kLeagueTag = 4, kCupTag = 5 };

    static DuelSearchBar* create();

    virtual int getUserID() const { return _userID; }
    virtual void setUserID(int id) { _userID = id; }
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    void setupWithDesc(const engine::VariantMap& opponent, ArenaLayer* arena);
    void fightPress(engine::Ref* sender);
    bool itemPress() override;

private:
    int _userID = 0;
    ArenaLayer* _arena = nullptr;
};
