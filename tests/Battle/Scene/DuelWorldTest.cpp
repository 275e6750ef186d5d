// The duel world's two sides from the duel team and the opponent's stored
// team, its start, combos, action points and battle end.

#include "Battle/Effects/LeaderSkill.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "DuelFixture.h"
#include "engine/audio/SimpleAudioEngine.h"

namespace {

// Flattens the attributes into a list so that two fighters can be compared with one check. The
// comparison is exact, so both sides must have been computed by the same steps in the same order.
std::vector<float> numbers(const CharacterAttribute& a) {
    return {a.Damage,      a.DamageRate,     a.Armor,         a.ArmorRate,        a.Block,
            a.BlockRate,   a.Life,           a.LifeRate,      a.CritDamage,       a.CritRate,
            a.ApRecover,   a.ApProvide,      a.ApCost,        a.RageIncreaseRate, a.FloatFrameRate,
            a.CritHitRate, a.BuffEffectRate, a.BuffEvadeRate, a.MoveSpeedRate};
}

// The world keeps the leader skills of both sides in one list, and only the mirror flag on each
// skill tells whose it is.
int leaderSkillsOf(GameLayer* world, bool mirror) {
    int count = 0;
    for (LeaderSkill* skill : world->getLeaderSkills()) count += skill->getIsMirror() == mirror ? 1 : 0;
    return count;
}

// The result refers into the table held by DataManager and is good only while that table stays
// loaded. A test that replaces Duel.plist takes a copy first, as the combo test does.
const VariantList& sampleDuel(const char* key) {
    return engine::lookup(DataManager::getInstance()->getDictionaryByFileName("Duel.plist"), key).asList();
}

using DuelWorldTest = DuelTest;

TEST_F(DuelWorldTest, ATeamOfThreeTakesTheSlotsOfFourPlayedByTheAIWithoutIconsUnderTheDuelMusic) {
    engine::SimpleAudioEngine::getInstance()->reset();
    // The owned animals and the team are both given out of order. Sorting by animal puts 0, 1 and
    // 2 on positions 0, 1 and 2, with ids 11, 12 and 13, which is why the loop can expect 11 + i.
    loadDuelPlayer({desc(2, 13), desc(0, 11), desc(1, 12)}, {13, 11, 12});
    setOpponents({opponent(3, false), opponent(0, false)});
    GameLayerDual* world = loadDuel();

    const int animals[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Brain* brain = at(world, i, false);
        ASSERT_NE(brain, nullptr);
        EXPECT_EQ(brain->getAnimalID(), animals[i]) << "in the sorted order";
        EXPECT_FLOAT_EQ(brain->getCharacter()->getPositionX(), normalX("4", i)) << "no friend, yet the key of four";
        // Even the own side is driven by the AI: the main trigger is the AI's, and there is no
        // auxiliary trigger through which a player could step in.
        EXPECT_NE(dynamic_cast<BehaviourTriggerAI*>(brain->getMainBehaviourTrigger()), nullptr);
        EXPECT_EQ(brain->getAuxiBehaviorTrigger(), nullptr);
        EXPECT_EQ(brain->getRiftID(), 11 + i) << "its unique id";
    }
    EXPECT_EQ(world->getIconNode()->getChildrenCount(), 0u) << "no icons";
    EXPECT_TRUE(world->getIsAutoBattle());
    EXPECT_TRUE(world->getIsAutoAI());
    EXPECT_EQ(world->getTeamNumber(), 1);
    ASSERT_EQ(world->getSideBrianList(true).size(), 2u);
    EXPECT_FLOAT_EQ(at(world, 1, true)->getCharacter()->getPositionX(), mirrorX(1));

    // Each side has its own AI manager, told apart by its mirror flag, while both draw on the same
    // StrategyArray.
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror);
        AIBehaviourManager* ai = world->getSideAI(mirror);
        EXPECT_EQ(ai->getIsMirror(), mirror);
        EXPECT_EQ(ai->getStrategies().size(), sampleDuel("StrategyArray").size()) << "the duel's strategies";
    }
    int normalTypes = 0, mirrorTypes = 0;
    // The duel keeps a count for each animal type. Summing over the three types checks that every
    // fighter was counted once on its own side, whichever type its animal has.
    for (int type = 0; type < 3; ++type) {
        normalTypes += duel()->getGroupCountOfAnimalType(type, false);
        mirrorTypes += duel()->getGroupCountOfAnimalType(type, true);
    }
    EXPECT_EQ(normalTypes, 3);
    EXPECT_EQ(mirrorTypes, 2);
    const auto music = engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayMusic);
    // The last music played decides, since another track may have started before the duel's.
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().file, "BGM_pvp.mp3");
}

