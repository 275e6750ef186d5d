// Every layout the hub's openers and the world maps' buttons can ask for is
// shipped in Resources for each UI class: a screen whose file is missing
// opens nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Network/zq_sockets.h"
#include "UIScene/UIScene.h"
#include "UIScene/UISceneModule.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TableReader.h"
#include "engine/testkit/HeadlessDirector.h"

namespace {

// A layout made for a UI class carries one of these names just before its extension.
const char* const kUIClasses[] = {"iphone4", "iphone5", "ipad"};
// The class the tests run as. SetUp picks a frame size that yields it, so the names collected
// carry this suffix and forEveryClass() can swap it for the others.
constexpr const char* kWalkedClass = "iphone5";

// Ends in a slash, so a layout name can be appended as it is.
std::string shipped() { return std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/"; }

// The names of a layout for every UI class (the walked class's name swapped).
std::vector<std::string> forEveryClass(const std::string& name) {
    // For Dialog_MaxEnergyAlert_iphone5.uilx the suffix is found at 21, and the 21 characters
    // before it are joined to each class in turn, which gives the iphone4, iphone5 and ipad names.
    const std::string walked = std::string("_") + kWalkedClass + ".uilx";
    const std::size_t at = name.rfind(walked);
    // The suffix has to close the name. A layout without it is shared by the classes and is
    // checked under its one name. The npos test comes first because adding a length to npos would
    // wrap around.
    if (at == std::string::npos || at + walked.size() != name.size()) return {name};
    std::vector<std::string> names;
    for (const char* ui : kUIClasses) names.push_back(name.substr(0, at) + "_" + ui + ".uilx");
    return names;
}

// Gathers each absent file instead of stopping at the first, so one failing run lists them
// together.
std::vector<std::string> missingOf(const std::set<std::string>& names) {
    std::vector<std::string> missing;
    // The path is built from the source tree and does not lean on the search paths, which the
    // first test has pointed at an empty directory by then.
    for (const std::string& name : names)
        for (const std::string& file : forEveryClass(name))
            if (!engine::FileUtils::getInstance().isFileExist(shipped() + file)) missing.push_back(file);
    return missing;
}

// The summon effect's layout follows the draw type: every draw type of the
// global parameters.
std::vector<int> drawTypes() {
    // Also read by its path in the source tree, because the search paths do not lead to the data
    // folder when this is called.
    const engine::VariantMap constants =
        engine::TableReader::readMap(std::string(GAME_SOURCE_DIR) + "/Resources/data/GLOBAL_PARAMETER.plist");
    std::vector<int> types;
    // regex_match needs the whole key to fit: one word of capitals, then _SUMMON_, and TYPE at the
    // very end. A key that goes on after TYPE is passed over.
    const std::regex drawType("[A-Z]+_SUMMON_.*TYPE");
    for (const auto& [key, value] : constants)
        if (std::regex_match(key, drawType)) types.push_back(value.asInt());
    // Equal values may repeat here; the caller's set of names folds them together.
    return types;
}

}  // namespace

// Prepares the engine without a network and with a private writable directory, so a test can
// decide through the search paths alone whether layouts can be read.
class ShippedLayoutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No transport threads are started, so nothing runs beside the test and its log holds what
        // the test itself caused.
        TransportSettings settings;
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        // mkdtemp writes the chosen name over the X characters, so this has to be a modifiable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/shipped_layouts_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // FileUtils is shared by the process, so the paths are kept before a test changes them and
        // put back in TearDown.
        _paths = files.getSearchPaths();
        files.setWritablePath(_dir);
        // A 1136 by 640 frame is what makes the data manager settle on the iphone5 class; the
        // source has to be in place before the name is asked for below.
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        DataManager::getInstance()->resetDefaultConfigFiles();
        // Fatal on purpose of the name swap: under another class the collected names would not end
        // in the walked suffix, forEveryClass() would return them alone, and the other classes'
        // files would go unchecked.
        ASSERT_EQ(DataManager::getInstance()->getUIName(), kWalkedClass);
        UISceneModule::registerLoaders();
    }
    void TearDown() override {
        // The paths are restored before the directory that a test put on them is deleted.
        engine::FileUtils::getInstance().setSearchPaths(_paths);
        engine::FileUtils::getInstance().removeDirectory(_dir);
    }

    // As a member it is built before SetUp runs and lives until after TearDown, so the engine is
    // there for both.
    engine::HeadlessDirector app;
    std::string _dir;
    std::vector<std::string> _paths;
};

