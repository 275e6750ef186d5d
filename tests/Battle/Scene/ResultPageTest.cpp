// The result page: its timeline chain, the gold count-up, the level-up pad,
// the chests and the tap that leaves.

#include "Battle/Scene/BaseLevelup.h"
#include "Battle/Scene/ResultLayer.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "ResultFixture.h"
#include "UIScene/AnimalCardLayer.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace {

using engine::Variant;
using engine::VariantList;

// Drives a result page through real frames and checks what it shows: timeline order, gold labels,
// level-up pad, chests and the tap that ends it. Most tests build a page with fullPage, which puts
// it on a live scene, credits the experience, sets it up and starts the stars. They then step the
// application until getIsFinised turns true or an expected child node appears. The page, its scene
// and the player behind them are shared state, so tests that loop over cases reload the player
// first. The tests at the end get their scene from openResult instead.
class ResultPageTest : public ResultTest {
protected:
    // A page of its own on a current result scene, not yet set up.
    BaseResult* loosePage() {
        // The scene has to be the running one before the page is attached, hence the change of
        // scene and one frame to carry it out.
        scene = ResultScene::create();
        scenes->changeScene(scene);
        app.step();
        // The cast gives null when the layout can't be read or its root is another class. Nothing
        // is attached then, and callers must check for null before they use the page.
        auto* page = dynamic_cast<BaseResult*>(LayoutManager::readNodeGraph("Base_Result_iphone5.uilx", scene));
        if (page) scene->addChild(page, 0, ResultScene::kPageTag);
        return page;
    }
    // A full page set up with 100 base gold, 40 experience (already added)
    // and two stars, its stars started.
    BaseResult* fullPage(int perfectGold, int facebookGold, const VariantList& items, int exp = 40) {
        // Returns null when loosePage does, so each test asserts on the result before it goes on.
        // The order matters: the experience is credited first, because setup expects a player who
        // already has it. An exp of 510 on the starting 150 means the player stands at 660 when
        // the page is set up.
        BaseResult* page = loosePage();
        if (!page) return nullptr;
        player()->addPlayerExp(exp);
        page->setupWithScene(scene, exp, 100, perfectGold, facebookGold, 3, 2, 4, items);
        page->playStar();
        return page;
    }
    // Steps until the page is finished, noting each page timeline started.
    std::vector<std::string> run(BaseResult* page, int limit = 3000) {
        // The list starts with the timeline already begun by playStar, so a caller sees the first
        // link of the chain too. A name is added only when it differs from the last one, which
        // means a timeline restarted under the same name counts once. The limit keeps a page that
        // never finishes from hanging the test; the chain comparison or a later check fails
        // instead.
        std::vector<std::string> names{timelines(page)->getLastRunTimelineName()};
        for (int i = 0; i < limit && !page->getIsFinised(); ++i) {
            app.step();
            const std::string& name = timelines(page)->getLastRunTimelineName();
            if (name != names.back()) names.push_back(name);
        }
        return names;
    }
    static std::string lastRun(engine::Node* node) { return timelines(node)->getLastRunTimelineName(); }

    ResultScene* scene = nullptr;
};

// Two runs differ only in the facebook gold. With 5 the chain has a play_facebook_coin link
// between the coins and the chests; with 0 that link is skipped and the rest stays the same.
TEST_F(ResultPageTest, TheFullPageRunsStarsPageOneCoinsBonusesAndThenTheChests) {
    struct Case {
        int facebookGold;
        std::vector<std::string> chain;
    };
    const Case cases[] = {
        {5,
         {"arrange_prepare", "play_page_one", "play_page_one_exit", "play_prepare_coin", "play_facebook_coin",
          "play_prepare_later"}},
        {0, {"arrange_prepare", "play_page_one", "play_page_one_exit", "play_prepare_coin", "play_prepare_later"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facebookGold);
        // fullPage adds 40 experience on every call, so without a fresh player the second case
        // would start from the first one's total.
        loadPlayer();
        BaseResult* page = fullPage(9, c.facebookGold, {});
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(lastRun(page->getChildByTag(BaseResult::kStarTag)), "play_star_2");
        EXPECT_EQ(run(page), c.chain);
        EXPECT_TRUE(page->getChildByTag(BaseResult::kHintTag)->isVisible());
        EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kPerfectKillTag)), "4");
        EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kPerfectGoldTag2)), "9");
        EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kFacebookGoldTag2)), std::to_string(c.facebookGold));
        // The page can be finished while the gold is still counting, so the label gets 60 more
        // frames to arrive. The totals are 100 + 9 + 5 = 114 and 100 + 9 + 0 = 109.
        app.step(60);
        EXPECT_EQ(page->getGoldShown(), 100 + 9 + c.facebookGold);
    }
}

