// The adventure settlement: what it reports, how it waits for its five
// replies, what it credits, and the stars and unlocks it records.

#include "ResultFixture.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Each test starts from a won adventure prepared by the fixture, opens the result scene, queues
// server replies and steps the app so that they are taken. The outcome is then read from the
// player record, the AdvResultNode that collects the replies, and the result page that follows it.
class AdvSettlementTest : public ResultTest {
protected:
    // The body of the one MSG_STAGE_RESULT sent by a fresh settlement.
    VariantMap settle() {
        // Empties the record of sent messages, so the count below covers only what opening the
        // scene sends.
        sent();
        openResult();
        std::vector<VariantMap> bodies;
        for (const auto& [id, body] : sent())
            if (id == MSG_STAGE_RESULT) bodies.push_back(bodyOf(body));
        EXPECT_EQ(bodies.size(), 1u);
        // The expectation above does not end the function, so an empty map is returned instead of
        // indexing an empty vector.
        return bodies.empty() ? VariantMap() : bodies[0];
    }
    // The scene settled against the five replies, stepped a few frames.
    ResultScene* settled(const std::string& stage) {
        ResultScene* scene = openResult();
        replyToSettlement(stage);
        // Queued replies are taken only as the app steps, so without this the scene would be
        // returned unsettled.
        app.step(2);
        return scene;
    }
    static AdvResultNode* nodeOf(ResultScene* scene) {
        // Found by type among the scene's children. The node leaves the scene once the page is up,
        // so null is the expected result after a full settlement.
        for (engine::Node* child : scene->getChildren())
            if (auto* node = dynamic_cast<AdvResultNode*>(child)) return node;
        return nullptr;
    }
};

