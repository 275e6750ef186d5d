// The start-up screens' own rules: versions, names, loading stages, server
// choice, the server list, the back key and the reset test.

#include <nlohmann/json.hpp>

#include "Core/LabelText.h"
#include "Core/Widgets/WareHouseScroll.h"
#include "Startup/EnterNameLayer.h"
#include "Startup/GCAccountBar.h"
#include "Startup/InitLoadingLayer.h"
#include "Startup/NickNameFilter.h"
#include "Startup/ServerBar.h"
#include "Startup/ServerLayer.h"
#include "Startup/StartupFixture.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/TextInput.h"
#include "engine/scene/Touch.h"

// The result is 0 for no update, 1 for a new application and 2 for new data. A difference in the
// first or second part gives 1, one in the third gives 2, and a fourth part is ignored.
TEST(VersionComparison, FirstTwoPartsAskForTheAppThirdForDataAndMissingPartsCompareEmpty) {
    struct Case {
        const char* local;
        const char* remote;
        int expected;
    };
    // Parts are compared as text, so "6" and "06" differ and give 2. A missing part is empty text:
    // "1.4" against "1.4.0" compares "" with "0" and gives 2, while "1.4." against "1.4" compares
    // "" with "" and gives 0.
    const Case cases[] = {
        {"1.4.6", "1.4.7", 2}, {"1.4.6", "1.5.0", 1},     {"1.4.6", "2.4.6", 1}, {"1.4.6", "1.4.06", 2},
        {"1.4.6", "1.4.6", 0}, {"1.4.6.1", "1.4.6.9", 0}, {"1.4", "1.4.0", 2},   {"1", "1.0.0", 1},
        {"", "1.4.6", 1},      {"1.4.", "1.4", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InitNode::compareVersions(c.local, c.remote), c.expected) << c.local << " vs " << c.remote;
}

// filter() replaces what is not allowed with "*", and check() then judges the filtered text. A
// space passes the filter and is refused by check(), so the player still sees it in the name.
TEST(NickNameRules, FilterKeepsListedCharactersAndTheReturnKeyNamesTheFirstBrokenRule) {
    struct Case {
        std::string typed;
        std::string filtered;
        NickNameFilter::Verdict verdict;
    };
    // Length counts bytes, not characters: ten letters pass and eleven do not, and three
    // ideographs are 9 bytes while four are 12. A refused ASCII byte takes the next two with it,
    // so "_cd" becomes one "*", but a four-byte character or a stray byte is replaced by itself.
    // One literal is split because "b" would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"Tom", "Tom", NickNameFilter::kAccepted},
        {"Tom Lee", "Tom Lee", NickNameFilter::kContainsSpace},
        {"ab_cd", "ab*", NickNameFilter::kRejectedCharacter},  // the bytes after a bad ASCII byte go with it
        {"abcdefghij", "abcdefghij", NickNameFilter::kAccepted},
        {"abcdefghijk", "abcdefghijk", NickNameFilter::kTooLong},
        {"阿爱安", "阿爱安", NickNameFilter::kAccepted},
        {"阿爱安八", "阿爱安八", NickNameFilter::kTooLong},                 // 12 bytes
        {"ก", "ก", NickNameFilter::kAccepted},                              // three-byte Thai letter
        {"Zoë", "Zoë", NickNameFilter::kAccepted},                          // a whole two-byte letter of the list
        {"x\xF0\x9F\x98\x80y", "x*y", NickNameFilter::kRejectedCharacter},  // a character not in the list
        {"a\xFF"
         "b",
         "a*b", NickNameFilter::kRejectedCharacter},            // a byte that starts no character
        {"ab\xE9", "ab*", NickNameFilter::kRejectedCharacter},  // a cut-off character
    };
    for (const Case& c : cases) {
        // check() gets the filtered text, not the typed one, because the "*" left by the filter is
        // what marks a refused character.
        const std::string filtered = NickNameFilter::filter(c.typed);
        EXPECT_EQ(filtered, c.filtered) << c.typed;
        EXPECT_EQ(NickNameFilter::check(filtered), c.verdict) << c.typed;
    }
}

