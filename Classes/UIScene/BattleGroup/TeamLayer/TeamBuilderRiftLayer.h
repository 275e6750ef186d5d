#pragma once
// The rift team builder (team 2): each animal shows its remaining rift hit
// points; fallen animals and animals below the rift's minimum level stay
// out, and the stored team loses them as the builder opens (leaving then
// saves the team even without a leader). The battle starts with
// MSG_ENTER_RIFT.
//
// Ownership as TeamBuilderLayer.

#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"

class TeamBuilderRiftLayer : public TeamBuilderLayer {
public:
    static constexpr int kRiftTeam = 2;

    static TeamBuilderRiftLayer* create();

    void initScrollViewAnimal() override;
    void setupTeam() override;
    void sendBattleInfo() override;
    TeamItem* addInGroupWithUniqueID(int uniqueId) override;
    bool needSendTeamInfo() override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    bool getMembersDropped() const { return _membersDropped; }

private:
    bool _membersDropped = false;
};
