/*
 * Plays whole battles from a seed with no window and no player, and reports how each one ended and
 * what went wrong. The constructor sets up the engine's singletons on a headless director and
 * installs scene factories that note the result in State. plan() turns a seed into a Plan, and
 * play() loads it through the enter function of its mode, steps the battle frame by frame and
 * checks it after each step. At the end play() removes the scene and counts the objects left over.
 * The managers are shared by successive battles, so play() first resets what the last one left
 * behind.
 */
#include "BattleSoak.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "Battle/Effects/BaseBuff.h"
#include "Battle/Effects/Bullet.h"
#include "Battle/Effects/DamageZone.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/BattleModule.h"
#include "Battle/Scene/FailGuideLayer.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/LocalVfx.h"
#include "Battle/Scene/LootItem.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Scene/WorldVfx.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/BrainMage.h"
#include "Battle/Units/BrainShooter.h"
#include "Battle/Units/BrainWarrior.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/CharacterBase.h"
#include "Battle/Units/CharacterCrusherAttack.h"
#include "Battle/Units/CharacterNinja.h"
#include "Battle/Units/CharacterTeleport.h"
#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/HubScene.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/RandomSource.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/GameModeRecords.h"
#include "GameModes/RiftManager.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/LiveCount.h"
#include "engine/base/Ref.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistWriter.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

namespace {

// plan() picks ids from 0 up to one below these counts, so the tables that get loaded must have at
// least this many rows.
constexpr int kAnimals = 4;    // the sample animal rows
constexpr int kGroups = 4;     // the sample enemy groups
constexpr int kEquipment = 9;  // the sample equipment rows
constexpr int kMaxRare = 3;
constexpr int kMaxStar = 3;

// Flattens an animal into the 17 values of a pet row, where position is meaning. It reads three
// equipment, four skill and four slot entries unchecked, so the vectors must be that long. The
// unique id has to stay last, because enterDuel() overwrites the last value.
VariantList descOf(const BattleSoak::Animal& a, int uniqueID) {
    return VariantList{a.animalID,     a.exp,       a.rare,      a.star,      a.equipment[0], a.equipment[1],
                       a.equipment[2], a.skills[0], a.skills[1], a.skills[2], a.skills[3],    a.rageLevel,
                       a.slots[0],     a.slots[1],  a.slots[2],  a.slots[3],  uniqueID};
}

// Takes the first row, in file order, whose experience reaches the level. A level beyond the table
// gives 0, which is the same as no experience.
int expForPlayerLevel(int level) {
    for (const Variant& row : DataManager::getInstance()->getArrayByFileName("PlayerExpList.plist")) {
        const int exp = row.at("PlayerExp").asInt();
        if (PlayerManager::getInstance()->getPlayerLevelByExp(exp) >= level) return exp;
    }
    return 0;
}
// Asks for the level of animal 0, and the answer is then used for the other animals too. As above,
// 0 comes back when no threshold is high enough.
int expForAnimalLevel(int level) {
    for (const Variant& threshold : DataManager::getInstance()->getArrayByFileName("ExpList_0.plist"))
        if (PlayerManager::getInstance()->getAnimalLevelByAnimalID(0, threshold.asInt()) >= level)
            return threshold.asInt();
    return 0;
}

bool finite(float v) { return std::isfinite(v); }

}  // namespace

// The factories installed by the constructor hold a reference to this object. It lives on the heap
// behind _state, so its address stays put until the destructor has taken them out.
struct BattleSoak::State {
    explicit State(const Options& o)
        : options(o),
          app(engine::HeadlessDirector::Options{{1136, 640}, {568, 320}, engine::kTargetPlatformPhone, "battlesoak"}) {}

    Options options;
    engine::HeadlessDirector app;
    // Work handed to this function is dropped, not run.
    host::SimulatedHost host{[](std::function<void()>) {}};
    // Built from host, so it must be declared after it; it is then also destroyed before it.
    host::ScopedHost scopedHost{host};
    std::string dir;
    SceneManager* scenes = nullptr;
    NetManager* net = nullptr;
    // What the scene switch was asked for during the battle.
    int resultType = -1;
    // Means something only once resultType is set, which is why play() doesn't reset it.
    bool victory = false;
    bool wentToHub = false;
    // Counts on from battle to battle.
    uint32_t seqno = 100;
    std::vector<std::string> tables;  // written by writeTable
};

