// The world map: world buttons by unlock and level, the normal and elite
// stage maps' states, the bag check when the page comes back, and the
// world change during which presses are ignored.

#include "HubScreenFixture.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/BattleGroup/BattleLayerCommon.h"
#include "UIScene/BattleGroup/EliteBattleLayerCommon.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "UIScene/PlainPageLayer.h"
#include "engine/controls/ScrollView.h"
#include "engine/ui/ImageMenuItem.h"

using namespace hubtest;

namespace {

// Opens world maps from a small stage table of its own. unlock() sets the player's progress and
// has to come before open(), since the checks read the state a map shows once it is built.
class BattleLayerTest : public HubScreenTest {
protected:
    void SetUp() override {
        HubScreenTest::SetUp();
        // Four worlds of five stages; stages 2 and 4 are bosses.
        VariantList worlds;
        for (int world = 0; world < 4; ++world) {
            VariantList stages;
            for (int stage = 0; stage < 5; ++stage)
                stages.push_back(VariantList{VariantMap{{"IsBossLevel", stage == 2 || stage == 4}}});
            worlds.push_back(stages);
        }
        writeTable("AdvIndex.plist", worlds);
    }
    // Normal and elite maps are the same class under the same tag. A later open() puts another map
    // there, so a pointer from an earlier call should not be used after it unless a reference is
    // held.
    BattleLayer* open(int world, bool elite = false) {
        if (elite)
            scene->showEliteBattleLayer(world);
        else
            scene->showBattleLayer(world);
        auto* map = dynamic_cast<BattleLayer*>(scene->getChildByTag(UI_TAG_LAYER));
        EXPECT_NE(map, nullptr);
        return map;
    }
    static engine::ImageMenuItem* worldButton(BattleLayer* map, int tag) {
        return dynamic_cast<engine::ImageMenuItem*>(map->getChildByTag(BattleLayer::kWorldMenuTag)->getChildByTag(tag));
    }
    // Serves the elite maps too, where the stage buttons are found under the same menu tag; the
    // button's tag is the stage number.
    static engine::MenuItem* stageButton(engine::Node* stageMap, int stage) {
        return dynamic_cast<engine::MenuItem*>(
            stageMap->getChildByTag(BattleLayerCommon::kStageMenuTag)->getChildByTag(stage));
    }
    // Counts all children with the tag, because getChildByTag hands back a single node and would
    // hide a duplicate.
    static int childrenTagged(engine::Node* node, int tag) {
        int count = 0;
        for (engine::Node* child : node->getChildren()) count += child->getTag() == tag;
        return count;
    }
    // The star bar added under a stage button, or null.
    static engine::Node* starBar(engine::Node* button) {
        // Tries the three bar pictures on each child, so a bar is found whatever its star count.
        // Other children, such as the flag, are passed over.
        for (engine::Node* child : button->getChildren())
            for (int stars = 1; stars <= 3; ++stars)
                if (showsFrame(child, "level_star_" + std::to_string(stars) + ".png")) return child;
        return nullptr;
    }
    // Progress is packed as world * 10000 + stage * 100, so unlock(3, 4, 30) sends 30400 and level
    // 30. Step entry 3 at 1 marks the elite introduction as seen, and entry 6 at 1 is the explore
    // step already done, so neither gets in the way of a test.
    void unlock(int world, int stage, int level, int eliteWorld = 0, int eliteStage = 0) {
        status({{"curstage", world * 10000 + stage * 100},
                {"curelitestage", eliteWorld * 10000 + eliteStage * 100},
                {"tutorialsteplist", VariantList{0, 0, 0, 1, 0, 0, 1}}},
               level);
    }
};

}  // namespace