TEST_F(AdvSettlementTest, TheStageResultNamesTheStageItsChestsGoldFriendStarsAndServer) {
    connect();
    struct Case {
        const char* name;
        StageType type;
        int stage;
        bool facebook;
        int stageid;
        int serverid;
        int normalStars;  // stored for 20305 afterwards
        int eliteStars;
    };
    const int own = net->getServerUID();
    // The tutorial case sends its bare stage number 3 and a stage below 0 is sent as -1; the
    // others send the full key. Only a normal stage writes the normal stars and only an elite
    // stage the elite ones. The Facebook friend changes the server ID from the player's own to 4.
    const Case cases[] = {
        {"a normal stage", STAGE_TYPE_NORMAL, 3, false, kStageKey, own, 2, 0},
        {"an elite stage", STAGE_TYPE_ELITE, 3, false, kStageKey, own, 0, 2},
        {"a tutorial stage", STAGE_TYPE_TUTORIAL, 3, false, 3, own, 0, 0},
        {"a stage below 0", STAGE_TYPE_NORMAL, -2, false, -1, own, 0, 0},
        {"a material stage", STAGE_TYPE_MATERIAL, 3, false, kStageKey, own, 0, 0},
        {"an event stage", STAGE_TYPE_EVENT, 3, false, kStageKey, own, 0, 0},
        {"a Facebook friend", STAGE_TYPE_NORMAL, 3, true, kStageKey, 4, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloaded for every case, because the 2 stars stored by the first would otherwise still
        // be there when the elite case expects 0.
        loadPlayer();
        wonAdventure(c.type, c.stage, c.facebook);
        const VariantMap body = settle();
        EXPECT_EQ(engine::lookup(body, "stageid").asInt(), c.stageid);
        EXPECT_EQ(engine::lookup(body, "list"), Variant(VariantList{2, 0, 1}));
        EXPECT_EQ(engine::lookup(body, "battlegold").asInt(), 70);
        EXPECT_EQ(engine::lookup(body, "partner").asInt(), kFriendID);
        EXPECT_EQ(engine::lookup(body, "star").asInt(), 2);
        EXPECT_EQ(engine::lookup(body, "serverid").asInt(), c.serverid);
        EXPECT_EQ(engine::lookup(body, "type").asInt(), static_cast<int>(c.type));
        EXPECT_EQ(engine::lookup(body, "perfect_kill").asInt(), 12);
        // The eight keys checked above are the whole body, so an added key fails here.
        EXPECT_EQ(body.size(), 8u);
        // No reply has been queued at this point, so the stars are stored on opening the result
        // and do not wait for the server.
        EXPECT_EQ(player()->getLevelStar(kStageKey), c.normalStars);
        EXPECT_EQ(player()->getEliteStar(kStageKey), c.eliteStars);
    }
}

TEST_F(AdvSettlementTest, ABetterStarCountFromBeforeIsKept) {
    for (StageType type : {STAGE_TYPE_NORMAL, STAGE_TYPE_ELITE}) {
        SCOPED_TRACE(static_cast<int>(type));
        loadPlayer();
        wonAdventure(type);
        const bool elite = type == STAGE_TYPE_ELITE;
        // The battle earns 2 stars. A stored 3 must survive it, while the stored 1 set further
        // down must rise to 2.
        elite ? player()->setEliteStar(kStageKey, 3) : player()->setLevelStar(kStageKey, 3);
        openResult();
        EXPECT_EQ(elite ? player()->getEliteStar(kStageKey) : player()->getLevelStar(kStageKey), 3);
        elite ? player()->setEliteStar(kStageKey, 1) : player()->setLevelStar(kStageKey, 1);
        openResult();
        EXPECT_EQ(elite ? player()->getEliteStar(kStageKey) : player()->getLevelStar(kStageKey), 2);
    }
}

TEST_F(AdvSettlementTest, TheFiveRequestsGoOutInOrderWithoutWaiting) {
    connect();
    sent();
    openResult();
    // Read before any reply is queued, so finding all five requests here proves that none waits
    // for the answer to another.
    const auto requests = sent();
    std::vector<uint32_t> ids;
    for (const auto& request : requests) ids.push_back(request.first);
    EXPECT_EQ(ids, (std::vector<uint32_t>{MSG_STAGE_RESULT, MSG_MAIL_LIST, MSG_FRIEND_LIST, MSG_FACEBOOK_FRIEND_LIST,
                                          MSG_QUEST_BATTLE_UPLOAD}));
    // Ends the test before requests[1] and requests[4] are read from a shorter list.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_TRUE(bodyOf(requests[1].second).empty());
    const VariantMap upload = bodyOf(requests[4].second);
    EXPECT_TRUE(engine::lookup(upload, "list").isList());
    EXPECT_EQ(upload.size(), 1u);
}

TEST_F(AdvSettlementTest, ThePageComesOnlyAfterAllFiveRepliesInAnyOrder) {
    // Puts the stage reply first, in the middle and last. With place 2 the order is mail, friends,
    // stage, Facebook friends, quest upload.
    for (int place : {0, 2, 4}) {
        SCOPED_TRACE("stage reply at " + std::to_string(place));
        loadPlayer();
        wonAdventure();
        ResultScene* scene = openResult();
        ASSERT_NE(scene, nullptr);
        AdvResultNode* node = nodeOf(scene);
        ASSERT_NE(node, nullptr);
        std::vector<std::pair<_MsgEnum, std::string>> replies = {
            {MSG_MAIL_LIST, R"({"list": []})"},
            {MSG_FRIEND_LIST, R"({"list": []})"},
            {MSG_FACEBOOK_FRIEND_LIST, R"({"facebookfriendlist": []})"},
            {MSG_QUEST_BATTLE_UPLOAD, "{}"},
        };
        replies.insert(replies.begin() + place, {MSG_STAGE_RESULT, stageReply()});
        for (std::size_t i = 0; i < replies.size(); ++i) {
            // Checked before each reply is queued, so in the last round four replies have been
            // taken and the page must still be absent.
            EXPECT_EQ(scene->getChildByTag(ResultScene::kPageTag), nullptr) << "after " << i << " replies";
            // Each reply gets its own sequence number, 300 to 304, and is given frames to be taken
            // before the next one is queued.
            queueReply(replies[i].first, replies[i].second, static_cast<uint32_t>(300 + i));
            app.step(3);
        }
        EXPECT_NE(pageOf(scene), nullptr);
        EXPECT_EQ(nodeOf(scene), nullptr) << "the node removed itself";
    }
}

TEST_F(AdvSettlementTest, AnErrnoReplyRaisesTheFatalErrorAndNoPageFollows) {
    struct Case {
        _MsgEnum id;
        int counted;  // the replies taken before it in the same frame
        int goldAfter;
    };
    // The fatal error resets the facade, so nothing after it is taken.
    // 1109: 1000 + 30 + 70 + 9 perfect-kill gold.
    const Case cases[] = {{MSG_STAGE_RESULT, 0, 1000}, {MSG_FRIEND_LIST, 2, 1109}, {MSG_QUEST_BATTLE_UPLOAD, 4, 1109}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        loadPlayer();
        wonAdventure();
        ResultScene* scene = openResult();
        std::vector<std::pair<_MsgEnum, std::string>> replies = {
            {MSG_STAGE_RESULT, stageReply()},     {MSG_MAIL_LIST, R"({"list": []})"},
            {MSG_FRIEND_LIST, R"({"list": []})"}, {MSG_FACEBOOK_FRIEND_LIST, R"({"facebookfriendlist": []})"},
            {MSG_QUEST_BATTLE_UPLOAD, "{}"},
        };
        uint32_t seqno = 400;
        // All five are queued before the first step, and only the chosen one has its body replaced
        // by an errno.
        for (const auto& [id, body] : replies) queueReply(id, id == c.id ? R"({"errno": 305})" : body, seqno++);
        app.step(5);
        EXPECT_EQ(fatalErrors(scene), 1);
        // On an error the node stays in the scene, so its count can still be read. For
        // MSG_FRIEND_LIST it is 2: the stage result and the mail list.
        EXPECT_EQ(nodeOf(scene)->getReplyCount(), c.counted);
        EXPECT_EQ(scene->getChildByTag(ResultScene::kPageTag), nullptr);
        EXPECT_EQ(player()->getPlayerGold(), c.goldAfter);
    }
}

TEST_F(AdvSettlementTest, AStageReplyArrivingTwiceIsCreditedOnce) {
    ResultScene* scene = openResult();
    queueReply(MSG_STAGE_RESULT, stageReply(), 500);
    app.step(2);
    // Sent with a new sequence number, 501, so it is not a repeat by number; the node itself has
    // to ignore a second stage result. Crediting the 109 gold again would give 1218, and counting
    // it again could bring up the page one reply early.
    queueReply(MSG_STAGE_RESULT, stageReply(), 501);
    app.step(2);
    EXPECT_EQ(player()->getPlayerGold(), 1109);
    EXPECT_EQ(nodeOf(scene)->getReplyCount(), 1);
}

TEST_F(AdvSettlementTest, TheRewardIsCreditedWithItsBonusesAndThePageCountsUpFromTheBattleGold) {
    // In the first entry the last two numbers are a material ID and an amount: material 3 ends at
    // 4 below.
    const VariantList goods{VariantList{5, 1, 3, 4}, VariantList{2, 0, 15}};
    player()->setPerfectKillToAdd(6);  // as the won battle leaves it
    ResultScene* scene = settled(stageReply(goods, {{"facebookgold", 11}}));
    EXPECT_EQ(player()->getPerfectKillToAdd(), 0) << "taken by the page";
    EXPECT_EQ(player()->getPerfectKill(), 18);
    // 1120 in all: the starting gold, the stage gold, the battle gold, the perfect-kill gold and
    // the facebookgold put into this reply.
    EXPECT_EQ(player()->getPlayerGold(), 1000 + 30 + 70 + 9 + 11);
    EXPECT_EQ(player()->getPlayerExp(), 190);
    EXPECT_EQ(player()->getPlayerFeat(), 8);
    EXPECT_EQ(player()->getPlayerEnergy(), 20);
    EXPECT_EQ(player()->getPlayerEnergyTime(), 120);
    EXPECT_EQ(player()->getCountOfMaterialByMaterialID(3), 4);
    EXPECT_EQ(player()->getMailList().size(), 1u);
    EXPECT_EQ(player()->getFriendCount(), 1);

    BaseResult* page = pageOf(scene);
    ASSERT_NE(page, nullptr);
    // Only the battle and stage gold, 70 + 30, are in the counted figure. The perfect-kill 9 and
    // the Facebook 11 have labels of their own.
    EXPECT_EQ(page->getGoldShown(), 100) << "battlegold + stagegold";
    EXPECT_EQ(page->getStarCount(), 2);
    EXPECT_EQ(page->getItems().size(), 2u);
    EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kPerfectGoldTag)), "9");
    EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kFacebookGoldTag)), "11");
    EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kExpTag)), "40");
    EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kPerfectKillTag)), "6");
    // The page keeps the experience from before the credit: 150 + 40 gives the 190 already stored
    // in the player.
    EXPECT_EQ(page->getExpBefore(), 150);
}

