// The gift-code entry and its result dialogs.

#include "SocialHubFixture.h"
#include "UIScene/Social/RedeemLayer.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/TextInput.h"

namespace socialhubtest {
namespace {

// Opens the gift-code dialog from the hub scene, types through the engine's static text input and
// checks the codes sent and the dialog each result leads to. The attached input is global to the
// engine, so the fixture detaches it before the scene is torn down. On return the code goes from
// the edit box into one redeem request, and the result number in the reply selects the next
// dialog.
class RedeemTest : public SocialTest {
protected:
    void TearDown() override {
        if (engine::TextInput::getAttached()) engine::TextInput::detach(engine::TextInput::getAttached());
        SocialTest::TearDown();
    }
    RedeemLayer* openRedeem() {
        scene->showRedeemLayer();
        return at<RedeemLayer>(UI_TAG_DIALOG);
    }
    std::vector<std::string> codesSent() {
        std::vector<std::string> codes;
        for (const Request& request : sentRequests())
            if (request.id == MSG_REDEEM) codes.push_back(request.body.at("redeem").asString());
        return codes;
    }
};

TEST_F(RedeemTest, TheKeyboardOpensAtOnceOverTheFieldsPlace) {
    RedeemLayer* redeem = openRedeem();
    ASSERT_NE(redeem, nullptr);
    ASSERT_NE(redeem->getEditBox(), nullptr);
    EXPECT_EQ(engine::TextInput::getAttached(), redeem->getEditBox());
    EXPECT_FALSE(redeem->getChildByTag(RedeemLayer::kPlaceholder)->isVisible());
    EXPECT_EQ(redeem->getEditBox()->getPosition(), redeem->getChildByTag(RedeemLayer::kPlaceholder)->getPosition());
}

TEST_F(RedeemTest, TwelveCharactersAreSentWholeAndAThirteenthIsRefused) {
    RedeemLayer* redeem = openRedeem();
    // Thirteen characters are typed: the field keeps A to L and drops the M.
    engine::TextInput::typeText("ABCDEFGHIJKLM");
    EXPECT_EQ(redeem->getEditBox()->getText(), "ABCDEFGHIJKL");
    engine::TextInput::pressReturn();
    EXPECT_EQ(codesSent(), std::vector<std::string>{"ABCDEFGHIJKL"});
}

TEST_F(RedeemTest, AnEmptyReturnSendsNothingAndAReturnWhileWaitingSendsNothingMore) {
    RedeemLayer* redeem = openRedeem();
    engine::TextInput::pressReturn();
    EXPECT_TRUE(codesSent().empty());
    EXPECT_EQ(at(UI_TAG_DIALOG), redeem);

    // Typing needs an attached input, so the field is touched again after a return. No reply is
    // given, so the last return falls while the first request is pending, and GIFT1 must appear
    // once.
    redeem->getEditBox()->touchDownAction();
    engine::TextInput::typeText("GIFT1");
    engine::TextInput::pressReturn();
    redeem->getEditBox()->touchDownAction();
    engine::TextInput::pressReturn();
    EXPECT_EQ(codesSent(), std::vector<std::string>{"GIFT1"});
}

TEST_F(RedeemTest, TheResultPicksItsDialogAndItsOkLeadsOn) {
    // Result 7 has no dialog of its own and ends in the same one as 2. After a success OK leaves
    // no dialog; after the others it opens a new entry layer, empty and with the keyboard
    // attached, so the refused code is not carried over.
    const struct {
        int result;
        const char* dialog;
        const char* afterOk;  // the dialog after OK, "" for none
    } cases[] = {
        {0, "RedeemSuccessLayer", ""},
        {1, "RedeemUsedLayer", "RedeemLayer"},
        {2, "RedeemFailLayer", "RedeemLayer"},
        {7, "RedeemFailLayer", "RedeemLayer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        openRedeem();
        engine::TextInput::typeText("GIFT");
        engine::TextInput::pressReturn();
        reply(MSG_REDEEM, "{\"result\":" + std::to_string(c.result) + "}");
        EXPECT_EQ(classAt(UI_TAG_DIALOG), c.dialog);
        ASSERT_TRUE(press(at(UI_TAG_DIALOG), 1001, 1));
        EXPECT_EQ(classAt(UI_TAG_DIALOG), c.afterOk);
        if (auto* fresh = at<RedeemLayer>(UI_TAG_DIALOG)) {
            EXPECT_EQ(fresh->getEditBox()->getText(), "");
            EXPECT_EQ(engine::TextInput::getAttached(), fresh->getEditBox());
        }
        scene->returnFromDialog();
    }
}

TEST_F(RedeemTest, WhileWaitingNeitherTheLayoutBackNorTheHubBackKeyClosesAndTheResultIsShown) {
    RedeemLayer* redeem = openRedeem();
    // With no code sent the same button does close the dialog, so the refusals below come from the
    // pending request.
    ASSERT_TRUE(press(redeem, 1001, 0));
    EXPECT_EQ(at(UI_TAG_DIALOG), nullptr);

    redeem = openRedeem();
    engine::TextInput::typeText("GIFT");
    engine::TextInput::pressReturn();
    ASSERT_TRUE(press(redeem, 1001, 0));
    EXPECT_EQ(at(UI_TAG_DIALOG), redeem);
    app.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(at(UI_TAG_DIALOG), redeem);
    reply(MSG_REDEEM, "{\"result\":0}");
    EXPECT_EQ(classAt(UI_TAG_DIALOG), "RedeemSuccessLayer");
}

}  // namespace
}  // namespace socialhubtest
