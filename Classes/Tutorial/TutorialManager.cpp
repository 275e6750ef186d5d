/*
 * Picks the tutorial branch to play, shows its pages one at a time and moves its step on. After
 * resetPlist has loaded the table and resetTutorialManager has chosen a branch, a matching trigger
 * in checkTutorialForActiveFlag leads to startTutorialPage; stopTutorialPage closes the page and
 * may complete the step and show the next one. These calls share the branch and the page index,
 * while the step is read from PlayerManager each time. Feature introductions go through
 * startFeaturePage, which replaces the shown page but leaves branch and index alone.
 */
#include "Tutorial/TutorialManager.h"

#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialLayer.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutDocumentCache.h"
#include "engine/scene/Scene.h"

namespace {

// Branch 0 can rest at any of these steps; every other branch has a single rest step.
const char* const kRestStepKeys[] = {"REST_TEACH_STEP",   "REST_TEACH_STEP_2", "REST_TEACH_STEP_3", "REST_TEACH_STEP_4",
                                     "REST_TEACH_STEP_5", "REST_TEACH_STEP_6", "REST_TEACH_STEP_7"};

int constant(const std::string& name) { return DataManager::getInstance()->getConstantParam(name).asInt(); }

// The maximum is exclusive: a branch whose step has reached it is finished. Branch 3, for example,
// reads "MAX_BRANCH_3_TEACH_STEP".
int maximumOf(int branch) {
    if (branch == 0) return constant("MAX_TEACH_STEP");
    return constant("MAX_BRANCH_" + std::to_string(branch) + "_TEACH_STEP");
}

// resetTutorialManager passes over a branch at a rest step, but checkTutorialForActiveFlag does
// not ask and can still show a page of it.
bool isRestStep(int branch, int step) {
    if (branch == 0) {
        for (const char* key : kRestStepKeys)
            if (constant(key) == step) return true;
        return false;
    }
    return constant("REST_BRANCH_" + std::to_string(branch) + "_TEACH_STEP") == step;
}

int stepOf(int branch) { return PlayerManager::getInstance()->getPlayerTutorialStep(branch); }

}  // namespace

// ------------------------------------------------------------------ tables

void TutorialManager::resetPlist() {
    const std::string name =
        DataManager::getFinalFileName(kMainStepTable, PlayerManager::getInstance()->getTutorialMode());
    _mainSteps = DataManager::getInstance()->getArrayByFileName(name);
}

// The table is nested as branch, step, page. The result points into _mainSteps, so it must not be
// kept across resetPlist or setMainStepTable.
const engine::VariantList* TutorialManager::pagesOfStep(int branch, int step) const {
    if (branch < 0 || step < 0 || static_cast<std::size_t>(branch) >= _mainSteps.size()) return nullptr;
    const engine::VariantList& steps = _mainSteps[static_cast<std::size_t>(branch)].asList();
    if (static_cast<std::size_t>(step) >= steps.size()) return nullptr;
    return &steps[static_cast<std::size_t>(step)].asList();
}

// ----------------------------------------------------------- branch choice

void TutorialManager::resetTutorialManager() {
    _pageIndex = 0;
    _currentBranch = -1;
    // The first match wins. If branch 0 is at a rest step and branch 1 is at step 2 with a maximum
    // of 5 and not resting, branch 1 becomes current.
    for (int branch = 0; branch < kBranchCount; ++branch) {
        const int step = stepOf(branch);
        if (step < maximumOf(branch) && !isRestStep(branch, step)) {
            _isTutorialRunning = true;
            _currentBranch = branch;
            return;
        }
    }
    // No branch is playable, and _currentBranch stays -1, the value addTeachStep and
    // stopTutorialPage test for.
    _isTutorialRunning = false;
}

bool TutorialManager::checkTutorialForActiveFlag(int flag, int branch) {
    if (_checkObserver) _checkObserver(flag, branch);
    if (branch < 0 || branch >= kBranchCount) return false;
    // The shared page index applies even if this branch is not the current one: at index 1, the
    // second page of its step is the one compared.
    const engine::VariantList* pages = pagesOfStep(branch, stepOf(branch));
    if (!pages || _pageIndex >= pages->size()) return false;
    const engine::VariantMap& page = (*pages)[_pageIndex].asMap();
    if (!page.count("ActiveFlag") || page.at("ActiveFlag").asInt() != flag) return false;
    // Must be set first, because startTutorialPage looks up its page through _currentBranch.
    _currentBranch = branch;
    startTutorialPage();
    // Reports that the trigger matched, even if the page itself could not be shown.
    return true;
}

// ------------------------------------------------------------------- pages

engine::Scene* TutorialManager::nowScene() { return SceneManager::getInstance()->getNowScene(); }

void TutorialManager::removeShownPage() {
    engine::Scene* scene = nowScene();
    if (!scene) return;
    engine::Node* shown = scene->getChildByTag(kPageTag);
    if (!shown) return;
    // The page may be running its own handler; the pool frees it after.
    shown->retain();
    shown->autorelease();
    scene->removeChild(shown, true);
}

std::string TutorialManager::layoutFileOf(const engine::VariantMap& page) {
    const engine::Variant& name = engine::lookup(page, "QelName");
    if (!name.isString() || name.asString().empty()) {
        ENGINE_WARN("Tutorial: a page record without \"QelName\"");
        return {};
    }
    const std::string text = name.asString();
    if (text.find('/') != std::string::npos || text.find('\\') != std::string::npos ||
        text.find("..") != std::string::npos) {
        ENGINE_WARN("Tutorial: refused the page name \"%s\"", text.c_str());
        return {};
    }
    // The UI name selects the layout variant: "Guide" with the UI name "A" gives "Guide_A.uilx".
    return text + "_" + DataManager::getInstance()->getUIName() + ".uilx";
}

