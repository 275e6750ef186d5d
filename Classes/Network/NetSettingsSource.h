#pragma once
// The settings the facade reads when it asks the gate: the settings store's
// data version and language, and where writable files live. The settings
// store registers an implementation with NetManager::setSettingsSource; until
// then the facade uses a stand-in (version "1.0.0", language 1, files in the
// engine's writable path).

#include <string>

class NetSettingsSource {
public:
    virtual ~NetSettingsSource() = default;

    virtual std::string getGameVersion() = 0;
    virtual int getLanguage() = 0;
    // The writable data path followed by the name.
    virtual std::string getFileFullPath(const std::string& name) = 0;
};
