#pragma once
// A currency or counter among a mail's goods ("Elm_MailItem.uilx"): the
// timeline of its kind and the amount in label 2.
//
// Ownership: the attachment grid's container retains it.

#include "engine/base/Variant.h"
#include "engine/scene/Sprite.h"

class MailItem : public engine::Sprite {
public:
    enum ChildTag { kAmountTag = 2 };

    static MailItem* create();

    // goods[0] is the amount; energy shows the gain over the player's
    // current energy, so set it up before the energy is credited.
    void setupWithTypeID(int itemType, const engine::VariantList& goods);
};
