/*
 * Fills a row from an account entry, resolving the server's name and state from its ID through the
 * network manager, and reports an accepted press to the delegate.
 */
#include "Startup/GCAccountBar.h"

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "Startup/ServerBar.h"

GCAccountBar* GCAccountBar::create() { return engine::createAndInit<GCAccountBar>(); }

void GCAccountBar::setupWithDesc(const engine::VariantMap& account) {
    NetManager* net = NetManager::getInstance();
    LabelText::set(getChildByTag(kNicknameTag), engine::lookup(account, "nickname").asString());
    const int id = engine::lookup(account, "server_id").asInt();
    LabelText::set(getChildByTag(kServerNameTag), net->getServerNameByServerID(id));
    ServerBar::showServerState(this, net->getServerStateByServerID(id));
}

bool GCAccountBar::itemPress() {
    // The delegate may rebuild the list and so release this row; the extra reference keeps it
    // alive until the method returns.
    engine::RefPtr<GCAccountBar> self(this);
    if (IconTouchItem::itemPress() && getPressDelegate()) getPressDelegate()->itemPressed(this);
    return true;
}
