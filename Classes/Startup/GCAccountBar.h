#pragma once
// One server on which the player's games-service account owns a player
// (built from "Elm_AccountBar.uilx"): nickname (label tag 0), server name
// (label tag 1) and the two state icons (tags 2 and 3).
//
// Ownership: the list's container owns the row.

#include "Core/Widgets/IconTouchItem.h"
#include "engine/base/Variant.h"

class GCAccountBar : public IconTouchItem {
public:
    enum Tag { kNicknameTag = 0, kServerNameTag = 1 };

    static GCAccountBar* create();

    void setupWithDesc(const engine::VariantMap& account);
    bool itemPress() override;
};
