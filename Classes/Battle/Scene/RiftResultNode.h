#pragma once
// The settlement of a rift fight, won or lost: MSG_RIFT_RESULT with the rift
// loot counts, "iswin" as 1 or 0, both teams' remaining hit points (the own
// team in team order, every place of team 2; the enemies' written at their
// rift ids), so the damage carries over. After a win the reply's goods and
// stage gold are credited and the rift page is shown; after a loss the hub
// opens at once (result type 3). Either way the rift record is then reset
// and the node removes itself. An "errno" reply goes to the fatal-error path
// with nothing credited, and the node stays.
//
// An enemy whose rift id lies outside 0 to count - 1 gets no element of
// "enemypetlist" (logged).
//
// Ownership: an invisible child of the result scene; the scene is not owned.
// Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class ResultScene;

class RiftResultNode : public engine::Node {
public:
    static constexpr int kRiftTeam = 2;

    static RiftResultNode* create();

    virtual ResultScene* getResultScene() const { return _scene; }
    virtual void setResultScene(ResultScene* scene) { _scene = scene; }
    virtual bool getIsWin() const { return _isWin; }
    virtual void setIsWin(bool value) { _isWin = value; }

    void setupWithScene(ResultScene* scene);
    void updateResultWaiting(float dt);

    // The request body from the rift record and team 2.
    static engine::VariantMap riftResultBody(bool isWin);

private:
    ResultScene* _scene = nullptr;
    bool _isWin = false;
};
