/*
 * Covers what a fighter owns and spends: action points, rage, life, buffs, equipment and the local
 * effects shown on its sprite. A test builds a fighter with the fixture, writes small tables where
 * rows are looked up by index, changes one resource and reads the fighter, the shared world or the
 * HUD icon. Bonuses from equipment, buffs, leader buffs and the defend skill meet in updateBuff,
 * which must run before the buffed values are read. Several tests also check the icon, because
 * changes of rage, cost and stun are passed on through the trigger. The managers are singletons,
 * so flags set on them outlast a single fighter.
 */
#include "Battle/Effects/LeaderAttributeBuffBomb.h"
#include "Battle/Effects/TurnBuff.h"
#include "Battle/Effects/TurnBuffStun.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "FighterFixture.h"

namespace {

// Counts the turn points it hears.
class HookCountingEquipment : public Equipment {
public:
    enum Hook {
        HOOK_GAME_START,
        HOOK_NORMAL_TURN_START,
        HOOK_MIRROR_TURN_START,
        HOOK_NORMAL_TURN_END,
        HOOK_MIRROR_TURN_END,
        HOOK_ITEM_STATE_END,
        HOOK_RESET,
        HOOK_COUNT
    };
    // The engine's two-step construction: createAndInit builds the object and runs its init, so
    // tests do not call new themselves.
    static HookCountingEquipment* create() { return engine::createAndInit<HookCountingEquipment>(); }
    void playGameStartEffect() override { ++_counts[HOOK_GAME_START]; }
    void playNormalTurnStartEffect() override { ++_counts[HOOK_NORMAL_TURN_START]; }
    void playMirrorTurnStartEffect() override { ++_counts[HOOK_MIRROR_TURN_START]; }
    void playNormalTurnEndEffect() override { ++_counts[HOOK_NORMAL_TURN_END]; }
    void playMirrorTurnEndEffect() override { ++_counts[HOOK_MIRROR_TURN_END]; }
    void playItemStateEndEffect() override { ++_counts[HOOK_ITEM_STATE_END]; }
    void resetEquipment() override { ++_counts[HOOK_RESET]; }
    int getHookCount(Hook hook) const { return _counts[hook]; }

private:
    // One counter for each hook, sized by the last enumerator and zeroed by the empty braces. A
    // new hook must be put before HOOK_COUNT to get its slot.
    int _counts[HOOK_COUNT] = {};
};

// Counts the resets that reach a held defend skill. The override replaces the base behaviour, so
// nothing but the counter changes.
class ResetCountingDefendSkill : public DefendSkill {
public:
    static ResetCountingDefendSkill* create() { return engine::createAndInit<ResetCountingDefendSkill>(); }
    void resetDefendSkill() override { ++resets; }
    int getResetCount() const { return resets; }
    int resets = 0;
};

class BrainResourcesTest : public FighterFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, as the table is written through the fixture it prepares.
        FighterFixture::SetUp();
        // Kind 0 has its rage skill, kind 1 has none.
        writeTable("Animal_ID.plist", VariantList{VariantMap{{"Name", "Fox"}, {"RageSkillEnable", true}},
                                                  VariantMap{{"Name", "Owl"}, {"RageSkillEnable", false}}});
    }

    // Unlike a plain fighter, this one has an icon that counts the calls it gets. Its state and
    // the gauge are left alone, so a test that needs them sets them itself.
    TestBrain* makeCommanded(bool mirror = false) {
        auto* trigger = BehaviourTriggerButton::create();
        RageIconItem* icon = CountingIcon::make();
        world->addChild(icon);
        trigger->setIconItem(icon);
        TestBrain* brain = makeFighter(mirror, 100.0f, trigger);
        setAttributes(brain, 1000.0f, 5.0f);
        return brain;
    }
    // Valid only for fighters from makeCommanded; both casts are unchecked.
    static CountingIcon* iconOf(Brain* brain) {
        return static_cast<CountingIcon*>(
            static_cast<BehaviourTriggerButton*>(brain->getMainBehaviourTrigger())->getIconItem());
    }
    // Builds the smallest row the tests need: a class to create, an ID for the duplicate check,
    // run type 1, a damage bonus and a single effect. That one effect is why the tests expect an
    // effect count of 1 for each buff.
    static VariantMap buffRow(const char* className, int id, float damage = 0.0f) {
        return VariantMap{{"ClassName", className},
                          {"BuffID", id},
                          {"BuffRunType", 1},
                          {"AttributeBuff", VariantMap{{"BuffDamage", damage}}},
                          {"BuffVFXArray", VariantList{VariantMap{{"VfxClassName", "LocalVfx"}}}}};
    }
};

