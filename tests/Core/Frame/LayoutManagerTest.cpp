/*
 * Checks the library that maps class names in layout files to node loaders, and the layouts read
 * through it. One part compares the registered names with the game's class list, another builds a
 * node from single loaders, and a third reads the frame layouts for three UI classes and looks at
 * root type, timelines and selectors. The library is fetched from LayoutManager on each call and
 * has to be the same object throughout, while reading a file builds new nodes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "Core/Frame/GameClassNames.h"
#include "Core/Frame/IntroLayer.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/NetConnectLayer.h"
#include "Core/Frame/PlayerExceedLayer.h"
#include "Core/Frame/SystemFacebookAlertLayer.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "FrameFixture.h"
#include "engine/layout/BitmapFontLabelLoader.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelineManager.h"

namespace {

// Every custom node class of the game, by the name layout files use.

const std::set<std::string> kStandardKinds = {"Node",       "Layer",          "ColorLayer",  "Sprite",
                                              "ScrollView", "ImageMenuItem",  "Menu",        "BitmapFontLabel",
                                              "Label",      "ParticleSystem", "ClippingNode"};

class LayoutRegistry : public FrameTest {
protected:
    engine::NodeLoaderLibrary* library() { return LayoutManager::getInstance()->getNodeLoaderLibrary(); }
};

TEST_F(LayoutRegistry, ListsTheRegisteredClassesAndTheGap) {
    // Counting the list and then a set of it finds duplicates: a name entered twice would leave
    // the set below 287.
    ASSERT_EQ(kGameClasses.size(), 287u);
    ASSERT_EQ(std::set<std::string>(kGameClasses.begin(), kGameClasses.end()).size(), 287u);
    std::vector<std::string> registered, missing;
    // The conditional picks the vector to append to. A class without a loader is printed under
    // "missing" and does not fail the test; a registered name that is in neither list does.
    for (const std::string& name : kGameClasses)
        (library()->getNodeLoader(name) ? registered : missing).push_back(name);
    auto print = [](const char* title, const std::vector<std::string>& names) {
        std::printf("%s (%zu):", title, names.size());
        for (const std::string& name : names) std::printf(" %s", name.c_str());
        std::printf("\n");
    };
    print("registered", registered);
    print("missing", missing);

    // Anything else in the library is a misspelt or stray registration.
    for (const std::string& name : library()->classNames())
        EXPECT_TRUE(kStandardKinds.count(name) ||
                    std::find(kGameClasses.begin(), kGameClasses.end(), name) != kGameClasses.end())
            << name;
    for (const char* kind : {"Layer", "ColorLayer", "Sprite", "ScrollView", "ImageMenuItem", "BitmapFontLabel"})
        EXPECT_NE(library()->getNodeLoader(kind), nullptr) << kind;
}

TEST_F(LayoutRegistry, FrameClassesUseTheLoaderOfTheirKindAndBuildTheirClass) {
    struct Case {
        const char* name;
        bool (*isKind)(engine::NodeLoader*);
        bool (*isClass)(engine::Node*);
    };
    // The second cast shuts out ColorLayerLoader, so a plain layer class registered with the
    // colour loader fails here instead of passing as some kind of layer.
    auto layerKind = [](engine::NodeLoader* l) {
        return dynamic_cast<engine::LayerLoader*>(l) && !dynamic_cast<engine::ColorLayerLoader*>(l);
    };
    auto colorKind = [](engine::NodeLoader* l) { return dynamic_cast<engine::ColorLayerLoader*>(l) != nullptr; };
    auto fontKind = [](engine::NodeLoader* l) { return dynamic_cast<engine::BitmapFontLabelLoader*>(l) != nullptr; };
    // The lambdas capture nothing, which is what allows them to be stored as plain function
    // pointers.
    const Case cases[] = {
        {"IntroLayer", layerKind, [](engine::Node* n) { return dynamic_cast<IntroLayer*>(n) != nullptr; }},
        {"FatalErrorLayer", layerKind, [](engine::Node* n) { return dynamic_cast<FatalErrorLayer*>(n) != nullptr; }},
        {"NetConnectLayer", layerKind, [](engine::Node* n) { return dynamic_cast<NetConnectLayer*>(n) != nullptr; }},
        {"PlayerExceedLayer", layerKind,
         [](engine::Node* n) { return dynamic_cast<PlayerExceedLayer*>(n) != nullptr; }},
        {"SystemFacebookAlertLayer", layerKind,
         [](engine::Node* n) { return dynamic_cast<SystemFacebookAlertLayer*>(n) != nullptr; }},
        {"AlertDialog", colorKind, [](engine::Node* n) { return dynamic_cast<AlertDialog*>(n) != nullptr; }},
        {"LocalizedBitmapFontLabel", fontKind,
         [](engine::Node* n) { return dynamic_cast<LocalizedBitmapFontLabel*>(n) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::NodeLoader* loader = library()->getNodeLoader(c.name);
        // The loader is asserted before use, since a name without a registration gives null and
        // the next calls would go through it.
        ASSERT_NE(loader, nullptr);
        EXPECT_TRUE(c.isKind(loader));
        engine::Node* node = loader->createNode(nullptr, nullptr);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(c.isClass(node));
    }
    EXPECT_EQ(library(), LayoutManager::getInstance()->getNodeLoaderLibrary()) << "one library per process";
}

TEST_F(LayoutRegistry, EveryFrameLayoutReadsForEveryUIClass) {
    struct File {
        const char* format;
        bool (*isRoot)(engine::Node*);
        std::vector<std::string> timelines;
    };
    // Five formats by three UI classes make 15 reads. An empty timeline list still demands a
    // timeline manager on the root, just no particular name in it.
    const File files[] = {
        {"Layer_IntroLayer_SEA_%s.uilx",
         [](engine::Node* n) { return dynamic_cast<IntroLayer*>(n) != nullptr; },
         {"arrange_intro"}},
        {"System_Fatal_%s.uilx",
         [](engine::Node* n) { return dynamic_cast<FatalErrorLayer*>(n) != nullptr; },
         {"arrange_unauth", "arrange_network_error", "arrange_fatal_number", "arrange_mutiple_login", "arrange_kick",
          "arrange_connection_lost"}},
        {"System_Connect_%s.uilx", [](engine::Node* n) { return dynamic_cast<NetConnectLayer*>(n) != nullptr; }, {}},
        {"System_PlayerExceed_%s.uilx",
         [](engine::Node* n) { return dynamic_cast<PlayerExceedLayer*>(n) != nullptr; },
         {}},
        {"System_FacebookAlert_%s.uilx",
         [](engine::Node* n) { return dynamic_cast<SystemFacebookAlertLayer*>(n) != nullptr; },
         {}},
    };
    for (const File& file : files) {
        for (const char* ui : {"iphone4", "iphone5", "ipad"}) {
            char name[128];
            // Puts the UI class into the format directly rather than through uiFileName, which
            // would fill in the class of the current frame size in each round.
            // "System_Fatal_%s.uilx" with "ipad" becomes "System_Fatal_ipad.uilx".
            std::snprintf(name, sizeof name, file.format, ui);
            SCOPED_TRACE(name);
            engine::Node* root = LayoutManager::readNodeGraph(name, nullptr);
            ASSERT_NE(root, nullptr);
            EXPECT_TRUE(file.isRoot(root));
            auto* timelines = engine::TimelineManager::fromNode(root);
            ASSERT_NE(timelines, nullptr);
            for (const std::string& timeline : file.timelines)
                EXPECT_TRUE(timelines->hasTimeline(timeline)) << timeline;
        }
    }
    // The log gathers what the reads reported, so one look after the loops covers the 15 files.
    EXPECT_FALSE(app.log().contains("not bound")) << "every selector of the files resolves";
}

TEST_F(LayoutRegistry, EachReadBuildsItsOwnNodesOverTheOneLibrary) {
    engine::NodeLoaderLibrary* first = library();
    std::set<engine::Node*> roots;
    for (int row = 0; row < 3; ++row) {
        engine::Node* root = LayoutManager::readNodeGraph("System_Connect_iphone5.uilx", nullptr);
        ASSERT_NE(root, nullptr);
        // The set holds addresses, so three entries mean three separate trees; a cached root
        // handed out twice would leave fewer.
        roots.insert(root);
    }
    EXPECT_EQ(roots.size(), 3u);
    EXPECT_EQ(library(), first);
    EXPECT_EQ(LayoutManager::readNodeGraph("System_Nothing_iphone5.uilx", nullptr), nullptr) << "a missing file";
}

TEST_F(LayoutRegistry, UiFileNameFillsTheUIClass) {
    EXPECT_EQ(LayoutManager::uiFileName("System_Fatal_%s.uilx"), "System_Fatal_iphone5.uilx");
    // A name without %s has nowhere to put the UI class and comes back unchanged.
    EXPECT_EQ(LayoutManager::uiFileName("Elm_ServerBar.uilx"), "Elm_ServerBar.uilx");
}

}  // namespace
