#pragma once
// The player's state as the game server last reported it: profile,
// currencies, timers, VIP and purchase flags, adventure progress and stars,
// tutorial progress, duel values and the owned animals, equipment and
// materials, with the table-driven level and attribute formulas built on
// them. Filled once per log-in by loadPlayerStatus, then changed only by the
// setters, the pushes, reward intake and the timers. Sends nothing here and
// stores nothing locally. Main thread only; nothing is locked.
//
// Ownership: getInstance() creates the process-wide manager on first use and
// never destroys it (tests build their own with new and release them). The
// manager owns its lists and maps; getters said to return copies do so, the
// ones returning references hand out its own lists. The table pointers point
// into DataManager's cache and are fetched again by resetPlist after a
// reload of the data bundle. The scene sink, the energy-change delegate, the
// challenge loader and the network facade are not owned. The team order and
// the rift clean-up ask the adventure and rift records (GameModes).
//
// Conventions of every lookup: list ids index the owning list and are valid
// until the next addition or removal; -1 stands for none. A list id outside
// its list is logged as a failed assertion naming the function and the call
// returns -1, 0, false or an empty value without reading outside the list.
// Rows of the kept tables are read without inserting; a missing row or
// column reads as 0, false, "" or empty.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Core/Singleton.h"
#include "PlayerManager/AnimalAttributeCache.h"
#include "PlayerManager/AttributeBandCache.h"
#include "PlayerManager/EnergyChangeDelegate.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class NetManager;
class NetSceneEvents;

class PlayerManager : public engine::Node, public Singleton<PlayerManager> {
public:
    // Table file names.
    static constexpr const char* kAnimalTable = "Animal_ID.plist";
    static constexpr const char* kAnimalExpTable = "ExpList_0.plist";
    static constexpr const char* kAnimalLevelUpTable = "LvlUpList_0.plist";
    static constexpr const char* kEquipmentTable = "EquipmentList.plist";
    static constexpr const char* kEquipmentSetEffectTable = "EquipmentSetList.plist";
    static constexpr const char* kSetEquipTable = "SetEquipList.plist";
    static constexpr const char* kVipTable = "VipList.plist";
    static constexpr const char* kPlayerExpTable = "PlayerExpList.plist";
    static constexpr const char* kAttributeTable = "AllAnimalAttribute.plist";
    static constexpr const char* kMaterialTable = "MaterialList.plist";
    static constexpr const char* kSkillAttributeTable = "SkillAttributeList.plist";

    // Fixed player levels above which the features open.
    static constexpr int kBlackMarketUnlockLevel = 8;
    static constexpr int kMaterialLevelUnlockLevel = 12;
    static constexpr int kPVPUnlockLevel = 18;
    static constexpr int kRiftUnlockLevel = 28;
    // Highest animal level the attribute queries accept.
    static constexpr int kMaxAnimalLevel = 99;

    // Fetches the tables from the cache, gives every field its start value
    // and schedules the one-second countdown tick.
    PlayerManager();
    ~PlayerManager() override;

    // =====================================================================
    // Life cycle and status load
    // =====================================================================
    // Fetches the nine kept table references again (after a bundle reload).
    void resetPlist();
    // Fills the state from the reply of MSG_PLAYER_STATUS. A non-zero
    // "errno" raises the fatal error (number state) and changes nothing.
    void loadPlayerStatus(engine::VariantMap& reply);

    // Where the fatal error goes (the scene switch). Null: logged only.
    void setSceneEvents(NetSceneEvents* events) { _sceneEvents = events; }
    // Receives "challengeschedule" of the status reply when present (the
    // challenge record). Empty: the list is dropped with a log line.
    void setChallengeInfoLoader(std::function<void(const engine::VariantList&)> loader) {
        _challengeInfoLoader = std::move(loader);
    }

    // =====================================================================
    // Profile
    // =====================================================================
    std::string getPlayerName() const { return _nickname; }
    int getPlayerExp() const { return _playerExp; }
    void addPlayerExp(int amount) { _playerExp += amount; }
    const std::string& getFacebookID() const { return _facebookID; }
    void setFacebookID(const std::string& id) { _facebookID = id; }
    const std::string& getFacebookName() const { return _facebookName; }
    void setFacebookName(const std::string& name) { _facebookName = name; }
    bool getIsVerify() const { return _isVerify; }
    int getTutorialMode() const { return _tutorialMode; }
    int getPlayerTotalLogin() const { return _totalLogin; }
    void setPlayerTotalLogin(int days) { _totalLogin = days; }
    bool getFirstLogin() const { return _firstLogin; }
    void setIsFirstLogin(bool first) { _firstLogin = first; }
    int getLoginBonusGroupID() const { return _loginBonusGroupID; }
    void setLoginBonusGroupID(int id) { _loginBonusGroupID = id; }

    // =====================================================================
    // Currencies (no floor, no cap: the server keeps the limits)
    // =====================================================================
    int getPlayerGold() const { return _gold; }
    void setGold(int value) { _gold = value; }
    void addGold(int amount) { _gold += amount; }
    void useGold(int amount) { _gold -= amount; }
    int getPlayerDiamond() const { return _diamond; }
    void setDiamond(int value) { _diamond = value; }
    void addDiamond(int amount) { _diamond += amount; }
    void useDiamond(int amount) { _diamond -= amount; }
    int getPlayerFeat() const { return _feat; }
    void setFeat(int value) { _feat = value; }
    void addFeat(int amount) { _feat += amount; }
    void useFeat(int amount) { _feat -= amount; }
    int getPlayerRiftCoin() const { return _riftCoin; }
    void setRiftCoin(int value) { _riftCoin = value; }
    void addRiftCoin(int amount) { _riftCoin += amount; }
    void useRiftCoin(int amount) { _riftCoin -= amount; }
    int getRaidCard() const { return _raidCard; }
    void setRaidCard(int value) { _raidCard = value; }
    void addRaidCard(int amount) { _raidCard += amount; }
    // Read and changed directly by the screens that grant or spend it.
    int rageFruitCount = 0;

