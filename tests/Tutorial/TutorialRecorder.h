#pragma once
// Tells which tutorial trigger checks an event makes, through the real
// manager: expect() lays out a main step table in which the page at index k
// of a branch's current step waits for the k-th expected (id, branch) pair,
// so the page index after the event counts how many of the expected checks
// came, in that order. Pages show nothing (there is no layout for them);
// without a current scene the recorder gives the scene switch one, since
// the manager passes no page over without a scene to lay it on.

#include <gtest/gtest.h>

#include <vector>

#include "Core/Frame/SceneManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Scene.h"

class TutorialRecorder {
public:
    explicit TutorialRecorder(bool running = false) {
        setRunning(running);
        TutorialManager::getInstance()->setCheckObserver([this](int flag, int branch) {
            _checks.push_back(TutorialTrigger{flag, branch});
        });
    }
    ~TutorialRecorder() {
        TutorialManager* tutorial = TutorialManager::getInstance();
        tutorial->setCheckObserver({});
        tutorial->setMainStepTable({});
        tutorial->setIsTutorialRunning(false);
        if (_scene && SceneManager::getInstance()->getNowScene() == _scene.get())
            SceneManager::getInstance()->setNowScene(nullptr);
    }
    TutorialRecorder(const TutorialRecorder&) = delete;
    TutorialRecorder& operator=(const TutorialRecorder&) = delete;

    void setRunning(bool running) {
        _running = running;
        TutorialManager::getInstance()->setIsTutorialRunning(running);
    }
    bool running() const { return _running; }

    // Page index 0, the running flag kept; the pairs wait in this order.
    void expect(const std::vector<TutorialTrigger>& pairs) {
        _expected = pairs;
        engine::VariantList branches;
        for (int branch = 0; branch < TutorialManager::kBranchCount; ++branch) {
            const int step = PlayerManager::getInstance()->getPlayerTutorialStep(branch);
            if (step < 0) {
                ADD_FAILURE() << "branch " << branch << " is at step " << step;
                return;
            }
            engine::VariantList pages;
            for (const TutorialTrigger& pair : pairs) {
                engine::VariantMap page{{"QelName", "TutorialRecorderPage"}, {"NeedContinue", false}};
                if (pair.branch == branch) page["ActiveFlag"] = pair.id;
                pages.push_back(page);
            }
            engine::VariantList steps(static_cast<std::size_t>(step) + 1, engine::Variant(engine::VariantList{}));
            steps.back() = pages;
            branches.push_back(steps);
        }
        ensureScene();
        TutorialManager* tutorial = TutorialManager::getInstance();
        tutorial->setMainStepTable(branches);
        tutorial->resetTutorialManager();
        tutorial->setIsTutorialRunning(_running);
        _checks.clear();
    }
    // The branch current as after a matched trigger: page index 1, and
    // `more` pages of its step follow (they show nothing).
    void makeCurrent(int branch, unsigned more) {
        const int step = PlayerManager::getInstance()->getPlayerTutorialStep(branch);
        ASSERT_GE(step, 0);
        engine::VariantList pages{engine::VariantMap{{"QelName", "TutorialRecorderPage"}, {"ActiveFlag", 99}}};
        for (unsigned i = 0; i < more; ++i)
            pages.push_back(engine::VariantMap{{"QelName", "TutorialRecorderPage"}, {"NeedContinue", false}});
        engine::VariantList steps(static_cast<std::size_t>(step) + 1, engine::Variant(engine::VariantList{}));
        steps.back() = pages;
        engine::VariantList branches(static_cast<std::size_t>(branch) + 1, engine::Variant(engine::VariantList{}));
        branches.back() = steps;
        ensureScene();
        TutorialManager* tutorial = TutorialManager::getInstance();
        tutorial->setMainStepTable(branches);
        tutorial->resetTutorialManager();
        tutorial->checkTutorialForActiveFlag(99, branch);
        tutorial->setIsTutorialRunning(_running);
        _checks.clear();
        ASSERT_EQ(tutorial->getPageIndex(), 1u);
    }
    // How many of the expected checks came, in order.
    unsigned matched() const { return TutorialManager::getInstance()->getPageIndex(); }
    // Exactly the expected checks came, in order, and no other.
    bool allCame() const { return matched() == _expected.size() && _checks == _expected; }
    // Every check the manager was asked for since expect(), matched or not.
    const std::vector<TutorialTrigger>& checks() const { return _checks; }

private:
    void ensureScene() {
        if (SceneManager::getInstance()->getNowScene()) return;
        _scene = engine::RefPtr<engine::Scene>(engine::Scene::create());
        SceneManager::getInstance()->setNowScene(_scene.get());
    }

    bool _running = false;
    std::vector<TutorialTrigger> _expected;
    std::vector<TutorialTrigger> _checks;
    engine::RefPtr<engine::Scene> _scene;
};
