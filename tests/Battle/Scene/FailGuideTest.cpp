// The fail guide's measures and hints and where its button leads, and the
// challenge help overlay.

#include <cmath>

#include "Battle/Scene/ChallengeHelpLayer.h"
#include "Battle/Scene/FailGuideLayer.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "SceneFixture.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

class FailGuideTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The tests compare tip text and read the last sound played, so the language is fixed,
        // effects are unmuted before the sound switches are reloaded, and the audio journal starts
        // empty.
        LocalizationManager::getInstance()->setLocalName("en");
        AccountManager::sharedAccountManager()->setMuteEffect(false);
        SoundController::getInstance()->reloadSwitches();
        engine::SimpleAudioEngine::getInstance()->reset();
    }
    // Two owned animals in team 0 (levels 5 and 4, rare 1 and 0, one piece
    // of equipment) and one member the player does not own.
    static void loadTeam(int playerExp) {
        // Each petlist row ends in the id that teamlist names: 601 and 602 have rows, 999 has
        // none, and -1 leaves a place empty. The 9001 in the first row names the one equiplist
        // entry. Teams 1 and 2 have no members, which other tests rely on.
        VariantMap status{
            {"exp", playerExp},
            {"petlist", VariantList{VariantList{0, 640, 1, 1, 9001, -1, -1, 3, 2, 0, 0, 0, 0, 0, 0, 0, 601},
                                    VariantList{1, 420, 0, 0, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 602}}},
            {"equiplist", VariantList{VariantList{9001, 0}}},
            {"teamlist",
             VariantList{VariantList{601, 602, 999, -1}, VariantList{-1, -1, -1, -1}, VariantList{-1, -1, -1, -1}}},
        };
        PlayerManager::getInstance()->loadPlayerStatus(status);
    }
    // The battle of that mode lost, its guide shown.
    FailGuideLayer* loseIn(const std::string& mode) {
        // Both flags are written for every mode, so a duel or rift from an earlier call does not
        // carry into this one. A name that matches none of the three leaves both flags false and
        // starts no adventure.
        GameModeRecords::destroyForTest();
        afterAnAdventure();
        if (mode == "adventure") runAdventure(1, 1);
        DualManager::getInstance()->setRunningDual(mode == "duel");
        RiftManager::getInstance()->setIsRuningRift(mode == "rift");
        TestScene* scene = startBattle();
        EXPECT_TRUE(loadFully(scene));
        scene->playLose();
        // The guide is looked for only after 2.1 seconds have passed since the loss. If it is not
        // among the scene's children the caller gets null and has to check for it.
        app.stepSeconds(2.1);
        for (engine::Node* child : scene->getChildren())
            if (auto* guide = dynamic_cast<FailGuideLayer*>(child)) return guide;
        return nullptr;
    }
};

TEST_F(FailGuideTest, TheFourMeasuresChooseTheHint) {
    struct Case {
        const char* name;
        float playerLevel;
        FailGuideLayer::TeamSums sums;  // N, L, S, Smax, X, R, E, Q
        int hint;
    };
    // Some rows differ in one value only. The same sums give hint 1 against player level 10 and
    // hint 0 against level 5. Q falling from 4 to 0 of 4 places moves the hint from 2 to 3, and
    // with no places at all it is 2 again.
    const Case cases[] = {
        {"skills behind", 10, {2, 20, 9, 34, 30, 6, 4, 2}, 1},
        {"the team at the player's level", 5, {2, 20, 9, 34, 30, 6, 4, 2}, 0},
        {"stars behind", 60, {2, 80, 100, 100, 30, 70, 4, 4}, 2},
        {"equipment behind", 60, {2, 80, 100, 100, 30, 70, 4, 0}, 3},
        {"no equipment places", 60, {2, 80, 100, 100, 30, 70, 0, 0}, 2},
        {"no owned animal", 10, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailGuideLayer::chooseHint(FailGuideLayer::measure(c.playerLevel, c.sums)), c.hint);
    }
    // The first row worked out: the average level 20/2 equals the player's 10, so level is 0;
    // skill 0.4353 equals 0.7 - 9/34; equip -0.2 equals 0.3 - 2/4. With all skills at most, skill
    // is 0.7 - 10/10 = -0.3.
    const FailGuideLayer::Measures m = FailGuideLayer::measure(10, cases[0].sums);
    EXPECT_FLOAT_EQ(m.level, 0.0f);
    EXPECT_NEAR(m.skill, 0.4353, 1e-4);
    EXPECT_FLOAT_EQ(m.star, -49.5f);
    EXPECT_NEAR(m.equip, -0.2, 1e-6);
    // Without animals the average level is 0/0, which is NaN in floating point. Ordered
    // comparisons with NaN are false, and the choice must still come out at hint 0 for such a
    // team.
    EXPECT_TRUE(std::isnan(FailGuideLayer::measure(10, {}).level));
    EXPECT_NEAR(FailGuideLayer::measure(10, {1, 10, 10, 10, 15, 3, 1, 1}).skill, -0.3, 1e-6) << "all skills at most";
}

