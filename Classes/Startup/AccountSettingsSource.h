#pragma once
// The network facade's settings read from the settings store: the data
// version and the language of AccountManager, files in the writable data
// path.
//
// Ownership: one static instance lives with the process.

#include "Network/NetSettingsSource.h"

class AccountSettingsSource : public NetSettingsSource {
public:
    static AccountSettingsSource* instance();

    std::string getGameVersion() override;
    int getLanguage() override;
    std::string getFileFullPath(const std::string& name) override;
};