TEST_F(DuelWorldTest, AMemberNoLongerOwnedLeavesItsPlaceEmptyAndTheOthersKeepTheirs) {
    // Id 99 is in the team but not among the owned animals. It stands in the middle, yet the empty
    // position is the last one: 11 and 12 move up to positions 0 and 1, while the spacing still
    // follows the key for the full team.
    loadDuelPlayer({desc(0, 11), desc(1, 12)}, {11, 99, 12});
    setOpponents({opponent(3, false)});
    GameLayerDual* world = loadDuel();
    ASSERT_NE(at(world, 0, false), nullptr);
    ASSERT_NE(at(world, 1, false), nullptr);
    EXPECT_EQ(at(world, 2, false), nullptr);
    EXPECT_EQ(world->getSideBrianList(false).size(), 2u);
    EXPECT_FLOAT_EQ(at(world, 1, false)->getCharacter()->getPositionX(), normalX("4", 1))
        << "the sold animal still counts in the key";
}

TEST_F(DuelWorldTest, AnOpponentEntryShorterThanSeventeenValuesStaysOutWithALogLine) {
    loadDuelPlayer({desc(0, 11)}, {11});
    // The entry carries a leader flag on purpose. If it were read before the length check, its
    // leader skill would appear in the world even though its fighter does not.
    VariantList shortEntry = opponent(2, true);
    shortEntry.pop_back();
    setOpponents({opponent(3, false), shortEntry, opponent(1, false)});
    GameLayerDual* world = loadDuel();
    // The fighters that remain close the gap and are sorted: animals 3 and 1 arrive in that order
    // and stand as 1 and 3 on positions 0 and 1.
    ASSERT_EQ(world->getSideBrianList(true).size(), 2u);
    EXPECT_EQ(at(world, 0, true)->getAnimalID(), 1) << "the others in battle order";
    EXPECT_EQ(at(world, 1, true)->getAnimalID(), 3);
    EXPECT_EQ(leaderSkillsOf(world, true), 0) << "the short entry's leader flag is not read";
    EXPECT_TRUE(app.log().contains("has 16 of 17 values"));
}

