// The mailbox: rows by type, reading, invitations, deleting, the full
// notice, the kept scroll position and the reading page's text.

#include "Core/Widgets/ContentScrollView.h"
#include "SocialFixture.h"
#include "UIScene/Social/MailBar.h"
#include "UIScene/Social/MailDeleteConfirmDialog.h"
#include "UIScene/Social/MailDisplayLayer.h"
#include "UIScene/Social/MailLayer.h"
#include "UIScene/Social/MailSendLayer.h"

using namespace socialtest;

namespace {

// Fills the player's mail list with mails built by mail(), opens the mailbox and follows a mail
// through reading, answering and deleting. Requests are compared in full, then a reply and some
// frames let the pages act on it, and the result is read from PlayerManager and from the page then
// on show. The type decides how a mail behaves: 1 is a system mail, 2 a friend invitation and 3 a
// friend's mail. Pages may be replaced along the way, so tests fetch the current one again after a
// reply.
VariantMap mail(int id, int type, bool read = false) {
    return VariantMap{{"mailid", id},
                      {"type", type},
                      {"isread", read},
                      {"title", "title " + std::to_string(id)},
                      {"nickname", "sender " + std::to_string(id)},
                      {"userexp", 100},
                      {"petdesc", animal(0, 700 + id)}};
}

class MailboxTest : public SocialTest {
protected:
    // The list is stored before the page opens, since the rows are made from it.
    MailLayer* openMailbox(const VariantList& mails) {
        PlayerManager::getInstance()->setupMailList(mails);
        scene->showMailLayer(true);
        auto* mailbox = page<MailLayer>();
        EXPECT_NE(mailbox, nullptr);
        return mailbox;
    }
    // The tag is the mail's place in the list, not its mail id: in a list of mails 3, 2 and 1, row
    // 0 is mail 3.
    MailBar* row(MailLayer* mailbox, int tag) {
        return dynamic_cast<MailBar*>(mailbox->getHouseView()->getItemByTag(tag));
    }
};

}  // namespace

TEST_F(MailboxTest, TheFullNoticeOpensFromExactlyTheCapacity) {
    // One mail below the capacity opens no notice; reaching it exactly does.
    for (int count : {kMailCapacity - 1, kMailCapacity}) {
        VariantList mails;
        for (int i = 0; i < count; ++i) mails.push_back(mail(i, 1));
        MailLayer* mailbox = openMailbox(mails);
        ASSERT_NE(mailbox, nullptr);
        EXPECT_EQ(dialogClass(), count == kMailCapacity ? "AlertDialog" : "") << count;
        EXPECT_EQ(LabelText::get(mailbox->getChildByTag(MailLayer::kCountTag)), std::to_string(count));
        EXPECT_EQ(LabelText::get(mailbox->getChildByTag(MailLayer::kCapacityTag)), std::to_string(kMailCapacity));
        // Closes the notice, if there was one, before the next mailbox is opened.
        scene->returnFromDialog();
    }
}

TEST_F(MailboxTest, AnEmptyMailboxShowsItsMarkAndRowsFollowTheirType) {
    MailLayer* empty = openMailbox({});
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(visible(empty, MailLayer::kEmptyMarkTag));
    EXPECT_EQ(LabelText::get(empty->getChildByTag(MailLayer::kCountTag)), "0");

    // The list order is kept for the rows, so the first mail stands highest and has the greatest
    // y.
    MailLayer* mailbox = openMailbox({mail(3, 1, true), mail(2, 2), mail(1, 3)});
    ASSERT_NE(mailbox, nullptr);
    EXPECT_FALSE(visible(mailbox, MailLayer::kEmptyMarkTag));
    EXPECT_EQ(lastTimeline(row(mailbox, 0)), "arrange_system_mail");
    EXPECT_TRUE(visible(row(mailbox, 0), MailBar::kReadTag));
    EXPECT_EQ(lastTimeline(row(mailbox, 1)), "arrange_friend_invite");
    // As on the search page, the row shows the level that the experience gives, 2 for 100.
    EXPECT_EQ(LabelText::get(row(mailbox, 1)->getChildByTag(MailBar::kLevelTag)), "2");
    EXPECT_EQ(lastTimeline(row(mailbox, 2)), "arrange_friend_mail");
    EXPECT_TRUE(visible(row(mailbox, 2), MailBar::kUnreadTag));
    EXPECT_GT(row(mailbox, 0)->getPositionY(), row(mailbox, 2)->getPositionY()) << "newest first";
}

