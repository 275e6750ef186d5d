// The summon side of the local game server: the event and VIP draw info
// (4006, the record's "summon"."event") and the draw itself (4007): goods
// picked from the draw type's table with a seeded generator, the price
// taken from the record's diamonds or gold, the goods added to the record,
// free draws refused while their countdown runs, and the new totals and
// countdowns answered. See GameLogic.h for the record's "summon" object.

#include <algorithm>
#include <cmath>
#include <random>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

enum : uint32_t {
    kEventDrawInfo = 4006,
    kSummon = 4007,
};

// Values of the first element of a table row that drawGood credits to the status. Other types are
// passed to the client without being credited.
enum : int {
    kGold = 0,
    kDiamond = 2,
    kAnimal = 3,
    kEquipment = 4,
    kMaterial = 5,
    kRaidCard = 6,
    kFeat = 8,
    kRageFruit = 11,
};

constexpr int kDescLength = 17;
// The unique id sits in the last of the 17 fields, so a change of kDescLength must keep this index
// inside the list.
constexpr int kDescUniqueId = 16;
constexpr int kEmptySlot = -1;
// Countdowns after a free draw when the record names none.
constexpr int kDefaultGoldCooldown = 600;
constexpr int kDefaultDiamondCooldown = 86400;

int intIn(const json& object, const char* key, int fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// The index check comes first, so short lists, non-lists and non-integer elements all give the
// fallback.
int intAt(const json& list, std::size_t index, int fallback) {
    return list.is_array() && index < list.size() && list[index].is_number_integer() ? list[index].get<int>()
                                                                                     : fallback;
}

// Returns a reference into the status, so changes through it reach the record. A missing or
// wrongly typed value is replaced by an empty array first.
json& listIn(json& status, const char* key) {
    json& list = status[key];
    if (!list.is_array()) list = json::array();
    return list;
}

// Starts from 0, so an empty list gives 0 and the first id handed out is 1. Rows without an
// integer at the index count as 0.
int highestId(const json& list, std::size_t index) {
    int highest = 0;
    for (const json& row : list) highest = std::max(highest, intAt(row, index, 0));
    return highest;
}

// Each material keeps a single row: a repeated draw raises the count of the first matching row,
// and a new row is added only when none matches.
void addMaterial(json& status, int materialId, int count) {
    json& materials = listIn(status, "materiallist");
    for (json& row : materials)
        if (intAt(row, 0, -1) == materialId) {
            row[1] = intAt(row, 1, 0) + count;
            return;
        }
    materials.push_back(json::array({materialId, count}));
}

// A table row [type, template] made into the good the client gets, added to
// the status. False for a row of an unknown shape.
bool drawGood(json& status, const json& row, int* type, json* payload) {
    // The shape is checked before anything is written, so a false return leaves the status, the
    // type and the payload untouched.
    if (!row.is_array() || row.size() < 2 || !row[0].is_number_integer() || !row[1].is_array()) return false;
    *type = row[0].get<int>();
    const json& shape = row[1];
    const int first = intAt(shape, 0, 0);
    switch (*type) {
        case kAnimal: {
            json desc = json::array();
            // Builds all 17 fields whatever the template's length, with 0 for those it lacks. The
            // two loops below then turn missing fields 4 to 6 and 12 to 15 into -1. A template of
            // four values keeps 0 to 3, gets -1 in those two ranges and 0 in 7 to 11.
            for (int i = 0; i < kDescLength; ++i) desc.push_back(intAt(shape, static_cast<std::size_t>(i), 0));
            for (int slot = 4; slot <= 6; ++slot)
                if (shape.size() <= static_cast<std::size_t>(slot)) desc[slot] = kEmptySlot;
            for (int slot = 12; slot <= 15; ++slot)
                if (shape.size() <= static_cast<std::size_t>(slot)) desc[slot] = kEmptySlot;
            json& pets = listIn(status, "petlist");
            // Overwrites whatever the template holds in this field. Owned ids 3 and 7 make the new
            // one 8. The id is set before the push, so the stored pet and the payload agree.
            desc[kDescUniqueId] = highestId(pets, kDescUniqueId) + 1;
            pets.push_back(desc);
            *payload = desc;
            return true;
        }
        case kEquipment: {
            json& pieces = listIn(status, "equiplist");
            // Equipment ids are in field 0 and are numbered apart from the pets' ids.
            const int uniqueId = highestId(pieces, 0) + 1;
            pieces.push_back(json::array({uniqueId, first}));
            *payload = json::array({uniqueId, first});
            return true;
        }
        case kMaterial: {
            // A template without a count gives one piece.
            const int count = intAt(shape, 1, 1);
            addMaterial(status, first, count);
            *payload = json::array({first, count});
            return true;
        }
        case kGold:
        case kDiamond:
        case kRaidCard:
        case kFeat:
        case kRageFruit: {
            const char* key = *type == kGold       ? "gold"
                              : *type == kDiamond  ? "jewel"
                              : *type == kRaidCard ? "raidcard"
                              : *type == kFeat     ? "feat"
                                                   : "rage_fruit";
            // The status gets the new sum while the payload carries only the amount drawn.
            status[key] = intIn(status, key, 0) + first;
            *payload = json::array({first});
            return true;
        }
        // The template goes back as the payload and the row still counts as drawn, but the status
        // does not change.
        default:
            *payload = shape;
            return true;
    }
}

}  // namespace