TEST_F(BattleLayerTest, AWorldLockedByLevelShowsTheLockLookAndOneLockIconEvenWhenCheckedTwice) {
    // Progress has reached world 3, so worlds 1 and 2 are unlocked by stage and the level alone
    // decides: 5 is enough for world 1 but not for world 2.
    unlock(3, 0, 5);
    BattleLayer* map = open(0);
    ASSERT_NE(map, nullptr);
    engine::ImageMenuItem* locked = worldButton(map, 2);
    EXPECT_FALSE(locked->isEnabled());
    EXPECT_TRUE(showsFrame(locked->getDisabledImage(), "Button_world_2_lock.png"));
    // Opening the map has already run this check once. A second run with the same progress must
    // not put another icon on top of the first.
    map->checkWorldButtonLock(3, 0);
    EXPECT_EQ(childrenTagged(locked, BattleLayer::kLockIconTag), 1);

    EXPECT_TRUE(worldButton(map, 1)->isEnabled()) << "level 5 reaches world 1";
    // The shown world's button is disabled too, but for another reason, so it must not take the
    // lock picture.
    EXPECT_FALSE(worldButton(map, 0)->isEnabled()) << "the shown world";
    EXPECT_FALSE(showsFrame(worldButton(map, 0)->getDisabledImage(), "Button_world_0_lock.png"));
}

TEST_F(BattleLayerTest, AWorldNotYetUnlockedHasTheLockLookButNoLockIconAtAHighLevel) {
    // The reverse of the test above: level 30 is high enough, but progress stands at world 1,
    // stage 2, so world 2 is not reached. The icon stands for a level lock, hence none here, while
    // the lock picture is used for both causes.
    unlock(1, 2, 30);
    BattleLayer* map = open(0);
    ASSERT_NE(map, nullptr);
    engine::ImageMenuItem* ahead = worldButton(map, 2);
    EXPECT_FALSE(ahead->isEnabled());
    EXPECT_TRUE(showsFrame(ahead->getDisabledImage(), "Button_world_2_lock.png"));
    EXPECT_EQ(childrenTagged(ahead, BattleLayer::kLockIconTag), 0);
    EXPECT_TRUE(worldButton(map, 1)->isEnabled());
}

TEST_F(BattleLayerTest, NormalStagesShowTheirStateByWorldWithTheFlagOnTheNextStage) {
    unlock(1, 2, 30);
    // 400 is world 0, stage 4 (0 * 10000 + 4 * 100). Stage 2, the other boss, gets no stars on
    // record, so its bar falls back to one star.
    PlayerManager::getInstance()->setLevelStar(400, 3);

    // A cleared world: only the bosses, with their stars (0 stars shows one).
    BattleLayerCommon* cleared = open(0)->getBattleLayer();
    ASSERT_NE(cleared, nullptr);
    // Stages that are done and have no boss disappear from a normal map; the elite maps below keep
    // theirs.
    for (int stage : {0, 1, 3}) EXPECT_FALSE(stageButton(cleared, stage)->isVisible()) << stage;
    ASSERT_NE(starBar(stageButton(cleared, 2)), nullptr);
    EXPECT_TRUE(showsFrame(starBar(stageButton(cleared, 2)), "level_star_1.png"));
    EXPECT_TRUE(showsFrame(starBar(stageButton(cleared, 4)), "level_star_3.png"));
    // The next stage to play lies in world 1, so this map has nowhere to put the flag.
    EXPECT_EQ(cleared->getFlag(), nullptr);

    // The frontier world.
    BattleLayerCommon* frontier = open(1)->getBattleLayer();
    ASSERT_NE(frontier, nullptr);
    EXPECT_FALSE(stageButton(frontier, 0)->isVisible());
    EXPECT_FALSE(stageButton(frontier, 1)->isVisible());
    EXPECT_TRUE(stageButton(frontier, 2)->isEnabled());
    ASSERT_NE(frontier->getFlag(), nullptr);
    // On a normal map the flag hangs on the map itself, not on the stage button as on the elite
    // maps.
    EXPECT_EQ(frontier->getFlag()->getParent(), frontier);
    EXPECT_FALSE(stageButton(frontier, 3)->isEnabled());
    EXPECT_FALSE(stageButton(frontier, 4)->isEnabled());

    // A world ahead.
    BattleLayerCommon* ahead = open(2)->getBattleLayer();
    ASSERT_NE(ahead, nullptr);
    for (int stage = 0; stage < 5; ++stage) EXPECT_FALSE(stageButton(ahead, stage)->isEnabled()) << stage;
}

