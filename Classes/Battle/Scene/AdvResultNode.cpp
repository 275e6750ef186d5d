/*
 * Reports a won stage to the server, waits for a fixed set of replies and books the rewards into
 * the player state. setupWithScene raises the stored stars, sends the requests and starts a
 * per-frame poll; updateResultWaiting passes each reply to its handler and marks it in _taken.
 * takeStageResult keeps the reward amounts in members, because the page that displays them opens
 * later, when the last reply is in. Stage positions travel as one packed number, which the two
 * unlock methods split again.
 */
#include "Battle/Scene/AdvResultNode.h"

#include <algorithm>

#include "Battle/Scene/ResultScene.h"
#include "Core/Frame/SceneManager.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kWaitKey = "advResultWaiting";
// The index in this table is also the bit number in _taken, and the table must hold kReplyCount
// entries, since the node finishes at that count.
const _MsgEnum kReplies[AdvResultNode::kReplyCount] = {MSG_STAGE_RESULT, MSG_MAIL_LIST, MSG_FRIEND_LIST,
                                                       MSG_FACEBOOK_FRIEND_LIST, MSG_QUEST_BATTLE_UPLOAD};

// World 3, stage 12, level 2 gives 30000 + 1200 + 2 = 31202. Stage and level must each stay below
// 100, or they would spill into the next field and be split wrongly.
int stageKey(int world, int stage, int level) { return world * 10000 + stage * 100 + level; }

int intOf(const engine::VariantMap& map, const char* key) { return engine::lookup(map, key).asInt(); }

}  // namespace

AdvResultNode* AdvResultNode::create() { return engine::createAndInit<AdvResultNode>(); }

int AdvResultNode::stageResultID() {
    AdventureManager* adventure = AdventureManager::getInstance();
    // A tutorial stage reports its plain id, unpacked. For the other types a negative stage id
    // means there is no stage to name, and -1 is sent instead of a misleading key.
    if (adventure->getAdvStageType() == STAGE_TYPE_TUTORIAL) return adventure->getAdvStageID();
    if (adventure->getAdvStageID() < 0) return -1;
    return stageKey(adventure->getAdvWorldID(), adventure->getAdvStageID(), adventure->getAdvLevelID());
}

engine::VariantMap AdvResultNode::stageResultBody() {
    AdventureManager* adventure = AdventureManager::getInstance();
    const engine::VariantMap partner = adventure->getAdvFriendDesc();
    engine::VariantMap body;
    body["stageid"] = stageResultID();
    // The server receives the chest counts by position: gold, silver, wood. Changing the order
    // would change their meaning.
    body["list"] =
        engine::VariantList{adventure->getLevelLootChestGoldCount(), adventure->getLevelLootChestSilverCount(),
                            adventure->getLevelLootChestWoodCount()};
    body["battlegold"] = adventure->getLevelLootGoldCount();
    body["partner"] = intOf(partner, "userid");
    body["star"] = adventure->getStar();
    // A Facebook friend may belong to another server, so the partner's own server id is sent;
    // otherwise it is the id of the current server.
    body["serverid"] =
        adventure->isFacebookFriend() ? intOf(partner, "serverid") : NetManager::getInstance()->getServerUID();
    body["type"] = static_cast<int>(adventure->getAdvStageType());
    body["perfect_kill"] = PlayerManager::getInstance()->getPerfectKill();
    return body;
}

