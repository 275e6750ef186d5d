/*
 * Checks how a fighter is built from its data row, from base attributes and drops to equipment,
 * materials, talents, skill levels, health bar and rage effect. The larger cases load the sample
 * tables and go through spawnFighter, which runs the whole set-up. The narrower ones take a bare
 * fighter from makeFighter and call a single set-up method on it, so its effect on the attributes
 * can be read alone. Tables come from useSampleData or writeTable and must be in place before the
 * fighter that reads them is set up. Results are read back through getters of the brain, through
 * its sprite and through the lines in the app log.
 */
#include <cmath>

#include "Battle/Effects/Material.h"
#include "Battle/Scene/HPBarSprite.h"
#include "Battle/Units/GameFactory.h"
#include "FighterFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class BrainSetupTest : public FighterFixture {
protected:
    static PlayerManager* player() { return PlayerManager::getInstance(); }
    // The rarity picks the letter of the table name: 0 gives "BramblefoxA.plist" and 3 gives
    // "BramblefoxD.plist". Only 0 to 3 name a table, so a caller must stay in that range.
    static Spawn bramblefox(int rare = 0) {
        Spawn spawn;
        spawn.animalID = 0;
        spawn.table = std::string("Bramblefox") + "ABCD"[rare] + ".plist";
        spawn.rare = rare;
        return spawn;
    }
};

