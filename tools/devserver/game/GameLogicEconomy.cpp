// The economy side of the local game server: the VIP-limited purchases
// (energy 5009, gold 10001, feat 10002, skill points 4014) with their uses
// and prices for 10000, and the two markets (list 9002, buy 9003, paid
// refresh 9005), all from the record:
//   "exchange": {"<VIP prop>": {"uses": int, "price": int (50), "gain": int}}
//               a purchase spends "price" diamonds and counts a use; "gain"
//               is what it gives (energy 30, gold 10000, feat 1000, skill
//               points 30); energy answers 208 once "status"."energy"
//               reaches "exchange"."0"."max" (when given)
//   "markets":  {"viplevel": int (0), "0" / "1": {"desc": text, "remark":
//               text, "goods": [goods rows], "sold": [indices], "next":
//               [goods rows] (the assortment a refresh brings; the same
//               without)}}; a goods row is [id, kind, count, VIP need, cost
//               kind (0 gold, 2 diamonds, 7 rift coins), cost]; buying a
//               sold, locked or unknown index, or one the balance does not
//               cover, answers 1204; a refresh (VIP prop 6 or 7) spends
//               diamonds like a purchase and empties "sold"
//   "exchangeerrno", "marketerrno": int optional; every such request
//               answers this errno
// Gains are credited to "status": gold, "jewel", "feat", "riftcoin",
// "energy", "skillpoint", "rage_fruit", "petlist", "equiplist",
// "materiallist".

#include <algorithm>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

// The ids split into two families: the three market ids answer to "marketerrno", the four exchange
// ids to "exchangeerrno". An id added here also needs a place in installEconomyHandlers and a case
// in economyReply.
enum : uint32_t {
    kExchangeSkillPoint = 4014,
    kExchangeEnergy = 5009,
    kMarketList = 9002,
    kMarketBuy = 9003,
    kMarketRefresh = 9005,
    kExchangeGold = 10001,
    kExchangeFeat = 10002,
};

// These numbers become the string keys of the record's "exchange" object, so kGoldProp is looked
// up as "1". The market refresh adds the market type to kBlackMarketProp: type 0 uses key "6",
// type 1 key "7".
enum : int {
    kEnergyProp = 0,
    kGoldProp = 1,
    kFeatProp = 2,
    kSkillPointProp = 4,
    kBlackMarketProp = 6,
};

constexpr int kEnergyFull = 208;
constexpr int kMarketError = 1204;
constexpr int kDefaultPrice = 50;
constexpr std::size_t kRowLength = 6;
// Index 16, the last column of an animal row, holds its unique id, so a shorter row has none to
// read.
constexpr std::size_t kAnimalDescLength = 17;

int intIn(const json& object, const char* key, int fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// Returns a reference into the parent, so writes through it change the record. A missing or
// wrongly typed value is replaced by an empty object, which means that even a lookup can add a
// key. The reference survives later inserts of sibling keys, because nlohmann::json keeps objects
// in a std::map by default.
json& objectIn(json& parent, const std::string& key) {
    json& value = parent[key];
    if (!value.is_object()) value = json::object();
    return value;
}

json& listIn(json& parent, const char* key) {
    json& value = parent[key];
    if (!value.is_array()) value = json::array();
    return value;
}

int defaultGain(int prop) {
    switch (prop) {
        case kGoldProp:
            return 10000;
        case kFeatProp:
            return 1000;
        default:
            return 30;
    }
}

// Guards the get<int>() calls on columns 0 to 5 in marketBuyLocked, which would throw on another
// type. Further columns are allowed and ignored.
bool isRow(const json& row) {
    if (!row.is_array() || row.size() < kRowLength) return false;
    return std::all_of(row.begin(), row.begin() + kRowLength, [](const json& v) { return v.is_number_integer(); });
}

// Serves both the cost kind and the goods kind of a row. Other kinds give null, which must not be
// used as a key into "status".
const char* balanceKey(int costKind) {
    switch (costKind) {
        case 0:
            return "gold";
        case 2:
            return "jewel";
        case 7:
            return "riftcoin";
        default:
            return nullptr;
    }
}

}  // namespace

void GameLogic::installEconomyHandlers() {
    // The id is captured by value because the loop variable is gone by the time a request arrives;
    // economyReply needs it to pick the case.
    for (uint32_t id :
         {kExchangeSkillPoint, kExchangeEnergy, kExchangeGold, kExchangeFeat, kMarketList, kMarketBuy, kMarketRefresh})
        _server.on(id, [this, id](const json& request, DevSession&) { return economyReply(id, request); });
}

// Hands out a copy made under the lock, so the caller can read it while handlers append. Requests
// are logged before any check, so refused ones appear too.
std::vector<std::pair<uint32_t, json>> GameLogic::economyRequests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _economyRequests;
}

// Uses find instead of objectIn because asking must not create the entry. The "Locked" methods
// take no lock themselves; economyReply already holds _mutex when it calls them, and a std::mutex
// cannot be locked twice by one thread.
bool GameLogic::hasVipPropLocked(int prop) const {
    auto exchange = _record.find("exchange");
    return exchange != _record.end() && exchange->is_object() && exchange->contains(std::to_string(prop));
}

