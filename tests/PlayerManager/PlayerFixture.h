#pragma once
// A fresh data folder per test holding the tables the test writes, and a
// player manager built over them on first use (after the tables are in).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/LocalizationManager.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/RecordingScene.h"
#include "engine/base/Log.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/player_tests_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir});
        DataManager::getInstance()->resetDefaultConfigFiles();
        AccountManager::sharedAccountManager()->resetState();
        LocalizationManager::getInstance()->setLocalName("en");
    }

    void TearDown() override {
        if (_manager) _manager->release();
        DataManager::getInstance()->resetDefaultConfigFiles();
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    // A table as the data set ships it: enciphered.
    void writeTable(const std::string& name, const Variant& root) const {
        ASSERT_TRUE(
            files().writeStringToFile(engine::DataCipher::encipher(engine::PlistWriter::toXml(root)), _dir + name));
    }

    PlayerManager& pm() {
        if (!_manager) {
            _manager = new PlayerManager();
            _manager->setSceneEvents(&scene);
        }
        return *_manager;
    }

    // Animal desc in wire order: id, exp, rare, star, 3 equipment, 4 skills,
    // rage skill, 4 slots, UniqueID.
    static VariantList desc(int animalID, int uniqueID, int exp = 0, int rare = 0, int star = 0,
                            std::vector<int> equip = {-1, -1, -1}, std::vector<int> slots = {0, 0, 0, 0}) {
        return VariantList{animalID, exp, rare, star,     equip[0], equip[1], equip[2], 1,       0,
                           0,        0,   0,    slots[0], slots[1], slots[2], slots[3], uniqueID};
    }

    RecordingScene scene;

private:
    engine::LogCapture _quiet;  // keeps the missing-table warnings out of the output
    std::string _dir;
    PlayerManager* _manager = nullptr;
};

// Shorthands for table rows.
inline VariantMap row(std::initializer_list<std::pair<const std::string, Variant>> values) {
    return VariantMap(values);
}
inline VariantMap band(int level, double add = 0.0, double rate = 1.0) {
    return VariantMap{{"level", level}, {"AddValue", add}, {"RateValue", rate}};
}
