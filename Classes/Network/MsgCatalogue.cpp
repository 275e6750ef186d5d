/*
 * Expands the two tables into constant arrays, checks their order at compile time and answers
 * look-ups from them. Flag queries go through find, while the login test uses a bit mask of its
 * own.
 */
#include "Network/MsgCatalogue.h"

#include <algorithm>

namespace {

constexpr MsgCatalogueEntry kMessages[] = {
#define GAME_MSG_ROW(id, name, flags) {name, #name, flags},
    GAME_MSG_TABLE(GAME_MSG_ROW)
#undef GAME_MSG_ROW
};

constexpr ErrnoCatalogueEntry kErrnos[] = {
#define GAME_ERRNO_ROW(number, name) {name, #name},
    GAME_ERRNO_TABLE(GAME_ERRNO_ROW)
#undef GAME_ERRNO_ROW
};

constexpr bool strictlyAscending() {
    for (std::size_t i = 1; i < std::size(kMessages); ++i)
        if (kMessages[i - 1].id >= kMessages[i].id) return false;
    for (std::size_t i = 1; i < std::size(kErrnos); ++i)
        if (kErrnos[i - 1].number >= kErrnos[i].number) return false;
    return true;
}
// Binary search below relies on it, and it makes every id unique.
static_assert(strictlyAscending(), "catalogue rows must ascend by id");
// Adding or removing a row means changing this count too.
static_assert(std::size(kMessages) == 101, "the server defines 101 message ids");

constexpr uint32_t kLoginClassBase = 2002;
// Bits 0, 2, 10, 16 and 18 stand for ids 2002, 2004, 2012, 2018 and 2020, the rows that carry
// kMsgLoginClass. Change both together.
constexpr uint32_t kLoginClassMask = 0x50405;

}  // namespace

std::span<const MsgCatalogueEntry> MsgCatalogue::entries() { return kMessages; }

std::span<const ErrnoCatalogueEntry> MsgCatalogue::errnoEntries() { return kErrnos; }

const MsgCatalogueEntry* MsgCatalogue::find(uint32_t id) {
    // Yields the first row not below id, so a gap such as 2009 lands on 2010 and fails the
    // equality test.
    auto it = std::lower_bound(std::begin(kMessages), std::end(kMessages), id,
                               [](const MsgCatalogueEntry& row, uint32_t value) { return row.id < value; });
    return (it != std::end(kMessages) && it->id == id) ? &*it : nullptr;
}

const char* MsgCatalogue::nameOf(uint32_t id) {
    const MsgCatalogueEntry* row = find(id);
    return row ? row->name : "";
}

bool MsgCatalogue::isLoginClass(uint32_t id) {
    uint32_t bit = id - kLoginClassBase;  // wraps for smaller ids, failing the range test
    // The range test also keeps the shift below 32 bits, past which it is undefined.
    return bit <= 18 && ((kLoginClassMask >> bit) & 1u) != 0;
}

const char* MsgCatalogue::errnoName(int number) {
    for (const ErrnoCatalogueEntry& row : kErrnos)
        if (row.number == number) return row.name;
    return "";
}

bool MsgCatalogue::hasFlag(uint32_t id, uint32_t flag) {
    const MsgCatalogueEntry* row = find(id);
    return row && (row->flags & flag) != 0;
}
