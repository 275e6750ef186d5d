#pragma once
// The battle display as the battle scene loads it, over the fixture world of
// SceneTest, in a chosen mode; with the timelines, sounds and counters a
// display test reads.

#include <algorithm>
#include <string>
#include <vector>

#include "Battle/Scene/ActionBarSprite.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/LootItemIndicator.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "SceneFixture.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/TimelineManager.h"

class HudTest : public SceneTest {
protected:
    enum class Mode { Adventure, Duel, Rift, Challenge };

    void SetUp() override {
        SceneTest::SetUp();
        engine::SimpleAudioEngine::getInstance()->reset();
        SoundController::getInstance()->reloadSwitches();
    }

    // Sets the mode's record running (an adventure of that many areas).
    void runMode(Mode mode, int areas = 1) {
        GameModeRecords::destroyForTest();
        afterAnAdventure();
        if (mode == Mode::Adventure) runAdventure(1, areas);
        DualManager::getInstance()->setRunningDual(mode == Mode::Duel);
        RiftManager::getInstance()->setIsRuningRift(mode == Mode::Rift);
        ChallengeManager::getInstance()->setIsRuningChallenge(mode == Mode::Challenge);
        ChallengeManager::getInstance()->currentStageID = 1;
        ChallengeManager::getInstance()->currentLevelID = 0;
    }
    // A battle scene of the mode, loaded whole; its display.
    HUDLayer* loadedHud(Mode mode = Mode::Adventure, int areas = 1) {
        runMode(mode, areas);
        scene = startBattle();
        EXPECT_TRUE(loadFully(scene));
        return scene ? scene->getHUDLayer() : nullptr;
    }

    static std::string lastRun(engine::Node* root) {
        engine::TimelineManager* timelines = engine::TimelineManager::fromNode(root);
        return timelines ? timelines->getLastRunTimelineName() : std::string();
    }
    static std::string lastCompleted(engine::Node* root) {
        engine::TimelineManager* timelines = engine::TimelineManager::fromNode(root);
        return timelines ? timelines->getLastCompletedTimelineName() : std::string();
    }
    static std::vector<std::string> sounds() {
        std::vector<std::string> files;
        for (const engine::AudioEvent& event :
             engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
            files.push_back(event.file);
        return files;
    }
    static void clearSounds() { engine::SimpleAudioEngine::getInstance()->clearJournal(); }
    // The children of a node now, to find the ones added later.
    static std::vector<engine::Node*> childrenOf(engine::Node* parent) {
        return std::vector<engine::Node*>(parent->getChildren().begin(), parent->getChildren().end());
    }
    // The one child added since the snapshot, or null.
    static engine::Node* addedChild(engine::Node* parent, const std::vector<engine::Node*>& before) {
        for (engine::Node* child : parent->getChildren())
            if (std::find(before.begin(), before.end(), child) == before.end()) return child;
        return nullptr;
    }
    // The text a label node shows.
    static std::string textOf(engine::Node* label) { return LabelText::get(label); }

    TestScene* scene = nullptr;
};
