/*
 * Edits, queries and sorts the teams. A team is a list of animal UniqueIDs in which a negative
 * value marks an empty position, and the leader list stores a position inside the team, not an id.
 * Queries convert from position to UniqueID, list id and animal id as needed. Reads work on copies
 * from getGroupList, while setGroupMember and the rift clean-up write through the pointer from
 * mutableTeam.
 */
#include <tuple>

#include "Core/DataManager.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/RiftManager.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/PlayerManagerHelpers.h"

using namespace playerstate;

// =========================================================================
// Teams
// =========================================================================

VariantList* PlayerManager::mutableTeam(int team, const char* caller, int line) {
    // The caller's name and line are passed in so that the log points at the calling method. The
    // returned pointer reaches into _teamList, so it must not outlive a change to that list's
    // size.
    if (team < 0 || team >= static_cast<int>(_teamList.size()) || !_teamList[static_cast<std::size_t>(team)].isList()) {
        engine::logPrint(engine::LogPriority::Error, "assert", "%s function:%s line:%d", __FILE__, caller, line);
        return nullptr;
    }
    return &_teamList[static_cast<std::size_t>(team)].asMutableList();
}

// Takes a list id but stores the animal's UniqueID; a negative list id empties the position.
void PlayerManager::setGroupMember(int team, int position, int listID) {
    VariantList* members = mutableTeam(team, __func__, __LINE__);
    if (!members) return;
    ENGINE_ASSERT(position >= 0 && position < static_cast<int>(members->size()));
    // Repeats the asserted range so that the write below stays guarded even where the assert does
    // not stop the program.
    if (position < 0 || position >= static_cast<int>(members->size())) return;
    (*members)[static_cast<std::size_t>(position)] = listID < 0 ? -1 : getAnimalUniqueIDByListID(listID);
}

// Turns the UniqueID into its position: with members 12, 30, 7, choosing 30 stores 1. The stored
// number goes stale when members move, so code that reorders a team has to update it.
void PlayerManager::setGroupLeader(int team, int uniqueID) {
    const VariantList members = getGroupList(team);
    for (std::size_t position = 0; position < members.size(); ++position) {
        if (members[position].asInt() != uniqueID) continue;
        ENGINE_ASSERT(team < static_cast<int>(_leaderList.size()));
        if (team < static_cast<int>(_leaderList.size()))
            _leaderList[static_cast<std::size_t>(team)] = static_cast<int>(position);
        return;
    }
    ENGINE_ASSERT(false);  // no position holds the UniqueID
}

// Gives -1 both when no leader is set and when the leader's position is empty.
int PlayerManager::getLeaderUniqueID(int team) const {
    const int position = elementAt(_leaderList, team).asInt();
    if (position < 0) return -1;
    const VariantList members = getGroupList(team);
    const Variant& member = elementAt(members, position);
    return member.isNull() ? -1 : member.asInt();
}

// A negative id is passed on as -1 instead of being looked up; getLeaderAnimalID continues the
// chain in the same way.
int PlayerManager::getLeaderListID(int team) const {
    const int uniqueID = getLeaderUniqueID(team);
    return uniqueID < 0 ? -1 : getAnimalListIDByUniqueID(uniqueID);
}

int PlayerManager::getLeaderAnimalID(int team) const {
    const int listID = getLeaderListID(team);
    return listID < 0 ? -1 : getAnimalIDByListID(listID);
}

int PlayerManager::getCurrentGroupMemberCountByGroup(int team) const {
    int count = 0;
    for (const Variant& member : getGroupList(team)) {
        if (member.asInt() >= 0) ++count;
    }
    return count;
}

bool PlayerManager::isAnimalInUseByListID(int listID, int team) const {
    if (!ANIMAL_AT(listID)) return false;
    const int uniqueID = getAnimalUniqueIDByListID(listID);
    for (const Variant& member : getGroupList(team)) {
        if (member.asInt() == uniqueID) return true;
    }
    return false;
}

bool PlayerManager::isAnimalInUseByListID(int listID) const {
    if (!ANIMAL_AT(listID)) return false;
    for (int team = 0; team < static_cast<int>(_teamList.size()); ++team) {
        if (isAnimalInUseByListID(listID, team)) return true;
    }
    return false;
}

int PlayerManager::getAnimalPositionIDByListID(int listID) const {
    return ANIMAL_AT(listID) ? getAnimalPositionIDByAnimalID(getAnimalIDByListID(listID)) : 0;
}

int PlayerManager::getPlayerMaxGroupAnimalCountByLevel(int playerLevel) const {
    return elementAt(*playerExpTable(), playerLevel).at("TeamCaps").asInt();
}