TEST_F(BrainResourcesTest, ActionPointsAreEnoughByCostOrFlexiblyAndNeverOnceTheBattleIsDecided) {
    struct Case {
        const char* name;
        bool flexible;
        float ap;
        bool decided;
        bool enough;
        float left;  // after useActionPoint
    };
    // The cost is 5 in every row. A flexible fighter may act on 3 points and drains them to 0, but
    // 0.5 is too little and stays in the gauge. Once the battle is decided even 50 points are not
    // enough.
    const Case cases[] = {
        {"flexible below its cost", true, 3.0f, false, true, 0.0f},
        {"waits below its cost", false, 3.0f, false, false, 0.0f},
        {"pays its cost", false, 7.0f, false, true, 2.0f},
        {"flexible pays its cost", true, 7.0f, false, true, 2.0f},
        {"flexible with nothing", true, 0.5f, false, false, 0.5f},
        {"decided battle", false, 50.0f, true, false, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetWorld();
        TestBrain* brain = makeFighter(false);
        setAttributes(brain, 1000.0f, 5.0f);
        brain->setFlexible(c.flexible);
        world->setActionPoint(c.ap, false);
        world->setDecided(c.decided);
        EXPECT_EQ(brain->isActionPointEnough(), c.enough);
        // Called even where the points were not enough, since paying does not ask again: the
        // waiting fighter's 3 points go to 0, not to -2, and the decided battle still pays 50 - 5
        // = 45.
        brain->useActionPoint();
        EXPECT_FLOAT_EQ(world->getActionPoint(false), c.left);
    }
}

// A team whose gauge holds less than a fighter's cost: that fighter acts on
// the full gauge (and empties it) instead of never.
TEST_F(BrainResourcesTest, ACostAboveTheSidesWholeGaugeIsPaidByTheFullGauge) {
    struct Case {
        const char* name;
        float max;
        float ap;
        bool enough;
    };
    // The cost of 5 is more than a gauge of 3 can hold, so 3 of 3 counts as enough but 2 of 3 does
    // not. A gauge of 8 can hold the cost, so 4 points have to wait for the fifth.
    const Case cases[] = {
        {"full gauge below the cost", 3.0f, 3.0f, true},
        {"gauge not yet full", 3.0f, 2.0f, false},
        {"gauge that holds the cost", 8.0f, 4.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetWorld();
        TestBrain* brain = makeFighter(false);
        setAttributes(brain, 1000.0f, 5.0f, c.max);
        // Works out the side's maximum from its fighters, so it has to come after setAttributes;
        // the assertion makes sure that the row really tests the gauge it names.
        world->setupActionPoint(false);
        ASSERT_FLOAT_EQ(world->getActionPointMax(false), c.max);
        world->setActionPoint(c.ap, false);
        EXPECT_EQ(brain->isActionPointEnough(), c.enough);
        if (!c.enough) continue;
        brain->useActionPoint();
        EXPECT_FLOAT_EQ(world->getActionPoint(false), 0.0f);
    }
}

TEST_F(BrainResourcesTest, TheCostIsShownOnTheTriggersAndReadFromTheBuffedAttributes) {
    TestBrain* brain = makeCommanded();
    // A copy with three values changed, so the rest of the record stays as the fixture made it.
    CharacterAttribute attribute = brain->getBaseAttribute();
    attribute.ApCost = 6.9f;
    attribute.ApProvide = 4.5f;
    attribute.ApRecover = 1.25f;
    brain->setBaseAttribute(attribute);
    // The getters read the buffed record, so the new base values show only after this call.
    brain->updateBuff();
    // Cost and provided points are cut to whole numbers, not rounded: 6.9 gives 6 and 4.5 gives 4.
    // The recovery keeps its fraction.
    EXPECT_EQ(brain->getActionPointCost(), 6);
    EXPECT_EQ(brain->getActionPointProvide(), 4);
    EXPECT_FLOAT_EQ(brain->getActionPointRecover(), 1.25f);
    // Handing the cost to the setter is what passes it on to the icon's button.
    brain->setActionPointCost(brain->getActionPointCost());
    EXPECT_EQ(iconOf(brain)->getActionButton()->getActionPoint(), 6);
}

TEST_F(BrainResourcesTest, RageGrowsToFiveHundredAndTellsTheTriggersOnlyWhenItChanges) {
    TestBrain* brain = makeCommanded();
    brain->setAnimalID(0);
    brain->setRagePoint(480);
    // 480 + 30 would be 510 and is capped at 500. The icon hears one change, which comes from
    // addRagePoint; setRagePoint only stores the value.
    brain->addRagePoint(30);
    EXPECT_EQ(brain->getRagePoint(), 500);
    EXPECT_EQ(iconOf(brain)->getRageUpCount(), 1);
    EXPECT_TRUE(iconOf(brain)->isFireShown());

    brain->addRagePoint(30);
    EXPECT_EQ(brain->getRagePoint(), 500);
    EXPECT_EQ(iconOf(brain)->getRageUpCount(), 1) << "no change, no call";

    brain->setRagePoint(470);
    brain->addRagePoint(29);
    EXPECT_EQ(brain->getRagePoint(), 499);

    // Empties the rage without asking for a full gauge: 499 goes to 0, the release effect plays
    // once and the bar is set back.
    brain->useRagePoint();
    EXPECT_EQ(brain->getRagePoint(), 0);
    EXPECT_EQ(iconOf(brain)->getRageReleaseCount(), 1);
    EXPECT_FLOAT_EQ(iconOf(brain)->getRageBarRate(), 0.0f);
}

TEST_F(BrainResourcesTest, RageDoesNotGrowForTheMirrorSideInTheOwnRageAttackOrWithoutARageSkill) {
    struct Case {
        const char* name;
        bool mirror;
        bool rageAttack;
        int animal;
    };
    // Each row has a single reason to refuse the rage. The last number is the row in
    // Animal_ID.plist, where row 1 has its rage skill switched off.
    const Case cases[] = {
        {"mirror side", true, false, 0},
        {"own rage attack", false, true, 0},
        {"no rage skill", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBrain* brain = makeCommanded(c.mirror);
        brain->setAnimalID(c.animal);
        brain->setRageAttackFlag(c.rageAttack);
        brain->addRagePoint(100);
        EXPECT_EQ(brain->getRagePoint(), 0);
        EXPECT_EQ(iconOf(brain)->getRageUpCount(), 0);
    }
}

TEST_F(BrainResourcesTest, ABuffWithAHeldBuffIDIsRefusedAndShowsNothing) {
    TestBrain* brain = makeFighter(false);
    AttributeBuff* first = brain->generateNormalBuff(buffRow("AttributeBuff", 7, 10.0f));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTargetBrain(), brain);
    EXPECT_EQ(first->getRegisteredVfxCount(), 1u);

    // The ID alone decides: the damage differs and a sender is given, yet ID 7 is already held and
    // the call returns null. The check comes before any effect is made, so the effect count does
    // not move either.
    EXPECT_EQ(brain->generateNormalBuff(buffRow("AttributeBuff", 7, 99.0f), brain), nullptr);
    EXPECT_EQ(brain->buffCount(), 1u);
    EXPECT_EQ(brain->buffVfxCount(), 1u) << "the refused buff made no effect";
    EXPECT_NE(brain->generateNormalBuff(buffRow("AttributeBuff", 8)), nullptr);
    EXPECT_EQ(brain->buffCount(), 2u);
}

TEST_F(BrainResourcesTest, AStunIsNeverMadeForABossAndShowsOnTheButtonOfANormalSideFighterOnly) {
    TestBrain* boss = makeCommanded(true);
    // Must be set before the buff is made, because the refusal happens while the stun is being
    // generated.
    boss->setBoss(true);
    EXPECT_EQ(boss->generateNormalBuff(buffRow("TurnBuffStun", 1)), nullptr);
    EXPECT_EQ(boss->buffCount(), 0u);
    EXPECT_FALSE(boss->isStun());

    TestBrain* enemy = makeCommanded(true);
    ASSERT_NE(enemy->generateNormalBuff(buffRow("TurnBuffStun", 1)), nullptr);
    EXPECT_TRUE(enemy->isStun());
    // The enemy has an icon too, so the missing display is due to its side and not to a missing
    // button.
    EXPECT_FALSE(iconOf(enemy)->getActionButton()->isStunShown());

    TestBrain* own = makeCommanded(false);
    AttributeBuff* stun = own->generateNormalBuff(buffRow("TurnBuffStun", 1));
    ASSERT_NE(stun, nullptr);
    EXPECT_TRUE(iconOf(own)->getActionButton()->isStunShown());
    EXPECT_EQ(own->getNegativeBuffCount(), 1);
    // Ending the stun takes down both its displays, the mark on the button and the effect on the
    // sprite.
    stun->stopBuffEffect();
    EXPECT_FALSE(iconOf(own)->getActionButton()->isStunShown()) << "the stun's end stops the display";
    EXPECT_EQ(own->buffVfxCount(), 0u);
}

TEST_F(BrainResourcesTest, RowsThatMakeNoBuffAreSkippedWithALogLine) {
    TestBrain* brain = makeFighter(false);
    writeTable("BuffList.plist", VariantList{buffRow("AttributeBuff", 3)});
    CombatInfo hit;
    // DamageBuffID is a row index into BuffList.plist, not a BuffID. The table has one row, so
    // index 1 is past its end, while index 0 below finds the buff whose BuffID is 3.
    hit.DamageBuffID = 1;
    EXPECT_EQ(brain->generateBehitBuff(hit, nullptr), nullptr);
    // Here the row exists but names a class that cannot be made; the result is again null, with
    // the class name in the log.
    EXPECT_EQ(brain->generateNormalBuff(buffRow("TurnBuffVenom", 4)), nullptr);
    EXPECT_EQ(brain->buffCount(), 0u);
    EXPECT_TRUE(app.log().contains("BuffList.plist"));
    EXPECT_TRUE(app.log().contains("TurnBuffVenom"));

    hit.DamageBuffID = 0;
    AttributeBuff* buff = brain->generateBehitBuff(hit, brain);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->getSenderBrain(), brain);
    EXPECT_EQ(buff->getBuffID(), 3);
}

TEST_F(BrainResourcesTest, LeaderBuffsAddUpAndAHeldObjectIsNotAddedTwice) {
    writeTable("LeaderBuffList.plist",
               VariantList{VariantMap{{"ClassName", "LeaderAttributeBuff"}, {"BuffID", 1}, {"LeaderBuffFlag", 3}},
                           VariantMap{{"ClassName", "LeaderAttributeBuffBomb"}}});
    TestBrain* brain = makeFighter(false);
    LeaderAttributeBuff* first = brain->generateLeaderBuff(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getBrain(), brain);
    EXPECT_EQ(first->getLeaderBuffFlag(), 3);
    // Builds a second object from the same row. Leader buffs are compared by object and not by
    // BuffID, so both are kept.
    brain->generateLeaderBuff(0);
    EXPECT_EQ(brain->leaderBuffCount(), 2u) << "equal rows are not checked";
    EXPECT_EQ(brain->getLeaderBuffBomb(), nullptr);

    // The same pointer again, so the list stays at 2.
    brain->addLeaderBuff(first);
    EXPECT_EQ(brain->leaderBuffCount(), 2u);
    LeaderAttributeBuff* bomb = brain->generateLeaderBuff(1);
    // A bomb buff joins the common list and is also kept apart for quick access, so removing the
    // first buff leaves 3 - 1 = 2.
    EXPECT_EQ(static_cast<LeaderAttributeBuff*>(brain->getLeaderBuffBomb()), bomb);
    brain->removeLeaderBuff(first);
    EXPECT_EQ(brain->leaderBuffCount(), 2u);
    // An index past the table's two rows gives null.
    EXPECT_EQ(brain->generateLeaderBuff(5), nullptr);
}

TEST_F(BrainResourcesTest, TheBuffedRecordSumsEveryBonusInOrderAndLeavesBlockAlone) {
    TestBrain* brain = makeFighter(false);
    CharacterAttribute base;
    base.Damage = 100.0f;
    base.Block = 7.0f;
    base.ApCost = 5.0f;
    brain->setBaseAttribute(base);
    CharacterAttribute bonus;
    bonus.Damage = 1.0f;
    bonus.Block = 50.0f;
    bonus.BlockRate = 50.0f;
    // Four sources carry this bonus, so the cost becomes 5 - 4 = 1.
    bonus.ApCost = -1.0f;

    auto* equipment = Equipment::create();
    equipment->setEquipAttribute(bonus);
    brain->holdEquipment(equipment);
    AttributeBuff* buff = brain->generateNormalBuff(buffRow("AttributeBuff", 1));
    // The same record is changed and handed on again. Each holder keeps its own copy, or the
    // earlier bonuses would change along with it.
    bonus.Damage = 10.0f;
    buff->setBuffValue(bonus);
    auto* leader = LeaderAttributeBuff::create();
    bonus.Damage = 100.0f;
    leader->setBuffValue(bonus);
    brain->addLeaderBuff(leader);
    auto* defend = DefendSkill::create();
    bonus.Damage = 1000.0f;
    defend->setDefendBuff(bonus);
    brain->holdDefendSkill(defend);

    brain->updateBuff();
    const CharacterAttribute buffed = brain->getBuffedAttribute();
    // Each source adds a different power of ten, so a wrong sum shows which one is missing or
    // counted twice: 100 base + 1 equipment + 10 buff + 100 leader + 1000 defend skill = 1211.
    EXPECT_FLOAT_EQ(buffed.Damage, 1211.0f);
    EXPECT_FLOAT_EQ(buffed.ApCost, 1.0f);
    EXPECT_FLOAT_EQ(buffed.Block, 0.0f) << "neither the base nor the bonuses reach Block";
    EXPECT_FLOAT_EQ(buffed.BlockRate, 0.0f);
    EXPECT_EQ(brain->getActionPointCost(), 1);
}

TEST_F(BrainResourcesTest, TheEquipmentHearsEveryTurnPointInListOrder) {
    TestBrain* brain = makeFighter(false);
    auto* first = HookCountingEquipment::create();
    auto* second = HookCountingEquipment::create();
    brain->holdEquipment(first);
    brain->holdEquipment(second);
    brain->playEquipGameStartEffect();
    brain->playEquipNormalTurnStartEffect();
    brain->playEquipMirrorTurnStartEffect();
    // Called a second time on purpose: a count of 2 for this hook alone shows that the hooks are
    // not mixed up.
    brain->playEquipMirrorTurnStartEffect();
    brain->playEquipNormalTurnEndEffect();
    brain->playEquipMirrorTurnEndEffect();
    brain->playEquipItemStateEndEffect();
    for (HookCountingEquipment* equipment : {first, second}) {
        EXPECT_EQ(equipment->getHookCount(HookCountingEquipment::HOOK_GAME_START), 1);
        EXPECT_EQ(equipment->getHookCount(HookCountingEquipment::HOOK_NORMAL_TURN_START), 1);
        EXPECT_EQ(equipment->getHookCount(HookCountingEquipment::HOOK_MIRROR_TURN_START), 2);
        EXPECT_EQ(equipment->getHookCount(HookCountingEquipment::HOOK_NORMAL_TURN_END), 1);
        EXPECT_EQ(equipment->getHookCount(HookCountingEquipment::HOOK_MIRROR_TURN_END), 1);
        EXPECT_EQ(equipment->getHookCount(HookCountingEquipment::HOOK_ITEM_STATE_END), 1);
    }
}

TEST_F(BrainResourcesTest, TurnEndsReachTheBuffsOfTheirRunType) {
    TestBrain* brain = makeFighter(true);
    VariantMap opposing = buffRow("TurnBuff", 1);
    // Large enough that no buff runs out during the test.
    opposing["MaxTurnCount"] = 10;
    VariantMap own = opposing;
    own["BuffID"] = 2;
    own["BuffRunType"] = 3;
    VariantMap frames = opposing;
    frames["BuffID"] = 3;
    frames["BuffRunType"] = 0;
    auto* a = static_cast<TurnBuff*>(brain->generateNormalBuff(opposing));
    auto* b = static_cast<TurnBuff*>(brain->generateNormalBuff(own));
    auto* c = static_cast<TurnBuff*>(brain->generateNormalBuff(frames));
    // Two own turn ends take the run type 1 buff from 10 to 8, and one end of the other turn takes
    // the run type 3 buff from 10 to 9. Run type 0 listens to neither and stays at 10.
    brain->buffTurnEnd();
    brain->buffTurnEnd();
    brain->buffOtherTurnEnd();
    EXPECT_EQ(a->getRemainingTurnCount(), 8);
    EXPECT_EQ(b->getRemainingTurnCount(), 9);
    EXPECT_EQ(c->getRemainingTurnCount(), 10);
}

TEST_F(BrainResourcesTest, ResetEndsBuffsDropsLeaderBuffsAndCountersButKeepsTheState) {
    TestBrain* brain = makeFighter(false);
    setAttributes(brain, 1000.0f, 5.0f);
    // A state other than idle, so that a reset which put the fighter back to idle would be
    // noticed.
    brain->setState(BRAIN_STATE_RETREAT);
    AttributeBuff* buff = brain->generateNormalBuff(buffRow("AttributeBuff", 1, 50.0f));
    brain->addLeaderBuff(LeaderAttributeBuff::create());
    auto* defend = ResetCountingDefendSkill::create();
    brain->holdDefendSkill(defend);
    auto* equipment = HookCountingEquipment::create();
    brain->holdEquipment(equipment);
    brain->setEnableFirstHit(true);
    brain->setFirstHitCritRate(0.5f);
    brain->setattackCount(4);
    brain->setBehitCount(6);
    // Gives the Idle state one effect, whose replay after the reset is counted below.
    brain->setStateVfx(
        VariantMap{{"Idle", VariantMap{{"LocalVfxArray", VariantList{VariantMap{{"VfxClassName", "LocalVfx"}}}}}}});

    brain->resetBrain();

    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_RETREAT);
    // The reset ends the buff and removes its effects at once, but the buff object stays in the
    // list until the next tick. Its pointer may therefore still be read here, before that tick.
    EXPECT_EQ(buff->getRegisteredVfxCount(), 0u);
    EXPECT_EQ(brain->buffVfxCount(), 0u);
    EXPECT_EQ(brain->leaderBuffCount(), 0u);
    EXPECT_FALSE(brain->getEnableFirstHit());
    EXPECT_FLOAT_EQ(brain->getFirstHitCritRate(), 0.0f);
    EXPECT_EQ(brain->getattackCount(), 0);
    EXPECT_EQ(brain->getBehitCount(), 0);
    EXPECT_EQ(defend->getResetCount(), 1);
    EXPECT_EQ(equipment->getHookCount(HookCountingEquipment::HOOK_RESET), 1);
    EXPECT_EQ(brain->stateVfxCount(), 1u) << "the Idle state effects play again";
    EXPECT_EQ(brain->buffCount(), 1u) << "the buff leaves at the next step";
    brain->tick(1.0f / 60.0f);
    EXPECT_EQ(brain->buffCount(), 0u);
    // The tick also works out the bonuses anew, so the ended buff's 50 damage is gone.
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Damage, 0.0f);
}

