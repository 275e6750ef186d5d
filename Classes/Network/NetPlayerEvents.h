#pragma once
// What the push check changes in the player state: the player manager, the
// achievement manager and the daily-quest manager. One adapter implementing
// this is registered with NetManager::setPlayerEvents once those exist; until
// then the facade uses a stand-in that only logs (and reports no purchase).
// Every call comes on the main thread; arguments are copies or references
// valid for the call only.

#include "engine/base/Variant.h"

class NetPlayerEvents {
public:
    virtual ~NetPlayerEvents() = default;

    // PlayerManager
    virtual void addMailByDesc(const engine::VariantMap& mail) = 0;
    virtual void addFriendByDesc(const engine::VariantMap& friendDesc) = 0;
    virtual void removeFriendByID(int userid) = 0;
    virtual void updateFriendTime(const engine::VariantMap& body) = 0;
    virtual void setDiamond(int value) = 0;
    virtual void setVipDay(int value) = 0;
    virtual void setVipExp(int value) = 0;
    virtual void setFirstPurchase(int flags) = 0;
    virtual bool didPurchase() = 0;
    virtual void setPurchased() = 0;

    // AchievementManager: one notice is [achievement id, value].
    virtual void appendAchievementNotify(const engine::VariantList& notice) = 0;

    // DailyQuestManager
    virtual void appendQuestNotify(int questId) = 0;
    virtual void removeQuest(int questId) = 0;
};