TEST_F(BrainSetupTest, TheCallingOrderOnASampleRowGivesBandAttributesAndFiveRatesOfOne) {
    useSampleData();
    Spawn spawn = bramblefox();
    // Level 9 makes the growth per level visible in the sums below: damage 90 + 45 = 135, life 500
    // + 225 = 725, armor 40 + 18 = 58. At level 0 a lost growth term would go unnoticed.
    spawn.level = 9;
    // Without worn pieces or passive skills the base record holds the plain row values, which the
    // formulas below rely on.
    spawn.wears = false;
    const VariantMap& row = DataManager::getInstance()->getDictionaryByFileName(spawn.table);
    EXPECT_NE(dynamic_cast<Brain*>(GameFactory::CreateClass(engine::lookup(row, "BrainClass").asString())), nullptr);

    TestBrain* brain = spawnFighter(spawn);

    const CharacterAttribute base = brain->getBaseAttribute();
    EXPECT_FLOAT_EQ(base.Damage, 90.0f + 9 * 5.0f);
    EXPECT_FLOAT_EQ(base.Life, 500.0f + 9 * 25.0f);
    EXPECT_FLOAT_EQ(base.Armor, 40.0f + 9 * 2.0f);
    for (const char* name : {"DamageRate", "ArmorRate", "Block", "BlockRate", "LifeRate", "CritDamage", "CritRate",
                             "ApRecover", "ApProvide", "ApCost", "BuffEvadeRate"}) {
        // field(i) points into this copy, so the copy has to outlive the pointer that is read at
        // the end of the loop body.
        CharacterAttribute copy = base;
        float* field = nullptr;
        for (int i = 0; i < CharacterAttribute::kFieldCount; ++i)
            if (std::string(CharacterAttribute::fieldNames()[static_cast<std::size_t>(i)]) == name)
                field = copy.field(i);
        // A name that matches no field leaves the pointer null. The assertion stops the test
        // there, before the pointer is read.
        ASSERT_NE(field, nullptr);
        // These attributes are compared with what the player manager computes for animal 0 at
        // level 9, not with fixed numbers, so a change of the sample row does not break the check.
        EXPECT_FLOAT_EQ(*field, player()->getAttribute(name, 0, false, 9, 0, 0)) << name;
    }
    // These five rates are expected to be 1 after the set-up, whereas the attributes above are
    // compared with the player manager's values.
    for (float rate :
         {base.RageIncreaseRate, base.FloatFrameRate, base.CritHitRate, base.BuffEffectRate, base.MoveSpeedRate})
        EXPECT_FLOAT_EQ(rate, 1.0f);
    EXPECT_EQ(brain->getAnimalID(), 0);
    EXPECT_EQ(brain->getAnimalRare(), 0);
    EXPECT_EQ(brain->getAnimalType(), 0);
    EXPECT_FALSE(brain->isBoss());
    EXPECT_TRUE(brain->getIsAlive());
    EXPECT_FLOAT_EQ(brain->homeX(), 100.0f);
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_SPAWN);
    EXPECT_EQ(brain->stateVfxCount(), 1u) << "the spawn's state effect";
    EXPECT_EQ(brain->getMainBehaviourTrigger()->getMaxSkillCoolDown(), 30);
    EXPECT_EQ(brain->maxHomeWaitFrame(), 90);
    EXPECT_EQ(brain->rageSkillID(), 1);
    EXPECT_EQ(brain->perfectCounter(), -1);
    EXPECT_EQ(brain->getRagePoint(), 0);
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Damage, base.Damage) << "rebuilt at the end of the set-up";
    // The weights are exposed as a bare pointer to five ints. The range is copied into a vector so
    // that a failure prints all five values.
    EXPECT_EQ(std::vector<int>(brain->targetBrainWeight(), brain->targetBrainWeight() + 5),
              (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST_F(BrainSetupTest, DropStringsOfTheRowGiveTheExtraDropsAndTheirLabel) {
    useSampleData();
    TestBrain* fox = spawnFighter(bramblefox());
    EXPECT_EQ(fox->extraDropString(), "0,10|1,5");
    EXPECT_EQ(fox->extraHealthDrops(), (VariantList{5, 10})) << "\"5,,10\" skips the empty piece";
    EXPECT_EQ(fox->extraDropLabelID(), 0);
    EXPECT_FLOAT_EQ(fox->extraDropHealthAddRate(), player()->getAnimalSkillNumber(0, 2, 0));

    // The second animal has the same extra drops but no health drops and no rage skill, so it
    // covers the other branch of both readings.
    Spawn stonehorn;
    stonehorn.animalID = 1;
    stonehorn.table = "StonehornA.plist";
    TestBrain* horn = spawnFighter(stonehorn);
    EXPECT_EQ(horn->extraDropString(), "0,10|1,5");
    EXPECT_TRUE(horn->extraHealthDrops().empty());
    EXPECT_EQ(horn->extraDropLabelID(), 1) << "no health drops: label 1 whatever the row says";
    EXPECT_EQ(horn->rageSkillID(), -1) << "no \"RageSkillID\"";
}

TEST_F(BrainSetupTest, ARowWithoutOptionalKeysReadsNeutralValues) {
    // The row holds a single key, so the neutral values below are what the set-up falls back to
    // when a key is absent. AnimalType is present and must still come through as 2.
    writeTable("Bare.plist", VariantMap{{"AnimalType", 2}});
    writeTable("Animal_ID.plist", VariantList{VariantMap{{"Name", "Bare"}}});
    Spawn spawn;
    spawn.table = "Bare.plist";
    TestBrain* brain = spawnFighter(spawn);
    EXPECT_EQ(brain->rageSkillID(), -1);
    EXPECT_EQ(std::vector<int>(brain->targetBrainWeight(), brain->targetBrainWeight() + 5),
              (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(brain->extraDropString().empty());
    EXPECT_EQ(brain->extraDropLabelID(), 1);
    EXPECT_EQ(brain->getAnimalType(), 2);
    EXPECT_EQ(brain->equipmentCount(), 0u);
}

// A rate outside [0, 1] would lengthen every float and knockback the fighter
// takes, up to a float that never ends.
TEST_F(BrainSetupTest, DecreaseRatesOutsideZeroToOneAreClampedWithALogLine) {
    struct Case {
        float rate;
        float read;
        bool logged;
    };
    // The bounds themselves pass unchanged and without a log line; a value just past either one is
    // pulled back and logged. NaN compares false with both bounds, so a clamp made only of
    // comparisons would let it through. It has to read 0.
    const Case cases[] = {
        {0.1f, 0.1f, false}, {0.0f, 0.0f, false},  {1.0f, 1.0f, false}, {-0.01f, 0.0f, true},
        {1.01f, 1.0f, true}, {-1e30f, 0.0f, true}, {1e30f, 1.0f, true}, {std::nanf(""), 0.0f, true},
    };
    writeTable("Animal_ID.plist", VariantList{VariantMap{{"Name", "Rated"}}});
    int table = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // The log is emptied per case because the count below is exact; lines left from an earlier
        // case would be added to it.
        app.log().clear();
        // A table of its own per case: the data manager keeps what it read.
        Spawn spawn;
        spawn.table = "Rated" + std::to_string(table++) + ".plist";
        writeTable(spawn.table, VariantMap{{"FloatDecreaseRate", c.rate}, {"KnockbackDecreaseRate", c.rate}});
        TestBrain* brain = spawnFighter(spawn);
        // Compared exactly and not within a float tolerance: a rate inside the range must come
        // back as the very value that was written, and a clamped one as exactly 0 or 1.
        EXPECT_EQ(brain->floatDecreaseRate(), c.read);
        EXPECT_EQ(brain->knockbackDecreaseRate(), c.read);
        // Both keys carry the same rate and are checked separately, hence two lines for a bad
        // value and none for a good one.
        EXPECT_EQ(app.log().count("outside [0, 1]"), c.logged ? 2u : 0u);
    }
}

TEST_F(BrainSetupTest, PassiveSkillsFillOnlyTheOpenSlotsOfTheRareStep) {
    useSampleData();
    Spawn withoutPassives = bramblefox(1);
    withoutPassives.wears = false;
    // This fighter has the same rarity but no passives. Its attributes are the reference that the
    // other one is compared with, so only the passive bonuses remain in the difference.
    const CharacterAttribute plain = spawnFighter(withoutPassives)->getBaseAttribute();

    Spawn spawn = bramblefox(1);
    // Two slots are open at rarity 1, so only the levels 4 and 7 count. The first skill adds its
    // level 4 number to damage, the second its level 7 number to armor.
    spawn.skillLevels = {4, 7, 0, 0};
    const CharacterAttribute base = spawnFighter(spawn)->getBaseAttribute();

    // The expectations below hold only for two open slots. If that count changes, the test stops
    // here instead of failing on the attributes.
    ASSERT_EQ(PlayerManager::getAnimalSkillCountByRare(1), 2);
    EXPECT_FLOAT_EQ(base.Damage, plain.Damage + player()->getAnimalSkillNumber(0, 0, 4));
    EXPECT_FLOAT_EQ(base.Armor, plain.Armor + player()->getAnimalSkillNumber(0, 1, 7));
    EXPECT_FLOAT_EQ(base.Life, plain.Life) << "the third entry needs a third open slot";
    EXPECT_FLOAT_EQ(base.CritRate, plain.CritRate);
}

TEST_F(BrainSetupTest, AShortPassiveListFillsWhatItHasAndIsLogged) {
    useSampleData();
    Spawn plainSpawn = bramblefox();
    plainSpawn.wears = false;
    TestBrain* brain = spawnFighter(plainSpawn);
    // Taken after the spawn, so whatever the regular set-up has added is already inside and the
    // second call is measured alone.
    const CharacterAttribute before = brain->getBaseAttribute();
    // One entry for four open slots: the first slot is filled, the others are passed over with a
    // log line, and the list must not be read past its end.
    brain->setupPassiveSkillAttribute(VariantList{VariantMap{{"Block", 0}}}, 4);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().Block, before.Block + player()->getAnimalSkillNumber(0, 0, 0))
        << "passive skills do reach Block";
    EXPECT_TRUE(app.log().contains("1 passive skills for 4 open slots"));
}

TEST_F(BrainSetupTest, WornPiecesAndTheirSetAddEffectsAndBonuses) {
    useSampleData();
    Spawn spawn = bramblefox();
    // The three pieces form a complete set, which adds two effects of its own: 3 + 2 = 5 entries
    // in the equipment list.
    spawn.equipment = {3, 4, 5};
    TestBrain* brain = spawnFighter(spawn);

    ASSERT_EQ(brain->equipmentCount(), 5u) << "three pieces and both effects of their set";
    // Set effects need the owner as much as the worn pieces do, so all five entries are checked.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(brain->equipment(i)->getOwnerBrain(), brain);
    const CharacterAttribute base = brain->getBaseAttribute();
    const CharacterAttribute buffed = brain->getBuffedAttribute();
    // Two sources add up here, 55 + 30 for damage and 120 + 250 for life, while armor and
    // ApProvide gain a single amount.
    EXPECT_FLOAT_EQ(buffed.Damage, base.Damage + 55.0f + 30.0f);
    EXPECT_FLOAT_EQ(buffed.Armor, base.Armor + 26.0f);
    EXPECT_FLOAT_EQ(buffed.Life, base.Life + 120.0f + 250.0f);
    EXPECT_FLOAT_EQ(buffed.ApProvide, base.ApProvide + 1.0f);
    EXPECT_FLOAT_EQ(base.Damage,
                    player()->getAttribute("Damage", 0, false, 0, 0, 0) + player()->getAnimalSkillNumber(0, 0, 0))
        << "equipment adds to the buffed record only; the one open slot's passive skill to the base";
}

TEST_F(BrainSetupTest, AMaterialSlotCountsItsBonusOncePerMaterialAndLeavesBlockOut) {
    writeTable("MaterialList.plist",
               VariantList{VariantMap{{"ClassName", "Material"},
                                      {"MaterialAttribute", VariantMap{{"MaterialDamage", 2.0f},
                                                                       {"MaterialBlock", 5.0f},
                                                                       {"MaterialBlockRate", 0.5f},
                                                                       {"MaterialCritRate", 0.01f}}}}});
    TestBrain* brain = makeFighter(false);
    CharacterAttribute base;
    base.Damage = 100.0f;
    base.Block = 1.0f;
    brain->setBaseAttribute(base);
    // The arguments are material id, slot and number of materials. Three materials give 100 + 3 *
    // 2 = 106 damage and 3 * 0.01 = 0.03 crit rate. Block stays at 1, where counting it would have
    // given 1 + 3 * 5 = 16.
    brain->setupSlotMatAttribute(0, 2, 3);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().Damage, 106.0f);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().CritRate, 0.03f);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().Block, 1.0f);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().BlockRate, 0.0f);
}

