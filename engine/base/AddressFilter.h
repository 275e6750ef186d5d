#pragma once
// A quick "certainly absent" in front of a table keyed by address, for the
// lookups that mostly miss: a node entering or leaving the scene asks the
// scheduler, the action manager and the event dispatcher about itself, and
// most nodes are known to none of them. A hashed lookup that misses still
// divides and touches memory the tree walk has evicted; one bit of a small
// table answers most of them.
//
// An address inserted sets its bit; an erase leaves it, since other keys
// may share it, so an erased key reads "maybe" until the owner rebuilds the
// bits from its live keys, which noteErase() asks for once erasures
// outnumber them. "Absent" is never wrong; a wrong "maybe" costs only the
// table lookup it guards.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class AddressFilter {
public:
    void insert(const void* address) { _words[wordOf(address)] |= bitOf(address); }
    bool mayContain(const void* address) const { return (_words[wordOf(address)] & bitOf(address)) != 0; }

    // After each erase from the table; true when the owner should rebuild.
    bool noteErase(std::size_t liveKeys) { return ++_erased > std::max(liveKeys, kMinErasesBeforeRebuild); }

    // Forgets every key and every erase.
    void clear() {
        _words.fill(0);
        _erased = 0;
    }

    // The bits of exactly the table's keys (any map whose keys are addresses).
    template <class Table>
    void rebuild(const Table& table) {
        clear();
        for (const auto& entry : table) insert(entry.first);
    }

private:
    static constexpr unsigned kBitsLog2 = 15;  // 4 KiB of bits
    static constexpr std::size_t kMinErasesBeforeRebuild = std::size_t{1} << (kBitsLog2 - 3);

    static std::size_t slotOf(const void* address) {
        // Fibonacci hashing: the high bits of the product mix every bit of the
        // address, aligned low bits included.
        return static_cast<std::size_t>((reinterpret_cast<uintptr_t>(address) * uint64_t{0x9E3779B97F4A7C15}) >>
                                        (64 - kBitsLog2));
    }
    static std::size_t wordOf(const void* address) { return slotOf(address) >> 6; }
    static uint64_t bitOf(const void* address) { return uint64_t{1} << (slotOf(address) & 63); }

    std::array<uint64_t, (std::size_t{1} << kBitsLog2) / 64> _words{};
    std::size_t _erased = 0;
};

}  // namespace engine
