// The animal detail side of the local game server: the synchronisation of
// level-ups and skill-ups (4010), star-up (4011) and rare-up (4012). The
// record's "animalupgrade" object gives the tables (see GameLogic.h); the
// server recomputes every spend from its own record and refuses what the
// record cannot pay.

#include <algorithm>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

enum : uint32_t {
    kAnimalUpgrade = 4010,
    kAnimalUpStar = 4011,
    kAnimalUpRare = 4012,
};

// Positions inside a pet description array: element 0 is the animal id, 7 to 10 hold the four
// skills, 11 the rage skill, 12 to 15 the four material slots and 16 the unique id. The minimum
// length of 17 is what makes index 16 readable, so it must grow with any higher index.
constexpr std::size_t kDescLength = 17;
constexpr std::size_t kExp = 1;
constexpr std::size_t kRare = 2;
constexpr std::size_t kStar = 3;
constexpr std::size_t kFirstSkill = 7;
constexpr std::size_t kRageSkill = 11;
constexpr std::size_t kFirstSlot = 12;
constexpr std::size_t kUniqueId = 16;
// Highest level per skill slot, indexed by the slot number of the request; the rage skill is slot
// 4 there and has its own limit.
constexpr int kSkillMax[] = {99, 49, 49, 19};
constexpr int kRageMax = 99;
constexpr int kMaxStar = 4;
constexpr int kMaxRare = 9;

// A value of the wrong type reads as the fallback instead of throwing. Id comparisons pass -1 so
// that a malformed id is not mistaken for id 0.
int intAt(const json& value, int fallback = 0) { return value.is_number_integer() ? value.get<int>() : fallback; }

int intIn(const json& object, const char* key) {
    if (!object.is_object()) return 0;
    auto it = object.find(key);
    return it != object.end() ? intAt(*it) : 0;
}

// The entry at index, the last one past the end, 0 for no list.
int costAt(const json& list, int index) {
    // A missing table costs nothing, which lets a fixture leave out the tables it does not care
    // about.
    if (!list.is_array() || list.empty() || index < 0) return 0;
    const std::size_t at = std::min(static_cast<std::size_t>(index), list.size() - 1);
    return intAt(list[at]);
}

// What raising from level `from` to `to` costs: entry L + 1 for each L.
int spendBetween(const json& list, int from, int to) {
    int total = 0;
    // From 2 to 4 with [0, 10, 20, 30] adds entry 3 (30) and entry 4, which is past the end and
    // repeats 30, so 60. When from is not below to, the sum is 0.
    for (int level = from; level < to; ++level) total += costAt(list, level + 1);
    return total;
}

// The 0-based level of that experience in the cumulative table.
int levelOf(const json& table, int exp) {
    int level = 0;
    if (!table.is_array()) return 0;
    // The last threshold reached wins, so the table must ascend: with [0, 100, 300], 150 gives
    // level 1 and 300 gives level 2.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (exp >= intAt(table[i])) level = static_cast<int>(i);
    return level;
}

// Returns a pointer into the record, so writes through it change the stored pet. It holds only
// while the caller keeps the mutex and does not resize the list. Descriptions that are too short
// are skipped, so callers can index up to kUniqueId unchecked.
json* petByUniqueId(json& status, int uniqueId) {
    json& pets = status["petlist"];
    if (!pets.is_array()) return nullptr;
    for (json& desc : pets)
        if (desc.is_array() && desc.size() >= kDescLength && intAt(desc[kUniqueId], -1) == uniqueId) return &desc;
    return nullptr;
}

int ownedCount(json& status, int materialId) {
    json& materials = status["materiallist"];
    if (!materials.is_array()) return 0;
    for (const json& row : materials)
        if (row.is_array() && row.size() >= 2 && intAt(row[0], -1) == materialId) return intAt(row[1]);
    return 0;
}

// Does not check the balance; call it only after ownedCount has shown enough. A row that drops to
// zero stays in the list.
void spendMaterial(json& status, int materialId, int count) {
    for (json& row : status["materiallist"])
        if (row.is_array() && row.size() >= 2 && intAt(row[0], -1) == materialId) row[1] = intAt(row[1]) - count;
}

