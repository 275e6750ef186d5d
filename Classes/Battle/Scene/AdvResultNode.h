#pragma once
// The settlement of a won adventure battle (normal, elite, material, event
// and tutorial stages). It keeps the best stars, then sends MSG_STAGE_RESULT,
// MSG_MAIL_LIST, MSG_FRIEND_LIST, MSG_FACEBOOK_FRIEND_LIST and
// MSG_QUEST_BATTLE_UPLOAD together and takes their replies in any order, each
// once. The stage reply is credited to the player state (experience, gold
// with the perfect-kill and Facebook bonuses, feat, energy, goods, tutorial
// step, unlocked stages, challenge progress) as it is taken. Once all five are
// in, the scene shows the adventure page and the node removes itself. A reply
// with "errno" goes to the fatal-error path and is not counted, so no page
// follows.
//
// Ownership: an invisible child of the result scene; the scene is not owned.
// Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class ResultScene;

class AdvResultNode : public engine::Node {
public:
    static constexpr int kReplyCount = 5;

    static AdvResultNode* create();

    virtual ResultScene* getM_scene() const { return M_scene; }
    virtual void setM_scene(ResultScene* scene) { M_scene = scene; }

    void setupWithScene(ResultScene* scene);
    void updateResultWaiting(float dt);
    // Stage keys: world * 10000 + stage * 100 + level.
    void checkBattleUnlock(int stageKey);
    void checkEliteBattleUnlock(int stageKey);

    // The "stageid" the stage result names for the running adventure.
    static int stageResultID();
    static engine::VariantMap stageResultBody();

    int getReplyCount() const { return _replyCount; }

private:
    void takeStageResult(const engine::VariantMap& reply);

    int _replyCount = 0;
    unsigned _taken = 0;  // one bit per message of the five
    engine::VariantList _items;
    int _gold = 0;
    int _perfectGold = 0;
    int _facebookGold = 0;
    int _exp = 0;
    int _feat = 0;
    ResultScene* M_scene = nullptr;
};
