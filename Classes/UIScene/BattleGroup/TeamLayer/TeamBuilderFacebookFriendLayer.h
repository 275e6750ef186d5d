#pragma once
// The stage team builder the hub opens: the assisting-friend rows get two
// tabs (menu node 30, children 0 and 1 tagged with the friend type they
// select): the game's assisting friends, and the social-network friends who
// play the game, whose tab shows only while the account is bound. The
// social list starts with the player's own row. Custom property
// "minWaitFrame" is the scroll bar's indent.
//
// Ownership as TeamBuilderFriendLayer.

#include "UIScene/BattleGroup/TeamLayer/TeamBuilderFriendLayer.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

enum FriendType {
    FRIEND_TYPE_GAME = 0,
    FRIEND_TYPE_FACEBOOK = 1,
};

class TeamBuilderFacebookFriendLayer : public TeamBuilderFriendLayer, public engine::LayoutMemberVariableAssigner {
public:
    enum FacebookChildTag { kTabMenuTag = 30 };

    static TeamBuilderFacebookFriendLayer* create();

    using TeamBuilderFriendLayer::setupWithScene;
    void setupWithScene(HubScene* scene, int teamNumber, int animalTypeLimit) override;
    void initScrollViewFriend() override;
    void initScrollViewFacebookFriend();
    void friendTypeChange(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    int getFriendType() const { return _friendType; }

protected:
    void updateTeam(float dt) override;

    int _friendType = FRIEND_TYPE_GAME;
};