void AdvResultNode::setupWithScene(ResultScene* scene) {
    M_scene = scene;
    AdventureManager* adventure = AdventureManager::getInstance();
    adventure->updateAdvLevelCoin();

    const int key = stageKey(adventure->getAdvWorldID(), adventure->getAdvStageID(), adventure->getAdvLevelID());
    const int star = adventure->getStar();
    PlayerManager* player = PlayerManager::getInstance();
    // Stars can only rise: with 3 stored and 2 earned, 3 stays. Elite and normal stages keep
    // separate records under the same key form, and the other stage types store no stars here.
    if (adventure->getAdvStageType() == STAGE_TYPE_ELITE)
        player->setEliteStar(key, std::max(star, player->getEliteStar(key)));
    else if (adventure->getAdvStageType() == STAGE_TYPE_NORMAL)
        player->setLevelStar(key, std::max(star, player->getLevelStar(key)));

    NetManager* net = NetManager::getInstance();
    net->sendMessage(MSG_STAGE_RESULT, stageResultBody());
    net->sendMessage(MSG_MAIL_LIST);
    net->sendMessage(MSG_FRIEND_LIST);
    net->sendMessage(MSG_FACEBOOK_FRIEND_LIST);
    engine::VariantMap upload;
    upload["list"] = DailyQuestManager::getInstance()->getQuestBattleUploadData();
    net->sendMessage(MSG_QUEST_BATTLE_UPLOAD, upload);

    // Both counters start from zero before the poll is scheduled, so a second setup does not
    // inherit replies from the first.
    _replyCount = 0;
    _taken = 0;
    schedule([this](float dt) { updateResultWaiting(dt); }, 0.0f, kWaitKey);
}

void AdvResultNode::updateResultWaiting(float) {
    NetManager* net = NetManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    for (int i = 0; i < kReplyCount; ++i) {
        const _MsgEnum id = kReplies[i];
        // A reply taken once is never handled again: nothing is credited twice.
        if ((_taken & (1u << i)) != 0) continue;
        // A reply that has not arrived is skipped without waiting, so the other messages can still
        // be taken in the same frame.
        if (net->newMessage(id) != 1 || net->receieveMessage(id) != 1) continue;
        const engine::VariantMap& reply = net->getReceieveBody();
        if (reply.count("errno")) {
            SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, intOf(reply, "errno"));
            // Neither the bit nor the count changes here, and the loop goes on with the remaining
            // messages.
            continue;
        }
        switch (id) {
            case MSG_STAGE_RESULT:
                takeStageResult(reply);
                break;
            case MSG_MAIL_LIST:
                player->setupMailList(engine::lookup(reply, "list").asList());
                break;
            case MSG_FRIEND_LIST:
                player->setupFriendList(engine::lookup(reply, "list").asList());
                break;
            case MSG_FACEBOOK_FRIEND_LIST:
                player->setupFacebookFriendList(engine::lookup(reply, "facebookfriendlist").asList());
                break;
            // The quest upload reply carries nothing that is used here; it just has to arrive and
            // be counted.
            default:
                break;
        }
        // The friend list has index 2 and sets bit value 4; when all five are in, _taken is 31 and
        // _replyCount is 5.
        _taken |= 1u << i;
        ++_replyCount;
    }
    if (_replyCount < kReplyCount) return;

    // The poll is stopped first, so the page cannot be requested again on a later frame.
    unscheduleAllCallbacks();
    if (M_scene)
        M_scene->showAdvResultLayer(AdventureManager::getInstance()->getStar(), _gold, _perfectGold, _facebookGold,
                                    _items, _exp, _feat);
    // Removal may destroy this node, so it comes last, after the reward members have been passed
    // to the scene.
    removeFromParentAndCleanup(true);
}

