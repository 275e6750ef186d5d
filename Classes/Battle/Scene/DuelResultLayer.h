#pragma once
// The duel result page. It reports the duel (MSG_DUEL_RESULT with the
// opponent and the win flag as a JSON boolean) and the daily-quest battle
// counters (MSG_QUEST_BATTLE_UPLOAD), takes both replies in any order, each
// once, then runs "play_prepare", whose "prepareEnd" starts the cup count
// (DuelResultCup) and the league emblem (DuelResultLeague). When the count
// ends, a rise to a league promotes the player (outside the publisher's
// edition, which shows no league pad) and the tap is allowed once the
// promotion has played; without a rise at once. The tap leaves for the hub
// (result type 1, the arena) and resets the duel record. A reply with
// "errno" goes to the fatal-error path and is not counted: nothing follows.
//
// Children by tag: 0 the win banner, 1 the loss banner, 2 the cup pad (its
// child 0 the cup label), 3 the league pad.
//
// Ownership: built from "Layer_DuelResultLayer_%s.uilx" with the result scene
// as owner, a child of the scene (tag 0); the scene is not owned. The touch
// listener is registered for the page and removed with it. Main thread only.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class DuelResultCup;
class DuelResultLeague;
class ResultScene;

class DuelResultLayer : public engine::Layer, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kWinTag = 0, kLoseTag = 1, kCupTag = 2, kLeagueTag = 3 };
    static constexpr int kReplyCount = 2;

    static DuelResultLayer* create();
    ~DuelResultLayer() override;

    virtual bool getIsWin() const { return IsWin; }
    virtual void setIsWin(bool win) { IsWin = win; }

    void setupWithScene(ResultScene* scene);
    void updateResultWaiting(float dt);
    // The cup pad's count has ended.
    void cupEnd();
    // The league pad's promotion has played.
    void promoteOver();
    void playClickNext();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;

    ResultScene* getResultScene() const { return _scene; }
    int getLeagueRise() const { return _leagueRise; }
    int getOldCup() const { return _oldCup; }
    int getAddCup() const { return _addCup; }
    bool getCanTap() const { return _canTap; }
    int getReplyCount() const { return _replyCount; }
    DuelResultCup* getCupPad() const;
    DuelResultLeague* getLeaguePad() const;

private:
    void prepareEnd();

    ResultScene* _scene = nullptr;
    int _leagueRise = -1;
    int _oldCup = 0;
    int _addCup = 0;
    bool _canTap = false;
    int _replyCount = 0;
    bool IsWin = false;
    unsigned _taken = 0;  // one bit per reply
    bool _left = false;
};
