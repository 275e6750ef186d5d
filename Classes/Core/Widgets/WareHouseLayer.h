#pragma once
// The page base of the long item lists: a scroll view of cells (child tag
// 10), a scroll bar beside it that follows and drives the view (track tag
// 16, thumb tag 15) and the sort array that gives the cells' display order.
// Derived pages fill the sort array in doSort and place the cells in
// arrangeItemPos; an entry is a map whose "TagID" is the cell's tag.
//
// The scroll-bar listener sits at fixed priority 1, after the scene graph,
// so cells and the scroll view are asked first; it claims only while the
// page is visible and lives as long as the page.
//
// Ownership: the hub scene owns the page; the scroll view, track and thumb
// are its children (plain pointers). The page and the dispatcher both retain
// the listener; the destructor removes it from the dispatcher. Main thread
// only.

#include "Core/Frame/UILayerNet.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine
class ContentScrollView;

class WareHouseLayer : public UILayerNet {
public:
    enum ChildTag { kHouseViewTag = 10, kBarThumbTag = 15, kBarTrackTag = 16 };

    WareHouseLayer();
    ~WareHouseLayer() override;

    bool init() override;
    void setupWithScene(HubScene* scene) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    virtual void arrangeItemPos() {}
    virtual void doSort() {}
    virtual ContentScrollView* getHouseView() const { return _houseView; }
    virtual void setHouseView(ContentScrollView* view) { _houseView = view; }
    virtual int getScrollBarIndent() const { return _scrollBarIndent; }
    virtual void setScrollBarIndent(int indent) { _scrollBarIndent = indent; }

    // Follows the view with the thumb, then polls the pending request.
    void updateWare(float dt);
    void syncScrollPercent();
    // Moves the thumb (clamped to the track) and the view (unclamped).
    void setScrollPercent(float percent);
    // The cell of sort entry i, null outside the array or for a tag no
    // longer in the view.
    engine::Node* getItemByCurrentSortID(int index);

    engine::VariantList& getSortArray() { return _sortArray; }
    float getBarTop() const { return _barTop; }
    float getBarBottom() const { return _barBottom; }
    // The percent of a y in the page's space along the track; 0 when the
    // track leaves no room to move.
    float percentForBarY(float y) const;

protected:
    engine::VariantList _sortArray;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _barListener;
    engine::Node* _barTrack = nullptr;
    engine::Node* _barThumb = nullptr;
    float _barTop = 0.0f;
    float _barBottom = 0.0f;
    ContentScrollView* _houseView = nullptr;
    int _scrollBarIndent = 0;

private:
    void dragThumb(engine::Touch* touch);
};
