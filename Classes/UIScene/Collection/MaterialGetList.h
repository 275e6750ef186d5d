#pragma once
// Where a material is won ("Elm_MaterialGetList.uilx"): one row per normal
// and elite stage of its "MaterialAccquireList.plist" row (elite attempts
// left asked with 5022 first), then the paid lucky draw and the special
// event when the material is found there. A stage row leads to that stage
// and remembers the detail to come back to after the battle; the lucky-draw
// row opens the diamond summon page. Children by tag: 1 the scroll-bar
// thumb, 2 its track, 3 the list (VerticalScrollView).
//
// The list keeps its thumb in line with the list every frame from set-up.
// Its own touch listener (scene-graph priority, not swallowing) drives the
// thumb; it stops with the list's exit hook.
//
// Ownership: a child of the equipment or material detail dialog; the rows
// are the list's children; the listener is held by the dispatcher and by
// this list. Main thread only.

#include "Core/Frame/UILayerNet.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class ContentScrollView;
class IconTouchItem;

class MaterialGetList : public UILayerNet, public engine::LayoutMemberVariableAssigner {
public:
    enum ChildTag { kThumbTag = 1, kTrackTag = 2, kListTag = 3 };
    static constexpr int kMaterialGoodsType = 5;

    static MaterialGetList* create();
    MaterialGetList();
    ~MaterialGetList() override;
    bool init() override;

    void setupWithMaterialID(int materialID, HubScene* scene);
    // The first table row of this material as a material good; null when none.
    const engine::Variant& findMaterialAccquireDesc() const;
    // Elite attempts by the elite keys' order; missing entries count 0.
    void setupScrollView(const engine::VariantList& challengeTimes);
    void messageReceieved() override;
    void itemPressed(IconTouchItem* item) override;
    void itemHold(IconTouchItem* item) override;

    void update(float dt) override;
    void syncScrollPercent();
    void setScrollPercent(float percent);

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    bool onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) override { return false; }
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;

    int getMaterialID() const { return _materialID; }
    int getScrollBarIndent() const { return _scrollBarIndent; }
    void setScrollBarIndent(int indent) { _scrollBarIndent = indent; }
    float getThumbTop() const { return _thumbTop; }
    float getThumbBottom() const { return _thumbBottom; }
    ContentScrollView* getListNode() const { return _list; }
    // One map per stage row: "WorldID", "StageID", "LevelID", "IsElite",
    // "ChanllengeTime".
    const engine::VariantList& getStageRows() const { return _stageRows; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return _touchListener.get(); }

private:
    void stagePressed(IconTouchItem* item);
    void dragThumb(engine::Touch* touch);

    int _materialID = -1;
    int _scrollBarIndent = 0;
    float _thumbTop = 0.0f;
    float _thumbBottom = 0.0f;
    engine::Node* _thumb = nullptr;
    engine::Node* _track = nullptr;
    ContentScrollView* _list = nullptr;
    engine::VariantList _stageRows;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