// Fills the keys used to order a team. On false the entry counts as empty and the keys are left
// unset, so the caller must test the result before reading them.
bool PlayerManager::teamSortKeys(int entry, TeamSortKeys* keys) const {
    if (entry == kAssistFriendSlot) {
        // The assisting friend's animal is described by the adventure manager, so its stats are
        // computed from that positional description instead of the player's own list.
        const VariantList desc = lookup(AdventureManager::getInstance()->getAdvFriendDesc(), "petdesc").asList();
        auto at = [&desc](std::size_t index) { return elementAt(desc, static_cast<int>(index)).asInt(); };
        const int animalID = at(0);
        const int level = getAnimalLevelByAnimalID(animalID, at(1));
        const int star = at(3);
        const int rare = at(2);
        keys->position = getAnimalPositionIDByAnimalID(animalID);
        keys->life =
            getAnimalHPByAnimalID(animalID, level, star, rare, at(4), at(5), at(6), at(12), at(13), at(14), at(15));
        keys->armour =
            getAnimalDefendByAnimalID(animalID, level, star, rare, at(4), at(5), at(6), at(12), at(13), at(14), at(15));
        // The final tie-breaker is an animal id here but a list id for the player's own animals;
        // it decides only when position, life and armour are all equal.
        keys->last = animalID;
        return true;
    }
    if (entry < 0) return false;
    const int listID = getAnimalListIDByUniqueID(entry);
    if (listID < 0) return false;  // sold or fused: an empty position
    keys->position = getAnimalPositionIDByListID(listID);
    keys->life = getAnimalHPByListID(listID);
    keys->armour = getAnimalDefendByListID(listID);
    keys->last = listID;
    return true;
}

// Sorts ascending by position, life, armour and the last key, with empty positions at the end.
// Each pass runs from the back and carries the smallest entry forward. With E empty and 5 sorting
// before 8, E, 8, 5 becomes 5, E, 8 after the first pass and 5, 8, E after the second.
void PlayerManager::bubbleSortGroup(VariantList& list) const {
    const std::size_t count = list.size();
    for (std::size_t pass = 1; pass < count; ++pass) {
        bool swapped = false;
        // The index is unsigned, but pass is at least 1, so j stops at 0 and cannot wrap around.
        for (std::size_t j = count - 1; j >= pass; --j) {
            TeamSortKeys earlier, later;
            const bool laterFilled = teamSortKeys(list[j].asInt(), &later);
            // An empty entry never moves forward, and two empty neighbours do not count as a swap,
            // which lets the early exit work.
            if (!laterFilled) continue;
            const bool earlierFilled = teamSortKeys(list[j - 1].asInt(), &earlier);
            // The empty test short-circuits, so unset keys of the earlier entry are not compared.
            // The strict comparison leaves equal entries in their order.
            const bool swap =
                !earlierFilled || std::tie(later.position, later.life, later.armour, later.last) <
                                      std::tie(earlier.position, earlier.life, earlier.armour, earlier.last);
            if (swap) {
                std::swap(list[j - 1], list[j]);
                swapped = true;
            }
        }
        // A pass without a swap means the list is already in order.
        if (!swapped) break;
    }
}

// Drops members that cannot fight in the rift and pads the end with -1 to keep the team's length.
// If 9 has no life left, 4, 9, -1, 6 becomes 4, -1, 6, -1. Returns true only when a member was
// dropped.
bool PlayerManager::removeIllegalMemederInRiftGroup() {
    VariantList* members = mutableTeam(kRiftTeam, __func__, __LINE__);
    if (!members) return false;
    RiftManager* rift = RiftManager::getInstance();
    const std::size_t length = members->size();
    // Has to be read before the team is replaced, because it is resolved through the old
    // positions.
    const int leader = getLeaderUniqueID(kRiftTeam);
    VariantList kept;
    for (const Variant& member : *members) {
        const int uniqueID = member.asInt();
        if (uniqueID >= 0) {
            const int listID = getAnimalListIDByUniqueID(uniqueID);
            // An animal sold or fused since the team was saved cannot fight either.
            if (listID < 0 || rift->getPlayerAnimalHpByUniqueID(uniqueID) == 0 ||
                getAnimalLevelByListID(listID) < rift->getMinRiftLevel()) {
                continue;
            }
        }
        // Positions that were already empty are kept as well, so a shorter list can only mean that
        // a member was dropped.
        kept.push_back(member);
    }
    const bool removed = kept.size() != length;
    if (!removed) return false;
    kept.resize(length, Variant(-1));
    *members = std::move(kept);
    // The leader is an animal, not a place: it follows its animal as the team
    // closes up; a fallen leader hands over to the first member left. A team
    // without a leader keeps none.
    if (kRiftTeam < static_cast<int>(_leaderList.size())) {
        int position = -1;
        // Looks for the old leader's new position; the loop after it runs only if that animal is
        // gone. With no leader before, both loops are skipped and -1 is stored.
        for (std::size_t i = 0; leader >= 0 && i < members->size() && position < 0; ++i)
            if ((*members)[i].asInt() == leader) position = static_cast<int>(i);
        for (std::size_t i = 0; leader >= 0 && i < members->size() && position < 0; ++i)
            if ((*members)[i].asInt() >= 0) position = static_cast<int>(i);
        _leaderList[static_cast<std::size_t>(kRiftTeam)] = position;
    }
    return true;
}

// The default-enable constant overrides the level requirement.
bool PlayerManager::canAutoBattle() const {
    DataManager* data = DataManager::getInstance();
    if (data->getConstantParam("AUTO_BATTLE_DEFAULT_ENABLE").asBool()) return true;
    return getPlayerLevel() >= data->getConstantParam("AUTO_BATTLE_UNLOCK_PLAYER_LEVEL").asInt();
}
