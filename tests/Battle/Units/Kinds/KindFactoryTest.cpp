// The class-name factory makes the bullets, skill kinds and fighter kinds
// under their names, each of its own class and of its family's bases.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Battle/Effects/BattleSkill.h"
#include "Battle/Effects/BulletArch.h"
#include "Battle/Effects/BulletBoomerang.h"
#include "Battle/Effects/BulletBoomerangStay.h"
#include "Battle/Effects/BulletCluster.h"
#include "Battle/Effects/BulletCombat.h"
#include "Battle/Effects/BulletHoming.h"
#include "Battle/Effects/BulletMoveDamage.h"
#include "Battle/Effects/BulletRandomExplode.h"
#include "Battle/Effects/BulletStick.h"
#include "Battle/Effects/CrushSkill.h"
#include "Battle/Effects/MageSkill.h"
#include "Battle/Effects/MageSkillExtra.h"
#include "Battle/Effects/ShootArchSkill.h"
#include "Battle/Effects/ShootArchSkillMulti.h"
#include "Battle/Effects/ShootBrainSkill.h"
#include "Battle/Effects/ShootStraightSkill.h"
#include "Battle/Units/BrainArcher.h"
#include "Battle/Units/BrainArcherCluster.h"
#include "Battle/Units/BrainBoomerang.h"
#include "Battle/Units/BrainCrusher.h"
#include "Battle/Units/BrainCrusherAttack.h"
#include "Battle/Units/BrainCrusherBack.h"
#include "Battle/Units/BrainHoming.h"
#include "Battle/Units/BrainMage.h"
#include "Battle/Units/BrainMageDouble.h"
#include "Battle/Units/BrainMageTarget.h"
#include "Battle/Units/BrainNinja.h"
#include "Battle/Units/BrainShooter.h"
#include "Battle/Units/BrainShooterPistol.h"
#include "Battle/Units/BrainShooterRapidFire.h"
#include "Battle/Units/BrainTeleport.h"
#include "Battle/Units/BrainTeleportFindBrain.h"
#include "Battle/Units/BrainTeleportFixpoint.h"
#include "Battle/Units/BrainTeleportHoming.h"
#include "Battle/Units/BrainWarrior.h"
#include "Battle/Units/BrainWarriorTiger.h"
#include "Battle/Units/GameFactory.h"
#include "engine/testkit/HeadlessDirector.h"