BattleSoak::BattleSoak(const Options& options) : _state(std::make_unique<State>(options)) {
    State& s = *_state;
    TransportSettings settings;
    // Has to be set before the transport is made from these settings. With no threads running,
    // play() takes the parked messages and hands in the replies itself.
    settings.start_threads = false;
    zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
    DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });

    // mkdtemp writes the final name into this array, so it can't be a string literal. If it fails,
    // dir stays empty and the destructor removes nothing.
    char pattern[] = "/tmp/battlesoak_XXXXXX";
    if (mkdtemp(pattern)) s.dir = std::string(pattern) + "/";
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(s.dir);
    // The temporary directory leads the list, so a table written there is found ahead of one with
    // the same name in the other two.
    files.setSearchPaths({s.dir, options.layoutDir, options.dataDir});
    AccountManager::sharedAccountManager()->resetState();
    // After the search paths are set, so that the tables are read from the new places.
    DataManager::getInstance()->resetDefaultConfigFiles();
    DataManager::getInstance()->loadGlobalParameter(0);
    LayoutManager::getInstance()->registerNodeLoader();
    BattleModule::registerLoaders();
    engine::SpriteFrameCache::getInstance()->setSheetLoader(
        [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });

    s.scenes = SceneManager::getInstance();
    s.net = NetManager::getInstance();
    s.net->setSceneEvents(s.scenes);
    s.net->resetNetManager();
    s.scenes->setNowScene(nullptr);
    // No tutorial runs in a soak battle.
    TutorialManager::getInstance()->setIsTutorialRunning(false);
    s.scenes->setBattleSceneFactory([]() -> engine::Scene* { return GameScene::create(); });
    // Hands back a bare scene, so the switch completes while the two fields tell play() how the
    // battle ended.
    s.scenes->setResultSceneFactory([&s](int type, bool win) -> engine::Scene* {
        s.resultType = type;
        s.victory = win;
        return engine::Scene::create();
    });
    // This switch carries no win flag, so reaching it counts as a victory.
    s.scenes->setRaidResultSceneFactory([&s](const VariantList&, int type, int) -> engine::Scene* {
        s.resultType = type;
        s.victory = true;
        return engine::Scene::create();
    });
    s.scenes->setHubSceneFactory([&s]() -> HubScene* {
        s.wentToHub = true;
        return engine::createAndInit<HubScene>();
    });
    // The JNI signature stands for three String arguments and no result.
    s.host.registerStatic(host::kEngineActivityClass, "deleteFrame",
                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
}

// The scene manager outlives this object and its factories refer to _state, so they are emptied
// while the state still exists. The fixed clock seed of the last battle is undone as well, by
// resetting the random source.
BattleSoak::~BattleSoak() {
    State& s = *_state;
    s.scenes->setNowScene(nullptr);
    s.scenes->setBattleSceneFactory({});
    s.scenes->setResultSceneFactory({});
    s.scenes->setRaidResultSceneFactory({});
    s.scenes->setHubSceneFactory({});
    s.net->resetNetManager();
    RandomSource::getInstance()->reset();
    GameModeRecords::destroyForTest();
    if (!s.dir.empty()) engine::FileUtils::getInstance().removeDirectory(s.dir);
}

// Puts an enciphered table into the temporary directory and remembers its name for clearTables().
// The reset at the end drops tables already loaded, without which an older copy of the same table
// could stay in use.
void BattleSoak::writeTable(const std::string& name, const std::string& xml) {
    engine::FileUtils::getInstance().writeStringToFile(engine::DataCipher::encipher(xml), _state->dir + name);
    _state->tables.push_back(name);
    DataManager::getInstance()->resetDefaultConfigFiles();
}

// Removes the tables that came through the member writeTable(). The level file of enterAdventure()
// is written by the free function of the same name and isn't on this list.
void BattleSoak::clearTables() {
    for (const std::string& name : _state->tables) engine::FileUtils::getInstance().removeFile(_state->dir + name);
    _state->tables.clear();
    DataManager::getInstance()->resetDefaultConfigFiles();
}

const char* BattleSoak::modeName(Mode mode) {
    switch (mode) {
        case Mode::Adventure:
            return "adventure";
        case Mode::Challenge:
            return "challenge";
        case Mode::Duel:
            return "duel";
        case Mode::Rift:
            return "rift";
    }
    return "?";
}

