#pragma once
// A world-map arrow: a sprite looping the numbered frame animation named by
// its layout custom property "animName" at 1/30 s a picture.
//
// Ownership as a sprite of the layout tree. Main thread only.

#include <string>

#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/Sprite.h"

class BattleArrowItem : public engine::Sprite, public engine::LayoutMemberVariableAssigner {
public:
    static BattleArrowItem* create();

    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;

    void setupAnim();
    const std::string& getAnimName() const { return _animName; }
    void setAnimName(const std::string& name) { _animName = name; }

private:
    std::string _animName;
};
