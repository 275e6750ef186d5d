// Against the local game server: a system mail read (its goods credited
// once) and deleted, an invitation accepted (the friend push rebuilds the
// open friend list), a player found and invited, and a mail written to a
// friend.

#include <functional>

#include "Core/Widgets/ContentScrollView.h"
#include "PlayerManager/PlayerStateEvents.h"
#include "SocialFixture.h"
#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"
#include "UIScene/LiveServerSession.h"
#include "UIScene/Social/FriendSearchLayer.h"
#include "UIScene/Social/FriendSelectLayer.h"
#include "UIScene/Social/FriendSelectScroll.h"
#include "UIScene/Social/MailBar.h"
#include "UIScene/Social/MailDeleteConfirmDialog.h"
#include "UIScene/Social/MailDisplayLayer.h"
#include "UIScene/Social/MailItemDialog.h"
#include "UIScene/Social/MailLayer.h"
#include "UIScene/Social/MailSendLayer.h"
#include "UIScene/Social/MailSentDialog.h"
#include "engine/controls/TextField.h"
#include "engine/controls/TextInput.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using namespace socialtest;
using nlohmann::json;

namespace {

// Builds an animal description of 17 values: index 16 holds the unique id, indices 4 to 6 hold -1
// and the others 0. petdesc(801) thus gives four zeros, three times -1, nine zeros and then 801.
json petdesc(int uniqueId) {
    json desc = json::array();
    for (int i = 0; i < 17; ++i) desc.push_back(i >= 4 && i <= 6 ? -1 : 0);
    desc[16] = uniqueId;
    return desc;
}

// Runs the client screens against a server and game logic in the same process. Tests wait with
// stepUntil, which runs the application until a condition holds or the time is up, and then
// compare the client's player state with the server's record.
class SocialEndToEndTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // The pushes reach the player state as in the game.
        PlayerStateEvents::install();
        // A fatal failure inside connect would by itself only leave connect; the macro makes it
        // end the set-up as well.
        ASSERT_NO_FATAL_FAILURE(live.connect());
    }
    void TearDown() override {
        // The connection goes first because the callback given to live uses net, which comes from
        // the base fixture.
        live.disconnect();
        SocialTest::TearDown();
    }
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) { return live.stepUntil(done, seconds); }
    // Finds the row of a mail in the open mailbox, or null when another page is shown or no row
    // has that id. Rows are replaced when the list is rebuilt, so call it again after each change
    // instead of keeping the pointer.
    MailBar* mailRow(int mailId) {
        auto* mailbox = page<MailLayer>();
        if (!mailbox) return nullptr;
        for (engine::Node* row : mailbox->getHouseView()->getContainer()->getChildren())
            if (auto* bar = dynamic_cast<MailBar*>(row); bar && bar->getMailID() == mailId) return bar;
        return nullptr;
    }
    // Read from the server's own record, with 0 when no gold is stored, so the client cannot
    // satisfy these checks by itself.
    int serverGold() const { return logic.record()["status"].value("gold", 0); }
    std::size_t serverMails() const { return logic.record()["mail"].size(); }

    // The order of these members matters: logic is built on server, and live refers to both. They
    // are constructed from top to bottom and destroyed in reverse.
    devserver::DevServer server;
    devserver::GameLogic logic{server};
    // Takes the pushes each frame as the facade's check does.
    LiveServerSession live{app, server, logic, [this] { net->notifyCheck(0.0f); }};
};

}  // namespace

