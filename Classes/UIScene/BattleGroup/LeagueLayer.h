#pragma once
// The league page: the rankings of the player's league (short list, node
// 13), of the top players and of the social-network friends (long list,
// node 12), the running season's champion rewards and the champions of the
// last three seasons (pads 23 to 25), with a scroll bar (16) and thumb (15)
// coupled to the visible list. Ranking rows and champion pads open the
// opponent dialog; rows ask the server first.
//
// Ownership: the hub scene owns the page (tag 11); the lists and pads are
// its children. The touch listener goes with the page. Main thread only.

#include "Core/Frame/UILayerNet.h"
#include "UIScene/BattleGroup/PvpScrollBar.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class DuelScroll;
class UIScene;

class LeagueLayer : public UILayerNet,
                    public engine::LayoutMemberVariableAssigner,
                    public engine::LayoutSelectorResolver {
public:
    enum Page { kLeaguePage = 0, kTopPlayerPage = 1, kFriendPage = 2, kChampionPage = 3 };
    enum Tag {
        kTabMenuTag = 9,
        kLongListTag = 12,
        kShortListTag = 13,
        kThumbTag = 15,
        kBarTag = 16,
        kLeagueIconTag = 17,
        kLeagueRewardTag = 18,
        kArrowMenuTag = 20,
        kSeasonTag = 21,
        kCountdownTag = 22,
        kFirstChampionTag = 23,
        kFirstDiamondTag = 26,
        kFirstGoldTag = 29,
        kFirstMaterialTag = 32,
    };
    enum Arrow { kOlderArrow = 0, kNewerArrow = 1 };

    static LeagueLayer* create();
    ~LeagueLayer() override;
    bool init() override;

    virtual int getScrollBarIndent() const { return _scrollBarIndent; }
    virtual void setScrollBarIndent(int indent) { _scrollBarIndent = indent; }

    void setupWithScene(HubScene* scene) override;
    void update(float dt) override;
    void messageReceieved() override;
    void itemPressed(IconTouchItem* item) override;
    void itemHold(IconTouchItem* item) override;

    void pagePress(engine::Ref* tab);
    void lastLeaguePress(engine::Ref* sender);
    void nextLeaguePress(engine::Ref* sender);
    void backButtonPressed(engine::Ref* sender) override;
    void leagueInfoPressed(engine::Ref* sender);

    void setupShortScrollView(const engine::VariantList& list);
    void setupLongScrollView(const engine::VariantList& list, bool friends);
    void setupSeasonArrow();
    void setupChampionMat();
    void syncScrollPercent();
    void setScrollPercent(float percent);

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    bool onAssignMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    int getPage() const { return _page; }
    int getSeasonOffset() const { return _seasonOffset; }
    DuelScroll* getLongList() const { return _longList; }
    DuelScroll* getShortList() const { return _shortList; }
    const PvpScrollBar& getScrollBar() const { return _scrollBar; }

private:
    UIScene* hub() const;
    void fillList(DuelScroll* list, const engine::VariantList& entries, const char* rowFile);
    DuelScroll* visibleList() const;
    engine::Node* arrow(int child) const;

    int _page = kLeaguePage;
    DuelScroll* _longList = nullptr;
    DuelScroll* _shortList = nullptr;
    PvpScrollBar _scrollBar;
    int _seasonOffset = 0;
    int _scrollBarIndent = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
