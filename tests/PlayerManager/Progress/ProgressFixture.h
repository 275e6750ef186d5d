#pragma once
// A headless director, a fresh folder of tables as the first search path
// (the shipped banner layouts second) and a loader library that knows the
// two banners, as the layout registry fills it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Core/DataManager.h"
#include "Core/Frame/LocalizedBitmapFontLabelLoader.h"
#include "Core/LocalizationManager.h"
#include "PlayerManager/PlayerProgressLoaders.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"
#include "engine/scene/Scene.h"
#include "engine/testkit/HeadlessDirector.h"
#include "engine/ui/BitmapFontLabel.h"

// A manager made with new holds the creator's reference; the holder takes it over.
template <class T>
engine::RefPtr<T> adopt(T* object) {
    engine::RefPtr<T> held(object);
    object->release();
    return held;
}

class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/player_progress_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        _savedPaths = files().getSearchPaths();
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir, GAME_SOURCE_DIR "/Resources/BuilderExport"});
        DataManager::getInstance()->resetDefaultConfigFiles();
        LocalizationManager::getInstance()->setLocalName("en");
        _library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        _library->registerNodeLoader("LocalizedBitmapFontLabel", LocalizedBitmapFontLabelLoader::loader());
        ASSERT_TRUE(registerPlayerProgressLoaders(_library.get()));
        _scene = _app.runScene(engine::Scene::create());
    }

    void TearDown() override {
        DataManager::getInstance()->resetDefaultConfigFiles();
        files().setSearchPaths(_savedPaths);
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    void writeTable(const std::string& name, const engine::Variant& root) const {
        ASSERT_TRUE(engine::PlistWriter::writeToFile(root, _dir + name));
    }
    // Texts of the string table in English.
    void writeTexts(const std::vector<std::pair<std::string, std::string>>& texts) const {
        engine::VariantMap table;
        for (const auto& [key, text] : texts) table[key] = engine::VariantMap{{"en", text}};
        writeTable(LocalizationManager::kStringTableFile, table);
    }

    engine::Node* readLayout(const std::string& fileName, engine::Ref* owner = nullptr) {
        return engine::LayoutReader::create(_library.get())->readNodeGraphFromFile(fileName, owner);
    }

    // The scene switch's rule for a banner: none while one with the tag
    // stands; otherwise read, tag, set up and add it to the running scene.
    template <class Layer, class Setup>
    bool showBanner(const std::string& fileName, int tag, int z, Setup setup) {
        if (_scene->getChildByTag(tag)) return false;
        auto* banner = dynamic_cast<Layer*>(readLayout(fileName));
        if (!banner) return false;
        banner->setTag(tag);
        setup(banner);
        _scene->addChild(banner, z);
        ++_bannersShown;
        return true;
    }

    static std::string labelText(engine::Node* banner, int tag) {
        auto* label = dynamic_cast<engine::BitmapFontLabel*>(banner->getChildByTag(tag));
        return label ? label->getString() : "<no label>";
    }

    engine::HeadlessDirector _app;
    engine::Scene* _scene = nullptr;
    engine::RefPtr<engine::NodeLoaderLibrary> _library;
    int _bannersShown = 0;

private:
    std::string _dir;
    std::vector<std::string> _savedPaths;
};