TEST_F(ResultPageTest, AShortPageGoesFromTheStarsToTheCoinsAndShowsNoBonuses) {
    BaseResult* page = loosePage();
    ASSERT_NE(page, nullptr);
    // The overload without star, kill and bonus arguments is what makes the page a short one. Its
    // chain has no play_page_one links, and its gold target stays at the base 100.
    page->setupWithScene(scene, 40, 100, 3, 3, {});
    EXPECT_TRUE(page->isShortPage());
    page->playStar();
    EXPECT_EQ(run(page), (std::vector<std::string>{"arrange_prepare", "play_prepare_coin", "play_prepare_later"}));
    for (int tag : {BaseResult::kPerfectGoldTag, BaseResult::kFacebookGoldTag, BaseResult::kPerfectKillTag,
                    BaseResult::kPerfectGoldTag2, BaseResult::kFacebookGoldTag2})
        EXPECT_EQ(LabelText::get(page->getChildByTag(tag)), "0") << tag;
    EXPECT_EQ(page->getGoldTarget(), 100);
}

// Samples the count-up on every frame of the run, not just at the end, so both a stalled counter
// and one that passes its target are caught.
TEST_F(ResultPageTest, TheGoldCountsUpInStepsOfAtLeastOneAndStopsOnTheTarget) {
    struct Case {
        int perfect, facebook;
        int firstStep;  // after "perfectCoinOver"
    };
    // A 7-gold bonus used to give a step of 0 and stop short.
    const Case cases[] = {{7, 0, 1}, {45, 0, 2}, {0, 0, 1}, {200, 31, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.perfect) + " + " + std::to_string(c.facebook));
        loadPlayer();
        BaseResult* page = fullPage(c.perfect, c.facebook, {});
        ASSERT_NE(page, nullptr);
        int step = -1;
        for (int i = 0; i < 3000 && !page->getIsFinised(); ++i) {
            app.step();
            // The target leaves 100 when the first bonus is added, and the step is read once on
            // that frame. Later bonuses can't overwrite it, because step is no longer negative.
            if (step < 0 && page->getGoldTarget() != 100) step = page->getGoldStep();
            // A last step must be cut short when the distance isn't a multiple of it. From 100 to
            // 145 in steps of 2, the count reaches 144 and would show 146 without the cut.
            ASSERT_LE(page->getGoldShown(), page->getGoldTarget());
        }
        // With no bonus at all the target never moves off 100, step keeps its -1 and there is
        // nothing to compare.
        if (c.perfect > 0) {
            EXPECT_EQ(step, c.firstStep);
        }
        // Gives the count-up time to end after the page has finished, so the total and the label
        // are compared at rest.
        app.step(120);
        EXPECT_EQ(page->getGoldShown(), 100 + c.perfect + c.facebook);
        EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kGoldTag)),
                  std::to_string(100 + c.perfect + c.facebook));
    }
}

