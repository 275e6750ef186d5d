/*
 * Prepares the tutorial singletons for a test and supplies the data they run on. A test writes
 * page layouts, hands over a step table, loads a player status with chosen branch steps and starts
 * the tutorial, then reads the result from the page on the scene, the parked requests and the
 * counters. The managers outlive each test, so SetUp puts them in a known state and TearDown takes
 * back what points into the fixture. The search path must be set before tables are written and
 * loaded, because the constants are read back from that folder.
 */
#pragma once
// A headless director at the iphone4 class with a plain scene current for
// the scene switch, a temporary data folder first on the search path (the
// test writes step tables, constants and page layouts there), the transport
// without threads so requests park where the test reads them, and the
// tutorial manager's finish hook counted.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Network/NetManager.h"
#include "Network/message.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialModule.h"
#include "Tutorial/TutorialTouchDialogLayer.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"
#include "engine/scene/Scene.h"
#include "engine/testkit/HeadlessDirector.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Being inline, this is one counter shared by all sources that include the header; SetUp sets it
// back to 0.
inline int g_guidePresses = 0;

// A click guide: its button ("limitPress") counts the press and closes the
// page as its last step.
class TestGuide : public TutorialTouchDialogLayer, public engine::LayoutSelectorResolver {
public:
    static TestGuide* create() { return engine::createAndInit<TestGuide>(); }
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override {
        // Both spellings are accepted because layouts may name the handler with or without the
        // colon. Another target or name gets an empty handler.
        if (target != this || (name != "limitPress" && name != "limitPress:")) return {};
        return [this](engine::Ref* sender) { limitPress(sender); };
    }
    void limitPress(engine::Ref*) {
        // The base check comes first, so a press it refuses is neither counted nor closes the
        // page.
        if (!limitPressBase()) return;
        ++g_guidePresses;
        stopPage();
    }
};

class TestGuideLoader : public engine::LayerLoader {
public:
    static TestGuideLoader* loader() {
        // Handed out autoreleased: a caller that wants to keep the loader has to retain it.
        auto* made = new TestGuideLoader();
        made->autorelease();
        return made;
    }
    // Ignores the parent and the reader; the class is fixed, whatever the layout around it says.
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return TestGuide::create(); }
};

class TutorialFixture : public ::testing::Test {
protected:
    static constexpr const char* kUi = "iphone4";

