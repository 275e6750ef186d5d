#pragma once
// The duel records: the defence records (page 0) and the attack records
// (page 1) in one list (node 12) with a scroll bar (16) and thumb (15)
// drawn in by the layout's "scrollBarIndent", and the player's cups (19).
// A row press asks for that player's details and opens the opponent dialog.
//
// Ownership: the hub scene owns the page (tag 11). The touch listener goes
// with the page. Main thread only.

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

class DuelRecordLayer : public UILayerNet,
                        public engine::LayoutMemberVariableAssigner,
                        public engine::LayoutSelectorResolver {
public:
    enum Page { kDefendPage = 0, kAttackPage = 1 };
    enum Tag { kTabMenuTag = 9, kListTag = 12, kThumbTag = 15, kBarTag = 16, kCupTag = 19 };

    static DuelRecordLayer* create();
    ~DuelRecordLayer() override;

    virtual int getScrollBarIndent() const { return _scrollBarIndent; }
    virtual void setScrollBarIndent(int indent) { _scrollBarIndent = indent; }

    void setupWithScene(HubScene* scene) override;
    void update(float dt) override;
    void messageReceieved() override;
    void pagePress(engine::Ref* tab);
    void itemPressed(IconTouchItem* row) override;
    void backButtonPressed(engine::Ref* sender) override;
    void setupScrollView(const engine::VariantList& records);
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
    DuelScroll* getList() const { return _list; }
    const PvpScrollBar& getScrollBar() const { return _scrollBar; }

private:
    UIScene* hub() const;

    int _page = kDefendPage;
    DuelScroll* _list = nullptr;
    PvpScrollBar _scrollBar;
    int _scrollBarIndent = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