TEST_F(ResultPageTest, TwoLevelsGainedShowOneLevelUpPadForTheLevelReached) {
    BaseResult* page = fullPage(0, 0, {VariantList{5, 0, 1, 2}}, 510);  // 150 -> 660: level 2 -> 4
    ASSERT_NE(page, nullptr);
    BaseLevelup* pad = nullptr;
    // The pad arrives during the page's own run, so the test polls for it instead of relying on a
    // fixed frame. If none comes within 600 frames, the assertion after the loop stops the test
    // before pad is used.
    for (int i = 0; i < 600 && !pad; ++i) {
        app.step();
        pad = dynamic_cast<BaseLevelup*>(page->getChildByTag(BaseResult::kLevelUpTag));
    }
    ASSERT_NE(pad, nullptr);
    // Counts by type over all children, because a lookup by tag returns a single node and would
    // hide a second pad for level 3.
    int pads = 0;
    for (engine::Node* child : page->getChildren())
        if (dynamic_cast<BaseLevelup*>(child)) ++pads;
    EXPECT_EQ(pads, 1);
    EXPECT_EQ(LabelText::get(pad->getChildByTag(BaseLevelup::kLevelTag)), "4");
    EXPECT_EQ(LabelText::get(pad->getChildByTag(BaseLevelup::kAnimalLevelTag)), "Animal level cap: 16");
    EXPECT_EQ(LabelText::get(pad->getChildByTag(BaseLevelup::kEnergyTag)), "Maximum energy: 33");
    EXPECT_FALSE(pad->getChildByTag(BaseLevelup::kTeamSizeTag)->isVisible()) << "three places at both levels";
    // Two seconds' worth of frames at 60 per second would be enough for the row to appear by
    // itself; it must stay hidden until the pad is closed.
    app.step(120);
    EXPECT_FALSE(page->getBoxTab()->isVisible()) << "the chests wait for the pad";

    app.tap({284, 0.16f * 320});  // the pad's OK button
    EXPECT_EQ(page->getChildByTag(BaseResult::kLevelUpTag), nullptr);
    EXPECT_TRUE(page->getBoxTab()->isVisible());
    EXPECT_TRUE(finish(page));
    // The confirm sound being first in the list also shows that no chest opened, with its own
    // sound, before the pad was closed.
    EXPECT_EQ(effects().front(), "SE_button_confirm.mp3");
}

TEST_F(ResultPageTest, ALevelThatGrowsTheTeamNamesTheNewTeamSize) {
    // The counterpart of the previous test: the size line is hidden when the number of places is
    // unchanged and shown when it grows. Here 1550 is chosen to carry the player over that border.
    BaseResult* page = fullPage(0, 0, {}, 1550);  // 150 -> 1700: three places -> four
    ASSERT_NE(page, nullptr);
    BaseLevelup* pad = nullptr;
    for (int i = 0; i < 600 && !pad; ++i) {
        app.step();
        pad = dynamic_cast<BaseLevelup*>(page->getChildByTag(BaseResult::kLevelUpTag));
    }
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->getChildByTag(BaseLevelup::kTeamSizeTag)->isVisible());
    EXPECT_EQ(LabelText::get(pad->getChildByTag(BaseLevelup::kTeamSizeTag)), "Team size: 4");
}

TEST_F(ResultPageTest, AnEmptyListShowsTheHintRightAfterTheRowEnters) {
    BaseResult* page = fullPage(0, 0, {});
    ASSERT_NE(page, nullptr);
    // Stops on the frame where the row begins to enter, so the next checks can tell "not finished
    // yet" from "finished shortly after".
    for (int i = 0; i < 600 && lastRun(page->getBoxTab()) != "play_enter"; ++i) app.step();
    ASSERT_EQ(lastRun(page->getBoxTab()), "play_enter");
    EXPECT_FALSE(page->getIsFinised());
    app.stepSeconds(0.4);
    EXPECT_TRUE(page->getIsFinised());
    EXPECT_TRUE(page->getChildByTag(BaseResult::kHintTag)->isVisible());
    // With no entries, every chest of the row takes the empty entrance.
    for (int i = 0; i < ResultBoxTab::kBoxCount; ++i) EXPECT_EQ(lastRun(page->getBox(i)), "play_enter_none") << i;
}

