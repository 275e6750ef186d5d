#pragma once
// Reading reward entries: [0, amount] gold, [2, amount] diamonds, [5, id,
// count] a material. Entries of other types, and entries too short for
// their type, are skipped (the short ones with a log line).

#include <functional>

#include "engine/base/Variant.h"

class LeagueAward {
public:
    struct Visitor {
        std::function<void(int amount)> gold;
        std::function<void(int amount)> diamond;
        std::function<void(int materialID, int count)> material;
    };
    // Each entry of a list of reward entries; nothing when it is no list.
    static void visit(const engine::Variant& entries, const Visitor& visitor);
    // Element index of an award list (a list of lists of entries); a null
    // value when the list is shorter or no list.
    static engine::Variant place(const engine::VariantList& awards, int index);
};