    // =====================================================================
    // Stamina, skill points and countdowns (seconds)
    // =====================================================================
    int getPlayerEnergy() const { return _energy; }
    void setPlayerEnergy(int value) { _energy = value; }
    int getPlayerEnergyTime() const { return _energyTime; }
    void setPlayerEnergyTime(int seconds) { _energyTime = seconds; }
    int getSkillPoint() const { return _skillPoint; }
    void setSkillPoint(int value) { _skillPoint = value; }
    void useSkillPoint() { _skillPoint -= 1; }
    int getNextFreeSkillPointTime() const { return _skillPointTime; }
    void setNextFreeSkillPointTime(int seconds) { _skillPointTime = seconds; }
    int getNextFreeGoldDrawTime() const { return _freeGoldDrawTime; }
    void setNextFreeGoldDrawTime(int seconds) { _freeGoldDrawTime = seconds; }
    int getNextFreeDrawTime() const { return _freeDiamondDrawTime; }
    void setNextFreeDrawTime(int seconds) { _freeDiamondDrawTime = seconds; }
    int getLeagueTime() const { return _leagueTime; }
    void setLeagueTime(int seconds) { _leagueTime = seconds; }
    // Elements 0, 1, 2: seconds to the lunch, dinner and midnight refresh.
    engine::VariantList& getRefreshTimeArray() { return _refreshTimers; }
    // Not owned; cleared by every status load.
    EnergyChangeDelegate* energyChangeDelegate = nullptr;

    // The one-second tick (scheduled by the constructor on the director's
    // scheduler, never paused): takes a MSG_ASK_ENERGY reply first, then
    // counts stamina, skill points, the draw, league, event and refresh
    // timers and the friends' assist cool-downs down by one second. The
    // argument is not used: every call is one second.
    void managerCheck(float dt);
    // Sends MSG_ASK_ENERGY and returns at once; the tick takes the reply.
    void askEnergy();
    // Seconds until stamina / skill points are full.
    int getPlayerEnergyTotalTime() const;
    int getPlayerTotalSkillPointTime() const;
    // The facade the stamina query goes through (not owned); null:
    // NetManager::getInstance().
    void setNetManager(NetManager* net) { _net = net; }

    // =====================================================================
    // VIP and purchases
    // =====================================================================
    void setVipExp(int value) { _vipExp = value; }
    int getVipDays() const { return _vipDays; }
    void setVipDay(int days) { _vipDays = days; }
    int getFirstPurchase() const { return _firstPurchaseFlags; }
    void setFirstPurchase(int flags) { _firstPurchaseFlags = flags; }
    bool didPurchase() const { return _didPurchase; }
    void setPurchased() { _didPurchase = true; }
    bool monthlyCardEnabled = true;

    // =====================================================================
    // Adventure progress (unlock = newest open stage, last = last played;
    // elite values are -1 when there is none)
    // =====================================================================
    virtual uint32_t getUnlockWorld() const { return static_cast<uint32_t>(_unlockWorld); }
    virtual void setUnlockWorld(uint32_t value) { _unlockWorld = static_cast<int>(value); }
    virtual uint32_t getUnlockStage() const { return static_cast<uint32_t>(_unlockStage); }
    virtual void setUnlockStage(uint32_t value) { _unlockStage = static_cast<int>(value); }
    virtual uint32_t getUnlockLevel() const { return static_cast<uint32_t>(_unlockLevel); }
    virtual void setUnlockLevel(uint32_t value) { _unlockLevel = static_cast<int>(value); }
    virtual uint32_t getUnlockEliteWorld() const { return static_cast<uint32_t>(_unlockEliteWorld); }
    virtual void setUnlockEliteWorld(uint32_t value) { _unlockEliteWorld = static_cast<int>(value); }
    virtual uint32_t getUnlockEliteStage() const { return static_cast<uint32_t>(_unlockEliteStage); }
    virtual void setUnlockEliteStage(uint32_t value) { _unlockEliteStage = static_cast<int>(value); }
    virtual uint32_t getUnlockEliteLevel() const { return static_cast<uint32_t>(_unlockEliteLevel); }
    virtual void setUnlockEliteLevel(uint32_t value) { _unlockEliteLevel = static_cast<int>(value); }
    virtual uint32_t getLastWorld() const { return static_cast<uint32_t>(_lastWorld); }
    virtual void setLastWorld(uint32_t value) { _lastWorld = static_cast<int>(value); }
    virtual uint32_t getLastStage() const { return static_cast<uint32_t>(_lastStage); }
    virtual void setLastStage(uint32_t value) { _lastStage = static_cast<int>(value); }
    virtual uint32_t getLastLevel() const { return static_cast<uint32_t>(_lastLevel); }
    virtual void setLastLevel(uint32_t value) { _lastLevel = static_cast<int>(value); }
    virtual uint32_t getLastEliteWorld() const { return static_cast<uint32_t>(_lastEliteWorld); }
    virtual void setLastEliteWorld(uint32_t value) { _lastEliteWorld = static_cast<int>(value); }
    virtual uint32_t getLastEliteStage() const { return static_cast<uint32_t>(_lastEliteStage); }
    virtual void setLastEliteStage(uint32_t value) { _lastEliteStage = static_cast<int>(value); }
    virtual uint32_t getLastEliteLevel() const { return static_cast<uint32_t>(_lastEliteLevel); }
    virtual void setLastEliteLevel(uint32_t value) { _lastEliteLevel = static_cast<int>(value); }
    // Signed forms of the same fields (chosen on a non-const manager).
    int getUnlockWorld() { return _unlockWorld; }
    int getUnlockStage() { return _unlockStage; }
    int getUnlockEliteWorld() { return _unlockEliteWorld; }