TEST_F(SocialEndToEndTest, MailAndFriendsKeepTheClientAndTheServerInAgreement) {
    // Both mails are kept as json because each is used twice, once in the server's record and once
    // in the client's list. That gives the two sides the same ids and contents.
    const json friendInvite = {{"mailid", 2},           {"type", 2},         {"isread", false},
                               {"title", "Be friends"}, {"nickname", "Tov"}, {"userexp", 300},
                               {"playerid", 61},        {"serverid", 1},     {"petdesc", petdesc(801)}};
    // The goods are a single entry of type 0 with the amount 500, which is credited as gold: 100
    // at the start becomes 600.
    const json systemMail = {{"mailid", 1},
                             {"type", 1},
                             {"isread", false},
                             {"title", "Welcome"},
                             {"text", "Hello[p]keeper"},
                             {"typelist", json::array({0})},
                             {"goodslist", json::array({json::array({500})})}};
    // Fills the server's side: one friend (51), the two mails and one player who can be found by
    // search (71).
    logic.loadRecord(
        {{"status", {{"gold", 100}}},
         {"friends",
          json::array({{{"userid", 51}, {"nickname", "Ari"}, {"userexp", 0}, {"time", 0}, {"petdesc", petdesc(800)}}})},
         {"mail", json::array({friendInvite, systemMail})},
         {"players", json::array({{{"userid", 71},
                                   {"nickname", "Sel"},
                                   {"userexp", 500},
                                   {"friendmax", false},
                                   {"petdesc", petdesc(802)}}})}});
    // Gives the client the matching start: 100 gold, friend 51 and the same two mails, with room
    // for 20 friends.
    status({{"gold", 100}, {"friendmax", 20}});
    PlayerManager* player = PlayerManager::getInstance();
    player->setupFriendList({friendEntry(51)});
    player->setupMailList(
        {NetManager::jsonTextToMap(friendInvite.dump()), NetManager::jsonTextToMap(systemMail.dump())});

    // The system mail: its goods once, then deleted.
    scene->showMailLayer(true);
    ASSERT_NE(mailRow(1), nullptr);
    ASSERT_TRUE(mailRow(1)->itemPress());
    ASSERT_TRUE(stepUntil([&] { return dialogClass() == "MailItemDialog"; }));
    // The mark [p] in the text is shown as a line break.
    EXPECT_EQ(LabelText::get(page<MailDisplayLayer>()->getChildByTag(MailDisplayLayer::kTextTag)), "Hello\nkeeper");
    EXPECT_EQ(player->getPlayerGold(), 600);
    EXPECT_EQ(serverGold(), 600);
    // Closes the goods dialog and then the mail, so that the same mail can be opened a second
    // time. On that visit no goods dialog may appear and the gold must stay at 600 on both sides.
    dialogAs<MailItemDialog>()->okPress(nullptr);
    page<MailDisplayLayer>()->okPress(nullptr);
    ASSERT_TRUE(mailRow(1)->itemPress());
    ASSERT_TRUE(stepUntil([&] { return page<MailDisplayLayer>() != nullptr; }));
    EXPECT_EQ(dialogClass(), "");
    EXPECT_EQ(player->getPlayerGold(), 600);
    EXPECT_EQ(serverGold(), 600);
    // Deleting takes two steps: the page asks and the dialog confirms. The wait ends when the
    // mailbox is back, and by then the invitation is the one mail left on either side.
    page<MailDisplayLayer>()->removePress(nullptr);
    dialogAs<MailDeleteConfirmDialog>()->okPress(nullptr);
    ASSERT_TRUE(stepUntil([&] { return page<MailLayer>() != nullptr; }));
    EXPECT_EQ(player->getMailList().size(), 1u);
    EXPECT_EQ(serverMails(), 1u);

    // The invitation: accepted, the push adds the friend.
    ASSERT_NE(mailRow(2), nullptr);
    mailRow(2)->acceptPress(nullptr);
    // Waits for the friend and not for the mail to vanish, since the friend arrives by a push from
    // the server.
    ASSERT_TRUE(stepUntil([&] { return player->isPlayerAlreadyFriend(61); }));
    EXPECT_TRUE(player->getMailList().empty());
    EXPECT_EQ(serverMails(), 0u);
    ASSERT_NE(page<MailLayer>(), nullptr);
    EXPECT_TRUE(visible(page<MailLayer>(), MailLayer::kEmptyMarkTag));

    // A friend pushed while the list is open joins it.
    scene->showMailFriendSelectLayer();
    auto* picker = page<FriendSelectLayer>();
    ASSERT_NE(picker, nullptr);
    // Friend 51 from the start and 61 from the accepted invitation.
    EXPECT_EQ(picker->getList()->getContainer()->getChildrenCount(), 2u);
    logic.pushFriendAdded(
        {{"userid", 62}, {"nickname", "Umi"}, {"userexp", 0}, {"time", 0}, {"petdesc", petdesc(803)}});
    // The same picker pointer is used before and after the push, so the open page must refill its
    // list in place: two rows become three.
    ASSERT_TRUE(stepUntil([&] { return picker->getList()->getContainer()->getChildrenCount() == 3u; }));

    // Found and invited.
    picker->searchPress(nullptr);
    auto* search = page<FriendSearchLayer>();
    ASSERT_NE(search, nullptr);
    // The field has to be entered before typing, as the typed text goes to whichever input is
    // attached.
    search->enterPress(nullptr);
    engine::TextInput::typeText("71");
    engine::TextInput::pressReturn();
    search->searchPress(nullptr);
    ASSERT_TRUE(stepUntil([&] { return lastTimeline(search) == "arrange_search_found"; }));
    EXPECT_EQ(LabelText::get(search->getChildByTag(FriendSearchLayer::kNameTag)), "Sel");
    search->addPress(nullptr);
    ASSERT_TRUE(stepUntil([&] { return dialogClass() == "InvitationSentDialog"; }));
    ASSERT_EQ(logic.friendRequests().size(), 1u);
    // The whole request is compared, so it must hold the user id 71 and nothing else.
    EXPECT_EQ(logic.friendRequests()[0], (json{{"userid", 71}}));

    // Written to a friend.
    scene->showMailFriendSelectLayer();
    picker = page<FriendSelectLayer>();
    ASSERT_NE(picker, nullptr);
    // The picker is opened again because the search page had replaced it. The row is then found by
    // user id, which does not depend on the order of the list.
    FriendBar* ari = nullptr;
    for (engine::Node* row : picker->getList()->getContainer()->getChildren())
        if (auto* bar = dynamic_cast<FriendBar*>(row); bar && bar->getFriendUserID() == 51) ari = bar;
    ASSERT_NE(ari, nullptr);
    picker->itemPressed(ari);
    auto* composer = page<MailSendLayer>();
    ASSERT_NE(composer, nullptr);
    // The composer opens with its title field attached, so the first text becomes the title. The
    // body must be attached explicitly before the second text, or that would go to the title too.
    engine::TextInput::typeText("Hi Ari");
    composer->getBodyField()->attachWithIME();
    engine::TextInput::typeText("See you at the gate");
    composer->sendPress(nullptr);
    ASSERT_TRUE(stepUntil([&] { return dialogClass() == "MailSentDialog"; }));
    ASSERT_EQ(logic.sentMails().size(), 1u);
    const json sentMail = logic.sentMails()[0];
    EXPECT_EQ(sentMail["playerid"], 51);
    EXPECT_EQ(sentMail["title"], "Hi Ari");
    EXPECT_EQ(sentMail["text"], "See you at the gate");
    dialogAs<MailSentDialog>()->okPress(nullptr);
    EXPECT_NE(page<FriendSelectLayer>(), nullptr);
}