TEST(NickNameRules, TheAllowedListHoldsTheCommonIdeographsAndTheFurtherCharacters) {
    // Characters are passed as UTF-8 strings since they differ in length: "A" is one byte, "ß" two
    // and "一" three.
    for (const char* character :
         {"一", "乙", "彬", "A", "m", "w", "0", "'", "、", "ß", "Я", "@", "ก", "็", "※", "\u2006", "➒"})
        EXPECT_TRUE(NickNameFilter::isAllowed(character)) << character;
    for (const char* character : {"_", "\"", "$", "~", "\xF0\x9F\x98\x80"})
        EXPECT_FALSE(NickNameFilter::isAllowed(character)) << character;
}

TEST_F(StartupTest, NameEntryShowsTheFilteredNameAndSendsOnlyAnAcceptedOne) {
    scenes->changeInitScene();
    // One frame lets the scene change take effect before initScene() is used.
    app.step();
    initScene()->showEnterNameLayer();
    auto* entry = dynamic_cast<EnterNameLayer*>(initScene()->getChildByTag(InitScene::kIntroTag));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->getEditBox(), nullptr);
    EXPECT_TRUE(entry->getEditBox()->isEditing()) << "the keyboard opens at once";
    // Reads the label that shows the filtered name, not the text of the edit box, which may differ
    // from it.
    auto label = [&] { return LabelText::get(entry->getChildByTag(EnterNameLayer::kNameLabelTag)); };
    auto hint = [&](int tag) { return entry->getChildByTag(tag)->isVisible(); };

    ASSERT_TRUE(engine::TextInput::typeText("ab_cd"));
    EXPECT_EQ(label(), "ab*");
    entry->editBoxReturn(entry->getEditBox());
    EXPECT_TRUE(hint(EnterNameLayer::kHintCharacterTag));

    entry->getEditBox()->setText("");
    // Clearing the text brings back the prompt on the label but does not replace the stored name.
    // That is why the return key below still finds "ab*" and shows the character hint.
    entry->editBoxTextChanged(entry->getEditBox(), "");
    EXPECT_EQ(label(), "Enter Name");
    entry->editBoxReturn(entry->getEditBox());
    EXPECT_TRUE(hint(EnterNameLayer::kHintCharacterTag)) << "the last filtered name is still checked";
    EXPECT_TRUE(entry->getEditBox()->isEnabled());

    // An accepted name replaces the stored "ab*", and all three hints must go, including the one
    // still showing from the attempt before.
    entry->editBoxTextChanged(entry->getEditBox(), "Tom");
    entry->editBoxReturn(entry->getEditBox());
    for (int tag : {EnterNameLayer::kHintCharacterTag, EnterNameLayer::kHintSpaceTag, EnterNameLayer::kHintLengthTag})
        EXPECT_FALSE(hint(tag)) << tag;
    EXPECT_FALSE(entry->getEditBox()->isEnabled()) << "a second name cannot be sent";
}

// The rules are checked in the order character, space, length, and just the first broken one is
// shown. The edit box stays enabled so that the player can correct the name.
TEST_F(StartupTest, NameEntryShowsOnlyTheHintOfTheFirstBrokenRuleAndSendsNothing) {
    scenes->changeInitScene();
    app.step();
    initScene()->showEnterNameLayer();
    auto* entry = dynamic_cast<EnterNameLayer*>(initScene()->getChildByTag(InitScene::kIntroTag));
    ASSERT_NE(entry, nullptr);
    struct Case {
        const char* typed;
        const char* label;
        int hint;
    };
    // The last case breaks all three rules at once. "a b_cdefghijk" is filtered to "a b*efghijk",
    // which has a "*", a space and 11 bytes, and the character hint wins.
    const Case cases[] = {
        {"xbadword", "x*", EnterNameLayer::kHintCharacterTag},  // a sensitive word becomes one "*"
        {"Tom Lee", "Tom Lee", EnterNameLayer::kHintSpaceTag},
        {"abcdefghijk", "abcdefghijk", EnterNameLayer::kHintLengthTag},
        {"阿爱安八", "阿爱安八", EnterNameLayer::kHintLengthTag},
        {"a b_cdefghijk", "a b*efghijk", EnterNameLayer::kHintCharacterTag},  // "*" is checked before space and length
    };
    // The same screen is used for all cases, so each one also shows that the hint of the case
    // before has been hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        entry->editBoxTextChanged(entry->getEditBox(), c.typed);
        EXPECT_EQ(LabelText::get(entry->getChildByTag(EnterNameLayer::kNameLabelTag)), c.label);
        entry->editBoxReturn(entry->getEditBox());
        for (int tag :
             {EnterNameLayer::kHintCharacterTag, EnterNameLayer::kHintSpaceTag, EnterNameLayer::kHintLengthTag})
            EXPECT_EQ(entry->getChildByTag(tag)->isVisible(), tag == c.hint) << tag;
        EXPECT_TRUE(entry->getEditBox()->isEnabled()) << "a rejected name is never sent";
    }
}