    int getPerfectKill() const { return _perfectKill; }
    // Stores the kills of the last won adventure and adds them to the total.
    void setPerfectKillToAdd(int kills) {
        _perfectKillToAdd = kills;
        _perfectKill += kills;
    }
    int getPerfectKillToAdd() const { return _perfectKillToAdd; }

    // Stars by stage key (world * 10000 + stage * 100 + level); 0 when unset.
    void setLevelStar(int stageKey, int stars);
    void setEliteStar(int stageKey, int stars);
    int getLevelStar(int stageKey) const;
    int getEliteStar(int stageKey) const;

    // =====================================================================
    // Draws and markets
    // =====================================================================
    // The reply of MSG_EVENT_DRAW_INFO.
    void setEventDrawInfo(engine::VariantMap reply);
    bool isEventDrawEnable() const { return _eventDrawEnabled; }
    int getEventDrawCost() const { return _eventDrawCost; }
    int getEventDrawPictureID() const { return _eventDrawPictureID; }
    // One element each: the reply's list itself.
    engine::VariantList getVipDrawTodayList() const { return _vipDrawTodayList; }
    engine::VariantList getVipDrawWeekList() const { return _vipDrawWeekList; }
    void setBlackMarketList(const engine::VariantList& list) { _blackMarketList = list; }
    void setRiftMarketList(const engine::VariantList& list) { _riftMarketList = list; }
    engine::VariantList getBlackMarketList() const { return _blackMarketList; }
    engine::VariantList getRiftMarketList() const { return _riftMarketList; }

    // =====================================================================
    // Tutorial
    // =====================================================================
    // 0 (and a log line) for an index outside the step list.
    int getPlayerTutorialStep(int index) const;
    // Writes element index (value first); an index outside the list is logged.
    void setPlayerTutorialStep(int value, int index);
    int getDuelTutorialStep() const { return _duelTutorialStep; }
    void setDuelTutorialStep(int step) { _duelTutorialStep = step; }
    int getRiftTutorialStep() const { return _riftTutorialStep; }
    void setRiftTutorialStep(int step) { _riftTutorialStep = step; }
    int getMaterialTutorialStep() const { return _materialTutorialStep; }
    void setMaterialTutorialStep(int step) { _materialTutorialStep = step; }
    int getEliteTutorialStep() const { return _eliteTutorialStep; }
    void setEliteTutorialStep(int step) { _eliteTutorialStep = step; }
    int getBlackMarketTutorialStep() const { return _blackMarketTutorialStep; }
    void setBlackMarketTutorialStep(int step) { _blackMarketTutorialStep = step; }
    int getExploreTutorialStep() const { return _exploreTutorialStep; }
    void setExploreTutorialStep(int step) { _exploreTutorialStep = step; }

    // =====================================================================
    // Duel and league
    // =====================================================================
    int getDuelTimes() const { return _duelTimes; }
    void setDuelTimes(int times) { _duelTimes = times; }
    int getDuelCupCount() const { return _duelCupCount; }
    void setDuelCupCount(int cups) { _duelCupCount = cups; }
    int getDuelSearchCost() const { return _duelSearchCost; }
    void setDuelSearchCost(int cost) { _duelSearchCost = cost; }
    int getDuelGroup() const { return _duelGroup; }
    void setDuelGroup(int group) { _duelGroup = group; }
    int getSeasonID() const { return _seasonID; }
    void setSeasonID(int id) { _seasonID = id; }
    bool hasNewDuelReport() const { return _newDuelReport; }
    void setNewDuelReport(bool on) { _newDuelReport = on; }
    engine::VariantList& getLeagueAwardList() { return _leagueAwardList; }
    void setChampionAward(const engine::VariantList& list) { _championAward = list; }
    engine::VariantList& getChampionAward() { return _championAward; }

    // =====================================================================
    // Mail (highest "mailid" first)
    // =====================================================================
    // The "list" of MSG_MAIL_LIST; "DEFAULT_MAIL_LIST_SIZE" is the capacity.
    void setupMailList(const engine::VariantList& list) { _mailList = list; }
    engine::VariantList getMailList() const { return _mailList; }
    // Copy of the first mail with that "mailid", or an empty map.
    engine::VariantMap getMailDescByMailID(int mailID) const;
    // A pushed mail: inserted before the first mail with a smaller id (at
    // the end when none), then the last mail goes when over capacity.
    void addMailByDesc(const engine::VariantMap& mail);
    // A negative id empties the mailbox; else the first mail with the id goes.
    void removeMailByID(int mailID);
    void setMailRead(int mailID);
    bool isMailRead(int mailID) const;  // false when no mail has the id
    bool hasNewMail() const;

    // =====================================================================
    // Friends and random partners (first match by "userid")
    // =====================================================================
    // The tutorial's assisting friend, read from "TutorialFriendList.plist".
    static constexpr int kTutorialFriendUserID = -100;
    static constexpr const char* kTutorialFriendTable = "TutorialFriendList.plist";

