/*
 * Compares the class names layouts may use with the loaders that the started game has registered
 * in the LayoutManager's library. A name counts as registered when getNodeLoader returns a loader
 * for it and as missing when it returns null. The first test checks both directions between
 * kGameClasses and the library, the second looks up a fixed set of names, and the third picks the
 * tutorial pages out of kGameClasses.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Core/Frame/GameClassNames.h"
#include "Core/Frame/LayoutManager.h"
#include "StartupFixture.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

// The game as installed registers the frame's, the widgets' and the start-up's
// classes; the rest of the list comes with later screens.
TEST_F(StartupTest, TheInstalledGameRegistersOnlyListedClassesAndPrintsTheGap) {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    ASSERT_NE(library, nullptr);
    std::vector<std::string> registered, missing;
    // The conditional yields one of the two vectors itself, not a copy, so push_back fills the
    // right list.
    for (const std::string& name : kGameClasses) (library->getNodeLoader(name) ? registered : missing).push_back(name);
    // Printed ahead of the check, so the count and the missing names appear whether the test
    // passes or fails.
    std::printf("registered by the installed game: %zu of %zu; missing:", registered.size(), kGameClasses.size());
    for (const std::string& name : missing) std::printf(" %s", name.c_str());
    std::printf("\n");
    EXPECT_TRUE(missing.empty()) << "every class a layout may name is registered";

    const std::set<std::string> listed(kGameClasses.begin(), kGameClasses.end());
    const std::set<std::string> standard = {"Node",       "Layer",          "ColorLayer",  "Sprite",
                                            "ScrollView", "ImageMenuItem",  "Menu",        "BitmapFontLabel",
                                            "Label",      "ParticleSystem", "ClippingNode"};
    // The hub's plain page stands in for screens that have none of their own.
    const std::set<std::string> hubOwn = {"PlainPageLayer"};
    // The other direction: a registered name must be in one of the three sets. PlainPageLayer, for
    // example, passes through hubOwn even if kGameClasses does not list it.
    for (const std::string& name : library->classNames())
        EXPECT_TRUE(listed.count(name) || standard.count(name) || hubOwn.count(name)) << "stray registration " << name;
    // Named here independently of kGameClasses: a class dropped from both the list and the
    // registration would slip past the two checks above, but fails here.
    for (const char* name : {"IntroLayer", "FatalErrorLayer", "WareHouseScroll", "AnimalIconItem", "ServerBar",
                             "LoginLayer", "EnterNameLayer", "AchievementIndicatorLayer", "QuestIndicatorLayer",
                             "AchievementLayer", "DailyQuestLayer", "NoticeLayer", "TotalBonusLayer", "AchievementPad",
                             "DailyQuestPad", "NoticeItem", "BonusIcon", "AchievementScroll", "NoticeScrollView"})
        EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
}

TEST_F(StartupTest, TheInstalledGameRegistersTheSocialTabsScreens) {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    ASSERT_NE(library, nullptr);
    // The strings are lookup keys and must match the registered spelling letter for letter. EXPECT
    // lets the loop go on, so one run reports every absent name.
    for (const char* name : {"SoicalLayer",
                             "OptionSystemLayer",
                             "OptionNotificationLayer",
                             "OptionAccountLayer",
                             "OptionHKAccountLayer",
                             "LanguageSelectDialog",
                             "LanguageChangeConfirmDialog",
                             "RedeemLayer",
                             "RedeemSuccessLayer",
                             "RedeemUsedLayer",
                             "RedeemFailLayer",
                             "FacebookFriendDetailDialog",
                             "FriendAssistRewardDialog",
                             "FacebookAlertDialog",
                             "FacebookFriendSimplifyLayer",
                             "FacebookFriendLayer",
                             "FacebookBar",
                             "FacebookInivitationBar",
                             "FriendAssistItem",
                             "FriendAssistStatisticLayer"})
        EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
}

// Every tutorial page a step table can name is registered: the bases, the
// dialogs and the click guides.
TEST_F(StartupTest, TheInstalledGameRegistersEveryTutorialPageClass) {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    ASSERT_NE(library, nullptr);
    int pages = 0;
    for (const std::string& name : kGameClasses) {
        // rfind with position 0 can match only at the start, which makes this a prefix test; a
        // name with "Tutorial" further in is skipped.
        if (name.rfind("Tutorial", 0) != 0) continue;
        ++pages;
        EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
    }
    // Counts names in kGameClasses, not loaders: 3 + 9 + 47 = 59. It also keeps the loop from
    // passing with nothing to check, and has to change whenever a tutorial class is added or
    // removed.
    EXPECT_EQ(pages, 59) << "3 bases, 9 dialogs, 47 guides";
}

}  // namespace