TEST_F(StartupTest, LoadingStagesAreClampedAndTheVersionLabelShowsTheFixedText) {
    scenes->changeInitScene();
    app.step();
    // The layer is built from its layout without a start-up machine, so nothing else changes the
    // stage while the test sets it.
    auto* loading = dynamic_cast<InitLoadingLayer*>(initScene()->readLayout("System_Init_Loading_SEA_%s.uilx"));
    ASSERT_NE(loading, nullptr);
    loading->setupVersion();
    engine::Node* version = loading->getChildByTag(InitLoadingLayer::kVersionTag);
    EXPECT_TRUE(version->isVisible());
    EXPECT_EQ(LabelText::get(version), "1.0.0");
    struct Case {
        int state;
        const char* timeline;
    };
    // Stages run from 0 to 9 and values outside are pulled to the nearer end: -3 plays timeline 0
    // and 12 plays timeline 9. Passing them on unclamped would ask for a timeline that does not
    // exist.
    for (const Case& c : {Case{-3, "arrange_loading_0"}, Case{4, "arrange_loading_4"}, Case{12, "arrange_loading_9"}}) {
        loading->setLoadingState(c.state);
        EXPECT_EQ(engine::TimelineManager::fromNode(loading)->getLastRunTimelineName(), c.timeline) << c.state;
    }
}

namespace {

// One entry as the server list sends it, with numbers as text. The name fills both name fields, so
// the expected label is the same whichever of them is shown.
nlohmann::json entry(const char* id, const char* name, const char* recommend, const char* state = "1") {
    return {{"server_id", id},
            {"name1", name},
            {"name2", name},
            {"state", state},
            {"recommend", recommend},
            {"gs_nick", "sea"},
            {"php_ip_port", "127.0.0.1:1"},
            {"php_url_str", "/gate.json"}};
}

}  // namespace

// The server is chosen in three stages: the one used last if it is still in the list, then one
// marked as recommended, then none, with id 0 and a prompt on the label.
TEST_F(StartupTest, LoginScreenPrefersTheLastServerThenTheOneRecommendedWithExactlyOne) {
    struct Case {
        const char* name;
        int last;
        nlohmann::json list;
        int selected;
        std::string label;
    };
    // Server 2 beats the recommended server 1 because it was used last. If the id appears twice,
    // the later entry gives the name. Server 9 is gone, so the recommended 3 is taken. A recommend
    // value of "2" does not count, which leaves 0.
    const Case cases[] = {
        {"last beats recommended", 2, {entry("1", "One", "1"), entry("2", "Two", "0")}, 2, "Two"},
        {"the later of two last entries", 2, {entry("2", "Early", "0"), entry("2", "Late", "0")}, 2, "Late"},
        {"last gone, recommended", 9, {entry("1", "One", "0"), entry("3", "Three", "1")}, 3, "Three"},
        {"recommend 2 is not enough", -1, {entry("4", "Four", "2")}, 0, "Select a server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // List and last server must both be in place before openTitle(), because the login screen
        // makes its choice from them when it opens.
        server.put_file(devserver::GameLogic::kServerListPath, nlohmann::json{{"list", c.list}}.dump());
        account->setLastServerUID(c.last);
        account->saveData();
        LoginLayer* login = openTitle();
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->getSelectedServerId(), c.selected);
        EXPECT_EQ(LabelText::get(login->getChildByTag(LoginLayer::kServerNameTag)), c.label);
    }
}