TEST_F(BrainResourcesTest, LocalEffectsSitOnTheSpriteHiddenAtTheirOffsetAndDepth) {
    TestBrain* brain = makeFighter(true);
    Character* character = brain->getCharacter();
    character->setContentSize(engine::Size(40.0f, 60.0f));
    character->setScaleY(2.0f);
    character->setBodyOffsetX(10.0f);
    character->setBodyOffsetY(8.0f);
    // The depth is cut to a whole number, 3.7 to 3. The 20 and 30 in the sum below are half of the
    // content size of 40 by 60, taken without the sprite's scale.
    VariantMap desc{{"VfxClassName", "LocalVfx"}, {"OffsetForward", 5.0f}, {"OffsetUp", 1.0f}, {"OffsetZ", 3.7f}};

    LocalVfx* effect = brain->generateLocalVFX(desc);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), character);
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(effect->getLocalZOrder(), 3);
    // (5 + 20 - 10 / 2, 1 + 30 + 8 / 2): the mirror side turns the body offset.
    EXPECT_FLOAT_EQ(effect->getPositionX(), 20.0f);
    EXPECT_FLOAT_EQ(effect->getPositionY(), 35.0f);
    // generateLocalVFX only places the effect on the sprite. The skill, state and buff variants
    // are the ones that also store it in a list for later removal.
    EXPECT_EQ(brain->stateVfxCount() + brain->skillVfxCount() + brain->buffVfxCount(), 0u) << "kept in no list";

    EXPECT_EQ(brain->generateLocalVFX(VariantMap{{"VfxClassName", "NoSuchVfx"}}), nullptr);
}

