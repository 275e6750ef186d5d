/*
 * Reports a finished challenge level and, once the reply arrives, applies it. setupWithScene sends
 * the body built by stageResultBody and starts a poll; updateResultWaiting returns early on each
 * pass until the network manager has the reply. A good reply flows into three shared managers
 * (challenge, tutorial, player) before the scene draws the result, so the page opens on state that
 * is already updated.
 */
#include "Battle/Scene/ChallengeResultNode.h"

#include "Battle/Scene/ResultScene.h"
#include "Core/Frame/SceneManager.h"
#include "GameModes/ChallengeManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kWaitKey = "challengeResultWaiting";

int intOf(const engine::VariantMap& map, const char* key) { return engine::lookup(map, key).asInt(); }

}  // namespace

ChallengeResultNode* ChallengeResultNode::create() { return engine::createAndInit<ChallengeResultNode>(); }

// Reads the running level and its loot counters from ChallengeManager, so it must run while that
// manager still holds the level.
engine::VariantMap ChallengeResultNode::stageResultBody() {
    ChallengeManager* challenge = ChallengeManager::getInstance();
    engine::VariantMap body;
    // Stage 3, level 7 gives 3 * 100 + 7 = 307. The number stays unambiguous while levels are
    // below 100.
    body["stageid"] = challenge->currentStageID * 100 + challenge->currentLevelID;
    // The order is the meaning here: gold, silver, wood, with no keys to tell them apart.
    body["list"] =
        engine::VariantList{challenge->getLevelLootChestGoldCount(), challenge->getLevelLootChestSilverCount(),
                            challenge->getLevelLootChestWoodCount()};
    body["battlegold"] = challenge->getLevelLootGoldCount();
    body["partner"] = -1;
    body["serverid"] = -1;
    body["star"] = -1;
    body["type"] = kChallengeType;
    return body;
}

void ChallengeResultNode::setupWithScene(ResultScene* scene) {
    _scene = scene;
    NetManager::getInstance()->sendMessage(MSG_STAGE_RESULT, stageResultBody());
    schedule([this](float dt) { updateResultWaiting(dt); }, 0.0f, kWaitKey);
}

void ChallengeResultNode::updateResultWaiting(float) {
    NetManager* net = NetManager::getInstance();
    // The arrival test comes first and short-circuits, so receieveMessage is not called while
    // nothing has come. The body is read after both return 1.
    if (net->newMessage(MSG_STAGE_RESULT) != 1 || net->receieveMessage(MSG_STAGE_RESULT) != 1) return;
    const engine::VariantMap& reply = net->getReceieveBody();
    // Checked before any manager is touched, so an error reply changes no player or challenge
    // state.
    if (reply.count("errno")) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, intOf(reply, "errno"));
        return;
    }
    PlayerManager* player = PlayerManager::getInstance();
    ChallengeManager::getInstance()->updateChallengeState(engine::lookup(reply, "challengestate").asList());
    engine::VariantList items = engine::lookup(reply, "list").asList();
    // One sum serves both the credit and the page: 500 stage gold and 120 battle gold give 620 in
    // each.
    const int gold = intOf(reply, "stagegold") + intOf(reply, "battlegold");
    const int exp = intOf(reply, "exp");
    const int feat = intOf(reply, "feat");
    const int energy = intOf(reply, "energy");
    const int energyTime = intOf(reply, "energytime");
    if (reply.count("tutorialstep")) {
        const engine::VariantList& step = engine::lookup(reply, "tutorialstep").asList();
        // Both elements are indexed below, so a shorter list is logged and skipped while the
        // rewards still go through. The setter takes the second element first.
        if (step.size() >= 2) {
            player->setPlayerTutorialStep(step[1].asInt(), step[0].asInt());
            TutorialManager::getInstance()->resetTutorialManager();
        } else {
            ENGINE_WARN("challenge result: skipped a \"tutorialstep\" of %zu values", step.size());
        }
    }
    player->addPlayerExp(exp);
    player->addGold(gold);
    player->addFeat(feat);
    // Energy and its time are set, not added as exp, gold and feat are: the reply carries the
    // resulting values.
    player->setPlayerEnergy(energy);
    player->setPlayerEnergyTime(energyTime);
    // The load works on its own copy, so the list shown on the page stays as the reply gave it.
    engine::VariantList goods = items;
    player->loadSettleItemsFromArray(goods);
    player->refreshReformableAnimalArray();
    if (_scene) _scene->showChallengeResultLayer(gold, items, exp, feat);
}
