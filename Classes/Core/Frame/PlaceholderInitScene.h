#pragma once
// The start-up scene used until the start-up module registers its own with
// SceneManager::setStartupSceneFactory: an empty scene that logs its arrival
// and keeps the re-entry flag.
//
// Ownership: as every scene, the director's once running.

#include "Core/Frame/StartupScene.h"
#include "engine/scene/Scene.h"

class PlaceholderInitScene : public engine::Scene, public StartupScene {
public:
    static PlaceholderInitScene* create();

    void prepareScene() override;
    void setReEnter(bool reEnter) override { _reEnter = reEnter; }
    bool getReEnter() const override { return _reEnter; }
    bool needReset() override { return false; }

private:
    bool _reEnter = false;
};