TEST_F(AdvSettlementTest, FifteenEntriesAreAllCreditedThoughTheRowShowsFourteen) {
    VariantList goods;
    // Fifteen entries of one piece of material 1 each, so the amount held at the end equals the
    // number of entries credited.
    for (int i = 0; i < 15; ++i) goods.push_back(VariantList{5, 2, 1, 1});
    ResultScene* scene = settled(stageReply(goods));
    EXPECT_EQ(player()->getCountOfMaterialByMaterialID(1), 15);
    ASSERT_NE(pageOf(scene), nullptr);
    EXPECT_EQ(pageOf(scene)->getItems().size(), 15u);
}

TEST_F(AdvSettlementTest, UnlocksMoveTheLastReachedMarksOnlyInTheUnlockedWorld) {
    struct Case {
        const char* name;
        const char* key;
        int value;
        std::vector<int> unlock;  // world, stage, level
        std::vector<int> last;
    };
    // A key splits into world, stage and level: 20305 is 2, 3, 5. The last marks start at 2, 2, 3
    // and move only for a higher stage in the same world, so 30101 (other world), 20105 (lower
    // stage) and 20205 (same stage) leave them alone, while the unlock marks take the new value
    // each time.
    const Case cases[] = {
        {"a new stage of the unlocked world", "stageid", 20305, {2, 3, 5}, {2, 3, 5}},
        {"a stage of another world", "stageid", 30101, {3, 1, 1}, {2, 2, 3}},
        {"a stage already reached", "stageid", 20105, {2, 1, 5}, {2, 2, 3}},
        {"another level of the unlocked stage", "stageid", 20205, {2, 2, 5}, {2, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadPlayer();
        wonAdventure();
        settled(stageReply({}, {{c.key, c.value}}));
        EXPECT_EQ((std::vector<int>{static_cast<int>(player()->getUnlockWorld()), player()->getUnlockStage(),
                                    static_cast<int>(player()->getUnlockLevel())}),
                  c.unlock);
        EXPECT_EQ(
            (std::vector<int>{static_cast<int>(player()->getLastWorld()), static_cast<int>(player()->getLastStage()),
                              static_cast<int>(player()->getLastLevel())}),
            c.last);
    }
}

TEST_F(AdvSettlementTest, EliteUnlocksOfZeroResetBothMarksAndNegativeOnesOnlyTheUnlock) {
    struct Case {
        const char* name;
        int value;
        int lastBefore;
        std::vector<int> unlock;
        std::vector<int> last;
    };
    // From last marks of 1, 2, 3, the key 10204 stays in stage 2 and moves only the unlock, while
    // 10301 opens stage 3 and moves both. Zero clears both sets, and -1 is stored as -1 in all
    // three unlock parts.
    const Case cases[] = {
        {"zero", 0, 10203, {0, 0, 0}, {0, 0, 0}},
        {"negative", -1, 10203, {-1, -1, -1}, {1, 2, 3}},
        {"the next elite stage", 10204, 10203, {1, 2, 4}, {1, 2, 3}},
        {"a new elite stage", 10301, 10203, {1, 3, 1}, {1, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadPlayer({{"curelitestage", 10203}, {"lastelitestage", c.lastBefore}});
        wonAdventure(STAGE_TYPE_ELITE);
        settled(stageReply({}, {{"elitestageid", c.value}}));
        // The values pass through uint32_t, where -1 reads as 4294967295; the cast turns it back
        // into -1 for the comparison.
        auto asInt = [](uint32_t value) { return static_cast<int>(value); };
        EXPECT_EQ((std::vector<int>{asInt(player()->getUnlockEliteWorld()), asInt(player()->getUnlockEliteStage()),
                                    asInt(player()->getUnlockEliteLevel())}),
                  c.unlock);
        EXPECT_EQ((std::vector<int>{asInt(player()->getLastEliteWorld()), asInt(player()->getLastEliteStage()),
                                    asInt(player()->getLastEliteLevel())}),
                  c.last);
    }
}

TEST_F(AdvSettlementTest, ATutorialStepIsStoredAndTheTutorialPickedAgainButAShortOneIsSkipped) {
    // Branch 0 at step 0 is playable in the sample constants: a new branch
    // choice turns the tutorial on.
    TutorialManager* tutorial = TutorialManager::getInstance();
    // Switched off first, so that finding it on after the settlement can only come from the reply.
    tutorial->setIsTutorialRunning(false);
    // The pair is branch and step: 7 is stored under branch 2. The branch chosen afterwards is
    // still 0, so the stored branch is not simply the one that runs next.
    settled(stageReply({}, {{"tutorialstep", VariantList{2, 7}}}));
    EXPECT_EQ(player()->getPlayerTutorialStep(2), 7);
    EXPECT_TRUE(tutorial->getIsTutorialRunning()) << "the branch was chosen again";
    EXPECT_EQ(tutorial->getCurrentBranch(), 0);

    // A fresh player, because the step 7 stored above would otherwise still be found where 0 is
    // expected.
    loadPlayer();
    wonAdventure();
    tutorial->setIsTutorialRunning(false);
    // With the step left out the entry is skipped as a whole: nothing is stored, no branch is
    // chosen, and the log says so.
    settled(stageReply({}, {{"tutorialstep", VariantList{2}}}));
    EXPECT_EQ(player()->getPlayerTutorialStep(2), 0);
    EXPECT_FALSE(tutorial->getIsTutorialRunning()) << "no branch choice";
    EXPECT_TRUE(app.log().contains("skipped a \"tutorialstep\""));
}

TEST_F(AdvSettlementTest, TheAssistingFriendIsMarkedUsedUnlessAFacebookFriend) {
    for (bool facebook : {false, true}) {
        SCOPED_TRACE(facebook ? "Facebook friend" : "friend");
        loadPlayer();
        // Filled after loadPlayer, which renews the player, and before the settlement, which marks
        // the entry.
        player()->setupRandomFriendList({Variant(friendEntry())});
        wonAdventure(STAGE_TYPE_NORMAL, 3, facebook);
        settled(stageReply());
        const VariantList partners = player()->getRandomFriendList();
        ASSERT_EQ(partners.size(), 1u);
        // A Facebook friend leaves the entry's choose at 0, even though the list holds the same
        // entry in both rounds.
        EXPECT_EQ(partners[0].at("choose").asInt(), facebook ? 0 : 1);
    }
}

TEST_F(AdvSettlementTest, AChallengeStateInTheReplyGoesToTheChallengeRecord) {
    ChallengeManager::getInstance()->loadChallengeInfo(VariantList{VariantList{0, 0, 0}});
    // The first number is the stage ID and the second its level: stage 0 goes from the level 0
    // loaded above to 2.
    settled(stageReply({}, {{"challengestate", VariantList{0, 2, 1}}}));
    EXPECT_EQ(ChallengeManager::getInstance()->getCurrentLevelOfStageID(0), 2);
}

}  // namespace
