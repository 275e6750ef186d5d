/*
 * Builds fighter sprites from a sample row and checks what set-up makes of it: the sheets
 * requested, the stored animations, the parts, scale and tint. A row is edited before makeSprite,
 * which turns it into one stored action per state or skill key, on the fighter and on its parts. A
 * play call stops what runs and starts the stored action under a fixed tag, and app.step then
 * moves the frames on. Refused or missing data is observed through app.log() and requestedSheets,
 * which keep growing until a test clears them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Battle/Units/CharacterFixture.h"
#include "Battle/Units/CharacterPartCrusherAttack.h"
#include "Battle/Units/CharacterPartCrusherBack.h"
#include "Battle/Units/CharacterPartMage.h"
#include "Battle/Units/CharacterPartNinja.h"
#include "Battle/Units/CharacterPartTeleport.h"
#include "engine/scene/Animate.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/TintTo.h"

using State = CharacterAnimation::State;

namespace {

const engine::Color3B kRed(255, 0, 0);

// The running tag-27 action of the fighter and the tag-14 action of each part
// are the stored animations of that state.
void expectPlaying(CharacterBase* fighter, State state) {
    // A failed ASSERT leaves only this helper, not the test that called it. Comparing action
    // pointers instead of frames shows that the stored action itself is running, and the count of
    // one shows that the action before it was stopped.
    ASSERT_NE(fighter->getStateAnimation(state), nullptr);
    EXPECT_EQ(fighter->getActionByTag(CharacterAnimation::kFighterTag), fighter->getStateAnimation(state));
    EXPECT_EQ(fighter->getNumberOfRunningActions(), 1u);
    for (CharacterPart* part : fighter->getParts()) {
        ASSERT_NE(part->getStateAnimation(state), nullptr);
        EXPECT_EQ(part->getActionByTag(CharacterAnimation::kPartTag), part->getStateAnimation(state));
        EXPECT_EQ(part->getNumberOfRunningActions(), 1u);
    }
}

}  // namespace

using CharacterBaseTest = CharacterFixture;

// Follows one animation from the sheet request to the frames on screen, so the numbers here tie
// together frame count, duration and stepping.
TEST_F(CharacterBaseTest, TheIdleAnimationRunsOverTheNumberedFramesOfItsSheet) {
    VariantMap row = bearRow();
    CharacterBase* fighter = makeSprite<CharacterBase>(row);

    EXPECT_TRUE(wasRequested("Bear_Body.plist"));
    EXPECT_EQ(fighter->getIdleAnimFrameCount(), kIdleFrames);
    auto* loop = dynamic_cast<engine::RepeatForever*>(fighter->getStateAnimation(State::kIdle));
    ASSERT_NE(loop, nullptr);
    // Six frames of two ticks each make 12 ticks, which is 0.2 s at sixty ticks a second.
    EXPECT_FLOAT_EQ(loop->getInnerAction()->getDuration(), 0.2f);
    // Frame 00 is shown at once and gives the content size.
    auto* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(fighter->getSpriteFrame(), cache->findSpriteFrameByName("Bear_Idle_Body_00.png"));
    EXPECT_EQ(fighter->getContentSize(), engine::Size(40, 60));
    // One frame every two ticks, starting over after the sixth.
    app.step(7);
    // The first step only starts the action, so seven steps are six ticks, and 6 / 2 gives frame
    // 03. Six more steps reach tick 12, a full round, and frame 00 shows again.
    EXPECT_EQ(fighter->getSpriteFrame(), cache->findSpriteFrameByName("Bear_Idle_Body_03.png"));
    app.step(6);
    EXPECT_EQ(fighter->getSpriteFrame(), cache->findSpriteFrameByName("Bear_Idle_Body_00.png"));
    EXPECT_EQ(fighter->getActionByTag(CharacterAnimation::kFighterTag), loop);
}

TEST_F(CharacterBaseTest, TheFrameCountsAreThoseOfEachAnimationAndZeroWhenUndefined) {
    VariantMap row = bearRow();
    // Without its name in the row the state stays undefined, and its count must read 0 rather than
    // fail.
    row.erase("BehitAnimName");
    CharacterBase* fighter = makeSprite<CharacterBase>(row);
    std::string bite = "Bite", missing = "Howl";
    EXPECT_EQ(fighter->getBehitAnimFrameCount(), 0);
    // The expected counts differ from one another, so a getter that reads a neighbouring state's
    // animation is caught.
    EXPECT_EQ(fighter->getDeadEndAnimFrameCount(), 10);
    EXPECT_EQ(fighter->getSpIdleAnimFrameCount(), 11);
    EXPECT_EQ(fighter->getFloatEndFrameCount(), 15);
    EXPECT_EQ(fighter->getKnockbackEndFrameCount(), 19);
    EXPECT_EQ(fighter->getSpawnAnimFrameCount(), 4);
    EXPECT_EQ(fighter->getSkillAnimFrameCount(bite), 21);
    EXPECT_EQ(fighter->getSkillAnimFrameCount(missing), 0);
}

TEST_F(CharacterBaseTest, TheSpawnIndexPicksTheSpawnVariant) {
    VariantMap row = bearRow();
    CharacterBase* fighter = makeSprite<CharacterBase>(row, 1);
    // Variant 0 has four frames and variant 1 has five, so the count alone tells which one was
    // taken; the frame name below confirms it.
    EXPECT_EQ(fighter->getSpawnAnimFrameCount(), 5);
    auto* spawn = dynamic_cast<engine::Animate*>(fighter->getStateAnimation(State::kSpawn));
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->getAnimation()->getFrames().at(0),
              engine::SpriteFrameCache::getInstance()->findSpriteFrameByName("Bear_SpawnB_Body_00.png"));
    // The index has to reach the parts too, or they would play another variant than the body they
    // sit on.
    for (CharacterPart* part : fighter->getParts()) {
        auto* partSpawn = dynamic_cast<engine::Animate*>(part->getStateAnimation(State::kSpawn));
        ASSERT_NE(partSpawn, nullptr);
        EXPECT_EQ(partSpawn->getAnimation()->getFrameCount(), 5u);
    }
}

TEST_F(CharacterBaseTest, ASpawnIndexPastTheListLeavesTheSpawnUnset) {
    VariantMap row = bearRow();
    // The row lists variants 0 and 1, so 2 is the first index past the end. It must not fall back
    // to another variant: the state stays null, the count is 0 and a log line names the index.
    CharacterBase* fighter = makeSprite<CharacterBase>(row, 2);
    EXPECT_EQ(fighter->getStateAnimation(State::kSpawn), nullptr);
    EXPECT_EQ(fighter->getSpawnAnimFrameCount(), 0);
    ASSERT_EQ(fighter->getParts().size(), 2u);
    for (CharacterPart* part : fighter->getParts()) EXPECT_EQ(part->getStateAnimation(State::kSpawn), nullptr);
    EXPECT_TRUE(app.log().contains("spawn index 2"));
}

TEST_F(CharacterBaseTest, EverySwitchReplacesTheAnimationAtOnceOnTheFighterAndEveryPart) {
    VariantMap row = bearRow();
    CharacterBase* fighter = makeSprite<CharacterBase>(row);
    ASSERT_EQ(fighter->getParts().size(), 2u);
    engine::Action* idle = fighter->getStateAnimation(State::kIdle);
    expectPlaying(fighter, State::kIdle);

    // Each entry pairs a play call with the state it must start. Idle has to stay last, because
    // the final check compares the running action with the idle action taken at the beginning.
    const std::vector<std::pair<std::function<void()>, State>> switches{
        {[&] { fighter->playWalkForwardAnim(); }, State::kWalkForward},
        {[&] { fighter->playWalkBackwardAnim(); }, State::kWalkBackward},
        {[&] { fighter->playBehitAnim(); }, State::kBehit},
        {[&] { fighter->playDeadRiseAnim(); }, State::kDeadRise},
        {[&] { fighter->playDeadFallAnim(); }, State::kDeadFall},
        {[&] { fighter->playDeadEndAnim(); }, State::kDeadEnd},
        {[&] { fighter->playSpIdleAnim(); }, State::kSpecialIdle},
        {[&] { fighter->playFloatRiseAnim(); }, State::kFloatRise},
        {[&] { fighter->playFloatFloatAnim(); }, State::kFloatFloat},
        {[&] { fighter->playFloatFallAnim(); }, State::kFloatFall},
        {[&] { fighter->playFloatEndAnim(); }, State::kFloatEnd},
        {[&] { fighter->playFreezeAnim(); }, State::kFreeze},
        {[&] { fighter->playKnockbackRiseAnim(); }, State::kKnockbackRise},
        {[&] { fighter->playKnockbackFallAnim(); }, State::kKnockbackFall},
        {[&] { fighter->playKnockbackEndAnim(); }, State::kKnockbackEnd},
        {[&] { fighter->playMagnetAnim(); }, State::kMagnet},
        {[&] { fighter->playIdleAnim(); }, State::kIdle},
    };
    for (const auto& [play, state] : switches) {
        SCOPED_TRACE(static_cast<int>(state));
        // Three steps put the previous animation in mid-run, so the next call has to cut it off
        // and cannot simply find it finished.
        app.step(3);
        play();
        expectPlaying(fighter, state);
    }
    // The same stored action runs again: a switch creates none.
    EXPECT_EQ(fighter->getActionByTag(CharacterAnimation::kFighterTag), idle);
}

TEST_F(CharacterBaseTest, ASkillAnimationPlaysByItsKeyOnTheFighterAndItsParts) {
    VariantMap row = bearRow();
    CharacterBase* fighter = makeSprite<CharacterBase>(row);
    std::string roar = "Roar";
    fighter->playSkillAnim(roar);
    ASSERT_NE(fighter->getSkillAnimation("Roar"), nullptr);
    EXPECT_EQ(fighter->getActionByTag(CharacterAnimation::kFighterTag), fighter->getSkillAnimation("Roar"));
    for (CharacterPart* part : fighter->getParts()) {
        ASSERT_NE(part->getSkillAnimation("Roar"), nullptr);
        EXPECT_EQ(CharacterAnimation::frameCount(part->getSkillAnimation("Roar")), 22);
        EXPECT_EQ(part->getActionByTag(CharacterAnimation::kPartTag), part->getSkillAnimation("Roar"));
    }
    // A one-shot animation ends on its last frame and leaves nothing running.
    app.step(2 * 22 + 1);
    EXPECT_EQ(fighter->getActionByTag(CharacterAnimation::kFighterTag), nullptr);
    EXPECT_EQ(fighter->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->findSpriteFrameByName("Bear_Roar_Body_21.png"));
}

TEST_F(CharacterBaseTest, AnUnsetStateOrAnUnknownSkillStopsTheRunningAnimationAndStartsNone) {
    VariantMap row = bearRow();
    row.erase("FreezeAnimName");
    CharacterBase* fighter = makeSprite<CharacterBase>(row);
    std::string unknown = "Howl";
    const std::vector<std::function<void()>> plays{[&] { fighter->playFreezeAnim(); },
                                                   [&] { fighter->playSkillAnim(unknown); }};
    // Both ways of having nothing to play must behave alike. Idle is started before each call so
    // that there is a running animation to stop; without it the zero counts would prove nothing.
    for (const auto& play : plays) {
        fighter->playIdleAnim();
        play();
        EXPECT_EQ(fighter->getNumberOfRunningActions(), 0u);
        for (CharacterPart* part : fighter->getParts()) EXPECT_EQ(part->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(CharacterBaseTest, AnEmptyPartListMakesNoPartsAndTheFighterStillAnimates) {
    VariantMap row = bearRow();
    row["PartDescArray"] = VariantList();
    CharacterBase* fighter = makeSprite<CharacterBase>(row);
    EXPECT_TRUE(fighter->getParts().empty());
    EXPECT_EQ(fighter->getChildrenCount(), 0u);
    // Three steps are two ticks after the start, so the second frame, 01, shows.
    app.step(3);
    EXPECT_EQ(fighter->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->findSpriteFrameByName("Bear_Idle_Body_01.png"));
}

TEST_F(CharacterBaseTest, PartsAreChildrenAtTheCentreOfTheFighter) {
    VariantMap row = bearRow();
    CharacterBase* fighter = makeSprite<CharacterBase>(row);
    ASSERT_EQ(fighter->getParts().size(), 2u);
    EXPECT_EQ(fighter->getParts().at(0)->getPartName(), "Head");
    EXPECT_EQ(fighter->getParts().at(1)->getPartName(), "Weapon");
    for (CharacterPart* part : fighter->getParts()) {
        EXPECT_EQ(part->getParent(), fighter);
        // Half of the 40 x 60 content size, which comes from idle frame 00; a part's position
        // therefore depends on the fighter's first frame being in place.
        EXPECT_EQ(part->getPosition(), engine::Vec2(20, 30));
    }
}

TEST_F(CharacterBaseTest, ATintColoursThePartsAndNotTheFightersOwnFrame) {
    VariantMap row = bearRow();
    CharacterBase* fighter = makeSprite<CharacterBase>(row);
    fighter->setColor(kRed);
    // The fighter's own colour reads white even after setColor, so code that needs the current
    // tint has to ask a part.
    EXPECT_EQ(fighter->getColor(), engine::Color3B::white());
    for (CharacterPart* part : fighter->getParts()) EXPECT_EQ(part->getColor(), kRed);

    // An engine tint run on the fighter reaches the parts the same way.
    fighter->runAction(engine::TintTo::create(0.05f, 0, 0, 255));
    // 0.05 s is three ticks, and the fourth step covers the one that starts the action.
    app.step(4);
    EXPECT_EQ(fighter->getColor(), engine::Color3B::white());
    for (CharacterPart* part : fighter->getParts()) EXPECT_EQ(part->getColor(), engine::Color3B(0, 0, 255));
}

TEST_F(CharacterBaseTest, ARowWithoutAScaleScalesTheSpriteToZero) {
    VariantMap row = bearRow();
    row["CharacterScale"] = 1.5f;
    EXPECT_FLOAT_EQ(makeSprite<CharacterBase>(row)->getScale(), 1.5f);
    row.erase("CharacterScale");
    // A missing scale is read as 0 and not as 1, so such a fighter has no visible size.
    EXPECT_FLOAT_EQ(makeSprite<CharacterBase>(row)->getScale(), 0.0f);
}

TEST_F(CharacterBaseTest, ThePartClassFollowsTheFighterClass) {
    struct Case {
        const char* fighterClass;
        std::function<bool(CharacterPart*)> isKind;
    };
    // typeid asks for the exact class. A dynamic_cast would also accept a subclass, and a part of
    // the wrong kind could then pass.
    const std::vector<Case> cases{
        {"Character", [](CharacterPart* p) { return typeid(*p) == typeid(CharacterPart); }},
        {"CharacterWarrior", [](CharacterPart* p) { return typeid(*p) == typeid(CharacterPartWarrior); }},
        {"CharacterNinja", [](CharacterPart* p) { return typeid(*p) == typeid(CharacterPartNinja); }},
        {"CharacterMage", [](CharacterPart* p) { return typeid(*p) == typeid(CharacterPartMage); }},
        {"CharacterCrusherBack", [](CharacterPart* p) { return typeid(*p) == typeid(CharacterPartCrusherBack); }},
        {"CharacterTeleport", [](CharacterPart* p) { return typeid(*p) == typeid(CharacterPartTeleport); }},
        {"CharacterCrusherAttack", [](CharacterPart* p) { return typeid(*p) == typeid(CharacterPartCrusherAttack); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fighterClass);
        // The base sprite reads the class from the row, whatever its own kind.
        CharacterBase* fighter = makeSprite<CharacterBase>(bearRow(c.fighterClass));
        // The size is checked first, since the loop over an empty part list would pass without
        // testing a class.
        ASSERT_EQ(fighter->getParts().size(), 2u);
        for (CharacterPart* part : fighter->getParts()) EXPECT_TRUE(c.isKind(part));
    }
    // Any other class has no part class: its listed parts are not made.
    CharacterBase* other = makeSprite<CharacterBase>(bearRow("CharacterBase"));
    EXPECT_TRUE(other->getParts().empty());
    EXPECT_TRUE(app.log().contains("no part class"));
}

TEST_F(CharacterBaseTest, AMissingSkinReadsAsEmptyTextWithALogLine) {
    VariantMap row = bearRow();
    // One skin for two parts: Head at index 0 gets it and Weapon at index 1 finds none. The empty
    // text still goes into the names, which is why the sheet ends in an underscore and the frame
    // name holds two in a row.
    row["EquipmentArray"] = VariantList{"Helmet01"};
    addRowFrames(row);  // now also for Weapon with an empty skin
    CharacterBase* fighter = makeSprite<CharacterBase>(row);
    ASSERT_EQ(fighter->getParts().size(), 2u);
    EXPECT_TRUE(app.log().contains("part 1 has no skin"));
    EXPECT_TRUE(wasRequested("Bear_Weapon_.plist"));
    EXPECT_EQ(fighter->getParts().at(1)->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->findSpriteFrameByName("Bear_Idle_Weapon__00.png"));
}

TEST_F(CharacterBaseTest, AMissingIdleFrameLeavesTheSpriteWithoutAFrame) {
    VariantMap row = bearRow();
    // No frames exist under this stem, so the search for numbered frames ends at 00. The result is
    // an empty animation and a null frame, not a failed set-up.
    row["IdleAnimName"] = "Bear_Sleep";
    CharacterBase* fighter = makeSprite<CharacterBase>(row);
    EXPECT_EQ(fighter->getSpriteFrame(), nullptr);
    EXPECT_EQ(fighter->getIdleAnimFrameCount(), 0);
    EXPECT_TRUE(app.log().contains("no frame Bear_Sleep_Body_00.png"));
    app.step(3);  // an empty animation runs harmlessly
    EXPECT_EQ(fighter->getSpriteFrame(), nullptr);
}

TEST_F(CharacterBaseTest, SheetNamesThatAreNotPlainAreRefusedAndNotLoaded) {
    // The values cover a step to the parent folder, both kinds of slash, and leading dots without
    // any slash. Either text that goes into the fighter's sheet name can cause the refusal.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"IdleAnimName", "../Bear_Idle"},
        {"IdleAnimName", "a/Bear_Idle"},
        {"RealPartName", "Bo\\dy"},
        {"RealPartName", "..Body"},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(value);
        VariantMap row = bearRow();
        row[key] = value;
        // Without parts, the fighter's own sheet is the only one that could be requested, so the
        // list must end up empty.
        row["PartDescArray"] = VariantList();
        requestedSheets.clear();
        // Cleared for each case, or the refusal logged for an earlier value would satisfy the
        // check for this one.
        app.log().clear();
        makeSprite<CharacterBase>(row);
        EXPECT_TRUE(requestedSheets.empty());
        EXPECT_TRUE(app.log().contains("refused file name"));
    }
    // The same for a part name or a skin.
    for (const auto& [index, skin] : std::vector<std::pair<int, const char*>>{{0, "../x"}, {1, "a\\b"}}) {
        VariantMap row = bearRow();
        row["EquipmentArray"].asMutableList()[index] = skin;
        requestedSheets.clear();
        makeSprite<CharacterBase>(row);
        // The fighter and the other part still load their sheets here, so the list is searched for
        // the refused skin instead of being expected empty.
        for (const auto& sheet : requestedSheets) EXPECT_EQ(sheet.find(skin), std::string::npos);
    }
}
