/*
 * Gives the tests a unique folder under /tmp that is deleted with its object, and an object that
 * saves four engine settings and sets them back when destroyed. The file helpers go through the
 * same FileUtils instance the tests examine, so their writes also renew its kept answers.
 */
#pragma once
// A scratch folder per test and a guard that restores the process-wide file
// and cipher settings the tests change.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"

namespace platformtest {

class TempDir {
public:
    TempDir() {
        // mkdtemp fills in the X's in place, so this must be a writable array. On failure the path
        // stays empty, which the fixtures check.
        char pattern[] = "/tmp/platform-test-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        _path = made ? std::string(made) + "/" : std::string();
    }
    ~TempDir() {
        // The error_code overload reports errors without throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Always ends in '/'.
    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + name; }

private:
    std::string _path;
};

class SettingsGuard {
public:
    SettingsGuard()
        : _root(files().getDefaultResourceRootPath()),
          _paths(files().getSearchPaths()),
          _writable(files().getWritablePath()),
          _key(engine::DataCipher::key()) {}
    ~SettingsGuard() {
        // The root goes first because relative search paths are resolved against it.
        files().setDefaultResourceRootPath(_root);
        files().setSearchPaths(_paths);
        files().setWritablePath(_writable);
        engine::DataCipher::setKey(_key);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

private:
    std::string _root;
    std::vector<std::string> _paths;
    std::string _writable;
    std::string _key;
};

inline bool writeFile(const std::string& path, const std::string& bytes) {
    return engine::FileUtils::getInstance().writeStringToFile(bytes, path);
}

inline std::string readFile(const std::string& path) {
    return engine::FileUtils::getInstance().getStringFromFile(path);
}

}  // namespace platformtest
