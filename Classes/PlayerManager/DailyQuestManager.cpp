/*
 * Tracks daily quests and battle counters, and joins the two only when an upload is built. Entries
 * arrive through setupQuestInfoList or appendQuestNotify, which guarantee at least three values,
 * so the other methods index them without checking. A completion also queues its id, which
 * managerCheck later offers to the presenter. The counters live apart from the entries and are
 * matched to listed quests through the quest table.
 */
#include "PlayerManager/DailyQuestManager.h"

#include "Core/DataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

// Positions in a stored entry; position 1, the progress, is carried along but not read here.
// kEntrySize is a minimum, so longer entries are kept whole.
constexpr std::size_t kEntryQuestID = 0;
constexpr std::size_t kEntryState = 2;
constexpr std::size_t kEntrySize = 3;

bool isCounterIndex(int index) { return index >= 0 && index < DailyQuestManager::kBattleCounterCount; }

// Scans for the first matching row and skips rows that are not maps. The pointer leads into
// DataManager's table, so use it at once and do not store it.
const engine::VariantMap* findQuestRow(int questID) {
    for (const engine::Variant& row : DataManager::getInstance()->getArrayByFileName(DailyQuestManager::kQuestTable)) {
        if (row.isMap() && row.at("QuestID").asInt() == questID) return &row.asMap();
    }
    return nullptr;
}

}  // namespace

DailyQuestManager::DailyQuestManager() {
    engine::Node::init();
    // This gives _battleData its 31 elements; before it the list is empty and even a valid index
    // would be out of range.
    resetQuestBattleData();
    engine::Director::getInstance()->getScheduler()->schedule(schedule_selector(DailyQuestManager::managerCheck), this,
                                                              kCheckInterval, false);
}

DailyQuestManager::~DailyQuestManager() {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(DailyQuestManager::managerCheck),
                                                                this);
}

void DailyQuestManager::resetQuestBattleData() {
    _battleData.assign(static_cast<std::size_t>(kBattleCounterCount), engine::Variant(0));
}

void DailyQuestManager::addBattleData(int index, int amount) {
    ENGINE_ASSERT(isCounterIndex(index));
    // Keeps a bad index from reaching the list where the assertion lets execution continue.
    if (!isCounterIndex(index)) return;
    engine::Variant& counter = _battleData[static_cast<std::size_t>(index)];
    counter = counter.asInt() + amount;
}

int DailyQuestManager::getBattleData(int index) const {
    return isCounterIndex(index) ? _battleData[static_cast<std::size_t>(index)].asInt() : 0;
}

// Each pair carries the counter index, not the quest id: a battle quest requiring counter 3, with
// two kills counted there, gives [3, 2]. Two quests on one counter give two equal pairs.
engine::VariantList DailyQuestManager::getQuestBattleUploadData() const {
    engine::VariantList upload;
    for (const engine::Variant& entry : _questInfo) {
        const int questID = entry.at(kEntryQuestID).asInt();
        const engine::VariantMap* row = findQuestRow(questID);
        if (!row) {
            ENGINE_WARN("quest upload: no row for quest %d, skipped", questID);
            continue;
        }
        if (engine::lookup(*row, "QuestType").asInt() != kBattleQuestType) continue;
        const int counter = engine::lookup(*row, "QuestRequireType").asInt();
        if (!isCounterIndex(counter)) {
            ENGINE_WARN("quest upload: quest %d needs counter %d, skipped", questID, counter);
            continue;
        }
        upload.push_back(engine::VariantList{counter, getBattleData(counter)});
    }
    return upload;
}

void DailyQuestManager::setupQuestInfoList(const engine::VariantList& list) {
    // The new list replaces the old one entirely, but ids already waiting in _queue stay there.
    _questInfo.clear();
    for (const engine::Variant& entry : list) {
        if (!entry.isList() || entry.size() < kEntrySize) {
            ENGINE_WARN("quest list: entry that is not [id, progress, state] dropped");
            continue;
        }
        _questInfo.push_back(entry);
    }
}

// Stored entries are never empty, so an empty result can only mean "not listed"; appendQuestNotify
// relies on that.
engine::VariantList DailyQuestManager::getQuestInfo(int questID) const {
    for (const engine::Variant& entry : _questInfo) {
        if (entry.at(kEntryQuestID).asInt() == questID) return entry.asList();
    }
    return {};
}

engine::VariantMap DailyQuestManager::getQuestDesc(int questID) const {
    const engine::VariantMap* row = findQuestRow(questID);
    return row ? *row : engine::VariantMap();
}

void DailyQuestManager::setStateOfQuest(int questID, int state) {
    for (engine::Variant& entry : _questInfo) {
        // Edits the stored entry in place and goes on after a match, so no duplicate keeps state 1
        // and holds hasNewQuest true.
        if (entry.at(kEntryQuestID).asInt() == questID) entry.asMutableList()[kEntryState] = state;
    }
}

void DailyQuestManager::appendQuestNotify(int questID) {
    // A quest already listed is not listed twice, so the upload names it once.
    if (getQuestInfo(questID).empty()) {
        _questInfo.push_back(engine::VariantList{questID, 0, kStateCompleted});
    } else {
        setStateOfQuest(questID, kStateCompleted);
    }
    _queue.push_back(questID);
}

void DailyQuestManager::finishQuest(int questID) { setStateOfQuest(questID, kStateRewardTaken); }

void DailyQuestManager::removeQuest(int questID) {
    for (auto it = _questInfo.begin(); it != _questInfo.end(); ++it) {
        if (it->at(kEntryQuestID).asInt() == questID) {
            // The erase invalidates the iterator, so the loop must end here.
            _questInfo.erase(it);
            return;
        }
    }
}

bool DailyQuestManager::hasNewQuest() const {
    for (const engine::Variant& entry : _questInfo) {
        if (entry.at(kEntryState).asInt() == kStateCompleted) return true;
    }
    return false;
}

// Shows at most one banner per check; a refused id stays at the front. The id is copied before the
// call and begin() is taken after it, so a presenter that appends to the queue does not disturb
// the erase.
void DailyQuestManager::managerCheck(float) {
    if (_queue.empty() || !_presenter) return;
    const int questID = _queue.front().asInt();
    if (_presenter(questID)) _queue.erase(_queue.begin());
}