TEST_F(BrainSetupTest, AWornMaterialOutlivesTheFramesReleasePoolAndKeepsItsOwner) {
    writeTable("MaterialList.plist",
               VariantList{
                   VariantMap{{"ClassName", "Material"}, {"MaterialAttribute", VariantMap{{"MaterialDamage", 2.0f}}}}});
    TestBrain* brain = makeFighter(false);
    brain->setupSlotMatAttribute(0, 2, 1);
    brain->setupSlotMatAttribute(0, 2, 1);  // the slot worn again lets the first go
    // Draining gives up the references that the pool still holds. Only then does the count below
    // show what the fighter itself keeps, and a material the fighter had not retained would be
    // gone by now.
    engine::AutoreleasePool::instance().drain();

    Material* material = brain->getSlotMaterial(2);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->getReferenceCount(), 1u) << "held by the fighter alone";
    EXPECT_EQ(material->getOwnerBrain(), brain);
    EXPECT_FLOAT_EQ(material->getMatAttribute().Damage, 2.0f);
    EXPECT_EQ(brain->getSlotMaterial(0), nullptr);
    EXPECT_EQ(brain->getSlotMaterial(4), nullptr);
}

TEST_F(BrainSetupTest, TheCharacterPositionIsTheSpritesBodyPointAndTheOriginWithoutOne) {
    TestBrain* brain = makeFighter(true, 120.0f);
    brain->getCharacter()->setBodyOffsetX(-6.0f);
    brain->getCharacter()->setBodyOffsetY(28.0f);
    // The offset is added with its own sign on the mirror side too: 120 - 6 = 114. The sprite's
    // height plus 28 gives 78.
    EXPECT_EQ(brain->getCharacterPosition(), engine::Vec2(114.0f, 78.0f));
    EXPECT_EQ(brain->getCharacterPosition(), brain->getCharacter()->getBodyPoint());
    // A brain straight from create() has no sprite, so its position falls back to the origin
    // instead of reading through a null pointer.
    EXPECT_EQ(Brain::create()->getCharacterPosition(), engine::Vec2(0.0f, 0.0f));
}

