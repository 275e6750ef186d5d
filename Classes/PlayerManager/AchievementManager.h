#pragma once
// Achievement progress as the server last reported it: per achievement the
// progress value and the number of levels whose reward was claimed, the
// queue of banners announced by the completion push, and whether some reward
// is waiting (the badges of the home page, the achievement and daily-quest
// screens and the navigator). The achievement index is the row index of
// "AchievementList.plist"; every list here is indexed by it.
//
// An engine node that is never added to a scene: the constructor registers
// managerCheck with the director's scheduler every 1.0 s (not paused) and
// the destructor removes it. Main thread only; nothing is locked.
//
// Ownership: getInstance() creates the process-wide manager on first use and
// never destroys it (tests build their own with new and release them). The
// manager owns its lists; the presenter is a copy held until replaced.
//
// Lenient reads: rows past the end of a shorter progress or reward-step list
// read as 0; a push or a setter whose index lies outside its list is logged
// and ignored.

#include <functional>

#include "Core/Singleton.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class AchievementManager : public engine::Node, public Singleton<AchievementManager> {
public:
    static constexpr const char* kAchievementTable = "AchievementList.plist";
    static constexpr float kCheckInterval = 1.0f;

    // Shows the banner of (index, value); false while one still stands, so
    // the entry waits for the next check. The scene switch provides it
    // (SceneManager::showAchievementIndicator); until one is set no banner
    // can be shown and the queue keeps every entry.
    using IndicatorPresenter = std::function<bool(int index, int value)>;

    AchievementManager();
    ~AchievementManager() override;

    void setIndicatorPresenter(IndicatorPresenter presenter) { _presenter = std::move(presenter); }

    // The "achievementlist" and "rewardlist" of MSG_ACHIEVEMENT_LIST.
    void setupAchievementStep(const engine::VariantList& list) { _progress = list; }
    void setupRewardStep(const engine::VariantList& list) { _rewardSteps = list; }

    // 0 for an index outside the list.
    int getAchievementStep(int index) const;
    int getRewardStep(int index) const;
    void setAchievementStep(int index, int value);
    void setRewardStep(int index, int value);

    // Rows of "AchievementList.plist"; a row outside the table reads empty.
    int getAchievementCount() const;
    engine::VariantMap getAchievementDesc(int index) const;

    // One entry [index, value] of MSG_ACHIEVEMENT_NOTIFY: records the value
    // as the progress and queues the banner. An entry that is not a list of
    // two, or whose index lies outside the progress list, is ignored.
    void appendAchievementNotify(const engine::VariantList& entry);
    // Waiting banners, oldest first.
    const engine::VariantList& getNotifyQueue() const { return _queue; }

    // True when some row has reached more levels than its claimed steps.
    bool hasNewAchievement() const;

    // Levels of a requirement list reached by value: the number of leading
    // elements that are <= value.
    static int countReachedLevels(const engine::VariantList& requirements, int value);
    // The level a banner shows for value: index of the last element passed
    // while value >= element; 0 below the first, the last index above all.
    static int shownLevel(const engine::VariantList& requirements, int value);

    // The scheduled check: offers the oldest queued banner to the presenter
    // and drops it once shown. The argument is not used.
    void managerCheck(float dt);

private:
    static int readElement(const engine::VariantList& list, int index);
    bool writeElement(engine::VariantList& list, int index, int value, const char* caller);

    engine::VariantList _progress;
    engine::VariantList _rewardSteps;
    engine::VariantList _queue;
    IndicatorPresenter _presenter;
};
