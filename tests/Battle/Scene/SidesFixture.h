#pragma once
// The battle world with the real side set-ups over the sample tables: a
// player loaded from a status reply with the animals and team the test
// names, an assisting friend, an adventure level of the test's areas, and a
// world that keeps the attributes and leader skills it was asked for.

#include <string>
#include <vector>

#include "Battle/RecordingHud.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/PlayerManager.h"
#include "SceneFixture.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// The adventure world as it is, keeping what its set-ups ask for.
class SidesWorld : public GameLayer {
public:
    struct Attributes {
        int position;
        bool mirror;
        int animalID;
        int level;
        int rare;
        int star;
    };

    static SidesWorld* create() { return engine::createAndInit<SidesWorld>(); }

    void setupBrainAttribute(Brain* brain, int animalID, int level, bool isMirror, int rare, int star) override {
        attributes.push_back({brain->getPositionID(), isMirror, animalID, level, rare, star});
        GameLayer::setupBrainAttribute(brain, animalID, level, isMirror, rare, star);
    }
    void generateLeaderSkill(const VariantList& ids) override {
        leaderSkillIDs = ids;
        ++leaderSkillCalls;
        GameLayer::generateLeaderSkill(ids);
    }
    const Attributes* attributesAt(int position, bool mirror) const {
        for (const Attributes& a : attributes)
            if (a.position == position && a.mirror == mirror) return &a;
        return nullptr;
    }

    std::vector<Attributes> attributes;
    VariantList leaderSkillIDs;
    int leaderSkillCalls = 0;
};

// The battle scene of a running adventure over a SidesWorld.
class SidesScene : public GameScene {
public:
    static SidesScene* create() { return engine::createAndInit<SidesScene>(); }
    GameLayer* createWorld() override {
        world = SidesWorld::create();
        return world;
    }
    SidesWorld* world = nullptr;
};

class SidesTest : public SceneTest {
protected:
    // The scene switch's battle scenes are SidesScenes from here on.
    void useSidesScenes() {
        scenes->setBattleSceneFactory([this]() -> engine::Scene* {
            ++battleScenes;
            return SidesScene::create();
        });
    }
    SidesScene* startSidesBattle() {
        useSidesScenes();
        scenes->changeBattleScene();
        app.step();
        return dynamic_cast<SidesScene*>(app.runningScene());
    }

    // Animal desc in wire order: id, exp, rare, star, three equipment ids,
    // four skill levels, the rage-skill level, four slot counts, unique id.
    static VariantList desc(int animalID, int uniqueID, int exp = 0, std::vector<int> skills = {1, 0, 0, 0},
                            std::vector<int> equipment = {-1, -1, -1}, std::vector<int> slots = {0, 0, 0, 0},
                            int rare = 0, int star = 0) {
        return VariantList{animalID,     exp,       rare,      star,      equipment[0], equipment[1],
                           equipment[2], skills[0], skills[1], skills[2], skills[3],    0,
                           slots[0],     slots[1],  slots[2],  slots[3],  uniqueID};
    }

    // The player at that experience owning the animals, team 0 holding the
    // unique ids in order with its leader at leaderIndex.
    void loadPlayer(int exp, const std::vector<VariantList>& animals, const std::vector<int>& team,
                    int leaderIndex = 0) {
        VariantList pets;
        for (const VariantList& animal : animals) pets.push_back(Variant(animal));
        VariantList members;
        for (int id : team) members.push_back(Variant(id));
        VariantMap reply{{"exp", Variant(exp)},
                         {"petlist", Variant(pets)},
                         {"petmax", Variant(50)},
                         {"teamlist", Variant(VariantList{Variant(members)})},
                         {"leadlist", Variant(VariantList{Variant(leaderIndex)})}};
        PlayerManager::getInstance()->loadPlayerStatus(reply);
    }
    static void setFriend(const VariantList& petdesc) {
        AdventureManager::getInstance()->setupAdvFriendDesc(VariantMap{{"petdesc", Variant(petdesc)}});
    }