TEST_F(BrainSetupTest, ATalentAddsItsBonusOnceWithoutBlock) {
    writeTable(
        "TalentList.plist",
        VariantList{VariantList{VariantMap{
            {"ClassName", "Talent"}, {"TalentAttribute", VariantMap{{"TalentArmor", 7.0f}, {"TalentBlock", 3.0f}}}}}});
    TestBrain* brain = makeFighter(false);
    brain->setupTalentAttribute(0, 0);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().Armor, 7.0f);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().Block, 0.0f);
    // Each call has one index past its list. Neither may add the 7 armor a second time.
    brain->setupTalentAttribute(0, 1);
    brain->setupTalentAttribute(1, 0);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().Armor, 7.0f);
}

TEST_F(BrainSetupTest, RowsOrIdsThatNameNothingAreSkippedWithALogLine) {
    // Row 0 names a class the factory does not know and row 1 a valid one, so the ids 0 and 1
    // separate a bad name from a good row, and 9 and -2 cover both ends of the table.
    writeTable("EquipmentList.plist",
               VariantList{VariantMap{{"ClassName", "EquipmentGuts"}}, VariantMap{{"ClassName", "Equipment"}}});
    writeTable("EquipmentSetList.plist", VariantList{});
    writeTable("SetEquipList.plist",
               VariantList{VariantMap{{"SetEquipmentID", VariantList{1, 7, 8}}, {"SetEffectID", VariantList{3, 4}}}});
    writeTable("MaterialList.plist", VariantList{VariantMap{{"ClassName", "Materials"}}});
    TestBrain* brain = makeFighter(false);

    brain->setupEquipmentAttribute(0);  // a name outside the factory
    brain->setupEquipmentAttribute(9);  // outside the table
    brain->setupEquipmentAttribute(-2);
    brain->setupEquipmentAttribute(1);
    EXPECT_EQ(brain->equipmentCount(), 1u);
    // The same id worn again counts as a second piece. That is enough for the first effect of the
    // set, whose row 3 the empty effect table does not have, so the count stays at 2.
    brain->setupEquipmentAttribute(1);
    brain->setupSetEquipments();  // two pieces of a set whose effect row 3 is missing
    EXPECT_EQ(brain->equipmentCount(), 2u);
    // Three ways to fail, one per call: a class name that cannot be created, an id past the table,
    // and a slot that does not exist.
    brain->setupSlotMatAttribute(0, 0, 1);
    brain->setupSlotMatAttribute(5, 0, 1);
    brain->setupSlotMatAttribute(0, 4, 1);
    // The bad row comes first, to show that skipping it does not end the loop: the second row
    // still becomes a skill with its owner set.
    brain->setupDefendSkill(
        VariantList{VariantMap{{"ClassName", "DefendSkillNone"}}, VariantMap{{"ClassName", "DefendSkill"}}});
    EXPECT_EQ(brain->defendSkillCount(), 1u);
    EXPECT_EQ(brain->defendSkill(0)->getOwnerBrain(), brain);

    for (const char* line : {"equipment class \"EquipmentGuts\" skipped", "id 9 outside EquipmentList.plist",
                             "id 3 outside EquipmentSetList.plist", "material class \"Materials\" skipped",
                             "id 5 outside MaterialList.plist", "material slot 4 skipped",
                             "defend skill class \"DefendSkillNone\" skipped"})
        EXPECT_TRUE(app.log().contains(line)) << line;
}

