/*
 * Holds the reported progress and claimed reward steps, and feeds completion banners to the
 * presenter one at a time. A push goes through appendAchievementNotify, which records the value
 * and then queues the entry; the scheduled managerCheck offers the queue's head until the
 * presenter accepts it. hasNewAchievement compares the same progress with the requirement table
 * and the claimed steps, so a push can turn it true before its banner is shown.
 */
#include "PlayerManager/AchievementManager.h"

#include "Core/DataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

AchievementManager::AchievementManager() {
    engine::Node::init();
    engine::Director::getInstance()->getScheduler()->schedule(schedule_selector(AchievementManager::managerCheck), this,
                                                              kCheckInterval, false);
}

AchievementManager::~AchievementManager() {
    // The scheduler calls back on this object, so the entry has to go before the object does;
    // selector and target must match those given to schedule.
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(AchievementManager::managerCheck),
                                                                this);
}

int AchievementManager::readElement(const engine::VariantList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(index)].asInt();
}

bool AchievementManager::writeElement(engine::VariantList& list, int index, int value, const char* caller) {
    // The list is not grown: with three elements index 3 is refused, and while the list is empty
    // every index is.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        ENGINE_WARN("%s: achievement %d outside the list of %zu, ignored", caller, index, list.size());
        return false;
    }
    list[static_cast<std::size_t>(index)] = value;
    return true;
}

int AchievementManager::getAchievementStep(int index) const { return readElement(_progress, index); }
int AchievementManager::getRewardStep(int index) const { return readElement(_rewardSteps, index); }

void AchievementManager::setAchievementStep(int index, int value) {
    writeElement(_progress, index, value, "setAchievementStep");
}

void AchievementManager::setRewardStep(int index, int value) {
    writeElement(_rewardSteps, index, value, "setRewardStep");
}

int AchievementManager::getAchievementCount() const {
    return static_cast<int>(DataManager::getInstance()->getArrayByFileName(kAchievementTable).size());
}

engine::VariantMap AchievementManager::getAchievementDesc(int index) const {
    const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName(kAchievementTable);
    if (index < 0 || index >= static_cast<int>(table.size())) {
        ENGINE_WARN("getAchievementDesc: no row %d in %s", index, kAchievementTable);
        return {};
    }
    return table[static_cast<std::size_t>(index)].asMap();
}

void AchievementManager::appendAchievementNotify(const engine::VariantList& entry) {
    // managerCheck reads head[0] and head[1] without a check of its own and relies on this one.
    // Values past the second stay in the queued entry but are not read there.
    if (entry.size() < 2) {
        ENGINE_WARN("appendAchievementNotify: notice of %zu values ignored", entry.size());
        return;
    }
    // The banner would name a row the progress list does not cover.
    if (!writeElement(_progress, entry[0].asInt(), entry[1].asInt(), "appendAchievementNotify")) return;
    _queue.push_back(entry);
}

int AchievementManager::countReachedLevels(const engine::VariantList& requirements, int value) {
    int reached = 0;
    for (const engine::Variant& requirement : requirements) {
        // Stops at the first requirement above value, so the list is expected in ascending order:
        // for 10, 50, 30 a value of 40 counts 1, not 2.
        if (requirement.asInt() > value) break;
        ++reached;
    }
    return reached;
}

int AchievementManager::shownLevel(const engine::VariantList& requirements, int value) {
    int reached = countReachedLevels(requirements, value);
    // Turns a count into an index: two reached levels give 1, while none and one both give 0.
    return reached > 0 ? reached - 1 : 0;
}

bool AchievementManager::hasNewAchievement() const {
    const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName(kAchievementTable);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int index = static_cast<int>(i);
        const engine::VariantList& requirements = table[i].at("AchievementRequire").asList();
        // With requirements 10, 50, 100, progress 60 and one claimed step, 1 < 2 means a reward
        // waits. A row missing from the reward-step list counts as nothing claimed.
        if (getRewardStep(index) < countReachedLevels(requirements, getAchievementStep(index))) return true;
    }
    return false;
}

void AchievementManager::managerCheck(float) {
    if (_queue.empty() || !_presenter) return;
    // Copied out: the presenter may queue more while it runs.
    const engine::VariantList& head = _queue.front().asList();
    const int index = head[0].asInt();
    const int value = head[1].asInt();
    // Appends go to the back, so the first element is still the one just shown even if the
    // presenter queued more. One check shows at most one banner.
    if (_presenter(index, value)) _queue.erase(_queue.begin());
}
