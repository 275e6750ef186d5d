/*
 * Checks a fighter's colour flashes and its spawn callback against counted ticks. The flashes
 * colour the parts, so the tests read the first part and compare it exactly or with the blend a
 * tint should have reached. The hit flash is driven by direct tick() calls, while the tints and
 * the spawn animation are actions that move with app.step(). The spawn tests attach a brain that
 * counts its spawnEnd() calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/CharacterFixture.h"
#include "Tutorial/TutorialRecorder.h"

namespace {

const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWhite = engine::Color3B::white();

// A tint runs from the fighter's own colour, which stays white: the colour
// a fraction t into a tint towards `to`.
engine::Color3B tintAt(const engine::Color3B& to, float t) {
    // Linear blend from 255, rounded: a channel of 65 at t = 11/12 gives 255 - 190 * 11/12 = 80.8,
    // so 81. A tint towards white stays at 255 throughout.
    auto mix = [t](int channel) { return static_cast<uint8_t>(std::lround(255 + (channel - 255) * t)); };
    return engine::Color3B(mix(to.r), mix(to.g), mix(to.b));
}

void expectNearColor(const engine::Color3B& actual, const engine::Color3B& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1);
    EXPECT_NEAR(actual.g, expected.g, 1);
    EXPECT_NEAR(actual.b, expected.b, 1);
}

class SpawnCountingBrain : public Brain {
public:
    static SpawnCountingBrain* create() { return engine::createAndInit<SpawnCountingBrain>(); }
    void spawnEnd() override { ++spawnEnds; }
    int spawnEnds = 0;
};

}  // namespace

class CharacterFlashTest : public CharacterFixture {
protected:
    void SetUp() override { CharacterFixture::SetUp(); }

    Character* fighter() {
        // Made on first use and kept, so repeated calls within a test act on one sprite.
        if (!_fighter) _fighter = makeSprite<Character>(bearRow());
        return _fighter;
    }
    // The colour of the parts (the fighter's own colour never changes).
    engine::Color3B partColor() { return fighter()->getParts().at(0)->getColor(); }

    TutorialRecorder tutorial;

private:
    Character* _fighter = nullptr;
};

TEST_F(CharacterFlashTest, AHitFlashStaysRedForTwoTicksAndTurnsWhiteOnTheThird) {
    fighter()->playHitFlash();
    EXPECT_EQ(partColor(), kRed);
    fighter()->tick(1 / 60.0f);
    fighter()->tick(1 / 60.0f);
    EXPECT_EQ(partColor(), kRed);
    EXPECT_TRUE(fighter()->isHitFlashOn());
    fighter()->tick(1 / 60.0f);
    EXPECT_EQ(partColor(), kWhite);
    EXPECT_FALSE(fighter()->isHitFlashOn());
    // A new hit restarts the count.
    fighter()->playHitFlash();
    fighter()->tick(1 / 60.0f);
    fighter()->playHitFlash();
    fighter()->tick(1 / 60.0f);
    fighter()->tick(1 / 60.0f);
    // Three ticks after the first hit but only two after the second, so the parts are still red; a
    // count that was not restarted would have ended here.
    EXPECT_EQ(partColor(), kRed);
    EXPECT_EQ(fighter()->getColor(), kWhite);
}

TEST_F(CharacterFlashTest, TheRageFlashIsOneLoopOfFourTintsUntilStopped) {
    fighter()->playRageFlash();
    engine::Action* loop = fighter()->getActionByTag(Character::kRageFlashTag);
    ASSERT_NE(loop, nullptr);
    fighter()->playRageFlash();
    EXPECT_EQ(fighter()->getActionByTag(Character::kRageFlashTag), loop);
    // The idle animation and the one loop.
    EXPECT_EQ(fighter()->getNumberOfRunningActions(), 2u);

    // Each tint lasts 12 ticks (0.2 s); the loop starts over after four.
    const std::vector<engine::Color3B> tints{{190, 65, 65}, kWhite, {250, 110, 65}, kWhite};
    for (const auto& tint : tints) {
        // Eleven ticks stop one short of the tint's end, where the blend is 11/12 done; the
        // twelfth completes it.
        app.step(11);
        expectNearColor(partColor(), tintAt(tint, 11 / 12.0f));
        app.step(1);
    }
    // The four tints took 48 ticks, so these six are half of the first tint again, where 65 blends
    // to 160. This shows that the loop wrapped.
    app.step(6);
    expectNearColor(partColor(), tintAt({190, 65, 65}, 0.5f));
    fighter()->stopRageFlash();
    EXPECT_EQ(fighter()->getActionByTag(Character::kRageFlashTag), nullptr);
    EXPECT_EQ(partColor(), kWhite);
    EXPECT_FALSE(fighter()->isRageFlashOn());
    // Off, a stop changes nothing.
    fighter()->setColor(kRed);
    // The red set by hand would turn white here if a stop reset the colour while the flash is off.
    fighter()->stopRageFlash();
    EXPECT_EQ(partColor(), kRed);
    // And it can start again.
    fighter()->playRageFlash();
    EXPECT_EQ(fighter()->getActionByTag(Character::kRageFlashTag), loop);
}

TEST_F(CharacterFlashTest, ThePerfectFlashIsATagTwoLoopOfShortTints) {
    fighter()->playPerfectFlash();
    engine::Action* loop = fighter()->getActionByTag(Character::kPerfectFlashTag);
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(fighter()->getIsPerfectEffect());
    fighter()->playPerfectFlash();
    EXPECT_EQ(fighter()->getNumberOfRunningActions(), 2u);
    // Six ticks (0.1 s) a tint.
    const std::vector<engine::Color3B> tints{{250, 0, 0}, kWhite, {250, 0, 65}, kWhite, {250, 0, 0}};
    for (const auto& tint : tints) {
        app.step(5);
        expectNearColor(partColor(), tintAt(tint, 5 / 6.0f));
        app.step(1);
    }
    // Thirty ticks completed the loop and two more enter its first tint again, so the white below
    // comes from the stop and not from a tint that was white anyway.
    app.step(2);
    fighter()->stopPerfectFlash();
    EXPECT_EQ(fighter()->getActionByTag(Character::kPerfectFlashTag), nullptr);
    EXPECT_EQ(partColor(), kWhite);
    EXPECT_FALSE(fighter()->getIsPerfectEffect());
    EXPECT_TRUE(tutorial.checks().empty());
}

TEST_F(CharacterFlashTest, APerfectFlashDuringATutorialTurnsRedAndReportsItsTrigger) {
    tutorial.setRunning(true);
    // Two triggers are expected although one flash reports one: if the second call reported too,
    // it would match the other entry and raise the count to 2.
    tutorial.expect({TutorialTriggerId::kPerfectFlash, TutorialTriggerId::kPerfectFlash});
    fighter()->playPerfectFlash();
    EXPECT_EQ(partColor(), kRed);
    EXPECT_EQ(tutorial.matched(), 1u) << "(20, 0)";
    // Already on: nothing more is reported.
    fighter()->playPerfectFlash();
    EXPECT_EQ(tutorial.matched(), 1u);
    EXPECT_NE(fighter()->getActionByTag(Character::kPerfectFlashTag), nullptr);
}

TEST_F(CharacterFlashTest, TheSpawnCallsSpawnEndOnceAfterTwiceItsFrameCountInTicks) {
    engine::RefPtr<SpawnCountingBrain> brain(SpawnCountingBrain::create());
    fighter()->setBrain(brain.get());
    const int frames = fighter()->getSpawnAnimFrameCount();
    ASSERT_EQ(frames, 4);
    fighter()->playSpawnAnim();
    EXPECT_EQ(fighter()->getActionByTag(CharacterAnimation::kFighterTag)->getTag(), CharacterAnimation::kFighterTag);
    for (CharacterPart* part : fighter()->getParts())
        EXPECT_EQ(part->getActionByTag(CharacterAnimation::kPartTag),
                  part->getStateAnimation(CharacterAnimation::kSpawn));
    // Seven ticks are too few for 4 frames at two ticks each; after nine the callback has come,
    // and the next 30 must not repeat it.
    app.step(2 * frames - 1);
    EXPECT_EQ(brain->spawnEnds, 0);
    app.step(2);
    EXPECT_EQ(brain->spawnEnds, 1);
    app.step(30);
    EXPECT_EQ(brain->spawnEnds, 1);
    // A second spawn calls back again.
    fighter()->playSpawnAnim();
    app.step(2 * frames + 1);
    EXPECT_EQ(brain->spawnEnds, 2);
}

TEST_F(CharacterFlashTest, WithoutASpawnAnimationNothingPlaysAndNothingCallsBack) {
    engine::RefPtr<SpawnCountingBrain> brain(SpawnCountingBrain::create());
    VariantMap row = bearRow();
    row.erase("SpawnAnimName");
    // Needs its own row, so it bypasses the shared fighter; the local name hides fighter() in this
    // test.
    Character* fighter = makeSprite<Character>(row);
    fighter->setBrain(brain.get());
    fighter->playSpawnAnim();
    // Zero, not one: the idle animation started by setup is stopped even though there is nothing
    // to play in its place.
    EXPECT_EQ(fighter->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(fighter->getSpawnAnimFrameCount(), 0);
    app.step(60);
    EXPECT_EQ(brain->spawnEnds, 0);
    // A spawn index past the list is the same.
    Character* past = makeSprite<Character>(bearRow(), 5);
    past->setBrain(brain.get());
    past->playSpawnAnim();
    app.step(60);
    // Both fighters share this brain, so the zero covers the two of them.
    EXPECT_EQ(brain->spawnEnds, 0);
}