    void SetUp() override {
        TransportSettings settings;
        // Set before the connection is made further down, so no background thread can take a
        // request away before the test reads it.
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(960, 640); });
        // mkdtemp replaces the six X in place, so this must be a writable array and not a pointer
        // to a literal. The slash is added afterwards because file names are joined to the folder
        // as plain text.
        char pattern[] = "/tmp/tutorial_tests_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir});
        AccountManager::sharedAccountManager()->resetState();
        // Comes after the search path is set, since the constants are written to the new folder
        // and loaded from there.
        writeConstants({});
        LayoutManager::getInstance()->registerNodeLoader();
        TutorialModule::registerLoaders();
        LayoutManager::getInstance()->getNodeLoaderLibrary()->registerNodeLoader("TestGuide",
                                                                                 TestGuideLoader::loader());
        // A game connection without log-in: requests are parked.
        NetManager* net = NetManager::getInstance();
        net->resetNetManager();
        net->setSocketIp("127.0.0.1");
        net->setSocketPort("1");
        net->connectSocket();
        ASSERT_GE(net->getSocketId(), 1);
        scenes = SceneManager::getInstance();
        scene = app.runScene(engine::Scene::create());
        scenes->setNowScene(scene);
        tutorial = TutorialManager::getInstance();
        // The manager is a singleton, so a table or a running state left by an earlier test is
        // cleared here before the new one begins.
        tutorial->setMainStepTable({});
        tutorial->setIsTutorialRunning(false);
        // The hook captures this fixture, so it must not outlive it; TearDown replaces it with an
        // empty one.
        tutorial->setFinishTracker([this] { ++finishes; });
        g_guidePresses = 0;
        // Called only for its side effect: it empties the queue, so a test sees just the requests
        // it caused itself.
        sent();
    }

    void TearDown() override {
        tutorial->setFinishTracker({});
        tutorial->setMainStepTable({});
        tutorial->setIsTutorialRunning(false);
        // The scene manager lives longer than the director in this fixture, so its pointer is
        // dropped before the member app is destroyed.
        scenes->setNowScene(nullptr);
        NetManager::getInstance()->resetNetManager();
        DataManager::getInstance()->resetDefaultConfigFiles();
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    // The table goes through three stages: plist XML, then enciphering, then the file. A failed
    // assertion in this helper marks the test as failed but returns only from the helper, so the
    // test body goes on.
    void writeTable(const std::string& name, const Variant& root) const {
        ASSERT_TRUE(
            files().writeStringToFile(engine::DataCipher::encipher(engine::PlistWriter::toXml(root)), _dir + name));
    }
    void writeLayout(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(files().writeStringToFile(text, _dir + name));
    }

    // Branch 0: 4 steps, resting at 1 and 3; branches 1 to 11: 2 steps,
    // resting at -1 (not begun). The changes replace or (null) drop a key.
    static VariantMap constants(const VariantMap& changes = {}) {
        VariantMap values{{"MAX_TEACH_STEP", 4}, {"REST_TEACH_STEP", 1}};
        // Keys 2 to 7 all hold 3, while the unnumbered key holds 1; that gives the two resting
        // steps of branch 0.
        for (int i = 2; i <= 7; ++i) values["REST_TEACH_STEP_" + std::to_string(i)] = 3;
        for (int b = 1; b < TutorialManager::kBranchCount; ++b) {
            values["MAX_BRANCH_" + std::to_string(b) + "_TEACH_STEP"] = 2;
            values["REST_BRANCH_" + std::to_string(b) + "_TEACH_STEP"] = -1;
        }
        for (const auto& [key, value] : changes) {
            if (value.isNull())
                values.erase(key);
            else
                values[key] = value;
        }
        return values;
    }
    // Empties the table cache, then the constants are read from the file.
    void writeConstants(const VariantMap& changes) {
        DataManager::getInstance()->resetDefaultConfigFiles();
        writeTable("GLOBAL_PARAMETER.plist", Variant(constants(changes)));
        DataManager::getInstance()->loadGlobalParameter(0);
    }

    // The player status with these branch steps and tutorial mode.
    static void loadSteps(const std::vector<int>& steps, int mode = 0) {
        // The position in the list is the branch number, so {1, 2} means branch 0 at step 1 and
        // branch 1 at step 2.
        VariantList list;
        for (int step : steps) list.push_back(step);
        // Only the step list and the mode carry information; the other keys are present with empty
        // lists, empty maps or zeros.
        VariantMap reply{{"tutoriallist", list},
                         {"petlist", VariantList{}},
                         {"equiplist", VariantList{}},
                         {"materiallist", VariantList{}},
                         {"starlist", VariantMap{}},
                         {"elitestarlist", VariantMap{}},
                         {"teamlist", VariantList{}},
                         {"leadlist", VariantList{}},
                         {"cdlist", VariantList{0, 0}},
                         {"eventtime", VariantList{0, 0, 0, 0}},
                         {"season_awards_list", VariantList{}},
                         {"tutorialsteplist", VariantList{0, 0, 0, 0, 0, 0, 0}},
                         {"tutorial_mode", mode},
                         {"timer_array", VariantList{}}};
        PlayerManager::getInstance()->loadPlayerStatus(reply);
    }
    // Every branch finished but those given.
    static std::vector<int> finishedBut(const std::vector<std::pair<int, int>>& branchSteps) {
        // Starts from 2 for each branch and 4 for branch 0, their step maximums, then overwrites.
        // finishedBut({{0, 0}}) gives 0 followed by 2 for the rest. A branch number must lie from
        // 0 to kBranchCount - 1, as the index is not checked.
        std::vector<int> steps(TutorialManager::kBranchCount, 2);
        steps[0] = 4;
        for (const auto& [branch, step] : branchSteps) steps[static_cast<std::size_t>(branch)] = step;
        return steps;
    }

    static VariantMap page(const std::string& name, int flag = -1, bool needContinue = false, bool addStep = false) {
        // NeedContinue is written even when false, whereas a negative flag or a false addStep
        // leaves its key out of the record altogether.
        VariantMap made{{"QelName", name}, {"NeedContinue", needContinue}};
        if (flag >= 0) made["ActiveFlag"] = flag;
        if (addStep) made["NeedAddStep"] = true;
        return made;
    }
    // A page layout "<name>_iphone4.uilx" of that root class with a guide
    // button at (240, 160), a mask spot (tag 0) at (100, 80) and the eight
    // labels.
    void pageLayout(const std::string& name, const std::string& rootClass = "TestGuide",
                    const std::string& size = "[480, 320]") const {
        std::string labels;
        // Each label text begins with a comma because it is appended after the Menu entry inside
        // the same children array; the closing brackets follow the last label.
        for (int tag : {10, 11, 12, 13, 20, 21, 22, 23})
            labels += R"(, { "class": "LocalizedBitmapFontLabel", "properties": { "tag": )" + std::to_string(tag) +
                      R"(, "text": "" } })";
        // The device suffix is part of the file name, so the page "Next" is stored as
        // "Next_iphone4.uilx", while step tables refer to it as "Next".
        writeLayout(name + "_" + kUi + ".uilx", R"({ "root": { "class": ")" + rootClass +
                                                    R"(", "properties": { "size": )" + size + R"( }, "children": [
            { "class": "Node", "properties": { "tag": 0, "position": [100, 80] } },
            { "class": "Menu", "properties": { "tag": 1 }, "children": [
                { "class": "ImageMenuItem", "properties": { "tag": 0, "position": [240, 160], "size": [60, 40],
                  "selector": { "name": "limitPress", "target": "root" } } } ] })" +
                                                    labels + "] } }");
    }
    // Main step table: branch -> steps -> pages.
    void mainTable(const VariantList& branches) { tutorial->setMainStepTable(branches); }

    // Null when no page is up, which tests use to check that the tutorial has closed.
    engine::Node* shown() const { return scene->getChildByTag(TutorialManager::kPageTag); }

    // The requests parked so far, oldest first, as (id, body).
    std::vector<std::pair<uint32_t, VariantMap>> sent() {
        // Reading takes the messages out of the queue, so a second call returns only what was
        // parked since the first.
        std::vector<std::pair<uint32_t, VariantMap>> all;
        message parked;
        while (zq_sockets::singleton().get_msg_of_send_error(parked))
            all.emplace_back(parked.get_id(), NetManager::jsonTextToMap(parked.body_text()));
        return all;
    }

    // Holds the running scene; the three pointers below own nothing, as two of them are singletons
    // and the third is the scene run here.
    engine::HeadlessDirector app;
    SceneManager* scenes = nullptr;
    engine::Scene* scene = nullptr;
    TutorialManager* tutorial = nullptr;
    int finishes = 0;

private:
    std::string _dir;
};