TEST_F(StartupTest, ServerListWithAnErrnoRaisesItsFatalDialogAndKeepsTheButtonsInert) {
    server.put_file(devserver::GameLogic::kServerListPath, R"({"errno": 300})");
    scenes->changeInitScene();
    app.step();
    ASSERT_TRUE(stepUntil([&] { return fatalDialog() != nullptr; }));
    EXPECT_EQ(fatalNumber(), "300");
    LoginLayer* login = initScene()->getLoginLayer();
    ASSERT_NE(login, nullptr);
    // With an errno instead of a list, the screen still counts as waiting. That state makes the
    // press below do nothing, so no machine is started without a server.
    EXPECT_TRUE(login->isWaitingList());
    login->enterGamePress(nullptr);
    EXPECT_EQ(initScene()->getInitNode(), nullptr);
}

// Last server 5, recommended server 2 and plain server 1 are three different ids, so a row that
// selects the wrong server cannot pass by chance.
TEST_F(StartupTest, ServerListRowsSelectTheirServerAndTheScrollBarDrivesTheList) {
    server.put_file(
        devserver::GameLogic::kServerListPath,
        nlohmann::json{{"list", {entry("1", "One", "0"), entry("2", "Two", "1"), entry("5", "Five", "0")}}}.dump());
    account->setLastServerUID(5);
    account->saveData();
    LoginLayer* login = openTitle();
    ASSERT_NE(login, nullptr);
    login->serverPress(nullptr);
    auto* list = dynamic_cast<ServerLayer*>(initScene()->getChildByTag(InitScene::kServerListTag));
    ASSERT_NE(list, nullptr);
    // The login screen is paused while the list covers it and must be running again once the list
    // is closed, as checked after each pick below.
    EXPECT_TRUE(login->isLayerPaused());
    EXPECT_EQ(list->getRecommendServerId(), 2);
    EXPECT_EQ(list->getHouseView()->getItemByTag(5) != nullptr, true);

    // Same tab twice: the rows stay the very same nodes.
    engine::Node* row = list->getHouseView()->getItemByTag(1);
    // switchServerType() goes by the tag of the node it is given, so a bare node with the right
    // tag is enough to act as the tab button.
    engine::Node tabAll;
    tabAll.setTag(ServerLayer::kAllServers);
    list->switchServerType(&tabAll);
    EXPECT_EQ(list->getHouseView()->getItemByTag(1), row);

    // A touch outside the bar is not claimed; one above its top scrolls to 0.
    engine::Touch outside;
    outside.setTouchInfo(1, engine::Vec2(5, 5));
    EXPECT_FALSE(list->onTouchBegan(&outside, nullptr));
    engine::Node* bar = list->getChildByTag(ServerLayer::kBarTag);
    engine::Touch onBar;
    // A point one unit above the bar's lower edge, turned into world coordinates because touches
    // arrive in those. The thumb must stop at its lowest position and not follow the finger over
    // the end.
    onBar.setTouchInfo(2, bar->convertToWorldSpace(engine::Vec2(bar->getContentSize().width / 2, 1)));
    EXPECT_TRUE(list->onTouchBegan(&onBar, nullptr));
    EXPECT_FLOAT_EQ(list->getChildByTag(ServerLayer::kThumbTag)->getPositionY(), list->getThumbBottomY());
    // A height of 10000 is far above the bar. The drag began on the bar, so it is still followed,
    // and the thumb stops at its highest position.
    onBar.setTouchInfo(2, engine::Vec2(bar->convertToWorldSpace(engine::Vec2(0, 0)).x, 10000));
    list->onTouchMoved(&onBar, nullptr);
    EXPECT_FLOAT_EQ(list->getChildByTag(ServerLayer::kThumbTag)->getPositionY(), list->getThumbTopY());

    struct Case {
        int rowTag;
        int selected;
    };
    for (const Case& c :
         {Case{ServerLayer::kLastServerRowTag, 5}, Case{ServerLayer::kRecommendRowTag, 2}, Case{1, 1}}) {
        SCOPED_TRACE(c.rowTag);
        // Picking a row closes the list, so it is opened again from the second case on. The
        // pointer is fetched again each time because the old list is gone.
        if (!initScene()->getChildByTag(InitScene::kServerListTag)) login->serverPress(nullptr);
        list = dynamic_cast<ServerLayer*>(initScene()->getChildByTag(InitScene::kServerListTag));
        ASSERT_NE(list, nullptr);
        // The sign of the tag says where the row is: the last and recommended rows are children of
        // the list screen itself, while rows tagged with a server id are inside the scroll view.
        auto* pressed = dynamic_cast<IconTouchItem*>(c.rowTag < 0 ? list->getChildByTag(c.rowTag)
                                                                  : list->getHouseView()->getItemByTag(c.rowTag));
        ASSERT_NE(pressed, nullptr);
        // The journal is emptied right before the press, so the one effect counted below belongs
        // to that press.
        engine::SimpleAudioEngine::getInstance()->clearJournal();
        list->itemPressed(pressed);
        EXPECT_EQ(login->getSelectedServerId(), c.selected);
        EXPECT_EQ(initScene()->getChildByTag(InitScene::kServerListTag), nullptr);
        EXPECT_FALSE(login->isLayerPaused());
        EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect).size(), 1u);
    }
}

