#pragma once
// The stage team builder: the team builder plus an assisting friend (a
// friend or a player the server offers, MSG_PARTNER_LIST) whose leader
// animal fights beside the team. The list switches between the animal grid
// and the assisting-friend rows; the friend stands in an extra cell of the
// team row (-14, with marker 7); the battle starts with MSG_ENTER_STAGE,
// whose reply fills the adventure record before the battle scene.
//
// Extra layout tags: 0 to 4 TeamBlankItem slot markers, 5/6 lock marks, 7
// the assisting-friend marker, 24 to 27 its leader skill, 29 the no-friend
// hint.
//
// Ownership as TeamBuilderLayer; the rows are the list's children.

#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"

class FriendBar;

class TeamBuilderFriendLayer : public TeamBuilderLayer {
public:
    enum FriendChildTag {
        kLockThreeTag = 5,
        kLockFourTag = 6,
        kFriendMarkerTag = 7,
        kFriendSkillIconTag = 24,
        kFriendSkillNameTag = 25,
        kFriendSkillLine1Tag = 26,
        kFriendSkillLine2Tag = 27,
        kNoFriendHintTag = 29,
        kFriendCellTag = -14,
    };

    static TeamBuilderFriendLayer* create();

    void backPress(engine::Ref* sender) override;
    void itemPressed(IconTouchItem* item) override;
    void itemHold(IconTouchItem* item) override;
    void messageReceieved() override;
    void doSort() override;
    using TeamBuilderLayer::setupWithScene;
    void setupWithScene(HubScene* scene, int teamNumber, int animalTypeLimit) override;
    void setupTeam() override;
    void setupTeamInfo() override;
    void bubbleSort(engine::VariantList& order) override;
    void battlePress(engine::Ref* sender) override;
    void leaderSelectPress(engine::Ref* sender) override;
    engine::VariantList getFinalSortArray() override;
    void runPressResult() override;
    void sendBattleInfo() override;
    bool canBattle() override;
    void runLeaderIconBlank() override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    virtual void initScrollViewFriend();

    engine::VariantMap getFriendDescByFriendBar(FriendBar* row);
    void runFriendIconBlank();
    void updateTeamBlankItemState();
    void battleEnter(IconTouchItem* item);
    void backStageLayer();
    int getValueByListID(int tag, bool ascending);
    void bubbleSortBack(engine::VariantList& order);

    int getFriendSlot() const { return _friendSlot; }
    const engine::VariantList& getCandidates() const { return _candidates; }
    TeamItem* getFriendCell() const;
    bool hasAssistingFriend() const;
    bool isShowingFriends() const;

protected:
    void leaveAfterSave() override;
    // Rows sorted as the list's sort array says, with the stored or tutorial sort.
    void sortFriendRows(int rowCount);
    void takePartnerList(const engine::VariantMap& reply);
    void takeStageStart(const engine::VariantMap& reply);

    int _friendSlot = 0;
    engine::VariantList _candidates;
};