TEST_F(BrainSetupTest, SkillLevelsBySlotAndASlotThatNamesNoSkillReadsZero) {
    // Slots 0 to 3 take the four arguments of setupSkillLevel in order, and 99 reads the rage
    // skill's level. Other numbers read 0, including 98 and 4, the direct neighbours of valid
    // ones.
    TestBrain* brain = makeFighter(false);
    EXPECT_EQ(brain->getSkillLevel(0), 0) << "before the levels are set";
    brain->setupSkillLevel(3, 4, 5, 6);
    brain->setupRageSkillLevel(9);
    EXPECT_EQ(brain->getSkillLevel(0), 3);
    EXPECT_EQ(brain->getSkillLevel(3), 6);
    EXPECT_EQ(brain->getSkillLevel(99), 9);
    EXPECT_EQ(brain->getSkillLevel(4), 0);
    EXPECT_EQ(brain->getSkillLevel(-1), 0);
    EXPECT_EQ(brain->getSkillLevel(98), 0);
}

TEST_F(BrainSetupTest, OnTheMirrorSideTheBarSitsAtMirrorXAndSpriteAndBarAreMirrored) {
    useSampleData();
    Spawn spawn = bramblefox();
    spawn.mirror = true;
    TestBrain* brain = spawnFighter(spawn);
    HPBarSprite* bar = brain->healthBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), brain->getCharacter());
    EXPECT_FLOAT_EQ(bar->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(bar->getPositionY(), 58.0f);
    // Only the sign matters here, since a negative x scale is what mirrors a sprite. The size of
    // the scale is left open.
    EXPECT_LT(bar->getScaleX(), 0.0f);
    EXPECT_LT(brain->getCharacter()->getScaleX(), 0.0f);
    // The forward direction flips with the side, so a dying fighter is thrown backward: +3 on the
    // mirror side, -3 on the normal one.
    EXPECT_FLOAT_EQ(brain->deathVelocityForward(), 3.0f);

    Spawn normal = bramblefox();
    TestBrain* own = spawnFighter(normal);
    EXPECT_GT(own->healthBar()->getScaleX(), 0.0f);
    EXPECT_GT(own->getCharacter()->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(own->deathVelocityForward(), -3.0f);
}

TEST_F(BrainSetupTest, TheHealthBarShowsTheLifeRateAndZeroWithoutAMaximum) {
    useSampleData();
    TestBrain* brain = spawnFighter(bramblefox());
    // The bar does not follow the setter by itself. It is refreshed by the next tick, so the tick
    // has to come before the reading.
    brain->setCurrentLifePoint(brain->maxLife() * 0.25f);
    brain->tick(kFrame);
    EXPECT_FLOAT_EQ(brain->healthBar()->getBarRate(), 0.25f);

    CharacterAttribute base = brain->getBaseAttribute();
    // A life rate of 0 brings the maximum life to 0. Bar and recover weight must then give 0;
    // dividing by that maximum would give infinity or NaN.
    base.LifeRate = 0.0f;
    brain->setBaseAttribute(base);
    brain->tick(kFrame);
    EXPECT_FLOAT_EQ(brain->healthBar()->getBarRate(), 0.0f);
    EXPECT_FLOAT_EQ(brain->generateLifeRecoverWeight(), 0.0f);
}

TEST_F(BrainSetupTest, TheRageEffectSitsOnTheSpriteByItsOffsetsAndTheBodyOffsetOverTheYScaleHidden) {
    TestBrain* brain = makeFighter(true);
    Character* character = brain->getCharacter();
    // Half of this size, 30 and 40, is the sprite's centre in the sums below. The y scale of 0.5
    // doubles both body offsets, the x offset included: 6 becomes 12 and -4 becomes -8.
    character->setContentSize(engine::Size(60.0f, 80.0f));
    character->setScale(1.0f, 0.5f);
    character->setBodyOffsetX(6.0f);
    character->setBodyOffsetY(-4.0f);
    VariantMap desc{{"VfxName", "Vfx_rage"}, {"OffsetForward", 2.0f}, {"OffsetUp", 3.0f}, {"OffsetZ", -1}};

    brain->setupRageVfx(desc);

    engine::Sprite* effect = brain->rageEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), character);
    EXPECT_EQ(effect->getLocalZOrder(), -1);
    // Set-up only places the effect. It stays hidden until a tick finds the fighter's side in
    // rage.
    EXPECT_FALSE(effect->isVisible());
    // x: 2 + 30 - 6 / 0.5 (the mirror side turns the offset); y: 3 + 40 - 4 / 0.5.
    EXPECT_FLOAT_EQ(effect->getPositionX(), 20.0f);
    EXPECT_FLOAT_EQ(effect->getPositionY(), 35.0f);
}

