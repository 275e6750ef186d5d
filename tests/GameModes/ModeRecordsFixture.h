#pragma once
// Fresh mode records over a folder of tables the test writes, a headless
// director (the daily quests' tick, the captured log), the random source at
// its start, music switched on and the audio journal empty. The player state
// the records ask is the process-wide one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/RandomSource.h"
#include "Core/SoundController.h"
#include "GameModes/GameModeRecords.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Variant.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"
#include "engine/testkit/HeadlessDirector.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

class ModeRecordsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/mode_records_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        _savedPaths = files().getSearchPaths();
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir});
        DataManager::getInstance()->resetDefaultConfigFiles();
        AccountManager::sharedAccountManager()->resetState();
        AccountManager::sharedAccountManager()->setMuteMusic(false);
        SoundController::getInstance()->reloadSwitches();
        engine::SimpleAudioEngine::getInstance()->reset();
        RandomSource::getInstance()->reset();
        GameModeRecords::destroyForTest();
    }

    void TearDown() override {
        GameModeRecords::destroyForTest();
        RandomSource::getInstance()->reset();
        engine::SimpleAudioEngine::getInstance()->reset();
        DataManager::getInstance()->resetDefaultConfigFiles();
        files().setSearchPaths(_savedPaths);
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    // Written plain; emptying the cache makes the next read see it.
    void writeTable(const std::string& name, const Variant& root) const {
        ASSERT_TRUE(engine::PlistWriter::writeToFile(root, _dir + name));
        DataManager::getInstance()->resetDefaultConfigFiles();
    }

    // The global parameters the test needs.
    void setConstants(const VariantMap& constants) {
        writeTable("GLOBAL_PARAMETER.plist", constants);
        DataManager::getInstance()->loadGlobalParameter(0);
    }

    // Rows 0-2 the gold, silver and wooden chest, 3 and 4 gold worth 20 and
    // 50, 5 the health ball.
    void writeLootTable() const {
        writeTable(
            "LootItemDesc.plist",
            VariantList{VariantMap{{"ItemClass", "LootBox"}}, VariantMap{{"ItemClass", "LootBox"}},
                        VariantMap{{"ItemClass", "LootBox"}}, VariantMap{{"ItemClass", "LootGold"}, {"GoldValue", 20}},
                        VariantMap{{"ItemClass", "LootGold"}, {"GoldValue", 50}},
                        VariantMap{{"ItemClass", "LootHealth"}}});
    }

    // Kinds for the battle order: 0 fox, 2 elk and 3 hare stand at position
    // 1, 1 owl at position 0. Life is 400 + 100 a level, armour 50 (elk
    // 60); a level takes 100 experience.
    void writeAnimalKinds() {
        writeTable("Animal_ID.plist", VariantList{VariantMap{{"Name", "Fox"}, {"PositionID", 1}},
                                                  VariantMap{{"Name", "Owl"}, {"PositionID", 0}},
                                                  VariantMap{{"Name", "Elk"}, {"PositionID", 1}},
                                                  VariantMap{{"Name", "Hare"}, {"PositionID", 1}}});
        auto kind = [](double armour) {
            const VariantList flat{VariantMap{{"level", 99}}};
            return VariantMap{
                {"InitValue",
                 VariantList{VariantMap{{"Life", 400.0}, {"LifeRate", 1.0}, {"Armor", armour}, {"ArmorRate", 1.0}}}},
                {"DeltaValue",
                 VariantList{VariantMap{{"Life", VariantList{VariantMap{{"level", 99}, {"AddValue", 100.0}}}},
                                        {"LifeRate", flat},
                                        {"Armor", flat},
                                        {"ArmorRate", flat}}}}};
        };
        writeTable("AllAnimalAttribute.plist",
                   VariantMap{{"NormalAttribute", VariantList{kind(50.0), kind(50.0), kind(60.0), kind(50.0)}}});
        VariantList exp;
        for (int level = 0; level < 30; ++level) exp.push_back(level * 100);
        writeTable("ExpList_0.plist", exp);
    }

    // An animal desc: kind, experience, UniqueID; no equipment or slots.
    static VariantList animalDesc(int animalID, int exp, int uniqueID) {
        return VariantList{animalID, exp, 0, 0, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, uniqueID};
    }

    // The music asked for last; empty when none.
    static std::string lastMusic() {
        const auto plays = engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayMusic);
        return plays.empty() ? std::string() : plays.back().file;
    }

    engine::HeadlessDirector _app;

private:
    std::string _dir;
    std::vector<std::string> _savedPaths;
};

// [item id, count] pairs of one loot slot.
inline VariantList slot(std::initializer_list<std::pair<int, int>> pairs) {
    VariantList list;
    for (const auto& [id, count] : pairs) list.push_back(VariantList{id, count});
    return list;
}