void GameLogic::installSummonHandlers() {
    _server.on(kEventDrawInfo, [this](const json&, DevSession&) { return eventDrawInfo(); });
    _server.on(kSummon, [this](const json& request, DevSession&) { return summon(request); });
}

DevReply GameLogic::eventDrawInfo() {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("eventdrawerrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    // Works on copies, so the defaults added below reach the reply and not the record.
    const json summon = _record.value("summon", json::object());
    json event = summon.is_object() ? summon.value("event", json::object()) : json::object();
    if (!event.is_object()) event = json::object();
    // emplace adds a key only when it is absent, so values scripted in the record win over these
    // defaults.
    event.emplace("enable", false);
    event.emplace("today_list", json::array());
    event.emplace("week_list", json::array());
    reply.body = event;
    return reply;
}

// The caller must hold _mutex. No timer runs: the stored countdowns are brought up to date
// whenever they are asked for, by subtracting the time since _summonStamp. Both the list and the
// stamp are rewritten together; changing only one would count time twice or lose it.
std::vector<int> GameLogic::freeDrawCountdownsLocked() {
    const auto now = std::chrono::steady_clock::now();
    json& status = _record["status"];
    json& countdowns = listIn(status, "cdlist");
    // On the first call, or once _recordLoads has changed, the stamp restarts. Otherwise time that
    // passed under the earlier record would be taken off the new countdowns.
    if (!_summonStamp || _summonRecordLoads != _recordLoads) {
        _summonStamp = now;
        _summonRecordLoads = _recordLoads;
    }
    const double elapsed = std::chrono::duration<double>(now - *_summonStamp).count();
    std::vector<int> left;
    // Only whole seconds are subtracted, never below 0. With 600 stored and 12.7 seconds gone, 588
    // remains and the stamp is set 0.7 seconds back. Without that carry, calls less than a second
    // apart would keep the countdown from moving.
    for (std::size_t i = 0; i < 2; ++i)
        left.push_back(std::max(0, intAt(countdowns, i, 0) - static_cast<int>(std::floor(elapsed))));
    countdowns = json::array({left[0], left[1]});
    // The stored values count from now on; the fraction carries over.
    _summonStamp = now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(elapsed - std::floor(elapsed)));
    return left;
}

// Takes the lock itself, so code that already holds _mutex must call the Locked form instead.
std::vector<int> GameLogic::freeDrawCountdowns() {
    std::lock_guard<std::mutex> lock(_mutex);
    return freeDrawCountdownsLocked();
}