// Progress alone does not open the first stage of a world. Stage 0 of world 2 is next in both
// halves of the test; level 5 keeps it shut and level 9 opens it and raises the flag.
TEST_F(BattleLayerTest, TheFirstStageOfANewWorldBelowItsLevelIsLockedWithoutAFlag) {
    unlock(2, 0, 5);
    BattleLayerCommon* stages = open(2)->getBattleLayer();
    ASSERT_NE(stages, nullptr);
    EXPECT_FALSE(stageButton(stages, 0)->isEnabled());
    EXPECT_EQ(stages->getFlag(), nullptr);

    unlock(2, 0, 9);
    // Fetches the map again, because the lock state belongs to the map opened at level 5 and the
    // pointer to it is out of date.
    stages = open(2)->getBattleLayer();
    ASSERT_NE(stages, nullptr);
    EXPECT_TRUE(stageButton(stages, 0)->isEnabled());
    EXPECT_NE(stages->getFlag(), nullptr) << "at the world's level the flag is up";
}

TEST_F(BattleLayerTest, TheEliteSwitchIsOffOnTheFourthWorldAndAboveTheUnlockedEliteWorld) {
    struct Case {
        int world, eliteWorld;
        bool enabled;
    };
    // World 1 with elite world 0 is above the elite progress, so the switch is off; world 2 with
    // elite world 2 is level with it, so it is on. World 3 stays off even though elite world 3 is
    // reached.
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{3, 3, false}, Case{2, 2, true}}) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        unlock(3, 4, 30, c.eliteWorld, 0);
        // Has to follow unlock(), whose step list puts this step at 1. At 0 the mark shows
        // wherever the switch is open, so it can be compared with the same flag.
        PlayerManager::getInstance()->setEliteTutorialStep(0);
        BattleLayer* map = open(c.world);
        ASSERT_NE(map, nullptr);
        // The switch sits in the same menu as the world buttons, under tag 20, clear of the world
        // numbers.
        auto* eliteSwitch =
            dynamic_cast<engine::MenuItem*>(map->getChildByTag(BattleLayer::kWorldMenuTag)->getChildByTag(20));
        EXPECT_EQ(eliteSwitch->isEnabled(), c.enabled);
        EXPECT_EQ(map->getChildByTag(BattleLayer::kEliteMarkTag)->isVisible(), c.enabled)
            << "elite tutorial step 0 marks an open switch";
    }
}