TEST_F(MailboxTest, AnInvitationIgnoresAPlainPressAndEitherAnswerRemovesIt) {
    // The loop value is also the isaccept value expected in the request: 1 for accepting, 0 for
    // rejecting.
    for (int accept : {1, 0}) {
        MailLayer* mailbox = openMailbox({mail(8, 2), mail(7, 1)});
        ASSERT_NE(mailbox, nullptr);
        MailBar* invitation = row(mailbox, 0);
        // A plain press reports false and sends nothing, because opening an invitation like a mail
        // would leave it without a clear answer.
        EXPECT_FALSE(invitation->itemPress());
        EXPECT_TRUE(sent(MSG_READ_MAIL).empty());
        if (accept)
            invitation->acceptPress(nullptr);
        else
            invitation->rejectPress(nullptr);
        EXPECT_EQ(sentMaps(MSG_READ_MAIL), (std::vector<VariantMap>{{{"mailid", 8}, {"isaccept", accept}}}));
        // The reply names the type and the id, and mail 8 goes from the list in both rounds. Mail
        // 7 is there to show that the rest stays.
        reply(MSG_READ_MAIL, {{"type", 2}, {"mailid", 8}});
        frames();
        EXPECT_EQ(PlayerManager::getInstance()->getMailList().size(), 1u);
        auto* reopened = page<MailLayer>();
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->getHouseView()->getContainer()->getChildrenCount(), 1u);
    }
}

TEST_F(MailboxTest, ReadingAFriendsMailShowsTheReplyStateAndItsTextWithBreaks) {
    MailLayer* mailbox = openMailbox({mail(4, 3)});
    ASSERT_NE(mailbox, nullptr);
    // Here the press reports true, and the request holds the id without an isaccept value.
    ASSERT_TRUE(row(mailbox, 0)->itemPress());
    EXPECT_EQ(sentMaps(MSG_READ_MAIL), (std::vector<VariantMap>{{{"mailid", 4}}}));
    // The listed mail has no text and no sender id. They come with the reply, and the composer
    // opened below takes its recipient, 31 on server 2, from there.
    VariantMap whole = mail(4, 3);
    whole["text"] = "Hi[p]there";
    whole["playerid"] = 31;
    whole["serverid"] = 2;
    reply(MSG_READ_MAIL, whole);
    frames();
    auto* reading = page<MailDisplayLayer>();
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(lastTimeline(reading), "arrange_reply");
    EXPECT_EQ(LabelText::get(reading->getChildByTag(MailDisplayLayer::kTextTag)), "Hi\nthere");
    // The read mark is set in the stored list as well, not just on the page.
    EXPECT_TRUE(PlayerManager::getInstance()->isMailRead(4));

    reading->replyPress(nullptr);
    auto* composer = page<MailSendLayer>();
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->getSendType(), 1);
    EXPECT_EQ(composer->getPlayerID(), 31);
    EXPECT_EQ(composer->getServerID(), 2);
}

TEST_F(MailboxTest, MarkersBecomeLineBreaks) {
    // Each marker becomes exactly one break. Two in a row make an empty line, and one at the end
    // is kept rather than trimmed.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"a[p][p]b", "a\n\nb"}, {"end[p]", "end\n"}, {"[p]", "\n"}, {"no marker", "no marker"}};
    for (const auto& c : cases) EXPECT_EQ(MailDisplayLayer::formatMailText(c.text), c.shown) << c.text;
}

TEST_F(MailboxTest, ASystemMailOffersItsGoodsOnlyOnTheFirstReading) {
    PlayerManager::getInstance()->setupMailList({mail(6, 1)});
    VariantMap whole = mail(6, 1);
    // The goods are one entry of type 0, an amount of gold.
    whole["typelist"] = VariantList{0};
    whole["goodslist"] = listOf({500});
    scene->showMailDisplayLayer(whole);
    EXPECT_EQ(dialogClass(), "MailItemDialog");
    EXPECT_EQ(lastTimeline(page<MailDisplayLayer>()), "arrange_system");
    scene->returnFromDialog();
    // The same map is passed again, still saying unread, so the page must go by the read mark
    // stored at the first showing. Opening the goods credits them, so offering them twice would
    // pay them twice.
    scene->showMailDisplayLayer(whole);
    EXPECT_EQ(dialogClass(), "");
}

