#pragma once
// What every friend list page shares: the saved friend order ("friendSort"),
// its eight keys read from the rows' leader icons, the sort and the search
// and order buttons. The sort array holds row tags (ints); position i is
// the row shown i-th.
//
// Children by tag: 10 the list (a FriendSelectScroll), 15 and 16 the scroll
// bar.
//
// Ownership: the hub owns the page (tag 11); the list and its rows are
// children. Main thread only.

#include <string>

#include "Core/Widgets/WareHouseLayer.h"
#include "UIScene/HubPageHooks.h"
#include "engine/layout/LayoutSelectorResolver.h"

class FriendSelectScroll;

class FriendBaseLayer : public WareHouseLayer, public engine::LayoutSelectorResolver, public HubFriendPage {
public:
    static constexpr int kDefaultSort = 6;
    static constexpr int kCooldownSort = 6;

    void setupWithScene(HubScene* scene) override;
    void resumeLayer() override;
    void backButtonPressed(engine::Ref*) override {}
    void orderSelected(int sortType) override;
    void itemPressed(IconTouchItem*) override {}
    void itemHold(IconTouchItem*) override {}
    void arrangeItemPos() override;
    void doSort() override;

    virtual void setupHouseNum() {}
    void refreshScrollView() override {}
    virtual void searchPress(engine::Ref* sender);
    virtual void orderButtonPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }

    // The row at position i of the sort array, or null.
    engine::Node* getItemByCurrentSortID(int index);
    // Descending by key, later-stored first on a tie; ascending keeps the
    // stored order on a tie.
    void bubbleSort(engine::VariantList& array, bool ascending);
    // The key of the row for the current code; a tag without a row sorts
    // last either way.
    int getValueByListID(int tag, bool ascending) const;

    FriendSelectScroll* getList() const;
    int getSortType() const { return _sortType; }
    void setSortType(int sortType) { _sortType = sortType; }

protected:
    int _sortType = kDefaultSort;
};
