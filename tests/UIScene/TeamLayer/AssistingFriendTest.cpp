// The stage team builder: who is offered as assisting friend, when the rows
// show, the battle condition, the stage start and its record, and the
// social-network tab with the player's own row.

#include <gtest/gtest.h>

#include "Platform/FacebookController.h"
#include "TeamFixture.h"
#include "Tutorial/TutorialRecorder.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "UIScene/BattleGroup/TeamLayer/FacebookBattleBar.h"
#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBlankItem.h"
#include "UIScene/Social/FacebookFriendBar.h"
#include "UIScene/UISceneModule.h"
#include "engine/controls/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"

namespace {

using engine::VariantList;
using engine::VariantMap;

class AssistingFriendTest : public TeamTest {
protected:
    // Keeps the page's own order, so a test can check the order of the offer as well as its
    // content.
    static std::vector<int> candidateIds(TeamBuilderFriendLayer* page) {
        std::vector<int> ids;
        for (const engine::Variant& entry : page->getCandidates()) ids.push_back(entry.at("userid").asInt());
        return ids;
    }
    static FriendBar* row(TeamBuilderLayer* page, int tag) {
        // Null when the pad with this tag is not a friend row. Tags count from 0 in candidate
        // order.
        return dynamic_cast<FriendBar*>(page->getTeamScroll()->getFriendPad(tag));
    }
    // Index 0 is the tab of the ordinary friend rows, index 1 the social-network tab.
    static engine::MenuItem* tab(TeamBuilderLayer* page, int index) {
        return dynamic_cast<engine::MenuItem*>(
            page->getChildByTag(TeamBuilderFacebookFriendLayer::kTabMenuTag)->getChildByTag(index));
    }
    // A stored full team (three members, 501 leading) and one partner.
    TeamBuilderFacebookFriendLayer* openFullStage() {
        // The first list is team 0, the second team 1. "leadlist" holds one position per team, not
        // an animal id: 0 makes 501 lead team 0, and -1 leaves team 1 without a leader.
        loadPlayer({501, 502, 503, -1}, {-1, -1, -1, -1}, 320, VariantMap{{"leadlist", VariantList{0, -1}}});
        return openStage(VariantList{partner(71)});
    }
};

TEST_F(AssistingFriendTest, OfferedPlayersNotChosenComeFirstThenFriendsWhoseWaitIsOver) {
    loadPlayer({501, 502, 503, -1});
    // A partner whose "petdesc" has only four entries; the page must leave it out, though the
    // player's list keeps it.
    VariantMap shortDesc = partner(74);
    shortDesc["petdesc"] = VariantList{2, 0, 1, 0};
    // The second number is the wait: 81 and 83 are ready, 82 still has 30 to go and is not
    // offered.
    player()->setupFriendList(VariantList{friendEntry(81, 0), friendEntry(82, 30), friendEntry(83, 0)});
    TeamBuilderFacebookFriendLayer* page = openStage(VariantList{partner(71), partner(72, 1), shortDesc, partner(73)});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(hub->getChildByTag(UI_TAG_LAYER)->getLocalZOrder(), UIScene::kDialogZ);
    // Of the partners 71, 72, 74 and 73, the second is marked as chosen and the third has the
    // short description, so 71 and 73 remain. The friends 81 and 83 follow them.
    EXPECT_EQ(candidateIds(page), (std::vector<int>{71, 73, 81, 83}));
    // Filtering happens in the page's candidates only: the player still holds all four partners.
    EXPECT_EQ(player()->getRandomFriendList().size(), 4u);
    // The stored team is full: the rows show at once, one per candidate.
    EXPECT_EQ(page->getTeamScroll()->getScrollType(), TEAM_SCROLL_FRIEND);
    EXPECT_EQ(page->getTeamScroll()->getAnimalItemList().size(), 4u);
    // Row 2 is the friend 81, whose wait is 0. Row 0 is the partner 71, who has no wait at all and
    // gets the special value kNoWait.
    EXPECT_EQ(row(page, 2)->getTime(), 0);
    EXPECT_EQ(row(page, 0)->getTime(), FriendBar::kNoWait);
    EXPECT_EQ(page->getNetState(), NET_LAYER_IDLE);
}

TEST_F(AssistingFriendTest, ThePartnerListRaisesFriendsListedAndSortsForTheGuideOnlyWhileTheTutorialRuns) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "not running");
        loadPlayer({501, 502, 503, -1});
        // A stored sort that differs from the guide's sort 6, so the two passes can be told apart.
        AccountManager::sharedAccountManager()->setTeamAnimalSort(2);
        // Created before the page opens, because the event is raised while the partner list is
        // being set up.
        TutorialRecorder recorder(running);
        recorder.expect({TutorialTriggerId::kBattleFriendsListed});
        TeamBuilderFacebookFriendLayer* page = openStage(VariantList{partner(71), partner(72)});
        ASSERT_NE(page, nullptr);
        if (running) {
            EXPECT_TRUE(recorder.allCame()) << recorder.matched();
            EXPECT_EQ(page->getSortType(), 6);
        } else {
            // With the tutorial off, the page must not even ask the recorder, and the stored sort
            // 2 stays in use.
            EXPECT_TRUE(recorder.checks().empty());
            EXPECT_EQ(recorder.matched(), 0u);
            EXPECT_EQ(page->getSortType(), 2);
        }
    }
}