TEST_F(ResultPageTest, ChestsOpenOneAfterTheOtherAndShowTheirGoods) {
    // An entry starts with the kind of goods and the kind of chest, followed by values that depend
    // on the goods. {5, 0, 3, 4} is a gold chest with 4 of material 3, while {2, 1, 15} is a
    // silver chest with 15 diamonds and needs no id. Chest kinds 0, 1 and 2 map to play_gold,
    // play_silver and play_wood.
    const VariantList items{VariantList{5, 0, 3, 4}, VariantList{2, 1, 15}, VariantList{4, 2, 900, 1},
                            VariantList{7, 1, 6}};
    BaseResult* page = fullPage(0, 0, items);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(finish(page));
    const char* enters[] = {"play_gold", "play_silver", "play_wood", "play_silver"};
    for (int i = 0; i < 4; ++i) {
        ResultBox* box = page->getBox(i);
        EXPECT_EQ(lastRun(box), enters[i]) << i;
        EXPECT_TRUE(box->getIsEffect()) << i;
        EXPECT_NE(box->getChildByTag(ResultBox::kContentTag), nullptr) << i;
    }
    // Null when the chest is empty or holds another type of icon. Chest 2 holds equipment, so it
    // is left out of the checks that follow.
    auto icon = [page](int box) {
        return dynamic_cast<StackMaterialIconItem*>(page->getBox(box)->getChildByTag(ResultBox::kContentTag));
    };
    ASSERT_NE(icon(0), nullptr);
    EXPECT_EQ(icon(0)->getMaterialID(), 3);
    EXPECT_EQ(LabelText::get(icon(0)->getChildByTag(StackMaterialIconItem::kCountTag)), "4");
    ASSERT_NE(icon(1), nullptr);
    EXPECT_EQ(LabelText::get(icon(1)->getChildByTag(StackMaterialIconItem::kCountTag)), "15") << "diamonds";
    ASSERT_NE(icon(3), nullptr);
    EXPECT_EQ(LabelText::get(icon(3)->getChildByTag(StackMaterialIconItem::kCountTag)), "6") << "rift coins";
    for (int i = 4; i < ResultBoxTab::kBoxCount; ++i) {
        EXPECT_EQ(lastRun(page->getBox(i)), "play_enter_none") << i;
        EXPECT_FALSE(page->getBox(i)->getIsEffect()) << i;
    }
    // The comparison adds 1 for each matching file. Four entries must give four opening sounds,
    // though the row has more chests than that.
    int opened = 0;
    for (const std::string& file : effects()) opened += file == ResultBox::kOpenSound;
    EXPECT_EQ(opened, 4);
}

TEST_F(ResultPageTest, AChestOfAnotherKindOpensAtOnceAndTheNextFollows) {
    // Chest kind 5 has no opening timeline, so nothing would ever report its end. The page must
    // mark it opened, show its goods and move on by itself, or the gold chest after it would never
    // open.
    BaseResult* page = fullPage(0, 0, {VariantList{5, 5, 3, 1}, VariantList{5, 0, 3, 1}});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(finish(page));
    EXPECT_EQ(lastRun(page->getBox(0)), "play_enter_none") << "no opening timeline";
    EXPECT_TRUE(page->getBox(0)->getIsEffect());
    EXPECT_NE(page->getBox(0)->getChildByTag(ResultBox::kContentTag), nullptr);
    EXPECT_EQ(lastRun(page->getBox(1)), "play_gold");
}

TEST_F(ResultPageTest, FifteenEntriesOpenTheFourteenChestsOfTheRowAndThenFinish) {
    VariantList items;
    // One entry more than the row can hold, with i % 3 cycling through gold, silver and wood.
    for (int i = 0; i < 15; ++i) items.push_back(VariantList{5, i % 3, 1, 1});
    BaseResult* page = fullPage(0, 0, items);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(finish(page));
    for (int i = 0; i < ResultBoxTab::kBoxCount; ++i) EXPECT_TRUE(page->getBox(i)->getIsEffect()) << i;
    // The index ends one past the last chest, which is where the opening has to stop although an
    // entry is still left over; going on would ask for a chest that doesn't exist.
    EXPECT_EQ(page->getBoxIndex(), ResultBoxTab::kBoxCount);
}

TEST_F(ResultPageTest, EntriesTooShortForTheirGoodsAreLeftOut) {
    // The length needed depends on the goods. {5, 0, 3} lacks its count, 7 isn't a list at all and
    // the animal has too few values, so those three are dropped. {9, 0} is shorter than any of the
    // dropped lists and still stays, as energy needs no more.
    const VariantList items{VariantList{5, 0, 3}, Variant(7), VariantList{3, 1, 2, 900, 1, 1}, VariantList{11, 2, 4},
                            VariantList{9, 0}};
    BaseResult* page = fullPage(0, 0, items);
    ASSERT_NE(page, nullptr);
    // The animal of six values was not credited either, so it is not shown.
    ASSERT_EQ(page->getItems().size(), 2u);
    EXPECT_EQ(page->getItems()[0], Variant(VariantList{11, 2, 4}));
    EXPECT_TRUE(app.log().contains("left out an entry of 3 values"));
    ASSERT_TRUE(finish(page));
    // The kept entries close up: the fruit was fourth in the list but opens in chest 0, and energy
    // follows in chest 1.
    EXPECT_NE(page->getBox(0)->getChildByTag(ResultBox::kContentTag), nullptr) << "the rage fruit";
    EXPECT_EQ(page->getBox(1)->getChildByTag(ResultBox::kContentTag), nullptr) << "energy shows nothing";
}

