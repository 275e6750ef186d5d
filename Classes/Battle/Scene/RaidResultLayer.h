#pragma once
// The sweep page: the runs of one sweep shown one after the other on the
// shared short page, each credited to the player state when it is shown.
// A run that is not the last advances by itself 1.5 s (engine seconds of
// the per-frame update) after its chests are all open, skipping the page's
// exit; a tap on a finished page plays the exit first. The last run waits
// for the tap; its exit, or an empty run list at the first frame, hands
// back to the hub with the swept stage's number and StageType.
//
// Children by tag: 0 the page, 1 the run-title label.
//
// Ownership: built from "Layer_RaidResultLayer_%s.uilx", a child of the
// result scene (tag 0); the scene is not owned; the runs are a copy. The
// touch listener is removed with the holder. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class BaseResult;
class ResultScene;

class RaidResultLayer : public engine::Layer {
public:
    enum ChildTag { kPageTag = 0, kTitleTag = 1 };
    static constexpr float kAdvanceSeconds = 1.5f;

    static RaidResultLayer* create();
    ~RaidResultLayer() override;

    virtual ResultScene* getResultScene() const { return _scene; }
    virtual void setResultScene(ResultScene* scene) { _scene = scene; }

    void setupWithScene(ResultScene* scene, const engine::VariantList& runs, int stageType, int stageKey);
    // Shows and credits the run at the current index.
    void setupBase();
    void pauseLayer();
    void resumeLayer();
    bool isPaused() const { return _paused; }

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    BaseResult* getPage() const { return _page; }
    // The index of the next run to show.
    int getRunIndex() const { return _index; }

private:
    bool _paused = false;
    engine::VariantList _runs;
    int _index = 0;
    int _stageKey = 0;
    int _stageType = 0;
    float _finishedTime = 0.0f;
    BaseResult* _page = nullptr;
    ResultScene* _scene = nullptr;
    bool _handedBack = false;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // retained
};