    // The "list" of MSG_FRIEND_LIST.
    void setupFriendList(const engine::VariantList& list) { _friendList = list; }
    engine::VariantList getFriendList() const { return _friendList; }
    int getFriendCount() const { return static_cast<int>(_friendList.size()); }
    int getMaxFriendCount() const { return _maxFriendCount; }
    bool isFriendFull() const { return getFriendCount() >= _maxFriendCount; }
    bool isPlayerAlreadyFriend(int userID) const;
    // Appends (no duplicate or capacity check: the server decides).
    void addFriendByDesc(const engine::VariantMap& friendDesc);
    void removeFriendByID(int userID);
    // The friend with the map's "userid" takes the map's "time".
    void updateFriendTime(const engine::VariantMap& body);
    // -100: the tutorial friend; else the friend, else the random partner
    // with that id; an empty map when none.
    engine::VariantMap getFriendDescByFriendUserID(int userID) const;
    // The partners of MSG_PARTNER_LIST (not counted down).
    void setupRandomFriendList(const engine::VariantList& list) { _randomFriendList = list; }
    engine::VariantList getRandomFriendList() const { return _randomFriendList; }
    // "choose" 1 on the partner who assisted, else on the friend; the
    // tutorial friend changes nothing.
    void setFriendUsed(int userID);

    // =====================================================================
    // Facebook friends (id and name accessors are in the profile section)
    // =====================================================================
    // True when the Facebook id reads as a non-zero decimal number.
    bool isFacebookBinded() const;
    // The "facebookfriendlist" of MSG_FACEBOOK_FRIEND_LIST.
    void setupFacebookFriendList(const engine::VariantList& list) { _facebookFriendList = list; }
    engine::VariantList getFacebookFriendList() const { return _facebookFriendList; }
    // Entries whose assist cool-down has run out ("time" 0), in list order.
    engine::VariantList getFacebookFriendListUnexpired() const;
    engine::VariantMap getFacebookFriendDescByFriendUserID(int userID, int serverID) const;
    bool isFacebookFriendByFriend(int userID, int serverID) const;

    // =====================================================================
    // Teams (team number, position index; UniqueIDs, -1 empty; stored teams
    // never hold -2, the assisting friend of working lists)
    // =====================================================================
    static constexpr int kAssistFriendSlot = -2;
    static constexpr int kRiftTeam = 2;

    // Copy of the team's list of UniqueIDs (-1 empty position); empty for a
    // team number the server did not send.
    engine::VariantList getGroupList(int team) const;
    // A negative list id empties the position. A team or position the
    // server did not send is a failed assertion and changes nothing.
    void setGroupMember(int team, int position, int listID);
    // The first position holding uniqueID becomes the leader; a failed
    // assertion and no change when no position holds it.
    void setGroupLeader(int team, int uniqueID);
    // -1 when the team has no leader (or the index points past the team).
    int getLeaderUniqueID(int team) const;
    int getLeaderListID(int team) const;
    int getLeaderAnimalID(int team) const;
    int getCurrentGroupMemberCountByGroup(int team) const;
    bool isAnimalInUseByListID(int listID, int team) const;
    bool isAnimalInUseByListID(int listID) const;
    int getAnimalPositionIDByListID(int listID) const;
    // "TeamCaps" of the player level's row.
    int getPlayerMaxGroupAnimalCount() const { return getPlayerMaxGroupAnimalCountByLevel(getPlayerLevel()); }
    int getPlayerMaxGroupAnimalCountByLevel(int playerLevel) const;
    // Filled entries first, ascending by (kind's "PositionID", life, armour,
    // list id), then the empty ones in their former order. -2 sorts by the
    // assisting friend's animal; ids no longer owned count as empty.
    void bubbleSortGroup(engine::VariantList& list) const;
    // Drops from the rift team the animals that have fallen in the rift, are
    // under its level floor or are no longer owned; the rest move forward
    // and -1 fills the end; the leader stays with its animal, or passes to
    // the first member left when it fell. True when anyone was dropped.
    bool removeIllegalMemederInRiftGroup();
    bool canAutoBattle() const;

    // =====================================================================
    // Player level, VIP, unlocks and events
    // =====================================================================
    int getPlayerLevelByExp(int exp) const;
    int getPlayerLevel() const { return getPlayerLevelByExp(_playerExp); }
    int getPlayerCurrentLevelExpByExp(int exp) const;
    int getPlayerNextExpByExp(int exp) const;
    int getPlayerNextExp() const { return getPlayerNextExpByExp(_playerExp); }
    int getPlayerMaxEnergyByLevel(int level) const;
    int getPlayerMaxEnergyByExp(int exp) const { return getPlayerMaxEnergyByLevel(getPlayerLevelByExp(exp)); }
    int getPlayerMaxEnergy() const { return getPlayerMaxEnergyByExp(_playerExp); }

    int getVipLevel() const;
    bool isVipMax() const;  // false on an empty table
    int getVipCurrentExp() const;
    int getVipNextExp() const;
    int getMaxSkillPointsNum() const;

    bool isBlackMarketUnlock() const { return getPlayerLevel() > kBlackMarketUnlockLevel; }
    bool isMaterialLevelUnlock() const { return getPlayerLevel() > kMaterialLevelUnlockLevel; }
    bool isPVPUnlock() const { return getPlayerLevel() > kPVPUnlockLevel; }
    bool isRiftLevelUnlock() const { return getPlayerLevel() > kRiftUnlockLevel; }
    bool isMarketEvent() const { return _marketEventTime > 0; }
    bool isLevelEvent() const { return _levelEventTime > 0; }
    bool isSummoneEvent() const { return _summonEventTime > 0; }
    bool isIAPEvent() const { return _purchaseEventTime > 0; }