TEST_F(BrainSetupTest, TheCoolDownGoesToBothTriggersAndTheSetUpStartsClean) {
    writeTable("Cool.plist", VariantMap{{"MaxSkillCoolDown", 12}, {"IsFlexibleActionPoint", true}});
    writeTable("Animal_ID.plist", VariantList{VariantMap{{"Name", "Cool"}}});
    TestBrain* brain = makeFighter(false);
    auto* aux = BehaviourTriggerAI::create();
    // The second trigger is attached before setupWithProp, because the cool-down is handed to the
    // triggers the brain has at that moment.
    brain->setAuxiBehaviorTrigger(aux);
    // The brain is dirtied on purpose with rage, flag, attack count and perfect window. A bare
    // fighter may already hold the clean values, and the checks below would then prove nothing.
    brain->setRagePoint(300);
    brain->setRageAttackFlag(true);
    brain->setattackCount(3);
    brain->setPerfect(true, 2, 5);
    brain->setupWithProp(DataManager::getInstance()->getDictionaryByFileName("Cool.plist"));
    EXPECT_EQ(brain->getMainBehaviourTrigger()->getMaxSkillCoolDown(), 12);
    EXPECT_EQ(aux->getMaxSkillCoolDown(), 12);
    // A cool-down of 12 is only the maximum; the trigger starts out ready, so the first skill does
    // not have to wait.
    EXPECT_TRUE(aux->isSkillCoolDownReady());
    EXPECT_EQ(brain->getRagePoint(), 0);
    EXPECT_FALSE(brain->rageAttackFlag());
    EXPECT_EQ(brain->getattackCount(), 0);
    EXPECT_EQ(brain->perfectCounter(), -1);
    // One single point is left, and the fighter still counts it as enough because its row sets
    // IsFlexibleActionPoint.
    world->setActionPoint(1.0f, false);
    brain->updateBuff();
    EXPECT_TRUE(brain->isActionPointEnough()) << "flexible from the row";
}

}  // namespace
