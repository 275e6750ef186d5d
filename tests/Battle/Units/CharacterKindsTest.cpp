/*
 * Checks the extra animations that particular fighter classes add to the common states. A table
 * holds one case per animation, with calls that create the fighter, play the animation and fetch
 * it from the fighter or a part, so two tests can run the same checks over different classes.
 * Setup builds the animations from the row, and playing runs them under the shared fighter and
 * part tags. The clock is not stepped here: running actions are compared right after the calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Battle/Units/CharacterCrusherAttack.h"
#include "Battle/Units/CharacterCrusherBack.h"
#include "Battle/Units/CharacterFixture.h"
#include "Battle/Units/CharacterMage.h"
#include "Battle/Units/CharacterNinja.h"
#include "Battle/Units/CharacterTeleport.h"
#include "engine/scene/Animate.h"
#include "engine/scene/RepeatForever.h"

namespace {

// One kind animation: the row key, the fighter class, how to play it and
// where the fighter and a part keep it.
struct KindCase {
    const char* key;
    const char* fighterClass;
    bool loop;
    std::function<Character*()> make;
    std::function<void(Character*)> play;
    std::function<engine::Action*(Character*)> fighterAnimation;
    std::function<engine::Action*(CharacterPart*)> partAnimation;
    std::function<int(Character*)> frameCount;  // null for kinds without one
};

// F and P are always given, so the members may be those of their bases.
template <class F, class P>
KindCase kindCase(const char* key, const char* fighterClass, bool loop, void (F::*play)(),
                  engine::Action* (F::*fighterAnimation)() const, engine::Action* (P::*partAnimation)() const,
                  int (F::*frameCount)() = nullptr) {
    // The member pointers are wrapped in calls on plain Character and CharacterPart pointers, so
    // cases of different classes fit in one vector. The static_casts hold only for a fighter made
    // by the same case's make.
    KindCase c{key,
               fighterClass,
               loop,
               [] { return F::create(); },
               [play](Character* f) { (static_cast<F*>(f)->*play)(); },
               [fighterAnimation](Character* f) { return (static_cast<F*>(f)->*fighterAnimation)(); },
               [partAnimation](CharacterPart* p) {
                   // A part of another class yields null instead of an invalid call, and the play
                   // test then stops at its null check.
                   auto* kind = dynamic_cast<P*>(p);
                   return kind ? (kind->*partAnimation)() : nullptr;
               },
               nullptr};
    // Wrapped only when given: a lambda around a null member pointer would still make the function
    // test as true, and calling it would be undefined.
    if (frameCount) c.frameCount = [frameCount](Character* f) { return (static_cast<F*>(f)->*frameCount)(); };
    return c;
}

// One entry per animation, so a class with two animations appears twice. The looping entries pass
// no frame count getter; the others do.
std::vector<KindCase> kindCases() {
    return {
        kindCase<CharacterWarrior, CharacterPartWarrior>(
            "DashAnimName", "CharacterWarrior", true, &CharacterWarrior::playDashAnim,
            &CharacterWarrior::getDashAnimation, &CharacterPartWarrior::getDashAnimation),
        kindCase<CharacterCrusherAttack, CharacterPartCrusherAttack>(
            "DashAnimName", "CharacterCrusherAttack", true, &CharacterCrusherAttack::playDashAnim,
            &CharacterCrusherAttack::getDashAnimation, &CharacterPartCrusherAttack::getDashAnimation),
        kindCase<CharacterCrusherAttack, CharacterPartCrusherAttack>(
            "DashStartAnimName", "CharacterCrusherAttack", false, &CharacterCrusherAttack::playDashStartAnim,
            &CharacterCrusherAttack::getDashStartAnimation, &CharacterPartCrusherAttack::getDashStartAnimation,
            &CharacterCrusherAttack::getDashStartAnimFrameCount),
        kindCase<CharacterCrusherBack, CharacterPartCrusherBack>(
            "DashAnimName", "CharacterCrusherBack", true, &CharacterCrusherBack::playDashAnim,
            &CharacterCrusherBack::getDashAnimation, &CharacterPartCrusherBack::getDashAnimation),
        kindCase<CharacterCrusherBack, CharacterPartCrusherBack>(
            "DashBackAnimName", "CharacterCrusherBack", true, &CharacterCrusherBack::playDashBackAnim,
            &CharacterCrusherBack::getDashBackAnimation, &CharacterPartCrusherBack::getDashBackAnimation),
        kindCase<CharacterMage, CharacterPartMage>("WaitAnimName", "CharacterMage", true, &CharacterMage::playWaitAnim,
                                                   &CharacterMage::getWaitAnimation,
                                                   &CharacterPartMage::getWaitAnimation),
        kindCase<CharacterNinja, CharacterPartNinja>(
            "JumpAnimName", "CharacterNinja", false, &CharacterNinja::playJumpAnim, &CharacterNinja::getJumpAnimation,
            &CharacterPartNinja::getJumpAnimation, &CharacterNinja::getJumpAnimFrameCount),
        kindCase<CharacterNinja, CharacterPartNinja>(
            "JumpBackAnimName", "CharacterNinja", false, &CharacterNinja::playJumpBackAnim,
            &CharacterNinja::getJumpBackAnimation, &CharacterPartNinja::getJumpBackAnimation,
            &CharacterNinja::getJumpBackAnimFrameCount),
        kindCase<CharacterTeleport, CharacterPartTeleport>(
            "TeleportAnimName", "CharacterTeleport", false, &CharacterTeleport::playTeleportAnim,
            &CharacterTeleport::getTeleportAnimation, &CharacterPartTeleport::getTeleportAnimation,
            &CharacterTeleport::getTeleportAnimFrameCount),
        kindCase<CharacterTeleport, CharacterPartTeleport>(
            "TeleportBackAnimName", "CharacterTeleport", false, &CharacterTeleport::playTeleportBackAnim,
            &CharacterTeleport::getTeleportBackAnimation, &CharacterPartTeleport::getTeleportBackAnimation,
            &CharacterTeleport::getTeleportBackAnimFrameCount),
    };
}

}  // namespace

class CharacterKindsTest : public CharacterFixture {
protected:
    // The sample row of the class with every kind key named, with frames.
    VariantMap kindRow(const char* fighterClass) {
        // The sample row comes first because the frames added below are named from its body, parts
        // and equipment.
        VariantMap row = bearRow(fighterClass);
        // The sample row uses counts up to 22, so the eight kind animations get 23 to 30 and no
        // two animations share a count.
        int frames = 23;
        for (const char* key : {"DashAnimName", "DashStartAnimName", "DashBackAnimName", "WaitAnimName", "JumpAnimName",
                                "JumpBackAnimName", "TeleportAnimName", "TeleportBackAnimName"}) {
            std::string name = std::string("Bear_") + key;
            // Cuts the AnimName ending: DashStartAnimName gives Bear_DashStart, whose 24 body
            // frames start at Bear_DashStart_Body_00.png in Bear_Body.plist.
            name.resize(name.size() - std::string("AnimName").size());
            row[key] = name;
            addAnimationFrames(row, name, frames++);
        }
        return row;
    }

    // Takes the same steps as makeSprite, but gets the class from the case at run time instead of
    // from a template argument. It is separate from SetUp(), which gtest runs before the test.
    Character* setUp(const KindCase& c, VariantMap row) {
        Character* fighter = c.make();
        scene->addChild(fighter);
        fighter->setupWithProp(row, 0, false, 0);
        return fighter;
    }
};

TEST_F(CharacterKindsTest, EveryKindAnimationPlaysOnTheFighterAndItsParts) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(std::string(c.fighterClass) + " " + c.key);
        Character* fighter = setUp(c, kindRow(c.fighterClass));
        // Fetched before the play call, so the animation must exist from setup on, and this same
        // object must be the one that runs.
        engine::Action* own = c.fighterAnimation(fighter);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->getTag(), CharacterAnimation::kFighterTag);
        EXPECT_EQ(dynamic_cast<engine::RepeatForever*>(own) != nullptr, c.loop);
        // Without this check the loop over the parts would pass on an empty list.
        ASSERT_EQ(fighter->getParts().size(), 2u);

        c.play(fighter);
        EXPECT_EQ(fighter->getActionByTag(CharacterAnimation::kFighterTag), own);
        // One action, not two: the kind animation takes the place of the idle animation that setup
        // started.
        EXPECT_EQ(fighter->getNumberOfRunningActions(), 1u);
        for (CharacterPart* part : fighter->getParts()) {
            engine::Action* partOwn = c.partAnimation(part);
            ASSERT_NE(partOwn, nullptr);
            EXPECT_EQ(partOwn->getTag(), CharacterAnimation::kPartTag);
            EXPECT_EQ(part->getActionByTag(CharacterAnimation::kPartTag), partOwn);
        }
        if (c.frameCount) {
            EXPECT_EQ(c.frameCount(fighter), CharacterAnimation::frameCount(own));
        }
        // A state switch replaces it.
        fighter->playIdleAnim();
        EXPECT_EQ(fighter->getActionByTag(CharacterAnimation::kFighterTag),
                  fighter->getStateAnimation(CharacterAnimation::kIdle));
    }
}

TEST_F(CharacterKindsTest, AKindKeyMissingFromTheRowLeavesItsAnimationUnset) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(std::string(c.fighterClass) + " " + c.key);
        VariantMap row = kindRow(c.fighterClass);
        // Only the name goes; the frames stay in the sheets, so a null animation comes from the
        // missing key and not from missing frames.
        row.erase(c.key);
        Character* fighter = setUp(c, row);
        EXPECT_EQ(c.fighterAnimation(fighter), nullptr);
        for (CharacterPart* part : fighter->getParts()) EXPECT_EQ(c.partAnimation(part), nullptr);
        if (c.frameCount) {
            EXPECT_EQ(c.frameCount(fighter), 0);
        }
        c.play(fighter);
        // Playing an unset animation still ends the idle one, on the fighter and on its parts, and
        // leaves nothing running.
        EXPECT_EQ(fighter->getNumberOfRunningActions(), 0u);
        for (CharacterPart* part : fighter->getParts()) EXPECT_EQ(part->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(CharacterKindsTest, ANinjaWithoutAJumpBackStillSetsUp) {
    VariantMap row = kindRow("CharacterNinja");
    row.erase("JumpBackAnimName");
    CharacterNinja* ninja = makeSprite<CharacterNinja>(row);
    EXPECT_NE(ninja->getJumpAnimation(), nullptr);
    EXPECT_EQ(ninja->getJumpBackAnimation(), nullptr);
    EXPECT_EQ(ninja->getJumpBackAnimFrameCount(), 0);
    // Setup must get past the unset animation: the idle animation still starts and both parts are
    // still made.
    EXPECT_EQ(ninja->getActionByTag(CharacterAnimation::kFighterTag),
              ninja->getStateAnimation(CharacterAnimation::kIdle));
    EXPECT_EQ(ninja->getParts().size(), 2u);
}

TEST_F(CharacterKindsTest, ACrushersDashPlaysOnItsCrusherParts) {
    CharacterCrusherBack* crusher = makeSprite<CharacterCrusherBack>(kindRow("CharacterCrusherBack"));
    crusher->playDashAnim();
    ASSERT_EQ(crusher->getParts().size(), 2u);
    for (CharacterPart* part : crusher->getParts()) {
        // The cast fails for a part of another class, so this also proves that setup gave the
        // fighter parts of its own kind.
        auto* crusherPart = dynamic_cast<CharacterPartCrusherBack*>(part);
        ASSERT_NE(crusherPart, nullptr);
        // Only the fighter was told to dash, so a part running its own dash shows that the call
        // was passed on.
        EXPECT_EQ(part->getActionByTag(CharacterAnimation::kPartTag), crusherPart->getDashAnimation());
    }
}
