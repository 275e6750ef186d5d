// The inventory side of the local game server: fusing an animal (4015) or a
// piece of equipment (4017) from pieces, recasting animals into pieces
// (4016), selling equipment or materials (4002) and the animal sale (4001,
// answered without a change). Costs, yields and prices come from the
// record's "inventory" object (see GameLogic.h).

#include <algorithm>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

enum : uint32_t {
    kSellAnimal = 4001,
    kSellItems = 4002,
    kFuseAnimal = 4015,
    kRecastAnimal = 4016,
    kFuseEquip = 4017,
};

// One more than kDescUniqueId, the last column, so a row of this length can be indexed by each
// kDesc constant.
constexpr int kDescLength = 17;
constexpr int kDescAnimalId = 0;
constexpr int kDescStar = 3;
constexpr int kDescUniqueId = 16;
constexpr int kEmptyEquip = -1;

int intIn(const json& object, const char* key, int fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// Checked before get<int>() on the first two columns, which would throw on another type. It fits
// material rows, equipment rows and costs alike, since each starts with two integers.
bool isIntPair(const json& value) {
    return value.is_array() && value.size() >= 2 && value[0].is_number_integer() && value[1].is_number_integer();
}

// Creates the list when it is missing or of another type, so the callers can iterate and append
// without a test. The reference writes through to the record.
json& listIn(json& status, const char* key) {
    json& list = status[key];
    if (!list.is_array()) list = json::array();
    return list;
}

// A material that is not listed counts as 0, the same as a row whose count has run out.
int ownedCount(json& status, int materialId) {
    for (const json& row : listIn(status, "materiallist"))
        if (isIntPair(row) && row[0].get<int>() == materialId) return row[1].get<int>();
    return 0;
}

// A negative count spends. The result is held at 0, so a shortfall would go unnoticed here; the
// fusions compare with ownedCount first. A row that reaches 0 stays, and spending a material
// without a row does nothing.
void addMaterial(json& status, int materialId, int count) {
    json& materials = listIn(status, "materiallist");
    for (json& row : materials)
        if (isIntPair(row) && row[0].get<int>() == materialId) {
            row[1] = std::max(0, row[1].get<int>() + count);
            return;
        }
    if (count > 0) materials.push_back(json::array({materialId, count}));
}

// The [material id, count] cost of fusing that id, or null.
json costOf(const json& inventory, const char* table, int id) {
    // With {"animalfuse": {"21": [301, 20]}}, id 21 costs 20 pieces of material 301. A missing
    // table, an unlisted id and a malformed pair all give null, which the callers treat as a
    // refusal.
    const json costs = inventory.is_object() ? inventory.value(table, json::object()) : json::object();
    const json cost = costs.is_object() ? costs.value(std::to_string(id), json()) : json();
    return isIntPair(cost) ? cost : json();
}

// Counts on from the highest id still owned: 3 and 9 give 10, an empty list gives 1. Rows too
// short to hold an id are passed over.
int nextAnimalUniqueId(json& status) {
    int highest = 0;
    for (const json& desc : listIn(status, "petlist"))
        if (desc.is_array() && desc.size() > kDescUniqueId && desc[kDescUniqueId].is_number_integer())
            highest = std::max(highest, desc[kDescUniqueId].get<int>());
    return highest + 1;
}

int nextEquipUniqueId(json& status) {
    int highest = 0;
    for (const json& row : listIn(status, "equiplist"))
        if (isIntPair(row)) highest = std::max(highest, row[0].get<int>());
    return highest + 1;
}

}  // namespace

void GameLogic::installInventoryHandlers() {
    auto handle = [this](uint32_t id, DevReply (GameLogic::*method)(const json&)) {
        // The method pointer is copied into the handler because handle's parameter does not
        // outlive the call.
        _server.on(id, [this, method](const json& request, DevSession&) { return (this->*method)(request); });
    };
    handle(kFuseAnimal, &GameLogic::fuseAnimal);
    handle(kFuseEquip, &GameLogic::fuseEquip);
    handle(kRecastAnimal, &GameLogic::recastAnimal);
    handle(kSellItems, &GameLogic::sellItems);
    handle(kSellAnimal, &GameLogic::sellAnimal);
}

