/*
 * Passes network pushes on to the player, achievement and daily-quest managers. Each forwarding
 * method fetches its target through player(), achievements() or quests(), which choose between a
 * pointer given at construction and the process-wide manager. The class keeps no game state of its
 * own, so effects and results come from the managers.
 */
#include "PlayerManager/PlayerStateEvents.h"

#include "Network/NetManager.h"
#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"

PlayerStateEvents::PlayerStateEvents(PlayerManager* player, AchievementManager* achievements, DailyQuestManager* quests)
    : _player(player), _achievements(achievements), _quests(quests) {}

// The static local is built on the first call only; a further call registers the same object
// again. It is never deleted, so the pointer given to the network facade does not dangle.
PlayerStateEvents* PlayerStateEvents::install() {
    static PlayerStateEvents* const events = new PlayerStateEvents();
    NetManager::getInstance()->setPlayerEvents(events);
    return events;
}

// The fallback is resolved at each call, not in the constructor, so building this object does not
// create a manager.
PlayerManager& PlayerStateEvents::player() { return _player ? *_player : *PlayerManager::getInstance(); }
AchievementManager& PlayerStateEvents::achievements() {
    return _achievements ? *_achievements : *AchievementManager::getInstance();
}
DailyQuestManager& PlayerStateEvents::quests() { return _quests ? *_quests : *DailyQuestManager::getInstance(); }

void PlayerStateEvents::addMailByDesc(const engine::VariantMap& mail) { player().addMailByDesc(mail); }
void PlayerStateEvents::addFriendByDesc(const engine::VariantMap& friendDesc) { player().addFriendByDesc(friendDesc); }
void PlayerStateEvents::removeFriendByID(int userid) { player().removeFriendByID(userid); }
void PlayerStateEvents::updateFriendTime(const engine::VariantMap& body) { player().updateFriendTime(body); }
void PlayerStateEvents::setDiamond(int value) { player().setDiamond(value); }
void PlayerStateEvents::setVipDay(int value) { player().setVipDay(value); }
void PlayerStateEvents::setVipExp(int value) { player().setVipExp(value); }
void PlayerStateEvents::setFirstPurchase(int flags) { player().setFirstPurchase(flags); }
bool PlayerStateEvents::didPurchase() { return player().didPurchase(); }
void PlayerStateEvents::setPurchased() { player().setPurchased(); }
void PlayerStateEvents::appendAchievementNotify(const engine::VariantList& notice) {
    achievements().appendAchievementNotify(notice);
}
void PlayerStateEvents::appendQuestNotify(int questId) { quests().appendQuestNotify(questId); }
void PlayerStateEvents::removeQuest(int questId) { quests().removeQuest(questId); }
