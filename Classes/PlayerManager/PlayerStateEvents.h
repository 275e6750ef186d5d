#pragma once
// The push check's way into the player state: forwards each push of the
// network facade to the player, achievement and daily-quest managers.
// install() registers one process-wide instance over the three singletons
// with NetManager::setPlayerEvents; the start-up calls it once.
//
// Ownership: the managers are not owned (the singletons live for the
// process; a test passes its own and keeps them alive). install()'s
// instance is never destroyed. Main thread only, as the push check.

#include "Network/NetPlayerEvents.h"

class AchievementManager;
class DailyQuestManager;
class PlayerManager;

class PlayerStateEvents : public NetPlayerEvents {
public:
    // Null arguments mean the process-wide managers (made on first use).
    explicit PlayerStateEvents(PlayerManager* player = nullptr, AchievementManager* achievements = nullptr,
                               DailyQuestManager* quests = nullptr);

    // Registers the process-wide instance with the network facade.
    static PlayerStateEvents* install();

    void addMailByDesc(const engine::VariantMap& mail) override;
    void addFriendByDesc(const engine::VariantMap& friendDesc) override;
    void removeFriendByID(int userid) override;
    void updateFriendTime(const engine::VariantMap& body) override;
    void setDiamond(int value) override;
    void setVipDay(int value) override;
    void setVipExp(int value) override;
    void setFirstPurchase(int flags) override;
    bool didPurchase() override;
    void setPurchased() override;
    void appendAchievementNotify(const engine::VariantList& notice) override;
    void appendQuestNotify(int questId) override;
    void removeQuest(int questId) override;

private:
    PlayerManager& player();
    AchievementManager& achievements();
    DailyQuestManager& quests();

    PlayerManager* _player;
    AchievementManager* _achievements;
    DailyQuestManager* _quests;
};