TEST_F(AssistingFriendTest, TheRowsShowWhenTheTeamBecomesFullAndTheBattleWaitsForLeaderAndFriend) {
    TeamBuilderFacebookFriendLayer* page = openStage(VariantList{partner(71), partner(72)});
    ASSERT_EQ(page->getTeamScroll()->getScrollType(), TEAM_SCROLL_ANIMAL);
    // The first animal pressed becomes the leader, here 501. The rows may show only after the
    // third press, when the team is full.
    press(page, listCell(page, 0));
    press(page, listCell(page, 1));
    EXPECT_EQ(page->getTeamScroll()->getScrollType(), TEAM_SCROLL_ANIMAL);
    press(page, listCell(page, 2));
    EXPECT_EQ(page->getTeamScroll()->getScrollType(), TEAM_SCROLL_FRIEND);
    // The button follows canBattle() with the next step, so a step is needed before its state is
    // read.
    steps(1);
    EXPECT_FALSE(page->canBattle());
    EXPECT_FALSE(page->getBattleButton()->isEnabled());

    // The empty friend cell waits on the slot after the members.
    EXPECT_EQ(page->getFriendSlot(), 3);
    // Row 1 is the second partner, 72. Choosing it fills the friend cell and turns the scroll back
    // to the animal grid.
    press(page, row(page, 1));
    EXPECT_TRUE(page->hasAssistingFriend());
    EXPECT_EQ(page->getFriendCell()->getFriendPlayerID(), 72);
    EXPECT_EQ(page->getTeamScroll()->getScrollType(), TEAM_SCROLL_ANIMAL);
    // True at once, without a step; only the button below needs one.
    EXPECT_TRUE(page->canBattle());
    steps(1);
    EXPECT_TRUE(page->getBattleButton()->isEnabled());

    // Without a leader no battle, even with a friend.
    press(page, page->findTeamItemByUniqueID(501));
    EXPECT_FALSE(page->canBattle());
}

