/*
 * Checks a particle system that reads its settings from a plist file and advances as the headless
 * director steps frames. The fixture writes a small file with a duration of 0.5 and 40 particles,
 * and one test follows an emission through resets, its end and its removal from the scene. The
 * other shows that a missing file still gives a usable object.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/controls/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stream is a temporary, so it closes at the end of this statement and the file is
        // complete before a test loads it.
        std::ofstream(path) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>duration</key><real>0.5</real>
<key>maxParticles</key><integer>40</integer>
</dict></plist>)";
    }
    void TearDown() override { std::remove(path.c_str()); }

    HeadlessDirector app;
    // The process id keeps test processes running side by side from sharing one file.
    std::string path = std::string(GAME_BINARY_DIR) + "/particle_fixture_" + std::to_string(::getpid()) + ".plist";
};

TEST_F(ParticleSystemTest, ResetsAreCountedAndAFiniteEmissionEnds) {
    Scene* scene = app.runScene(Scene::create());
    ParticleSystem* system = ParticleSystem::create(path);
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->isLoaded());
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    EXPECT_EQ(system->getTotalParticles(), 40);
    scene->addChild(system, 0, 2);

    system->resetSystem();
    // A reset counts even while the system is hidden, hence the expected 2.
    system->setVisible(false);
    system->resetSystem();
    EXPECT_EQ(system->getResetCount(), 2);

    // Still active after 29 steps and over after 31, so the half second must run out at step 30 or
    // 31.
    app.step(29);
    EXPECT_TRUE(system->isActive());
    app.step(2);
    EXPECT_FALSE(system->isActive());
    system->resetSystem();
    EXPECT_TRUE(system->isActive());

    system->setAutoRemoveOnFinish(true);
    app.step(40);
    // Looked up by the tag given to addChild, because the system may already be destroyed after
    // removing itself.
    EXPECT_EQ(scene->getChildByTag(2), nullptr);
}

TEST_F(ParticleSystemTest, AMissingFileLeavesAnEmptyWorkingSystem) {
    ParticleSystem* system = ParticleSystem::create("no_such_effect.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->isLoaded());
    EXPECT_EQ(system->getDuration(), ParticleSystem::kDurationInfinity);
    system->resetSystem();
    EXPECT_EQ(system->getResetCount(), 1);
    EXPECT_TRUE(app.log().contains("no_such_effect.plist"));
}

}  // namespace
}  // namespace engine
