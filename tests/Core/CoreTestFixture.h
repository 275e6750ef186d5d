#pragma once
// A fresh writable folder per test, used as the writable path and the only
// search path, with the process-wide services put back to a known state.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/MemoryCredentialStore.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/core_tests_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir});
        DataManager::getInstance()->resetDefaultConfigFiles();
        AccountManager::sharedAccountManager()->resetState();
        AccountManager::sharedAccountManager()->setCredentialStore(&_secrets);
    }

    void TearDown() override {
        AccountManager::sharedAccountManager()->setCredentialStore(nullptr);
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    const std::string& dir() const { return _dir; }
    std::string path(const std::string& name) const { return _dir + name; }

    std::string readFile(const std::string& name) const { return files().getStringFromFile(path(name)); }
    void writePlain(const std::string& name, const engine::Variant& root) const {
        ASSERT_TRUE(engine::PlistWriter::writeToFile(root, path(name)));
    }
    // A table as the data set ships it: enciphered.
    void writeTable(const std::string& name, const engine::Variant& root) const {
        ASSERT_TRUE(
            files().writeStringToFile(engine::DataCipher::encipher(engine::PlistWriter::toXml(root)), path(name)));
    }

    MemoryCredentialStore _secrets;

private:
    std::string _dir;
};

// The enciphered sample data set built by the game_data target.
inline std::string sampleDataDir() { return std::string(GAME_BINARY_DIR) + "/data/"; }
inline std::string sampleLanguageDir() { return std::string(GAME_SOURCE_DIR) + "/Resources/Language/"; }
