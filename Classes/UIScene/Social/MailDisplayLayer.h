#pragma once
// Reading one mail (a copy of the 3007 reply): the sender, the text with
// "[p]" as line breaks, the reply state for a friend's mail, and the goods
// of a system mail on its first reading.
//
// Children by tag: 0 the text, 1 the sender. Timelines "arrange_reply" and
// "arrange_system".
//
// Ownership: the hub owns the page (tag 11). Main thread only.

#include <string>

#include "Core/Frame/UILayerNet.h"
#include "Core/Widgets/WidgetSupport.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/layout/LayoutSelectorResolver.h"

class MailDisplayLayer : public UILayerNet, public engine::LayoutSelectorResolver, public ScreenSetupMap {
public:
    enum ChildTag { kTextTag = 0, kSenderTag = 1 };

    static MailDisplayLayer* create();
    // Every "[p]" becomes a line break.
    static std::string formatMailText(std::string text);

    void setupWithScene(HubScene* scene) override { UILayerNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantMap& mail) override;

    void backButtonPressed(engine::Ref* sender) override;
    void okPress(engine::Ref* sender);
    void removePress(engine::Ref* sender);
    void replyPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }

    WIDGET_PROPERTY(int, _mailID, MailID)
    const engine::VariantMap& getMail() const { return _mail; }

private:
    engine::VariantMap _mail;
};
