#pragma once
// The friend list of one FriendType at a time (0 game friends, 1
// social-network friends who play, 2 friend assistants, filled by the
// assist page); it is also the mail-recipient picker. A row press writes to
// that friend, a hold shows the friend's leader animal.
//
// Children by tag: 11 and 12 the count and maximum, 13 and 14 the same when
// the list is full, 20 the empty mark, 51 the type tabs (tagged by type),
// 53 the game-friend frame; and those of FriendBaseLayer.
//
// Ownership as FriendBaseLayer; the 0.1 s tab refresh lives from the
// constructor to the destructor.

#include "Core/Widgets/WidgetSupport.h"
#include "UIScene/HubScreenSetup.h"
#include "UIScene/Social/FriendBaseLayer.h"
#include "engine/layout/LayoutDocumentCache.h"

class FriendSelectLayer : public FriendBaseLayer, public ScreenSetupInt {
public:
    enum FriendType { kGameFriends = 0, kFacebookFriends = 1, kFriendAssistants = 2 };
    enum ChildTag {
        kCountTag = 11,
        kMaxTag = 12,
        kFullCountTag = 13,
        kFullMaxTag = 14,
        kEmptyMarkTag = 20,
        kTabsTag = 51,
        kGameFrameTag = 53,
    };
    static constexpr float kTabRefreshSeconds = 0.1f;

    static FriendSelectLayer* create();
    FriendSelectLayer();
    ~FriendSelectLayer() override;

    virtual int getFriendType() const { return _friendType; }
    virtual void setFriendType(int type) { _friendType = type; }

    void setupWithScene(HubScene* scene) override { FriendBaseLayer::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int friendType) override;
    void setupWithFriendType(int friendType);
    void initGameFriendsScroll();
    virtual void initFacebookFriendsScroll();
    virtual void initFriendAssistantScroll() {}
    void generateSortArray();
    void setupHouseNum() override;
    void setupEmptyMarkState();
    void updateFriendSelect(float dt);
    // A friend push rebuilds the game-friend list only.
    void refreshScrollView() override;

    void backButtonPressed(engine::Ref* sender) override;
    void searchPress(engine::Ref* sender) override;
    virtual void switchModeType(engine::Ref* sender);
    void itemPressed(IconTouchItem* item) override;
    void itemHold(IconTouchItem* item) override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

protected:
    // Reads one row of the list, tags it and hands it its delegates.
    engine::Node* addRow(const char* file, int tag);

    int _friendType = kGameFriends;
    engine::LayoutDocumentCache _rowLayouts;
};
