/*
 * Builds the page where a mail is written, and sends it. The three public set-ups each reduce
 * their source (a friend id, a friend id with its server, or a received mail) to the same
 * recipient fields, then join in the overload taking a name, which lays out the two text fields
 * from hidden labels. Sending and going back work only in the idle net state, so a request under
 * way blocks both. The reply either goes to the fatal error path or has the hub open the sent
 * dialog, which receives the send type and friend type stored here.
 */
#include "UIScene/Social/MailSendLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/controls/TextField.h"
#include "engine/ui/SystemFontLabel.h"

namespace {

// What a hidden layout label gives its text field.
struct FieldTemplate {
    float fontSize = 12.0f;
    engine::Color3B color;
    engine::Vec2 position;
    engine::Size dimensions;
};

// Hides the label and reads from it what the text field needs. A missing node yields the defaults,
// so the page still gets a field with font size 12; a node that is not a system font label gives
// its colour and position but keeps that size.
FieldTemplate readTemplate(engine::Node* node) {
    FieldTemplate made;
    if (!node) return made;
    node->setVisible(false);
    made.color = node->getColor();
    // The casts cut the fraction towards zero, so the field sits on whole units: 120.7 becomes 120
    // and -3.6 becomes -3.
    made.position = engine::Vec2(static_cast<float>(static_cast<int>(node->getPositionX())),
                                 static_cast<float>(static_cast<int>(node->getPositionY())));
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(node)) {
        made.fontSize = label->getFontSize();
        made.dimensions = label->getDimensions();
    }
    return made;
}

engine::Color4B opaque(const engine::Color3B& color) { return engine::Color4B(color.r, color.g, color.b, 255); }

}  // namespace

MailSendLayer* MailSendLayer::create() { return engine::createAndInit<MailSendLayer>(); }

// Friend type 0 goes with the ordinary friend list and the player's current server. The old mail
// is cleared so that a page set up again does not keep the mail of an earlier reply.
void MailSendLayer::setupWithScene(HubScene* scene, int sendType, int userID) {
    _playerID = userID;
    _serverID = NetManager::getInstance()->getServerUID();
    _friendType = 0;
    _mail.clear();
    const engine::VariantMap entry = PlayerManager::getInstance()->getFriendDescByFriendUserID(userID);
    setupWithScene(scene, sendType, engine::lookup(entry, "nickname").asString());
}

// Friend type 1 goes with the Facebook list, where a friend is looked up by user id and server id
// together, so the caller has to supply the server.
void MailSendLayer::setupWithScene(HubScene* scene, int sendType, int userID, int serverID) {
    _playerID = userID;
    _serverID = serverID;
    _friendType = 1;
    _mail.clear();
    const engine::VariantMap entry =
        PlayerManager::getInstance()->getFacebookFriendDescByFriendUserID(userID, serverID);
    setupWithScene(scene, sendType, engine::lookup(entry, "nickname").asString());
}

// The recipient is read out of the mail itself. The whole mail is kept as well, because going back
// from a reply shows it again.
void MailSendLayer::setupWithScene(HubScene* scene, int sendType, const engine::VariantMap& mail) {
    _playerID = engine::lookup(mail, "playerid").asInt();
    _serverID = engine::lookup(mail, "serverid").asInt();
    _friendType = 0;
    _mail = mail;
    setupWithScene(scene, sendType, engine::lookup(mail, "nickname").asString());
}