// A prop the record does not mention gets an empty entry and answers 0 uses at the default price
// of 50.
DevReply GameLogic::vipPropInfoLocked(int prop) {
    const json& entry = objectIn(objectIn(_record, "exchange"), std::to_string(prop));
    DevReply reply;
    reply.body = {{"curtimes", intIn(entry, "uses", 0)}, {"jewel", intIn(entry, "price", kDefaultPrice)}};
    return reply;
}

// Compares before it writes, so a false return leaves balance and uses as they were. With 120
// diamonds, a price of 50 and 2 uses, it leaves 70 diamonds and 3 uses. After true, "jewel" is
// sure to exist in "status", which the replies rely on.
bool GameLogic::spendUseLocked(int prop) {
    json& entry = objectIn(objectIn(_record, "exchange"), std::to_string(prop));
    json& status = objectIn(_record, "status");
    const int price = intIn(entry, "price", kDefaultPrice);
    const int diamonds = intIn(status, "jewel", 0);
    if (diamonds < price) return false;
    status["jewel"] = diamonds - price;
    entry["uses"] = intIn(entry, "uses", 0) + 1;
    return true;
}

DevReply GameLogic::economyReply(uint32_t id, const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    const json body = request.is_object() ? request : json::object();
    _economyRequests.emplace_back(id, body);
    DevReply reply;
    const bool market = id == kMarketList || id == kMarketBuy || id == kMarketRefresh;
    // Comes before the first change to the balances, so a scripted errno costs the player nothing.
    if (const int scripted = scriptedErrnoLocked(market ? "marketerrno" : "exchangeerrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    json& status = objectIn(_record, "status");
    // Reads the record at each call, so a "gain" set there wins over defaultGain.
    auto gainOf = [this](int prop) {
        return intIn(objectIn(objectIn(_record, "exchange"), std::to_string(prop)), "gain", defaultGain(prop));
    };
    // Too few diamonds for the price.
    auto refused = [] {
        DevReply none;
        none.body = {{"errno", GameLogic::kInventoryRefused}};
        return none;
    };
    switch (id) {
        case kExchangeEnergy: {
            const json& entry = objectIn(objectIn(_record, "exchange"), std::to_string(kEnergyProp));
            // Tested before the spending, so a full player keeps the diamonds. Without "max" there
            // is no limit. With "max" 120, energy 120 answers 208, while 119 passes and ends at
            // 149 with the default gain.
            if (entry.contains("max") && intIn(status, "energy", 0) >= intIn(entry, "max", 0)) {
                reply.body = {{"errno", kEnergyFull}};
                return reply;
            }
            if (!spendUseLocked(kEnergyProp)) return refused();
            status["energy"] = intIn(status, "energy", 0) + gainOf(kEnergyProp);
            reply.body = {{"energy", status["energy"]}, {"energytime", 0}, {"jewel", status["jewel"]}};
            return reply;
        }
        case kExchangeGold:
        case kExchangeFeat: {
            const int prop = id == kExchangeGold ? kGoldProp : kFeatProp;
            // The same key names the balance in "status" and the field in the reply.
            const char* key = id == kExchangeGold ? "gold" : "feat";
            if (!spendUseLocked(prop)) return refused();
            status[key] = intIn(status, key, 0) + gainOf(prop);
            reply.body = {{key, status[key]}, {"jewel", status["jewel"]}};
            return reply;
        }
        case kExchangeSkillPoint:
            if (!spendUseLocked(kSkillPointProp)) return refused();
            // Set, not added, unlike gold, feat and energy: a player with 12 points and a gain of
            // 30 ends at 30.
            status["skillpoint"] = gainOf(kSkillPointProp);
            status["skillcd"] = 0;
            reply.body = {{"jewel", status["jewel"]}, {"skillpoint", status["skillpoint"]}, {"skillcd", 0}};
            return reply;
        case kMarketList:
            return marketListLocked(intIn(body, "type", 0));
        case kMarketBuy:
            return marketBuyLocked(intIn(body, "type", 0), intIn(body, "id", -1));
        case kMarketRefresh: {
            const int type = intIn(body, "type", 0);
            // Must succeed before the shop is touched, or a player short of diamonds would get the
            // new goods anyway.
            if (!spendUseLocked(kBlackMarketProp + type)) return refused();
            json& shop = objectIn(objectIn(_record, "markets"), std::to_string(type));
            // "next" is copied and stays in the record, so a second refresh brings the same rows
            // again.
            if (shop.contains("next") && shop["next"].is_array()) shop["goods"] = shop["next"];
            // The entries of "sold" are positions in "goods"; kept after a change of goods, they
            // would block unrelated rows.
            shop["sold"] = json::array();
            reply.body = {{"jewel", status["jewel"]}};
            return reply;
        }
        default:
            return refused();
    }
}

// Going through listIn makes both lists arrays in the reply, even for a market the record has no
// entry for.
DevReply GameLogic::marketListLocked(int type) {
    json& shop = objectIn(objectIn(_record, "markets"), std::to_string(type));
    DevReply reply;
    reply.body = {{"desc", shop.value("desc", "")},
                  {"remark", shop.value("remark", "")},
                  {"list", listIn(shop, "sold")},
                  {"goods_list", listIn(shop, "goods")}};
    return reply;
}

// The reply starts out as the 1204 refusal and is overwritten at the end, so each early return
// refuses. These returns all come before the first change to balances or "sold"; a new check
// belongs above the charge.
DevReply GameLogic::marketBuyLocked(int type, int index) {
    json& markets = objectIn(_record, "markets");
    json& shop = objectIn(markets, std::to_string(type));
    json& status = objectIn(_record, "status");
    // Both references point into the shop object. Adding "sold" does not move "goods", so the
    // first stays valid.
    const json& goods = listIn(shop, "goods");
    json& sold = listIn(shop, "sold");
    DevReply reply;
    reply.body = {{"errno", kMarketError}};
    // The order matters: the range test has to pass before goods[index] is read, and isRow before
    // the columns are used.
    if (index < 0 || static_cast<std::size_t>(index) >= goods.size() || !isRow(goods[index])) return reply;
    const json row = goods[index];
    // Looks for the position, not the goods id, so two rows offering the same item can each be
    // bought once.
    if (std::find(sold.begin(), sold.end(), json(index)) != sold.end()) return reply;
    if (row[3].get<int>() > intIn(markets, "viplevel", 0)) return reply;
    const char* costKey = balanceKey(row[4].get<int>());
    const int cost = row[5].get<int>();
    if (costKey) {
        // A balance equal to the cost is enough: 200 gold pays a cost of 200 and leaves 0.
        const int balance = intIn(status, costKey, 0);
        if (balance < cost) return reply;
        status[costKey] = balance - cost;
    }
    sold.push_back(index);
    const int goodsId = row[0].get<int>();
    const int kind = row[1].get<int>();
    const int count = row[2].get<int>();
    json gained = json::array();
    switch (kind) {
        case 0:
        case 2:
        case 7: {
            // The case labels are the kinds balanceKey knows, so the key is not null here. The
            // balance is read again after the charge, which matters when both use one currency:
            // 1000 gold, cost 100, count 300 ends at 1200.
            const char* key = balanceKey(kind);
            status[key] = intIn(status, key, 0) + count;
            break;
        }
        case 3: {
            json desc = json::array();
            // Builds a fresh animal row: zeros throughout, the animal id in column 0, -1 for no
            // equipment in columns 4 to 6, and the unique id in column 16.
            for (std::size_t i = 0; i < kAnimalDescLength; ++i) desc.push_back(0);
            desc[0] = goodsId;
            for (int slot = 4; slot <= 6; ++slot) desc[slot] = -1;
            int highest = 0;
            for (const json& owned : listIn(status, "petlist"))
                if (owned.is_array() && owned.size() >= kAnimalDescLength && owned[16].is_number_integer())
                    highest = std::max(highest, owned[16].get<int>());
            // One above the highest id owned keeps ids distinct: with 3 and 9 owned the new animal
            // gets 10, with an empty list 1.
            desc[16] = highest + 1;
            listIn(status, "petlist").push_back(desc);
            gained = desc;
            break;
        }
        case 4: {
            int highest = 0;
            for (const json& owned : listIn(status, "equiplist"))
                if (owned.is_array() && !owned.empty() && owned[0].is_number_integer())
                    highest = std::max(highest, owned[0].get<int>());
            // An equipment row is [unique id, equipment id]; the first is numbered here, the
            // second comes from the goods row.
            listIn(status, "equiplist").push_back(json::array({highest + 1, goodsId}));
            gained = json::array({highest + 1, goodsId});
            break;
        }
        case 5: {
            // Materials stack: [301, 4] and a purchase of 3 become [301, 7], while the reply
            // reports the gain alone, [301, 3].
            json& materials = listIn(status, "materiallist");
            bool found = false;
            for (json& owned : materials)
                if (owned.is_array() && owned.size() >= 2 && owned[0] == goodsId) {
                    owned[1] = owned[1].get<int>() + count;
                    found = true;
                }
            if (!found) materials.push_back(json::array({goodsId, count}));
            gained = json::array({goodsId, count});
            break;
        }
        case 11:
            status["rage_fruit"] = intIn(status, "rage_fruit", 0) + count;
            gained = json::array({count});
            break;
        default:
            break;
    }
    // Balances are read after charge and gain, so the client gets final values. "type" is the
    // goods kind, not the market type of the request, and "id" echoes the row position.
    reply.body = {{"jewel", intIn(status, "jewel", 0)},
                  {"gold", intIn(status, "gold", 0)},
                  {"riftcoin", intIn(status, "riftcoin", 0)},
                  {"type", kind},
                  {"id", index},
                  {"goods", gained}};
    return reply;
}

}  // namespace devserver
