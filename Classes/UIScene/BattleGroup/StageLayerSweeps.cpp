// The stage pop-up's sweeps and elite-attempt purchase. Missing energy,
// attempts and cards are answered here before anything is sent; the
// ten-run sweep leaves the attempt check to the server.

#include "Core/Frame/HubScene.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/BattleGroup/StageLayer.h"

namespace {

constexpr int kTenRuns = 10;
// More attempts than this are a full count: nothing to buy.
constexpr int kFullEliteAttempts = 2;

}  // namespace

void StageLayer::raidPress(engine::Ref*) { raidWithCount(1); }
void StageLayer::raid3Press(engine::Ref*) { raidWithCount(3); }
void StageLayer::raid10Press(engine::Ref*) { raidWithCount(kTenRuns); }

// The checks run in the order attempts, energy, cards. The first shortage opens its own dialog and
// ends the press, so a player short of two things sees one dialog at a time. Nothing happens
// unless the net state is idle, which keeps a second press from sending another request.
void StageLayer::raidWithCount(int runs) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController* sound = SoundController::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    if (runs != kTenRuns && _stageType == STAGE_TYPE_ELITE && _eliteAttempts < runs) {
        sound->playUIButtonCancelSound();
        if (_scene) _scene->showEliteCountDialog();
        return;
    }
    // Energy must cover the whole sweep: three runs at a cost of 8 need 24, so 23 opens the dialog
    // and 24 passes.
    if (player->getPlayerEnergy() < runs * _energyCost) {
        sound->playUIButtonCancelSound();
        if (_scene) _scene->showEnergyDialog(true);
        return;
    }
    // One card is needed per run, so exactly three cards are enough for three runs. The key sent
    // packs the stage's place: world 2, stage 3, level 1 gives 20301.
    if (player->getRaidCard() >= runs) {
        sendNetMessage(
            MSG_RAID,
            engine::VariantMap{{"stageid", getStageKey()}, {"raid", runs}, {"type", static_cast<int>(_stageType)}});
        return;
    }
    sound->playUIButtonOKSound();
    if (_scene) _scene->showLackRaidCardDialog(runs, getStageKey(), _stageType);
}

void StageLayer::rechargePress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE || !_scene) return;
    // Three attempts or more open the full dialog; two or fewer open the refresh dialog, which is
    // handed this layer.
    if (_eliteAttempts > kFullEliteAttempts)
        _scene->showEliteCountFullDialog();
    else
        _scene->showEliteRefreshDialog(getStageKey(), this);
}

void StageLayer::takeRaid(const engine::VariantMap& body) {
    PlayerManager* player = PlayerManager::getInstance();
    // The player's present counts are passed as defaults, for a reply that lacks these fields.
    player->setDiamond(replies::intOf(body, "jewel", player->getPlayerDiamond()));
    player->setRaidCard(replies::intOf(body, "raidcard", player->getRaidCard()));
    recordLastBattleByFinalID(getStageKey());
    SceneManager::getInstance()->changeRaidResultScene(replies::listOf(body, "raidlist"), _stageType, getStageKey());
}
