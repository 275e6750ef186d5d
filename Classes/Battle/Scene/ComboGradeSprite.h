#pragma once
// The combo grade: one sprite per grade (0 to 5, from "SpriteArray" of the
// "NormalComboGrade" group), of which the grade shown pops in.
//
// Ownership: a child of the display; the grade sprites are its children and
// it keeps them in a retained list. Main thread only.

#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class ComboGradeSprite : public engine::Node {
public:
    static constexpr float kPopScale = 1.2f;
    static constexpr float kPopSeconds = 0.2f;

    // "X", "Y" and "SpriteArray" (maps with "PosX", "PosY", "Name").
    static ComboGradeSprite* create(const engine::VariantMap& desc);
    using engine::Node::init;
    bool init(const engine::VariantMap& desc);

    // Shows the grade's sprite alone and pops it; a grade without a sprite
    // hides them all.
    void setCurrentRate(int grade);

    const engine::RefVector<engine::Sprite>& getGradeSprites() const { return _sprites; }

private:
    engine::RefVector<engine::Sprite> _sprites;
};