    // The smallest threshold of the sample tables giving that player (or
    // animal) level.
    static int expForPlayerLevel(int level) {
        for (const Variant& row : DataManager::getInstance()->getArrayByFileName("PlayerExpList.plist")) {
            const int exp = row.at("PlayerExp").asInt();
            if (PlayerManager::getInstance()->getPlayerLevelByExp(exp) >= level) return exp;
        }
        return -1;
    }
    static int expForAnimalLevel(int level) {
        for (const Variant& threshold : DataManager::getInstance()->getArrayByFileName("ExpList_0.plist"))
            if (PlayerManager::getInstance()->getAnimalLevelByAnimalID(0, threshold.asInt()) >= level)
                return threshold.asInt();
        return -1;
    }

    // An adventure level of world, stage 0, level 0 whose areas fight the
    // groups named, each area's lists holding five positions.
    void adventureOf(int world, const std::vector<int>& groups, StageType type = STAGE_TYPE_NORMAL, int stage = 0,
                     int level = 0) {
        VariantList steps;
        for (int group : groups) {
            VariantList levels, skills, loot, health;
            for (int p = 0; p < 5; ++p) {
                levels.push_back(Variant(1 + p));
                skills.push_back(Variant(VariantList{1, 2, 3, 4}));
                loot.push_back(Variant(VariantList()));
                health.push_back(Variant(VariantList()));
            }
            steps.push_back(Variant(VariantMap{{"EventClass", Variant("AdvEventNormal")},
                                               {"GroupID", Variant(group)},
                                               {"BrainLevel", Variant(levels)},
                                               {"SkillLevelArray", Variant(skills)},
                                               {"LootList", Variant(loot)},
                                               {"DropHealthBallList", Variant(health)}}));
        }
        writeTable(AdventureManager::getLevelFileName(type, world, stage, level),
                   Variant(VariantMap{{"EventList", Variant(steps)}}));
        AdventureManager* adventure = AdventureManager::getInstance();
        adventure->setupAdvWorldID(world);
        adventure->setupAdvStageID(stage);
        adventure->setupAdvLevelID(level);
        adventure->setupAdvStageType(type);
        adventure->setupAdvGroupID(0);
        adventure->setupAreaID(0);
        adventure->setupBattleStatus();
    }

    // "GroupList.plist" of the test: each group its units (position, animal,
    // rare, star) and the sample's strategy list.
    struct Unit {
        int position;
        int animalID;
        int rare;
        int star;
    };
    void writeGroups(const std::vector<std::vector<Unit>>& groups) {
        VariantList rows;
        for (const std::vector<Unit>& units : groups) {
            VariantList array;
            for (const Unit& u : units)
                array.push_back(Variant(VariantMap{{"PositionID", Variant(u.position)},
                                                   {"AnimalID", Variant(u.animalID)},
                                                   {"RareLevel", Variant(u.rare)},
                                                   {"StarLevel", Variant(u.star)}}));
            VariantList strategies{
                Variant(VariantMap{{"StrategyName", Variant("QuickStrike")}, {"StrategyWeight", Variant(1)}})};
            rows.push_back(Variant(VariantMap{{"GroupArray", Variant(array)}, {"StrategyArray", Variant(strategies)}}));
        }
        writeTable("GroupList.plist", Variant(rows));
    }

    // A world in a plain running scene with a display, through its loading
    // step 4 (both sides, starts and action points), before the area message.
    SidesWorld* loadSides() {
        engine::Scene* scene = engine::Scene::create();
        scenes->changeScene(scene);
        app.step();
        SidesWorld* made = SidesWorld::create();
        hud = RecordingHud::create();
        scene->addChild(hud);
        made->setHudLayer(hud);
        scene->addChild(made);
        for (int i = 0; i < 20 && made->getLoadingStep() < 5; ++i) app.step();
        EXPECT_EQ(made->getLoadingStep(), 5);
        return made;
    }

    static Brain* at(GameLayer* world, int position, bool mirror) { return world->findBrainByPosID(position, mirror); }
    static const VariantMap& positions() {
        return DataManager::getInstance()->getDictionaryByFileName(std::string("PositionDesc_") +
                                                                   DataManager::getInstance()->getUIName() + ".plist");
    }
    static float normalX(const std::string& key, int slot) {
        return engine::lookup(positions(), "NormalSide")
            .at(key)
            .at(static_cast<std::size_t>(slot))
            .at("PosX")
            .asFloat();
    }
    static float mirrorX(int slot) {
        return engine::lookup(positions(), "MirrorSide").at(static_cast<std::size_t>(slot)).at("PosX").asFloat();
    }

    RecordingHud* hud = nullptr;
};
