/*
 * Checks how a character part turns an animation name, its own name and a skin into a frame stem
 * and a sheet file, and how it then plays along with its fighter. The tests load made-up frames
 * with addFrames, set a part up from a property row, and read back the actions it built. Sheet
 * requests are recorded in requestedSheets, and frames live in the engine's shared
 * SpriteFrameCache, so both carry over from one step of a test to the next.
 */
#include <gtest/gtest.h>

#include "Battle/Units/CharacterFixture.h"
#include "engine/scene/Animate.h"
#include "engine/scene/RepeatForever.h"

using State = CharacterAnimation::State;

namespace {

engine::SpriteFrame* frameNamed(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(name);
}

// Unwraps a RepeatForever first, so looping and one-shot animations are read the same way. Returns
// null for an action that is no Animate or holds no frames, which makes a comparison with an
// existing frame fail instead of crashing.
engine::SpriteFrame* firstFrameOf(engine::Action* animation) {
    if (auto* loop = dynamic_cast<engine::RepeatForever*>(animation)) animation = loop->getInnerAction();
    auto* animate = dynamic_cast<engine::Animate*>(animation);
    if (!animate || animate->getAnimation()->getFrameCount() == 0) return nullptr;
    return animate->getAnimation()->getFrames().at(0);
}

}  // namespace

using CharacterPartTest = CharacterFixture;

TEST_F(CharacterPartTest, APartFormsItsStemAndSheetFromItsNameAndSkin) {
    addFrames("Bear_Head_Helmet01.plist", "Bear_Idle_Head_Helmet01", 3);
    VariantMap row;
    row["IdleAnimName"] = "Bear_Idle";
    CharacterPart* part = CharacterPart::create();
    scene->addChild(part);
    part->setupWithProp(row, "Head", "Helmet01", 0);

    EXPECT_TRUE(wasRequested("Bear_Head_Helmet01.plist"));
    EXPECT_EQ(firstFrameOf(part->getStateAnimation(State::kIdle)), frameNamed("Bear_Idle_Head_Helmet01_00.png"));
    EXPECT_EQ(part->getActionByTag(CharacterAnimation::kPartTag), part->getStateAnimation(State::kIdle));
    EXPECT_EQ(part->getSpriteFrame(), frameNamed("Bear_Idle_Head_Helmet01_00.png"));

    // Emptied so that the equality below sees just the request of the next call, not the one made
    // by setupWithProp.
    requestedSheets.clear();
    // The part name and skin go behind the whole animation name, but the sheet takes only the
    // piece before the first '_': "Wolf_Run" gives the stem Wolf_Run_Head_Cap and the sheet
    // Wolf_Head_Cap.plist.
    EXPECT_EQ(part->generatePartFullName("Wolf_Run", "Cap"), "Wolf_Run_Head_Cap");
    EXPECT_EQ(requestedSheets, std::vector<std::string>{"Wolf_Head_Cap.plist"});
    // A name without '_' is its own first piece.
    requestedSheets.clear();
    EXPECT_EQ(part->generatePartFullName("Idle", "Cap"), "Idle_Head_Cap");
    EXPECT_EQ(requestedSheets, std::vector<std::string>{"Idle_Head_Cap.plist"});
}

TEST_F(CharacterPartTest, APartLoadsItsSheetAgainOnceTheFrameCacheDroppedIt) {
    addFrames("Bear_Head_Helmet01.plist", "Bear_Idle_Head_Helmet01", 3);
    VariantMap row;
    row["IdleAnimName"] = "Bear_Idle";
    CharacterPart* part = CharacterPart::create();
    scene->addChild(part);
    part->setupWithProp(row, "Head", "Helmet01", 0);
    ASSERT_NE(frameNamed("Bear_Idle_Head_Helmet01_00.png"), nullptr);

    // Empties the shared cache. The next name request must load the sheet again, and the Idle
    // frame proves it, since that sheet holds no Walk frames.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    EXPECT_EQ(part->generatePartFullName("Bear_Walk", "Helmet01"), "Bear_Walk_Head_Helmet01");
    EXPECT_NE(frameNamed("Bear_Idle_Head_Helmet01_00.png"), nullptr);
}

TEST_F(CharacterPartTest, AnEmptySkinKeepsBothSeparators) {
    addFrames("Bear_Head_.plist", "Bear_Idle_Head_", 2);
    VariantMap row;
    row["IdleAnimName"] = "Bear_Idle";
    CharacterPart* part = CharacterPart::create();
    part->setupWithProp(row, "Head", "", 0);
    EXPECT_EQ(part->generatePartFullName("Bear_Idle", ""), "Bear_Idle_Head_");
    EXPECT_TRUE(wasRequested("Bear_Head_.plist"));
    // The double underscore is the empty skin's separator followed by the one before the frame
    // number.
    EXPECT_EQ(firstFrameOf(part->getStateAnimation(State::kIdle)), frameNamed("Bear_Idle_Head__00.png"));
}

TEST_F(CharacterPartTest, PartsPlayTheFightersStateAndTheirSpawnHasNoCallBack) {
    VariantMap row = bearRow();
    CharacterBase* fighter = makeSprite<CharacterBase>(row);
    ASSERT_EQ(fighter->getParts().size(), 2u);
    for (CharacterPart* part : fighter->getParts()) {
        // Every state of the row was built for the part, under its own frames.
        for (const auto& state : CharacterAnimation::stateKeys())
            EXPECT_NE(part->getStateAnimation(state.state), nullptr) << state.key;
        // The fighter has two parts, so whatever is not the head is expected to be the weapon.
        const std::string suffix = part->getPartName() == "Head" ? "_Head_Helmet01" : "_Weapon_Sword01";
        EXPECT_EQ(firstFrameOf(part->getStateAnimation(State::kMagnet)),
                  frameNamed("Bear_Magnet" + suffix + "_00.png"));
        // The loops and the one-shots are those of the fighter.
        EXPECT_NE(dynamic_cast<engine::RepeatForever*>(part->getStateAnimation(State::kWalkForward)), nullptr);
        EXPECT_NE(dynamic_cast<engine::Animate*>(part->getStateAnimation(State::kBehit)), nullptr);

        part->playSpawnAnim();
        engine::Action* spawn = part->getActionByTag(CharacterAnimation::kPartTag);
        EXPECT_EQ(spawn, part->getStateAnimation(State::kSpawn));
        EXPECT_NE(dynamic_cast<engine::Animate*>(spawn), nullptr);
    }
    // The spawn ends on its own: nothing follows it on the part.
    app.step(2 * 4 + 1);
    // Zero running actions also shows that the spawn replaced the looping animation under the same
    // tag and did not go back to idle.
    for (CharacterPart* part : fighter->getParts()) EXPECT_EQ(part->getNumberOfRunningActions(), 0u);
}

TEST_F(CharacterPartTest, APartsHitFlashStaysRedForTwoTicks) {
    CharacterPart* part = CharacterPart::create();
    part->playHitFlash();
    const engine::Color3B red(255, 0, 0);
    EXPECT_EQ(part->getColor(), red);
    part->tick(1 / 60.0f);
    part->tick(1 / 60.0f);
    EXPECT_EQ(part->getColor(), red);
    // The third tick is the first to put white back.
    part->tick(1 / 60.0f);
    EXPECT_EQ(part->getColor(), engine::Color3B::white());
    // Off, it leaves the colour alone.
    part->setColor(red);
    part->tick(1 / 60.0f);
    EXPECT_EQ(part->getColor(), red);
}