// The same seed gives the same plan, because the values are drawn in a fixed order. A pick added,
// removed or moved changes what all later picks return, so seeds noted earlier would stand for
// other battles.
BattleSoak::Plan BattleSoak::plan(uint64_t seed) {
    std::mt19937_64 random(seed);
    auto pick = [&random](int lo, int hi) {  // lo..hi inclusive
        // Uses the generator's raw numbers, whose sequence the C++ standard fixes, unlike the
        // results of its distributions. With pick(1, 4) a raw 10 gives 1 + 10 % 4 = 3.
        return lo + static_cast<int>(random() % static_cast<uint64_t>(hi - lo + 1));
    };
    auto animal = [&](int maxLevel) {
        Animal a;
        a.animalID = pick(0, kAnimals - 1);
        // Negative marks it as a level: a pick of 12 is kept as -12, and withExp() later looks up
        // the experience. This way a plan can be made before any table is loaded.
        a.exp = -pick(1, maxLevel);  // a level here, its experience once the tables are read
        a.rare = pick(0, kMaxRare);
        a.star = pick(0, kMaxStar);
        // A slot is filled in one case out of three and otherwise holds -1 for no item.
        for (int i = 0; i < 3; ++i) a.equipment.push_back(pick(0, 2) == 0 ? pick(0, kEquipment - 1) : -1);
        // Values in braces are evaluated from left to right, so the order of these picks is fixed
        // too. The first skill has at least level 1; the others may be 0.
        a.skills = {pick(1, 10), pick(0, 5), pick(0, 5), pick(0, 3)};
        a.rageLevel = pick(0, 3);
        for (int i = 0; i < 4; ++i) a.slots.push_back(pick(0, 3));
        return a;
    };
    Plan p;
    p.seed = seed;
    // Relies on the four modes having the values 0 to 3.
    p.mode = static_cast<Mode>(pick(0, 3));
    const int members = pick(1, 4);
    for (int i = 0; i < members; ++i) p.team.push_back(animal(40));
    // The second pick is made for adventures alone, so the other modes use one number less from
    // here on.
    p.hasFriend = p.mode == Mode::Adventure && pick(0, 1) == 1;
    if (p.hasFriend) p.friendAnimal = animal(40);
    p.areas = pick(1, 3);
    for (int i = 0; i < p.areas; ++i) p.groups.push_back(pick(0, kGroups - 1));
    // These five levels are shared by the enemy groups of all areas.
    for (int i = 0; i < 5; ++i) p.enemyLevels.push_back(pick(1, 20));
    p.stage = pick(0, 1);
    p.level = pick(0, 2);
    const int opponents = pick(1, 4);
    for (int i = 0; i < opponents; ++i) p.opponents.push_back(animal(30));
    return p;
}