    // =====================================================================
    // Owned animals
    // =====================================================================
    // Returns the new list id; -1 (and a log line) for a desc shorter than 17.
    int addAnimalByAnimalDesc(const engine::VariantList& desc);
    // Inserts after the first entry that is the last or has a greater
    // UniqueID, so rising UniqueIDs append.
    int addAnimalByAnimalID(int animalID, int uniqueID, int exp, int rare, int star, int equip0, int equip1, int equip2,
                            int slot0, int slot1, int slot2, int slot3, int skill0, int skill1, int skill2, int skill3,
                            int rageSkill);
    // Ids outside the list are logged and skipped; repeated ids count once.
    void removeAnimal(const engine::VariantList& listIDs);
    void refreshReformableAnimalArray();

    int getAnimalIDByListID(int listID) const;
    int getAnimalExpByListID(int listID) const;
    int getAnimalRareByListID(int listID) const;
    int getAnimalStarByListID(int listID) const;
    int getAnimalUniqueIDByListID(int listID) const;              // -1 for a negative id, no report
    int getAnimalSlotCountByListID(int listID, int slot) const;   // 0 for a slot outside 0..3
    int getAnimalSkillLevelByListID(int listID, int slot) const;  // 0 for a slot outside 0..3
    int getAnimalRageSkillLevelByListID(int listID) const;
    int getAnimalTypeByListID(int listID) const;
    std::string getAnimalNameByListID(int listID) const;
    engine::VariantMap getAnimalSkillDescByListID(int listID, int slot) const;

    void setAnimalStarByListID(int listID, int star);
    void setAnimalRareByListID(int listID, int rare);
    void setAnimalSlotCountlByListID(int listID, int slot, int count);
    void setAnimalSkillLevelByListID(int listID, int slot, int level);
    void setAnimalRageSkillLevelByListID(int listID, int level);
    void addAnimalExp(int amount, int listID);

    engine::VariantList getAnimalList() const { return _animalList; }
    int getAnimalCount() const { return static_cast<int>(_animalList.size()); }
    int getMaxAnimalCount() const { return _maxAnimalCount; }
    int getAnimalListIDByUniqueID(int uniqueID) const;

    // Per kind ("Animal_ID.plist").
    std::string getAnimalNameByAnimalID(int animalID) const;
    // "Name" followed by the rare letter (A 0, B 1-2, C 3-5, D 6-9, none else).
    std::string getAnimalNameByAnimalID(int animalID, int rare) const;
    std::string getAnimalDisplayNameByAnimalID(int animalID, int index) const;
    // "AnimalType" of the kind's description table at that rare step; 0 when
    // the table name is not a plain file name.
    int getAnimalTypeByAnimalID(int animalID, int rare) const;
    bool getAnimalIsBossByAnimalID(int animalID) const;
    int getAnimalPositionIDByAnimalID(int animalID) const;
    bool isAnimalRageSkillEnable(int animalID) const;
    engine::VariantMap getAnimalSkillDescByAnimalID(int animalID, int slot) const;
    engine::VariantList getAnimalSkillNumArrayByAnimalID(int animalID, int slot) const;
    engine::VariantMap getAnimalRageSkillDescByAnimalID(int animalID) const;
    engine::VariantList getAnimalRageSkillNumArrayByAnimalID(int animalID) const;
    engine::VariantMap getAnimalLeaderSkillDescByAnimalID(int animalID, int index) const;
    // Empty at rare step 9 / star step 4.
    engine::VariantList getAnimalRareUnlockListByAnimalID(int animalID, int rare) const;
    engine::VariantMap getAnimalStarUnlockDictByAnimalID(int animalID, int star) const;
    int getAnimalIDbyMaterialPiece(int materialID) const;
    int getAnimalFuseTotalCount() const;
    // 16 values: no experience, rare 0, the kind's "InitStar", no equipment.
    engine::VariantList constructAnimalDescByAnimalID(int animalID) const;

    bool isAnimalReformAvaliable() const { return !_reformableList.empty(); }
    bool isAnimalReformAvaliableByListID(int listID) const;
    bool isAnimalReformAvaliableInternalByListID(int listID) const;
    bool isAnimalRareUnlockByListID(int listID, int level) const;
    int getAnimalRareLockIndexByListID(int listID, int level) const;

    float getFuseBookViewPercent() const { return _fuseBookViewPercent; }
    void setFuseBookViewPercent(float percent) { _fuseBookViewPercent = percent; }

    // =====================================================================
    // Equipment
    // =====================================================================
    // Same insertion rule as the animals; returns the new list id.
    int addEquipmentByEquipID(int equipmentID, int uniqueID);
    // Takes the pieces off their animals, then erases them. Ids outside the
    // list are logged and skipped; repeated ids count once.
    void removeEquip(const engine::VariantList& listIDs);
    engine::VariantList& getEquipmentList() { return _equipmentList; }
    int getEquipmentCount() const { return static_cast<int>(_equipmentList.size()); }
    int getMaxEquipmentCount() const { return _maxEquipmentCount; }
    int getEquipmentIDByListID(int listID) const;        // -1 for a negative id, no report
    int getEquipmentUniqueIDByListID(int listID) const;  // -1 for a negative id, no report
    int getEquipmentListIDByUniqueID(int uniqueID) const;
    engine::VariantList getEquipmentListByEquipType(int type) const;
    bool isEquipmentInUseByListID(int listID) const;
    int getEquipmentGoldByListID(int listID) const;

    int getAnimalEquipListIDByListID(int animalListID, int slot) const;
    int getAnimalEquipByListID(int animalListID, int slot) const;
    // A negative UniqueID empties the slot; any other is first taken off the
    // animal wearing it. A slot outside 0..2 writes nothing.
    void equipItem(int uniqueID, int animalListID, int slot);
    void unequipItemFromOtherAnimal(int uniqueID);
    static int getAnimalEquipCountByRare(int rare);