bool TutorialManager::showPage(const engine::VariantMap& page, const std::string& fileName) {
    engine::Scene* scene = nowScene();
    if (!scene || fileName.empty()) return false;
    engine::Node* root = LayoutManager::readNodeGraph(fileName, nullptr, pageLayouts());
    auto* tutorialPage = dynamic_cast<TutorialLayer*>(root);
    if (!tutorialPage) {
        ENGINE_WARN("Tutorial: %s is no tutorial page", fileName.c_str());
        return false;
    }
    // Done before addChild, so the page already has its flags when it becomes part of the scene.
    tutorialPage->setupWithTutorialDesc(page);
    scene->addChild(tutorialPage, kPageZOrder, kPageTag);
    return true;
}

engine::LayoutDocumentCache* TutorialManager::pageLayouts() {
    // Never destroyed: it retains frames the last page resolved.
    static auto* cache = new engine::LayoutDocumentCache();
    cache->dropChangedFiles();
    return cache;
}

void TutorialManager::startTutorialPage() {
    // Comes before the checks, so the old page goes away even when there is no next one to show.
    removeShownPage();
    const engine::VariantList* pages = pagesOfStep(_currentBranch, stepOf(_currentBranch));
    if (!pages || _pageIndex >= pages->size() || !nowScene()) return;
    const engine::VariantMap& page = (*pages)[_pageIndex].asMap();
    const std::string fileName = layoutFileOf(page);
    const bool shown = showPage(page, fileName);
    // A page that could not be shown is passed over like a shown one.
    ++_pageIndex;
    // The index has already moved on, so the first page of a step is logged as 1.
    if (shown) ENGINE_LOG("Tutorial: %s step:%d", fileName.c_str(), static_cast<int>(_pageIndex));
}

void TutorialManager::stopTutorialPage() { removeShownPage(); }

void TutorialManager::stopTutorialPage(bool nextPage, bool stepDone) {
    removeShownPage();
    // Completing the step comes before the page lookup, because addTeachStep sets the index to 0
    // and may change the branch. Closing a page of step 4 at index 2 thus goes on with the first
    // page of step 5, if the same branch stays current.
    if (stepDone) {
        addTeachStep();
        if (isTutorialFinish()) trackFinish();
    }
    if (!nextPage || _currentBranch < 0) return;
    const engine::VariantList* pages = pagesOfStep(_currentBranch, stepOf(_currentBranch));
    if (pages && _pageIndex < pages->size()) startTutorialPage();
}

void TutorialManager::addTeachStep() {
    if (_currentBranch >= 0) {
        PlayerManager::getInstance()->setPlayerTutorialStep(stepOf(_currentBranch) + 1, _currentBranch);
    } else {
        ENGINE_WARN("Tutorial: a step completed with no branch current");
    }
    // Moves to the next playable branch when the new step is a rest step or the maximum.
    resetTutorialManager();
}

bool TutorialManager::isTutorialFinish() { return stepOf(0) >= maximumOf(0); }

void TutorialManager::trackFinish() {
    if (_finishTracker)
        _finishTracker();
    else
        ThirdPartySDKManager::getInstance()->trackTutorialFinishEvent();
}

// --------------------------------------------------------- feature starters

void TutorialManager::startFeaturePage(const char* table, int row) {
    if (_featureObserver) _featureObserver(table, row);
    // The shown page is closed before the row is checked, so a bad row still leaves the scene
    // without a page.
    removeShownPage();
    const engine::VariantList& rows = DataManager::getInstance()->getArrayByFileName(table);
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        ENGINE_WARN("Tutorial: %s has no row %d", table, row);
        return;
    }
    const engine::VariantList& pages = rows[static_cast<std::size_t>(row)].asList();
    if (pages.empty()) {
        ENGINE_WARN("Tutorial: row %d of %s has no page", row, table);
        return;
    }
    // Only the first record of the row is used, whatever else the row holds.
    const engine::VariantMap& page = pages.front().asMap();
    showPage(page, layoutFileOf(page));
}

// The step serves directly as the row number and is not advanced here; the next four starters work
// the same way.
void TutorialManager::startDuelTutorialPage() {
    startFeaturePage(kDuelTable, PlayerManager::getInstance()->getDuelTutorialStep());
}
void TutorialManager::startBlackMarketTutorial() {
    startFeaturePage(kBlackMarketTable, PlayerManager::getInstance()->getBlackMarketTutorialStep());
}
void TutorialManager::startRiftTutorialStep() {
    startFeaturePage(kRiftTable, PlayerManager::getInstance()->getRiftTutorialStep());
}
void TutorialManager::startMaterialTutorialStep() {
    startFeaturePage(kMaterialTable, PlayerManager::getInstance()->getMaterialTutorialStep());
}
void TutorialManager::startEliteTutorialStep() {
    startFeaturePage(kEliteTable, PlayerManager::getInstance()->getEliteTutorialStep());
}
// The caller names the row here, so no step is read from PlayerManager.
void TutorialManager::startBossTutorialStep(int dialogId) { startFeaturePage(kBossStoryTable, dialogId); }
