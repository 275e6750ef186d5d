#pragma once
// An owned animal's four attributes kept by everything they are computed
// from: kind, level, star, rare, the three pieces worn and the four slot
// counts. A list of animals asks for the same animals each time it is
// built, and every computation reads the attribute, equipment, set and
// material tables by name. The values depend on the tables alone beside
// these inputs, so everything kept is forgotten when DataManager's cache
// generation moves on; the owner also empties it when the player's status
// is loaded. Holds at most kMaxKept entries (then starts again).

#include <array>
#include <cstddef>
#include <map>

class AnimalAttributeCache {
public:
    static constexpr std::size_t kInputCount = 11;
    static constexpr std::size_t kMaxKept = 4096;
    using Inputs = std::array<int, kInputCount>;
    struct Values {
        int hp = 0;
        int attack = 0;
        int defend = 0;
        int recover = 0;
    };

    // The values kept for these inputs, or null; valid until the next store
    // or clear.
    const Values* find(const Inputs& inputs);
    void store(const Inputs& inputs, const Values& values);
    void clear() { _values.clear(); }
    std::size_t size() const { return _values.size(); }

private:
    void forgetStaleTables();

    unsigned _generation = 0;
    std::map<Inputs, Values> _values;
};
