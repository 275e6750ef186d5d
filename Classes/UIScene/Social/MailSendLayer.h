#pragma once
// Writes a mail (subject of at most 19 characters, body of at most 98) to
// one player and sends it with 3013. The send type (MailSendType: 1 a reply,
// 2 from the recipient picker, 3 from a friend detail) decides where back
// and the sent dialog's OK lead.
//
// Children by tag: 0 the recipient, 2 and 3 the layout's subject and body
// labels, hidden and used as the text fields' templates.
//
// The hub never pauses the composer: its fields and its reply poll keep
// running under the sent dialog.
//
// Ownership: the hub owns the page (tag 11); the text fields are children.
// Main thread only.

#include <string>

#include "Core/Frame/UILayerNet.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class TextField;
}

class MailSendLayer : public UILayerNet,
                      public engine::LayoutSelectorResolver,
                      public ScreenSetupIntInt,
                      public ScreenSetupIntIntInt,
                      public ScreenSetupIntMap {
public:
    enum SendType { kReply = 1, kFromPicker = 2, kFromFriendDetail = 3 };
    enum ChildTag { kRecipientTag = 0, kSubjectTemplateTag = 2, kBodyTemplateTag = 3 };
    static constexpr int kSubjectLength = 19;
    static constexpr int kBodyLength = 98;
    // Any font with the needed glyphs stands in for the game's own.
    static constexpr const char* kFieldFont = "SimSun-ExtB.ttf";

    static MailSendLayer* create();

    void setupWithScene(HubScene* scene) override { UILayerNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int sendType, int userID) override;
    void setupWithScene(HubScene* scene, int sendType, int userID, int serverID) override;
    void setupWithScene(HubScene* scene, int sendType, const engine::VariantMap& mail) override;
    void setupWithScene(HubScene* scene, int sendType, const std::string& name);
    void pauseLayer() override {}
    void resumeLayer() override {}

    void sendPress(engine::Ref* sender);
    void backButtonPressed(engine::Ref* sender) override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }

    engine::TextField* getSubjectField() const { return _subject; }
    engine::TextField* getBodyField() const { return _body; }
    int getSendType() const { return _sendType; }
    int getPlayerID() const { return _playerID; }
    int getServerID() const { return _serverID; }
    int getFriendType() const { return _friendType; }

private:
    void textFieldEvent(int eventType);

    int _sendType = 0;
    int _playerID = 0;
    int _serverID = -1;
    int _friendType = 0;
    engine::VariantMap _mail;
    engine::TextField* _subject = nullptr;
    engine::TextField* _body = nullptr;
};
