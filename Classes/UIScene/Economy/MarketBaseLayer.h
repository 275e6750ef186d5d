#pragma once
// A market page: the server's goods as tiles in a scrolling grid with its
// own scroll bar, the balances that pay for them, buying a tile once (9003),
// the list (9002) and the way to the paid refresh, the other market and the
// privilege pages. The goods rows live in the player state (they outlive
// the page); the page keeps the purchase indices already bought.
//
// Children by tag: 0 and 1 the server's texts ("desc", "remark"), 10 the
// grid (WareHouseScroll), 15 and 16 the scroll bar's thumb and track.
// Goods rows of fewer than six numbers are logged and not listed.
//
// Ownership: the hub owns the page (tag 11, over the top bar); the grid
// owns the tiles; the scroll-bar listener is held by the event dispatcher
// and removed with the page. Main thread only.

#include <vector>

#include "Core/Frame/UILayerNet.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
class Event;
}  // namespace engine
class MarketItem;
class WareHouseScroll;

enum MarketType : int {
    MARKET_TYPE_BLACK = 0,
    MARKET_TYPE_RIFT = 1,
};

class MarketBaseLayer : public UILayerNet, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kDescLabel = 0, kRemarkLabel = 1, kGrid = 10, kBarThumb = 15, kBarTrack = 16 };

    MarketBaseLayer();
    ~MarketBaseLayer() override;

    virtual void setPlayerStatus() {}
    virtual int getScrollBarIndent() const { return _scrollBarIndent; }
    virtual void setScrollBarIndent(int indent) { _scrollBarIndent = indent; }

    void setupWithScene(HubScene* scene) override;
    void resumeLayer() override;
    void updateIAPBack() override;
    void itemPressed(IconTouchItem* item) override;
    void itemHold(IconTouchItem* item) override;
    void messageReceieved() override;
    void update(float dt) override;

    void setupScrollViewWithSellOutArray(const std::vector<int>& sellOut);
    void arrangePostion();
    void setScrollPercent(float percent);
    void syncScrollPercent();
    void privilegePress(engine::Ref* sender);
    void marketItemPress(MarketItem* item);

    int getMarketType() const { return _marketType; }
    WareHouseScroll* getGrid() const { return _grid; }
    const std::vector<int>& getSellOutList() const { return _sellOut; }
    // The stored goods rows of this page's market.
    engine::VariantList goodsRows() const;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

protected:
    // Sends the list request of the page's market.
    void askMarketList();
    // Credits a 9003 "goods" by its kind.
    static void creditGoods(int kind, const engine::VariantList& goods);

    int _marketType = MARKET_TYPE_BLACK;

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void dragThumb(engine::Touch* touch);

    WareHouseScroll* _grid = nullptr;
    engine::Node* _barTrack = nullptr;
    engine::Node* _barThumb = nullptr;
    float _barTop = 0.0f;
    float _barBottom = 0.0f;
    int _scrollBarIndent = 0;
    std::vector<int> _sellOut;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _barListener;
};