// {"MaterialID", "Number"} or [id, number] as a pair; false when neither.
bool materialPair(const json& entry, int* materialId, int* number) {
    if (entry.is_object()) {
        *materialId = intIn(entry, "MaterialID");
        *number = intIn(entry, "Number");
        return true;
    }
    if (entry.is_array() && entry.size() >= 2) {
        *materialId = intAt(entry[0]);
        *number = intAt(entry[1]);
        return true;
    }
    return false;
}

}  // namespace

void GameLogic::installAnimalHandlers() {
    // Adapts a member function to the server's callback form; the session is not needed because
    // the replies depend only on the request and the record.
    auto handle = [this](uint32_t id, DevReply (GameLogic::*method)(const json&)) {
        _server.on(id, [this, method](const json& request, DevSession&) { return (this->*method)(request); });
    };
    handle(kAnimalUpgrade, &GameLogic::animalUpgrade);
    handle(kAnimalUpStar, &GameLogic::animalUpStar);
    handle(kAnimalUpRare, &GameLogic::animalUpRare);
}

std::vector<std::pair<uint32_t, nlohmann::json>> GameLogic::animalRequests() const {
    // Returns a copy made under the lock, so the caller can walk it while the server's thread
    // appends.
    std::lock_guard<std::mutex> lock(_mutex);
    return _animalRequests;
}

DevReply GameLogic::animalUpgrade(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Logged before any check, so refused requests show up in animalRequests() too.
    _animalRequests.emplace_back(kAnimalUpgrade, request);
    DevReply reply;
    // The refusal is the default answer: every early return below sends it, and only the full
    // success path replaces it.
    reply.body = {{"errno", kAnimalRefused}};
    json& status = _record["status"];
    json* pet = petByUniqueId(status, intIn(request, "petid"));
    // value() throws on anything but an object, hence the test first. Without a "list" the request
    // is a pure experience update.
    const json list = request.is_object() ? request.value("list", json::array()) : json::array();
    if (!pet || !request.contains("exp") || !request["exp"].is_number_integer() || !list.is_array()) return reply;
    const json tables = _record.value("animalupgrade", json::object());
    const json skillCosts = tables.value("skillcosts", json::array());

    const int oldExp = intAt((*pet)[kExp]);
    const int newExp = request["exp"].get<int>();
    const int oldLevel = levelOf(tables.value("exptable", json::array()), oldExp);
    const int newLevel = levelOf(tables.value("exptable", json::array()), newExp);
    // Equal experience is accepted, since a request may raise skills only; the feat cost is then
    // 0.
    if (newExp < oldExp) return reply;
    int feat = spendBetween(tables.value("levelfeat", json::array()), oldLevel, newLevel);
    int gold = 0, points = 0, fruit = 0;
    int levels[5];
    // Working copy of the levels, slots 0 to 3 for the skills and 4 for the rage skill. The pet
    // itself stays untouched until all costs are known to be covered.
    for (std::size_t slot = 0; slot < 5; ++slot)
        levels[slot] = intAt((*pet)[slot < 4 ? kFirstSkill + slot : kRageSkill]);
    for (const json& pair : list) {
        if (!pair.is_array() || pair.size() < 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer())
            return reply;
        const int slot = pair[0].get<int>();
        const int level = pair[1].get<int>();
        if (slot < 0 || slot > 4) return reply;
        // Read from the working copy, so a slot listed twice continues from its first raise: 3 to
        // 5, then 5 to 6, costs the same as 3 to 6.
        const int old = levels[slot];
        if (level < old || level > (slot < 4 ? kSkillMax[slot] : kRageMax)) return reply;
        if (slot < 4) {
            // A slot without its own cost list gets a null value, which costnothing in gold; the
            // skill points are still charged, one per level.
            gold += spendBetween(skillCosts.is_array() && skillCosts.size() > static_cast<std::size_t>(slot)
                                     ? skillCosts[static_cast<std::size_t>(slot)]
                                     : json(),
                                 old, level);
            points += level - old;
        } else {
            fruit += spendBetween(tables.value("ragecosts", json::array()), old, level);
        }
        levels[slot] = level;
    }
    // All four balances are tested before the first write, so a request is either paid in full or
    // changes nothing.
    if (intIn(status, "feat") < feat || intIn(status, "gold") < gold || intIn(status, "skillpoint") < points ||
        intIn(status, "rage_fruit") < fruit)
        return reply;
    (*pet)[kExp] = newExp;
    for (std::size_t slot = 0; slot < 5; ++slot) (*pet)[slot < 4 ? kFirstSkill + slot : kRageSkill] = levels[slot];
    status["feat"] = intIn(status, "feat") - feat;
    status["gold"] = intIn(status, "gold") - gold;
    status["skillpoint"] = intIn(status, "skillpoint") - points;
    status["rage_fruit"] = intIn(status, "rage_fruit") - fruit;
    // These are the balances left after the spend, not the amounts spent. "skillcd" is passed on
    // from the status, 0 when absent.
    reply.body = {{"gold", status["gold"]},
                  {"feat", status["feat"]},
                  {"skillpoint", status["skillpoint"]},
                  {"skillcd", intIn(status, "skillcd")},
                  {"rage_fruit", status["rage_fruit"]}};
    return reply;
}