namespace {

// The levels of a plan become experience of the sample tables.
BattleSoak::Animal withExp(BattleSoak::Animal a) {
    // Experience of zero or more passes through unchanged, so a plan built by hand can give real
    // values.
    if (a.exp < 0) a.exp = expForAnimalLevel(-a.exp);
    return a;
}

// Gives the plan's animals the unique ids 11, 12 and so on, and puts the team at the index the
// mode reads: 0 for adventures and challenges, 1 for duels, 2 for rifts.
void loadPlayer(const BattleSoak::Plan& plan, int team) {
    VariantList pets, members;
    for (std::size_t i = 0; i < plan.team.size(); ++i) {
        pets.push_back(Variant(descOf(withExp(plan.team[i]), 11 + static_cast<int>(i))));
        members.push_back(Variant(11 + static_cast<int>(i)));
    }
    VariantList teams, leads;
    // The teams below the wanted index are filled with empty lists. For team 1 and two animals the
    // result is an empty team followed by 11 and 12.
    for (int t = 0; t <= team; ++t) {
        teams.push_back(t == team ? Variant(members) : Variant(VariantList{}));
        leads.push_back(Variant(0));
    }
    VariantMap reply{{"exp", Variant(expForPlayerLevel(20))},
                     {"gold", Variant(1000)},
                     {"petlist", Variant(pets)},
                     {"petmax", Variant(50)},
                     {"teamlist", Variant(teams)},
                     {"leadlist", Variant(leads)}};
    PlayerManager::getInstance()->loadPlayerStatus(reply);
}

// Unlike the member function of the same name, it neither notes the file for removal nor drops
// loaded tables; its caller does the latter.
void writeTable(const std::string& dir, const std::string& name, const Variant& root) {
    engine::FileUtils::getInstance().writeStringToFile(engine::DataCipher::encipher(engine::PlistWriter::toXml(root)),
                                                       dir + name);
}

// Enters the level whose file is already in place. play() calls it directly for a plan with
// keepLevelFile, and enterAdventure() calls it after writing a new file.
void enterAdventureLevel(const BattleSoak::Plan& plan) {
    loadPlayer(plan, 0);
    AdventureManager* adventure = AdventureManager::getInstance();
    // The friend's id 99 stays clear of the team's, which run from 11 to at most 14 in a generated
    // plan.
    if (plan.hasFriend)
        adventure->setupAdvFriendDesc(VariantMap{{"petdesc", Variant(descOf(withExp(plan.friendAnimal), 99))}});
    adventure->setupAdvWorldID(0);
    adventure->setupAdvStageID(0);
    adventure->setupAdvLevelID(0);
    adventure->setupAdvStageType(STAGE_TYPE_NORMAL);
    adventure->setupAdvGroupID(0);
    adventure->setupAreaID(0);
    adventure->setupBattleStatus();
}

void enterAdventure(const BattleSoak::Plan& plan, const std::string& dir) {
    VariantList steps;
    // One event per area of the plan, each with its own enemy group.
    for (int group : plan.groups) {
        VariantList levels, skills, loot, health;
        // The four lists grow together, one entry per enemy level, so an index means the same
        // enemy in each of them.
        for (int level : plan.enemyLevels) {
            levels.push_back(Variant(level));
            skills.push_back(Variant(VariantList{1, 1, 0, 0}));
            loot.push_back(Variant(VariantList{Variant("0,40"), Variant("1,20")}));
            health.push_back(Variant(VariantList{Variant("20"), Variant("50")}));
        }
        steps.push_back(Variant(VariantMap{{"EventClass", Variant("AdvEventNormal")},
                                           {"GroupID", Variant(group)},
                                           {"BrainLevel", Variant(levels)},
                                           {"SkillLevelArray", Variant(skills)},
                                           {"LootList", Variant(loot)},
                                           {"DropHealthBallList", Variant(health)}}));
    }
    // The type and the three zeros must agree with the ids set in enterAdventureLevel(), or the
    // battle would look for another file.
    writeTable(dir, AdventureManager::getLevelFileName(STAGE_TYPE_NORMAL, 0, 0, 0),
               Variant(VariantMap{{"EventList", Variant(steps)}}));
    // The previous adventure used the same file name, so its loaded copy has to go before the new
    // level is read. The global parameters are loaded again because the reset comes before them.
    DataManager::getInstance()->resetDefaultConfigFiles();
    DataManager::getInstance()->loadGlobalParameter(0);
    enterAdventureLevel(plan);
}

void enterChallenge(const BattleSoak::Plan& plan) {
    loadPlayer(plan, 0);
    ChallengeManager* challenge = ChallengeManager::getInstance();
    // Covers stages 0 and 1, the two that plan() can choose.
    challenge->loadChallengeInfo(VariantList{VariantList{0, 3, 0}, VariantList{1, 3, 0}});
    challenge->currentStageID = plan.stage;
    challenge->currentLevelID = plan.level;
    challenge->setupChallengeStatus();
    challenge->setupChallengeLevelLootBase(
        VariantList{Variant(VariantList{Variant(VariantList{0, 1}), Variant(VariantList{4, 2})})});
    challenge->setIsRuningChallenge(true);
    AdventureManager::getInstance()->setupAdvWorldID(1);
}

void enterDuel(const BattleSoak::Plan& plan) {
    loadPlayer(plan, 1);
    VariantList list;
    for (std::size_t i = 0; i < plan.opponents.size(); ++i) {
        VariantList row = descOf(withExp(plan.opponents[i]), 0);
        // Only the first opponent gets the flag, so a duel team has one leader.
        row.back() = Variant(i == 0);  // the leader flag in place of the unique id
        list.push_back(Variant(row));
    }
    DualManager* duel = DualManager::getInstance();
    duel->setRunningDual(true);
    duel->setDuelUserID(4242);
    duel->setupDualByDesc(VariantMap{{"petlist", Variant(list)}});
    AdventureManager::getInstance()->setupAdvWorldID(1);
}

void enterRift(const BattleSoak::Plan& plan) {
    loadPlayer(plan, 2);
    VariantList rows;
    for (std::size_t i = 0; i < plan.opponents.size(); ++i) {
        // The ids start at 800, away from those of the player's team.
        VariantList row = descOf(withExp(plan.opponents[i]), 800 + static_cast<int>(i));
        // A rift row is two values longer than a pet row: after the 17 comes a flag that is 1 for
        // the first opponent, and then 100.
        row.push_back(Variant(i == 0 ? 1 : 0));
        row.push_back(Variant(100));
        rows.push_back(Variant(row));
    }
    RiftManager* rift = RiftManager::getInstance();
    rift->loadEnemyTeamRiftInfo(VariantMap{{"stageid", Variant(2)},
                                           {"reset", Variant(1)},
                                           {"userid", Variant(9)},
                                           {"nickname", Variant("Bo")},
                                           {"userexp", Variant(900)},
                                           {"petlist", Variant(rows)}});
    rift->setupRiftByDesc(VariantMap{{"riftloot", Variant(VariantList{Variant(VariantList{0, 1})})}});
    rift->setIsRuningRift(true);
    AdventureManager::getInstance()->setupAdvWorldID(1);
}

// The turn engine's moves: wait to either side's turn, a turn to the buff
// state, buffs to items, items back to waiting; an area reset may put any
// state back to waiting.
bool allowedTurn(int from, int to, bool resetting) {
    if (from == to) return true;
    // Items to waiting is accepted at any time; buffs to waiting, for example, only around an area
    // reset.
    if (to == TURN_STATE_WAIT && (from == TURN_STATE_ITEM || resetting)) return true;
    // A direct change from one side's turn to the other's is refused. play() compares the state
    // once per frame, so passing through two states within one frame would be reported as well.
    if (from == TURN_STATE_WAIT) return to == TURN_STATE_NORMAL || to == TURN_STATE_MIRROR;
    if (from == TURN_STATE_NORMAL || from == TURN_STATE_MIRROR) return to == TURN_STATE_BUFF;
    if (from == TURN_STATE_BUFF) return to == TURN_STATE_ITEM;
    return false;
}

// Where a mode offers no auto battle (challenges and rifts command the
// player's side by its buttons), the soak presses them: in the player's turn
// each living fighter's button is held one frame and let go the next.
void pressInTurn(GameLayer* world) {
    const bool ownTurn = world->getCurrentTurnState() == TURN_STATE_NORMAL;
    for (Brain* brain : world->getSideBrianList(false)) {
        auto* trigger = dynamic_cast<BehaviourTriggerButton*>(brain->getBehaviourTrigger());
        AnimalActionButton* button =
            trigger && trigger->getIconItem() ? trigger->getIconItem()->getActionButton() : nullptr;
        // A fighter without a trigger, icon or button is left alone.
        if (!button) continue;
        // A button found pressed is let go, which produces the alternation from frame to frame.
        // One whose fighter has died, or whose side's turn is over, is let go too and not pressed
        // again.
        if (button->isSelected() || !ownTurn || !brain->getIsAlive())
            button->unselected();
        else
            button->selected();
    }
}

// A lost battle ends on its lose (or a challenge's fail) pad: the fail guide
// or the challenge's fresh start that follows waits for the player.
bool losePadShown(engine::Node* scene) {
    for (engine::Node* child : scene->getChildren()) {
        // Children at other depths are passed over before the costlier type and name checks.
        if (child->getLocalZOrder() != GameScene::kPadZ) continue;
        if (dynamic_cast<FailGuideLayer*>(child)) return true;
        const std::string& name = child->getName();
        if (name == "pad_lose" || name == "pad_fail") return true;
    }
    return false;
}

// Returns a description of the first broken rule it meets, or an empty string when the world is
// sound. The action points of both sides come first, then the fighters one by one.
std::string checkWorld(GameLayer* world) {
    char text[200];
    for (bool mirror : {false, true}) {
        const float ap = world->getActionPoint(mirror);
        const float max = world->getActionPointMax(mirror);
        // The checks for finite values are needed because comparisons with NaN are false and would
        // let it pass. The margin absorbs float rounding: with a maximum of 10, values from -0.001
        // to 10.001 are accepted.
        if (!finite(ap) || !finite(max) || max < 0.0f || ap < -1e-3f || ap > max + 1e-3f) {
            std::snprintf(text, sizeof text, "action points %g of %g (%s side)", ap, max, mirror ? "mirror" : "normal");
            return text;
        }
        if (!finite(world->getActionPointRecoverRate(mirror))) return "action point recovery not finite";
    }
    for (Brain* brain : world->getBrainList()) {
        const float life = brain->getCurrentLifePoint();
        const float max = brain->maxLife();
        const float rate = brain->getLifeRate();
        const int rage = brain->getRagePoint();
        // The upper margin grows with the maximum, so 1000 allows up to 1000.101. Below zero there
        // is no margin.
        if (!finite(life) || !finite(max) || life < 0.0f || life > max * 1.0001f + 1e-3f) {
            std::snprintf(text, sizeof text, "fighter %d life %g of %g", brain->getBrainID(), life, max);
            return text;
        }
        if (!finite(rate) || rate < 0.0f || rate > 1.0001f) {
            std::snprintf(text, sizeof text, "fighter %d life gauge %g", brain->getBrainID(), rate);
            return text;
        }
        if (rage < 0 || rage > Brain::kMaxRagePoint) {
            std::snprintf(text, sizeof text, "fighter %d rage %d", brain->getBrainID(), rage);
            return text;
        }
        // A fighter may have no character, and then there is no position to check.
        if (Character* character = brain->getCharacter()) {
            const engine::Vec2 at = character->getPosition();
            if (!finite(at.x) || !finite(at.y)) {
                std::snprintf(text, sizeof text, "fighter %d at %g,%g", brain->getBrainID(), at.x, at.y);
                return text;
            }
        }
    }
    return std::string();
}

// A bullet's life by its description, in frames: the flight across the
// window at its start speed (out and back for one that stays and returns),
// its tick and distance limits if they come first, its stay and explosion.
int bulletLife(const VariantMap& desc) {
    using engine::lookup;
    // Turns a table speed into pixels per frame: a speed of 15 is 15 * 32 / 60 = 8.
    constexpr float kPixelsPerFramePerSpeed = 32.0f / 60.0f;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float speed = lookup(desc, "BulletStartSpeed").asFloat() * kPixelsPerFramePerSpeed;
    // A missing key falls back to a large limit, so that the window normally decides instead.
    const float maxFrames = desc.count("MaxMoveFrame") ? lookup(desc, "MaxMoveFrame").asFloat() : 30000.0f;
    const float maxDistance = desc.count("MaxMoveDistance") ? lookup(desc, "MaxMoveDistance").asFloat() : 3000.0f;
    float flight = maxFrames;
    // A bullet without speed doesn't cross anything; its frame limit alone counts, and the
    // division is avoided.
    if (speed > 0.0f) {
        // The diagonal is the longest straight way across. In a window of 568 by 320 it is about
        // 652 pixels, so at 8 pixels per frame the flight takes 81.5 frames. Rounded up, and with
        // the extra frame added below, the life is 83 when there is no stay or explosion.
        const float across = std::hypot(window.width, window.height) * (desc.count("StayFrame") ? 2.0f : 1.0f);
        flight = std::min(flight, std::min(across, maxDistance) / speed);
    }
    const int explosion = desc.count("MaxExplodeFrame") ? lookup(desc, "MaxExplodeFrame").asInt() : 0;
    return static_cast<int>(std::ceil(std::max(flight, 0.0f))) + std::max(lookup(desc, "StayFrame").asInt(), 0) +
           std::max(explosion, 0) + 1;
}

// The longest attack a fighter's tables allow, in its own steps: the strikes
// of one attack (a gunner's shots, a teleporter's strikes) times its longest
// skill, plus the moves around them (a warrior's dash, the jumps, teleports
// and dashes of the moving kinds). A skill lasts its animation; for a mage,
// which waits for its spell, also the life of the spell that appears last.
int longestAttack(Brain* brain) {
    using engine::lookup;
    Character* character = brain->getCharacter();
    // Without a character there are no animations to measure.
    if (!character) return 0;
    const std::string name =
        PlayerManager::getInstance()->getAnimalNameByAnimalID(brain->getAnimalID(), brain->getAnimalRare());
    const VariantMap row = DataManager::getInstance()->getDictionaryByFileName(name + ".plist");
    const bool waitsForSpell = dynamic_cast<BrainMage*>(brain) != nullptr;
    int longestSkill = 0;
    for (const Variant& entry : lookup(row, "SkillList").asList()) {
        const VariantMap& skill = entry.asMap();
        std::string key = lookup(skill, "SkillAnimKey").asString();
        // Two steps are counted per animation frame, and a negative count is taken as none.
        int frames = 2 * std::max(character->getSkillAnimFrameCount(key), 0);
        if (waitsForSpell) {
            int spell = 0;
            for (const char* list : {"BulletArray", "BulletArrayExtra"}) {
                for (const Variant& shot : lookup(skill, list).asList())
                    spell = std::max(spell, std::max(lookup(shot.asMap(), "BulletAppearFrame").asInt(), 0) +
                                                bulletLife(lookup(shot.asMap(), "BulletDesc").asMap()));
            }
            // The longer of the two decides, not their sum. An animation of 20 frames gives 40
            // steps, and a spell that appears at frame 10 and lives 83 gives 93, so the skill
            // counts as 93.
            frames = std::max(frames, spell);
        }
        longestSkill = std::max(longestSkill, frames);
    }
    // Starts at one, so a fighter with neither shots nor teleport strikes still gets the length of
    // one skill.
    int strikes = 1;
    if (auto* gunner = dynamic_cast<BrainShooter*>(brain)) strikes = std::max(strikes, gunner->getMaxShootCount());
    strikes = std::max(strikes, lookup(row, "MaxTeleportAttackTime").asInt());
    int moves = std::max(lookup(row, "MaxDashFrame").asInt(), 0);
    // A warrior's dash that meets nothing lasts MaxDashFrame + 1 steps: the
    // step that finds it has failed dashes too.
    if (dynamic_cast<BrainWarrior*>(brain)) ++moves;
    // The way there and the way back are both added, again at two steps per animation frame.
    if (auto* ninja = dynamic_cast<CharacterNinja*>(character))
        moves += 2 * (ninja->getJumpAnimFrameCount() + ninja->getJumpBackAnimFrameCount());
    if (auto* teleporter = dynamic_cast<CharacterTeleport*>(character))
        moves += 2 * (teleporter->getTeleportAnimFrameCount() + teleporter->getTeleportBackAnimFrameCount());
    if (auto* crusher = dynamic_cast<CharacterCrusherAttack*>(character))
        moves += 2 * crusher->getDashStartAnimFrameCount();
    // A dash to a point (and back) crosses at most the window each way.
    const float dash = lookup(row, "DashSpeed").asFloat() * brain->getBuffedAttribute().MoveSpeedRate * 32.0f / 60.0f;
    // Needed only when the table sets no dash limit, since a limit is already part of moves. At 8
    // pixels per step and a width of 568, there and back takes 142 steps.
    if (dash > 0.0f && lookup(row, "MaxDashFrame").asInt() <= 0)
        moves += static_cast<int>(std::ceil(2.0f * engine::Director::getInstance()->getWinSize().width / dash));
    return strikes * longestSkill + moves;
}

// Lists the kinds with a count other than zero, as in "fighters 2, buffs 1". An empty string means
// that nothing is left.
std::string leftAlive() {
    std::string left;
    auto add = [&left](const char* name, int count) {
        if (count == 0) return;
        left += (left.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(count);
    };
    add("fighters", engine::LiveCount<Brain>::count());
    add("sprites", engine::LiveCount<CharacterBase>::count());
    add("bullets", engine::LiveCount<Bullet>::count());
    add("zones", engine::LiveCount<DamageZone>::count());
    add("buffs", engine::LiveCount<BaseBuff>::count());
    add("world effects", engine::LiveCount<WorldVfx>::count());
    add("fighter effects", engine::LiveCount<LocalVfx>::count());
    add("loot", engine::LiveCount<LootItem>::count());
    return left;
}

}  // namespace

// Runs one battle to its end, or to the first broken rule, and cleans up after it in either case,
// so that the next plan can follow on the same object.
BattleSoak::Outcome BattleSoak::play(const Plan& plan) {
    State& s = *_state;
    Outcome out;
    out.seed = plan.seed;
    out.mode = plan.mode;
    // Keeps the first failure and ignores later ones, which are often its consequences. The battle
    // loop stops once ok is false.
    auto fail = [&out](const std::string& what) {
        if (!out.ok) return;
        out.ok = false;
        out.failure = what;
    };

    s.app.log().clear();
    GameModeRecords::destroyForTest();
    s.net->resetNetManager();
    // No game server answers here. What the battle sends is picked up in the loop below from the
    // queue of failed sends.
    s.net->setSocketIp("127.0.0.1");
    s.net->setSocketPort("1");
    s.net->connectSocket();
    engine::SimpleAudioEngine::getInstance()->reset();
    DataManager::getInstance()->loadGlobalParameter(0);
    RandomSource::getInstance()->reset();
    // Left over from the battle before, either of these would end the loop before its first frame.
    s.resultType = -1;
    s.wentToHub = false;

    switch (plan.mode) {
        case Mode::Adventure:
            if (plan.keepLevelFile)
                enterAdventureLevel(plan);
            else
                enterAdventure(plan, s.dir);
            break;
        case Mode::Challenge:
            enterChallenge(plan);
            break;
        case Mode::Duel:
            enterDuel(plan);
            break;
        case Mode::Rift:
            enterRift(plan);
            break;
    }
    AdventureManager::getInstance()->setEnableAutoBattle(true);

    // The battle reseeds from the clock's seconds: both come from the seed.
    s.app.clock().set(1000.0 + static_cast<double>(plan.seed % 100000));
    RandomSource::getInstance()->seed(static_cast<long>(plan.seed % 0x7fffffff));
    s.scenes->changeBattleScene();
    // The scene change takes effect in this step, so the running scene is read after it.
    s.app.step();
    engine::Scene* scene = s.app.runningScene();
    // Failing here also keeps the loop from starting, and that matters because its static_casts
    // rely on the scene being a GameScene.
    if (!dynamic_cast<GameScene*>(scene)) fail("no battle scene");

    // Per fighter in its attack: steps taken in it and the longest it may take.
    struct Attack {
        int steps = 0;
        // Different from a real frame counter, so that the first frame of an attack counts as a
        // step.
        int lastCounter = -1;
        int bound = 0;
    };
    std::map<int, Attack> attacks;
    GameLayer* lastWorld = nullptr;
    int lastTurn = TURN_STATE_WAIT;
    int lastReset = 0;
    bool lost = false;
    bool stalemate = false;
    bool enemiesFell = false;
    // A limit in the plan replaces the general bound and also changes the verdict: running into it
    // is "cut", which is no failure, while running into the general one is "stuck".
    const int bound = plan.frameLimit > 0 ? plan.frameLimit : s.options.frameBound;
    while (out.ok && s.resultType < 0 && !s.wentToHub && out.frames < bound) {
        // Before the step, so that this frame's update sees the buttons as they were set.
        if (GameLayer* world = static_cast<GameScene*>(scene)->getGameLayer()) pressInTurn(world);
        s.app.step();
        ++out.frames;
        // The scene switch may have replaced (and released) the battle.
        if (s.app.runningScene() != scene) break;
        if (GameLayer* world = static_cast<GameScene*>(scene)->getGameLayer()) {
            // Copied out in every frame because the world may be gone by the time the verdict is
            // made.
            out.drainedTurns = world->getDrainedTurnCount();
            out.givenUpTurns = world->getGivenUpTurnCount();
            stalemate = world->getEndedInStalemate();
            enemiesFell = world->getWinFlag();
        }
        if (losePadShown(scene)) {
            lost = true;
            break;
        }
        message parked;
        while (zq_sockets::singleton().get_msg_of_send_error(parked)) {
            // Other messages are taken from the queue and dropped; entering an area is the one the
            // soak answers.
            if (parked.get_id() != static_cast<uint32_t>(MSG_ENTER_AREA)) continue;
            message reply;
            // An empty object is the success reply, the same that the local server gives for this
            // request.
            reply.client_encode("{}", MSG_ENTER_AREA);
            reply.set_seqno(s.seqno++);
            zq_sockets::singleton().add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
        }
        GameLayer* world = static_cast<GameScene*>(scene)->getGameLayer();
        if (!world) continue;
        // In a new world the fighters' ids may repeat, so old attack records are dropped, and its
        // present turn state is taken as the start without being checked as a move.
        if (world != lastWorld) {
            lastWorld = world;
            attacks.clear();
            lastTurn = world->getCurrentTurnState();
        }
        const int turn = world->getCurrentTurnState();
        // The reset step of the frame before counts too, since a reset may finish in the very step
        // that changes the turn.
        const bool resetting = world->getResetStep() != 0 || lastReset != 0;
        if (!allowedTurn(lastTurn, turn, resetting))
            fail("turn " + std::to_string(lastTurn) + " -> " + std::to_string(turn) + " at frame " +
                 std::to_string(out.frames));
        lastTurn = turn;
        lastReset = world->getResetStep();
        if (s.options.trace && out.frames % 60 == 0) {
            std::printf(
                "  frame %d turn %d items %zu kills %d ap %.2f/%.0f %.2f/%.0f reset %d loading %d win %d sched %d "
                "paused %d |",
                out.frames, turn, world->getItemCount(), world->getKillEffectActiveCount(),
                world->getActionPoint(false), world->getActionPointMax(false), world->getActionPoint(true),
                world->getActionPointMax(true), world->getResetStep(), world->getLoadingStep(),
                world->isWinLose() ? 1 : 0, world->getScheduler()->isUpdateScheduled(world) ? 1 : 0,
                world->getScheduler()->isTargetPaused(world) ? 1 : 0);
            for (Brain* brain : world->getBrainList())
                std::printf(" %d%s s%d %.0f ap+%d -%d x%.0f", brain->getBrainID(), brain->getIsMirror() ? "m" : "",
                            static_cast<int>(brain->getCurrentBrainState()), brain->getCurrentLifePoint(),
                            brain->getActionPointProvide(), brain->getActionPointCost(),
                            brain->getCharacter() ? brain->getCharacter()->getPosition().x : -1.0f);
            std::printf("\n");
        }
        const std::string broken = checkWorld(world);
        if (!broken.empty()) fail(broken + " at frame " + std::to_string(out.frames));
        for (Brain* brain : world->getBrainList()) {
            if (brain->getCurrentBrainState() != BRAIN_STATE_ATTACK) {
                // Forgets the finished attack, so that the fighter's next one starts from zero
                // with a bound of its own.
                attacks.erase(brain->getBrainID());
                continue;
            }
            auto [at, started] = attacks.try_emplace(brain->getBrainID());
            Attack& attack = at->second;
            // The bound is worked out once, in the frame the attack is first seen; working it out
            // again in each frame would reread the fighter's table.
            if (started) attack.bound = longestAttack(brain);
            // Frames in which the fighter did not step (the world paused) do not count.
            if (brain->getStateFrameCounter() != attack.lastCounter) ++attack.steps;
            attack.lastCounter = brain->getStateFrameCounter();
            if (attack.steps > attack.bound && !out.attackOverrun) {
                // Sets this failure apart from the others, which leave a text alone.
                out.attackOverrun = true;
                char text[160];
                std::snprintf(text, sizeof text, "fighter %d in its attack for %d steps, its longest attack %d",
                              brain->getBrainID(), attack.steps, attack.bound);
                fail(std::string(text) + " at frame " + std::to_string(out.frames));
            }
        }
        if (out.frames % 600 == 0) s.app.log().clear();  // the captured lines would pile up
    }
    // The order decides: a result scene counts before a lose pad, and both before the hub.
    // "broken" remains for a battle that a failed check stopped before it had a result, so a run
    // can read "win" and still not be ok.
    if (s.resultType >= 0)
        out.result = s.victory ? "win" : "lose";
    else if (lost)
        out.result = "lose";
    else if (s.wentToHub)
        out.result = "hub";
    else if (out.ok && plan.frameLimit > 0)
        out.result = "cut";
    else if (out.ok)
        out.result = "stuck";
    else
        out.result = "broken";
    // Stays unset for the other verdicts. A loss though the enemies fell was decided by a level
    // condition, unless the world reports a stalemate, which is looked at first.
    if (out.result == "win")
        out.decidedBy = "side";
    else if (out.result == "lose")
        out.decidedBy = stalemate ? "stalemate" : enemiesFell ? "condition" : "side";
    // Turns the verdict into a failure afterwards, because the choice above still needed ok to
    // tell "stuck" from "broken".
    if (out.ok && out.result == "stuck")
        fail("no result within " + std::to_string(s.options.frameBound) + " frames (stuck)");

    // The battle scene goes: a plain scene in its place, a frame, the pool.
    s.scenes->changeScene(engine::Scene::create());
    s.app.step(2);
    // Has to come before the count: objects waiting in the pool are still alive and would be taken
    // for leaks.
    engine::AutoreleasePool::instance().drain();
    const std::string left = leftAlive();
    if (!left.empty()) {
        fail("alive after the battle scene went: " + left);
        // Set even when an earlier failure has already claimed the text, so a leak remains visible
        // in the outcome.
        out.leaked = true;
    }
    // All three are switched off whichever mode was played, or the next battle could start with
    // the flag of another mode still on.
    DualManager::getInstance()->setRunningDual(false);
    RiftManager::getInstance()->setIsRuningRift(false);
    ChallengeManager::getInstance()->setIsRuningChallenge(false);
    return out;
}
