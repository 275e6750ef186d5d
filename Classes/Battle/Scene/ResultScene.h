#pragma once
// The scene after a battle, a lost battle's fail guide or a sweep. It hosts
// one result flow: an invisible settlement node that talks to the server,
// then the result page, then the hand-back to the hub through the scene
// switch. It loads the result pages' sprite sheets, plays the menu music and
// answers the back key with the host's exit question (the flow goes on).
//
// By ResultType: 0 the adventure settlement (AdvResultNode); 1 the duel page
// (DuelResultLayer); 3 the rift settlement (RiftResultNode); 5 the challenge
// settlement (ChallengeResultNode); 2 and 4 build nothing. Sweeps show
// RaidResultLayer. A duel scene whose page cannot be read, and a sweep
// scene whose page cannot be read, hand straight back to the hub once the
// scene is current, with the mode's record reset as its page would leave
// it, and nothing shown or credited.
//
// Children by tag: 0 the result page, 1 the assisting-friend prompt, 7 the
// instant-shop overlay.
//
// Ownership: the scene switch creates it; its children are owned through
// the scene graph (the page pointer is not an extra reference); the keyboard
// listener is retained until destruction. Main thread only.

#include "UIScene/StoreOverlayHost.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/KeyCode.h"
#include "engine/scene/Scene.h"

namespace engine {
class Event;
}
class AdvResultLayer;
class ChallengeResultLayer;
class RaidResultLayer;
class RiftResultLayer;
class DuelResultLayer;

class ResultScene : public engine::Scene, public StoreOverlayHost {
public:
    enum ChildTag { kPageTag = 0, kFriendTag = 1, kShopTag = 7 };
    // The kind shown after sweeps.
    static constexpr int kRaidKind = 4;
    static const char* const kSpriteSheets[7];

    static ResultScene* create();
    ~ResultScene() override;

    void prepareScene() override;

    // isWin matters to the duel and rift flows only.
    void setupSceneWithType(int type, bool isWin);
    void setupSceneWithRaidArray(const engine::VariantList& results, int stageType, int stageKey);

    // The adventure page, once the settlement has every reply.
    void showAdvResultLayer(int star, int gold, int perfectGold, int facebookGold, const engine::VariantList& items,
                            int exp, int feat);
    // The challenge and rift pages, once their settlement has its reply.
    void showChallengeResultLayer(int gold, const engine::VariantList& items, int exp, int feat);
    void showRiftResultLayer(int star, int gold, const engine::VariantList& items);
    // Replaces the page (tag 0) by the assisting-friend prompt (tag 1).
    void startResultFriendLayer(int star);
    // The prompt's answer to a full friend list of the player's own: nothing.
    void showFriendFullDialog() {}
    // Ends an adventure result: back to the hub with ResultType 0.
    void friendEnd();
    void removeInstantShop() override;

    int getResultType() const { return _resultType; }
    bool getIsWin() const { return _isWin; }
    AdvResultLayer* getAdvResultLayer() const { return _advResultLayer; }
    ChallengeResultLayer* getChallengeResultLayer() const { return _challengeResultLayer; }
    RiftResultLayer* getRiftResultLayer() const { return _riftResultLayer; }
    RaidResultLayer* getRaidResultLayer() const { return _raidResultLayer; }
    DuelResultLayer* getDuelResultLayer() const { return _duelResultLayer; }

private:
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    // The stand-in for the flows still to come: back to the hub at once.
    void returnWithoutFlow();
    void showDuelResultLayer();

    int _resultType = -1;
    bool _isWin = false;
    AdvResultLayer* _advResultLayer = nullptr;
    RiftResultLayer* _riftResultLayer = nullptr;
    RaidResultLayer* _raidResultLayer = nullptr;
    ChallengeResultLayer* _challengeResultLayer = nullptr;
    DuelResultLayer* _duelResultLayer = nullptr;
    bool _flowMissing = false;
    int _raidStageType = -1;
    int _raidStageKey = -1;
    engine::RefPtr<engine::EventListenerKeyboard> _keyboardListener;
};
