// The social hub, the options pages and the language dialogs.

#include "Core/LocalizationManager.h"
#include "SocialFixture.h"
#include "UIScene/Social/LanguageChangeConfirmDialog.h"
#include "UIScene/Social/OptionNotificationLayer.h"
#include "UIScene/Social/OptionSystemLayer.h"
#include "UIScene/Social/SoicalLayer.h"
#include "engine/controls/TextInput.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/ToggleMenuItem.h"

namespace socialtest {
namespace {

// Opens hub pages and reads what ends up under the scene's layer tags. openSystem also answers the
// server time request, so a test that needs the request still pending calls showOptionSystemLayer
// directly instead.
class OptionsTest : public SocialTest {
protected:
    // The social hub as the base page, its options opened and answered.
    SoicalLayer* openSocial() {
        scene->showSoicalLayer();
        return at<SoicalLayer>(UI_TAG_BASE_LAYER);
    }
    OptionSystemLayer* openSystem() {
        scene->showOptionSystemLayer();
        replyTime();
        return at<OptionSystemLayer>(UI_TAG_LAYER);
    }
    // Gives null when the page has no menu, when the tag is absent, or when the item is not a
    // toggle. Several tests dereference the result at once, so they depend on the switch being
    // there.
    engine::ToggleMenuItem* switchOf(engine::Node* page, int tag) const {
        engine::Node* menu = page->getChildByTag(OptionLayer::kMenu);
        return menu ? dynamic_cast<engine::ToggleMenuItem*>(menu->getChildByTag(tag)) : nullptr;
    }
};

TEST_F(OptionsTest, SocialHubBadgeFollowsUnreadMailAndItsDoorsOpenTheirScreens) {
    // One unread mail is enough for the badge, and it has to be in the list before the hub is
    // built so that the first check tests the hub's opening state.
    PlayerManager::getInstance()->setupMailList({VariantMap{{"mailid", 1}, {"isread", false}}});
    SoicalLayer* social = openSocial();
    ASSERT_NE(social, nullptr);
    EXPECT_TRUE(social->getChildByTag(SoicalLayer::kMailBadge)->isVisible());
    // The same mail comes back with just its isread flag changed, so the hidden badge below can be
    // put down to that flag and not to a different number of mails.
    PlayerManager::getInstance()->setupMailList({VariantMap{{"mailid", 1}, {"isread", true}}});
    scene->checkNewMailIcon();
    EXPECT_FALSE(social->getChildByTag(SoicalLayer::kMailBadge)->isVisible());

    ASSERT_TRUE(press(social, SoicalLayer::kMenu, 0));
    ASSERT_TRUE(press(social, SoicalLayer::kMenu, 1));
    // Both doors are recorded in press order. Item 2 adds no entry here; it is checked through the
    // class of the layer it opens.
    EXPECT_EQ(opened(), (std::vector<std::string>{"friends of type 0", "mailbox at 0"}));
    ASSERT_TRUE(press(social, SoicalLayer::kMenu, 2));
    EXPECT_EQ(classAt(UI_TAG_LAYER), "OptionSystemLayer");
    // One sound for each of the three presses.
    EXPECT_EQ(soundCount(), 3);
}

TEST_F(OptionsTest, EachTabBuiltAsksTheServerTimeAndEveryIdleMinuteAgain) {
    OptionSystemLayer* system = openSystem();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(LabelText::get(system->getChildByTag(OptionLayer::kServerTimeLabel)), "2026-12-29 06:00");
    // Items 21 and 22 of the menu act as tabs: 21 leads to the notification page and 22 to the
    // account page. Each new page is answered before the next press, because presses are ignored
    // while a server time request is open.
    ASSERT_TRUE(press(system, OptionLayer::kMenu, 21));
    replyTime();
    ASSERT_EQ(classAt(UI_TAG_LAYER), "OptionNotificationLayer");
    ASSERT_TRUE(press(at(UI_TAG_LAYER), OptionLayer::kMenu, 22));
    replyTime();
    ASSERT_EQ(classAt(UI_TAG_LAYER), "OptionAccountLayer");
    // One request for the system page and one for each of the two tabs.
    EXPECT_EQ(sentIds(), (std::vector<int>{MSG_SERVER_TIME, MSG_SERVER_TIME, MSG_SERVER_TIME}));

    // The reply in each round is needed for the next one: a minute that passes with a request
    // still pending sends nothing, so without it the count would stop at one.
    for (int minute = 1; minute <= 3; ++minute) {
        app.stepSeconds(60.0);
        replyTime("minute " + std::to_string(minute));
    }
    // Reading the ids above also emptied the record, so these three are the ones from the three
    // idle minutes, not a running total of six.
    EXPECT_EQ(sentIds(), (std::vector<int>{MSG_SERVER_TIME, MSG_SERVER_TIME, MSG_SERVER_TIME}));
    EXPECT_EQ(LabelText::get(at(UI_TAG_LAYER)->getChildByTag(OptionLayer::kServerTimeLabel)), "minute 3");
}

TEST_F(OptionsTest, AMinuteWithTheRequestStillPendingSendsNothingMore) {
    scene->showOptionSystemLayer();
    // One second past the idle minute, with no reply given, so the request from opening the page
    // remains the single one.
    app.stepSeconds(61.0);
    EXPECT_EQ(sentIds(), (std::vector<int>{MSG_SERVER_TIME}));
}

TEST_F(OptionsTest, PressesWhileTheServerTimeIsAwaitedAreIgnoredAndSwitchesKeepTheirSetting) {
    scene->showOptionSystemLayer();
    auto* system = at<OptionSystemLayer>(UI_TAG_LAYER);
    ASSERT_NE(system, nullptr);
    // A true result from press means that the item was found and pressed, not that the page acted
    // on it. Once the time has arrived, item 3 opens the redeem dialog and item 21 changes the
    // tab; here neither may happen.
    for (int item : {3, 21, 24}) EXPECT_TRUE(press(system, OptionLayer::kMenu, item)) << item;
    engine::ToggleMenuItem* music = switchOf(system, OptionSystemLayer::kMusicSwitch);
    ASSERT_NE(music, nullptr);
    music->activate();
    // Index 0 is the unmuted state. The switch and the stored flag are both checked, since a
    // switch that moved while its press was ignored would show a setting the account does not
    // have.
    EXPECT_EQ(music->getSelectedIndex(), 0u);
    EXPECT_FALSE(account->getMuteMusic());
    EXPECT_EQ(classAt(UI_TAG_DIALOG), "");
    // The pointer is compared, not just the class, so a system page rebuilt by one of the presses
    // would fail too.
    EXPECT_EQ(at(UI_TAG_LAYER), system);
    EXPECT_EQ(soundCount(), 0);
}

// The switches run against their flags: index 0 means sound on and index 1 means muted. Each press
// is followed through to the saved settings file, the sound controller or the audio engine.
TEST_F(OptionsTest, MutingMusicSavesAtOnceAndStopsItUnmutingStartsTheHubMusic) {
    OptionSystemLayer* system = openSystem();
    engine::ToggleMenuItem* music = switchOf(system, OptionSystemLayer::kMusicSwitch);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->getSelectedIndex(), 0u);
    auto* audio = engine::SimpleAudioEngine::getInstance();
    music->activate();
    EXPECT_EQ(music->getSelectedIndex(), 1u);
    EXPECT_TRUE(savedSettings()["muteMusic"].asBool());
    EXPECT_TRUE(SoundController::getInstance()->isMusicMuted());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    // Empties the journal so that a PlayMusic event found after the second press can only come
    // from unmuting, not from music started when the hub opened.
    audio->clearJournal();
    music->activate();
    EXPECT_FALSE(savedSettings()["muteMusic"].asBool());
    EXPECT_FALSE(audio->journal(engine::AudioEvent::Kind::PlayMusic).empty());

