/*
 * Holds the mail and friend lists and answers questions about them. Entries are maps found by a
 * linear scan on an id key; changes go through a pointer into the list, while the description
 * getters return copies. Mail is inserted by descending id and limited in number. A friend may
 * come from the friend list, the random list or the tutorial table, and Facebook friends have a
 * list of their own.
 */
#include <cctype>

#include "Core/DataManager.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/PlayerManagerHelpers.h"

using namespace playerstate;

// =========================================================================
// Mail and friends
// =========================================================================

namespace {

// The first entry whose key holds the id, or null.
template <class List>
auto firstWith(List& entries, const char* key, int id) -> decltype(&entries.front()) {
    // The pointer's constness follows the list's, so const methods get a read-only entry. It
    // points into the list and must not be kept across an insertion or removal. Entries that are
    // not maps are passed over.
    for (auto& entry : entries) {
        if (entry.isMap() && entry.at(key).asInt() == id) return &entry;
    }
    return nullptr;
}

VariantMap copyOf(const Variant* entry) { return entry ? entry->asMap() : VariantMap(); }

// Returns right after erasing, since the erase invalidates the iterator; later entries with the
// same id stay.
bool eraseFirstWith(VariantList& entries, const char* key, int id) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->isMap() && it->at(key).asInt() == id) {
            entries.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace

VariantMap PlayerManager::getMailDescByMailID(int mailID) const {
    return copyOf(firstWith(_mailList, "mailid", mailID));
}

// Walks past each id that is greater or equal, so a mail with a known id lands behind the existing
// one and does not replace it. Adding 7 to 9, 7, 4 gives 9, 7, 7, 4 with the new mail third.
void PlayerManager::addMailByDesc(const VariantMap& mail) {
    const int id = intOf(mail, "mailid");
    auto at = _mailList.begin();
    while (at != _mailList.end() && at->at("mailid").asInt() >= id) ++at;
    _mailList.insert(at, mail);
    const int capacity = DataManager::getInstance()->getConstantParam("DEFAULT_MAIL_LIST_SIZE").asInt();
    // The last entry goes, which is the lowest id in a sorted list. With a full list, a new mail
    // older than all others is therefore dropped at once.
    if (static_cast<int>(_mailList.size()) > capacity) _mailList.pop_back();
}

// A negative id empties the whole mailbox; an unknown id changes nothing.
void PlayerManager::removeMailByID(int mailID) {
    if (mailID < 0) {
        _mailList.clear();
        return;
    }
    eraseFirstWith(_mailList, "mailid", mailID);
}

void PlayerManager::setMailRead(int mailID) {
    if (Variant* mail = firstWith(_mailList, "mailid", mailID)) (*mail)["isread"] = 1;
}

// An unknown id also gives false, so false does not prove that the mail exists.
bool PlayerManager::isMailRead(int mailID) const {
    const Variant* mail = firstWith(_mailList, "mailid", mailID);
    return mail && mail->at("isread").asBool();
}

bool PlayerManager::hasNewMail() const {
    for (const Variant& mail : _mailList) {
        if (!mail.at("isread").asBool()) return true;
    }
    return false;
}

bool PlayerManager::isPlayerAlreadyFriend(int userID) const {
    return firstWith(_friendList, "userid", userID) != nullptr;
}

void PlayerManager::addFriendByDesc(const VariantMap& friendDesc) { _friendList.push_back(friendDesc); }

void PlayerManager::removeFriendByID(int userID) { eraseFirstWith(_friendList, "userid", userID); }

// Copies just the time; a userid that is not on the friend list is ignored.
void PlayerManager::updateFriendTime(const VariantMap& body) {
    if (Variant* entry = firstWith(_friendList, "userid", intOf(body, "userid"))) {
        (*entry)["time"] = intOf(body, "time");
    }
}

// The tutorial friend is read from its table and needs no list entry. For others the friend list
// wins over the random list, and no match gives an empty map.
VariantMap PlayerManager::getFriendDescByFriendUserID(int userID) const {
    if (userID == kTutorialFriendUserID) {
        return DataManager::getInstance()->getDictionaryByFileName(kTutorialFriendTable);
    }
    if (const Variant* entry = firstWith(_friendList, "userid", userID)) return entry->asMap();
    return copyOf(firstWith(_randomFriendList, "userid", userID));
}

// Here the random list is searched before the friend list, and just one entry is marked. The
// tutorial friend is left unmarked.
void PlayerManager::setFriendUsed(int userID) {
    if (userID == kTutorialFriendUserID) return;
    Variant* entry = firstWith(_randomFriendList, "userid", userID);
    if (!entry) entry = firstWith(_friendList, "userid", userID);
    if (entry) (*entry)["choose"] = 1;
}

// Skips leading blanks and one sign, then looks for a nonzero digit before the first non-digit.
// "0012" gives true; "000", "abc" and an empty text give false.
bool PlayerManager::isFacebookBinded() const {
    // Facebook ids pass 32 bits, so only the digits are looked at.
    std::size_t at = _facebookID.find_first_not_of(" \t");
    if (at == std::string::npos) return false;
    if (_facebookID[at] == '+' || _facebookID[at] == '-') ++at;
    for (; at < _facebookID.size() && std::isdigit(static_cast<unsigned char>(_facebookID[at])); ++at) {
        if (_facebookID[at] != '0') return true;
    }
    return false;
}

VariantList PlayerManager::getFacebookFriendListUnexpired() const {
    VariantList available;
    for (const Variant& entry : _facebookFriendList) {
        if (entry.at("time").asInt() == 0) available.push_back(entry);
    }
    return available;
}

// Both ids have to match: the same userid on another server is a different friend.
VariantMap PlayerManager::getFacebookFriendDescByFriendUserID(int userID, int serverID) const {
    for (const Variant& entry : _facebookFriendList) {
        if (entry.at("userid").asInt() == userID && entry.at("serverid").asInt() == serverID) return entry.asMap();
    }
    return {};
}

bool PlayerManager::isFacebookFriendByFriend(int userID, int serverID) const {
    return !getFacebookFriendDescByFriendUserID(userID, serverID).empty();
}