TEST_F(BattleLayerTest, EliteStagesKeepTheirButtonsAndAFrontierWithAStarShowsItsBar) {
    // The elite introduction's first row.
    writeTable(TutorialManager::kEliteTable, VariantList{VariantList{VariantMap{{"QelName", "EliteTalk"}}}});
    setConstants({});
    // Elite progress at world 0, stage 2 (value 200): stages 0 and 1 are done, 2 is the frontier,
    // 3 and 4 are still locked.
    unlock(3, 4, 30, 0, 2);
    EliteBattleLayerCommon* elite = open(0, true)->getEliteBattleLayer();
    ASSERT_NE(elite, nullptr);
    engine::Node* menu = elite->getChildByTag(EliteBattleLayerCommon::kStageMenuTag);
    // Takes any child that is not a one-star bar for the flag. A bar with two or three stars would
    // count as well, so the result is meaningful only after starBar() has returned null for the
    // same button.
    auto flagOn = [](engine::Node* button) {
        for (engine::Node* child : button->getChildren())
            if (!dynamic_cast<engine::Sprite*>(child) || !showsFrame(child, "level_star_1.png")) return true;
        return false;
    };
    // No elite stars were recorded for stages 0 and 1, yet as finished stages they carry a bar.
    EXPECT_NE(starBar(menu->getChildByTag(0)), nullptr);
    EXPECT_NE(starBar(menu->getChildByTag(1)), nullptr);
    EXPECT_EQ(starBar(menu->getChildByTag(2)), nullptr);
    EXPECT_TRUE(flagOn(menu->getChildByTag(2))) << "the frontier without a star has the flag";
    EXPECT_FALSE(stageButton(elite, 3)->isEnabled());
    // Finished elite stages stay on the map even without a boss, unlike on a normal map, where
    // stages 0, 1 and 3 would be hidden.
    for (int stage = 0; stage < 5; ++stage) EXPECT_TRUE(menu->getChildByTag(stage)->isVisible());
    EXPECT_EQ(scene->getChildByTag(TutorialManager::kPageTag), nullptr) << "the introduction was seen";

    // 200 is world 0, stage 2, the frontier itself. With a star on record it shows its bar
    // although progress has not moved on.
    PlayerManager::getInstance()->setEliteStar(200, 1);
    // Undoes the 1 that unlock() gave the elite step, so opening the map brings up the
    // introduction. Both values have to be set before the map is opened.
    PlayerManager::getInstance()->setEliteTutorialStep(0);
    elite = open(0, true)->getEliteBattleLayer();
    ASSERT_NE(elite, nullptr);
    EXPECT_NE(starBar(elite->getChildByTag(EliteBattleLayerCommon::kStageMenuTag)->getChildByTag(2)), nullptr);
    EXPECT_NE(dynamic_cast<TutorialLayer*>(scene->getChildByTag(TutorialManager::kPageTag)), nullptr)
        << "the elite introduction below step 1";
}

TEST_F(BattleLayerTest, TheMapCentresTheFocusStageClampedToItsEndsOrTheLastStagePlayedInThatWorld) {
    unlock(3, 0, 30);
    auto scrollOf = [](BattleLayer* map) { return dynamic_cast<engine::ScrollView*>(map->getChildByTag(0)); };
    struct Case {
        const char* name;
        int focus;      // -1: none
        int lastWorld;  // of the last stage played, stage 2
        char where;     // 'h' upper end, 'l' lower end, 'c' centred, 's' as opened
    };
    // World 1's map is wider than its view; the first stage sits left of the
    // view's centre and the last one within half a view of the map's end.
    const Case cases[] = {
        {"first stage", 0, 0, 'h'},
        {"middle stage", 2, 0, 'c'},
        {"last stage", 4, 0, 'l'},
        {"no focus, last played here", -1, 1, 'c'},
        {"no focus, played elsewhere", -1, 0, 's'},
    };
    // World 1 is opened with the last stage played in world 0 and no focus, so the map is left as
    // it opens. That offset is the reference for the last case.
    PlayerManager::getInstance()->setLastWorld(0);
    scene->showBattleLayer(1);
    BattleLayer* first = dynamic_cast<BattleLayer*>(scene->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(first, nullptr);
    // Kept as a number, because the map it comes from is replaced in the loop below.
    const float opened = scrollOf(first)->getContentOffset().x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // World and stage are set before the map is opened, as the map picks its position while
        // opening. Stage 2 is the same in all cases; the world decides whether it counts.
        PlayerManager::getInstance()->setLastWorld(c.lastWorld);
        PlayerManager::getInstance()->setLastStage(2);
        if (c.focus >= 0)
            scene->showBattleLayerWithFocusStageID(1, c.focus);
        else
            scene->showBattleLayer(1);
        auto* map = dynamic_cast<BattleLayer*>(scene->getChildByTag(UI_TAG_LAYER));
        ASSERT_NE(map, nullptr);
        engine::ScrollView* view = scrollOf(map);
        ASSERT_NE(view, nullptr);
        const float low = view->minContainerOffset().x;
        const float high = view->maxContainerOffset().x;
        // Without room to scroll both ends would be equal and the clamping checks would prove
        // nothing.
        ASSERT_LT(low, high);
        // With no focus the last stage played, 2, is the one that would be centred.
        const int stage = c.focus >= 0 ? c.focus : 2;
        // The offset that puts the stage in the middle of the view, before clamping. It is
        // negative because the map moves left: a stage at x = 700 in a view 568 wide gives -(700 -
        // 284) = -416.
        const float centred =
            -(map->getBattleLayer()->getHorizontalPositionByStageID(stage) - view->getViewSize().width / 2);
        const float x = view->getContentOffset().x;
        switch (c.where) {
            case 'h':
                // Makes sure that centring really would overshoot this end; otherwise the equality
                // below could hold without any clamping. The lower end is checked in the same way.
                EXPECT_GT(centred, high);
                EXPECT_FLOAT_EQ(x, high);
                break;
            case 'l':
                EXPECT_LT(centred, low);
                EXPECT_FLOAT_EQ(x, low);
                break;
            case 'c':
                // Strictly inside both ends, so that the offset is the product of centring and not
                // of a clamp.
                ASSERT_GT(centred, low);
                ASSERT_LT(centred, high);
                EXPECT_FLOAT_EQ(x, centred);
                break;
            default:
                EXPECT_FLOAT_EQ(x, opened);
                // Shows that the map really was left alone: the offset as opened must differ from
                // the one that centres stage 2.
                EXPECT_NE(x, centred) << "stage 2 was played in another world";
                break;
        }
    }
}