    // Equipment sets ("SetEquipList.plist", looked up at each use).
    int getEquipmentSetID(int equipmentID) const;
    int getEquipmentInSetIndex(int equipmentID, int setID) const;
    int getEquipmentSetNumberByEquipID_0(int equip0, int equip1, int equip2, int setID) const;
    int getEquipmentSetNumberByAnimalDesc(const engine::VariantList& desc, int slot) const;
    // The two set effect ids earned (two pieces: first; three: both), -1 none.
    engine::VariantList computeEquipSetID(const engine::VariantList& equipmentIDs) const;
    engine::VariantList computeEquipSetIDByEquipID_0(int equip0, int equip1, int equip2) const;

    // Per equipment id ("EquipmentList.plist").
    std::string getEquipmentNameByEquipID(int equipmentID) const;
    std::string getEquipmentNameDescByEquipID(int equipmentID) const;
    int getEquipmentRareByEquipID(int equipmentID) const;
    int getEquipmentTypeByEquipID(int equipmentID) const;
    int getEquipmentOrderIDByEquipID(int equipmentID) const;
    int getEquipmentAtkPointByEquipID(int equipmentID) const;
    int getEquipmentDefPointByEquipID(int equipmentID) const;
    int getEquipmentGoldByEquipID(int equipmentID) const;
    float getEquipmentLifeByEquipID(int equipmentID) const;
    float getEquipmentLifeRateByEquipID(int equipmentID) const;
    float getEquipmentArmorByEquipID(int equipmentID) const;
    float getEquipmentArmorRateByEquipID(int equipmentID) const;
    float getEquipmentDamageByEquipID(int equipmentID) const;
    float getEquipmentDamageRateByEquipID(int equipmentID) const;
    float getEquipmentLifeRecoverByEquipID(int equipmentID) const;
    float getEquipmentLifeRecoverRateByEquipID(int equipmentID) const;
    int getEquipmentAPProvideByEquipID(int equipmentID) const;
    // Per set effect id ("EquipmentSetList.plist").
    float getEquipmentSetLifeByEquipSetID(int setID) const;
    float getEquipmentSetLifeRateByEquipSetID(int setID) const;
    float getEquipmentSetArmorByEquipSetID(int setID) const;
    float getEquipmentSetArmorRateByEquipSetID(int setID) const;
    float getEquipmentSetDamageByEquipSetID(int setID) const;
    float getEquipmentSetDamageRateByEquipSetID(int setID) const;
    float getEquipmentSetLifeRecoverByEquipSetID(int setID) const;
    float getEquipmentSetLifeRecoverRateByEquipSetID(int setID) const;

    // Fusing equipment.
    bool isEquipFuseAvaliable() const;
    int getEquipmentIDbyMaterialPiece(int materialID) const;
    int getEquipmentFuseTotalCount() const;

    // =====================================================================
    // Materials
    // =====================================================================
    // Adds to the one entry of the material (appending it when absent);
    // returns the new count. Not capped by the stack size.
    int addMaterialByMatID(int materialID, int count);
    // Sells: each entry {"ListID", "SellCount"}; ids outside the list are
    // logged and skipped.
    void removeMaterial(const engine::VariantList& entries);
    // Spends; a material not held changes nothing.
    void removeMaterialByMaterialID(int materialID, int count);
    engine::VariantList& getMaterialList() { return _materialList; }
    int getCountOfMaterialByMaterialID(int materialID) const;
    int getMaterialListIDByMaterialID(int materialID) const;
    int getMaterialIDByListID(int listID) const;  // -1 for a negative id, no report
    // One list id per display stack ("MaxStackNum" below 1 counts as 1).
    // Display stacks of one material beyond this are not listed.
    static constexpr int kMaxMaterialStacks = 9999;
    engine::VariantList getPartOfMaterialList(bool heart) const;
    int getCountOfMaterialByListID(int listID) const;
    int getMaterialRareByListID(int listID) const;
    int getMaterialGoldByListID(int listID) const;
    bool isMaterialHeartByListID(int listID) const;
    int getMaterialMaxStackNumByListID(int listID) const;

    // Per material id ("MaterialList.plist").
    std::string getMaterialNameByMaterialID(int materialID) const;
    int getMaterialRareByMaterialID(int materialID) const;
    int getMaterialMaxStackNumByMaterialID(int materialID) const;
    bool isMaterialHeartByMaterialID(int materialID) const;
    int getMaterialTypeIDByMaterialID(int materialID) const;
    int getMaterialGoldByMaterialID(int materialID) const;
    std::string getMaterialDescByMaterialID(int materialID) const;
    std::string getMaterialDesc1ByMaterialID(int materialID) const;
    std::string getMaterialDesc2ByMaterialID(int materialID) const;
    bool isMaterialLuckDrawPaidByMaterialID(int materialID) const;
    bool isMaterialSpecialEventPaidByMaterialID(int materialID) const;
    float getMaterialLifeByMaterialID(int materialID) const;
    float getMaterialLifeRateByMaterialID(int materialID) const;
    float getMaterialArmorByMaterialID(int materialID) const;
    float getMaterialArmorRateByMaterialID(int materialID) const;
    float getMaterialDamageByMaterialID(int materialID) const;
    float getMaterialDamageRateByMaterialID(int materialID) const;
    float getMaterialLifeRecoverByMaterialID(int materialID) const;
    float getMaterialLifeRecoverRateByMaterialID(int materialID) const;

    // =====================================================================
    // Reward intake
    // =====================================================================
    // Credits diamonds, animals, equipment, materials, raid cards and rift
    // coins of a settle list; other codes come as separate reply keys.
    // Entries shorter than their payload are skipped with a log line.
    void loadSettleItemsFromArray(engine::VariantList& entries);

