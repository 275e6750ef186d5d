/*
 * Gives the widget tests a common base class. SetUp builds the environment in a fixed order, from
 * the connection singleton through the table folder and the loaders to the scene, and TearDown
 * resets the two managers and deletes the folder. A test builds widgets with readElement or
 * creates them itself, then judges them by what the page recorded, by the frame a sprite shows or
 * by the effects in the audio journal. Table data goes through writeTable into the folder that
 * SetUp put on the search path.
 */
#pragma once
// A running scene with a recording page, the widget loaders registered, the
// element layouts of Resources/BuilderExport on the search path, a fresh writable
// folder for tables, and the sprite frames the layouts and widgets name.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/UILayer.h"
#include "Core/Widgets/WidgetLoaders.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

// Records the hooks the widgets call on their page.
class RecordingPage : public UILayer {
public:
    static RecordingPage* create() { return engine::createAndInit<RecordingPage>(); }
    // The hooks append the bare pointer, so a test can check both the number and the order of
    // calls. The vectors do not own the items.
    void itemPressed(IconTouchItem* item) override { pressed.push_back(item); }
    void itemHold(IconTouchItem* item) override { held.push_back(item); }
    void itemHoldStart(HoldTouchItem* item) override { holdStarts.push_back(item); }
    void itemHoldEnd() override { ++holdEnds; }

    std::vector<IconTouchItem*> pressed;
    std::vector<IconTouchItem*> held;
    std::vector<HoldTouchItem*> holdStarts;
    // The end hook is handed no item, so a count is all that can be kept.
    int holdEnds = 0;
};

// The ASSERT lines in SetUp matter: a fatal failure there skips the test body, while TearDown
// still runs.
class WidgetTest : public ::testing::Test {
protected:
    static constexpr const char* kOkSound = "SE_button_confirm.mp3";
    static constexpr const char* kDisabledSound = "SE_button_error.mp3";

    void SetUp() override {
        // The connection manager's workers would sleep on this test's clock.
        TransportSettings settings;
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));

        // mkdtemp writes the chosen name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal. Each test gets a folder of its own.
        char pattern[] = "/tmp/widget_tests_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The closing slash is needed because writeTable joins folder and file name without adding
        // one.
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir, std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/"});
        // Both managers are reached through getInstance and outlive a single test, so they are
        // reset here and again in TearDown.
        DataManager::getInstance()->resetDefaultConfigFiles();
        PlayerManager::getInstance()->resetPlist();
        ASSERT_TRUE(registerWidgetLoaders(LayoutManager::getInstance()->getNodeLoaderLibrary()));
        addFrames();
        _scene = app.runScene(engine::Scene::create());
        page = RecordingPage::create();
        _scene->addChild(page);
        app.step();
        // Clearing comes last, so sounds played while the scene started do not enter soundCount.
        engine::SimpleAudioEngine::getInstance()->clearJournal();
    }

    void TearDown() override {
        DataManager::getInstance()->resetDefaultConfigFiles();
        PlayerManager::getInstance()->resetPlist();
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    // Failures are reported with EXPECT, which does not stop the test, so a caller must check the
    // result for null before using it. A null root fails both checks, as dynamic_cast of null
    // yields null.
    template <class T>
    T* readElement(const std::string& file) {
        engine::Node* root = LayoutManager::readNodeGraph(file, nullptr);
        EXPECT_NE(root, nullptr) << file;
        T* typed = dynamic_cast<T*>(root);
        EXPECT_NE(typed, nullptr) << file << " has another root class";
        return typed;
    }

    // A table as the data set ships it: enciphered, in the writable folder.
    void writeTable(const std::string& name, const engine::Variant& root) const {
        // ASSERT_TRUE needs a void function and leaves only this helper; the calling test runs on
        // after a failed write.
        ASSERT_TRUE(
            files().writeStringToFile(engine::DataCipher::encipher(engine::PlistWriter::toXml(root)), _dir + name));
    }

    static engine::SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(name);
    }
    // Compares frame pointers from the cache, not names. A name that was not registered gives
    // false, so it cannot match a sprite that has no frame.
    static bool shows(engine::Node* node, const std::string& frameName) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && frame(frameName) && sprite->getSpriteFrame() == frame(frameName);
    }
    static int soundCount(const std::string& file) {
        int count = 0;
        for (const auto& event :
             engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
            if (event.file == file) ++count;
        return count;
    }
    // The frames share one texture name and origin; only the registered name and the size tell
    // them apart.
    static void addFrame(const std::string& name, float width = 80, float height = 80) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("widgets.png", engine::Rect(0, 0, width, height)), name);
    }

    // As a member, the director exists before SetUp runs and is destroyed after TearDown.
    engine::HeadlessDirector app;
    RecordingPage* page = nullptr;

private:
    static void addFrames() {
        for (const char* name :
             {"face_Null_en.png",     "Animal_type_melee.png", "Animal_type_range.png",   "Animal_type_magic.png",
              "UI_new_indicator.png", "UI_touch_effect.png",   "EquipmentEmpty.png",      "EquipmentNull.png",
              "Skill_icon_frame.png", "UI_button_battle.png",  "Animal_card_frame_0.png", "Animal_card_frame_2.png",
              "big_face_Null.png",    "Effect_glint.png",      "Status_icon.png",         "Stage_elite_mark.png",
              "Stage_lock.png",       "Source_summon_bar.png", "Source_event_bar.png",    "riftCoin.png",
              "diamondCoin.png"})
            addFrame(name);
        for (int i = 0; i < 10; ++i) {
            addFrame(engine::formatText("Animal_frame_%d.png", i));
            addFrame(engine::formatText("Animal_frame_border_%d.png", i));
            addFrame(engine::formatText("Animal_frame_star_%d.png", i));
        }
        for (int k = 0; k < 4; ++k) {
            addFrame(engine::formatText("Animal_card_star_normal_%d.png", k));
            addFrame(engine::formatText("Animal_card_star_grey_%d.png", k));
        }
        // Bar pieces are registered at 120 by 16 in place of the square default, so they are wider
        // than high.
        for (const char* name : {"Bar_stencil.png", "Bar_content.png", "Bar_increase.png", "Bar_fg.png",
                                 "Bar_content_half.png", "Bar_content_quarter.png", "Bar_content_full.png"})
            addFrame(name, 120, 16);
    }

    std::string _dir;
    engine::Scene* _scene = nullptr;
};
