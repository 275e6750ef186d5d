#pragma once
// The scripted guide of the first hours and the one-page feature
// introductions. The guide is cut into branches 0 (the main tutorial) to 11;
// each branch advances through teach steps kept in PlayerManager, and each
// step is a list of page records in the main step table. The manager knows
// the current branch, the page index (shared by every branch) of the next
// page to show, and whether the tutorial runs; it lays the page it shows over
// SceneManager's current scene under tag 145.
//
// A page is removed from its own handlers (a guide's press, a dialog's poll):
// the removed page stays in the release pool until the frame ends, so the
// handler may return through it; it must read nothing of itself afterwards.
//
// Ownership: a process-wide singleton, never destroyed; not a node. It owns a
// copy of the main step table; the six feature tables are read from the
// table cache at each use. Main thread only.

#include <functional>
#include <string>

#include "Core/Singleton.h"
#include "engine/base/Variant.h"

namespace engine {
class LayoutDocumentCache;
class Node;
class Scene;
}  // namespace engine

class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr int kPageTag = 145;
    static constexpr int kPageZOrder = 10000;
    static constexpr int kBranchCount = 12;
    static constexpr const char* kMainStepTable = "TutorialList.plist";
    static constexpr const char* kDuelTable = "PvpTutorialList.plist";
    static constexpr const char* kBlackMarketTable = "BlackMarketTutorialList.plist";
    static constexpr const char* kRiftTable = "RiftTutorialList.plist";
    static constexpr const char* kMaterialTable = "QuestLevelTutorialList.plist";
    static constexpr const char* kEliteTable = "EliteLevelTutorialList.plist";
    static constexpr const char* kBossStoryTable = "BossStoryList.plist";

    virtual bool getIsTutorialRunning() const { return _isTutorialRunning; }
    virtual void setIsTutorialRunning(bool running) { _isTutorialRunning = running; }
    virtual ~TutorialManager() = default;

    // The main step table of the player's tutorial mode, copied afresh.
    void resetPlist();
    // Page index 0; the lowest-numbered playable branch becomes current.
    void resetTutorialManager();

    // Shows the page of that branch waiting for this trigger id at the page
    // index; true when it matched. Does not test the running flag.
    bool checkTutorialForActiveFlag(int flag) { return checkTutorialForActiveFlag(flag, 0); }
    bool checkTutorialForActiveFlag(int flag, int branch);

    // Replaces the shown page by the page at the page index of the current
    // step and moves the index on.
    void startTutorialPage();
    // Closes the shown page; stepDone completes the current step, nextPage
    // shows the next page of the (new) current step when there is one.
    void stopTutorialPage(bool nextPage, bool stepDone);
    // Removes the shown page only.
    void stopTutorialPage();
    void addTeachStep();
    // Branch 0 has reached "MAX_TEACH_STEP".
    static bool isTutorialFinish();

    // The first page of the feature table's row at the feature's step (the
    // boss stories: row dialogId). Index, branch and running flag untouched.
    void startDuelTutorialPage();
    void startBlackMarketTutorial();
    void startRiftTutorialStep();
    void startMaterialTutorialStep();
    void startEliteTutorialStep();
    void startBossTutorialStep(int dialogId);

    // Plays a dialog event (0 to 16) on the now-scene: the tutorial battle,
    // pausing and driving the battle, opening and closing hub screens.
    // Others do nothing.
    void playDialogEvent(int event);

    int getCurrentBranch() const { return _currentBranch; }
    unsigned getPageIndex() const { return _pageIndex; }
    const engine::VariantList& getMainStepTable() const { return _mainSteps; }
    // Replaces the main step table resetPlist loaded (tests give their own).
    void setMainStepTable(engine::VariantList steps) { _mainSteps = std::move(steps); }

    // What a completed step calls once branch 0 is finished; empty restores
    // the publisher SDK's tutorial-finish event (tests listen here).
    void setFinishTracker(std::function<void()> tracker) { _finishTracker = std::move(tracker); }
    // Tests: told of every trigger check, matched or not, before it is made.
    void setCheckObserver(std::function<void(int flag, int branch)> observer) { _checkObserver = std::move(observer); }
    // Tests: told of every feature introduction asked for (its table and
    // row), before the row is looked up.
    void setFeatureObserver(std::function<void(const char* table, int row)> observer) {
        _featureObserver = std::move(observer);
    }

    // The layout file of a page record, or "" when its "QelName" is missing
    // or not a plain name (a separator or ".." would leave the layout folder).
    static std::string layoutFileOf(const engine::VariantMap& page);

private:
    friend class Singleton<TutorialManager>;
    TutorialManager() = default;

    // The page records of that branch's teach step, or null beyond the table.
    const engine::VariantList* pagesOfStep(int branch, int step) const;
    // Reads, sets up and adds the page; false when nothing could be shown.
    bool showPage(const engine::VariantMap& page, const std::string& fileName);
    // The page layouts parsed once per process (a battle shows its page
    // every time); a page is read again once its own file may have changed.
    static engine::LayoutDocumentCache* pageLayouts();
    void startFeaturePage(const char* table, int row);
    static engine::Scene* nowScene();
    static void removeShownPage();
    void trackFinish();

    int _currentBranch = -1;
    unsigned _pageIndex = 0;
    engine::VariantList _mainSteps;
    bool _isTutorialRunning = false;
    std::function<void()> _finishTracker;
    std::function<void(int, int)> _checkObserver;
    std::function<void(const char*, int)> _featureObserver;
};