TEST_F(BrainResourcesTest, RemovingEffectsStopsThemAndTakesThemOffTheSprite) {
    TestBrain* brain = makeFighter(false);
    VariantMap desc{{"VfxClassName", "LocalVfx"}};
    LocalVfx* skill = brain->generateLocalSkillVfx(desc);
    LocalVfx* state = brain->generateLocalStateVfx(desc);
    LocalVfx* buff = brain->generateLocalBuffVfx(desc);
    LocalVfx* other = brain->generateLocalBuffVfx(desc);
    // Removal takes the effects out of the list and off the sprite, which could free them. These
    // references keep them alive so that their state can still be read.
    engine::RefPtr<LocalVfx> keep[] = {skill, state, buff, other};

    brain->removeBuffVfx(buff);
    EXPECT_EQ(buff->getCurrentVfxState(), LOCAL_VFX_STATE_STOP);
    EXPECT_EQ(buff->getParent(), nullptr);
    EXPECT_EQ(brain->buffVfxCount(), 1u);

    // Empties all three lists, whichever variant made the effect.
    brain->removeAllVfx();
    for (LocalVfx* effect : {skill, state, other}) {
        EXPECT_EQ(effect->getCurrentVfxState(), LOCAL_VFX_STATE_STOP);
        EXPECT_EQ(effect->getParent(), nullptr);
    }
    EXPECT_EQ(brain->skillVfxCount() + brain->stateVfxCount() + brain->buffVfxCount(), 0u);
}