    // =====================================================================
    // Animal levels and attribute formulas (levels are 0-based)
    // =====================================================================
    int getAnimalLevelByAnimalID(int animalID, int exp) const;
    int getAnimalLevelByListID(int listID) const;
    int getAnimalNextExpByAnimalID(int animalID, int exp) const;
    int getAnimalLevelUpFeatByListID(int listID) const;
    int getPlayerMaxAnimalLevel() const { return getPlayerMaxAnimalLevelByLevel(getPlayerLevel()); }
    int getPlayerMaxAnimalLevelByLevel(int playerLevel) const;

    float getAttribute(const std::string& key, int animalID, bool isMirror, int level, int rare, int star) const;
    float getValue(const std::string& key, int animalID, int level, int rare, int star) const;

    // Star before rare; equipment ids -1 for none; four slot counts.
    int getAnimalHPByAnimalID(int animalID, int level, int star, int rare, int equip0, int equip1, int equip2,
                              int slot0, int slot1, int slot2, int slot3) const;
    int getAnimalDefendByAnimalID(int animalID, int level, int star, int rare, int equip0, int equip1, int equip2,
                                  int slot0, int slot1, int slot2, int slot3) const;
    int getAnimalAttackByAnimalID(int animalID, int level, int star, int rare, int equip0, int equip1, int equip2,
                                  int slot0, int slot1, int slot2, int slot3) const;
    int getAnimalRecoverByAnimalID(int animalID, int level, int star, int rare, int equip0, int equip1, int equip2,
                                   int slot0, int slot1, int slot2, int slot3) const;
    // Slot counts are accepted and ignored: only worn pieces add.
    int getAnimalAPProvideByAnimalID(int animalID, int level, int star, int rare, int equip0, int equip1, int equip2,
                                     int slot0, int slot1, int slot2, int slot3) const;
    // Rare before star.
    int getAnimalGoldByAnimalID(int animalID, int level, int rare, int star) const;

    int getAnimalHPByListID(int listID) const;
    int getAnimalDefendByListID(int listID) const;
    int getAnimalAttackByListID(int listID) const;
    int getAnimalRecoverByListID(int listID) const;
    int getAnimalAPProvideByListID(int listID) const;
    int getAnimalGoldByListID(int listID) const;
    // The four values above at once (0 and false for a bad id).
    bool getAnimalAttributesByListID(int listID, int& hp, int& attack, int& defend, int& recover) const;
    // How many animals' four values are kept for the call above.
    std::size_t getKeptAnimalAttributeCount() const { return _attributeValues.size(); }
    // The four values at another level; false above level 99.
    bool getAnimalAttribute(int listID, int level, int& hp, int& attack, int& defend, int& recover) const;
    // The gain at the next level; false (all 0) above level 98.
    bool calculateAnimalAttributeDiffByListID(int listID, int& hp, int& attack, int& defend, int& recover) const;

    static int getAnimalSkillCountByRare(int rare);
    static int getAnimalColorRareByRare(int rare);
    static int getAnimalSkillMaxLevelByAnimalLevel(int level, int skillSlot);
    float getAnimalSkillNumber(int skillRow, int numberIndex, int level) const;
    // The localized text with its [n,X] placeholders filled (F/f percent,
    // S/s one minus percent, D/d whole number). With showGain the gain over
    // the level below is shown, and the text is "" when a number does not grow.
    std::string getFinalAnimalSkillDescByAnimalID(int skillRow, const std::string& textKey, int level,
                                                  bool showGain) const;

private:
    enum AttributeKind { ATTR_LIFE, ATTR_ARMOR, ATTR_DAMAGE };
    struct Bonus {
        float value = 0.0f;
        float rate = 0.0f;
    };

    // Sort keys of one team entry; false for an empty position.
    struct TeamSortKeys {
        int position = 0;
        int life = 0;
        int armour = 0;
        int last = 0;
    };

    void initStatus();
    void raiseFatalError(int number);
    NetManager& net() const;
    void applyEnergyReply(const engine::VariantMap& reply);
    bool teamSortKeys(int entry, TeamSortKeys* keys) const;
    // The team's list, or null (reported under the caller's name).
    engine::VariantList* mutableTeam(int team, const char* caller, int line);
    void readStageKey(const engine::Variant& value, bool negativeIsNone, int* world, int* stage, int* level);

    // Checked access; a bad id is reported under the caller's name.
    const engine::VariantMap* animalAt(int listID, const char* caller, int line) const;
    engine::VariantMap* mutableAnimalAt(int listID, const char* caller, int line);
    const engine::VariantMap* equipmentAt(int listID, const char* caller, int line) const;
    const engine::VariantMap* materialAt(int listID, const char* caller, int line) const;

    const engine::VariantMap& animalRow(int animalID) const;
    const engine::VariantMap& equipmentRow(int equipmentID) const;
    const engine::VariantMap& equipmentSetEffectRow(int setID) const;
    const engine::VariantMap& materialRow(int materialID) const;
    int slotMaterialID(int animalID, int rare, int slot) const;

    Bonus equipmentBonus(AttributeKind kind, int equipmentID) const;
    Bonus setBonus(AttributeKind kind, int setID) const;
    Bonus materialBonus(AttributeKind kind, int materialID) const;
    int computeBaseAttribute(AttributeKind kind, int animalID, int level, int star, int rare, const int equip[3],
                             const int slots[4]) const;
    int computeRecover(int animalID, int level, int star, int rare, const int equip[3], const int slots[4]) const;
    // As above with the worn pieces' set ids already read.
    int computeBaseAttribute(AttributeKind kind, int animalID, int level, int star, int rare, const int equip[3],
                             const engine::VariantList& sets, const int slots[4]) const;
    int computeRecover(int animalID, int level, int star, int rare, const int equip[3], const engine::VariantList& sets,
                       const int slots[4]) const;
    // Fills the equipment ids worn by an owned animal; false for a bad id.
    bool ownedAnimalValues(int listID, const char* caller, int line, int* animalID, int* level, int* rare, int* star,
                           int equip[3], int slots[4]) const;
    static void eraseListIDs(engine::VariantList& list, std::vector<int> listIDs);

