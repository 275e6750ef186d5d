/*
 * Checks the layout files behind the battle display against the code that uses them. The fixture
 * loads the battle's sprite sheets and a running world, and read() builds a layout into that world
 * so that its timelines can play. Two tests pin down when parsed data is kept and when it is read
 * afresh, by changing files either through the fixture's writer or directly on disk. The other two
 * play or look up named timelines and search the built nodes for the tagged children and classes
 * that their owners expect.
 */
#include <fstream>

#include "Battle/Scene/ActionBarSprite.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/ChallengePad.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/LootItemIndicator.h"
#include "Battle/Scene/RageEffect.h"
#include "Battle/Scene/RageIconItem.h"
#include "BattleFixture.h"
#include "Core/Widgets/ClipBar.h"
#include "Core/Widgets/RageClipBar.h"
#include "engine/controls/TMXTiledMap.h"
#include "engine/layout/TimelineManager.h"
#include "engine/platform/PlistReader.h"
#include "engine/ui/MenuItem.h"

namespace {

// An owner that answers every call-function name and keeps the calls.
class CallbackOwner : public engine::Ref, public engine::LayoutSelectorResolver {
public:
    // Answers only for itself as target and gives an empty handler for anything else. The handler
    // holds a copy of the name but a bare pointer to this owner, so the owner must live as long as
    // a node can still fire the callback.
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override {
        if (target != this) return {};
        return [this, name](engine::Node*) { calls.push_back(name); };
    }
    std::vector<std::string> calls;
};

class DisplayLayoutTest : public BattleTest {
protected:
    // The sheets have to be in the frame cache before any layout is read, as the layouts' sprites
    // look up their frames there.
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* sheet : GameScene::kSpriteSheets)
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        world = runWorld();
    }
    // Reports a missing layout with EXPECT because ASSERT cannot be used in a function that
    // returns a value; callers that go on to use the node assert it themselves. Adding the root to
    // the world keeps it alive over the frames stepped later.
    engine::Node* read(const char* file, engine::Ref* owner = nullptr) {
        engine::Node* root = LayoutManager::readNodeGraph(file, owner);
        EXPECT_NE(root, nullptr) << file;
        if (root) world->addChild(root);
        return root;
    }
    TestWorld* world = nullptr;
};

TEST_F(DisplayLayoutTest, AnElementLayoutParsedOnceIsReadAgainWhenItsFileChanges) {
    // The tag is the probe: it is the one value that differs between versions of the file, so it
    // tells which version a node was built from.
    auto layoutWithTag = [](int tag) {
        return R"({"format": "uilx", "version": 1, "root": {"class": "Node", "properties": {"tag": )" +
               std::to_string(tag) + "}}}";
    };
    writeLayout("Elm_probe.uilx", layoutWithTag(1));
    engine::Node* first = BattleAssets::readElement("Elm_probe.uilx", nullptr);
    engine::Node* second = BattleAssets::readElement("Elm_probe.uilx", nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Only the parsed data is shared; each read builds a node of its own, which can be changed or
    // removed without touching the other.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->getTag(), 1);

    // A write through the fixture must make the engine forget the parsed layout, or the next read
    // would still give tag 1.
    writeLayout("Elm_probe.uilx", layoutWithTag(2));
    engine::Node* changed = BattleAssets::readElement("Elm_probe.uilx", nullptr);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->getTag(), 2);
}