TEST_F(BrainResourcesTest, AHealTakesTheMissingLifeInWholePointsAndCountsForTheNormalSide) {
    DailyQuestManager* quests = DailyQuestManager::getInstance();
    TestBrain* own = makeFighter(false);
    setAttributes(own, 1000.0f, 5.0f);
    own->setCurrentLifePoint(959.4f);
    // 1000 - 959.4 leaves 40.6 missing, which is cut to 40 whole points. Life ends at 999.4, not
    // at 1000, and the quest counter gets the 40 that were really healed, not the 100 offered.
    own->addLife(100.0f);
    EXPECT_FLOAT_EQ(own->getCurrentLifePoint(), 999.4f);
    EXPECT_EQ(quests->getBattleData(24), 40);
    EXPECT_FLOAT_EQ(own->getLifeRecoverWeight(), 0.9994f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_hud_healthball.mp3"});

    TestBrain* enemy = makeFighter(true);
    setAttributes(enemy, 1000.0f, 5.0f);
    enemy->setCurrentLifePoint(500.0f);
    enemy->addLife(30.0f);
    EXPECT_FLOAT_EQ(enemy->getCurrentLifePoint(), 530.0f);
    EXPECT_EQ(quests->getBattleData(24), 40) << "only the player's fighters count";

    // Life above the maximum leaves nothing to heal, so neither the life nor the quest counter
    // moves.
    own->setCurrentLifePoint(1010.0f);
    own->addLife(50.0f);
    EXPECT_FLOAT_EQ(own->getCurrentLifePoint(), 1010.0f) << "a heal never cuts life down";
    EXPECT_EQ(quests->getBattleData(24), 40);
}

TEST_F(BrainResourcesTest, TheRecoverWeightNeverPassesOneAndReadsZeroWithoutALife) {
    TestBrain* brain = makeFighter(false);
    setAttributes(brain, 200.0f, 5.0f);
    brain->setLifeWithRate(0.5f);
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 100.0f);
    EXPECT_FLOAT_EQ(brain->getLifeRecoverWeight(), 0.5f);
    // The weight builds on its last value: 0.5 + 50 / 200 = 0.75, and the next call adds 80 / 200
    // for 1.15, which is capped at 1.
    EXPECT_FLOAT_EQ(brain->updateLifeRecoverWeight(50.0f), 0.75f);
    EXPECT_FLOAT_EQ(brain->updateLifeRecoverWeight(80.0f), 1.0f);
    EXPECT_FLOAT_EQ(brain->updateLifeRecoverWeight(10.0f), 1.0f);

    TestBrain* empty = makeFighter(false);
    // With a maximum life of 0 the rates would divide by zero; they read 0 instead.
    setAttributes(empty, 0.0f, 5.0f);
    EXPECT_FLOAT_EQ(empty->generateLifeRecoverWeight(), 0.0f);
    EXPECT_FLOAT_EQ(empty->updateLifeRecoverWeight(10.0f), 0.0f);
    EXPECT_FLOAT_EQ(empty->getLifeRate(), 0.0f);
}

}  // namespace