TEST_F(ResultPageTest, AnAnimalChestWaitsForTheCardToClose) {
    // An animal entry is the goods kind 3 and the chest kind, followed by the animal's own values
    // in their usual order.
    VariantList animalEntry{3, 0};
    const Variant animalDesc = animal(0, 777, 2, 0, 1);
    for (const Variant& value : animalDesc.asList()) animalEntry.push_back(value);
    BaseResult* page = fullPage(0, 0, {animalEntry, VariantList{5, 1, 3, 1}});
    ASSERT_NE(page, nullptr);
    AnimalCardLayer* card = nullptr;
    for (int i = 0; i < 3000 && !card; ++i) {
        app.step();
        // The card is looked for among the children of the scene, not of the page, since that is
        // where the chest puts it.
        for (engine::Node* child : scene->getChildren())
            if (auto* c = dynamic_cast<AnimalCardLayer*>(child)) card = c;
    }
    ASSERT_NE(card, nullptr);
    // The card reports back to the chest that opened it, and that link lets the row continue once
    // the card is closed.
    EXPECT_EQ(card->getDelegate(), page->getBox(0));
    // Even after the card has played to its end the row stands still; only a tap that closes it
    // lets the silver chest open.
    app.stepSeconds(3);
    EXPECT_TRUE(card->isFinished());
    EXPECT_EQ(page->getBoxIndex(), 0) << "the second chest waits";
    EXPECT_NE(lastRun(page->getBox(1)), "play_silver");
    app.tap({100, 100});
    app.stepSeconds(1);
    EXPECT_EQ(lastRun(page->getBox(1)), "play_silver");
    EXPECT_TRUE(finish(page));
}

TEST_F(ResultPageTest, AnimalAndEquipmentChestsShowTheGoodsIconsOfAMail) {
    // The goods icons, told apart from the list icons by their size.
    const auto icon = [](const char* root, int side) {
        return std::string("{\"format\": \"uilx\", \"version\": 1, \"root\": {\"class\": \"") + root +
               "\", \"properties\": {\"size\": [" + std::to_string(side) + ", " + std::to_string(side) + "]}}}";
    };
    // The layouts are written before the page exists, so the chests find them when they create
    // their icons.
    writeLayout("Elm_AnimalIcon.uilx", icon("AnimalIconItem", 64));
    writeLayout("Elm_EquipIcon.uilx", icon("EquipIconItem", 72));
    VariantList animalEntry{3, 1};
    const Variant animalDesc = animal(0, 777, 2, 0, 1);
    for (const Variant& value : animalDesc.asList()) animalEntry.push_back(value);
    BaseResult* page = fullPage(0, 0, {VariantList{4, 0, 900, 1}, animalEntry});
    ASSERT_NE(page, nullptr);
    engine::Node* shown = nullptr;
    // Chests open in order, so once the second one shows its goods the first one's equipment is
    // already there and both can be checked on the same frame.
    for (int i = 0; i < 3000 && !shown; ++i) {
        app.step();
        shown = page->getBox(1)->getChildByTag(ResultBox::kContentTag);
    }
    engine::Node* equipment = page->getBox(0)->getChildByTag(ResultBox::kContentTag);
    ASSERT_NE(dynamic_cast<EquipIconItem*>(equipment), nullptr);
    EXPECT_EQ(equipment->getContentSize(), engine::Size(72, 72));
    ASSERT_NE(dynamic_cast<AnimalIconItem*>(shown), nullptr);
    EXPECT_EQ(shown->getContentSize(), engine::Size(64, 64));
}

