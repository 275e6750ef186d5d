#pragma once
// The mailbox: the player's mails newest first, read with 3007, friend
// invitations accepted or rejected in place, one or all deleted through the
// confirmation. It keeps no order of its own and is rebuilt from the player
// state each time it opens; its scroll position survives in the settings
// store ("mailListRate", not saved to the file).
//
// Children by tag: 10 the list (a VerticalScrollView), 11 the mail count,
// 12 the capacity ("DEFAULT_MAIL_LIST_SIZE"), 15 and 16 the scroll bar, 20
// the empty mark.
//
// Ownership: the hub owns the page (tag 11); the rows are the list's
// children. Main thread only.

#include <string>

#include "Core/Widgets/WareHouseLayer.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/layout/LayoutDocumentCache.h"
#include "engine/layout/LayoutSelectorResolver.h"

class MailBar;

class MailLayer : public WareHouseLayer, public engine::LayoutSelectorResolver, public ScreenSetupFloat {
public:
    enum ChildTag { kCountTag = 11, kCapacityTag = 12, kEmptyMarkTag = 20 };

    static MailLayer* create();

    void setupWithScene(HubScene* scene) override { WareHouseLayer::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, float percent) override;
    // The position is kept whenever the page stops running: removed, or
    // paused under a dialog.
    void onExit() override;

    void arrangeMailItem(const engine::VariantList& mails);
    void initScrollViewMail(const engine::VariantList& mails);
    void arrangeItemPos() override;

    void backButtonPressed(engine::Ref* sender) override;
    void itemPressed(IconTouchItem* item) override;
    void acceptPress(MailBar* row);
    void rejectPress(MailBar* row);
    void removeAllPress(engine::Ref* sender);
    void newMailPress(engine::Ref* sender);
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }

private:
    engine::LayoutDocumentCache _rowLayouts;
};