namespace {

// The server id is a number here, while the server list carries its ids as text, so matching the
// two has to bridge that difference.
engine::Variant accountEntry(int serverId, const char* nickname) {
    return engine::Variant(
        engine::VariantMap{{"server_id", engine::Variant(serverId)}, {"nickname", engine::Variant(nickname)}});
}

// The rows of the list's container in the order added; null for a row of another class.
template <class Row>
std::vector<Row*> rowsOf(ServerLayer* list) {
    // A failed cast is stored as null instead of being skipped. The size is therefore the number
    // of all rows in the container, and a test that cares about the class looks at the entries.
    std::vector<Row*> rows;
    for (engine::Node* child : list->getHouseView()->getContainer()->getChildren())
        rows.push_back(dynamic_cast<Row*>(child));
    return rows;
}

}  // namespace

// Account rows are joined to the server list by server id. Pip and Rue have a server in it and
// Ghost has none, which covers both what a row shows and what pressing it does.
TEST_F(StartupTest, AccountsTabShowsOneRowPerAccountServerAndPicksOnlyServersOfTheList) {
    server.put_file(
        devserver::GameLogic::kServerListPath,
        nlohmann::json{
            {"list", {entry("1", "One", "1", "1"), entry("2", "Two", "0", "2"), entry("3", "Three", "0", "0")}}}
            .dump());
    net->setGameCenterAccount({accountEntry(2, "Pip"), accountEntry(3, "Rue"), accountEntry(9, "Ghost")});
    LoginLayer* login = openTitle();
    ASSERT_NE(login, nullptr);
    ASSERT_EQ(login->getSelectedServerId(), 1);
    engine::Node tabAll, tabAccounts;
    tabAll.setTag(ServerLayer::kAllServers);
    tabAccounts.setTag(ServerLayer::kMyAccounts);
    // Opens the list and switches it to the accounts tab. It returns null if the list did not
    // open, so callers check the result before using it.
    auto openAccounts = [&]() -> ServerLayer* {
        login->serverPress(nullptr);
        auto* list = dynamic_cast<ServerLayer*>(initScene()->getChildByTag(InitScene::kServerListTag));
        if (list) list->switchServerType(&tabAccounts);
        return list;
    };

    ServerLayer* list = openAccounts();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getServerType(), ServerLayer::kMyAccounts);
    ASSERT_EQ(rowsOf<GCAccountBar>(list).size(), 3u);
    struct Row {
        int serverId;
        const char* nickname;
        const char* serverName;
        bool iconA;
        bool iconB;
    };
    // Server 9 is not in the list: no name, and its state reads as 0.
    for (const Row& r :
         {Row{2, "Pip", "Two", true, false}, Row{3, "Rue", "Three", false, false}, Row{9, "Ghost", "", false, false}}) {
        SCOPED_TRACE(r.serverId);
        auto* row = dynamic_cast<GCAccountBar*>(list->getHouseView()->getItemByTag(r.serverId));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(LabelText::get(row->getChildByTag(GCAccountBar::kNicknameTag)), r.nickname);
        EXPECT_EQ(LabelText::get(row->getChildByTag(GCAccountBar::kServerNameTag)), r.serverName);
        EXPECT_EQ(row->getChildByTag(ServerBar::kStateIconA)->isVisible(), r.iconA);
        EXPECT_EQ(row->getChildByTag(ServerBar::kStateIconB)->isVisible(), r.iconB);
    }

    // The same tab again keeps the rows; the other tab swaps every row.
    engine::Node* first = list->getHouseView()->getItemByTag(2);
    list->switchServerType(&tabAccounts);
    EXPECT_EQ(list->getHouseView()->getItemByTag(2), first);
    // Changing tabs rebuilds the rows, so the pointer taken above must not be used after this
    // line.
    list->switchServerType(&tabAll);
    for (ServerBar* row : rowsOf<ServerBar>(list)) EXPECT_NE(row, nullptr) << "only server rows on the first tab";
    EXPECT_EQ(rowsOf<ServerBar>(list).size(), 3u);
    list->switchServerType(&tabAccounts);
    EXPECT_EQ(rowsOf<GCAccountBar>(list).size(), 3u);

    // A row of a server missing from the list closes the list and changes nothing.
    auto* ghost = dynamic_cast<GCAccountBar*>(list->getHouseView()->getItemByTag(9));
    ASSERT_NE(ghost, nullptr);
    // The press counts as handled although server 9 cannot be chosen. The list closes, the login
    // screen runs again, and server 1 stays selected.
    EXPECT_TRUE(ghost->itemPress());
    EXPECT_EQ(initScene()->getChildByTag(InitScene::kServerListTag), nullptr);
    EXPECT_FALSE(login->isLayerPaused());
    EXPECT_EQ(login->getSelectedServerId(), 1);
    EXPECT_EQ(LabelText::get(login->getChildByTag(LoginLayer::kServerNameTag)), "One");

    // The earlier list closed with the press, so a new one is opened and its rows are looked up
    // afresh.
    list = openAccounts();
    ASSERT_NE(list, nullptr);
    auto* pip = dynamic_cast<GCAccountBar*>(list->getHouseView()->getItemByTag(2));
    ASSERT_NE(pip, nullptr);
    EXPECT_TRUE(pip->itemPress());
    EXPECT_EQ(initScene()->getChildByTag(InitScene::kServerListTag), nullptr);
    EXPECT_EQ(login->getSelectedServerId(), 2);
    EXPECT_EQ(LabelText::get(login->getChildByTag(LoginLayer::kServerNameTag)), "Two");
    // The choice has to reach the network side as well as the login screen, so both are checked
    // for the new name.
    EXPECT_EQ(net->getSelectedServerName(), "Two");

    // No account anywhere: the tab is empty.
    net->clearGameCenterAccount();
    list = openAccounts();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(rowsOf<GCAccountBar>(list).empty());
    initScene()->closeServerLayer();

    // Malformed entries still give rows, without a name or a server.
    net->setGameCenterAccount(
        {engine::Variant(7), engine::Variant(engine::VariantMap{{"nickname", engine::Variant("Nox")}})});
    list = openAccounts();
    ASSERT_NE(list, nullptr);
    // These rows have no server id to look them up by, so they are taken in the order added, which
    // is the order of the entries.
    const std::vector<GCAccountBar*> odd = rowsOf<GCAccountBar>(list);
    ASSERT_EQ(odd.size(), 2u);
    ASSERT_TRUE(odd[0] && odd[1]);
    EXPECT_EQ(LabelText::get(odd[0]->getChildByTag(GCAccountBar::kNicknameTag)), "");
    EXPECT_EQ(LabelText::get(odd[1]->getChildByTag(GCAccountBar::kNicknameTag)), "Nox");
    EXPECT_EQ(LabelText::get(odd[1]->getChildByTag(GCAccountBar::kServerNameTag)), "");
}

