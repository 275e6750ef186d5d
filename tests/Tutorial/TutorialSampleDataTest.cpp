// The sample data set: every step table names plain page layouts that exist
// for each UI class and are tutorial pages, and every variant of the global
// parameters carries the tutorial's maxima and rest steps.

#include "TutorialFixture.h"

namespace {

// Flattens a table into its page maps, in table order. A main table nests branch, step and page,
// so two levels are unwrapped; the other tables nest step and page, so one is. A main row {{p1,
// p2}, {p3}} gives p1, p2, p3. An empty branch or step adds nothing, which is why the caller
// checks for an empty result itself.
std::vector<VariantMap> pagesOf(const VariantList& table, bool mainTable) {
    std::vector<VariantMap> pages;
    for (const Variant& row : table) {
        if (!mainTable) {
            for (const Variant& page : row.asList()) pages.push_back(page.asMap());
            continue;
        }
        for (const Variant& step : row.asList())
            for (const Variant& page : step.asList()) pages.push_back(page.asMap());
    }
    return pages;
}

}  // namespace

class TutorialSampleDataTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        files().setSearchPaths(
            {std::string(GAME_BINARY_DIR) + "/data/", std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/"});
        // Comes after the paths, so that whatever is read from here on is looked up in the
        // directories just set.
        DataManager::getInstance()->resetDefaultConfigFiles();
    }
};

TEST_F(TutorialSampleDataTest, EveryPageOfTheSampleTablesIsAPlainNameWithATutorialLayoutPerUiClass) {
    const std::pair<const char*, bool> tables[] = {
        {"TutorialList.plist", true},          {"TutorialList_B.plist", true},
        {"TutorialList_C.plist", true},        {"TutorialList_D.plist", true},
        {TutorialManager::kDuelTable, false},  {TutorialManager::kBlackMarketTable, false},
        {TutorialManager::kRiftTable, false},  {TutorialManager::kMaterialTable, false},
        {TutorialManager::kEliteTable, false}, {TutorialManager::kBossStoryTable, false},
    };
    const engine::Size frames[] = {{960, 640}, {1136, 640}, {1024, 768}};
    for (const engine::Size& frame : frames) {
        // The source is kept and called later, so it takes the size by value instead of pointing
        // into the local array.
        DataManager::getInstance()->setFrameSizeSource([frame] { return frame; });
        // The UI class follows from the frame size; its name in the trace tells which of the three
        // passes failed.
        SCOPED_TRACE(DataManager::getInstance()->getUIName());
        for (const auto& [name, mainTable] : tables) {
            SCOPED_TRACE(name);
            const VariantList& table = DataManager::getInstance()->getArrayByFileName(name);
            // A main table has one row per branch. The other tables have one row per step, so no
            // fixed count applies to them.
            if (mainTable) EXPECT_EQ(table.size(), static_cast<std::size_t>(TutorialManager::kBranchCount));
            const std::vector<VariantMap> pages = pagesOf(table, mainTable);
            // Without this, a table with no pages would skip the loop below and pass unchecked.
            EXPECT_FALSE(pages.empty());
            for (const VariantMap& page : pages) {
                const std::string file = TutorialManager::layoutFileOf(page);
                SCOPED_TRACE(file);
                // Ends the test here, since reading a layout under an empty name would say nothing
                // about the page.
                ASSERT_FALSE(file.empty());
                // Asks for the presence of the key; its value is free.
                EXPECT_TRUE(page.count("NeedContinue"));
                // The cast gives null both for a layout that yields no node and for one whose root
                // is of another class, so one check covers both.
                EXPECT_NE(dynamic_cast<TutorialLayer*>(LayoutManager::readNodeGraph(file, nullptr)), nullptr);
            }
        }
    }
    // The data manager is a singleton that outlives this test; without this the 1024x768 source
    // would stay in force.
    DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(960, 640); });
}

TEST_F(TutorialSampleDataTest, EveryVariantOfTheGlobalParametersCarriesTheTutorialConstants) {
    std::vector<std::string> keys{"MAX_TEACH_STEP", "REST_TEACH_STEP"};
    for (int i = 2; i <= 7; ++i) keys.push_back("REST_TEACH_STEP_" + std::to_string(i));
    // Starts at 1 because branch 0 uses the names without a branch number. Together that makes 2 +
    // 6 + 2 * (kBranchCount - 1) keys.
    for (int b = 1; b < TutorialManager::kBranchCount; ++b) {
        keys.push_back("MAX_BRANCH_" + std::to_string(b) + "_TEACH_STEP");
        keys.push_back("REST_BRANCH_" + std::to_string(b) + "_TEACH_STEP");
    }
    for (int variant = 0; variant < 4; ++variant) {
        SCOPED_TRACE(variant);
        DataManager::getInstance()->loadGlobalParameter(variant);
        for (const std::string& key : keys)
            EXPECT_TRUE(DataManager::getInstance()->getConstantParam(key).isInt()) << key;
    }
}
