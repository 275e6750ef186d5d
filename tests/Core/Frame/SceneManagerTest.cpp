/*
 * Exercises the switch between scenes: which scene counts as current, which one runs, and which
 * pages the hub opens after a battle. Factories set on the switch hand back recording scenes,
 * whose lists show both what was called and in which order. A change names the new scene as
 * current at once but runs it on the next frame, so it matters whether a test looks before or
 * after app.step(). On the way back from a battle the hub is prepared at that frame and tells the
 * switch, which then opens the pages. The last part asks when the game needs a reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/Frame/IntroScene.h"
#include "Core/Frame/PlaceholderInitScene.h"
#include "Core/Frame/StartupScene.h"
#include "FrameFixture.h"

namespace {

using Pages = std::vector<std::string>;

// Serves as a scene for the director and as a StartupScene for the switch. The reset answer is a
// plain field, so a test can change it while the scene runs.
class ProbeStartupScene : public engine::Scene, public StartupScene {
public:
    static ProbeStartupScene* create() { return engine::createAndInit<ProbeStartupScene>(); }
    void setReEnter(bool reEnter) override { _reEnter = reEnter; }
    bool getReEnter() const override { return _reEnter; }
    bool needReset() override { return resetAnswer; }
    void shutDownScene() override { ++shutdowns; }
    bool resetAnswer = false;
    int shutdowns = 0;

private:
    bool _reEnter = false;
};

class SceneSwitch : public FrameTest {};

TEST_F(SceneSwitch, OldSceneShutsDownAtOnceAndTheNewOnePreparesAtTheSwap) {
    RecordingHub* first = runHub();
    engine::Scene* second = engine::Scene::create();
    scenes->changeScene(second);
    // runHub() emptied the list, so the shutdown is the sole entry and was made inside
    // changeScene, before a frame has passed.
    EXPECT_EQ(first->calls, Pages({"shutdown"}));
    EXPECT_EQ(scenes->getNowScene(), second);
    EXPECT_EQ(app.runningScene(), first);  // the swap waits for the next frame
    app.step();
    EXPECT_EQ(app.runningScene(), second);
}

TEST_F(SceneSwitch, ChangeInitSceneForbidsRemindersUnlessItOnlyReloadsTheLanguage) {
    struct Case {
        bool reload;
        bool remindersAfter;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.reload);
        ProbeStartupScene* made = nullptr;
        scenes->setStartupSceneFactory([&made] { return made = ProbeStartupScene::create(); });
        // Switched on in both rounds, so a false afterwards can only come from changeInitScene.
        scenes->setCanLocalNotify(true);
        scenes->changeInitScene(c.reload);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getReEnter(), c.reload);
        EXPECT_EQ(scenes->getCanLocalNotify(), c.remindersAfter);
        EXPECT_TRUE(scenes->isInitScene());
        app.step();
    }
}

TEST_F(SceneSwitch, WithoutARegisteredStartupSceneThePlaceholderRuns) {
    scenes->changeInitScene();
    app.step();
    EXPECT_NE(dynamic_cast<PlaceholderInitScene*>(app.runningScene()), nullptr);
    EXPECT_TRUE(app.log().contains("start-up scene (placeholder)"));
}

TEST_F(SceneSwitch, StartGameResetsTheModesThenOpensHome) {
    RecordingHub* hub = nullptr;
    scenes->setHubSceneFactory([&hub] { return hub = RecordingHub::create(); });
    scenes->startGame();
    EXPECT_EQ(modes.calls, Pages({"reset adventure", "reset tutorial"}));
    ASSERT_NE(hub, nullptr);
    // No frame has been stepped, so the list holds no "prepare": startGame calls the home page on
    // the new hub directly, without waiting for the swap.
    EXPECT_EQ(hub->calls, Pages({"home"}));
}

TEST_F(SceneSwitch, NullSceneIsRefusedAndTheCurrentSceneStays) {
    engine::Scene* current = runPlainScene();
    scenes->changeScene(nullptr);
    EXPECT_EQ(scenes->getNowScene(), current);
    app.step();
    EXPECT_EQ(app.runningScene(), current);
}

TEST_F(SceneSwitch, IsInitSceneOnlyForTheIntroAndTheStartupScene) {
    EXPECT_FALSE(scenes->isInitScene()) << "no scene";
    struct Case {
        const char* name;
        engine::Scene* (*make)();
        bool init;
    };
    const Case cases[] = {
        {"intro", []() -> engine::Scene* { return IntroScene::create(); }, true},
        {"start-up", []() -> engine::Scene* { return ProbeStartupScene::create(); }, true},
        {"hub", []() -> engine::Scene* { return RecordingHub::create(); }, false},
        {"battle", []() -> engine::Scene* { return engine::Scene::create(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenes->changeScene(c.make());
        // Asked before the frame is stepped: the answer depends on the scene named last, not on
        // the one still running.
        EXPECT_EQ(scenes->isInitScene(), c.init);
        app.step();
    }
}

TEST_F(SceneSwitch, NotificationsReachOnlyTheHub) {
    struct Case {
        const char* name;
        void (*notify)(SceneManager*);
        Pages calls;
    };
    const Case cases[] = {
        {"mail", [](SceneManager* s) { s->playMailNotify(); }, {"mail"}},
        {"friend", [](SceneManager* s) { s->playFriendNotify(); }, {"friend"}},
        {"quest red dot", [](SceneManager* s) { s->checkQuestRedDot(); }, {"quest page", "top bar"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHub* hub = runHub();
        c.notify(scenes);
        EXPECT_EQ(hub->calls, c.calls);
        engine::Scene* battle = runPlainScene();
        c.notify(scenes);  // nothing to reach, nothing breaks
        EXPECT_EQ(scenes->getNowScene(), battle);
    }
}

TEST_F(SceneSwitch, BattleAndResultScenesAreBuiltWithTheirArguments) {
    std::vector<std::string> made;
    scenes->setBattleSceneFactory([&made] {
        made.push_back("battle");
        return engine::Scene::create();
    });
    scenes->setResultSceneFactory([&made](int type, bool victory) {
        made.push_back("result " + std::to_string(type) + (victory ? " won" : " lost"));
        return engine::Scene::create();
    });
    scenes->setRaidResultSceneFactory([&made](const engine::VariantList& results, int stageType, int value) {
        made.push_back("sweep " + std::to_string(results.size()) + " " + std::to_string(stageType) + " " +
                       std::to_string(value));
        return engine::Scene::create();
    });
    scenes->changeBattleScene();
    engine::Scene* battle = scenes->getNowScene();
    scenes->changeResultScene(3, true);
    EXPECT_NE(scenes->getNowScene(), battle);
    // The factory notes the number of results, the stage type and the value: three variants, 1 and
    // 7 give "sweep 3 1 7".
    scenes->changeRaidResultScene({engine::Variant(1), engine::Variant(2), engine::Variant(3)}, 1, 7);
    EXPECT_EQ(made, Pages({"battle", "result 3 won", "sweep 3 1 7"}));
    app.step();
    EXPECT_EQ(app.runningScene(), scenes->getNowScene());

    // Without a registered scene the switch is skipped.
    scenes->setBattleSceneFactory({});
    scenes->setResultSceneFactory({});
    engine::Scene* current = scenes->getNowScene();
    scenes->changeBattleScene();
    scenes->changeResultScene(0, false);
    EXPECT_EQ(scenes->getNowScene(), current);
    // The lambda holds a reference to made, which ends with this function, so the singleton must
    // not keep it. The other two factories were emptied above.
    scenes->setRaidResultSceneFactory({});
}

// ------------------------------------------------------------ result routing

class PageAfterResult : public FrameTest {
protected:
    // Runs one return from a battle and gives back what the new hub recorded. The frame is needed
    // because the hub is prepared at the swap and the page calls follow from that. "no hub"
    // appears if the factory was never called, so such a failure shows as a difference in the
    // lists and not as a null access.
    Pages returnFromResult(int resultType) {
        RecordingHub* hub = nullptr;
        scenes->setHubSceneFactory([&hub] { return hub = RecordingHub::create(); });
        scenes->changeUISceneFromResult(resultType);
        app.step();
        return hub ? hub->calls : Pages{"no hub"};
    }
};

TEST_F(PageAfterResult, OpensThePagesOfTheBattleKind) {
    struct Case {
        const char* name;
        int result, stageType, backEquip, backMaterial, backStage, stageId, world;
        Pages pages;
    };
    // With several back targets set, equipment goes before material and material before the stage:
    // 5, 77 and 10203 open just the equipment. An elite world is stored as 103 and shown as map 3.
    // The event row lists tag 100 although its stage ID is 4, while the material row lists 4.
    // Kinds 2 and 4 open nothing even with a back stage present.
    const Case cases[] = {
        {"normal, from the stage pop-up", 0, 0, -1, -1, 10203, -1, 2, {"home", "stage 10203"}},
        {"normal, from the world map", 0, 0, -1, -1, -1, -1, 2, {"home", "world map 2"}},
        {"normal, where-to-get material", 0, 0, -1, 77, 10203, -1, 2, {"home", "material 77 close"}},
        {"normal, equipment first", 0, 0, 5, 77, 10203, -1, 2, {"home", "equip 5 4 -1 close"}},
        {"elite, no back stage", 0, 1, -1, -1, -1, -1, 103, {"home", "elite map 3"}},
        {"elite, from the pop-up", 0, 1, -1, -1, 30101, -1, 103, {"home", "elite stage 30101"}},
        {"material stage", 0, 2, -1, -1, -1, 4, 1, {"battle base", "material list 4"}},
        {"event stage", 0, 3, -1, -1, -1, 4, 1, {"battle base", "material list 100"}},
        {"tutorial stage", 0, 4, -1, -1, 10101, -1, 1, {}},
        {"duel", 1, 0, -1, -1, -1, -1, 1, {"empty duel", "arena"}},
        {"rift", 3, 0, -1, -1, -1, -1, 1, {"battle base", "rift"}},
        {"challenge", 5, 0, -1, -1, -1, -1, 1, {"home", "challenge"}},
        {"kind 2", 2, 0, -1, -1, 10203, -1, 1, {}},
        {"kind 4", 4, 0, -1, -1, 10203, -1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccountManager::sharedAccountManager()->setCurrentWorld(c.world);
        modes.stageType = c.stageType;
        modes.backEquip = c.backEquip;
        modes.backMaterial = c.backMaterial;
        modes.backStage = c.backStage;
        modes.stageId = c.stageId;
        // The hub writes "prepare" before it tells its delegate, so this entry leads in rows
        // without pages too.
        Pages expected{"prepare"};
        expected.insert(expected.end(), c.pages.begin(), c.pages.end());
        EXPECT_EQ(returnFromResult(c.result), expected);
        EXPECT_EQ(modes.backStage, -1) << "back targets are reset";
        EXPECT_FALSE(scenes->getNeedShowNotice());
        EXPECT_FALSE(scenes->getNeedShowBonus());
    }
}

TEST_F(PageAfterResult, SweepReturnOpensTheStageOrTheMaterial) {
    struct Case {
        const char* name;
        int stage, stageType, backMaterial;
        Pages pages;
    };
    const Case cases[] = {
        {"normal", 10203, 0, -1, {"home", "stage 10203"}},
        {"elite", 30101, 1, -1, {"home", "elite stage 30101"}},
        {"material first", 10203, 0, 9, {"home", "material 9 close"}},
        {"other type", 10203, 2, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew per round, because a sweep return doesn't reset the back targets and the 9 of
        // the third row would otherwise still be there in the fourth.
        modes.backMaterial = c.backMaterial;
        RecordingHub* hub = nullptr;
        scenes->setHubSceneFactory([&hub] { return hub = RecordingHub::create(); });
        scenes->changeUISceneFromRaidResult(c.stage, c.stageType);
        EXPECT_EQ(scenes->getM_ResultType(), -1);
        app.step();
        ASSERT_NE(hub, nullptr);
        Pages expected{"prepare"};
        expected.insert(expected.end(), c.pages.begin(), c.pages.end());
        EXPECT_EQ(hub->calls, expected);
        EXPECT_EQ(modes.backResets, 0) << "a sweep leaves the back targets to the home page";
    }
}

TEST_F(PageAfterResult, TwoReturnsInARowEachOpenTheirPageOnce) {
    RecordingHub* hub = nullptr;
    scenes->setHubSceneFactory([&hub] { return hub = RecordingHub::create(); });
    scenes->changeUISceneFromResult(1);
    app.step();
    RecordingHub* first = hub;
    // The delegate was cleared: preparing again opens nothing.
    first->prepareScene();
    EXPECT_EQ(first->calls, Pages({"prepare", "empty duel", "arena", "prepare"}));

    scenes->changeUISceneFromResult(5);
    app.step();
    // The second hub is made while the first is still running, so the two have different addresses
    // and the comparison means something.
    ASSERT_NE(hub, first);
    EXPECT_EQ(hub->calls, Pages({"prepare", "home", "challenge"}));
}

TEST_F(PageAfterResult, ScenePreparedOutsideTheHubDoesNothing) {
    runPlainScene();
    // Type 1 would open the arena if a hub were current. With a plain scene the call must end
    // before the back targets are reset, which the counter shows.
    scenes->setM_ResultType(1);
    scenes->scenePrepared();
    EXPECT_EQ(modes.backResets, 0);
}

// ---------------------------------------------------------------- reset test

class ResetTest : public FrameTest {};

// The fixture leaves the current scene null, and that alone is enough for a yes: the transport has
// just been replaced and holds no request.
TEST_F(ResetTest, NoSceneAlwaysNeedsAReset) { EXPECT_TRUE(scenes->needGameReset()); }

TEST_F(ResetTest, CountsUnansweredRequestsAndAwaitedRepliesOnHubAndStartup) {
    runHub();
    EXPECT_FALSE(scenes->needGameReset());

    transport().add_msgSendTimeList(100, MSG_FRIEND_LIST);
    EXPECT_TRUE(scenes->needGameReset()) << "an unanswered request";
    transport().del_msgSendTimeList(100);
    EXPECT_FALSE(scenes->needGameReset());

    transport().add_msgSendTimeList(5, MSG_FRIEND_LIST);
    EXPECT_FALSE(scenes->needGameReset()) << "below 100 is no request of a screen";
    transport().del_msgSendTimeList(5);

    queueReply(MSG_MAIL_NOTIFY, R"({"mailid":3})", 0);
    EXPECT_FALSE(scenes->needGameReset()) << "a kept push nobody takes";

    int waiter = 0;
    queueReply(MSG_FRIEND_LIST, "{}");
    EXPECT_FALSE(scenes->needGameReset()) << "a reply nobody waits for";
    // The address of waiter serves as the identity of the waiting screen; its value is not used.
    // The same reply that did not count a moment ago counts as soon as someone waits for its kind.
    scenes->addReplyWait(&waiter, MSG_FRIEND_LIST);
    EXPECT_TRUE(scenes->needGameReset()) << "a reply a screen waits for";
    scenes->removeReplyWait(&waiter);
}

TEST_F(ResetTest, StartupSceneAddsItsOwnAnswer) {
    ProbeStartupScene* startup = ProbeStartupScene::create();
    scenes->changeScene(startup);
    app.step();
    // The fixture left no request open, so the answer is no until the scene itself says yes.
    EXPECT_FALSE(scenes->needGameReset());
    startup->resetAnswer = true;
    EXPECT_TRUE(scenes->needGameReset());
}

TEST_F(ResetTest, BattleAndIntroNeverReset) {
    runPlainScene();
    // The same request that makes the hub answer yes is pending here, yet a scene that is neither
    // hub nor start-up gives no.
    transport().add_msgSendTimeList(100, MSG_FRIEND_LIST);
    EXPECT_FALSE(scenes->needGameReset());
    transport().del_msgSendTimeList(100);
}

}  // namespace