TEST_F(BattleLayerTest, WhenThePageComesBackAFullStoreShowsItsNotice) {
    struct Case {
        const char* name;
        int petmax, equipmax;
        const char* notice;
    };
    // A capacity of 0 makes a store full whatever it holds, so no animals or equipment need to be
    // set up. With 50 in both there is room, and no notice is due.
    for (const Case& c : {Case{"animals", 0, 50, "AnimalHouseFullAlert"},
                          Case{"equipment", 50, 0, "EquipHouseFullAlert"}, Case{"room in both", 50, 50, nullptr}}) {
        SCOPED_TRACE(c.name);
        unlock(1, 0, 20);
        BattleLayer* map = open(0);
        ASSERT_NE(map, nullptr);
        // The dialog pauses the map beneath it. Coming back from it is what sets off the bag
        // check.
        scene->showEliteCountDialog();
        ASSERT_TRUE(map->isPaused());
        // The capacities change while the map is paused, so the notice can't stem from the map's
        // opening; it has to come from the check made on return.
        status({{"curstage", 10000}, {"petmax", c.petmax}, {"equipmax", c.equipmax}}, 20);

        scene->returnFromDialog();
        // A notice takes the map's place under the same tag. If the map is still there, the cast
        // gives null, as a BattleLayer is not a plain page.
        auto* notice = dynamic_cast<PlainPageLayer*>(scene->getChildByTag(UI_TAG_LAYER));
        if (c.notice) {
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->getName(), c.notice);
        } else {
            EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), map);
            // With room in both stores the map must also be woken up again, or it would stay
            // frozen after the dialog.
            EXPECT_FALSE(map->isPaused());
        }
    }
}

TEST_F(BattleLayerTest, DuringAWorldChangePressesAreIgnoredUntilTheNextWorldOpens) {
    unlock(3, 0, 30);
    BattleLayer* map = open(0);
    ASSERT_NE(map, nullptr);
    // Holds the old map past its replacement, so that no new map can take its address and the
    // comparison with the next one is reliable.
    engine::RefPtr<BattleLayer> keep(map);
    // Starts the change to world 1. The map stays on screen for a while, and this is the time in
    // which a further press could do harm.
    map->changeWorld(worldButton(map, 1));
    EXPECT_TRUE(map->getButtonPressed());
    // The second world press must not redirect a change under way: the target stays 1 and does not
    // become 2.
    map->changeWorld(worldButton(map, 2));
    EXPECT_EQ(map->getTargetWorld(), 1);
    // A stage press would open a pop-up and the close press would leave for the home page. Either
    // would replace the map under its tag, so the map still being there shows that both were
    // ignored.
    map->getBattleLayer()->battlePressed(stageButton(map->getBattleLayer(), 0));
    map->closePress(nullptr);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), map) << "no pop-up, no home page";

    // Long enough for the change to run out and the next map to open.
    app.stepSeconds(0.4);
    auto* next = dynamic_cast<BattleLayer*>(scene->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, map);
    EXPECT_EQ(AccountManager::sharedAccountManager()->getCurrentWorld(), 1);

    // The block ends with the old map: the same kind of press works on the new one and opens stage
    // 0 of world 1.
    next->getBattleLayer()->battlePressed(stageButton(next->getBattleLayer(), 0));
    auto* stage = dynamic_cast<StageLayer*>(scene->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getWorld(), 1);
    EXPECT_EQ(stage->getStage(), 0);
}