void AdvResultNode::takeStageResult(const engine::VariantMap& reply) {
    AdventureManager* adventure = AdventureManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    // The perfect-kill gold comes from the local adventure record, unlike the other amounts, which
    // are read from the reply.
    _perfectGold = adventure->getPerfectGold();
    _items = engine::lookup(reply, "list").asList();
    // Battle and stage gold are merged into one figure: 300 and 50 are shown and credited as 350.
    _gold = intOf(reply, "battlegold") + intOf(reply, "stagegold");
    _facebookGold = intOf(reply, "facebookgold");
    _exp = intOf(reply, "exp");
    _feat = intOf(reply, "feat");
    const int energy = intOf(reply, "energy");
    const int energyTime = intOf(reply, "energytime");

    if (reply.count("tutorialstep")) {
        const engine::VariantList& step = engine::lookup(reply, "tutorialstep").asList();
        // Two values are needed, and they are passed on in reverse order: element 1 first, then
        // element 0. A shorter list is logged and skipped, and the rest of the reply is still
        // credited.
        if (step.size() >= 2) {
            player->setPlayerTutorialStep(step[1].asInt(), step[0].asInt());
            TutorialManager::getInstance()->resetTutorialManager();
        } else {
            ENGINE_WARN("stage result: skipped a \"tutorialstep\" of %zu values", step.size());
        }
    }
    // The unlock and challenge fields are optional; an absent one leaves that progress untouched
    // instead of being read as key 0.
    if (reply.count("stageid")) checkBattleUnlock(intOf(reply, "stageid"));
    if (reply.count("elitestageid")) checkEliteBattleUnlock(intOf(reply, "elitestageid"));
    if (reply.count("challengestate"))
        ChallengeManager::getInstance()->updateChallengeState(engine::lookup(reply, "challengestate").asList());

    player->addPlayerExp(_exp);
    // The three parts are added once as a total, so 350, 20 and 30 credit 400, while the page
    // still receives them separately.
    player->addGold(_gold + _perfectGold + _facebookGold);
    player->addFeat(_feat);
    // Energy and its time replace the stored values, whereas experience, gold and feat are added
    // to them.
    player->setPlayerEnergy(energy);
    player->setPlayerEnergyTime(energyTime);
    // The goods are loaded from a copy, so _items stays as received for the page.
    engine::VariantList goods = _items;
    player->loadSettleItemsFromArray(goods);
    player->refreshReformableAnimalArray();
    // A Facebook friend is not marked as used; any other partner is, by user id.
    if (!adventure->isFacebookFriend()) player->setFriendUsed(intOf(adventure->getAdvFriendDesc(), "userid"));
}

void AdvResultNode::checkBattleUnlock(int key) {
    PlayerManager* player = PlayerManager::getInstance();
    const int world = key / 10000;
    const int stage = (key % 10000) / 100;
    const int level = key % 100;
    // The last-played position follows the unlock just for a further stage in the same world. With
    // world 2, stage 5 unlocked, key 20601 moves it to stage 6, level 1; key 30101 changes the
    // unlock values alone. The comparison has to come before the setters below overwrite the old
    // unlock.
    if (player->getUnlockWorld() == world && player->getUnlockStage() < stage) {
        player->setLastWorld(static_cast<uint32_t>(world));
        player->setLastStage(static_cast<uint32_t>(stage));
        player->setLastLevel(static_cast<uint32_t>(level));
    }
    player->setUnlockWorld(static_cast<uint32_t>(world));
    player->setUnlockStage(static_cast<uint32_t>(stage));
    player->setUnlockLevel(static_cast<uint32_t>(level));
}

void AdvResultNode::checkEliteBattleUnlock(int key) {
    PlayerManager* player = PlayerManager::getInstance();
    // A negative key cannot be split into fields, so -1 is stored in all three unlock values and
    // the last-played position is left alone.
    if (key < 0) {
        player->setUnlockEliteWorld(static_cast<uint32_t>(-1));
        player->setUnlockEliteStage(static_cast<uint32_t>(-1));
        player->setUnlockEliteLevel(static_cast<uint32_t>(-1));
        return;
    }
    // Key 0 also sets the last-played position to zero, which the general path below would not do
    // when the unlocked stage is already 0.
    if (key == 0) {
        player->setLastEliteWorld(0);
        player->setLastEliteStage(0);
        player->setLastEliteLevel(0);
        player->setUnlockEliteWorld(0);
        player->setUnlockEliteStage(0);
        player->setUnlockEliteLevel(0);
        return;
    }
    const int world = key / 10000;
    const int stage = (key % 10000) / 100;
    const int level = key % 100;
    // The cast makes this a signed comparison, so a stage stored as -1 by the branch above counts
    // as lower than a real one instead of as a huge number.
    if (player->getUnlockEliteWorld() == world && static_cast<int>(player->getUnlockEliteStage()) < stage) {
        player->setLastEliteWorld(static_cast<uint32_t>(world));
        player->setLastEliteStage(static_cast<uint32_t>(stage));
        player->setLastEliteLevel(static_cast<uint32_t>(level));
    }
    player->setUnlockEliteWorld(static_cast<uint32_t>(world));
    player->setUnlockEliteStage(static_cast<uint32_t>(stage));
    player->setUnlockEliteLevel(static_cast<uint32_t>(level));
}