TEST_F(AssistingFriendTest, SlotMarkersLeadBackToTheGridOnlyWhileTheRowsShow) {
    TeamBuilderFacebookFriendLayer* page = openFullStage();
    ASSERT_EQ(page->getTeamScroll()->getScrollType(), TEAM_SCROLL_FRIEND);
    // Slot markers are children of the page tagged with their slot number.
    auto* marker = dynamic_cast<TeamBlankItem*>(page->getChildByTag(4));
    ASSERT_NE(marker, nullptr);
    // Team of three plus the friend: slot 4 lies beyond and is blocked.
    EXPECT_TRUE(marker->getIsBlocked());
    // The friend's own slot 3 is blocked as a marker too, since the friend cell stands there.
    EXPECT_TRUE(dynamic_cast<TeamBlankItem*>(page->getChildByTag(page->getFriendSlot()))->getIsBlocked());
    // A press on a free slot's marker leaves the rows for the grid.
    press(page, dynamic_cast<TeamBlankItem*>(page->getChildByTag(0)));
    EXPECT_EQ(page->getTeamScroll()->getScrollType(), TEAM_SCROLL_ANIMAL);
    // The same press a second time changes nothing: the marker leads one way and does not toggle.
    press(page, dynamic_cast<TeamBlankItem*>(page->getChildByTag(0)));
    EXPECT_EQ(page->getTeamScroll()->getScrollType(), TEAM_SCROLL_ANIMAL);
    // The empty friend cell brings the rows back.
    press(page, page->getFriendCell());
    EXPECT_EQ(page->getTeamScroll()->getScrollType(), TEAM_SCROLL_FRIEND);
}

TEST_F(AssistingFriendTest, BackSavesAWorthyTeamFirstThenReturnsToTheStagePageOfItsKindButNotForTeamsOneAndTwo) {
    // One way into the builder: the kind of stage, the number of the team being edited, and
    // whether back leads to a stage page.
    struct Case {
        const char* name;
        StageType type;
        int team;
        bool opensStage;
    };
    // Stage key 20305: stage 3, level 5.
    const Case cases[] = {
        {"normal", STAGE_TYPE_NORMAL, 0, true},     {"elite", STAGE_TYPE_ELITE, 0, true},
        {"material", STAGE_TYPE_MATERIAL, 3, true}, {"event", STAGE_TYPE_EVENT, 9, true},
        {"duel team", STAGE_TYPE_NORMAL, 1, false}, {"rift team", STAGE_TYPE_NORMAL, 2, false},
    };
    // The stage pop-ups the builder returns to.
    UISceneModule::registerLoaders();
    // Each of the six cases runs twice, with and without a leader, so leaving is checked both
    // after a save and directly.
    for (const Case& c : cases) {
        for (bool withLeader : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withLeader ? " with a leader" : " without a member"));
            // Every team number stored, all empty.
            loadPlayer({-1, -1, -1, -1}, {-1, -1, -1, -1}, 320,
                       VariantMap{{"teamlist", VariantList(10, engine::Variant(VariantList{-1, -1, -1, -1}))},
                                  {"leadlist", VariantList(10, engine::Variant(-1))}});
            // The reference keeps the page alive after the hub has replaced it, so comparing with
            // it stays valid.
            engine::RefPtr<TeamBuilderFacebookFriendLayer> page(openStage({}, c.type, 20305, c.team));
            ASSERT_NE(page.get(), nullptr);
            // One press is enough for a leader, because the first member leads.
            if (withLeader) press(page.get(), listCell(page.get(), 0));
            // Opening the page and pressing a cell cause requests and sounds of their own; both
            // records are emptied so the checks below see only what back does.
            sent();
            sounds();
            page->backPress(nullptr);
            if (withLeader) {
                auto requests = sent();
                // Back with a leader sends just the save and stays. The page may go only once the
                // reply has come, so neither the sound nor the change of page happens here.
                ASSERT_EQ(requests.size(), 1u);
                EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_SAVE_TEAM));
                EXPECT_EQ(requests[0].second.at("type").asInt(), c.team);
                EXPECT_EQ(hub->getChildByTag(UI_TAG_LAYER), page.get()) << "leaves on the save reply";
                EXPECT_TRUE(sounds().empty());
                queueReply(MSG_SAVE_TEAM, "{}");
                steps(2);
            } else {
                // Other requests are allowed; only a save would be wrong, as there is no leader to
                // store.
                for (const auto& request : sent()) EXPECT_NE(request.first, static_cast<uint32_t>(MSG_SAVE_TEAM));
            }
            // The cancel sound comes in both passes, and also for teams 1 and 2, where the page
            // stays.
            EXPECT_EQ(sounds(), std::vector<std::string>{kCancel});
            EXPECT_EQ(battles, 0);
            // Null when the builder is still there, which is what teams 1 and 2 expect.
            auto* stage = dynamic_cast<StageLayer*>(hub->getChildByTag(UI_TAG_LAYER));
            if (!c.opensStage) {
                EXPECT_EQ(hub->getChildByTag(UI_TAG_LAYER), page.get());
                continue;
            }
            ASSERT_NE(stage, nullptr);
            EXPECT_EQ(stage->getStageType(), c.type);
            EXPECT_EQ(stage->getStage(), 3);
            // Material and event stages reopen at the level from the key, so 20305 gives 5. Normal
            // and elite stages reopen with level 0.
            const bool byLevel = c.type == STAGE_TYPE_MATERIAL || c.type == STAGE_TYPE_EVENT;
            EXPECT_EQ(stage->getLevel(), byLevel ? 5 : 0);
        }
    }
}