namespace {

// Gives one yes-or-no question per class, in a form whose instantiations can be stored in the
// table below as plain functions. The check is made on the object's run-time class, so a derived
// object also answers yes for each of its bases. A null object answers no.
template <class T>
bool is(engine::Ref* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

// One row of the table: the name handed to the factory and the class questions its object must
// answer yes or no to.
struct Kind {
    const char* name;
    // Its own class and every base up to the family's, in order.
    std::vector<std::function<bool(engine::Ref*)>> chain;
    // A class it must not be.
    std::function<bool(engine::Ref*)> notA;
};

// Walks the table and puts each row through the same checks. The chain catches an object of the
// wrong class, and the excluded class catches one that is too specific: "BulletCombat" must make a
// Bullet and a BulletCombat, but a BulletArch made under that name would pass both checks of the
// chain and fail on notA.
TEST(KindFactoryTest, EveryBulletSkillAndFighterKindIsMadeUnderItsNameWithItsWholeFamilyLine) {
    // Declared before anything the test makes, so it is destroyed last.
    engine::HeadlessDirector app;
    // The excluded class is usually a sibling or a subclass of the kind, since those are the
    // classes a mixed-up registration could return while the shared bases still match.
    // BrainCrusherAttack and BrainCrusherBack exclude each other for this reason, as both are
    // BrainCrushers.
    const std::vector<Kind> kinds = {
        {"Bullet", {is<Bullet>}, is<BulletCombat>},
        {"BulletCombat", {is<BulletCombat>, is<Bullet>}, is<BulletArch>},
        {"BulletArch", {is<BulletArch>, is<BulletCombat>, is<Bullet>}, is<BulletHoming>},
        {"BulletCluster", {is<BulletCluster>, is<BulletArch>, is<BulletCombat>}, is<BulletHoming>},
        {"BulletHoming", {is<BulletHoming>, is<BulletArch>, is<BulletCombat>}, is<BulletCluster>},
        {"BulletMoveDamage", {is<BulletMoveDamage>, is<Bullet>}, is<BulletCombat>},
        {"BulletBoomerang", {is<BulletBoomerang>, is<BulletMoveDamage>, is<Bullet>}, is<BulletBoomerangStay>},
        {"BulletBoomerangStay", {is<BulletBoomerangStay>, is<BulletBoomerang>, is<BulletMoveDamage>}, is<BulletStick>},
        {"BulletRandomExplode", {is<BulletRandomExplode>, is<Bullet>}, is<BulletMoveDamage>},
        {"BulletStick", {is<BulletStick>, is<Bullet>}, is<BulletCombat>},
        {"CrushSkill", {is<CrushSkill>, is<RunningSkill>}, is<BattleSkill>},
        {"MageSkill", {is<MageSkill>, is<BattleSkill>, is<RunningSkill>}, is<MageSkillExtra>},
        {"MageSkillExtra", {is<MageSkillExtra>, is<MageSkill>, is<BattleSkill>}, is<ShootArchSkill>},
        {"ShootArchSkill", {is<ShootArchSkill>, is<BattleSkill>}, is<ShootArchSkillMulti>},
        {"ShootArchSkillMulti", {is<ShootArchSkillMulti>, is<ShootArchSkill>, is<BattleSkill>}, is<MageSkill>},
        {"ShootBrainSkill", {is<ShootBrainSkill>, is<BattleSkill>}, is<ShootStraightSkill>},
        {"ShootStraightSkill", {is<ShootStraightSkill>, is<BattleSkill>}, is<ShootBrainSkill>},
        {"BrainArcher", {is<BrainArcher>, is<Brain>}, is<BrainArcherCluster>},
        {"BrainArcherCluster", {is<BrainArcherCluster>, is<BrainArcher>, is<Brain>}, is<BrainHoming>},
        {"BrainHoming", {is<BrainHoming>, is<Brain>}, is<BrainArcher>},
        {"BrainShooter", {is<BrainShooter>, is<Brain>}, is<BrainShooterPistol>},
        {"BrainShooterPistol", {is<BrainShooterPistol>, is<BrainShooter>}, is<BrainShooterRapidFire>},
        {"BrainShooterRapidFire", {is<BrainShooterRapidFire>, is<BrainShooterPistol>, is<BrainShooter>}, is<BrainMage>},
        {"BrainMage", {is<BrainMage>, is<Brain>}, is<BrainMageTarget>},
        {"BrainBoomerang", {is<BrainBoomerang>, is<BrainMage>, is<Brain>}, is<BrainMageTarget>},
        {"BrainMageTarget", {is<BrainMageTarget>, is<BrainMage>}, is<BrainMageDouble>},
        {"BrainMageDouble", {is<BrainMageDouble>, is<BrainMageTarget>, is<BrainMage>, is<Brain>}, is<BrainBoomerang>},
        {"BrainWarrior", {is<BrainWarrior>, is<Brain>}, is<BrainWarriorTiger>},
        {"BrainWarriorTiger", {is<BrainWarriorTiger>, is<BrainWarrior>, is<Brain>}, is<BrainCrusher>},
        {"BrainCrusher", {is<BrainCrusher>, is<Brain>}, is<BrainCrusherAttack>},
        {"BrainCrusherAttack", {is<BrainCrusherAttack>, is<BrainCrusher>}, is<BrainCrusherBack>},
        {"BrainCrusherBack", {is<BrainCrusherBack>, is<BrainCrusher>}, is<BrainCrusherAttack>},
        {"BrainNinja", {is<BrainNinja>, is<Brain>}, is<BrainTeleport>},
        {"BrainTeleport", {is<BrainTeleport>, is<Brain>}, is<BrainTeleportFixpoint>},
        {"BrainTeleportFindBrain", {is<BrainTeleportFindBrain>, is<BrainTeleport>}, is<BrainTeleportFixpoint>},
        {"BrainTeleportFixpoint", {is<BrainTeleportFixpoint>, is<BrainTeleport>}, is<BrainTeleportHoming>},
        {"BrainTeleportHoming",
         {is<BrainTeleportHoming>, is<BrainTeleportFixpoint>, is<BrainTeleport>},
         is<BrainTeleportFindBrain>},
    };
    // Ten bullets, seven skills and twenty fighters. A row added or dropped must change this
    // number too, so the table cannot shrink unnoticed.
    ASSERT_EQ(kinds.size(), 37u);
    for (const Kind& kind : kinds) {
        // Puts the kind's name into the message of a failure below, which would otherwise give the
        // same line for all rows.
        SCOPED_TRACE(kind.name);
        // An assertion ends the whole test, so the rows after a kind the factory does not know are
        // not checked in that run.
        ASSERT_TRUE(GameFactory::canCreate(kind.name));
        // Two objects are asked for under one name so that they can be compared: a factory that
        // handed out one shared instance would fail the inequality below.
        engine::Ref* first = GameFactory::CreateClass(kind.name);
        engine::Ref* second = GameFactory::CreateClass(kind.name);
        // The class checks need an object, because a null one would fail the chain with a
        // misleading message and pass notA.
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second);
        for (const auto& check : kind.chain) EXPECT_TRUE(check(first));
        EXPECT_FALSE(kind.notA(first));
    }
}

// Reads fields straight after creation, before any setup call, so the values seen are those the
// factory's object starts with.
TEST(KindFactoryTest, FreshKindsStartFromZeroWithTheirStatedDefaults) {
    engine::HeadlessDirector app;
    // The factory returns the common base, so the cast both reaches the getters and proves the
    // class. The assertion after it keeps a failed cast from being dereferenced.
    auto* mage = dynamic_cast<BrainMage*>(GameFactory::CreateClass("BrainMage"));
    ASSERT_NE(mage, nullptr);
    EXPECT_FALSE(mage->isWaiting());
    EXPECT_FLOAT_EQ(mage->getTargetPosX(), 0.0f);
    auto* bullet = dynamic_cast<Bullet*>(GameFactory::CreateClass("Bullet"));
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->getState(), Bullet::STATE_IDLE);
    // Sound, damage and combat times start at -1 and not at 0, so an object that was merely zeroed
    // would fail here.
    EXPECT_EQ(bullet->getMoveSound(), -1);
    EXPECT_EQ(bullet->getBody(), nullptr);
    EXPECT_FLOAT_EQ(bullet->getDamage(), -1.0f);
    auto* combat = dynamic_cast<BulletCombat*>(GameFactory::CreateClass("BulletCombat"));
    ASSERT_NE(combat, nullptr);
    // BulletCombat adds this field to those of Bullet, which is why a separate object is made for
    // it.
    EXPECT_EQ(combat->getMaxCombatTimes(), -1);
}

}  // namespace