TEST_F(MailboxTest, DeletingAllSendsNoBodyAndDeletingMailZeroSendsItsId) {
    MailLayer* mailbox = openMailbox({mail(1, 1), mail(0, 1)});
    ASSERT_NE(mailbox, nullptr);
    // Zero is a valid mail id. Code that took it to mean no mail would turn this into the request
    // that deletes everything.
    scene->showMailDeleteLayer(0);
    dialogAs<MailDeleteConfirmDialog>()->okPress(nullptr);
    EXPECT_EQ(sent(MSG_DELETE_MAIL), std::vector<std::string>{"{\"mailid\":0}"});
    reply(MSG_DELETE_MAIL, {});
    frames();
    // Only mail 0 has gone; the mail with id 1 is left for the second half.
    ASSERT_EQ(PlayerManager::getInstance()->getMailList().size(), 1u);
    EXPECT_EQ(PlayerManager::getInstance()->getMailList()[0].at("mailid").asInt(), 1);

    // Deleting all uses the same message and the same dialog, and differs from a single deletion
    // only in its body.
    page<MailLayer>()->removeAllPress(nullptr);
    dialogAs<MailDeleteConfirmDialog>()->okPress(nullptr);
    // The protocol's empty body.
    EXPECT_EQ(sent(MSG_DELETE_MAIL), std::vector<std::string>{"null"});
    reply(MSG_DELETE_MAIL, {});
    frames();
    EXPECT_TRUE(PlayerManager::getInstance()->getMailList().empty());
    EXPECT_TRUE(visible(page<MailLayer>(), MailLayer::kEmptyMarkTag));
}

TEST_F(MailboxTest, AFailedDeleteKeepsTheMailsAndBlocksTheDialog) {
    openMailbox({mail(1, 1)});
    scene->showMailDeleteLayer(1);
    auto* confirm = dialogAs<MailDeleteConfirmDialog>();
    confirm->okPress(nullptr);
    sent(MSG_DELETE_MAIL);
    // With an error number in the reply the stored mail must stay, although the player had
    // confirmed the deletion.
    reply(MSG_DELETE_MAIL, {{"errno", 9}});
    frames();
    EXPECT_EQ(PlayerManager::getInstance()->getMailList().size(), 1u);
    // The dialog stays in its received state instead of returning to idle, so it does not take a
    // second OK.
    EXPECT_EQ(confirm->getNetState(), NET_DIALOG_RECEIVED);
}

TEST_F(MailboxTest, TheScrollPositionIsKeptInTheSettingsWithoutSaving) {
    VariantList mails;
    // Eight rows are meant to overfill the view so that there is a position to keep.
    for (int i = 0; i < 8; ++i) mails.push_back(mail(i, 1));
    setConstants({{"DEFAULT_MAIL_LIST_SIZE", 50}});
    MailLayer* mailbox = openMailbox(mails);
    ASSERT_NE(mailbox, nullptr);
    mailbox->getHouseView()->setContentPercet(1.0f);
    const float bottom = mailbox->getHouseView()->getContentPercent();
    // Guards the test itself: if the list could not scroll, the position would be 0 and the
    // comparisons below would pass without proving anything.
    ASSERT_GT(bottom, 0.5f);
    // Leaving the mailbox for another page is what stores the position. It goes into the settings
    // in memory, and the save file must not appear.
    scene->showMailFriendSelectLayer();
    EXPECT_FLOAT_EQ(AccountManager::sharedAccountManager()->getMailListRate(), bottom);
    EXPECT_FALSE(files().isFileExist(files().getWritablePath() + AccountManager::kFileName));
    // Opened with false, the mailbox returns to the stored position.
    scene->showMailLayer(false);
    EXPECT_FLOAT_EQ(page<MailLayer>()->getHouseView()->getContentPercent(), bottom);
}