TEST_F(DuelWorldTest, TheLeadersOfBothSidesBringEveryIdOfTheirLeaderSkillList) {
    // Animal 2 at star 1 leads with two skills here.
    VariantList animals = DataManager::getInstance()->getArrayByFileName("Animal_ID.plist");
    // These are copies, so the change has to be put back level by level, from the star entry to
    // the animal and then to the table, before the table is written.
    VariantMap animal = animals[2].asMap();
    VariantList stars = engine::lookup(animal, "LeadSkill").asList();
    stars[1] = Variant(VariantMap{{"LeadSkillArray", Variant(VariantList{1, 2})}});
    animal["LeadSkill"] = Variant(stars);
    animals[2] = Variant(animal);
    writeTable("Animal_ID.plist", Variant(animals));
    // Drops the tables already loaded, so that the written file is read instead of the old
    // contents. The global parameters are loaded again afterwards because the reset comes before
    // them.
    DataManager::getInstance()->resetDefaultConfigFiles();
    DataManager::getInstance()->loadGlobalParameter(0);

    struct Case {
        const char* name;
        std::vector<VariantList> opponents;
        int mirrorSkills;
    };
    // The first case fields the two-skill animal without the flag, so its skills must stay out.
    // The own side is led by animal 2 at star 1 each time and therefore always brings two.
    const Case cases[] = {
        {"no leader flag", {opponent(2, false, 0, {1, 0, 0, 0}, {0, 0, 0, 0}, 0, 1), opponent(0, false)}, 0},
        {"a leader of two ids", {opponent(0, false), opponent(2, true, 0, {1, 0, 0, 0}, {0, 0, 0, 0}, 0, 1)}, 2},
        {"a leader of one id", {opponent(3, true)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new world. The running flag and the adventure world id are set again
        // because they follow the destroyed records.
        GameModeRecords::destroyForTest();
        duel()->setRunningDual(true);
        AdventureManager::getInstance()->setupAdvWorldID(1);
        loadDuelPlayer({desc(0, 11), desc(2, 12, 0, {1, 0, 0, 0}, {-1, -1, -1}, {0, 0, 0, 0}, 0, 1)}, {11, 12}, 1);
        setOpponents(c.opponents);
        GameLayerDual* world = loadDuel();
        EXPECT_EQ(leaderSkillsOf(world, false), 2) << "every id of the own leader's list";
        EXPECT_EQ(leaderSkillsOf(world, true), c.mirrorSkills);
        for (LeaderSkill* skill : world->getLeaderSkills()) EXPECT_EQ(skill->getGameLayer(), world);
    }
}

TEST_F(DuelWorldTest, BothSidesStartAtFullLifeWithTheDuelsHealthDropsWhateverTheAdventureKept) {
    // Leftovers of an adventure: the own first fighter at a quarter of its life and the mirror's
    // first at none. Had the duel read them, the first would start weakened and the second might
    // not be built at all.
    AdventureManager::getInstance()->setLifeRateWithPosition(0, 0.25f);
    AdventureManager::getInstance()->setMirrorLifeRateWithPosition(0, 0.0f);
    loadDuelPlayer({desc(0, 11), desc(1, 12)}, {11, 12});
    setOpponents({opponent(2, false), opponent(3, false)});
    GameLayerDual* world = loadDuel();
    ASSERT_FALSE(sampleDuel("HealthBallArray").empty());
    ASSERT_EQ(world->getBrainList().size(), 4u) << "both sides always built";
    for (Brain* brain : world->getBrainList()) {
        SCOPED_TRACE(brain->getBrainID());
        EXPECT_FLOAT_EQ(brain->getLifeRate(), 1.0f);
        EXPECT_EQ(brain->getDropHealthList(), sampleDuel("HealthBallArray"));
    }
}

TEST_F(DuelWorldTest, SlotCountsOfZeroTwoZeroOneGiveTheMaterialsOfSlotsOneAndThreeOnBothSides) {
    // No leader skill buffs the fighters in this test.
    writeTable("LeaderSkillList.plist", Variant(VariantList()));
    const std::vector<int> slots = {0, 2, 0, 1};
    loadDuelPlayer({desc(1, 11, 0, {1, 0, 0, 0}, {-1, -1, -1}, slots)}, {11});
    setOpponents({opponent(1, false, 0, {1, 0, 0, 0}, slots)});
    GameLayerDual* world = loadDuel();

    // The materials that animal 1 can unlock at the lowest rare, one per slot, so the slot number
    // is the index into this list.
    const VariantList& unlocks =
        DataManager::getInstance()->getArrayByFileName("Animal_ID.plist")[1].at("RareUnlockList").at(0).asList();
    // Builds the expected numbers by hand. A fighter is spawned without any slot counts, given the
    // listed materials one slot at a time, then its passive and defend skills, and updateBuff()
    // last, because the buffed attributes are only worked out there.
    auto reference = [&](std::vector<std::pair<int, int>> slotCounts, int position) {
        Brain* plain = world->spawnBrain("StonehornA", position, 300.0f, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, false,
                                         engine::Vec2(), engine::Vec2(), VariantList(), 1.0f, false, false);
        for (const auto& [slot, count] : slotCounts)
            plain->setupSlotMatAttribute(unlocks.at(static_cast<std::size_t>(slot)).at("MaterialID").asInt(), slot,
                                         count);
        const VariantMap& row = DataManager::getInstance()->getDictionaryByFileName("StonehornA.plist");
        if (!engine::lookup(row, "SkillPassive").asList().empty())
            plain->setupPassiveSkillAttribute(engine::lookup(row, "SkillPassive").asList(),
                                              PlayerManager::getAnimalSkillCountByRare(0));
        if (!engine::lookup(row, "SkillDefend").asList().empty())
            plain->setupDefendSkill(engine::lookup(row, "SkillDefend").asList());
        plain->updateBuff();
        return numbers(plain->getBuffedAttribute());
    };
    const std::vector<float> expected = reference({{1, 2}, {3, 1}}, 3);
    // Guards the test itself. Code that skipped the zero counts would put the materials into slots
    // 0 and 1; if that gave the same numbers, the checks below could not tell right from wrong.
    ASSERT_NE(expected, reference({{0, 2}, {1, 1}}, 4)) << "the slots' materials differ";
    ASSERT_NE(at(world, 0, false), nullptr);
    ASSERT_NE(at(world, 0, true), nullptr);
    EXPECT_EQ(numbers(at(world, 0, false)->getBuffedAttribute()), expected);
    EXPECT_EQ(numbers(at(world, 0, true)->getBuffedAttribute()), expected) << "the opponent's in its own slots too";
}

TEST_F(DuelWorldTest, EachSideStartsWithTheActionPointsOfItsOwnDuelGroupValueCappedByItsGauge) {
    // No leader skill adds to the group values in this test.
    writeTable("LeaderSkillList.plist", Variant(VariantList()));
    // The group values have to be in place before loadDuel(), as the world takes its starting
    // points from them. One is small enough to arrive unchanged and the other far above any gauge,
    // so it must come out as the maximum.
    duel()->buffGroupInitAP(1, false);
    duel()->buffGroupInitAP(100000, true);
    loadDuelPlayer({desc(0, 11)}, {11});
    setOpponents({opponent(1, false)});
    GameLayerDual* world = loadDuel();
    // Makes sure that the 1 below is the group's value and not the cap.
    ASSERT_GT(world->getActionPointMax(false), 1.0f);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 1.0f);
    EXPECT_FLOAT_EQ(world->getActionPoint(true), world->getActionPointMax(true));
    // The HUD hears of the start too: a whole number of points for the own side and a full bar, as
    // a fraction, for the opponent's.
    EXPECT_EQ(hud->normalPoints, 1);
    EXPECT_FLOAT_EQ(hud->mirrorBar, 1.0f);
}

TEST_F(DuelWorldTest, CombosCountWithTheDuelsTablesAndWaitsWhileHitsTakeTheBaseBonus) {
    // A copy, because the table it comes from is replaced right below and the strategies have to
    // survive into the new one.
    const VariantList strategies = sampleDuel("StrategyArray");
    writeTable(
        "Duel.plist",
        Variant(VariantMap{
            {"StrategyArray", Variant(strategies)},
            {"HealthBallArray", Variant(VariantList{"20"})},
            {"NormalBonus",
             Variant(VariantList{Variant(VariantMap{{"ComboCount", Variant(0)}, {"AttackBonus", Variant(0.0f)}}),
                                 Variant(VariantMap{{"ComboCount", Variant(3)}, {"AttackBonus", Variant(0.5f)}})})},
            {"MirrorBonus",
             Variant(VariantList{Variant(VariantMap{{"ComboCount", Variant(9)}, {"AttackBonus", Variant(0.25f)}})})},
            {"NormalReachBonus", Variant(VariantList{Variant(
                                     VariantMap{{"ComboCount", Variant(2)}, {"ActionPointIncrease", Variant(1)}})})},
            {"MirrorReachBonus", Variant(VariantList())}}));
    writeTable("LeaderSkillList.plist", Variant(VariantList()));
    DataManager::getInstance()->resetDefaultConfigFiles();
    DataManager::getInstance()->loadGlobalParameter(0);
    // The groups get different values so that a mix-up of sides would show. The wait is added to a
    // base of 1.5 seconds, which gives 2.5 for the mirror. The rates are added to 1, which gives
    // factors of 2 for the own side and 3 for the mirror.
    duel()->buffGroupComboWait(1.0f, true);
    duel()->buffGroupComboAttackRate(1.0f, false);
    duel()->buffGroupComboAttackRate(2.0f, true);
    loadDuelPlayer({desc(0, 11)}, {11});
    setOpponents({opponent(1, false)});
    GameLayerDual* world = loadDuel();

    ASSERT_GE(world->getActionPointMax(false), 1.0f);
    // Starts from an empty gauge, so that the one point from the reach bonus at the second combo
    // is visible.
    world->setActionPoint(0.0f, false);
    world->addCombo(false);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 0.0f);
    world->addCombo(false);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 1.0f) << "the duel's reach bonus at two";
    EXPECT_FLOAT_EQ(world->getComboTimer(false), 1.5f) << "the normal group's wait";
    world->addCombo(true);
    EXPECT_FLOAT_EQ(world->getComboTimer(true), 2.5f) << "the mirror group's own wait";
    // The third combo reaches the row for 3, whose bonus is 0.5. The mirror has a single combo,
    // but the only row in its table applies although it names 9.
    world->addCombo(false);

    // The two references are to the same object, yet they give different results: 1.0 through the
    // const duel type and 0.5 through the base type. The duel's function does not override the
    // base one, so the type of the reference decides which is called, and changing a caller's type
    // would change the damage.
    const GameLayerDual& own = *world;
    EXPECT_FLOAT_EQ(own.getComboAttackBonus(false), 0.5f * 2.0f) << "the duel's own bonus, by its group's rate";
    EXPECT_FLOAT_EQ(own.getComboAttackBonus(true), 0.25f * 3.0f);
    GameLayer& chain = *world;
    EXPECT_FLOAT_EQ(chain.getComboAttackBonus(false), 0.5f) << "what the hits take: the adventure's rate of 1";
    EXPECT_FLOAT_EQ(chain.getComboAttackBonus(true), 0.25f);
}

