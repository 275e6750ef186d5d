#pragma once
// The settlement of a won challenge: MSG_STAGE_RESULT in its challenge form
// (the level as stage * 100 + level, the three chest counts and the picked
// gold, type 5), then, with the reply, the challenge progress, the rewards
// credited to the player state and the challenge page. An "errno" reply goes
// to the fatal-error path with nothing credited. The node stays in the scene
// after the page is shown; later frames find no further reply.
//
// Ownership: an invisible child of the result scene; the scene is not owned.
// Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class ResultScene;

class ChallengeResultNode : public engine::Node {
public:
    static constexpr int kChallengeType = 5;

    static ChallengeResultNode* create();

    void setupWithScene(ResultScene* scene);
    void updateResultWaiting(float dt);

    // The request body for the running challenge.
    static engine::VariantMap stageResultBody();
    ResultScene* getResultScene() const { return _scene; }

private:
    ResultScene* _scene = nullptr;
};
