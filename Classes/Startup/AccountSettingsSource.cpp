/*
 * Answers the network layer's settings questions by asking the account and data managers afresh on
 * each call, keeping no copy of its own that could fall behind them.
 */
#include "Startup/AccountSettingsSource.h"

#include "Core/AccountManager.h"
#include "Core/DataManager.h"

AccountSettingsSource* AccountSettingsSource::instance() {
    static AccountSettingsSource source;
    return &source;
}

std::string AccountSettingsSource::getGameVersion() { return AccountManager::sharedAccountManager()->getGameVersion(); }

int AccountSettingsSource::getLanguage() { return AccountManager::sharedAccountManager()->getLanguage(); }

std::string AccountSettingsSource::getFileFullPath(const std::string& name) {
    return DataManager::getFileFullPath(name);
}