// Each kind of file is read once, changed on disk without the engine's knowledge, and read again
// after a save. Old content in the second read proves that the save did not throw the parsed data
// away.
TEST_F(DisplayLayoutTest, ASettingsSaveBeforeTheBattleLeavesItsLayoutsSheetsAndCollisionMapParsed) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The data folder's files, changed behind the engine's back after they
    // were read: what still reads as before was kept parsed.
    auto behindTheBack = [&](const std::string& name, const std::string& text) { std::ofstream(dir() + name) << text; };
    writeLayout("Elm_saved.uilx", R"({"root": {"class": "Node", "properties": {"tag": 1}}})");
    // The real collision map is copied into the data folder, where the test can overwrite it.
    writeLayout("AnimalCollision.tmx", files.getStringFromFile(battleLayoutDir() + "AnimalCollision.tmx"));
    int sheetReads = 0;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Counts the reads but still returns the real sheet, so the frames load as usual.
    frames->setSheetLoader([&](const std::string& path) {
        ++sheetReads;
        return engine::PlistReader::readMapFromFile(path);
    });
    // Frames from SetUp are dropped so that the add has to ask for the sheet. The single read is
    // the baseline for the check after the save.
    frames->removeSpriteFrames();
    frames->addSpriteFramesWithFile("Hud.plist");
    ASSERT_EQ(sheetReads, 1);
    ASSERT_EQ(BattleAssets::readElement("Elm_saved.uilx", nullptr)->getTag(), 1);
    engine::TMXTiledMap* map = engine::TMXTiledMap::create("AnimalCollision.tmx");
    ASSERT_NE(map, nullptr);
    const std::size_t groups = map->getObjectGroups().size();
    // The map written next has no object groups, so the test could not tell old from new if the
    // real one had none either.
    ASSERT_GT(groups, 0u);
    behindTheBack("Elm_saved.uilx", R"({"root": {"class": "Node", "properties": {"tag": 2}}})");
    behindTheBack("AnimalCollision.tmx", R"(<map width="1" height="1" tilewidth="1" tileheight="1"/>)");

    AccountManager* account = AccountManager::sharedAccountManager();
    account->setLastNormalBattleStageID(1);
    account->saveData();
    // Makes sure that a file was really written; otherwise the checks below would pass without a
    // save to test.
    ASSERT_TRUE(files.isFileExist(dir() + "data.save"));

    // Removing the frames leaves the parsed sheet alone: the second add must fill them again with
    // the count still at 1.
    frames->removeSpriteFrames();
    frames->addSpriteFramesWithFile("Hud.plist");
    EXPECT_EQ(sheetReads, 1) << "the sheet stays parsed";
    EXPECT_EQ(BattleAssets::readElement("Elm_saved.uilx", nullptr)->getTag(), 1) << "the layout stays parsed";
    map = engine::TMXTiledMap::create("AnimalCollision.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getObjectGroups().size(), groups) << "the collision map stays parsed";

    // Tag 3 differs from both the kept 1 and the 2 on disk, so it can only come from this write.
    writeLayout("Elm_saved.uilx", R"({"root": {"class": "Node", "properties": {"tag": 3}}})");
    EXPECT_EQ(BattleAssets::readElement("Elm_saved.uilx", nullptr)->getTag(), 3) << "its own file written";
    // The counting loader refers to the local sheetReads, so it is replaced before that goes out
    // of scope.
    frames->setSheetLoader([](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });
}

// An owner waits for its callback before it goes on, so a timeline without one, or with one at the
// wrong time, would stall or cut short the display.
TEST_F(DisplayLayoutTest, EveryTimelineOfTheDisplaysLayoutsEndsWithTheCallbackItsOwnerAwaits) {
    struct Case {
        const char* file;
        std::vector<const char*> timelines;
        const char* callback;
    };
    const Case cases[] = {
        {"Elm_turnText.uilx", {"play_player_turn", "play_enemy_turn"}, "turnTextOver"},
        {"Elm_rageEffect.uilx", {"play_effect"}, "rageEffectOver"},
        {"Elm_singleKillEffect.uilx",
         {"play_air_kill", "play_perfect_kill", "play_poison_kill"},
         "singleKillEffectEnd"},
        {"Elm_multiKillEffect.uilx",
         {"play_one_turn", "play_double", "play_triple", "play_quadra", "play_penta"},
         "multiKillEffectEnd"},
    };
    for (const Case& c : cases) {
        for (const char* name : c.timelines) {
            SCOPED_TRACE(std::string(c.file) + " " + name);
            // A new owner and a new node for each timeline, so that calls starts empty and no
            // earlier timeline is still playing.
            CallbackOwner owner;
            engine::Node* root = read(c.file, &owner);
            ASSERT_NE(root, nullptr);
            engine::TimelineManager* timelines = engine::TimelineManager::fromNode(root);
            ASSERT_TRUE(timelines->runTimelineNamed(name));
            const float duration = timelines->getTimelineDuration(name);
            // Brackets the end by 0.05 seconds on both sides: a timeline of 2 seconds is checked
            // at 1.95, with no call yet, and at 2.05. Comparing the whole list also rejects a
            // second call or another name.
            app.stepSeconds(duration - 0.05);
            EXPECT_TRUE(owner.calls.empty()) << "not before the end";
            app.stepSeconds(0.1);
            EXPECT_EQ(owner.calls, std::vector<std::string>{c.callback});
            // Taken out while the owner still exists, since the node's callbacks point to it.
            root->removeFromParent();
        }
    }
}