// New nodes are visible, which is why state 3 expects both icons on: it is not a state that shows
// both, but one the function does not know and leaves untouched.
TEST(ServerRow, StateShowsOneIconOrNoneAndAnUnknownStateLeavesThem) {
    struct Case {
        int state;
        bool iconA;
        bool iconB;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, false, true}, Case{2, true, false}, Case{3, true, true}}) {
        // The reference owns the row for the length of the case, and the row owns the two icons
        // once they are added, so a and b need no reference of their own.
        engine::RefPtr<engine::Node> row(engine::Node::create());
        engine::Node* a = engine::Node::create();
        engine::Node* b = engine::Node::create();
        row->addChild(a, 0, ServerBar::kStateIconA);
        row->addChild(b, 0, ServerBar::kStateIconB);
        ServerBar::showServerState(row.get(), c.state);
        EXPECT_EQ(a->isVisible(), c.iconA) << c.state;
        EXPECT_EQ(b->isVisible(), c.iconB) << c.state;
    }
}

TEST_F(StartupTest, BackKeyClosesTheServerListOrElseAsksTheHostToExitWithTheThreeTexts) {
    LoginLayer* login = openTitle();
    ASSERT_NE(login, nullptr);
    login->serverPress(nullptr);
    ASSERT_NE(initScene()->getChildByTag(InitScene::kServerListTag), nullptr);
    // Opening the list may itself play an effect, so the journal is emptied after that and before
    // the key is pressed.
    engine::SimpleAudioEngine::getInstance()->clearJournal();
    // With the list open, the back key closes the list and goes no further. The host must not be
    // asked to exit by the same key press.
    app.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(initScene()->getChildByTag(InitScene::kServerListTag), nullptr);
    EXPECT_FALSE(login->isLayerPaused());
    EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect).size(), 1u);
    EXPECT_EQ(host.callCount("deleteFrame"), 0u);

    app.pressKey(engine::KeyCode::KEY_MENU);
    app.pressKey(engine::KeyCode::KEY_BACK);
    // The count after both keys is one, so the menu key asked for nothing and the request came
    // from the back key.
    ASSERT_EQ(host.callCount("deleteFrame"), 1u);
    LocalizationManager* texts = LocalizationManager::getInstance();
    // The order of the arguments matters to the host: the question first, then the text for yes,
    // then the text for no.
    EXPECT_EQ(host.callsTo("deleteFrame")[0].args,
              (host::HostArgs{host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_TEXT")),
                              host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_YES")),
                              host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_NO"))}));
}

TEST_F(StartupTest, NeedsAResetOnlyOnceNoTitleScreenIsLeft) {
    LoginLayer* login = openTitle();
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(initScene()->needReset()) << "login screen";
    login->serverPress(nullptr);
    EXPECT_FALSE(initScene()->needReset()) << "server list";
    initScene()->closeServerLayer();
    // Set before the press so that the gate has an answer ready. No frame is stepped afterwards,
    // so the next check sees the loading screen and the machine, not the maintenance notice.
    game.setGateMode(devserver::GateMode::Maintenance);
    login->enterGamePress(nullptr);
    EXPECT_TRUE(initScene()->needReset()) << "loading screen and machine";
    initScene()->showIntroduceLayer();
    // The introduction counts as a title screen again, so the answer goes back to false although
    // the start-up had already begun.
    EXPECT_FALSE(initScene()->needReset()) << "introduction";
}

TEST_F(StartupTest, EnteringBeforeTheSdkSignInOpensItAndHandsOverOnceItSucceeds) {
    LoginLayer* login = openTitle();
    ASSERT_NE(login, nullptr);
    ThirdPartySDKManager* sdk = ThirdPartySDKManager::getInstance();
    // The title is opened first and the sign-in withdrawn afterwards, which leaves the player on
    // the login screen without an SDK session.
    sdk->setIsLogin(false);
    // The host may have been asked to sign in before this point, so the check below compares with
    // this count instead of expecting exactly one call.
    const std::size_t logins = host.callCount("loginOrvixgame");

    login->enterGamePress(nullptr);
    EXPECT_EQ(host.callCount("loginOrvixgame"), logins + 1);
    EXPECT_EQ(initScene()->getInitNode(), nullptr) << "no hand-over before the sign-in";
    EXPECT_EQ(account->getLastServerUID(), login->getSelectedServerId()) << "the server is remembered at once";
    EXPECT_FALSE(sdk->getShouldBackToInitScene());

    // The button is not pressed a second time. The host's answer arrives in a later frame and the
    // login screen then hands over to the machine by itself.
    ASSERT_TRUE(stepUntil([&] { return initScene()->getInitNode() != nullptr; }));
    EXPECT_EQ(initScene()->getLoginLayer(), nullptr);
    // The flag was false before the sign-in finished and is set by the hand-over, so the two
    // checks together fix the moment at which it changes.
    EXPECT_TRUE(sdk->getShouldBackToInitScene());
}