    // Effects have a switch and a saved key of their own, so muting them is tested after music has
    // been turned on again.
    engine::ToggleMenuItem* effects = switchOf(system, OptionSystemLayer::kEffectSwitch);
    ASSERT_NE(effects, nullptr);
    effects->activate();
    EXPECT_TRUE(savedSettings()["muteEffect"].asBool());
    EXPECT_TRUE(SoundController::getInstance()->isEffectMuted());
}

TEST_F(OptionsTest, SwitchesOpenInTheStoredStateAndTheLanguageButtonShowsItsLanguage) {
    // The account is set before the page is built, because the test is about the state a page
    // opens in. Only effects are muted, so one page shows both positions: music at index 0 and
    // effects at index 1.
    for (int language : {1, 3}) {
        SCOPED_TRACE(language);
        account->setLanguage(language);
        account->setMuteEffect(true);
        OptionSystemLayer* system = openSystem();
        EXPECT_EQ(switchOf(system, OptionSystemLayer::kMusicSwitch)->getSelectedIndex(), 0u);
        EXPECT_EQ(switchOf(system, OptionSystemLayer::kEffectSwitch)->getSelectedIndex(), 1u);
        auto* button = dynamic_cast<engine::ImageMenuItem*>(
            system->getChildByTag(OptionLayer::kMenu)->getChildByTag(OptionSystemLayer::kLanguageButton));
        ASSERT_NE(button, nullptr);
        // For language 3 the stem is Language_button_3, and the three images are that stem with
        // .png, _press.png and _disable.png. Two languages are tried so that a fixed image cannot
        // pass.
        const std::string stem = "Language_button_" + std::to_string(language);
        EXPECT_TRUE(showsFrame(button->getNormalImage(), stem + ".png"));
        EXPECT_TRUE(showsFrame(button->getSelectedImage(), stem + "_press.png"));
        EXPECT_TRUE(showsFrame(button->getDisabledImage(), stem + "_disable.png"));
    }
}

TEST_F(OptionsTest, SystemButtonsReachTheirScreensAndTheConfiguredPages) {
    OptionSystemLayer* system = openSystem();
    // The page is already open when the addresses are configured, so the buttons must look them up
    // when pressed rather than when the page is built.
    SocialNetworkSettings settings;
    settings.socialPage = "https://social.example/ourgame";
    settings.microblogPage = "https://micro.example/ourgame";
    ASSERT_TRUE(FacebookController::setSettings(settings));
    EXPECT_TRUE(press(system, OptionLayer::kMenu, 6));
    EXPECT_TRUE(press(system, OptionLayer::kMenu, 7));
    app.step();
    // The order matters: item 6 opens the social page and item 7 the microblog page.
    EXPECT_EQ(platform.openedUrls(), (std::vector<std::string>{settings.socialPage, settings.microblogPage}));
    EXPECT_TRUE(press(system, OptionLayer::kMenu, 5));
    EXPECT_TRUE(press(system, OptionLayer::kMenu, 3));
    EXPECT_EQ(classAt(UI_TAG_DIALOG), "RedeemLayer");
    // Text input attachment is reached through static calls and so is not tied to this scene.
    // Releasing it here keeps a field of the dialog from staying attached after the test.
    engine::TextInput::detach(engine::TextInput::getAttached());
}

TEST_F(OptionsTest, AllFourRemindersOffSaveFourFalseFlagsAndReopenInStateOne) {
    // All four flags start as true, so each switch must open at index 0 and a single press turns
    // it off.
    account->setEnergyRewardNotify(true);
    account->setBlackMarketRefreshNotify(true);
    account->setEnergyFullNotify(true);
    account->setSkillPointFullNotify(true);
    scene->showOptionNotificationLayer();
    replyTime();
    auto* page = at<OptionNotificationLayer>(UI_TAG_LAYER);
    ASSERT_NE(page, nullptr);
    // The switches carry the tags 0 to 3. They are looked up afresh for each use, with the null
    // check first because the following lines dereference the result.
    for (int tag = 0; tag < 4; ++tag) {
        ASSERT_NE(switchOf(page, tag), nullptr) << tag;
        EXPECT_EQ(switchOf(page, tag)->getSelectedIndex(), 0u) << tag;
        switchOf(page, tag)->activate();
    }
    VariantMap saved = savedSettings();
    for (const char* key :
         {"energyrewardnotify", "blackmarketrefreshnotify", "energyfullnotify", "skillpointfullnotify"})
        EXPECT_FALSE(saved[key].asBool()) << key;
    // The flags are joined with "or", so a single reminder still on makes the check fail.
    EXPECT_FALSE(account->getEnergyRewardNotify() || account->getBlackMarketRefreshNotify() ||
                 account->getEnergyFullNotify() || account->getSkillPointFullNotify());

    // Showing the page again builds it from the stored flags. The pointer is fetched anew, as the
    // earlier one belongs to the page shown before.
    scene->showOptionNotificationLayer();
    replyTime();
    page = at<OptionNotificationLayer>(UI_TAG_LAYER);
    for (int tag = 0; tag < 4; ++tag) EXPECT_EQ(switchOf(page, tag)->getSelectedIndex(), 1u) << tag;
}

TEST_F(OptionsTest, BackReturnsToTheSocialHubWithoutRebuildingIt) {
    SoicalLayer* social = openSocial();
    ASSERT_TRUE(press(social, SoicalLayer::kMenu, 2));
    // The hub stays in the scene as the base layer and is paused under the options page; going
    // back has to resume it.
    EXPECT_TRUE(social->isPaused());
    replyTime();
    app.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(at(UI_TAG_LAYER), nullptr);
    // Comparing with the pointer taken at the start shows that it is the same hub and not a new
    // one of the same class.
    EXPECT_EQ(at(UI_TAG_BASE_LAYER), social);
    EXPECT_FALSE(social->isPaused());
}

TEST_F(OptionsTest, TheLanguageInUseDoesNothingAnotherRestartsInIt) {
    account->setLanguage(1);
    scene->showLanguageSelectDialog();
    auto* select = at<AlertDialog>(UI_TAG_DIALOG);
    ASSERT_EQ(classAt(UI_TAG_DIALOG), "LanguageSelectDialog");
    // The menu has tag 1001 and its items are tagged with their language numbers, so tag 1 is the
    // language in use and tag 3 another one.
    engine::Node* menu = select->getChildByTag(1001);
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(menu->getChildByTag(1))->isEnabled());
    EXPECT_TRUE(dynamic_cast<engine::MenuItem*>(menu->getChildByTag(3))->isEnabled());
    // A disabled item takes no tap; its handler, called anyway, ignores it.
    select->onResolveMenuItemSelector(select, "languageSelected:")(menu->getChildByTag(1));
    EXPECT_EQ(at<AlertDialog>(UI_TAG_DIALOG), select);
    EXPECT_EQ(soundCount(), 0);

