#pragma once
// A running duel over the sample tables: the player's duel team (team 1) from
// a status reply, the opponent's stored team in the duel record, and the duel
// world loaded in a plain scene or fought in the battle scene.

#include <string>
#include <vector>

#include "Battle/Scene/GameLayerDual.h"
#include "GameModes/DualManager.h"
#include "SidesFixture.h"

class DuelTest : public SidesTest {
protected:
    static constexpr int kOpponentID = 4242;

    void SetUp() override {
        SidesTest::SetUp();
        // As a finished world-1 adventure leaves the record: no area message.
        AdventureManager::getInstance()->setupAdvWorldID(1);
        duel()->setRunningDual(true);
        duel()->setDuelUserID(kOpponentID);
    }

    static DualManager* duel() { return DualManager::getInstance(); }

    // The player owning the animals, team 1 holding the unique ids in order
    // with its leader at leaderIndex; team 0 is empty.
    void loadDuelPlayer(const std::vector<VariantList>& animals, const std::vector<int>& team, int leaderIndex = 0,
                        int exp = 0) {
        VariantList pets;
        for (const VariantList& animal : animals) pets.push_back(Variant(animal));
        VariantList members;
        for (int id : team) members.push_back(Variant(id));
        VariantMap reply{{"exp", Variant(exp)},
                         {"petlist", Variant(pets)},
                         {"petmax", Variant(50)},
                         {"teamlist", Variant(VariantList{Variant(VariantList{-1, -1, -1, -1}), Variant(members)})},
                         {"leadlist", Variant(VariantList{Variant(0), Variant(leaderIndex)})}};
        PlayerManager::getInstance()->loadPlayerStatus(reply);
    }

    // An opponent animal as the duel record keeps it: desc fields 0-15, then
    // the leader flag.
    static VariantList opponent(int animalID, bool leader, int exp = 0, std::vector<int> skills = {1, 0, 0, 0},
                                std::vector<int> slots = {0, 0, 0, 0}, int rare = 0, int star = 0) {
        return VariantList{animalID,  exp,       rare,           star,      -1, -1,       -1,
                           skills[0], skills[1], skills[2],      skills[3], 0,  slots[0], slots[1],
                           slots[2],  slots[3],  Variant(leader)};
    }
    static void setOpponents(const std::vector<VariantList>& team) {
        VariantList list;
        for (const VariantList& animal : team) list.push_back(Variant(animal));
        duel()->setupDualByDesc(VariantMap{{"petlist", Variant(list)}});
    }

    // A duel world in a plain running scene with a display, through its
    // loading step 4 (both sides, starts and action points).
    GameLayerDual* loadDuel() {
        engine::Scene* scene = engine::Scene::create();
        scenes->changeScene(scene);
        app.step();
        GameLayerDual* made = GameLayerDual::create();
        hud = RecordingHud::create();
        scene->addChild(hud);
        made->setHudLayer(hud);
        scene->addChild(made);
        for (int i = 0; i < 20 && made->getLoadingStep() < 5; ++i) app.step();
        EXPECT_EQ(made->getLoadingStep(), 5);
        return made;
    }

    // The battle scene of the running duel with its own duel world.
    TestScene* startDuelScene() {
        configure = nullptr;
        scenes->setBattleSceneFactory([this]() -> engine::Scene* {
            ++battleScenes;
            TestScene* scene = TestScene::create();
            scene->useModeWorld = true;
            return scene;
        });
        scenes->changeBattleScene();
        app.step();
        return dynamic_cast<TestScene*>(app.runningScene());
    }
};