// Tests cost and stock before it changes any count, then spends the pieces and appends the new
// animal, all under one lock, so no other request can spend the same pieces in between.
DevReply GameLogic::fuseAnimal(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const int animalId = intIn(request, "pettype", -1);
    const json cost = costOf(_record.value("inventory", json::object()), "animalfuse", animalId);
    json& status = _record["status"];
    // The null test has to come first, as cost[0] cannot be read as an id on a null cost. Owning
    // exactly the cost is enough.
    if (cost.is_null() || ownedCount(status, cost[0].get<int>()) < cost[1].get<int>()) {
        reply.body = {{"errno", kInventoryRefused}};
        return reply;
    }
    addMaterial(status, cost[0].get<int>(), -cost[1].get<int>());
    json desc = json::array();
    for (int i = 0; i < kDescLength; ++i) desc.push_back(0);
    desc[kDescAnimalId] = animalId;
    for (int slot = 4; slot <= 6; ++slot) desc[slot] = kEmptyEquip;
    // Read before the new row is appended, so it rests on the animals already owned.
    desc[kDescUniqueId] = nextAnimalUniqueId(status);
    listIn(status, "petlist").push_back(desc);
    // "goodlist" is a list of pairs, hence the extra array around the one cost: [[301, 20]]. It
    // reports what was spent as a positive count.
    reply.body = {{"goodlist", json::array({cost})}, {"pet", desc}};
    return reply;
}

// Follows the steps of fuseAnimal with the "equipfuse" table, but the new piece is a plain [unique
// id, equipment id] row.
DevReply GameLogic::fuseEquip(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const int equipId = intIn(request, "equiptype", -1);
    const json cost = costOf(_record.value("inventory", json::object()), "equipfuse", equipId);
    json& status = _record["status"];
    if (cost.is_null() || ownedCount(status, cost[0].get<int>()) < cost[1].get<int>()) {
        reply.body = {{"errno", kInventoryRefused}};
        return reply;
    }
    addMaterial(status, cost[0].get<int>(), -cost[1].get<int>());
    const int uniqueId = nextEquipUniqueId(status);
    listIn(status, "equiplist").push_back(json::array({uniqueId, equipId}));
    reply.body = {{"goodlist", json::array({cost})}, {"equip", json::array({uniqueId, equipId})}};
    return reply;
}

// Credits the pieces while it looks for the animals, and removes the animals only once every
// requested id has been found. "gone" collects their positions, so "petlist" keeps its order and
// size during the search.
DevReply GameLogic::recastAnimal(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const json ids = request.is_object() ? request.value("petidlist", json::array()) : json::array();
    const json inventory = _record.value("inventory", json::object());
    const json yields = inventory.is_object() ? inventory.value("recast", json::object()) : json::object();
    json& status = _record["status"];
    json& animals = listIn(status, "petlist");
    json goods = json::array();
    std::vector<std::size_t> gone;
    // The conditional yields a temporary copy, which the range-for keeps alive for the whole loop.
    // Anything but an array counts as no ids.
    for (const json& id : ids.is_array() ? ids : json::array()) {
        // Skipped ids are not forgotten: "gone" then ends up shorter than the request, and the
        // size check after the loop refuses it.
        if (!id.is_number_integer()) continue;
        for (std::size_t i = 0; i < animals.size(); ++i) {
            const json& desc = animals[i];
            // A position already taken cannot match again. The request [7, 7] with one animal 7
            // finds one position for two ids and is refused.
            if (!desc.is_array() || desc.size() < static_cast<std::size_t>(kDescLength) || desc[kDescUniqueId] != id ||
                std::find(gone.begin(), gone.end(), i) != gone.end())
                continue;
            // "recast": {"<animal id>": [material id, [pieces by star]]}
            const json yield =
                yields.is_object() ? yields.value(std::to_string(desc[kDescAnimalId].get<int>()), json()) : json();
            const int star = desc[kDescStar].is_number_integer() ? desc[kDescStar].get<int>() : 0;
            if (yield.is_array() && yield.size() >= 2 && yield[0].is_number_integer() && yield[1].is_array() &&
                star >= 0 && static_cast<std::size_t>(star) < yield[1].size() && yield[1][star].is_number_integer()) {
                // The star is the index into the yield list: with [301, [5, 10, 20]], an animal of
                // star 2 gives 20 pieces of material 301.
                const int count = yield[1][star].get<int>();
                addMaterial(status, yield[0].get<int>(), count);
                goods.push_back(json::array({yield[0].get<int>(), count}));
            }
            // Outside the yield test, so an animal without a listed yield is given up too and adds
            // nothing to "goodlist".
            gone.push_back(i);
            break;
        }
    }
    if (gone.size() != (ids.is_array() ? ids.size() : 0)) {
        // Nothing is taken when one animal is unknown; undo the credit.
        for (const json& pair : goods) addMaterial(status, pair[0].get<int>(), -pair[1].get<int>());
        reply.body = {{"errno", kInventoryRefused}};
        return reply;
    }
    // Sorts in descending order through the reverse iterators. Erasing shifts the later rows down,
    // so of positions 1 and 4 the 4 has to go first; otherwise it would point at the wrong animal.
    std::sort(gone.rbegin(), gone.rend());
    for (std::size_t index : gone) animals.erase(animals.begin() + static_cast<std::ptrdiff_t>(index));
    reply.body = {{"goodlist", goods}};
    return reply;
}