// The shipped layouts bind their buttons: a tap on a stage of the map opens
// its pop-up, and the pop-up's back button returns to the map at that stage.
TEST_F(BattleLayerTest, TappingAStageOnTheShippedMapOpensItsPopUpAndItsBackButtonReturns) {
    // The two buttons that are tapped need these pictures, and the tap points are worked out from
    // the buttons' sizes.
    for (const char* frame : {"Button_stage_2.png", "Button_back.png"}) addFrame(frame);
    unlock(0, 2, 20);
    BattleLayer* map = open(0);
    ASSERT_NE(map, nullptr);
    engine::Node* button = stageButton(map->getBattleLayer(), 2);
    ASSERT_NE(button, nullptr);
    const engine::Vec2 centre(button->getContentSize().width / 2, button->getContentSize().height / 2);
    // The centre is half the button's size in its own space; converting it takes the map's
    // scrolling into account, so the tap lands wherever the button currently is. Going through the
    // touch path, and not calling battlePressed(), is what tests the binding in the layout.
    app.tap(button->convertToWorldSpace(centre));
    auto* stage = dynamic_cast<StageLayer*>(scene->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getStage(), 2);

    engine::Node* back = stage->getChildByTag(StageLayer::kMenuTag)->getChildByTag(0);
    app.tap(
        back->convertToWorldSpace(engine::Vec2(back->getContentSize().width / 2, back->getContentSize().height / 2)));
    EXPECT_NE(dynamic_cast<BattleLayer*>(scene->getChildByTag(UI_TAG_LAYER)), nullptr);
    // The pop-up has left its stage behind as the last one played, which is what lets the map
    // return to that place.
    EXPECT_EQ(PlayerManager::getInstance()->getLastStage(), 2u);
}

// The elite maps carry a fourth world button: once the elite frontier
// reaches it, it opens the fourth world's elite map, which has no stages.
TEST_F(BattleLayerTest, TheFourthWorldButtonOfTheEliteMapsOpensItsMap) {
    // Normal and elite progress both stand at world 3, stage 0 (value 30000), which the fourth
    // elite button needs in order to be enabled.
    unlock(3, 0, 30, 3, 0);
    BattleLayer* map = open(2, true);
    ASSERT_NE(map, nullptr);
    engine::RefPtr<BattleLayer> keep(map);
    ASSERT_NE(worldButton(map, 3), nullptr);
    ASSERT_TRUE(worldButton(map, 3)->isEnabled());
    map->changeWorld(worldButton(map, 3));
    app.stepSeconds(0.4);
    auto* next = dynamic_cast<BattleLayer*>(scene->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, map);
    EXPECT_TRUE(next->getIsElitType());
    // Elite worlds are kept as 100 plus the world number, so world 3 becomes 103, while the normal
    // world 1 above was stored as plain 1.
    EXPECT_EQ(AccountManager::sharedAccountManager()->getCurrentWorld(), 103);
    engine::Node* stages = next->getEliteBattleLayer();
    ASSERT_NE(stages, nullptr);
    // The stage menu has to exist even with nothing in it: the map opens without stages instead of
    // failing.
    EXPECT_TRUE(stages->getChildByTag(BattleLayerCommon::kStageMenuTag)->getChildren().empty());
    EXPECT_FALSE(worldButton(next, 3)->isEnabled()) << "the shown world's own button";
}