// Works by making the openers fail: with no layout readable, each one logs the file it wanted, and
// the names collected from the log are then looked up in the shipped folder. An opener is covered
// once it has an entry in the list below.
TEST_F(ShippedLayoutsTest, EveryOpenerFindsItsLayoutForEveryUIClass) {
    // Nothing on the search path: each opener logs the file it asked for.
    engine::FileUtils::getInstance().setSearchPaths({_dir});
    UIScene* hub = app.runScene(UIScene::create());
    ASSERT_NE(hub, nullptr);
    // Empty arguments are enough, because an opener needs to get no further than asking for its
    // layout.
    const engine::VariantList none;
    const engine::VariantMap noMap;
    // The position in this list is the number a failure reports, counted from 0, so showHomeLayer
    // is opener 0. Entries that pass none or noMap capture them by reference, which holds because
    // the list is used up within this test.
    const std::vector<std::function<void(UIScene*)>> openers = {
        [](UIScene* s) { s->showHomeLayer(); },
        [](UIScene* s) { s->showBattleBaseLayer(); },
        [](UIScene* s) { s->showMagicLayer(); },
        [](UIScene* s) {
            // Four calls in one entry: the names they log all go into the set, while the check for
            // a logged request is made once for the entry.
            for (int kind = 0; kind < 4; ++kind) s->showSummonLayer(kind);
        },
        [](UIScene* s) { s->showSoicalLayer(); },
        [](UIScene* s) { s->showShopLayer(); },
        [](UIScene* s) { s->showDuelLayer(); },
        [](UIScene* s) { s->showEmptyDuelLayer(); },
        [](UIScene* s) { s->showAchievementLayer(); },
        [](UIScene* s) { s->showDailyQuestLayer(); },
        [](UIScene* s) { s->showMailLayer(true); },
        [&](UIScene* s) { s->showMailDisplayLayer(noMap); },
        [](UIScene* s) { s->showMailWriteLayer(1, 0); },
        [](UIScene* s) { s->showMailWriteLayer(1, 0, 0); },
        [&](UIScene* s) { s->showMailWriteLayer(1, noMap); },
        [](UIScene* s) { s->showMailFriendSelectLayer(); },
        [](UIScene* s) { s->showFriendLayer(false); },
        [](UIScene* s) { s->showFriendSearchLayer(0); },
        [](UIScene* s) { s->showWareHouseAnimalLayer(); },
        [](UIScene* s) { s->showWareHouseEquipLayer(); },
        [](UIScene* s) { s->showWareHouseMaterialLayer(false); },
        [&](UIScene* s) { s->showSummonResultLayerByItemTypeList(none, none, 0); },
        [](UIScene* s) { s->showBattleLayer(0); },
        [](UIScene* s) { s->showEliteBattleLayer(0); },
        [](UIScene* s) { s->showAdvStageLayer(0); },
        [](UIScene* s) { s->showEliteStageLayer(0); },
        [](UIScene* s) { s->showMaterialStageLayer(0, 0); },
        [](UIScene* s) { s->showEventStageLayer(0, 0); },
        [](UIScene* s) { s->showMaterialStageBaseLayer(0); },
        [](UIScene* s) { s->showRiftLayer(); },
        [](UIScene* s) { s->showArenaLayer(); },
        [](UIScene* s) { s->showLeagueLayer(); },
        [](UIScene* s) { s->showLeagueInfoLayer(); },
        [](UIScene* s) { s->showRecordLayer(); },
        [](UIScene* s) { s->showOptionSystemLayer(); },
        [](UIScene* s) { s->showOptionAccountLayer(); },
        [](UIScene* s) { s->showOptionNotificationLayer(); },
        [](UIScene* s) { s->showChallengeLayer(); },
        [](UIScene* s) { s->showBlackMarketLayer(); },
        [](UIScene* s) { s->showRiftMarketLayer(); },
        [](UIScene* s) { s->showWareHouseEquipmentTargetLayer(0, 0); },
        [](UIScene* s) { s->showTeamBuildPVELayer(0, StageType(0), 0, -1); },
        [](UIScene* s) { s->showTeamBuildRiftLayer(); },
        [](UIScene* s) { s->showDuelConfirmLayer(0); },
        [](UIScene* s) { s->showNoticeDialog(); },
        [](UIScene* s) { s->showTotalLoginDialog(); },
        [&](UIScene* s) { s->showSellAnimalConfirmDialog(none, 0); },
        [&](UIScene* s) { s->showSellMaterialConfirmDialog(none); },
        [&](UIScene* s) { s->showSellEquipConfirmDialog(none, 0); },
        [](UIScene* s) { s->showEnergyDialog(false); },
        [](UIScene* s) { s->showDuelAlertDialog(false); },
        [](UIScene* s) { s->showDiamondAlertDialog(); },
        [](UIScene* s) { s->showMaxEnergyDialog(); },
        [](UIScene* s) { s->showEnergyFullDialog(); },
        [](UIScene* s) { s->showDuelAlertFullDialog(); },
        [](UIScene* s) { s->showFriendPointAlertDialog(); },
        [](UIScene* s) { s->showGameCenterUsedDialog(); },
        [](UIScene* s) { s->showFriendExpandDialog(); },
        [](UIScene* s) { s->showMailFullLayer(); },
        [](UIScene* s) { s->showEliteCountDialog(); },
        [](UIScene* s) { s->showEliteCountFullDialog(); },
        [](UIScene* s) { s->showRiftCoinAlertDialog(); },
        [](UIScene* s) { s->showFriendMaxFullLayer(); },
        [](UIScene* s) { s->showEquipDetailDialogByEquipListID(0, 0); },
        [](UIScene* s) { s->showAnimalDetailDialogByListID(0, 0); },
        [&](UIScene* s) { s->showAnimalDetailDialogByFriendDesc(noMap); },
        [&](UIScene* s) {
            // One call per draw type, since the type is part of the file name; type 8 is the one
            // behind the Dialog_SummonEffectLayer_8 name expected below.
            for (int type : drawTypes()) s->showSummonEffectLayerByItemTypeList(none, none, 0, type);
        },
        [&](UIScene* s) { s->showFriendDetailLayer(noMap); },
        [&](UIScene* s) { s->showFacebookFriendDetailDialog(noMap); },
        [](UIScene* s) { s->showInvationDialog(0); },
        [](UIScene* s) { s->showMailDeleteLayer(0); },
        [&](UIScene* s) { s->showMailItemLayer(noMap); },
        [](UIScene* s) { s->showMailSentDialog(1, 0, 0); },
        [](UIScene* s) { s->showDuelPlayerInfoLayer(); },
        [](UIScene* s) { s->showAnimalOrderSelectDialog(0); },
        [](UIScene* s) { s->showEquipOrderSelectDialog(0); },
        [](UIScene* s) { s->showMaterialOrderSelectDialog(0); },
        [&](UIScene* s) { s->showLeaderSelectLayer(none, nullptr, 0, false); },
        [&](UIScene* s) { s->showLeaderSelectFriendLayer(none, nullptr, 0, false); },
        [](UIScene* s) { s->showTeamMemberAlert(nullptr); },
        [](UIScene* s) { s->showRiftResetConfirmDialog(); },
        [](UIScene* s) { s->showLackRaidCardDialog(0, 0, StageType(0)); },
        [](UIScene* s) { s->showEliteRefreshDialog(0, nullptr); },
        [](UIScene* s) { s->showMarketRefreshConfrimDialog(0); },
        [](UIScene* s) { s->showMarketAlertDialog(0); },
        [](UIScene* s) { s->showAnimalEvolveResultDialog(0); },
        [](UIScene* s) { s->showAnimalRareUpResultDialog(0); },
        [](UIScene* s) { s->showFuseBookResultDialogWithAnimalListID(0); },
        [](UIScene* s) { s->showFuseBookResultDialogWithEquipmentListID(0); },
        [](UIScene* s) { s->showFacebookAlertDialogWithFacebookFriendLayer(nullptr, 0); },
        [](UIScene* s) { s->showRedeemLayer(); },
        [](UIScene* s) { s->showRedeemSuccessLayer(); },
        [](UIScene* s) { s->showRedeemFailLayer(); },
        [](UIScene* s) { s->showRedeemUsedLayer(); },
        [&](UIScene* s) { s->showAnimalRecastConfirmDialog(none); },
        [&](UIScene* s) { s->showAnimalRecastResultDialog(none); },
        [](UIScene* s) { s->showFriendAssistRewardDialogLimitState(); },
        [](UIScene* s) { s->showFriendAssistRewardDialogWithFriendUserID(0, 0); },
        [](UIScene* s) { s->showCustomServiceDialog(); },
        [](UIScene* s) { s->showLanguageSelectDialog(); },
        [](UIScene* s) { s->showLanguageConfirmDialog(0); },
        [](UIScene* s) { s->showEquipDetailDialogByEquipID(0, 0, 0, false); },
        [](UIScene* s) { s->showEquipDetailDialogByEquipListID(0, 0, 0, false); },
        [&](UIScene* s) { s->showAnimalDetailDialogByDuelDesc(none, false); },
        [&](UIScene* s) { s->showAnimalDetailDialogByAnimalDesc(none, false); },
        [](UIScene* s) { s->showGoldExchangeDialog(false); },
        [](UIScene* s) { s->showFeatExchangeDialog(false); },
        [](UIScene* s) { s->showSkillPointExchangeDialog(false); },
        [](UIScene* s) { s->showMaterialDetailDialog(0, false); },
        [](UIScene* s) { s->showMaterialDetailDialogWithMaterialID(0, false); },
        [](UIScene* s) { s->showExchangeAlertDialog("GoldExchangeTimes", 0); },
        [](UIScene* s) { s->showAnimalLevelAlertDialog(); },
        [](UIScene* s) { s->showMaterialDialog(0, 0, 0, 0); },
        [](UIScene* s) { s->showAnimalFullAlert(false); },
        [](UIScene* s) { s->showEquipFullAlert(false); },
        [](UIScene* s) { s->showFuseBookLayer(0); },
        [](UIScene* s) { s->showInstantShop(nullptr); },
        [](UIScene* s) { s->showPrivilegeShop(nullptr); },
        [](UIScene* s) { s->showHelpLayer("Help_Walk"); },
    };
    // Accepts both wordings, for a layout that could not be read and one that could not be shown.
    // Group 1 is the file name, which must hold no spaces.
    const std::regex asked("hub: (\\S+\\.uilx) cannot be (read|shown)");
    std::set<std::string> names;
    for (std::size_t i = 0; i < openers.size(); ++i) {
        // Cleared before each call, so the lines found afterwards belong to this opener and to no
        // earlier one.
        app.log().clear();
        openers[i](hub);
        // Counts matching lines and not new names: an opener that asks for a layout already in the
        // set still passes.
        std::size_t found = 0;
        for (const engine::LogLine& line : app.log().lines()) {
            std::smatch match;
            if (std::regex_search(line.text, match, asked)) {
                names.insert(match[1]);
                ++found;
            }
        }
        // Not fatal, so the remaining openers still run. Without this check an opener that
        // returned early would drop out of the test unnoticed.
        EXPECT_GT(found, 0u) << "opener " << i << " asked for no layout";
    }
    // Two known names show that the log was parsed as expected, one with the plain class suffix
    // and one that also carries a draw type. An empty set would otherwise pass the last check.
    EXPECT_TRUE(names.count("Dialog_MaxEnergyAlert_iphone5.uilx"));
    EXPECT_TRUE(names.count("Dialog_SummonEffectLayer_8_iphone5.uilx"));
    // A help layout is named by its key and the UI class; no shipped screen
    // carries a help button, so none is shipped.
    EXPECT_EQ(names.erase("Help_Walk_iphone5.uilx"), 1u);
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // absent files.
    EXPECT_EQ(missingOf(names), std::vector<std::string>{});
}