TEST_F(FailGuideTest, TheTeamSumsCountOwnedAnimalsOnly) {
    loadTeam(150);
    const FailGuideLayer::TeamSums sums = FailGuideLayer::sumTeam(0);
    EXPECT_FLOAT_EQ(sums.animals, 2);
    EXPECT_FLOAT_EQ(sums.levels, 9);      // 5 + 4
    EXPECT_FLOAT_EQ(sums.skills, 6);      // 3 + 2 of two skills, 1 of one
    EXPECT_FLOAT_EQ(sums.skillsMax, 15);  // 5 + 2 + 2, 4 + 2
    // This is 15 for each of the two owned animals; counting 999 as well would give 45.
    EXPECT_FLOAT_EQ(sums.starBase, 30);
    EXPECT_FLOAT_EQ(sums.rareStars, 4);  // 1 + 1 + 1, 0 + 0 + 1
    EXPECT_FLOAT_EQ(sums.equipSlots, 1);
    EXPECT_FLOAT_EQ(sums.equipped, 1);
    EXPECT_FLOAT_EQ(FailGuideLayer::sumTeam(1).animals, 0);
}

TEST_F(FailGuideTest, ALostAdventureShowsItsHintAndReturnsToTheHubWithoutAResult) {
    loadTeam(1120);  // player level 5: the team is behind in skills
    FailGuideLayer* guide = loseIn("adventure");
    ASSERT_NE(guide, nullptr);
    // The two animals average level 9/2 = 4.5 against the player's 5 and hold 6 of 15 skill
    // levels.
    EXPECT_EQ(guide->getHint(), 1);
    EXPECT_EQ(engine::TimelineManager::fromNode(guide)->getLastRunTimelineName(), "arrange_guide_1");
    EXPECT_EQ(LabelText::get(guide->getChildByTag(FailGuideLayer::kTextTag)),
              LocalizationManager::getInstance()->getLocalStringByKey("FAIL_GUIDE_TEXT_1"));
    EXPECT_TRUE(guide->getChildByName("guide_1")->isVisible());
    EXPECT_FALSE(guide->getChildByName("guide_0")->isVisible());

    // The handler is called directly, with no sender. A lost adventure records no result: the hub
    // is there at once and the adventure no longer runs.
    guide->okPress(nullptr);
    EXPECT_TRUE(results.empty());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(scenes->getM_ResultType(), 0);
    EXPECT_FALSE(AdventureManager::getInstance()->getIsRunningAdventure());
    const auto plays = engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect);
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().file, "SE_button_cancel.mp3");
}

TEST_F(FailGuideTest, ALostDuelOrRiftGoesThroughItsResultSceneAsLost) {
    loadTeam(150);
    struct Case {
        const char* mode;
        std::vector<std::pair<int, bool>> results;
    };
    // The number is the one the result is recorded under, 1 for the duel and 3 for the rift. With
    // no mode running, nothing is recorded.
    const Case cases[] = {{"duel", {{1, false}}}, {"rift", {{3, false}}}, {"nothing", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        results.clear();
        FailGuideLayer* guide = loseIn(c.mode);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->getHint(), 0) << "teams 1 and 2 are empty";
        guide->okPress(nullptr);
        EXPECT_EQ(results, c.results);
    }
}

TEST_F(FailGuideTest, TheChallengeHelpShowsTheLevelsTipSwallowsTouchesAndResumesOnClose) {
    GameModeRecords::destroyForTest();
    afterAnAdventure();
    ChallengeManager::getInstance()->setIsRuningChallenge(true);
    ChallengeManager::getInstance()->currentStageID = 1;
    ChallengeManager::getInstance()->currentLevelID = 1;
    TestScene* scene = startBattle();
    ASSERT_TRUE(loadFully(scene));
    // The game is paused before the help opens, so the checks below can tell that stray taps leave
    // the pause alone and that the close button ends it.
    scene->pauseGame();
    scene->showChallengeHelp();
    ChallengeHelpLayer* help = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* h = dynamic_cast<ChallengeHelpLayer*>(child)) help = h;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getGameScene(), scene);
    EXPECT_EQ(LabelText::get(help->getChildByTag(ChallengeHelpLayer::kTipTextTag)),
              "Defeat two enemies in the air at once.");
    auto* picture = dynamic_cast<engine::Sprite*>(help->getChildByTag(ChallengeHelpLayer::kTipPictureTag));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->findSpriteFrameByName("Challenge_Tips_1_1.png"));

    // A listener below the overlay hears nothing.
    int heard = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    // The listener captures the local heard by reference, so it has to be removed before the test
    // returns. Only EXPECT checks stand between adding and removing it, since a failing ASSERT
    // would return early and leave it registered.
    below->onTouchBegan = [&heard](engine::Touch*, engine::Event*) {
        ++heard;
        return true;
    };
    scene->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
    app.tap({30, 30});
    app.tap({284, 160});
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(help->getParent(), scene);
    EXPECT_TRUE(scene->isGamePaused());

    // On the 568 by 320 screen this is about (477, 269).
    app.tap({0.84f * 568, 0.84f * 320});  // the close button
    EXPECT_FALSE(scene->isGamePaused());
    for (engine::Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<ChallengeHelpLayer*>(child), nullptr);
    scene->getEventDispatcher()->removeEventListener(below);
    const auto plays = engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect);
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().file, "SE_button_cancel.mp3");
}

}  // namespace