// Every check comes before the first charge, so a refused draw costs nothing and does not advance
// "drawn". After them the price is taken, a free draw's countdown restarts, and the goods are
// picked and credited.
DevReply GameLogic::summon(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    // Stored ahead of the checks, so refused requests are kept too.
    _summonRequests.push_back(request);
    if (const int scripted = scriptedErrnoLocked("summonerrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    const int drawType = intIn(request, "type", -1);
    const json summonRecord = _record.value("summon", json::object());
    const json draws = summonRecord.is_object() ? summonRecord.value("draws", json::object()) : json::object();
    const json draw = draws.is_object() ? draws.value(std::to_string(drawType), json()) : json();
    const json table = draw.is_object() ? draw.value("table", json::array()) : json::array();
    // A missing or misshapen level above ends up as an empty table and is refused here. The code
    // below relies on this: draw is an object from here on, and table.size() - 1 cannot wrap.
    if (!table.is_array() || table.empty()) {
        reply.body = {{"errno", kSummonRefused}};
        return reply;
    }
    json& status = _record["status"];
    // The countdowns are refreshed first, so the check below sees the time left now rather than
    // the last stored values.
    std::vector<int> countdowns = freeDrawCountdownsLocked();
    // "free": "gold" or "diamond" names the countdown a free draw waits for.
    const std::string free = draw.value("free", std::string());
    const int freeIndex = free == "gold" ? 0 : free == "diamond" ? 1 : -1;
    // A draw with a countdown ignores any price in its entry.
    const int jewelCost = freeIndex < 0 ? intIn(draw, "jewel", 0) : 0;
    const int goldCost = freeIndex < 0 ? intIn(draw, "gold", 0) : 0;
    // Both balances are compared before either is reduced, so a draw priced in both is paid in
    // full or not at all.
    if ((freeIndex >= 0 && countdowns[static_cast<std::size_t>(freeIndex)] > 0) ||
        intIn(status, "jewel", 0) < jewelCost || intIn(status, "gold", 0) < goldCost) {
        reply.body = {{"errno", kSummonRefused}};
        return reply;
    }
    status["jewel"] = intIn(status, "jewel", 0) - jewelCost;
    status["gold"] = intIn(status, "gold", 0) - goldCost;
    if (freeIndex >= 0) {
        const json cooldowns = summonRecord.is_object() ? summonRecord.value("freecd", json::object()) : json::object();
        // Restarts only the countdown that was used; the other keeps its remaining time. Both are
        // stored, and count from the stamp renewed by the refresh above.
        countdowns[static_cast<std::size_t>(freeIndex)] = freeIndex == 0
                                                              ? intIn(cooldowns, "gold", kDefaultGoldCooldown)
                                                              : intIn(cooldowns, "diamond", kDefaultDiamondCooldown);
        status["cdlist"] = json::array({countdowns[0], countdowns[1]});
    }

    // One generator per draw, from the record's seed and the draws so far,
    // so a run replays exactly.
    json& drawn = _record["summon"]["drawn"];
    if (!drawn.is_number_integer()) drawn = 0;
    // With seed 1 the first draw seeds the generator with 7919 and the second with 7920; seed 2
    // starts at 15838. The arithmetic is unsigned, so large seeds wrap.
    std::mt19937 random(static_cast<std::mt19937::result_type>(intIn(summonRecord, "seed", 1)) * 7919u +
                        static_cast<std::mt19937::result_type>(drawn.get<int>()));
    // Goes up once per accepted request, not once per good, so a draw of ten moves it by one.
    drawn = drawn.get<int>() + 1;
    // Both bounds are inclusive, hence the size less one. Rows are equally likely, so repeating a
    // row in the table raises its odds.
    std::uniform_int_distribution<std::size_t> pick(0, table.size() - 1);
    const int count = std::max(1, intIn(draw, "count", 1));
    json types = json::array();
    json goods = json::array();
    for (int i = 0; i < count; ++i) {
        int type = 0;
        json payload;
        // A misshapen row adds to neither list, so the two stay parallel but can be shorter than
        // count.
        if (!drawGood(status, table[pick(random)], &type, &payload)) continue;
        types.push_back(type);
        goods.push_back(payload);
    }
    // The balances are read again because the goods may have included gold or jewels: 100 jewels,
    // a price of 30 and a drawn 5 answer 75.
    reply.body = {{"typelist", types},
                  {"goodslist", goods},
                  {"jewel", intIn(status, "jewel", 0)},
                  {"gold", intIn(status, "gold", 0)},
                  {"cdlist", json::array({countdowns[0], countdowns[1]})}};
    return reply;
}

// Returns a copy made under the lock, so the caller can read it while requests go on arriving.
std::vector<json> GameLogic::summonRequests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _summonRequests;
}

}  // namespace devserver
