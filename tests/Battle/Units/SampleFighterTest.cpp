/*
 * Builds a fighter from each of the sixteen sample tables and checks that its animations find
 * frames in the real sheets. A headless director supplies the scene, a plist reader is plugged
 * into the sprite frame cache, and each row goes through the factory, the scene and then
 * setupWithProp. The fighter and its single part are then asked for the frame count of every
 * state, and kindAnimations adds the animations that belong to one class. The class names met on
 * the way are collected to show that the samples cover all seven sprite kinds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Battle/Units/CharacterCrusherAttack.h"
#include "Battle/Units/CharacterCrusherBack.h"
#include "Battle/Units/CharacterMage.h"
#include "Battle/Units/CharacterNinja.h"
#include "Battle/Units/CharacterTeleport.h"
#include "Battle/Units/GameFactory.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

namespace {

// The kind animations each sample class must find in its sheets.
std::vector<engine::Action*> kindAnimations(Character* fighter) {
    // The first cast that succeeds decides the list. A dynamic_cast also succeeds for subclasses,
    // so a class must be tested before any base of it, or its own line is never reached.
    if (auto* f = dynamic_cast<CharacterCrusherAttack*>(fighter))
        return {f->getDashAnimation(), f->getDashStartAnimation()};
    if (auto* f = dynamic_cast<CharacterCrusherBack*>(fighter))
        return {f->getDashAnimation(), f->getDashBackAnimation()};
    if (auto* f = dynamic_cast<CharacterWarrior*>(fighter)) return {f->getDashAnimation()};
    if (auto* f = dynamic_cast<CharacterMage*>(fighter)) return {f->getWaitAnimation()};
    if (auto* f = dynamic_cast<CharacterNinja*>(fighter)) return {f->getJumpAnimation(), f->getJumpBackAnimation()};
    if (auto* f = dynamic_cast<CharacterTeleport*>(fighter))
        return {f->getTeleportAnimation(), f->getTeleportBackAnimation()};
    // A fighter of no special kind yields an empty list, and the caller's loop then checks nothing
    // extra.
    return {};
}

}  // namespace

// Every sample animal row builds its fighter sprite from the shipped frame
// lists: each animation it names has frames, for the fighter and its parts.
TEST(SampleFighterTest, EverySampleRowFindsAllItsFramesInTheShippedSheets) {
    engine::HeadlessDirector app;
    auto& files = engine::FileUtils::getInstance();
    // FileUtils is one instance for the whole process, so the old paths are kept here and put back
    // as the last step.
    const std::vector<std::string> searchPaths = files.getSearchPaths();
    files.setSearchPaths({std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/"});
    engine::SpriteFrameCache::getInstance()->setSheetLoader(
        [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });
    engine::Scene* scene = app.runScene(engine::Scene::create());

    std::vector<std::string> kinds;
    for (const char* animal : {"Bramblefox", "Stonehorn", "Emberwing", "Gloomjaw"}) {
        for (const char* rare : {"A", "B", "C", "D"}) {
            const std::string table = std::string(animal) + rare + ".plist";
            SCOPED_TRACE(table);
            // The row is read by its full path because the search path set above covers only the
            // exported sheets.
            engine::VariantMap row =
                engine::PlistReader::readMapFromFile(std::string(GAME_SOURCE_DIR) + "/Resources/data/" + table);
            const std::string className = engine::lookup(row, "CharacterClassName").asString();
            auto* fighter = dynamic_cast<Character*>(GameFactory::CreateClass(className));
            // This has to stop the test: a class name that gives no Character would be
            // dereferenced a few lines below.
            ASSERT_NE(fighter, nullptr) << className;
            kinds.push_back(className);
            scene->addChild(fighter);
            fighter->setupWithProp(row, 0, false, 0);

            EXPECT_EQ(fighter->getContentSize(), engine::Size(64, 64));
            for (const auto& state : CharacterAnimation::stateKeys())
                EXPECT_GT(CharacterAnimation::frameCount(fighter->getStateAnimation(state.state)), 0) << state.key;
            EXPECT_GT(fighter->getSpawnAnimFrameCount(), 0);
            for (std::string key : {"Attack", "Rage"}) EXPECT_GT(fighter->getSkillAnimFrameCount(key), 0) << key;
            for (engine::Action* animation : kindAnimations(fighter))
                EXPECT_GT(CharacterAnimation::frameCount(animation), 0);
            // Exactly one part is required before at(0) is used.
            ASSERT_EQ(fighter->getParts().size(), 1u);
            CharacterPart* head = fighter->getParts().at(0);
            EXPECT_EQ(head->getContentSize(), engine::Size(32, 32));
            for (const auto& state : CharacterAnimation::stateKeys())
                EXPECT_GT(CharacterAnimation::frameCount(head->getStateAnimation(state.state)), 0) << state.key;
        }
    }
    // One sample row at least per sprite kind.
    for (const char* kind : {"Character", "CharacterWarrior", "CharacterCrusherAttack", "CharacterCrusherBack",
                             "CharacterMage", "CharacterNinja", "CharacterTeleport"})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;
    // A count above zero can hide a list that is only partly found, so the log is searched as
    // well.
    EXPECT_FALSE(app.log().contains("missing or unreadable")) << app.log().joined();
    files.setSearchPaths(searchPaths);
}
