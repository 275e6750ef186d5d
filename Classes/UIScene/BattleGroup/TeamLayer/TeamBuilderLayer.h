#pragma once
// The team builder: the page where the player fills a saved team from the
// owned animals, picks a leader, sees the team's action points, recovery
// and leader skill, and starts the battle, which first saves the team
// (MSG_SAVE_TEAM) and then sends the battle start of the mode. This class is
// the duel builder (team 1, MSG_ENTER_DUEL); the stage and rift builders
// derive from it.
//
// Members are named by the animal's unique id; list cells by list index.
// The member list keeps position order (one entry per stored position, -1
// empty); the display order is PlayerManager::bubbleSortGroup of it.
//
// Layout tags: 0 to 4 slot markers, 10 the list (TeamScroll), 15/16 the
// scroll bar, 18/19 totals, 20 to 23 leader skill, 28 no-leader hint, 1001
// the menu whose child 0 is the battle button; the page adds the team row
// (-10 to -13) and uses the leader marker -15.
//
// Ownership: the hub scene owns the page; the team row cells and the
// markers are its children, the list cells the list's. Main thread only.

#include <array>
#include <string>

#include "Core/Widgets/WareHouseLayer.h"
#include "GameModes/StageType.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class MenuItem;
}
class TeamItem;
class TeamScroll;
class HubScene;
class UIScene;
class WareHouseItemAnimal;

class TeamBuilderLayer : public WareHouseLayer, public engine::LayoutSelectorResolver, public TeamBuilderSetup {
public:
    enum ChildTag {
        kListTag = 10,
        kApTag = 18,
        kRecoverTag = 19,
        kSkillIconTag = 20,
        kSkillNameTag = 21,
        kSkillLine1Tag = 22,
        kSkillLine2Tag = 23,
        kNoLeaderHintTag = 28,
        kMenuTag = 1001,
        kFirstTeamCellTag = -10,
        kLeaderFrameTag = -15,
    };
    // The assisting friend in a final order.
    static constexpr int kAssistingFriend = -2;
    static constexpr int kTeamCells = 4;
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kItemDelaySeconds = 0.2f;

    static TeamBuilderLayer* create();
    TeamBuilderLayer();
    ~TeamBuilderLayer() override;

    // --- hooks of the page ---
    void resumeLayer() override;
    void backPress(engine::Ref* sender) override;
    void orderSelected(int sortType) override;
    void itemPressed(IconTouchItem* item) override;
    void itemHold(IconTouchItem* item) override;
    void messageReceieved() override;
    void arrangeItemPos() override;
    void doSort() override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    virtual int getLevelChooseID() const { return _levelChooseID; }
    void setLevelChooseID(int key) override { _levelChooseID = key; }
    virtual int getDuelUserID() const { return _duelUserID; }
    void setDuelUserID(int id) override { _duelUserID = id; }
    virtual StageType getStageType() const { return _stageType; }
    void setStageType(StageType type) override { _stageType = type; }
    using WareHouseLayer::setupWithScene;
    void setupWithScene(HubScene* scene, int teamNumber, int animalTypeLimit) override;
    void initScrollViewAnimal() override;
    virtual void setupTeam();
    virtual void setupTeamInfo();
    virtual void bubbleSort(engine::VariantList& order);
    virtual void battlePress(engine::Ref* sender);
    virtual void orderButtonPress(engine::Ref* sender);
    virtual void leaderSelectPress(engine::Ref* sender);
    virtual engine::VariantList getFinalSortArray();
    virtual void runPressResult();
    virtual void sendBattleInfo();
    virtual bool canBattle();
    virtual void returnLeaderLayer();
    virtual TeamItem* addInGroupWithUniqueID(int uniqueId);
    virtual TeamItem* findTeamItemByUniqueID(int uniqueId);
    virtual void runLeaderIconBlank();
    virtual bool needSendTeamInfo();

    void removeGroupWithUniqueID(int uniqueId);
    int getCurMemberCount() const;
    void leaderSelected(int uniqueId);
    // Saves the team on the server and in the player state.
    void battleEnter();
    void sendTeamInfo();
    void setLocTeamInfo();
    void startItemDelay();
    int getValueByAnimalID(int listIndex);

    int getLeader() const { return _leader; }
    int getTeamNumber() const { return _teamNumber; }
    int getAnimalTypeLimit() const { return _animalTypeLimit; }
    const engine::VariantList& getMemberList() const { return _memberList; }
    bool getItemDelay() const { return _itemDelay; }
    bool getBackFlag() const { return _backFlag; }
    int getSortType() const { return _sortType; }
    engine::MenuItem* getBattleButton() const { return _battleButton; }
    TeamScroll* getTeamScroll() const;

protected:
    // Every frame after the list's own update.
    virtual void updateTeam(float dt);
    // The save reply with the back flag set.
    virtual void leaveAfterSave();
    UIScene* hub() const;
    // The leader's skill (nodes 20 to 23) and the no-leader hint.
    void showLeaderSkill();
    // A leader-skill entry into icon, name and two lines; an empty one hides them.
    void showSkill(const engine::VariantMap& skill, const std::array<int, 4>& tags);
    void memberTotals(int& actionPoints, int& recovery) const;
    void showTotals(int actionPoints, int recovery);
    engine::Node* slotMarker(int slot) const { return getChildByTag(slot); }
    // Moves a node over kMoveSeconds to a place, replacing its last move.
    static void moveNode(engine::Node* node, const engine::Vec2& to);
    // The node's place in the page's space.
    engine::Vec2 placeInPage(engine::Node* node) const;
    WareHouseItemAnimal* listCellOf(int uniqueId) const;
    bool isIdle() const { return getNetState() == NET_LAYER_IDLE; }
    // False (after the fatal path has the number) for a reply with "errno".
    bool takeReplyErrno(const engine::VariantMap& reply);
    void sendTracked(_MsgEnum id, const engine::VariantMap& body);

    int _leader = -1;
    int _teamNumber = 0;
    int _animalTypeLimit = -1;
    engine::VariantList _memberList;
    bool _backFlag = false;
    bool _itemDelay = false;
    engine::MenuItem* _battleButton = nullptr;
    int _levelChooseID = 0;
    int _duelUserID = 0;
    StageType _stageType = STAGE_TYPE_NORMAL;
    int _sortType = 0;
    _MsgEnum _sentMessage = static_cast<_MsgEnum>(0);
};