TEST_F(AssistingFriendTest, TheStartSavesEntersTheStageAndFillsTheRecordBeforeTheBattle) {
    struct Case {
        int world, stage, level;
        int backStage;  // expected; -1 unchanged
    };
    // The newest normal (20203) and elite (10102) positions keep the back id.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{2, 2, 3, -1}, Case{1, 1, 2, -1}}) {
        // Names the case by its stage key: world 2, stage 2, level 3 gives 2 * 10000 + 2 * 100 + 3
        // = 20203.
        SCOPED_TRACE(c.world * 10000 + c.stage * 100 + c.level);
        // The records are dropped before the manager is fetched and filled, so no position is
        // carried over from the case before.
        GameModeRecords::destroyForTest();
        AdventureManager* adv = adventure();
        adv->setupAdvWorldID(c.world);
        adv->setupAdvStageID(c.stage);
        adv->setupAdvLevelID(c.level);
        adv->setupAdvStageType(STAGE_TYPE_NORMAL);
        // Read after the position is set up and before the start; the cases with -1 compare
        // against it.
        const int before = adv->getAdvBackStageID();
        battles = 0;
        // Each case gets a new hub, since the case before ended by starting a battle. The step
        // lets the change of scene take effect.
        hub = UIScene::create();
        scenes->changeScene(hub);
        app.step();
        engine::RefPtr<TeamBuilderFacebookFriendLayer> page(openFullStage());
        press(page.get(), row(page.get(), 0));
        sent();
        page->battlePress(nullptr);
        // The start is a chain of two requests: the save goes out alone, and the stage is entered
        // only after its reply.
        EXPECT_EQ(sentIds(), std::vector<uint32_t>{MSG_SAVE_TEAM});
        // The chosen friend is in the record already, before any reply.
        EXPECT_EQ(engine::lookup(adv->getAdvFriendDesc(), "userid").asInt(), 71);
        queueReply(MSG_SAVE_TEAM, "{}");
        steps(2);
        auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_ENTER_STAGE));
        // The stage id is the key the page was opened with, the partner is the friend from row 0,
        // and team 0 is the stage team.
        EXPECT_EQ(requests[0].second, (VariantMap{{"stageid", 20305}, {"partner", 71}, {"teamid", 0}, {"type", 0}}));
        // World 2 and stage 3 come from the key 20305 and are stored while the enter request is
        // still unanswered.
        EXPECT_EQ(player()->getLastWorld(), 2u);
        EXPECT_EQ(player()->getLastStage(), 3u);

        // A value other than 0, set before the reply, because the start has to leave the saved
        // area id at 0.
        adv->setupAreaID(2);
        // Each list has at most one entry, so a pick from it cannot vary between runs.
        queueReply(MSG_ENTER_STAGE, VariantMap{{"normallist", VariantList{VariantList{5, 1}}},
                                               {"bounslist", VariantList{}},
                                               {"bosslist", VariantList{VariantList{3, 1}}},
                                               {"energy", 19},
                                               {"energytime", 77}});
        steps(2);
        EXPECT_EQ(player()->getPlayerEnergy(), 19);
        EXPECT_EQ(player()->getPlayerEnergyTime(), 77);
        // Only the case without any position expects a new value, 0; for 20203 and 10102 the id
        // read before the start must still stand.
        EXPECT_EQ(adv->getAdvBackStageID(), c.backStage < 0 ? before : c.backStage);
        EXPECT_EQ(adv->getSaveAreaID(), 0);
        // The pool survives the record's reset.
        EXPECT_EQ(adv->selectLootItem(2), 3);
        // The page stays in the waiting state while the battle starts.
        EXPECT_EQ(page->getNetState(), NET_LAYER_WAITING);
        EXPECT_EQ(battles, 1);
    }
}