DevReply GameLogic::sellItems(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const json inventory = _record.value("inventory", json::object());
    // An item without a listed price is worth 0: it can still be sold, but adds no gold.
    auto price = [&inventory](const char* table, int id) {
        const json prices = inventory.is_object() ? inventory.value(table, json::object()) : json::object();
        const json value = prices.is_object() ? prices.value(std::to_string(id), json()) : json();
        return value.is_number_integer() ? value.get<int>() : 0;
    };
    json& status = _record["status"];
    // The sum is kept in a local and written back after the last item, so the record's gold
    // changes once per sale.
    int gold = intIn(status, "gold", 0);
    const json equipIds = request.is_object() ? request.value("equipids", json::array()) : json::array();
    const json materials = request.is_object() ? request.value("materiallist", json::array()) : json::array();
    json& pieces = listIn(status, "equiplist");
    // Check everything first, so a refused sale changes nothing.
    for (const json& id : equipIds.is_array() ? equipIds : json::array()) {
        const bool owned = std::any_of(pieces.begin(), pieces.end(),
                                       [&id](const json& row) { return isIntPair(row) && row[0] == id; });
        if (!owned) {
            reply.body = {{"errno", kInventoryRefused}};
            return reply;
        }
    }
    // The negative test matters because the sale passes the negated count to addMaterial: -3 would
    // add three pieces. A count of 0 is allowed.
    for (const json& pair : materials.is_array() ? materials : json::array())
        if (!isIntPair(pair) || pair[1].get<int>() < 0 || ownedCount(status, pair[0].get<int>()) < pair[1].get<int>()) {
            reply.body = {{"errno", kInventoryRefused}};
            return reply;
        }
    for (const json& id : equipIds.is_array() ? equipIds : json::array())
        for (auto it = pieces.begin(); it != pieces.end(); ++it)
            if (isIntPair(*it) && (*it)[0] == id) {
                // The price goes by the equipment id in column 1, while the request names the
                // unique id in column 0. It must be read before the erase destroys the row.
                gold += price("equipprices", (*it)[1].get<int>());
                // Erasing invalidates the iterator, so the loop has to stop right after it.
                pieces.erase(it);
                break;
            }
    for (const json& pair : materials.is_array() ? materials : json::array()) {
        // Four pieces at a price of 25 add 100 gold.
        gold += pair[1].get<int>() * price("materialprices", pair[0].get<int>());
        addMaterial(status, pair[0].get<int>(), -pair[1].get<int>());
    }
    status["gold"] = gold;
    reply.body = {{"gold", gold}};
    return reply;
}

// Takes no lock because it reads and writes no shared state.
DevReply GameLogic::sellAnimal(const json&) {
    DevReply reply;
    reply.body = json::object();
    return reply;
}

}  // namespace devserver
