#pragma once
// Daily quests: the server's quest entries [quest id, progress, state]
// (state 0 in progress, 1 completed with the reward waiting, 2 reward
// taken), the banners announced by the completion push, and the 31 battle
// counters that the fighters, buffs and the battle layer feed during a fight
// and that the result screens upload for the battle quests
// (MSG_QUEST_BATTLE_UPLOAD {"list": getQuestBattleUploadData()}).
//
// Counter indices: 0-2 kills in adventure worlds 0-2, 3 kills in a duel;
// 4-7 the same for enemies frozen or airborne at death; 8-11 the same for a
// last hit of damage type 5; 12-14 kills in worlds 0-2 while the player's
// side is in rage; 15-17 bosses killed in worlds 0-2; 18 paralyze and 20 stun
// buffs set on enemies; 21 enemies frozen; 22 the player's combo hits;
// 24 life healed on the player's fighters; 25-29 world 3 versions of 0, 4,
// 8, 12 and 15; 30 bosses killed in any adventure world; 19 and 23 unused.
//
// An engine node that is never added to a scene: the constructor registers
// managerCheck with the director's scheduler every 1.0 s (not paused) and
// the destructor removes it. Main thread only; nothing is locked.
//
// Ownership: getInstance() creates the process-wide manager on first use and
// never destroys it (tests build their own with new and release them). The
// manager owns its lists; the presenter is a copy held until replaced.

#include <functional>

#include "Core/Singleton.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class DailyQuestManager : public engine::Node, public Singleton<DailyQuestManager> {
public:
    static constexpr const char* kQuestTable = "DailyQuestList.plist";
    static constexpr int kBattleCounterCount = 31;
    // "QuestType" of the quests whose counter the client uploads.
    static constexpr int kBattleQuestType = 1;
    static constexpr int kStateInProgress = 0;
    static constexpr int kStateCompleted = 1;
    static constexpr int kStateRewardTaken = 2;
    static constexpr float kCheckInterval = 1.0f;

    // Shows the banner of a quest; false while one still stands, so the id
    // waits for the next check. The scene switch provides it
    // (SceneManager::showQuestIndicator); until one is set no banner can be
    // shown and the queue keeps every id.
    using IndicatorPresenter = std::function<bool(int questID)>;

    DailyQuestManager();
    ~DailyQuestManager() override;

    void setIndicatorPresenter(IndicatorPresenter presenter) { _presenter = std::move(presenter); }

    // --- battle counters
    // All 31 become 0 (every adventure or duel battle starts from zero).
    void resetQuestBattleData();
    // An index outside 0..30 is a failed assertion and changes nothing.
    void addBattleData(int index, int amount);
    // 0 for an index outside 0..30.
    int getBattleData(int index) const;
    // [["QuestRequireType", counter], ...] for every listed quest whose row
    // (found by "QuestID") has "QuestType" 1, in list order. Quests without
    // a row and counter indices outside 0..30 are skipped.
    engine::VariantList getQuestBattleUploadData() const;

    // --- quest entries
    // The "list" of MSG_QUEST_LIST. Entries that are not lists of at least
    // three values are dropped with a log line.
    void setupQuestInfoList(const engine::VariantList& list);
    // Copy of the first entry of the quest, or an empty list.
    engine::VariantList getQuestInfo(int questID) const;
    // Copy of the first row of "DailyQuestList.plist" with that "QuestID",
    // or an empty map.
    engine::VariantMap getQuestDesc(int questID) const;

    // The completion push: state 1 on every entry of the quest ([questID, 0,
    // 1] is appended when none is listed), then the banner is queued.
    void appendQuestNotify(int questID);
    // State 2 on every entry of the quest (the reward was taken).
    void finishQuest(int questID);
    // Removes the first entry of the quest (an expired quest).
    void removeQuest(int questID);
    // True when some entry has state 1.
    bool hasNewQuest() const;
    // Waiting banners (quest ids), oldest first.
    const engine::VariantList& getNotifyQueue() const { return _queue; }

    // The scheduled check: offers the oldest queued banner to the presenter
    // and drops it once shown. The argument is not used.
    void managerCheck(float dt);

private:
    void setStateOfQuest(int questID, int state);

    engine::VariantList _battleData;
    engine::VariantList _questInfo;
    engine::VariantList _queue;
    IndicatorPresenter _presenter;
};
