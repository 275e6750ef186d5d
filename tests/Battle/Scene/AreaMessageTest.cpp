/*
 * Loads adventure battles against a transport without a server and looks at the request a world
 * parks when it enters an area. The ids set on the adventure decide whether a request goes out and
 * what it names. When one does, loading halts at step 6 until a reply is queued; without one it
 * runs to its end. The connection and the ids must be in place before the battle starts, since
 * loading acts on them.
 */
#include "Battle/Scene/GameScene.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "Core/LabelText.h"
#include "SceneFixture.h"

namespace {

class AreaMessageTest : public SceneTest {
protected:
    // The world of a fresh battle once its loading has run as far as it can.
    TestScene* loadWorld(int limit = 40) {
        TestScene* scene = startBattle();
        for (int i = 0; i < limit; ++i) app.step();
        return scene;
    }
};

TEST_F(AreaMessageTest, TheAreaMessageNamesTheStageOnlyForWorldsUpToZero) {
    struct Case {
        const char* name;
        int world, stage, level, area;
        const char* body;  // "" for no message
    };
    // With world 0 the id is stage * 100 + level, so stage 3, level 1 gives 301. Stage -100 is
    // sent as 3, while -5 sends nothing.
    const Case cases[] = {
        {"world 1", 1, 3, 1, 0, ""},
        {"world 0, stage 3, level 1", 0, 3, 1, 0, "{\"claws\":0,\"stageid\":301}\n"},
        {"the second area", 0, 3, 1, 1, "{\"claws\":1,\"stageid\":301}\n"},
        {"the tutorial stage", 0, -100, 0, 0, "{\"claws\":0,\"stageid\":3}\n"},
        {"another negative stage", 0, -5, 0, 0, ""},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameModeRecords::destroyForTest();
        AdventureManager* adventure = AdventureManager::getInstance();
        adventure->setupAdvWorldID(c.world);
        adventure->setupAdvStageID(c.stage);
        adventure->setupAdvLevelID(c.level);
        adventure->setupAdvGroupID(0);
        adventure->setupAreaID(c.area);
        // Reading the parked requests removes them, so this drops what an earlier case left
        // behind.
        parkedBodies(MSG_ENTER_AREA);
        TestScene* scene = loadWorld();
        const std::vector<std::string> sent = parkedBodies(MSG_ENTER_AREA);
        if (*c.body) {
            EXPECT_EQ(sent, std::vector<std::string>({c.body}));
            EXPECT_EQ(scene->world->getLoadingStep(), 6) << "waits for the reply";
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_FALSE(loadingShown(scene)) << "loading ended without a message";
        }
    }
}

TEST_F(AreaMessageTest, AnErrnoReplyRaisesTheFatalErrorAndLoadingStopsForGood) {
    connect();
    AdventureManager* adventure = AdventureManager::getInstance();
    adventure->setupAdvWorldID(0);
    adventure->setupAdvStageID(3);
    adventure->setupAdvLevelID(1);
    adventure->setupAreaID(0);
    TestScene* scene = loadWorld();
    ASSERT_EQ(scene->world->getLoadingStep(), 6);
    queueReply(MSG_ENTER_AREA, "{\"errno\": 7}");
    app.step(3);
    std::vector<FatalErrorLayer*> fatals;
    for (engine::Node* child : scene->getChildren())
        if (auto* fatal = dynamic_cast<FatalErrorLayer*>(child)) fatals.push_back(fatal);
    ASSERT_EQ(fatals.size(), 1u);
    EXPECT_EQ(LabelText::get(fatals[0]->getChildByTag(FatalErrorLayer::kNumberLabelTag)), "7");

    // A good reply under a new sequence number: once the error is raised, even this must not move
    // loading past step 6.
    queueReply(MSG_ENTER_AREA, "{}", 101);
    app.step(40);
    EXPECT_EQ(scene->world->getLoadingStep(), 6);
    EXPECT_TRUE(loadingShown(scene));
}

}  // namespace
