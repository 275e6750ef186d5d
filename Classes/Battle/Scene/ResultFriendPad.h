#pragma once
// The assisting friend on the result prompt: name (child 0; the tutorial
// partner's text when the name is empty), level (child 1) and the friend's
// leader animal (child 2, an AnimalIconItem).
//
// Ownership: built from "Elm_ResultFriendPad.uilx" inside the prompt.

#include <string>

#include "engine/base/Variant.h"
#include "engine/scene/Sprite.h"

class ResultFriendPad : public engine::Sprite {
public:
    enum ChildTag { kNameTag = 0, kLevelTag = 1, kIconTag = 2 };

    static ResultFriendPad* create();

    // level is 1-based.
    void setupWithFriendName(const std::string& name, int level, const engine::VariantMap& entry);
};
