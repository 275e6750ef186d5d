// Dressing an animal (4003: a piece into, or out of, one slot; a piece worn
// by another animal moves) and filling its material slots (4013: the slot's
// count grows by what the record spends). The material each slot takes
// comes from the record: "inventory"."slotmaterials" {"<animal id>": [four
// material ids]}. Requests the record cannot honour answer
// kInventoryRefused and change nothing; "changeequiperrno" and
// "putslotmaterialerrno" script an "errno" instead.

#include <algorithm>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

enum : uint32_t {
    kChangeEquip = 4003,
    kPutSlotMaterial = 4013,
};

// The columns of an animal row used here: 0 the animal id, 4 to 6 the worn pieces, 12 to 15 the
// material counts, 16 the unique id. Several animals may share an animal id, so requests name the
// unique one.
constexpr int kDescAnimalId = 0;
constexpr int kDescEquip0 = 4;
constexpr int kEquipSlots = 3;
constexpr int kDescSlot0 = 12;
constexpr int kMaterialSlots = 4;
constexpr int kDescUniqueId = 16;

// The callers pass fallbacks outside the valid range, so a missing or wrongly typed field ends in
// the same refusal as a bad one.
int intIn(const json& object, const char* key, int fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

json& listIn(json& status, const char* key) {
    json& list = status[key];
    if (!list.is_array()) list = json::array();
    return list;
}

// A row that passes has at least 17 columns, which makes the equipment and material columns below
// 16 valid to index as well.
bool isDesc(const json& desc) {
    return desc.is_array() && desc.size() > kDescUniqueId && desc[kDescUniqueId].is_number_integer();
}

// The pointer leads into the record's "petlist" and stays good only while that array is not
// resized or replaced. Null means no such animal.
json* petByUniqueId(json& status, int uniqueId) {
    for (json& desc : listIn(status, "petlist"))
        if (isDesc(desc) && desc[kDescUniqueId].get<int>() == uniqueId) return &desc;
    return nullptr;
}

// Compares column 0, the piece's unique id, not the kind of equipment it is.
bool ownsEquip(json& status, int uniqueId) {
    for (const json& row : listIn(status, "equiplist"))
        if (row.is_array() && !row.empty() && row[0].is_number_integer() && row[0].get<int>() == uniqueId) return true;
    return false;
}

// Returns the row itself so that the caller can lower its count in place; null when the material
// is not listed.
json* materialRow(json& status, int materialId) {
    for (json& row : listIn(status, "materiallist"))
        if (row.is_array() && row.size() >= 2 && row[0].is_number_integer() && row[1].is_number_integer() &&
            row[0].get<int>() == materialId)
            return &row;
    return nullptr;
}

}  // namespace

void GameLogic::installEquipmentHandlers() {
    auto handle = [this](uint32_t id, DevReply (GameLogic::*method)(const json&)) {
        // Captures the method pointer by value, since the parameter ends with the call to handle
        // while the handler lives on in the server.
        _server.on(id, [this, method](const json& request, DevSession&) { return (this->*method)(request); });
    };
    handle(kChangeEquip, &GameLogic::changeEquip);
    handle(kPutSlotMaterial, &GameLogic::putSlotMaterial);
}

DevReply GameLogic::changeEquip(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Logged ahead of the checks, so equipmentRequests also shows the requests that are refused.
    _equipmentRequests.push_back({{"id", kChangeEquip}, {"body", request}});
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("changeequiperrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    json& status = _record["status"];
    const int slot = intIn(request, "type", -1);
    // -1 is a valid value that empties the slot, so a missing field falls back to -2, which the
    // check below refuses.
    const int piece = intIn(request, "newequipid", -2);
    json* pet = petByUniqueId(status, intIn(request, "petid", -1));
    if (!pet || slot < 0 || slot >= kEquipSlots || piece < -1 || (piece >= 0 && !ownsEquip(status, piece))) {
        reply.body = {{"errno", kInventoryRefused}};
        return reply;
    }
    // Clears the piece everywhere before it is put on, the target animal included. Moving piece 12
    // from slot 0 to slot 2 of one animal first sets slot 0 to -1, then slot 2 to 12. In the
    // reverse order the sweep would wipe the new entry.
    if (piece >= 0)
        for (json& other : listIn(status, "petlist")) {
            if (!isDesc(other)) continue;
            for (int s = 0; s < kEquipSlots; ++s)
                if (other[kDescEquip0 + s].is_number_integer() && other[kDescEquip0 + s].get<int>() == piece)
                    other[kDescEquip0 + s] = -1;
        }
    (*pet)[kDescEquip0 + slot] = piece;
    reply.body = json::object();
    return reply;
}

DevReply GameLogic::putSlotMaterial(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    _equipmentRequests.push_back({{"id", kPutSlotMaterial}, {"body", request}});
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("putslotmaterialerrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    json& status = _record["status"];
    const int slot = intIn(request, "slotid", -1);
    // A count of 0 passes and changes no amount; a missing one becomes -1 and is refused.
    const int count = intIn(request, "count", -1);
    json* pet = petByUniqueId(status, intIn(request, "petid", -1));
    if (!pet || slot < 0 || slot >= kMaterialSlots || count < 0 || !(*pet)[kDescAnimalId].is_number_integer()) {
        reply.body = {{"errno", kInventoryRefused}};
        return reply;
    }
    // Each level falls back to an empty value, so a record without the table ends in a refusal.
    // For animal id 21 and slot 2, {"21": [301, 302, 303, 304]} gives material 303.
    const json inventory = _record.value("inventory", json::object());
    const json slots = inventory.is_object() ? inventory.value("slotmaterials", json::object()) : json::object();
    const json materials = slots.is_object()
                               ? slots.value(std::to_string((*pet)[kDescAnimalId].get<int>()), json::array())
                               : json::array();
    if (!materials.is_array() || materials.size() <= static_cast<std::size_t>(slot) ||
        !materials[slot].is_number_integer()) {
        reply.body = {{"errno", kInventoryRefused}};
        return reply;
    }
    json* owned = materialRow(status, materials[slot].get<int>());
    // The row may be missing only when the count is 0, hence the null test before the spending
    // below.
    if (count > 0 && (!owned || (*owned)[1].get<int>() < count)) {
        reply.body = {{"errno", kInventoryRefused}};
        return reply;
    }
    if (owned) (*owned)[1] = (*owned)[1].get<int>() - count;
    // Slot 2 is column 14. With 8 owned, 1 filled and a count of 5, the record ends with 3 owned
    // and 6 filled. A row spent down to 0 stays in the list.
    json& filled = (*pet)[kDescSlot0 + slot];
    filled = (filled.is_number_integer() ? filled.get<int>() : 0) + count;
    reply.body = json::object();
    return reply;
}

std::vector<nlohmann::json> GameLogic::equipmentRequests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _equipmentRequests;
}

}  // namespace devserver
