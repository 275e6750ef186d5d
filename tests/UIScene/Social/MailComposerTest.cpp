// The mail composer: the two fields, the request, and where back and the
// sent dialog's OK lead by send type.

#include "SocialFixture.h"
#include "UIScene/Social/FriendSelectLayer.h"
#include "UIScene/Social/MailDisplayLayer.h"
#include "UIScene/Social/MailSendLayer.h"
#include "UIScene/Social/MailSentDialog.h"
#include "engine/controls/TextField.h"
#include "engine/controls/TextInput.h"

using namespace socialtest;

namespace {

// Opens the mail composer in its different send types and checks its text limits, the request it
// sends and the page reached afterwards. openAs() enters it as a reply, from the picker or from
// the friend screen, and where() turns the page reached into a short text that the table of cases
// can name. Sending goes through sendPress, a reply and some frames, after which a sent dialog
// stands over the composer and its OK leads on.
class MailComposerTest : public SocialTest {
protected:
    MailSendLayer* composer() { return page<MailSendLayer>(); }
    // Where the hub stands: the page's class and the friend list's type.
    std::string where() {
        // The type is added to the name because going back must also restore the right tab, as in
        // "picker 1" for the social friends.
        if (auto* friends = page<FriendSelectLayer>())
            return (friends->getName() == "friend_screen" ? "friend screen " : "picker ") +
                   std::to_string(friends->getFriendType());
        if (auto* reading = page<MailDisplayLayer>()) return "reading " + std::to_string(reading->getMailID());
        return pageClass();
    }
    // A reply takes its recipient from the mail, whose id 12 is needed later to return to that
    // mail. A social friend needs an id and a server, a game friend the id alone. Users 7 and 8
    // match the friends stored by the test.
    void openAs(int sendType, int friendType) {
        if (sendType == 1)
            scene->showMailWriteLayer(1, VariantMap{{"mailid", 12}, {"playerid", 7}, {"serverid", 1}});
        else if (friendType == 1)
            scene->showMailWriteLayer(sendType, 8, 3);
        else
            scene->showMailWriteLayer(sendType, 7);
    }
};

}  // namespace

TEST_F(MailComposerTest, TheSubjectTakesNineteenCharactersTheBodyNinetyEightAndADeleteRemovesOne) {
    setFriends({friendEntry(7)});
    scene->showMailWriteLayer(2, 7);
    MailSendLayer* page = composer();
    ASSERT_NE(page, nullptr);
    engine::TextField* subject = page->getSubjectField();
    ASSERT_TRUE(subject->isAttached()) << "the keyboard opens on the subject";
    EXPECT_EQ(subject->getPlaceHolder(), "Subject");
    // Nineteen characters fill the subject, so the b that follows is refused. One delete then
    // leaves 18, which shows that the refused character was not counted.
    engine::TextInput::typeText(std::string(19, 'a'));
    engine::TextInput::typeText("b");
    EXPECT_EQ(subject->getString(), std::string(19, 'a'));
    engine::TextInput::deleteBackward();
    EXPECT_EQ(subject->getStringLength(), 18);

    // Typed text goes to the attached field, so the body must take the keyboard over before the
    // next call. Of the 120 characters typed it keeps 98.
    page->getBodyField()->attachWithIME();
    engine::TextInput::typeText(std::string(120, 'c'));
    EXPECT_EQ(page->getBodyField()->getStringLength(), 98);
    EXPECT_FALSE(visible(page, MailSendLayer::kSubjectTemplateTag));
    EXPECT_FALSE(visible(page, MailSendLayer::kBodyTemplateTag));
}

TEST_F(MailComposerTest, EmptyFieldsStillSendTheMail) {
    setFriends({friendEntry(7)});
    scene->showMailWriteLayer(2, 7);
    ASSERT_NE(composer(), nullptr);
    composer()->sendPress(nullptr);
    const auto mails = sentMaps(MSG_SEND_MAIL);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].at("playerid").asInt(), 7);
    EXPECT_EQ(mails[0].at("title").asString(), "");
    EXPECT_EQ(mails[0].at("text").asString(), "");
    // No server was given for this friend, so the request falls back to the player's own.
    EXPECT_EQ(mails[0].at("serverid").asInt(), NetManager::getInstance()->getServerUID());
}

TEST_F(MailComposerTest, BackAndTheSentDialogLeadByTheSendType) {
    setFriends({friendEntry(7)});
    PlayerManager::getInstance()->setupFacebookFriendList({facebookEntry(8, 3)});
    // Back and sending part ways for types 1 and 3: back returns to the mail or the friend screen,
    // but a sent mail leads to the mailbox. Type 2 returns to the picker both times, with its
    // friend type kept.
    const struct {
        int sendType;
        int friendType;
        const char* back;
        const char* afterSending;
    } cases[] = {
        {1, 0, "reading 12", "MailLayer"},      {2, 0, "picker 0", "picker 0"},         {2, 1, "picker 1", "picker 1"},
        {3, 0, "friend screen 0", "MailLayer"}, {3, 1, "friend screen 1", "MailLayer"},
    };
    for (const auto& c : cases) {
        openAs(c.sendType, c.friendType);
        ASSERT_NE(composer(), nullptr);
        composer()->backButtonPressed(nullptr);
        EXPECT_EQ(where(), c.back) << c.sendType << "/" << c.friendType;

        // The back press has left the composer, so it is opened afresh for the sending half.
        openAs(c.sendType, c.friendType);
        composer()->sendPress(nullptr);
        reply(MSG_SEND_MAIL, {});
        frames();
        auto* sentDialog = dialogAs<MailSentDialog>();
        ASSERT_NE(sentDialog, nullptr);
        EXPECT_FALSE(composer()->isPaused()) << "never paused";
        // With the reply in, back must do nothing, and the sent dialog's OK is the way out.
        composer()->backButtonPressed(nullptr);
        EXPECT_NE(composer(), nullptr) << "blocked after its reply";
        sentDialog->okPress(nullptr);
        EXPECT_EQ(where(), c.afterSending) << c.sendType << "/" << c.friendType;
        // Both records are emptied so that requests made in this round are not counted in the
        // next.
        sent(MSG_SEND_MAIL);
        sent(MSG_READ_MAIL);
    }
}
