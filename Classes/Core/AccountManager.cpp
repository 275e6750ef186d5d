/*
 * Keeps the player's local settings in one map, saved as a property list, and sends a few secret
 * keys to a credential store instead. loadData has to run before saved values can be read: it
 * loads the file, repairs the version text, moves secrets out of the map, climbs the version
 * ladder to add newer defaults, and saves. Afterwards the getters and setters work on the map in
 * memory, and most changes reach the file only with the next saveData. Secrets go to the store at
 * once.
 */
#include "Core/AccountManager.h"

#include <cstdio>

#include "Core/DataManager.h"
#include "Core/MemoryCredentialStore.h"
#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistWriter.h"

namespace {

// isProtectedKey sends reads and writes of these keys to the credential store. A key added here is
// also moved out of existing files at their next loadData.
const char* const kSecretKeys[] = {"pwd", "localPwd", "receipt", "signature"};
// Index n holds version 1.n.0, so a rung's number is also its minor version. A new rung needs an
// entry here, a higher kCurrentMinor and a matching kCurrentVersion.
const char* const kLadder[] = {"1.0.0", "1.1.0", "1.2.0", "1.3.0", "1.4.0",
                               "1.5.0", "1.6.0", "1.7.0", "1.8.0", "1.9.0"};
constexpr int kCurrentMinor = 9;

// Digits only, so "-1" and " 1" read as 0 like any other non-number.
int leadingDigits(const std::string& text) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        // Checked after each digit, so long text cannot overflow value: "2147483648" stops here
        // and gives 2147483647.
        if (value > 0x7fffffff) return 0x7fffffff;
    }
    return static_cast<int>(value);
}