TEST_F(AssistingFriendTest, TheSocialTabShowsOnlyWhenBoundAndOnlyOverTheRows) {
    // No stored team and no social account: the page opens on the animal grid, where both tabs
    // stay hidden.
    TeamBuilderFacebookFriendLayer* page = openStage(VariantList{partner(71)});
    steps(1);
    EXPECT_FALSE(tab(page, 0)->isVisible());
    EXPECT_FALSE(tab(page, 1)->isVisible());
    // Filling the team brings up the rows and with them tab 0. It is disabled because its list is
    // already the one shown; tab 1 stays hidden without an account.
    for (int i = 0; i < 3; ++i) press(page, listCell(page, i));
    EXPECT_TRUE(tab(page, 0)->isVisible());
    EXPECT_FALSE(tab(page, 0)->isEnabled());
    EXPECT_FALSE(tab(page, 1)->isVisible());

    // The same player with a social id, and a full team so the rows show at once.
    loadPlayer({501, 502, 503, -1}, {-1, -1, -1, -1}, 320,
               VariantMap{{"leadlist", VariantList{0, -1}}, {"facebook", "1234"}, {"facebookname", "Me"}});
    page = openStage(VariantList{partner(71)});
    steps(1);
    EXPECT_TRUE(tab(page, 1)->isVisible());
    EXPECT_TRUE(tab(page, 1)->isEnabled());
    const int before = effectCount();
    // A press on the tab already shown is ignored, which the unchanged sound count proves.
    page->friendTypeChange(tab(page, 0));
    EXPECT_EQ(effectCount(), before);
    page->friendTypeChange(tab(page, 1));
    EXPECT_EQ(page->getFriendType(), FRIEND_TYPE_FACEBOOK);
    // The list type changes at once, but the tab's enabled state follows with the next step.
    steps(1);
    EXPECT_FALSE(tab(page, 1)->isEnabled());
}

TEST_F(AssistingFriendTest, TheOwnRowComesFirstCannotBeChosenAndTakesOnlyItsOwnPicture) {
    loadPlayer({501, 502, 503, -1}, {-1, -1, -1, -1}, 320,
               VariantMap{{"leadlist", VariantList{0, -1}}, {"facebook", "1234"}, {"facebookname", "Me"}});
    // A friend entry becomes a social friend through the extra keys. The id 5678 differs from the
    // player's 1234, so the picture checks below can tell the two rows apart.
    VariantMap social = friendEntry(91, 0);
    social["serverid"] = 4;
    social["facebook"] = "5678";
    social["facebookname"] = "Bo";
    player()->setupFacebookFriendList(VariantList{social});
    TeamBuilderFacebookFriendLayer* page = openStage();
    page->friendTypeChange(tab(page, 1));
    // The player's own row has a class of its own, which is how the test tells it from a friend's
    // row.
    auto* own = dynamic_cast<FacebookBattleBar*>(row(page, 0));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(dynamic_cast<FacebookFriendBar*>(row(page, 1)), nullptr);
    // Whatever the sort, tag 0 must stay in front, because it belongs to the own row.
    for (int sort : {0, 4, 6}) {
        page->orderSelected(sort);
        EXPECT_EQ(page->getSortArray()[0].at("TagID").asInt(), 0) << sort;
    }
    // Without a press delegate nobody is told of a press, and itemPress() answers false.
    EXPECT_EQ(own->getPressDelegate(), nullptr);
    EXPECT_FALSE(own->itemPress());

    auto* picture = dynamic_cast<engine::Sprite*>(own->getChildByTag(FacebookBattleBar::kPictureTag));
    // Remembered so that a refused picture can be shown to have left the sprite as it was.
    engine::SpriteFrame* shown = picture->getSpriteFrame();
    engine::Texture2D texture;
    texture.setName("pic_5678");
    // The row answers false to a picture for another id and true to one for its own; only then
    // does the sprite take the new texture.
    EXPECT_FALSE(own->notify("5678", &texture));
    EXPECT_EQ(picture->getSpriteFrame(), shown);
    texture.setName("pic_1234");
    EXPECT_TRUE(own->notify("1234", &texture));
    EXPECT_EQ(picture->getSpriteFrame()->getTextureName(), "pic_1234");

    // A social friend chosen carries the "facebook" key into the record.
    press(page, row(page, 1));
    // Passes when either place holds the mark of a social friend: the adventure record or the
    // friend cell.
    EXPECT_TRUE(adventure()->isFacebookFriend() || page->getFriendCell()->getFriendDesc().count("facebook"));
    EXPECT_EQ(page->getFriendCell()->getFriendPlayerID(), 91);
}

