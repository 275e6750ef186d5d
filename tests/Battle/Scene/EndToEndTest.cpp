/*
 * Runs a whole adventure battle frame by frame, from loading to the recorded result, and checks
 * how it went. The fixture sets the clock, the seed and both groups before the battle scene
 * starts, then steps the app until a result arrives or a frame limit is hit. What happens on the
 * way goes into one journal: the world's own lines, changes of turn state and new damage numbers
 * on the display. One test counts those lines against the life and damage given to the fighters;
 * the other compares the journals of repeated battles.
 */
#include <algorithm>

#include "Battle/Scene/AtlasLabelPlus.h"
#include "Battle/Scene/HUDLayer.h"
#include "SceneFixture.h"

namespace {

struct Battle {
    int frames = 0;
    std::vector<std::string> journal;
    std::string pad;
};

class EndToEndTest : public SceneTest {
protected:
    // Three against three: the player's side hits harder and lasts longer.
    Battle fight(long seed, double clockStart = 1000.0) {
        Battle run;
        GameModeRecords::destroyForTest();
        runAdventure(1, 1);
        // Results of an earlier fight in the same test are dropped, because a non-empty list would
        // end the loop below before its first frame.
        results.clear();
        app.clock().set(clockStart);
        RandomSource::getInstance()->seed(seed);
        configure = [&run](TestWorld* world) {
            world->journal = &run.journal;
            world->playerGroup = [](TestWorld* w) {
                for (int i = 0; i < 3; ++i) {
                    FixtureBrain* brain = w->spawn(false, i, 80.0f + 60 * i, 2000.0f);
                    brain->provide = 20;
                    brain->damage = 400;
                    brain->recover = 8.0f;
                }
            };
            world->aiGroup = [](TestWorld* w) {
                for (int i = 0; i < 3; ++i) {
                    FixtureBrain* brain = w->spawn(true, i, 380.0f + 60 * i, 900.0f);
                    brain->provide = 20;
                    brain->damage = 150;
                    brain->recover = 10.0f;
                }
            };
        };
        TestScene* scene = startBattle();
        int lastState = -1;
        // Holding a reference keeps a counted label allocated after it leaves the display;
        // otherwise a later label could get the same address and be skipped as already seen.
        std::vector<engine::RefPtr<engine::Node>> labelsSeen;
        while (results.empty() && run.frames < 20000) {
            app.step();
            ++run.frames;
            if (run.pad.empty()) run.pad = padName(app.runningScene());
            // Once another scene runs, the battle scene may be gone, so the pointers are compared
            // before scene is read.
            if (scene == app.runningScene() && scene->world) {
                const int state = scene->world->getCurrentTurnState();
                // The state is read each frame but written only when it changes, so a turn gives
                // one line however many frames it lasts.
                if (state != lastState) run.journal.push_back("turn " + std::to_string(state));
                lastState = state;
                // The damage numbers the hits showed on the display, as the
                // fighters' chain asked for them.
                if (HUDLayer* hud = scene->getHUDLayer()) {
                    for (engine::Node* child : hud->getChildren()) {
                        auto* number = dynamic_cast<AtlasLabelPlus*>(child);
                        if (!number || number->getCharMapFile().rfind("DamageNumber", 0) != 0) continue;
                        if (std::find_if(labelsSeen.begin(), labelsSeen.end(), [number](const auto& seen) {
                                return seen.get() == number;
                            }) != labelsSeen.end())
                            continue;
                        labelsSeen.emplace_back(number);
                        run.journal.push_back("damage " + number->getString());
                    }
                }
            }
        }
        return run;
    }
};

TEST_F(EndToEndTest, AThreeAgainstThreeAdventureLoadsFightsAndEndsInTheVictoryPadAndTheResult) {
    const Battle run = fight(42);
    ASSERT_EQ(results, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_EQ(run.pad, "pad_clear") << "the victory pad of the stage's last area";
    int normalHits = 0, mirrorHits = 0, normalTurns = 0, mirrorTurns = 0;
    for (const std::string& line : run.journal) {
        if (line.rfind("hit ", 0) == 0) {
            const int attacker = std::stoi(line.substr(4));
            (attacker < 3 ? normalHits : mirrorHits) += 1;
        }
        if (line == "turn 1") ++normalTurns;
        if (line == "turn 2") ++mirrorTurns;
    }
    // The damage adds up as 400, 800, 1200, so an enemy of 900 life falls to its third hit.
    EXPECT_EQ(normalHits, 9) << "three enemies of 900 life take nine hits of 400";
    EXPECT_EQ(std::count(run.journal.begin(), run.journal.end(), "damage 400"), 9)
        << "every hit went through the damage chain";
    EXPECT_EQ(std::count(run.journal.begin(), run.journal.end(), "damage 150"), mirrorHits);
    EXPECT_GT(mirrorHits, 0);
    EXPECT_GT(normalTurns, 1);
    EXPECT_GT(mirrorTurns, 0);
}

TEST_F(EndToEndTest, OneSeedAndOneClockReplayTheSameBattle) {
    const Battle first = fight(42);
    const Battle second = fight(42);
    // Two empty journals would be equal too, so there has to be something to compare.
    ASSERT_FALSE(first.journal.empty());
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.journal, second.journal);
    // The battle reseeds from the clock's seconds, so another start time
    // draws other targets.
    const Battle other = fight(42, 5000.0);
    EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_NE(other.journal, first.journal);
}

}  // namespace