// Numbers separated by dots ("1.9.0"), as the gate compares them.
bool isDottedVersion(const engine::Variant& version) {
    if (!version.isString()) return false;
    const std::vector<std::string> parts = DataManager::split(version.asString(), ".");
    // The last dot is tested on the text itself, so "1.9." is refused whether or not split returns
    // an empty last part.
    if (parts.size() < 2 || version.asString().back() == '.') return false;
    for (const std::string& part : parts) {
        if (part.empty()) return false;
        for (char c : part)
            if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

// _credentials starts at the fallback and setCredentialStore turns null into the fallback, so the
// secret methods use it without a null test.
AccountManager::AccountManager() : _credentials(nullptr), _fallback(new MemoryCredentialStore()) {
    _credentials = _fallback;
}

AccountManager* AccountManager::sharedAccountManager() {
    static AccountManager* instance = new AccountManager();
    return instance;
}

// A switch copies nothing: secrets set earlier stay in the store that was current then. A store
// installed after loadData is not given what that call moved out of the file.
void AccountManager::setCredentialStore(CredentialStore* store) { _credentials = store ? store : _fallback; }

CredentialStore* AccountManager::getCredentialStore() const { return _credentials; }

bool AccountManager::isProtectedKey(const std::string& key) {
    for (const char* secret : kSecretKeys)
        if (key == secret) return true;
    return false;
}

// The result of get is dropped, so callers see the text but not whether the lookup succeeded.
std::string AccountManager::getSecret(const std::string& key) const {
    std::string value;
    _credentials->get(key, &value);
    return value;
}

void AccountManager::setSecret(const std::string& key, const std::string& value) {
    if (!_credentials->set(key, value)) ENGINE_WARN("protected storage refused %s", key.c_str());
}

// A non-empty text found in the map replaces the one in the store.
void AccountManager::moveSecretsOutOfMap() {
    for (const char* key : kSecretKeys) {
        auto it = _settings.find(key);
        if (it == _settings.end()) continue;
        std::string value = it->second.asString();
        // An empty leftover must not wipe a value already protected.
        if (!value.empty()) setSecret(key, value);
        _settings.erase(it);
        ENGINE_LOG("moved %s out of %s", key, kFileName);
    }
}

// The order matters. The version is repaired before compatableData, which chooses its rungs by it,
// and secrets leave the map before the save, so the file is rewritten without them. With no file
// and an empty map, the ladder builds all defaults and the save creates the file.
void AccountManager::loadData() {
    std::string path = DataManager::getFileFullPath(kFileName);
    // A save killed midway leaves its temporary file behind.
    engine::AtomicFile::removeStaleTemporaries(path);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (files.isFileExist(path)) {
        std::string bytes;
        engine::Variant root;
        // The tests stop at the first failure, so asMutableMap is reached only when the file was
        // read within kMaxFileSize, parsed, and has a dictionary at its root.
        if (files.getContents(path, &bytes, kMaxFileSize) && engine::PlistReader::parse(bytes, &root) && root.isMap()) {
            _settings = std::move(root.asMutableMap());
            keepVersionUsable();
        } else {
            // The defaults saved below would replace it: keep it for a look.
            const std::string aside = path + kUnreadableSuffix;
            ENGINE_WARN("%s is not a settings dictionary; kept as %s, using defaults", path.c_str(), aside.c_str());
            files.renameFile(path, aside);
            // Drops what an earlier load may have left, so compatableData finds no version and
            // starts at rung 0.
            _settings.clear();
        }
    } else {
        ENGINE_LOG("%s file is not exist!", path.c_str());
    }
    moveSecretsOutOfMap();
    compatableData();
    saveData();
}

// Tells three cases apart: a missing or empty version is left for rung 0, a dotted one such as
// "1.4.0" is left to be climbed from, and other text such as "beta" is replaced.
void AccountManager::keepVersionUsable() {
    const engine::Variant& version = engine::lookup(_settings, "version");
    // Missing or empty: the ladder builds every default.
    if (version.isNull() || (version.isString() && version.asString().empty()) || isDottedVersion(version)) return;
    // Any other text would send every launch to the application update.
    ENGINE_WARN("settings version \"%s\" is not a version; reading it as %s", version.asString().c_str(),
                kCurrentVersion);
    // At the current version the ladder adds nothing, so the file's other keys stay as they were.
    _settings["version"] = kCurrentVersion;
}

// Writes the whole map. After a failed write the values are still in memory, and a later call
// tries again with them.
void AccountManager::saveData() {
    if (!engine::PlistWriter::writeToFile(_settings, DataManager::getFileFullPath(kFileName)))
        ENGINE_WARN("saveData fail!");
}

// Resets the account but keeps the version, which is read before the map is emptied and put back
// last, because compatableData stamps its own. The map must be empty by then so that the ladder
// starts at rung 0. pwd and localPwd leave the store, while receipt and signature stay. Nothing is
// saved here: the deleted file returns with the next saveData.
void AccountManager::clearData() {
    std::string version = getGameVersion();
    removeExistsFile();
    _settings.clear();
    _credentials->remove("pwd");
    _credentials->remove("localPwd");
    compatableData();
    _settings["version"] = version;
}

void AccountManager::removeExistsFile() {
    std::string path = DataManager::getFileFullPath(kFileName);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (files.isFileExist(path)) files.removeFile(path);
}

// Tests major and minor for equality and does not order versions. "1.9.0" matches "1.9.4" but not
// "1.8.0", and text with fewer than two parts matches nothing, not even itself.
bool AccountManager::compareVersion(const std::string& a, const std::string& b) {
    std::vector<std::string> left = DataManager::split(a, ".");
    std::vector<std::string> right = DataManager::split(b, ".");
    if (left.size() < 2 || right.size() < 2) return false;
    return leadingDigits(left[0]) == leadingDigits(right[0]) && leadingDigits(left[1]) == leadingDigits(right[1]);
}

// format must hold exactly one %d: "AdvWorld%d" with 2 gives "AdvWorld2". A result longer than 63
// characters is cut.
std::string AccountManager::formatKey(const char* format, int number) {
    char key[64];
    std::snprintf(key, sizeof key, format, number);
    return key;
}

// Adds the defaults of one version. The map assignments overwrite present values, so a rung may
// run only on a map still below it, which compatableData sees to. Rungs 1 to 5 have no case and
// just move the version on. minor must be 0 to 9, the range of kLadder.
void AccountManager::applyRung(int minor) {
    switch (minor) {
        case 0:
            _settings["playerId"] = "";
            // The pending purchase and a stored password survive a rebuilt map.
            if (getSecret("pwd").empty()) setSecret("pwd", "");
            _settings["curworld"] = 0;
            _settings["muteMusic"] = false;
            _settings["muteEffect"] = false;
            _settings["animalSort"] = 6;
            _settings["equipSort"] = 6;
            _settings["materialSort"] = 6;
            _settings["pieceSort"] = 6;
            if (getSecret("receipt").empty()) setSecret("receipt", "");
            _settings["mailListRate"] = 0;
            _settings["friendListRate"] = 0;
            _settings["duelTutorialStep"] = 0;
            _settings["riftLevelStep"] = 0;
            _settings["materialLevelStep"] = 0;
            _settings["eliteLevelStep"] = 0;
            _settings["blackMarketStep"] = 0;
            _settings["EliteWorldEntered"] = false;
            _settings["ServerUID"] = -1;
            break;
        case 6:
            _settings["LocalServerUID"] = 100;
            _settings["Language"] = -1;
            _settings["teamanimalsort"] = 6;
            break;
        case 7:
            _settings["blackmarketrefreshnotify"] = true;
            _settings["skillpointfullnotify"] = true;
            _settings["energyfullnotify"] = true;
            _settings["energyrewardnotify"] = true;
            for (int world = 0; world <= 3; ++world) {
                // setBit and getBit treat this number as a set of flags, so one default fills all
                // flags of a world.
                _settings[formatKey("AdvWorld%d", world)] = kAutoBattleDefault;
                _settings[formatKey("AdvEliteWorld%d", world)] = kAutoBattleDefault;
            }
            break;
        case 8:
            _settings["lastbattlestageid"] = -1;
            _settings["lastelitebattlestageid"] = -1;
            break;
        case 9:
            for (int kind = 0; kind <= 5; ++kind) _settings[formatKey("AdvMatWorld%d", kind)] = kAutoBattleDefault;
            _settings["friendSort"] = 6;
            break;
        default:
            break;
    }
    // Stamped for every rung, even one without a case: with the old version left in place,
    // compatableData would choose the same rung again.
    _settings["version"] = kLadder[minor];
}

// "1.5.2" matches kLadder[5], so rungs 6, 7, 8 and 9 run in turn and the pass after them returns.
// An empty version needs ten rungs and one returning pass, exactly the eleven passes the loop
// allows.
void AccountManager::compatableData() {
    // Each pass climbs one rung; the bound only guards against a broken ladder.
    for (int pass = 0; pass <= kCurrentMinor + 1; ++pass) {
        std::string version = getText("version");
        if (version.empty()) {
            applyRung(0);
            continue;
        }
        if (compareVersion(version, kCurrentVersion)) return;
        int from = -1;
        // The last ladder entry is left out of the search, so from + 1 is at most 9 and stays
        // inside kLadder.
        for (int minor = 0; minor < kCurrentMinor; ++minor) {
            if (compareVersion(version, kLadder[minor])) {
                from = minor;
                break;
            }
        }
        if (from < 0) return;  // another major version or a newer minor: leave it alone
        applyRung(from + 1);
    }
}

// -1 is the mark that rung 6 leaves. It is replaced once and saved at once; any other value is
// kept.
void AccountManager::checkLanguage() {
    if (getInt("Language") == -1) {
        _settings["Language"] = 1;
        saveData();
    }
}

// Clears the flags the ladder filled in, for a player below the unlock level. AdvEliteWorld0
// stands for all eight keys: when it is already 0, nothing is done. The AdvMatWorld keys are not
// touched, and the change stays in memory until saveData.
void AccountManager::checkAutoBattleInitialValue(int playerLevel) {
    DataManager* data = DataManager::getInstance();
    if (data->getConstantParam("AUTO_BATTLE_DEFAULT_ENABLE").asBool()) return;
    int unlockLevel = data->getConstantParam("AUTO_BATTLE_UNLOCK_PLAYER_LEVEL").asInt();
    if (playerLevel >= unlockLevel || getInt(formatKey("AdvEliteWorld%d", 0)) == 0) return;
    for (int world = 0; world <= 3; ++world) {
        _settings[formatKey("AdvWorld%d", world)] = 0;
        _settings[formatKey("AdvEliteWorld%d", world)] = 0;
    }
}

// A protected key comes back as text from the credential store, any other as the map holds it.
engine::Variant AccountManager::getObjectForKey(const std::string& key) const {
    if (isProtectedKey(key)) return engine::Variant(getSecret(key));
    return engine::lookup(_settings, key);
}

// A protected value is turned into text and handed to the store right away; any other waits in the
// map for saveData.
void AccountManager::setObjectForKey(const engine::Variant& value, const std::string& key) {
    if (isProtectedKey(key)) {
        setSecret(key, value.asString());
        return;
    }
    _settings[key] = value;
}

std::string AccountManager::getDocumentPath() const { return engine::FileUtils::getInstance().getWritablePath(); }

// Empties memory only. The file and the credential store keep their contents, so loadData can
// bring the settings back, but a saveData before that would write an empty map.
void AccountManager::resetState() {
    _settings.clear();
    _gameCenterId.clear();
}

int AccountManager::getInt(const std::string& key) const { return engine::lookup(_settings, key).asInt(); }
bool AccountManager::getBool(const std::string& key) const { return engine::lookup(_settings, key).asBool(); }
std::string AccountManager::getText(const std::string& key) const { return engine::lookup(_settings, key).asString(); }

std::string AccountManager::getGameVersion() const { return getText("version"); }
void AccountManager::setGameVersion(const std::string& version) { _settings["version"] = version; }
int AccountManager::getPlayerID() const { return getInt("playerId"); }
void AccountManager::setPlayerID(int id) { _settings["playerId"] = id; }
std::string AccountManager::getPassword() const { return getSecret("pwd"); }
void AccountManager::setPassword(const std::string& password) { setSecret("pwd", password); }
int AccountManager::getLocalPlayerID() const { return getInt("localPlayerId"); }
void AccountManager::setLocalPlayerID(int id) { _settings["localPlayerId"] = id; }
std::string AccountManager::getLoocalPassword() const { return getSecret("localPwd"); }
void AccountManager::setLocalPassword(const std::string& password) { setSecret("localPwd", password); }
int AccountManager::getCurrentWorld() const { return getInt("curworld"); }
// Saves at once, unlike most setters here, and so also writes any other change still waiting in
// the map.
void AccountManager::setCurrentWorld(int world) {
    _settings["curworld"] = world;
    saveData();
}
// Shares its key with setCurrentWorld, with 100 added to mark an elite world: 2 is stored as 102,
// and getCurrentWorld returns 102.
void AccountManager::setCurrentElitWorld(int world) {
    _settings["curworld"] = world + 100;
    saveData();
}
bool AccountManager::getMuteMusic() const { return getBool("muteMusic"); }
void AccountManager::setMuteMusic(bool mute) { _settings["muteMusic"] = mute; }
bool AccountManager::getMuteEffect() const { return getBool("muteEffect"); }
void AccountManager::setMuteEffect(bool mute) { _settings["muteEffect"] = mute; }
int AccountManager::getAnimalSort() const { return getInt("animalSort"); }
void AccountManager::setAnimalSort(int sort) { _settings["animalSort"] = sort; }
int AccountManager::getEquipSort() const { return getInt("equipSort"); }
void AccountManager::setEquipSort(int sort) { _settings["equipSort"] = sort; }
int AccountManager::getMaterialSort() const { return getInt("materialSort"); }
void AccountManager::setMaterialSort(int sort) { _settings["materialSort"] = sort; }
int AccountManager::getPieceSort() const { return getInt("pieceSort"); }
void AccountManager::setPieceSort(int sort) { _settings["pieceSort"] = sort; }
std::string AccountManager::getReceipt() const { return getSecret("receipt"); }
// Goes to the credential store, so it needs no saveData and outlives clearData.
void AccountManager::setReceipt(const std::string& receipt) { setSecret("receipt", receipt); }
std::string AccountManager::getSignature() const { return getSecret("signature"); }
void AccountManager::setSignature(const std::string& signature) { setSecret("signature", signature); }
float AccountManager::getMailListRate() const { return engine::lookup(_settings, "mailListRate").asFloat(); }
void AccountManager::setMailListRate(float rate) { _settings["mailListRate"] = rate; }
float AccountManager::getFriendListRate() const { return engine::lookup(_settings, "friendListRate").asFloat(); }
void AccountManager::setFriendListRate(float rate) { _settings["friendListRate"] = rate; }
int AccountManager::getFriendSort() const { return getInt("friendSort"); }
void AccountManager::setFriendSort(int sort) { _settings["friendSort"] = sort; }
int AccountManager::getLastServerUID() const { return getInt("ServerUID"); }
void AccountManager::setLastServerUID(int uid) { _settings["ServerUID"] = uid; }
int AccountManager::getLocalServerUID() const { return getInt("LocalServerUID"); }
void AccountManager::setLocalServerUID(int uid) { _settings["LocalServerUID"] = uid; }
int AccountManager::getLanguage() const { return getInt("Language"); }
void AccountManager::setLanguage(int language) { _settings["Language"] = language; }
int AccountManager::getTeamAnimalSort() const { return getInt("teamanimalsort"); }
void AccountManager::setTeamAnimalSort(int sort) { _settings["teamanimalsort"] = sort; }
bool AccountManager::getBlackMarketRefreshNotify() const { return getBool("blackmarketrefreshnotify"); }
void AccountManager::setBlackMarketRefreshNotify(bool on) { _settings["blackmarketrefreshnotify"] = on; }
bool AccountManager::getSkillPointFullNotify() const { return getBool("skillpointfullnotify"); }
void AccountManager::setSkillPointFullNotify(bool on) { _settings["skillpointfullnotify"] = on; }
bool AccountManager::getEnergyFullNotify() const { return getBool("energyfullnotify"); }
void AccountManager::setEnergyFullNotify(bool on) { _settings["energyfullnotify"] = on; }
bool AccountManager::getEnergyRewardNotify() const { return getBool("energyrewardnotify"); }
void AccountManager::setEnergyRewardNotify(bool on) { _settings["energyrewardnotify"] = on; }
int AccountManager::getLastNormalBattleStageID() const { return getInt("lastbattlestageid"); }
void AccountManager::setLastNormalBattleStageID(int stageId) { _settings["lastbattlestageid"] = stageId; }
int AccountManager::getLastEliteBattleStageID() const { return getInt("lastelitebattlestageid"); }
void AccountManager::setLastEliteBattleStageID(int stageId) { _settings["lastelitebattlestageid"] = stageId; }

// Changes one flag and keeps the rest: from 5 (binary 101), bit 1 on gives 7 and bit 0 off gives
// 4. The work is unsigned because 1 << 31 does not fit a signed int. With bit 31 on, the stored
// number is negative, and getBit casts it back before shifting.
void AccountManager::setBit(const std::string& key, bool on, int bit) {
    // A shift by a negative count or by 32 and more is undefined, so the bit is refused even where
    // the assert is compiled out.
    if (bit < 0 || bit > 31) {
        ENGINE_ASSERT(bit >= 0 && bit <= 31);
        return;
    }
    uint32_t bits = static_cast<uint32_t>(getInt(key));
    uint32_t mask = 1u << bit;
    bits = on ? (bits | mask) : (bits & ~mask);
    _settings[key] = static_cast<int32_t>(bits);
}

// An out-of-range bit reads as off, without an assert.
bool AccountManager::getBit(const std::string& key, int bit) const {
    if (bit < 0 || bit > 31) return false;
    return (static_cast<uint32_t>(getInt(key)) >> bit) & 1u;
}

// world becomes part of the key and is not checked: the ladder fills 0 to 3, and setting a flag
// for another number adds a new key.
void AccountManager::setAdvAutoBattle(bool on, int world, int bit) { setBit(formatKey("AdvWorld%d", world), on, bit); }
bool AccountManager::getAdvAuotBattle(int world, int bit) const { return getBit(formatKey("AdvWorld%d", world), bit); }
void AccountManager::setAdvEliteAutoBattle(bool on, int world, int bit) {
    setBit(formatKey("AdvEliteWorld%d", world), on, bit);
}
bool AccountManager::getAdvAuotEliteBattle(int world, int bit) const {
    return getBit(formatKey("AdvEliteWorld%d", world), bit);
}
// Uses its own keys, which the ladder fills for kinds 0 to 5, so these flags are independent of
// the world flags.
void AccountManager::setAdvMaterialAutoBattle(bool on, int kind, int bit) {
    setBit(formatKey("AdvMatWorld%d", kind), on, bit);
}
bool AccountManager::getAdvAuotMaterialBattle(int kind, int bit) const {
    return getBit(formatKey("AdvMatWorld%d", kind), bit);
}
