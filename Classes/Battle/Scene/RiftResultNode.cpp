/*
 * Reports the outcome of a fight and applies the server's answer once it arrives. The win flag
 * must be set before setupWithScene, because it goes into the request and later picks the branch
 * that handles the reply. The rift record is read for the request and again for the stars, so its
 * reset has to come after both.
 */
#include "Battle/Scene/RiftResultNode.h"

#include "Battle/Scene/ResultScene.h"
#include "Core/Frame/SceneManager.h"
#include "GameModes/RiftManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kWaitKey = "riftResultWaiting";
constexpr int kResultRift = 3;

}  // namespace

RiftResultNode* RiftResultNode::create() { return engine::createAndInit<RiftResultNode>(); }

engine::VariantMap RiftResultNode::riftResultBody(bool isWin) {
    RiftManager* rift = RiftManager::getInstance();
    engine::VariantList loot;
    for (int i = 0; i < rift->getRiftLootCount(); ++i) loot.push_back(rift->getRiftLootNumByIndex(i));
    engine::VariantList own;
    for (const engine::Variant& id : PlayerManager::getInstance()->getGroupList(kRiftTeam)) {
        const int uniqueID = id.asInt();
        // Each own animal is sent as a pair of unique id and hit points, while in the enemies'
        // list the position alone tells whose value it is.
        own.push_back(engine::VariantList{uniqueID, rift->getPlayerAnimalHpByUniqueID(uniqueID)});
    }
    const int count = rift->getEnemyAnimalCount();
    // The list is sized and zeroed up front so that values can be written in any order of rift
    // ids. With three enemies whose ids are 2, 0, 1 and whose hit points are 50, 0, 80, it becomes
    // 0, 80, 50. A place that no enemy writes stays 0.
    engine::VariantList enemies(static_cast<std::size_t>(count), engine::Variant(0));
    for (int j = 0; j < count; ++j) {
        const int riftID = rift->getEnemyAnimalRiftIDByIndex(j);
        // The id is used as an index below, so one outside the list would write out of bounds.
        if (riftID < 0 || riftID >= count) {
            ENGINE_WARN("rift result: enemy %d has rift id %d outside 0..%d; its hit points are not sent", j, riftID,
                        count - 1);
            continue;
        }
        enemies[static_cast<std::size_t>(riftID)] = rift->getEnemyAnimalHpByIndex(j);
    }
    engine::VariantMap body;
    body["list"] = loot;
    body["iswin"] = isWin ? 1 : 0;
    body["mypetlist"] = own;
    body["enemypetlist"] = enemies;
    return body;
}

void RiftResultNode::setupWithScene(ResultScene* scene) {
    _scene = scene;
    NetManager::getInstance()->sendMessage(MSG_RIFT_RESULT, riftResultBody(_isWin));
    schedule([this](float dt) { updateResultWaiting(dt); }, 0.0f, kWaitKey);
}

void RiftResultNode::updateResultWaiting(float) {
    NetManager* net = NetManager::getInstance();
    // Until both calls return 1 the callback just leaves and tries again on its next run.
    if (net->newMessage(MSG_RIFT_RESULT) != 1 || net->receieveMessage(MSG_RIFT_RESULT) != 1) return;
    const engine::VariantMap& reply = net->getReceieveBody();
    if (reply.count("errno")) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, engine::lookup(reply, "errno").asInt());
        return;
    }
    // Kept alive through the scene switch and the removal below.
    engine::RefPtr<RiftResultNode> self(this);
    if (_isWin) {
        engine::VariantList items = engine::lookup(reply, "list").asList();
        const int gold = engine::lookup(reply, "stagegold").asInt();
        PlayerManager* player = PlayerManager::getInstance();
        player->addGold(gold);
        // The player manager is given a copy, so the page below still gets the goods as they were
        // in the reply, whatever the call does to its argument.
        engine::VariantList goods = items;
        player->loadSettleItemsFromArray(goods);
        player->refreshReformableAnimalArray();
        if (_scene) _scene->showRiftResultLayer(RiftManager::getInstance()->getRiftStar(), gold, items);
    } else {
        SceneManager::getInstance()->changeUISceneFromResult(kResultRift);
    }
    RiftManager::getInstance()->resetRiftManager();
    unscheduleAllCallbacks();
    removeFromParentAndCleanup(true);
}
