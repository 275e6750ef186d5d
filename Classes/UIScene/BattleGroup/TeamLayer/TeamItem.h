#pragma once
// A cell of the team row ("Elm_TeamItem.uilx"): an owned animal by list
// index, or, as the assisting-friend cell, the assisting friend's leader
// animal from its description (an empty one shows the choose-friend
// button). The cell passes its opacity on to its children, so fading it
// fades its icon.
//
// Ownership as WareHouseItemAnimal.

#include "Core/Widgets/WareHouseItemAnimal.h"
#include "engine/base/Variant.h"

class TeamItem : public WareHouseItemAnimal {
public:
    static TeamItem* create();
    bool init() override;

    // The owned animal; its icon shows the level.
    void setupItemStatusWithListID(int listID, bool flag) override;
    WIDGET_PROPERTY(bool, _hasFriend, HasFriend)
    WIDGET_PROPERTY(int, _friendPlayerID, FriendPlayerID)

    // An empty map shows the choose-friend image and clears the friend.
    void setupWithFriendDesc(const engine::VariantMap& desc);
    const engine::VariantMap& getFriendDesc() const { return _friendDesc; }
    // Hides the icon.
    void setBlank();

private:
    engine::VariantMap _friendDesc;
};
