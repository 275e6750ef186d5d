#pragma once
// The assistants panel ("Elm_GameFriendsAssist.uilx" for game friends only,
// "Elm_TotalFriendsAssist.uilx" with the Facebook lists too): four groups of
// three FriendAssistItem slots (tags 0-2 game friends who assisted the
// player, 3-5 game friends the player assisted, 6-8 and 9-11 the same for
// Facebook friends), filled in list order; slots past a list's end, or of
// an absent list, are hidden.
//
// Ownership: the page's scroll view holds the panel as its container; the
// items are the panel's children. The page is not owned.

#include "engine/base/Variant.h"
#include "engine/scene/Layer.h"

class FacebookFriendSimplifyLayer;

class FriendAssistStatisticLayer : public engine::Layer {
public:
    static constexpr int kSlotsPerList = 3;

    static FriendAssistStatisticLayer* create();

    void setupwithFacebookFriendLayer(FacebookFriendSimplifyLayer* page, const engine::VariantMap& assistInfo,
                                      bool total);
};