    // The confirmation takes the place of the selection under the same dialog tag, so select must
    // not be used after this press.
    ASSERT_TRUE(press(select, 1001, 3));
    auto* confirm = at<LanguageChangeConfirmDialog>(UI_TAG_DIALOG);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getLanguage(), 3);
    // Item 0 confirms and item 1 cancels. Confirming stores and saves the language, switches the
    // localization, here to "fr" for 3, and replaces the running scene with the startup scene.
    ASSERT_TRUE(press(confirm, 1001, 0));
    EXPECT_EQ(account->getLanguage(), 3);
    EXPECT_EQ(savedSettings()["Language"].asInt(), 3);
    EXPECT_EQ(LocalizationManager::getInstance()->getLocalName(), "fr");
    auto* startup = dynamic_cast<StartupProbe*>(scenes->getNowScene());
    ASSERT_NE(startup, nullptr);
    // The startup scene is told that it is being entered again, and local notifications are held
    // off during the restart.
    EXPECT_TRUE(startup->getReEnter());
    EXPECT_FALSE(scenes->getCanLocalNotify());
    app.step();
}

TEST_F(OptionsTest, CancellingTheLanguageChangeKeepsEverything) {
    account->setLanguage(1);
    // Opens the confirmation directly for language 2 while 1 is stored, so a change made before
    // the answer would show up below.
    scene->showLanguageConfirmDialog(2);
    ASSERT_TRUE(press(at(UI_TAG_DIALOG), 1001, 1));
    EXPECT_EQ(at(UI_TAG_DIALOG), nullptr);
    EXPECT_EQ(account->getLanguage(), 1);
    // The scene is still the same one, so no restart took place.
    EXPECT_EQ(scenes->getNowScene(), scene);
}

}  // namespace
}  // namespace socialtest
