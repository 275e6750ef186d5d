#pragma once
// The inventory page: one page class for five lists chosen by its mode (0
// animals, 1 equipment, 2 materials, 3 animal fuse book, 4 equipment fuse
// book). In modes 0 to 2 a pick status collects items for a recast (animals)
// or a sale (equipment, materials); the fuse books fuse a new animal (4015)
// or piece (4017). The cells never move in the grid's container: the sort
// array says which cell stands at which slot.
//
// Children by tag: 0 the mode tabs (each tagged with its mode), 2 the gold
// of the picks, 4, 7, 8 nodes shown by mode while browsing, 6 the OK button
// (a menu item, or a menu holding it), 10 the grid (WareHouseScrollGeneral),
// 15 and 16 the scroll bar, 98 and 99 badges.
//
// Ownership: the hub owns the page (tag 11); the picks are retained while
// picked; the grid and its cells are children. Main thread only.

#include <vector>

#include "Core/Widgets/WareHouseLayer.h"
#include "UIScene/AnimalCardDelegate.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutDocumentCache.h"
#include "engine/layout/LayoutSelectorResolver.h"

class IconTouchItem;
class WareHouseScrollGeneral;

class WareHouseLayerGeneral : public WareHouseLayer,
                              public engine::LayoutSelectorResolver,
                              public ScreenSetupInt,
                              public AnimalCardDelegate {
public:
    enum ModeType { kAnimal = 0, kEquip = 1, kMaterial = 2, kAnimalFuse = 3, kEquipFuse = 4 };
    enum StatusType { kBrowse = 0, kPick = 1 };
    enum ChildTag {
        kTabsTag = 0,
        kGoldTag = 2,
        kNode4Tag = 4,
        kNode5Tag = 5,
        kOkButtonTag = 6,
        kNode7Tag = 7,
        kNode8Tag = 8,
        kFuseBadgeTag = 98,
        kReformBadgeTag = 99,
    };
    static constexpr int kMaxRecastPicks = 5;
    static constexpr int kDefaultSort = 6;

    static WareHouseLayerGeneral* create();

    virtual int getCurrentMode() const { return _mode; }
    virtual void setCurrentMode(int mode) { _mode = mode; }
    virtual int getCurrentStatus() const { return _status; }
    virtual void setCurrentStatus(int status) { _status = status; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }

    void setupWithScene(HubScene* scene) override { WareHouseLayer::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int mode) override;
    void setupCurrentMode(int mode);
    void initScrollView();
    virtual void initAnimalScrollView();
    virtual void initEquipScrollView();
    void initMaterialScrollView();
    void initFuseScrollView(bool animals);

    // --- sorting and stepping (WareHouseLayerGeneralSort.cpp) ---
    virtual void generateSortArray();
    void doSort() override;
    void arrangeItemPos() override;
    void bubbleSort(engine::VariantList& array);
    void bubbleSortFuse(engine::VariantList& array);
    int getValueByTagID(int tag) const;
    // The sort key of a cell of the grid (as getValueByTagID of its tag).
    int getValueOfCell(engine::Node* cell) const;
    int getOrderIDByListID(int listID) const;
    void orderSelected(int sortType) override;
    int findIndexByListID(int listID) const;
    int goToNext(int listID) const;
    int goToPrevious(int listID) const;
    int getSortType() const { return _sortType; }
    // The saved sort code of an owned-item mode (6 elsewhere).
    static int savedSortForMode(int mode);

    void cardClosed() override;
    void resumeLayer() override;
    void closePress(engine::Ref* sender) override;
    void itemPressed(IconTouchItem* item) override;
    void itemHold(IconTouchItem* item) override;
    void messageReceieved() override;
    void update(float dt) override;

    void switchModeType(engine::Ref* sender);
    void orderButtonPress(engine::Ref* sender);
    void sellButtonPress(engine::Ref* sender);
    void recastPress(engine::Ref* sender);
    void resetPress(engine::Ref* sender);
    void okPress(engine::Ref* sender);

    void doFuse(int id);
    void collectMaterial(int materialID);

    void updateSellNumber();
    int computeGoldCount() const;
    // Adds count to the entry of that list id, moving it to the end, or
    // appends a new {"ListID", "SellCount"} entry.
    static void refreshMaterialSellList(engine::VariantList& list, int listID, int count);

    WareHouseScrollGeneral* getGrid() const;
    const std::vector<engine::RefPtr<IconTouchItem>>& getPicks() const { return _picks; }
    const engine::VariantList& getStackList() const { return _stackList; }

protected:
    // Tags the cell, adds it to the grid and makes this page its delegate.
    void prepareCell(engine::Node* cell, int tag);
    // As above for a cell whose kind is known (no casts per cell).
    void prepareCell(IconTouchItem* cell, int tag);
    void setSortType(int sortType) { _sortType = sortType; }
    // The cell and row layouts, parsed once for the page's many cells.
    engine::LayoutDocumentCache _cellLayouts;

private:
    void enterPick(const char* timeline);
    void leavePick();
    void openDetail(IconTouchItem* item, bool hold);
    bool isPicked(IconTouchItem* item) const;

    int _mode = kAnimal;
    int _status = kBrowse;
    int _sortType = kDefaultSort;
    float _keptPercent = 0.0f;
    std::vector<engine::RefPtr<IconTouchItem>> _picks;
    engine::VariantList _stackList;  // material list id per stack (mode 2)
    engine::Node* _node4 = nullptr;
    engine::Node* _node5 = nullptr;
    engine::Node* _node6 = nullptr;
    engine::Node* _node7 = nullptr;
    engine::Node* _node8 = nullptr;
};
