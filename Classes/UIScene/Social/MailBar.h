#pragma once
// One mail of the mailbox ("Elm_MailBar.uilx"), filled by the mail's type:
// 1 system mail, 2 friend invitation (answered only by its accept and
// reject buttons), 3 mail from a friend. Children: 0 the sender's leader
// icon, 1 the sender, 2 the title, 4 the sender's level, 5 and 6 the read
// and unread marks.
//
// Ownership as IconTouchItem; the press delegate is the mailbox.

#include <string>

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

class MailBar : public IconTouchItem, public engine::LayoutSelectorResolver {
public:
    enum MailType { kSystemMail = 1, kFriendInvite = 2, kFriendMail = 3 };
    enum ChildTag { kIconTag = 0, kSenderTag = 1, kTitleTag = 2, kLevelTag = 4, kReadTag = 5, kUnreadTag = 6 };

    static MailBar* create();

    WIDGET_PROPERTY(int, _mailID, MailID)
    WIDGET_PROPERTY(int, _mailType, MailType)

    void setupWithSystemMailInfo(const engine::VariantMap& mail);
    void setupWithFriendInviteInfo(const engine::VariantMap& mail);
    void setupWithFriendInfo(const engine::VariantMap& mail);
    bool itemPress() override;
    void acceptPress(engine::Ref* sender);
    void rejectPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }

private:
    void showReadMark(const engine::VariantMap& mail);
};