// Shared last step of the other set-ups. It sets the send type but not the player, server or
// friend type, so those must be filled in by the caller.
void MailSendLayer::setupWithScene(HubScene* scene, int sendType, const std::string& name) {
    UILayerNet::setupWithScene(scene);
    _sendType = sendType;
    LabelText::set(getChildByTag(kRecipientTag), name);
    const FieldTemplate subject = readTemplate(getChildByTag(kSubjectTemplateTag));
    const FieldTemplate body = readTemplate(getChildByTag(kBodyTemplateTag));
    LocalizationManager* texts = LocalizationManager::getInstance();

    _subject = engine::TextField::create(texts->getLocalStringByKey("MAIL_SUBJECT_INFO"), kFieldFont, subject.fontSize);
    _subject->setTextColor(opaque(subject.color));
    _subject->setPlaceHolderColor(subject.color);
    _subject->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    _subject->setMaxLengthEnabled(true);
    _subject->setMaxLength(kSubjectLength);
    // One delete removes one character: nothing more goes to the keyboard.
    _subject->addEventListener(
        [this](engine::Ref*, engine::TextField::EventType type) { textFieldEvent(static_cast<int>(type)); });
    _subject->setTouchAreaEnabled(true);
    _subject->setTouchSize(subject.dimensions);
    _subject->setContentSize(subject.dimensions);
    // The template's y is taken as the top edge, while this field is anchored at its vertical
    // middle, so it moves down by half its height: top 300 and height 40 give 280. The height is
    // read back from the field, so the content size has to be set first. The body needs no shift
    // because it is anchored at its top.
    _subject->setPosition(subject.position.x, subject.position.y - 0.5f * _subject->getContentSize().height);
    _subject->setString("");
    addChild(_subject);
    _subject->attachWithIME();

    _body = engine::TextField::create(texts->getLocalStringByKey("MAIL_CONTENT_INFO"), kFieldFont, body.fontSize);
    _body->setTextColor(opaque(body.color));
    _body->setPlaceHolderColor(body.color);
    _body->setMaxLengthEnabled(true);
    _body->setMaxLength(kBodyLength);
    _body->setTextHorizontalAlignment(engine::TextField::TextHAlignment::LEFT);
    _body->setTouchAreaEnabled(true);
    _body->setTextAreaSize(engine::Size(body.dimensions.width, 0.0f));
    _body->setTouchSize(body.dimensions);
    _body->setContentSize(body.dimensions);
    _body->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    _body->setPosition(body.position);
    _body->setString("");
    addChild(_body);
}

// Only logs the event. The range check keeps a type outside 0 to 3 from reading past the table.
void MailSendLayer::textFieldEvent(int eventType) {
    static const char* const kNames[] = {"attach", "detach", "insert", "backward"};
    if (eventType >= 0 && eventType < 4) ENGINE_LOG("%s", kNames[eventType]);
}

void MailSendLayer::sendPress(engine::Ref*) {
    // A second press before the reply arrives is dropped, so one mail is not sent twice.
    if (getNetState() != NET_LAYER_IDLE) return;
    sendNetMessage(MSG_SEND_MAIL, engine::VariantMap{{"playerid", _playerID},
                                                     {"title", _subject ? _subject->getString() : std::string()},
                                                     {"text", _body ? _body->getString() : std::string()},
                                                     {"serverid", _serverID}});
}

void MailSendLayer::backButtonPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    switch (_sendType) {
        case kReply: {
            // A copy: the reading page replaces this one before it reads the mail.
            const engine::VariantMap mail = _mail;
            hub->showMailDisplayLayer(mail);
            break;
        }
        case kFromPicker:
            hub->showMailFriendSelectLayer(_friendType);
            break;
        case kFromFriendDetail:
            hub->showFriendLayer(false, _friendType);
            break;
        // A send type outside the three, such as the initial 0, leads nowhere and the page stays.
        default:
            break;
    }
}

void MailSendLayer::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    auto error = body.find("errno");
    if (error != body.end()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    // Left in the received state under the dialog, which leads away.
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showMailSentDialog(_sendType, _playerID, _friendType);
}

engine::MenuHandler MailSendLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // An empty handler is the answer for another target or an unknown name; the names must match
    // those written in the layout.
    if (target != this) return {};
    if (name == "sendPress") return [this](engine::Ref* sender) { sendPress(sender); };
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    return {};
}
