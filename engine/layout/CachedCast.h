#pragma once
// dynamic_cast for the reader's per-node casts, answered from the object's
// dynamic type. A list builds hundreds of nodes of a few classes, and a
// cast to an interface the node lacks walks its whole class graph every
// time; here each class is walked once and then answered by a table of
// the last few classes seen. Main thread only.

#include <cstddef>
#include <typeinfo>

namespace engine {

template <class To>
class CachedCast {
public:
    // What dynamic_cast<To*>(object) gives; null for null.
    template <class From>
    static To* from(From* object) {
        if (!object) return nullptr;
        // The complete object and its class: a class fixes where its To
        // part lies, or that it has none.
        const std::type_info* type = &typeid(*object);
        char* whole = static_cast<char*>(dynamic_cast<void*>(object));
        for (const Entry& entry : _entries)
            if (entry.type == type) return entry.castable ? reinterpret_cast<To*>(whole + entry.offset) : nullptr;
        To* cast = dynamic_cast<To*>(object);
        Entry& slot = _entries[_next];
        _next = (_next + 1) % kEntries;
        slot.type = type;
        slot.castable = cast != nullptr;
        slot.offset = cast ? reinterpret_cast<char*>(cast) - whole : 0;
        return cast;
    }

private:
    static constexpr std::size_t kEntries = 8;
    struct Entry {
        const std::type_info* type = nullptr;
        bool castable = false;
        std::ptrdiff_t offset = 0;
    };
    static inline Entry _entries[kEntries];
    static inline std::size_t _next = 0;
};

}  // namespace engine
