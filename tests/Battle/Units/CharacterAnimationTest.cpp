#include <gtest/gtest.h>

#include "Battle/Units/CharacterFixture.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/RepeatForever.h"

using State = CharacterAnimation::State;

namespace {

engine::Animation* animationOf(engine::Action* action) {
    if (auto* loop = dynamic_cast<engine::RepeatForever*>(action)) action = loop->getInnerAction();
    auto* animate = dynamic_cast<engine::Animate*>(action);
    return animate ? animate->getAnimation() : nullptr;
}

}  // namespace

using CharacterAnimationTest = CharacterFixture;

TEST_F(CharacterAnimationTest, OnceTheirSheetsAreInFightersOfOneRowShareEachAnimationButNotItsActions) {
    VariantMap row = bearRow();
    // The first of the row loads the sheets, each a new frame-cache generation.
    makeSprite<CharacterBase>(row);
    CharacterBase* first = makeSprite<CharacterBase>(row);
    CharacterBase* second = makeSprite<CharacterBase>(row);

    for (State state : {State::kIdle, State::kBehit, State::kSpawn}) {
        ASSERT_NE(animationOf(first->getStateAnimation(state)), nullptr) << state;
        EXPECT_NE(first->getStateAnimation(state), second->getStateAnimation(state)) << state;
        EXPECT_EQ(animationOf(first->getStateAnimation(state)), animationOf(second->getStateAnimation(state))) << state;
        for (std::size_t i = 0; i < first->getParts().size(); ++i)
            EXPECT_EQ(animationOf(first->getParts().at(i)->getStateAnimation(state)),
                      animationOf(second->getParts().at(i)->getStateAnimation(state)))
                << state;
    }
}

TEST_F(CharacterAnimationTest, ANewGenerationOfTheFrameCacheBuildsAnewAndLetsTheOldFramesGo) {
    VariantMap row = bearRow();
    auto* cache = engine::SpriteFrameCache::getInstance();
    CharacterBase* before = makeSprite<CharacterBase>(row);
    engine::Animation* shared = animationOf(before->getStateAnimation(State::kIdle));
    ASSERT_NE(shared, nullptr);

    // A frame added to the stem: the next fighter shows it, the earlier one
    // keeps what it was built with.
    engine::RefPtr<engine::SpriteFrame> extra =
        engine::SpriteFrame::create("Bear_Body.png", engine::Rect(0, 0, 40, 60));
    cache->addSpriteFrame(extra.get(), engine::formatText("Bear_Idle_Body_%02d.png", kIdleFrames));
    CharacterBase* after = makeSprite<CharacterBase>(row);
    EXPECT_NE(animationOf(after->getStateAnimation(State::kIdle)), shared);
    EXPECT_EQ(after->getIdleAnimFrameCount(), kIdleFrames + 1);
    EXPECT_EQ(before->getIdleAnimFrameCount(), kIdleFrames);

    // Once the fighter is gone and the frame cache empties, nothing keeps
    // the frame but this test.
    scene->removeChild(after, true);
    app.step(1);
    cache->removeSpriteFrames();
    EXPECT_EQ(CharacterAnimation::sharedAnimation("Bear_Idle_Body")->getFrameCount(), 0u);
    EXPECT_EQ(extra->getReferenceCount(), 1u);
}