namespace {

TEST_F(BrainResourcesTest, RageDoesNotGrowInDuelsRiftsAndChallenges) {
    // Each entry switches one mode on or off through its manager, so the loop below can treat the
    // three alike.
    const std::function<void(bool)> modes[] = {
        [](bool on) { DualManager::getInstance()->setRunningDual(on); },
        [](bool on) { RiftManager::getInstance()->setIsRuningRift(on); },
        [](bool on) { ChallengeManager::getInstance()->setIsRuningChallenge(on); },
    };
    for (const auto& setRunning : modes) {
        TestBrain* brain = makeCommanded();
        setRunning(true);
        brain->addRagePoint(100);
        EXPECT_EQ(brain->getRagePoint(), 0);
        // Switching the mode off shows that it alone blocked the rage, and keeps the singleton's
        // flag from reaching the next mode or test.
        setRunning(false);
        brain->addRagePoint(100);
        EXPECT_EQ(brain->getRagePoint(), 100);
    }
}

TEST_F(BrainResourcesTest, TheAuxiliaryTriggerActsWhileAutoBattleIsOn) {
    TestBrain* brain = makeCommanded();
    BehaviourTrigger* main = brain->getMainBehaviourTrigger();
    EXPECT_EQ(brain->getBehaviourTrigger(), main);
    adventure()->setEnableAutoBattle(true);
    // Auto battle by itself changes nothing while the auxiliary trigger is null; the main one
    // stays in charge.
    EXPECT_EQ(brain->getBehaviourTrigger(), main) << "no auxiliary trigger to switch to";

    auto* aux = BehaviourTriggerAI::create();
    brain->setAuxiBehaviorTrigger(aux);
    EXPECT_EQ(brain->getBehaviourTrigger(), aux);
    adventure()->setEnableAutoBattle(false);
    EXPECT_EQ(brain->getBehaviourTrigger(), main);

    brain->setMainBehaviourTrigger(nullptr);
    // With auto battle off the auxiliary trigger is not used to fill in for a missing main one, so
    // callers can get null.
    EXPECT_EQ(brain->getBehaviourTrigger(), nullptr);
}

TEST_F(BrainResourcesTest, AHealInAnAdventureKeepsTheLifeRateOfTheFightersPosition) {
    adventure()->setIsRunningAdventure(true);
    TestBrain* own = makeFighter(false);
    // The position is the key under which the adventure stores the rate, so it is set before the
    // heal.
    own->setPositionID(2);
    setAttributes(own, 1000.0f, 5.0f);
    own->setCurrentLifePoint(500.0f);
    own->addLife(100.0f);
    // (500 + 100) / 1000 = 0.6; the enemy's heal below gives (100 + 100) / 400 = 0.5 in the mirror
    // side's own list.
    EXPECT_FLOAT_EQ(adventure()->getLifeRateWithPosition(2), 0.6f);

    TestBrain* enemy = makeFighter(true);
    enemy->setPositionID(1);
    setAttributes(enemy, 400.0f, 5.0f);
    enemy->setCurrentLifePoint(100.0f);
    enemy->addLife(100.0f);
    EXPECT_FLOAT_EQ(adventure()->getMirrorLifeRateWithPosition(1), 0.5f);
    // No player fighter was healed at position 0 or 1, so equal rates there show that the enemy's
    // heal wrote nothing to this side.
    EXPECT_FLOAT_EQ(adventure()->getLifeRateWithPosition(1), adventure()->getLifeRateWithPosition(0))
        << "the player's side is left alone";
}

}  // namespace