TEST_F(DuelWorldTest, TheFadeEndOnlyStartsTheBattleEvenWhileTheTutorialRuns) {
    tutorial.setRunning(true);
    // With the tutorial running and a boss dialog set, both things that could hold up a start are
    // present. The duel must ignore them and go straight to its scheduled update.
    AdventureManager::getInstance()->setAdvBossDialogID(3);
    loadDuelPlayer({desc(0, 11)}, {11});
    setOpponents({opponent(1, false)});
    GameLayerDual* world = loadDuel();
    // Tells the tutorial double which trigger to listen for. The empty list of checks afterwards
    // means that the duel never asked about it.
    tutorial.expect({TutorialTriggerId::kFightBegins});
    world->fadeOver();
    EXPECT_TRUE(world->getScheduler()->isUpdateScheduled(world));
    EXPECT_TRUE(tutorial.checks().empty());
    EXPECT_EQ(scenes->getNowScene()->getChildByTag(TutorialManager::kPageTag), nullptr) << "no boss story";
}

TEST_F(DuelWorldTest, TheBattleEndShowsTheVictoryOrDefeatPadWithoutATutorialHook) {
    struct Case {
        const char* name;
        bool withTeam;
        bool withOpponents;
        const char* pad;
    };
    // A side without fighters ends the battle by itself, so no hits are needed to reach either
    // result.
    const Case cases[] = {
        {"no opponent left", true, false, "pad_win"},
        {"no own fighter", false, true, "pad_lose"},
    };
    tutorial.setRunning(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameModeRecords::destroyForTest();
        duel()->setRunningDual(true);
        AdventureManager::getInstance()->setupAdvWorldID(1);
        loadDuelPlayer({desc(0, 11)}, c.withTeam ? std::vector<int>{11} : std::vector<int>{});
        setOpponents(c.withOpponents ? std::vector<VariantList>{opponent(1, false)} : std::vector<VariantList>{});
        // A whole scene is started here, not just the world, because the pad is shown on the
        // scene.
        TestScene* scene = startDuelScene();
        ASSERT_NE(scene, nullptr);
        tutorial.expect({TutorialTriggerId::kBattleLost});
        std::string pad;
        // Stops at the first pad that appears. If none does within 600 steps, the name stays empty
        // and the comparison below reports it.
        for (int i = 0; i < 600 && pad.empty(); ++i) {
            app.step();
            pad = padName(scene);
        }
        EXPECT_NE(dynamic_cast<GameLayerDual*>(scene->getGameLayer()), nullptr) << "the duel's world";
        EXPECT_EQ(pad, c.pad);
        EXPECT_TRUE(tutorial.checks().empty());
    }
}

}  // namespace