TEST_F(DisplayLayoutTest, TheDisplaysElementLayoutsHoldThePartsAndTimelinesTheirOwnersUse) {
    struct Case {
        const char* file;
        std::vector<const char*> timelines;
    };
    // An empty list means that the layout needs no named timeline; it is still read, which checks
    // that it can be built.
    const Case cases[] = {
        {"Battle_normal_apBar.uilx", {"arrange_L1", "arrange_L2", "arrange_L3", "arrange_L4", "arrange_L5"}},
        {"Battle_mirror_apBar.uilx", {"arrange_L1", "arrange_L2", "arrange_L3", "arrange_L4", "arrange_L5"}},
        {"Battle_comboBonus.uilx", {"play_D", "play_C", "play_B", "play_A", "play_S", "play_SS"}},
        {"Elm_turnBoard.uilx", {"play_player_enter", "play_enemy_enter", "play_player_exit", "play_enemy_exit"}},
        {"Battle_clawDisplay.uilx", {}},
        {"Elm_challengePad.uilx", {"play_effect"}},
        {"Elm_rageBurst.uilx", {"play_effect"}},
        {"Elm_LootChestIndicator.uilx", {"play_gather"}},
        {"Elm_LootGoldIndicator.uilx", {"play_gather"}},
        {"Elm_RageIconItem.uilx", {}},
    };
    CallbackOwner owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine::Node* root = read(c.file, &owner);
        ASSERT_NE(root, nullptr);
        for (const char* name : c.timelines)
            EXPECT_TRUE(engine::TimelineManager::fromNode(root)->hasTimeline(name)) << name;
    }
    // One look at the log covers all the layouts read above: a class in a layout that the reader
    // does not know leaves this message there.
    EXPECT_TRUE(app.log().joined().find("not registered") == std::string::npos) << app.log().joined();

    // The casts test the class as well as the presence of a node: a layout that names a plain node
    // where its owner expects its own type gives null.
    auto* gauge = dynamic_cast<ActionBarSprite*>(read("Battle_normal_apBar.uilx"));
    ASSERT_NE(gauge, nullptr);
    EXPECT_NE(dynamic_cast<ClipBar*>(gauge->getChildByTag(ActionBarSprite::kClipBarTag)), nullptr);
    EXPECT_NE(gauge->getChildByTag(ActionBarSprite::kNumberTag), nullptr);
    // The lengths are compared with their sign. They grow from level 1 to level 5 on the player's
    // gauge and fall on the mirrored one, so code that uses them must not assume that the fifth is
    // the largest.
    EXPECT_GT(gauge->getMaxContentLengthL5(), gauge->getMaxContentLengthL1());
    auto* mirror = dynamic_cast<ActionBarSprite*>(read("Battle_mirror_apBar.uilx"));
    EXPECT_LT(mirror->getMaxContentLengthL5(), mirror->getMaxContentLengthL1()) << "the mirror gauge fills leftwards";
    auto* claw = read("Battle_clawDisplay.uilx");
    EXPECT_NE(claw->getChildByTag(0), nullptr);
    EXPECT_NE(dynamic_cast<ChallengePad*>(read("Elm_challengePad.uilx")), nullptr);
    EXPECT_NE(dynamic_cast<RageEffect*>(read("Elm_rageEffect.uilx", &owner))->getChildByTag(RageEffect::kBustTag),
              nullptr);
    EXPECT_NE(dynamic_cast<LootItemIndicator*>(read("Elm_LootGoldIndicator.uilx"))->getLabel(), nullptr);
    auto* icon = dynamic_cast<RageIconItem*>(read("Elm_RageIconItem.uilx"));
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(dynamic_cast<RageClipBar*>(icon->getChildByTag(RageIconItem::kRageBarTag)), nullptr);
    // Both buttons carry the same tag, which is unique only within its menu, so each is looked up
    // through its own parent.
    EXPECT_NE(dynamic_cast<engine::MenuItem*>(
                  icon->getChildByTag(RageIconItem::kRageMenuTag)->getChildByTag(RageIconItem::kButtonTag)),
              nullptr);
    EXPECT_NE(dynamic_cast<AnimalActionButton*>(
                  icon->getChildByTag(RageIconItem::kActionMenuTag)->getChildByTag(RageIconItem::kButtonTag)),
              nullptr);
    EXPECT_NE(icon->getChildByTag(RageIconItem::kFlashTag), nullptr);
    EXPECT_NE(icon->getChildByTag(RageIconItem::kFireTag), nullptr);
}

}  // namespace