DevReply GameLogic::animalUpStar(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    _animalRequests.emplace_back(kAnimalUpStar, request);
    DevReply reply;
    reply.body = {{"errno", kAnimalRefused}};
    json& status = _record["status"];
    json* pet = petByUniqueId(status, intIn(request, "petid"));
    if (!pet) return reply;
    const int star = intAt((*pet)[kStar]);
    // A pet at star 4 is refused, so the last possible raise is from 3 to 4.
    if (star >= kMaxStar) return reply;
    // "starcosts": {"<animal id>": [cost of star 0, 1, ...]}
    const json costs = _record.value("animalupgrade", json::object()).value("starcosts", json::object());
    // JSON object keys are text, so the animal id is converted first. For animal 101 at star 2,
    // entry 2 of "101" is the price of reaching star 3.
    const json forKind = costs.value(std::to_string(intAt((*pet)[0])), json::array());
    int materialId = 0, number = 0;
    // The order matters: the size test guards the indexing, and materialPair fills the id and
    // number that ownedCount then uses.
    if (!forKind.is_array() || static_cast<std::size_t>(star) >= forKind.size() ||
        !materialPair(forKind[static_cast<std::size_t>(star)], &materialId, &number) ||
        ownedCount(status, materialId) < number)
        return reply;
    spendMaterial(status, materialId, number);
    (*pet)[kStar] = star + 1;
    // Success is an empty object without "errno"; unlike animalUpgrade, no balances are sent back.
    reply.body = json::object();
    return reply;
}

DevReply GameLogic::animalUpRare(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    _animalRequests.emplace_back(kAnimalUpRare, request);
    DevReply reply;
    reply.body = {{"errno", kAnimalRefused}};
    json& status = _record["status"];
    json* pet = petByUniqueId(status, intIn(request, "petid"));
    if (!pet) return reply;
    const int rare = intAt((*pet)[kRare]);
    if (rare >= kMaxRare) return reply;
    // "rarecosts": {"<animal id>": [[slot needs of rare 0], [of rare 1], ...]};
    // the slotted pieces are what a rare-up spends.
    const json costs = _record.value("animalupgrade", json::object()).value("rarecosts", json::object());
    const json forKind = costs.value(std::to_string(intAt((*pet)[0])), json::array());
    // An animal without costs for its current rare cannot be raised, whereas a missing table in
    // animalUpgrade means free.
    if (!forKind.is_array() || static_cast<std::size_t>(rare) >= forKind.size()) return reply;
    const json& needs = forKind[static_cast<std::size_t>(rare)];
    // Checks every slot before anything is written. Only the needed number is compared with the
    // count held in the slot; the material id is not used here.
    for (std::size_t slot = 0; slot < 4 && needs.is_array() && slot < needs.size(); ++slot) {
        int materialId = 0, number = 0;
        if (!materialPair(needs[slot], &materialId, &number) || intAt((*pet)[kFirstSlot + slot]) < number) return reply;
    }
    (*pet)[kRare] = rare + 1;
    // All four slots are emptied whatever they held: with 5 pieces where 3 are needed, the slot
    // still ends at 0. "materiallist" is not touched.
    for (std::size_t slot = 0; slot < 4; ++slot) (*pet)[kFirstSlot + slot] = 0;
    reply.body = json::object();
    return reply;
}

}  // namespace devserver