// Walks the maps as a graph whose points are pairs of variant and world. The maps are really
// loaded here, so the links come from the layouts themselves and not from a list kept in the test.
TEST_F(ShippedLayoutsTest, EveryWorldMapsButtonsLeadToAShippedWorldMap) {
    // The opposite of the other test: the maps have to be readable for their buttons to be
    // followed.
    engine::FileUtils::getInstance().setSearchPaths({shipped()});
    // From the first world's map, follow the world buttons (tags 0 to 3 of
    // menu 10: the same variant's map of that world) and the switch (child 20:
    // the other variant's map of this world).
    auto fileOf = [](bool elite, int world) {
        // Elite world 2 gives Layer_EliteBattleLayer_2_iphone5.uilx, and normal world 0 gives
        // Layer_BattleLayer_0_iphone5.uilx.
        return std::string(elite ? "Layer_EliteBattleLayer_" : "Layer_BattleLayer_") + std::to_string(world) + "_" +
               kWalkedClass + ".uilx";
    };
    std::set<std::string> names;
    std::vector<std::pair<bool, int>> pending{{false, 0}};
    // A pair is entered here when it is queued, not when it is visited. The maps lead back to one
    // another, so without this record the walk would not end.
    std::set<std::pair<bool, int>> seen{{false, 0}};
    while (!pending.empty()) {
        // Bound to a copy, so the values stay valid after the entry is popped.
        const auto [elite, world] = pending.back();
        pending.pop_back();
        const std::string file = fileOf(elite, world);
        // Noted before the read, so a map that fails to load is also reported by the file check at
        // the end.
        names.insert(file);
        // The RefPtr keeps the tree alive while its buttons are examined and lets go of it at the
        // end of the pass.
        engine::RefPtr<engine::Node> map(LayoutManager::readNodeGraph(file, nullptr));
        if (!map) {
            // A map that cannot be read fails the test but not the walk: the pairs still pending
            // are visited.
            ADD_FAILURE() << file << " cannot be read";
            continue;
        }
        engine::Node* menu = map->getChildByTag(10);
        ASSERT_NE(menu, nullptr) << file;
        for (engine::Node* button : menu->getChildren()) {
            // From normal world 0, a button with tag 2 leads to normal world 2, and tag 20 leads
            // to elite world 0. Children with other tags are no links and are skipped.
            std::pair<bool, int> next;
            if (button->getTag() >= 0 && button->getTag() <= 3)
                next = {elite, button->getTag()};
            else if (button->getTag() == 20)
                next = {!elite, world};
            else
                continue;
            // insert reports true the first time a pair is met, so each pair is queued once
            // however many maps link to it.
            if (seen.insert(next).second) pending.push_back(next);
        }
    }
    // Catches a button that is missing from the layouts: a pair that no map leads to never enters
    // the set, and the count falls short of 4 times 2.
    EXPECT_EQ(seen.size(), 8u) << "four worlds, each normal and elite";
    // The walk read the iphone5 maps alone; this looks for the files of the other two classes as
    // well.
    EXPECT_EQ(missingOf(names), std::vector<std::string>{});
}
