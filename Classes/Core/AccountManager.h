#pragma once
// The per-device settings: one key-value map persisted whole as the plain
// property list "data.save" in the writable path, brought up to the current
// settings version by a version ladder at every load. Setters change the map
// only; callers save with saveData (except setCurrentWorld,
// setCurrentElitWorld and checkLanguage, which save themselves).
//
// The four secrets ("pwd", "localPwd", "receipt", "signature") never enter the
// map, the file or the log: they live in a CredentialStore. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Variant.h"

class CredentialStore;

class AccountManager {
public:
    static constexpr const char* kFileName = "data.save";
    static constexpr const char* kCurrentVersion = "1.9.0";
    // Largest "data.save" that a load accepts.
    static constexpr std::size_t kMaxFileSize = 4u * 1024u * 1024u;
    // A "data.save" that cannot be read is kept under its name with this
    // suffix (the latest one only) before the defaults replace it.
    static constexpr const char* kUnreadableSuffix = ".unreadable";
    static constexpr int kAutoBattleDefault = 0x0FFFFFFF;

    // Created empty on first use, never destroyed.
    static AccountManager* sharedAccountManager();

    // The store for the secrets. The caller keeps ownership and must keep it
    // alive while it is set; null goes back to the built-in in-memory store.
    void setCredentialStore(CredentialStore* store);
    CredentialStore* getCredentialStore() const;
    // The secret names.
    static bool isProtectedKey(const std::string& key);

    // Read (replacing the map), move plain secrets out, migrate, save. Stale
    // temporary files of an interrupted save are removed first. A readable
    // dictionary keeps all of its values; a "version" in it that is not a
    // dotted version reads as kCurrentVersion.
    void loadData();
    // Writes the map to "data.save" atomically; logs "saveData fail!" on failure.
    void saveData();
    // Forgets every setting but "version" and the two account passwords;
    // the pending purchase ("receipt", "signature") is kept. Does not save.
    void clearData();
    // Deletes "data.save" from the writable path if present.
    static void removeExistsFile();
    // The version ladder.
    void compatableData();
    // Same first two numbers.
    static bool compareVersion(const std::string& a, const std::string& b);
    // "Language" -1 becomes 1 (English) and the store is saved.
    void checkLanguage();
    // Clears the normal and elite auto-battle sets of a player below the
    // unlock level, once. Does not save.
    void checkAutoBattleInitialValue(int playerLevel);

    engine::Variant getObjectForKey(const std::string& key) const;
    void setObjectForKey(const engine::Variant& value, const std::string& key);
    std::string getDocumentPath() const;

    // The whole map (secrets never appear in it).
    const engine::VariantMap& getSettings() const { return _settings; }
    // Tests: an empty map, no games-service id; the file and the credential
    // store are left alone.
    void resetState();

    std::string getGameVersion() const;
    void setGameVersion(const std::string& version);
    int getPlayerID() const;
    void setPlayerID(int id);
    std::string getPassword() const;
    void setPassword(const std::string& password);
    int getLocalPlayerID() const;
    void setLocalPlayerID(int id);
    std::string getLoocalPassword() const;
    void setLocalPassword(const std::string& password);
    int getCurrentWorld() const;
    void setCurrentWorld(int world);      // saves
    void setCurrentElitWorld(int world);  // stores world + 100, saves
    bool getMuteMusic() const;
    void setMuteMusic(bool mute);
    bool getMuteEffect() const;
    void setMuteEffect(bool mute);
    int getAnimalSort() const;
    void setAnimalSort(int sort);
    int getEquipSort() const;
    void setEquipSort(int sort);
    int getMaterialSort() const;
    void setMaterialSort(int sort);
    int getPieceSort() const;
    void setPieceSort(int sort);
    std::string getReceipt() const;
    void setReceipt(const std::string& receipt);
    std::string getSignature() const;
    void setSignature(const std::string& signature);
    float getMailListRate() const;
    void setMailListRate(float rate);
    float getFriendListRate() const;
    void setFriendListRate(float rate);
    int getFriendSort() const;
    void setFriendSort(int sort);
    int getLastServerUID() const;
    void setLastServerUID(int uid);
    int getLocalServerUID() const;
    void setLocalServerUID(int uid);
    int getLanguage() const;
    void setLanguage(int language);
    int getTeamAnimalSort() const;
    void setTeamAnimalSort(int sort);
    bool getBlackMarketRefreshNotify() const;
    void setBlackMarketRefreshNotify(bool on);
    bool getSkillPointFullNotify() const;
    void setSkillPointFullNotify(bool on);
    bool getEnergyFullNotify() const;
    void setEnergyFullNotify(bool on);
    bool getEnergyRewardNotify() const;
    void setEnergyRewardNotify(bool on);
    int getLastNormalBattleStageID() const;
    void setLastNormalBattleStageID(int stageId);
    int getLastEliteBattleStageID() const;
    void setLastEliteBattleStageID(int stageId);

    // Auto-battle bit sets: world (or material-stage kind) fills the key,
    // bit 0..31 is the stage's bit. Setters do not save.
    void setAdvAutoBattle(bool on, int world, int bit);
    bool getAdvAuotBattle(int world, int bit) const;
    void setAdvEliteAutoBattle(bool on, int world, int bit);
    bool getAdvAuotEliteBattle(int world, int bit) const;
    void setAdvMaterialAutoBattle(bool on, int kind, int bit);
    bool getAdvAuotMaterialBattle(int kind, int bit) const;

    // Games-service player id: memory only, never saved.
    const std::string& getGameCenterID() const { return _gameCenterId; }
    void setGameCenterID(const std::string& id) { _gameCenterId = id; }

private:
    AccountManager();
    int getInt(const std::string& key) const;
    bool getBool(const std::string& key) const;
    std::string getText(const std::string& key) const;
    std::string getSecret(const std::string& key) const;
    void setSecret(const std::string& key, const std::string& value);
    void moveSecretsOutOfMap();
    void keepVersionUsable();
    void applyRung(int minor);
    static std::string formatKey(const char* format, int number);
    void setBit(const std::string& key, bool on, int bit);
    bool getBit(const std::string& key, int bit) const;

    engine::VariantMap _settings;
    std::string _gameCenterId;
    CredentialStore* _credentials;  // not owned unless it is _fallback
    CredentialStore* _fallback;     // owned, never freed (lives with the process)
};