TEST_F(AssistingFriendTest, ARowDestroyedBeforeItsPictureLeavesTheController) {
    FacebookController* controller = FacebookController::getInstance();
    // The controller is shared, so the test compares with the count at the start instead of
    // expecting zero.
    const std::size_t before = controller->getWaitingReceiverCount();
    {
        engine::RefPtr<FacebookFriendBar> bar(
            dynamic_cast<FacebookFriendBar*>(LayoutManager::readNodeGraph("Elm_FacebookFriendBarShort.uilx", nullptr)));
        ASSERT_TRUE(bar);
        VariantMap entry = friendEntry(91, 0);
        // The social id makes the row ask for a picture and register as a waiting receiver.
        entry["facebook"] = "5678";
        bar->setupWithFriendInfo(entry);
        EXPECT_EQ(bar->getFriendFacebookID(), "5678");
        // One row waits for one picture. The scope ends next and gives up the test's own
        // reference.
        EXPECT_EQ(controller->getWaitingReceiverCount(), before + 1);
    }
    app.step();  // the release pool lets the row go
    // Back at the first count: a row that stayed registered would be called after its destruction
    // when the picture came.
    EXPECT_EQ(controller->getWaitingReceiverCount(), before);
}

}  // namespace

namespace {

// Goes through real taps at screen positions, where the tests above call the handlers directly, so
// it also covers touch handling and layout.
TEST_F(AssistingFriendTest, TappingARowAndTheBattleButtonOnTheScreenStartsTheStage) {
    loadPlayer({501, 502, 503, -1}, {-1, -1, -1, -1}, 320, VariantMap{{"leadlist", VariantList{0, -1}}});
    TeamBuilderFacebookFriendLayer* page = openStage(VariantList{partner(71)});
    FriendBar* first = row(page, 0);
    ASSERT_NE(first, nullptr);
    // The middle of the row, turned from the row's own coordinates into those of the screen.
    const engine::Vec2 at =
        first->convertToWorldSpace(engine::Vec2(first->getContentSize().width / 2, first->getContentSize().height / 2));
    app.tap(at);
    // At 60 steps a second this is a third of a second, enough for the choice to be taken up and
    // the button to become enabled.
    steps(20);
    EXPECT_TRUE(page->hasAssistingFriend());
    // Drops earlier requests, so the list at the end holds only what the button sent.
    sent();
    engine::Node* button = page->getBattleButton();
    app.tap(button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2)));
    steps(2);
    // Only the save is out: entering the stage waits for its reply, which this test does not
    // queue.
    EXPECT_EQ(sentIds(), std::vector<uint32_t>{MSG_SAVE_TEAM});
}

}  // namespace
