#pragma once
// The large card of one animal: card frame by rarity colour, big face, type,
// localized name, four star slots and a looping frame animation. Children by
// tag: 1 big face, 2 type icon, 3 name label, 4 animation sprite, 10 to 13
// the star slots. "animationDelay" (float) is the seconds per animation
// frame.
//
// Ownership: built from "Elm_AnimalCard.uilx"; its parent retains it.

#include <string>

#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/Sprite.h"

class AnimalCard : public engine::Sprite, public engine::LayoutMemberVariableAssigner {
public:
    enum ChildTag { kFaceTag = 1, kTypeTag = 2, kNameTag = 3, kAnimationTag = 4, kFirstStarTag = 10 };
    static constexpr int kStarSlots = 4;

    static AnimalCard* create();

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    WIDGET_PROPERTY(int, _rare, Rare)
    WIDGET_PROPERTY(int, _star, Star)
    WIDGET_PROPERTY(float, _animationDelay, AnimationDelay)

    void setupWithAnimalDesc(const engine::VariantList& desc);
    void setupFrame();
    void setupFaceIcon(const std::string& spriteName);
    void setupTypeIcon(int type);
};