    // --- kept tables (pointers into DataManager's cache) ---
    // The table references, fetched again when the cache was emptied since.
    void refreshTables() const;
    const engine::VariantList* animalTable() const {
        refreshTables();
        return _animalTable;
    }
    const engine::VariantList* animalExpTable() const {
        refreshTables();
        return _animalExpTable;
    }
    const engine::VariantList* animalLevelUpTable() const {
        refreshTables();
        return _animalLevelUpTable;
    }
    const engine::VariantList* equipmentTable() const {
        refreshTables();
        return _equipmentTable;
    }
    const engine::VariantList* equipmentSetEffectTable() const {
        refreshTables();
        return _equipmentSetEffectTable;
    }
    const engine::VariantList* vipTable() const {
        refreshTables();
        return _vipTable;
    }
    const engine::VariantList* playerExpTable() const {
        refreshTables();
        return _playerExpTable;
    }
    const engine::VariantMap* attributeTable() const {
        refreshTables();
        return _attributeTable;
    }
    const engine::VariantList* materialTable() const {
        refreshTables();
        return _materialTable;
    }
    unsigned _tablesGeneration = 0;
    const engine::VariantList* _animalTable = nullptr;
    const engine::VariantList* _animalExpTable = nullptr;
    const engine::VariantList* _animalLevelUpTable = nullptr;
    const engine::VariantList* _equipmentTable = nullptr;
    const engine::VariantList* _equipmentSetEffectTable = nullptr;
    const engine::VariantList* _vipTable = nullptr;
    const engine::VariantList* _playerExpTable = nullptr;
    const engine::VariantMap* _attributeTable = nullptr;
    const engine::VariantList* _materialTable = nullptr;
    mutable AttributeBandCache _bandSteps;
    mutable AnimalAttributeCache _attributeValues;

    NetSceneEvents* _sceneEvents = nullptr;
    std::function<void(const engine::VariantList&)> _challengeInfoLoader;

    // --- profile ---
    std::string _nickname;
    int _playerExp = 0;
    std::string _facebookID;
    std::string _facebookName;
    bool _isVerify = false;
    int _tutorialMode = 0;
    int _totalLogin = 0;
    bool _firstLogin = false;
    int _loginBonusGroupID = 0;

    // --- currencies ---
    int _gold = 0;
    int _diamond = 0;
    int _feat = 0;
    int _riftCoin = 0;
    int _raidCard = 0;
    int _friendship = 0;

    // --- stamina and countdowns ---
    int _energy = 0;
    int _energyTime = 0;
    int _skillPoint = 0;
    int _skillPointTime = 300;
    int _freeGoldDrawTime = 86400;
    int _freeDiamondDrawTime = 86400;
    int _leagueTime = 0;
    int _marketEventTime = 0;
    int _levelEventTime = 0;
    int _summonEventTime = 0;
    int _purchaseEventTime = 0;
    engine::VariantList _refreshTimers;

    // --- VIP and purchases ---
    int _vipExp = 0;
    int _vipDays = 0;
    int _firstPurchaseFlags = 0;
    bool _didPurchase = false;

    // --- adventure progress ---
    int _unlockWorld = 0, _unlockStage = 0, _unlockLevel = 0;
    int _unlockEliteWorld = 0, _unlockEliteStage = 0, _unlockEliteLevel = 0;
    int _lastWorld = 0, _lastStage = 0, _lastLevel = 0;
    int _lastEliteWorld = 0, _lastEliteStage = 0, _lastEliteLevel = 0;
    engine::VariantMap _stageStars;
    engine::VariantMap _eliteStars;
    int _perfectKill = 0;
    int _perfectKillToAdd = 0;

    // --- draws and markets ---
    bool _eventDrawEnabled = false;
    int _eventDrawCost = 0;
    int _eventDrawPictureID = 0;
    engine::VariantList _vipDrawTodayList;
    engine::VariantList _vipDrawWeekList;
    engine::VariantList _blackMarketList;
    engine::VariantList _riftMarketList;

    // --- tutorial ---
    engine::VariantList _tutorialSteps;
    int _duelTutorialStep = 0;
    int _riftTutorialStep = 0;
    int _materialTutorialStep = 0;
    int _eliteTutorialStep = 0;
    int _blackMarketTutorialStep = 0;
    int _exploreTutorialStep = 0;

    // --- duel and league ---
    int _duelTimes = 0;
    int _duelCupCount = 0;
    int _duelSearchCost = 0;
    int _duelGroup = 0;
    int _seasonID = 0;
    bool _newDuelReport = false;
    engine::VariantList _leagueAwardList;
    engine::VariantList _championAward;

    // --- collections ---
    engine::VariantList _animalList;
    int _maxAnimalCount = 0;
    engine::VariantList _reformableList;
    float _fuseBookViewPercent = 0.0f;
    engine::VariantList _equipmentList;
    int _maxEquipmentCount = 0;
    engine::VariantList _materialList;
    engine::VariantList _friendList;
    int _maxFriendCount = 0;
    engine::VariantList _teamList;
    engine::VariantList _leaderList;
    engine::VariantList _mailList;
    engine::VariantList _randomFriendList;
    engine::VariantList _facebookFriendList;

    NetManager* _net = nullptr;
};