TEST_F(ResultPageTest, TapsAreRefusedUntilTheChestsAreOpenAndTheTapLeavesForTheHub) {
    ResultScene* result = openResult();
    replyToSettlement(stageReply({VariantList{5, 0, 3, 1}}));
    app.step(2);
    BaseResult* page = pageOf(result);
    ASSERT_NE(page, nullptr);
    // Clears the sounds made so far, so the confirm counts below belong to this page's taps alone.
    engine::SimpleAudioEngine::getInstance()->clearJournal();
    for (int i = 0; i < 3000 && !page->getIsFinised(); ++i) {
        // Taps every 50th frame, so that attempts fall into many phases of the run: stars, coins
        // and chests. None may sound, reset the record or leave.
        if (i % 50 == 0) app.tap({284, 160});
        app.step();
    }
    ASSERT_TRUE(page->getIsFinised());
    const std::vector<std::string> beforeTap = effects();
    EXPECT_EQ(std::count(beforeTap.begin(), beforeTap.end(), "SE_button_confirm.mp3"), 0);
    EXPECT_TRUE(adventure()->getIsRunningAdventure());
    EXPECT_EQ(hubs, 0);

    app.tap({284, 160});
    // The accepted tap turns the finished flag off again, and that is what makes the page refuse
    // the second tap below.
    EXPECT_FALSE(page->getIsFinised());
    EXPECT_FALSE(page->getChildByTag(BaseResult::kHintTag)->isVisible());
    EXPECT_FALSE(adventure()->getIsRunningAdventure()) << "the record was reset";
    EXPECT_EQ(adventure()->getAdvStageID(), 3) << "the ids stay for the way back";
    EXPECT_EQ(lastRun(page), "play_exit");
    // The hub isn't entered by the tap itself but after play_exit has run, within the half second
    // stepped below.
    EXPECT_EQ(hubs, 0);
    app.tap({284, 160});
    app.stepSeconds(0.5);
    EXPECT_EQ(hubs, 1);
    EXPECT_EQ(scenes->getM_ResultType(), 0);
    const std::vector<std::string> files = effects();
    EXPECT_EQ(std::count(files.begin(), files.end(), "SE_button_confirm.mp3"), 1) << "one tap counted";
}

}  // namespace

namespace {

// Uses the shared fixture as it is, for tests that need no page built by hand.
class ResultHolderTest : public ResultTest {};

TEST_F(ResultHolderTest, TheHintFlashesForAsLongAsItIsShown) {
    ResultScene* scene = openResult();
    replyToSettlement(stageReply());
    app.step(2);
    BaseResult* page = pageOf(scene);
    ASSERT_TRUE(finish(page));
    engine::Node* hint = page->getChildByTag(BaseResult::kHintTag);
    // Three seconds is long enough to show that the flash repeats and doesn't end after one pass.
    app.stepSeconds(3);
    EXPECT_TRUE(timelines(hint)->isRunning());
    EXPECT_EQ(timelines(hint)->getRunningTimelineName(), "flash");
}

TEST_F(ResultHolderTest, TheChallengeHolderTakesItsPageSwallowsNothingAndPausesOnce) {
    // Type 2 builds nothing of its own, so the scene is empty and the holder can be put together
    // by hand.
    ResultScene* scene = openResult(2);
    ResultLayer* holder = ResultLayer::create();
    BaseResult* page = BaseResult::create();
    holder->addChild(page, 0, 0);
    scene->addChild(holder);
    // Setup comes after the page has been added, because the holder takes its page from its
    // children.
    holder->setupWithScene(scene);
    EXPECT_EQ(holder->getPage(), page);
    EXPECT_EQ(holder->getResultScene(), scene);
    EXPECT_TRUE(holder->getScheduler()->isUpdateScheduled(holder));

    int heard = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&heard](engine::Touch*, engine::Event*) {
        ++heard;
        return true;
    };
    // This listener stands for whatever lies beneath the holder. It hears the tap only if the
    // holder lets it through.
    scene->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
    app.tap({100, 100});
    EXPECT_EQ(heard, 1) << "a touch it does not claim goes on";
    // The callback holds a reference to the local heard, so the listener must be gone before this
    // function returns.
    scene->getEventDispatcher()->removeEventListener(below);

    // Pausing and resuming are each called twice, since a repeated call must leave the holder in
    // the same state as a single one.
    holder->pauseLayer();
    holder->pauseLayer();
    EXPECT_TRUE(holder->isPaused());
    EXPECT_FALSE(holder->isRunning());
    holder->resumeLayer();
    holder->resumeLayer();
    EXPECT_FALSE(holder->isPaused());
    EXPECT_TRUE(holder->isRunning());
}

}  // namespace
